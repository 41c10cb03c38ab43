// The picture reader as the image window reads a file: turned as its EXIF
// orientation says, decoded at the size of the window's picture area and at
// its own size.

#include "FuzzSupport.h"
#include "media/PictureReader.h"

#include <QCoreApplication>
#include <QFile>
#include <QString>
#include <cstdint>
#include <unistd.h>

using namespace vortilo;

namespace {

const QString& scratchPath()
{
    // No extension: the image reader goes by the bytes alone.
    static const QString path = fuzzScratchFolder() +
                                QStringLiteral("/vortilo-fuzz-picture-%1").arg(::getpid());
    return path;
}

void checkRead(QSize box)
{
    const PictureRead r = readPicture(scratchPath(), box);
    if (!r.ok()) {
        FUZZ_CHECK(r.shown.isNull() && !r.missing);
        return;
    }
    FUZZ_CHECK(!r.shown.isNull() && !r.fullSize.isEmpty());
    if (box.isEmpty()) return;
    FUZZ_CHECK(r.shown.width() <= box.width() && r.shown.height() <= box.height());
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    // The image format plug-ins are found through the application.
    static QCoreApplication app(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    {
        QFile file(scratchPath());
        FUZZ_CHECK(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        FUZZ_CHECK(file.write(reinterpret_cast<const char*>(data), qint64(size)) == qint64(size));
    }
    checkRead(QSize(200, 150));
    checkRead(QSize());
    return 0;
}
