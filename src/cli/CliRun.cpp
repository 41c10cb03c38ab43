#include "cli/CliRun.h"

#include "frame/WorldFrame.h"
#include "scene/SceneFile.h"
#include "scene/SceneNumberText.h"
#include "scene/SceneOpen.h"
#include "shell/AppError.h"
#include "shell/ErrorReport.h"
#include "shell/NumberFormat.h"
#include "shell/Session.h"
#include "simulation/Pendulum.h"
#include "simulation/RunEngine.h"

#include <QTextStream>
#include <memory>
#include <optional>

namespace vortilo {

namespace {

const QString kUsage = QStringLiteral(
    "Utilisation : vortilo-cli run SCÈNE -o SORTIE.tra [--pendulum LONGUEUR,ANGLE]\n"
    "\n"
    "Ouvre la scène SCÈNE (fichier .dat ou .tra) comme la commande Ouvrir, lance le\n"
    "tracé de la trajectoire sans temporisation ni dessin, puis enregistre la scène\n"
    "et sa trajectoire dans le fichier SORTIE.tra.\n"
    "\n"
    "  -o SORTIE.tra              fichier trajectoire à écrire (nom terminé par « tra »)\n"
    "  --pendulum LONGUEUR,ANGLE  longueur du fil (m) et angle initial (degrés), avec\n"
    "                             un point décimal ; obligatoire pour une scène de\n"
    "                             pendule simple, les fichiers de scène ne les gardant pas\n"
    "  -h, --help                 affiche cette aide\n");

struct Options {
    QString scene;
    QString output;
    std::optional<QString> pendulum;
};

// Messages of the errors the window would not show (they are not in its table).
QString errorMessage(int number)
{
    if (const auto entry = errorEntry(number)) return entry->message;
    switch (number) {
    case errors::TypeMismatch: return QStringLiteral("Type incompatible");
    case errors::InputPastEnd: return QStringLiteral("Entrée au-delà de la fin du fichier");
    default: return QStringLiteral("Erreur d'exécution");
    }
}

QString oneLine(QString text)
{
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return text;
}

std::optional<Options> parseArguments(const QStringList& args, QString& problem)
{
    if (args.isEmpty() || args.first() != QLatin1String("run")) {
        problem = args.isEmpty() ? QStringLiteral("commande manquante")
                                 : QStringLiteral("commande inconnue : ") + args.first();
        return std::nullopt;
    }
    Options o;
    for (qsizetype i = 1; i < args.size(); ++i) {
        const QString& a = args[i];
        if (a == QLatin1String("-o") || a == QLatin1String("--pendulum")) {
            if (i + 1 >= args.size()) {
                problem = QStringLiteral("valeur manquante après ") + a;
                return std::nullopt;
            }
            (a == QLatin1String("-o") ? o.output : o.pendulum.emplace()) = args[++i];
        } else if (a.startsWith(QLatin1Char('-')) && a.size() > 1) {
            problem = QStringLiteral("option inconnue : ") + a;
            return std::nullopt;
        } else if (o.scene.isEmpty()) {
            o.scene = a;
        } else {
            problem = QStringLiteral("argument en trop : ") + a;
            return std::nullopt;
        }
    }
    if (o.scene.isEmpty())
        problem = QStringLiteral("fichier de scène manquant");
    else if (o.output.isEmpty())
        problem = QStringLiteral("fichier de sortie manquant (-o)");
    else if (!savesTrajectory(o.output))
        problem = QStringLiteral("le fichier de sortie doit se terminer par « tra » : ") + o.output;
    if (!problem.isEmpty()) return std::nullopt;
    return o;
}

// "0.75,12.5": metres, then degrees.
std::optional<std::pair<double, double>> parsePendulum(const QString& text)
{
    const QStringList parts = text.split(QLatin1Char(','));
    if (parts.size() != 2 || parts[0].trimmed().isEmpty() || parts[1].trimmed().isEmpty())
        return std::nullopt;
    const auto length = parseSceneNumber(parts[0].trimmed().toLatin1());
    const auto angle = parseSceneNumber(parts[1].trimmed().toLatin1());
    if (!length || !angle) return std::nullopt;
    return std::make_pair(*length, *angle);
}

}  // namespace

int runCli(const QStringList& arguments, QTextStream& out, QTextStream& err)
{
    if (arguments.size() == 1 &&
        (arguments[0] == QLatin1String("-h") || arguments[0] == QLatin1String("--help"))) {
        out << kUsage;
        return kExitOk;
    }
    QString problem;
    const auto options = parseArguments(arguments, problem);
    if (!options) {
        err << "vortilo-cli : " << problem << "\n\n" << kUsage;
        return kExitBadArguments;
    }
    const OpenedFileKind kind = openedFileKind(options->scene);
    if (kind != OpenedFileKind::SceneData && kind != OpenedFileKind::SceneTrajectory) {
        err << unknownFormatTitle << " : " << unknownFormatMessage << '\n';
        return kExitBadArguments;
    }

    // The session holds the trajectory arrays: keep it off the stack.
    auto session = std::make_unique<Session>();
    Session& s = *session;
    s.decimalComma = systemUsesDecimalComma();
    QString step = options->scene;
    try {
        // As Ouvrir: the session changes only once the whole file was read.
        s = readSceneForOpen(s, options->scene);
        finishSceneOpen(s);

        const bool pendulumScene = s.forces.law == ForceLaw::Pendulum;
        if (pendulumScene != options->pendulum.has_value()) {
            err << "vortilo-cli : "
                << (pendulumScene
                        ? QStringLiteral("une scène de pendule simple demande l'option "
                                         "--pendulum LONGUEUR,ANGLE (longueur du fil en m, "
                                         "angle initial en degrés)")
                        : QStringLiteral("l'option --pendulum ne vaut que pour une scène de "
                                         "pendule simple"))
                << '\n';
            return kExitBadArguments;
        }
        if (pendulumScene) {
            const auto values = parsePendulum(*options->pendulum);
            if (!values) {
                err << "vortilo-cli : valeurs du pendule illisibles : " << *options->pendulum
                    << " (exemple : --pendulum 0.5,10)\n";
                return kExitBadArguments;
            }
            const double angle = degreesToRadians(values->second);
            for (const auto& refusal :
                 {wireLengthProblem(values->first), initialAngleProblem(angle)}) {
                if (refusal) {
                    err << refusal->title << " : " << oneLine(refusal->text) << '\n';
                    return kExitBadArguments;
                }
            }
            s.pendulum.wireLength = s.pendulum.lastWireLength = values->first;
            s.pendulum.initialAngle = s.pendulum.lastInitialAngle = angle;
        }

        step = QStringLiteral("Tracé");
        RunEngine engine(s);
        engine.start();
        const RunSummary summary = engine.runToEnd();
        for (const RunMessage& m : summary.messages)
            err << m.title << " : " << oneLine(m.text) << '\n';

        step = options->output;
        writeScene(s, options->output, true);
        out << s.trajectory.pointCount << " points enregistrés dans " << options->output << '\n';
    } catch (const AppError& e) {
        err << "vortilo-cli : " << step << " : " << errorMessage(e.number()) << " (erreur "
            << e.number() << ")\n";
        return kExitFileError;
    } catch (const std::bad_alloc&) {
        err << "vortilo-cli : " << step << " : " << errorMessage(errors::OutOfMemory) << '\n';
        return kExitFileError;
    }
    return kExitOk;
}

}  // namespace vortilo
