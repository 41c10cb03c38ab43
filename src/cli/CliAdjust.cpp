/*
 * Runs the "adjust" command of the command-line tool. parseAdjustArguments fills an
 * AdjustArguments from the words after "adjust". runAdjustCommand then opens the scene, compares
 * it with the first point positions of a .vid measurement, checks that each requested parameter is
 * used by the scene, adjusts the model, and prints each fitted value with its uncertainty, then
 * the deviation. Argument problems are reported before any file is read; file errors name the file
 * being read when the AppError was thrown.
 */
#include "cli/CliAdjust.h"

#include "acquisition/VidFile.h"
#include "analysis/fit/FitText.h"
#include "analysis/fit/MeasurementSetup.h"
#include "analysis/fit/ModelAdjustment.h"
#include "cli/CliRun.h"
#include "scene/SceneFile.h"
#include "scene/SceneOpen.h"
#include "shell/AppError.h"
#include "shell/ErrorReport.h"
#include "shell/Session.h"

#include <QTextStream>
#include <memory>

namespace vortilo {

namespace {

struct AdjustArguments {
    QString scene, measure;
    std::vector<SceneParameter> parameters;
};

// Any word without a leading "--" is the scene, and a second one is refused. Every "--" word takes
// the next word as its value, so a trailing "--measure" is refused rather than read as empty. A
// repeated --measure keeps the last value. --params names are split on commas with empty parts
// skipped; repeated names are pushed as given. An empty return means success.
QString parseAdjustArguments(const QStringList& a, AdjustArguments& o)
{
    for (qsizetype i = 0; i < a.size(); ++i) {
        const QString& word = a[i];
        if (!word.startsWith(QLatin1String("--"))) {
            if (!o.scene.isEmpty()) return QStringLiteral("une seule scène : ") + word;
            o.scene = word;
            continue;
        }
        if (i + 1 >= a.size()) return QStringLiteral("valeur manquante après ") + word;
        const QString value = a[++i];
        if (word == QLatin1String("--measure")) {
            o.measure = value;
        } else if (word == QLatin1String("--params")) {
            for (const QString& name : value.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
                const auto p = sceneParameterFromName(name.trimmed());
                if (!p)
                    return QStringLiteral("paramètre inconnu : %1 (g, k, K, m, vx0, vy0 ou q)")
                        .arg(name);
                o.parameters.push_back(*p);
            }
        } else {
            return QStringLiteral("option inconnue : ") + word;
        }
    }
    if (o.scene.isEmpty()) return QStringLiteral("scène manquante");
    if (o.measure.isEmpty()) return QStringLiteral("mesure manquante (--measure FICHIER.vid)");
    if (o.parameters.empty()) return QStringLiteral("paramètres manquants (--params g,k...)");
    return {};
}

// Falls back to a generic text when the error number has no entry.
QString errorText(int number)
{
    if (const auto entry = errorEntry(number)) return entry->message;
    return QStringLiteral("Erreur d'exécution");
}

}  // namespace

int runAdjustCommand(const QStringList& arguments, QTextStream& out, QTextStream& err)
{
    AdjustArguments o;
    const QString problem = parseAdjustArguments(arguments, o);
    if (!problem.isEmpty()) {
        err << "vortilo-cli : " << problem << '\n';
        return kExitBadArguments;
    }
    const OpenedFileKind kind = openedFileKind(o.scene);
    if (kind != OpenedFileKind::SceneData && kind != OpenedFileKind::SceneTrajectory) {
        err << "vortilo-cli : " << o.scene << " : scène (.dat ou .tra) attendue\n";
        return kExitBadArguments;
    }
    auto session = std::make_unique<Session>();
    Session& s = *session;
    s.decimalComma = false;
    // Tracks which file is being read so the error message names it: the scene until it is open,
    // then the measurement.
    QString step = o.scene;
    try {
        // readSceneForOpen returns a session that is assigned back into s, so the unique_ptr still
        // owns the result.
        s = readSceneForOpen(s, o.scene);
        finishSceneOpen(s);
        step = o.measure;
        const VidContents measure = readVidFile(o.measure);
        compareWithMeasurement(s, firstPointPositions(measure), measure.dt);
    } catch (const AppError& e) {
        err << "vortilo-cli : " << step << " : " << errorText(e.number()) << " (erreur "
            << e.number() << ")\n";
        return kExitFileError;
    }
    // Every requested parameter is checked before any adjustment runs. The first one the scene
    // does not use stops the command with the bad-arguments status.
    for (SceneParameter p : o.parameters) {
        const QString why = unusedParameterReason(s, p);
        if (!why.isEmpty()) {
            err << "vortilo-cli : " << why << '\n';
            return kExitBadArguments;
        }
    }
    const Adjustment a = adjustModel(s, o.parameters);
    if (!a.error.isEmpty()) {
        err << "vortilo-cli : " << a.error << '\n';
        return kExitFileError;
    }
    // fullPrecision prints every digit, so scripts can read the values back without loss.
    for (const FitParameter& p : a.parameters)
        out << p.name << " = " << fullPrecision(p.value) << " ± " << fullPrecision(p.uncertainty)
            << '\n';
    out << "ecart = " << fullPrecision(a.deviation) << '\n';
    return kExitOk;
}

}  // namespace vortilo
