#include "scene/SceneRecordReader.h"

#include "scene/SceneLimits.h"
#include "shell/AppError.h"

namespace vortilo {

namespace {

void checkRange(double value, double low, double high, int error)
{
    if (!(value >= low && value <= high)) throw AppError(error);
}

}  // namespace

// The drawing code turns colours into integers: 3E+38 must never get there.
void SceneRecordReader::colour(int& v)
{
    const int n = r_.integer();
    checkRange(n, 0, kMaxColourNumber, errors::Overflow);
    v = n;
}

void SceneRecordReader::singleColour(float& v)
{
    const float n = r_.single();
    checkRange(n, 0, kMaxColourNumber, errors::Overflow);
    v = n;
}

// A count the store cannot hold is refused before any entry is read.
void SceneRecordReader::count(int& v, int max)
{
    const int n = r_.integer();
    checkRange(n, 0, max, errors::IndexOutOfRange);
    v = n;
}

void SceneRecordReader::law(ForceLaw& v)
{
    const int n = r_.integer();
    checkRange(n, static_cast<int>(ForceLaw::ConstantForces), static_cast<int>(ForceLaw::Electric),
               errors::IndexOutOfRange);
    v = static_cast<ForceLaw>(n);
}

// The run sizes its arrays with N: a damaged N must not ask for gigabytes.
void SceneRecordReader::maxPoints(double& v)
{
    const double n = r_.number();
    checkRange(n, kMinMaxPoints, kMaxMaxPoints, errors::IndexOutOfRange);
    v = n;
}

void SceneRecordReader::fontSize(double& v)
{
    const double n = r_.number();
    checkRange(n, 0, kMaxFontSize, errors::Overflow);
    v = n;
}

}  // namespace vortilo
