#include "scene/FifteenDigits.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <optional>

namespace vortilo {

namespace {

using u64 = std::uint64_t;
using u128 = unsigned __int128;

constexpr int kDigits = 15;
constexpr u64 kTen15 = 1000000000000000ULL;
// Decimal exponents of the first digit the method covers: 10^(14 - e) must
// stay a 5^k below 2^64 and the products within 128 bits.
constexpr int kLowestExponent = -13;
constexpr int kHighestExponent = 22;

constexpr std::array<u64, 28> kPowersOfFive = [] {
    std::array<u64, 28> p{};
    p[0] = 1;
    for (std::size_t i = 1; i < p.size(); ++i) p[i] = p[i - 1] * 5;
    return p;
}();

// num / den rounded to the nearest integer; nullopt on an exact tie, which
// printf breaks by its own rule.
std::optional<u64> roundedQuotient(u128 num, u128 den)
{
    const u128 quotient = num / den;
    const u128 twiceRest = 2 * (num - quotient * den);
    if (twiceRest == den) return std::nullopt;
    return static_cast<u64>(quotient) + (twiceRest > den ? 1 : 0);
}

// m * 2^q * 10^k rounded to an integer, exactly, for |k| <= 27.
std::optional<u64> scaledRounded(u64 m, int q, int k)
{
    if (k >= 0) {
        const u128 product = u128(m) * kPowersOfFive[std::size_t(k)];  // below 2^116
        const int shift = q + k;
        if (shift >= 0)
            return shift < 12 ? std::optional<u64>(u64(product << shift)) : std::nullopt;
        if (shift <= -116) return std::nullopt;
        const u128 half = u128(1) << (-shift - 1);
        const u128 rest = product & ((half << 1) - 1);
        if (rest == half) return std::nullopt;
        return static_cast<u64>(product >> -shift) + (rest > half ? 1 : 0);
    }
    const int shift = q + k;  // 10^k = 5^k * 2^k
    const u128 num = u128(m) << (shift > 0 ? shift : 0);
    const u128 den = u128(kPowersOfFive[std::size_t(-k)]) << (shift < 0 ? -shift : 0);
    return roundedQuotient(num, den);
}

// "00" to "99": two digits per division.
constexpr std::array<char, 200> kDigitPairs = [] {
    std::array<char, 200> pairs{};
    for (std::size_t i = 0; i < 100; ++i) {
        pairs[2 * i] = char('0' + i / 10);
        pairs[2 * i + 1] = char('0' + i % 10);
    }
    return pairs;
}();

// The 15 digits of digits, in 32-bit halves of 7 and 8 digits.
void writeDigits(char* text, u64 digits)
{
    auto high = std::uint32_t(digits / 100000000);
    auto low = std::uint32_t(digits % 100000000);
    for (int i = 13; i >= 7; i -= 2, low /= 100)
        std::memcpy(text + i, &kDigitPairs[2 * (low % 100)], 2);
    for (int i = 5; i >= 1; i -= 2, high /= 100)
        std::memcpy(text + i, &kDigitPairs[2 * (high % 100)], 2);
    text[0] = char('0' + high);
}

char* writeExponent(char* out, int exponent)
{
    *out++ = 'E';
    *out++ = exponent < 0 ? '-' : '+';
    const int e = exponent < 0 ? -exponent : exponent;
    *out++ = char('0' + e / 10);
    *out++ = char('0' + e % 10);
    return out;
}

}  // namespace

bool fifteenDigitsOf(double value, std::uint64_t& digits, int& exponent)
{
    const u64 bits = std::bit_cast<u64>(value);
    const int biased = int((bits >> 52) & 0x7FF);
    if (biased == 0 || biased == 0x7FF) return false;  // zero, subnormal, infinity, NaN
    const u64 m = (bits & ((u64(1) << 52) - 1)) | (u64(1) << 52);
    const int q = biased - 1075;  // |value| = m * 2^q
    const int log2 = biased - 1023;

    // floor(log10 |value|) is this or one more.
    exponent = (log2 * 78913) >> 18;
    for (;;) {
        if (exponent < kLowestExponent || exponent > kHighestExponent) return false;
        const auto rounded = scaledRounded(m, q, kDigits - 1 - exponent);
        if (!rounded) return false;
        digits = *rounded;
        if (digits < kTen15) return true;
        ++exponent;  // one digit too many, or 9.99...95 rounded up to 10
    }
}

char* writeFifteenDigits(char* out, double value)
{
    u64 digits = 0;
    int exponent = 0;
    if (!fifteenDigitsOf(value, digits, exponent)) return nullptr;
    const u64 bits = std::bit_cast<u64>(value);

    char text[kDigits];
    writeDigits(text, digits);
    int length = kDigits;
    while (text[length - 1] == '0') --length;

    if (bits >> 63) *out++ = '-';
    if (exponent < -4 || exponent >= kDigits) {
        *out++ = text[0];
        if (length > 1) {
            *out++ = '.';
            out = std::copy(text + 1, text + length, out);
        }
        return writeExponent(out, exponent);
    }
    if (exponent < 0) {
        *out++ = '.';
        out = std::fill_n(out, -exponent - 1, '0');
        return std::copy(text, text + length, out);
    }
    out = std::copy(text, text + exponent + 1, out);
    if (length > exponent + 1) {
        *out++ = '.';
        out = std::copy(text + exponent + 1, text + length, out);
    }
    return out;
}

}  // namespace vortilo
