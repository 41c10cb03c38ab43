#pragma once

#include <cstdint>

namespace vortilo {

// Writes value as printf's "%.15G" would, the zero before the point left out
// (".5", "-.25", "1.2E-05"), and returns the end of the text; nullptr when
// value is not one this quick exact method covers (zero, not finite, below
// 1E-13 or from 1E+23, or exactly halfway between two 15-digit texts), for
// the general conversion to write. out has room for 32 characters.
//
// Scene files hold millions of such numbers: the general conversion with a
// precision is several times slower than this integer arithmetic.
char* writeFifteenDigits(char* out, double value);

// The same 15 significant digits of |value| as one integer in [1E14, 1E15),
// and the decimal exponent of the first; false where the quick method does
// not apply (as above). The export files round them further.
bool fifteenDigitsOf(double value, std::uint64_t& digits, int& exponent);

}  // namespace vortilo
