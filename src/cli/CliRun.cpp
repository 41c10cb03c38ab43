/*
 * Entry point of vortilo-cli: hands fit and adjust to their own parsers, parses the other
 * commands, answers help and version, and refuses an output that names the input. It then hands
 * probe and frame to the video code, track to the tracker, and run and export to runCommand.
 * runCommand opens the scene into a heap Session, applies the pendulum options and runs the
 * trajectory when asked, then saves the scene or writes the export. Argument refusals end with
 * status 2; read, run or write failures end with status 1.
 */
#include "cli/CliRun.h"

#include "cli/CliAdjust.h"
#include "cli/CliArguments.h"
#include "cli/CliFit.h"
#include "cli/CliOutputCheck.h"
#include "cli/CliTrack.h"
#include "cli/CliVideo.h"
#include "export/ExportFile.h"
#include "export/ExportWriters.h"
#include "export/MainWindowExport.h"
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

// Messages of the errors the window would not show (they are not in its table).
QString errorMessage(int number)
{
    // The error table comes first; two numbers missing from it get their own text, any other
    // number a generic one.
    if (const auto entry = errorEntry(number)) return entry->message;
    switch (number) {
    case errors::TypeMismatch: return QStringLiteral("Type incompatible");
    case errors::InputPastEnd: return QStringLiteral("Entrée au-delà de la fin du fichier");
    default: return QStringLiteral("Erreur d'exécution");
    }
}

QString oneLine(QString text)
{
    // CR LF is replaced before lone CR; in the other order each CR LF would become two line
    // breaks.
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return text;
}

// "0.75,12.5": metres, then degrees.
std::optional<std::pair<double, double>> parsePendulum(const QString& text)
{
    // Exactly two comma-separated parts, each nonblank once trimmed: "0.75,12.5" gives (0.75,
    // 12.5), while "0.75" or "0.75,12.5,1" gives nullopt.
    const QStringList parts = text.split(QLatin1Char(','));
    if (parts.size() != 2 || parts[0].trimmed().isEmpty() || parts[1].trimmed().isEmpty())
        return std::nullopt;
    const auto length = parseSceneNumber(parts[0].trimmed().toLatin1());
    const auto angle = parseSceneNumber(parts[1].trimmed().toLatin1());
    if (!length || !angle) return std::nullopt;
    return std::make_pair(*length, *angle);
}

// A refusal of the arguments, found once the scene is read.
struct BadArguments {
    // Thrown inside runCommand's try and caught there as a bad-arguments status; the message
    // already starts with the program name.
    QString message;
};

// The pendulum's wire and angle, which scene files do not keep: asked for a
// pendulum scene that is run, refused otherwise.
void applyPendulum(Session& s, const CliOptions& o)
{
    const bool pendulumScene = s.forces.law == ForceLaw::Pendulum;
    // One test refuses both mismatches: a pendulum scene run without --pendulum, and --pendulum
    // given with any other scene.
    if (pendulumScene != o.pendulum.has_value())
        throw BadArguments{
            pendulumScene
                ? QStringLiteral("vortilo-cli : une scène de pendule simple demande l'option "
                                 "--pendulum LONGUEUR,ANGLE (longueur du fil en m, angle "
                                 "initial en degrés)")
                : QStringLiteral("vortilo-cli : l'option --pendulum ne vaut que pour une scène "
                                 "de pendule simple")};
    if (!pendulumScene) return;
    const auto values = parsePendulum(*o.pendulum);
    if (!values)
        throw BadArguments{QStringLiteral("vortilo-cli : valeurs du pendule illisibles : ") +
                           *o.pendulum + QStringLiteral(" (exemple : --pendulum 0.5,10)")};
    // The angle is given in degrees and converted before the checks; each check returns an
    // optional refusal whose title and text make the message.
    const double angle = degreesToRadians(values->second);
    for (const auto& refusal : {wireLengthProblem(values->first), initialAngleProblem(angle)})
        if (refusal)
            throw BadArguments{refusal->title + QStringLiteral(" : ") + oneLine(refusal->text)};
    // The current and the last values are both set to the same numbers.
    s.pendulum.wireLength = s.pendulum.lastWireLength = values->first;
    s.pendulum.initialAngle = s.pendulum.lastInitialAngle = angle;
}

void runTrajectory(Session& s, QTextStream& err)
{
    RunEngine engine(s);
    engine.start();
    const RunSummary summary = engine.runToEnd();
    // The run's messages go to err but do not change the exit status.
    for (const RunMessage& m : summary.messages) err << m.title << " : " << oneLine(m.text) << '\n';
}

// The window's export of the session in the format asked.
void writeExport(const Session& s, const CliOptions& o)
{
    if (o.format == CliExportFormat::Clipboard) {
        // The clipboard table is written as UTF-8 bytes to the output file, with the session's
        // decimal separator.
        const QString text = clipboardText(mainWindowClipboardTable(s), s.decimalComma);
        saveExportFile(o.output, text.toUtf8());
        return;
    }
    // Relies on the values 1 to 4 of CliExportFormat being the same numbers as ExportFormat's.
    const auto format = ExportFormat(int(o.format));
    writeExportFile(o.output, format, mainWindowFileTable(s, format), s.decimalComma);
}

int runCommand(const CliOptions& o, QTextStream& out, QTextStream& err)
{
    const OpenedFileKind kind = openedFileKind(o.scene);
    if (kind != OpenedFileKind::SceneData && kind != OpenedFileKind::SceneTrajectory) {
        err << unknownFormatTitle << " : " << unknownFormatMessage << '\n';
        return kExitBadArguments;
    }

    // The session holds the trajectory arrays: keep it off the stack.
    auto session = std::make_unique<Session>();
    Session& s = *session;
    // The decimal separator comes from the system and is set before the scene is read.
    s.decimalComma = systemUsesDecimalComma();
    // step names what is being done, for the error message: the scene path while reading, "Tracé"
    // while running, the output path while writing.
    QString step = o.scene;
    try {
        // As Ouvrir: the session changes only once the whole file was read.
        s = readSceneForOpen(s, o.scene);
        finishSceneOpen(s);

        // Export runs the scene only with --run; without it, --pendulum would be ignored, so it is
        // refused.
        const bool run = o.command == CliCommand::Run || o.run;
        if (run) {
            applyPendulum(s, o);
            step = QStringLiteral("Tracé");
            runTrajectory(s, err);
        } else if (o.pendulum) {
            throw BadArguments{
                QStringLiteral("vortilo-cli : l'option --pendulum ne vaut qu'avec --run")};
        }

        step = o.output;
        if (o.command == CliCommand::Run) {
            // Run always saves the scene with its trajectory; export writes the window's export.
            // Both report the point count.
            writeScene(s, o.output, true);
            out << s.trajectory.pointCount << " points enregistrés dans " << o.output << '\n';
        } else {
            writeExport(s, o);
            out << s.trajectory.pointCount << " points exportés dans " << o.output << '\n';
        }
    } catch (const BadArguments& bad) {
        err << bad.message << '\n';
        return kExitBadArguments;
    } catch (const AppError& e) {
        err << "vortilo-cli : " << step << " : " << errorMessage(e.number()) << " (erreur "
            << e.number() << ")\n";
        return kExitFileError;
    } catch (const std::bad_alloc&) {
        // An allocation failure is reported with the out-of-memory text but without a number.
        err << "vortilo-cli : " << step << " : " << errorMessage(errors::OutOfMemory) << '\n';
        return kExitFileError;
    }
    return kExitOk;
}

}  // namespace

int runCli(const QStringList& arguments, QTextStream& out, QTextStream& err)
{
    // The modelling commands read their own options.
    if (arguments.value(0) == QLatin1String("fit"))
        return runFitCommand(arguments.mid(1), out, err);
    if (arguments.value(0) == QLatin1String("adjust"))
        return runAdjustCommand(arguments.mid(1), out, err);
    const CliParse parsed = parseCliArguments(arguments);
    if (parsed.help) {
        out << cliUsage();
        return kExitOk;
    }
    if (parsed.version) {
        out << cliVersion() << '\n';
        return kExitOk;
    }
    if (!parsed.options) {
        err << "vortilo-cli : " << parsed.problem << '\n' << cliHelpHint() << '\n';
        return kExitBadArguments;
    }
    // Checked before any command runs, so nothing is opened or written when the output names the
    // input.
    if (const QString problem = outputProblem(*parsed.options); !problem.isEmpty()) {
        err << "vortilo-cli : " << problem << '\n';
        return kExitBadArguments;
    }
    const CliCommand command = parsed.options->command;
    if (command == CliCommand::Probe || command == CliCommand::Frame)
        return runVideoCommand(*parsed.options, out, err);
    if (command == CliCommand::Track) return runTrackCommand(*parsed.options, out, err);
    return runCommand(*parsed.options, out, err);
}

}  // namespace vortilo
