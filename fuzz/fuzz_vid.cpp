// The ".vid" reader, as "&Ouvrir" of the video trajectory window runs it on
// the bytes of a file. Whatever it accepts must save in a form that reads back
// to the same bytes.

#include "FuzzSupport.h"
#include "acquisition/VidFile.h"
#include "shell/AppError.h"
#include "shell/Session.h"

#include <QByteArray>
#include <cstdint>
#include <memory>

using namespace vortilo;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    VidContents first;
    try {
        first = parseVidFile(bytes);
    } catch (const AppError&) {
        return 0;
    }
    FUZZ_CHECK(first.pointCount >= 0 && first.pointCount <= kMaxVidPointCount);
    FUZZ_CHECK(first.images.size() == std::size_t(first.pointCount) + 1);

    // Through a session, as the window applies it and saves it again.
    const auto session = std::make_unique<Session>();
    applyVidContents(*session, first);
    const QByteArray saved = vidFileBytes(vidContentsOf(*session, first.relativeView));
    VidContents second;
    try {
        second = parseVidFile(saved);
    } catch (const AppError& e) {
        std::fprintf(stderr, "saved file refused with error %d\n", e.number());
        FUZZ_CHECK(false);
    }
    applyVidContents(*session, second);
    FUZZ_CHECK(vidFileBytes(vidContentsOf(*session, second.relativeView)) == saved);
    return 0;
}
