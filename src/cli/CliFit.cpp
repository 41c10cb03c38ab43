/*
 * Runs the "fit" subcommand: reads its own options into a FitArguments, loads the samples of one
 * quantity from a video measurement or from an opened trajectory scene, keeps only a time window
 * when one is given, fits the chosen model and prints the fit's machine lines. Parsing must
 * succeed before any file is read. A parsing refusal gives the bad-arguments status, while a
 * failed read or a failed fit gives the file-error status. The model is either named with --model
 * or implied by a lone --formula.
 */
#include "cli/CliFit.h"

#include "acquisition/VidFile.h"
#include "analysis/fit/CurveFit.h"
#include "analysis/fit/FitSamples.h"
#include "analysis/fit/FitText.h"
#include "cli/CliRun.h"
#include "scene/SceneFile.h"
#include "scene/SceneOpen.h"
#include "shell/AppError.h"
#include "shell/ErrorReport.h"
#include "shell/Session.h"

#include <QFileInfo>
#include <QTextStream>
#include <memory>
#include <optional>

namespace vortilo {

namespace {

// The options of one fit; quantity None and an empty model mean "not given", so the checks after
// the parse loop can name what is missing.
struct FitArguments {
    QString file;
    GraphQuantity quantity = GraphQuantity::None;
    std::optional<CurveModel> model;
    QString formula;
    std::optional<double> from, to;
};

// Compares the key with the symbol of each of the four fittable quantities; any other key gives
// nullopt.
std::optional<GraphQuantity> quantityFromKey(const QString& key)
{
    for (GraphQuantity q :
         {GraphQuantity::X, GraphQuantity::Y, GraphQuantity::Vx, GraphQuantity::Vy})
        if (key == quantitySymbol(q)) return q;
    return std::nullopt;
}

// A French message when the arguments are not a fit's.
QString parseFitArguments(const QStringList& a, FitArguments& f)
{
    // A word without "--" is the file; every other word takes the next word as its value. So an
    // option's value is never taken for the file, and a second bare word is refused.
    for (qsizetype i = 0; i < a.size(); ++i) {
        const QString& word = a[i];
        if (!word.startsWith(QLatin1String("--"))) {
            if (!f.file.isEmpty()) return QStringLiteral("un seul fichier à modéliser : ") + word;
            f.file = word;
            continue;
        }
        // Checked before a[++i], so an option given as the last word is refused instead of reading
        // past the end.
        if (i + 1 >= a.size()) return QStringLiteral("valeur manquante après ") + word;
        const QString value = a[++i];
        if (word == QLatin1String("--quantity")) {
            const auto q = quantityFromKey(value);
            if (!q) return QStringLiteral("grandeur inconnue : %1 (x, y, vx ou vy)").arg(value);
            f.quantity = *q;
        } else if (word == QLatin1String("--model")) {
            // An unknown key leaves model empty and is refused; a repeated --model overwrites the
            // earlier one.
            f.model = curveModelFromKey(value);
            if (!f.model)
                return QStringLiteral(
                           "modèle inconnu : %1 (lineaire, affine, parabole, "
                           "exponentielle, sinusoide, amortie ou formule)")
                    .arg(value);
        } else if (word == QLatin1String("--formula")) {
            f.formula = value;
        } else if (word == QLatin1String("--from") || word == QLatin1String("--to")) {
            bool ok = false;
            const double t = value.toDouble(&ok);
            // Non-finite values such as "inf" or "nan" are refused, so a given bound is always a
            // finite time; the line after picks which bound receives it.
            if (!ok || !std::isfinite(t)) return QStringLiteral("instant illisible : ") + value;
            (word == QLatin1String("--from") ? f.from : f.to) = t;
        } else {
            return QStringLiteral("option inconnue : ") + word;
        }
    }
    // The checks run in this order, so only the first missing piece is reported: file, then
    // quantity, then model.
    if (f.file.isEmpty()) return QStringLiteral("fichier à modéliser manquant");
    if (f.quantity == GraphQuantity::None)
        return QStringLiteral("grandeur manquante (--quantity x, y, vx ou vy)");
    // A formula alone implies the Formule model: e.g. --formula "a*t+b" without --model gives
    // Formule. The two checks after make model and formula agree both ways.
    if (!f.model && !f.formula.isEmpty()) f.model = CurveModel::Formule;
    if (!f.model) return QStringLiteral("modèle manquant (--model ou --formula)");
    if (*f.model == CurveModel::Formule && f.formula.isEmpty())
        return QStringLiteral("le modèle formule demande --formula \"EXPRESSION\"");
    if (*f.model != CurveModel::Formule && !f.formula.isEmpty())
        return QStringLiteral("--formula ne va qu'avec le modèle formule");
    // An empty message means the arguments are a fit's.
    return {};
}

// Numbers without an entry in the error table get a generic text.
QString errorText(int number)
{
    if (const auto entry = errorEntry(number)) return entry->message;
    return QStringLiteral("Erreur d'exécution");
}

}  // namespace

QString modellingUsage()
{
    return QStringLiteral(
        "\n"
        "Modélisation :\n"
        "              vortilo-cli fit FICHIER --quantity x|y|vx|vy\n"
        "                          --model "
        "lineaire|affine|parabole|exponentielle|sinusoide|amortie\n"
        "                          [--formula \"EXPRESSION\"] [--from T1 --to T2]\n"
        "              vortilo-cli adjust SCÈNE --measure MESURE.vid --params g[,k,...]\n"
        "\n"
        "fit : ajuste une loi (ou une formule en t à paramètres nommés) à une grandeur\n"
        "d'une trajectoire (.tra) ou d'une mesure vidéo (.vid), comme Modéliser dans\n"
        "les graphiques ; écrit NOM = VALEUR ± INCERTITUDE, R2, rms et points.\n"
        "\n"
        "adjust : compare la scène à la mesure (premier point, origine sur le premier\n"
        "point mesuré) puis ajuste jusqu'à trois paramètres parmi g, k, K, m, vx0, vy0,\n"
        "q comme Ajuster le modèle ; écrit NOM = VALEUR ± INCERTITUDE et ecart (m).\n");
}

int runFitCommand(const QStringList& arguments, QTextStream& out, QTextStream& err)
{
    FitArguments f;
    const QString problem = parseFitArguments(arguments, f);
    if (!problem.isEmpty()) {
        err << "vortilo-cli : " << problem << '\n';
        return kExitBadArguments;
    }
    std::vector<Sample> samples;
    try {
        // The suffix decides: ".vid", in any letter case, is read as a video measurement; any
        // other file must be recognised by its content as a scene trajectory.
        if (QFileInfo(f.file).suffix().compare(QLatin1String("vid"), Qt::CaseInsensitive) == 0) {
            samples = measurementSamples(readVidFile(f.file), f.quantity);
        } else {
            const OpenedFileKind kind = openedFileKind(f.file);
            if (kind != OpenedFileKind::SceneTrajectory) {
                err << "vortilo-cli : " << f.file
                    << " : fichier de trajectoire (.tra) ou de mesure vidéo (.vid) attendu\n";
                return kExitBadArguments;
            }
            // The session lives on the heap; it is replaced only by the fully read scene, and
            // finishSceneOpen completes the opening before graphSamples reads it.
            auto session = std::make_unique<Session>();
            *session = readSceneForOpen(*session, f.file);
            finishSceneOpen(*session);
            samples = graphSamples(*session, f.quantity);
        }
    } catch (const AppError& e) {
        err << "vortilo-cli : " << f.file << " : " << errorText(e.number()) << " (erreur "
            << e.number() << ")\n";
        return kExitFileError;
    }
    // A missing bound becomes an infinity: e.g. --from 0.5 alone keeps every sample from t = 0.5
    // on.
    if (f.from || f.to)
        samples = samplesBetween(samples, f.from.value_or(-INFINITY), f.to.value_or(INFINITY));
    // f.model is always set here, since the parser returns empty only after checking it.
    const FitOutcome outcome = fitCurve(*f.model, samples, f.formula);
    if (!outcome.fit) {
        err << "vortilo-cli : " << outcome.error << '\n';
        return kExitFileError;
    }
    for (const QString& line : fitMachineLines(*outcome.fit)) out << line << '\n';
    return kExitOk;
}

}  // namespace vortilo
