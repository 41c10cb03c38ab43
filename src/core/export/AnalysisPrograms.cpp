/*
 * Gives each of the four analysis programs its fixed launcher texts and the Settings field that
 * holds its path. programTexts reads a table indexed by the enum's value, and programPath returns
 * that program's QString field by reference, so the caller can read or change it in place.
 */
#include "export/AnalysisPrograms.h"

namespace vortilo {

const AnalysisProgramTexts& programTexts(AnalysisProgram program)
{
    // The texts as the launcher has always shown them, slips included.
    static const AnalysisProgramTexts texts[] = {
        {"&Généris", "Cliquer pour lancer Généris", "Généris.exe", "Généris.exe",
         "Sélectionner Généris.exe, situé probablement dans le dossier Jeulin", "Chemin de Généris",
         "Generis.exe introuvable"},
        {"&Regressi", "Cliquer pour lancer Regressi", "Regressi.exe", "Regressi.exe",
         "Sélectionner Regressi.exe, situé probablement dans le dossier Regressi",
         "Chemin de Regressi", "Regressi.exe introuvable"},
        {"&Synchronie", "Cliquer pour lancer Synchroniel", "Sychron.exe", "Synchron.exe",
         "Sélectionner Synchron.exe, situé probablement dans le dossier Synchron",
         "Chemin de Synchronie", "Synchron.exe introuvable"},
        {"&Excel", "Cliquer pour lancer Excel", "Excel.exe", "Excel.exe",
         "Sélectionner Excel.exe, situé probablement dans le dossier Program files",
         "Chemin d'Excel", "Excel.exe introuvable"},
    };
    // The rows follow the enum's order (Generis, Regressi, Synchronie, Excel), so a new program
    // needs its row at the same place.
    return texts[int(program)];
}

QString& programPath(Settings& settings, AnalysisProgram program)
{
    switch (program) {
    case AnalysisProgram::Generis: return settings.generisPath;
    case AnalysisProgram::Regressi: return settings.regressiDosPath;
    case AnalysisProgram::Synchronie: return settings.synchroniePath;
    case AnalysisProgram::Excel: break;
    }
    // Excel breaks out of the switch to here, so every path through the function returns a field
    // reference.
    return settings.excelPath;
}

const QString& programPath(const Settings& settings, AnalysisProgram program)
{
    // Reuses the non-const overload; the reference comes back const, so nothing is written through
    // the cast.
    return programPath(const_cast<Settings&>(settings), program);
}

}  // namespace vortilo
