#pragma once

#include "shell/Settings.h"
#include <QString>

namespace vortilo {

// The four programs of the launcher, in the order of its icons.
enum class AnalysisProgram { Generis, Regressi, Synchronie, Excel };
inline constexpr AnalysisProgram kAnalysisPrograms[] = {
    AnalysisProgram::Generis, AnalysisProgram::Regressi, AnalysisProgram::Synchronie,
    AnalysisProgram::Excel};

struct AnalysisProgramTexts {
    const char* caption;     // of the icon and of its "&Chemin " item
    const char* tip;         // tool tip of the icon
    const char* launchName;  // proposed when a click finds no program
    const char* pathName;    // proposed by its "&Chemin " item
    const char* missing;     // message when the path holds no program
    const char* missingTitle;
    const char* notFound;  // error 53 while starting it
};
const AnalysisProgramTexts& programTexts(AnalysisProgram program);

// Its path among the settings' fields 1 to 4.
QString& programPath(Settings& settings, AnalysisProgram program);
const QString& programPath(const Settings& settings, AnalysisProgram program);

inline const QString programPathFilter =
    QStringLiteral("Fichiers exe (*.exe)|*.exe|Tous fichiers (*.*)|*.*");

}  // namespace vortilo
