// The settings file, read as the program reads it at start-up: whatever it
// reads must write a line that reads back, and from then on stay the same.

#include "FuzzSupport.h"
#include "shell/ScriptedDialogs.h"
#include "shell/SettingsFile.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <cstdint>
#include <unistd.h>

using namespace vortilo;

namespace {

bool same(const Settings& a, const Settings& b)
{
    return a.regressiDosPath == b.regressiDosPath && a.generisPath == b.generisPath &&
           a.excelPath == b.excelPath && a.synchroniePath == b.synchroniePath &&
           a.browserPath == b.browserPath && a.documentationPath == b.documentationPath &&
           a.exportKind == b.exportKind && a.trajectoryColour == b.trajectoryColour &&
           a.velocityColour == b.velocityColour && a.fieldColour == b.fieldColour &&
           a.forceColour == b.forceColour;
}

// The settings file lives under $XDG_CONFIG_HOME: point it at a folder of
// this process.
void useScratchConfig()
{
    static const bool done = [] {
        const QString dir = fuzzScratchFolder() +
                            QStringLiteral("/vortilo-fuzz-config-%1").arg(::getpid());
        QDir().mkpath(dir);
        qputenv("XDG_CONFIG_HOME", dir.toLocal8Bit());
        return true;
    }();
    (void)done;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    useScratchConfig();
    QDir().mkpath(settingsFolder());
    {
        QFile file(settingsFilePath());
        FUZZ_CHECK(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        const qsizetype n = qsizetype(size);
        FUZZ_CHECK(file.write(reinterpret_cast<const char*>(data), n) == n);
    }
    ScriptedDialogs dialogs;
    const Settings read = readSettings(dialogs);

    // A field the format cannot hold is written with its default value, so
    // the first rewrite may differ from what was read; the second may not.
    const auto again = parseSettingsLine(settingsLine(read));
    FUZZ_CHECK(again.has_value());
    const auto third = parseSettingsLine(settingsLine(*again));
    FUZZ_CHECK(third.has_value());
    FUZZ_CHECK(same(*again, *third));
    return 0;
}
