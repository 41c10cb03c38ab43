/*
 * Parses the vortilo-cli command line into a CliParse, which holds either help, version, a problem
 * text in French, or filled CliOptions. parseCliArguments answers a lone -h, --help or --version
 * word and picks the command from the first word. It hands probe, frame and track to
 * parseVideoCommand and parses run and export itself with a QCommandLineParser. Track's numeric
 * options go through parseTrackOptions and numbers. Each parser registers only the options its
 * command accepts, so an option belonging to another command is reported by parseProblem as
 * unknown. options is filled only when no problem was found.
 */
#include "cli/CliArguments.h"

#include "help/BuildInfo.h"
#include "scene/SceneFile.h"
#include <QCommandLineParser>
#include <QRegularExpression>
#include <cmath>

namespace vortilo {

namespace {

// The text returned by cliUsage; it lists every command and option these parsers accept.
const QString kUsage = QStringLiteral(
    "Utilisation : vortilo-cli run SCÈNE -o SORTIE.tra [--pendulum LONGUEUR,ANGLE]\n"
    "              vortilo-cli export SCÈNE --format FORMAT -o SORTIE [--run]\n"
    "                          [--pendulum LONGUEUR,ANGLE]\n"
    "              vortilo-cli probe VIDÉO\n"
    "              vortilo-cli frame VIDÉO N -o IMAGE.png\n"
    "              vortilo-cli track VIDÉO --scale X1,Y1,X2,Y2,LONGUEUR --at N:X,Y[,X2,Y2]\n"
    "                          [--to M] -o SORTIE.vid\n"
    "\n"
    "run : ouvre la scène SCÈNE (fichier .dat ou .tra) comme la commande Ouvrir,\n"
    "lance le tracé de la trajectoire sans temporisation ni dessin, puis enregistre\n"
    "la scène et sa trajectoire dans le fichier SORTIE.tra.\n"
    "\n"
    "export : écrit la trajectoire de la scène SCÈNE comme le menu Tableau >\n"
    "Exporter de la fenêtre principale (un fichier .tra garde sa trajectoire ; avec\n"
    "--run, la scène est d'abord tracée).\n"
    "\n"
    "probe : décrit la vidéo VIDÉO, une valeur par ligne (images, fréquence,\n"
    "durée, taille, fréquence variable, images clés, codec, rotation).\n"
    "\n"
    "frame : enregistre l'image N de la vidéo VIDÉO (0 = la première image du\n"
    "fichier) telle que la fenêtre vidéo la montre, dans le fichier IMAGE.png.\n"
    "\n"
    "track : suit automatiquement l'objet pointé en (X,Y) sur l'image N de la\n"
    "vidéo (l'image 0 du pointage), image après image jusqu'à l'image M (par défaut\n"
    "la dernière), et enregistre le pointage dans SORTIE.vid comme la fenêtre\n"
    "Trajectoire. --scale donne les deux extrémités d'un objet de longueur connue et\n"
    "sa longueur en m ; deux points X,Y,X2,Y2 pour un pointage à 2 points. Positions\n"
    "en pixels de l'image depuis son coin haut gauche, avec un point décimal.\n"
    "\n"
    "  -o SORTIE                  fichier à écrire (pour run, nom terminé par « tra »)\n"
    "  --format FORMAT            xls (Excel), rrr (Regressi pour Dos/Généris),\n"
    "                             rw3 (Regressi pour Windows), txt (Synchronie) ou\n"
    "                             clip (le texte du presse-papier)\n"
    "  --run                      trace la trajectoire avant de l'exporter\n"
    "  --pendulum LONGUEUR,ANGLE  longueur du fil (m) et angle initial (degrés), avec\n"
    "                             un point décimal ; obligatoire pour tracer une scène\n"
    "                             de pendule simple, les fichiers de scène ne les\n"
    "                             gardant pas\n"
    "  --scale X1,Y1,X2,Y2,L      échelle du suivi (pixels, longueur en m)\n"
    "  --at N:X,Y                 image de départ et position de l'objet (pixels)\n"
    "  --to M                     dernière image suivie\n"
    "  -h, --help                 affiche cette aide\n"
    "  --version                  affiche la version du programme\n");

struct FormatName {
    const char* name;
    CliExportFormat format;
};
// Maps each --format word to its format. Matching is exact and case-sensitive, so "XLS" is
// unknown.
constexpr FormatName kFormats[] = {{"xls", CliExportFormat::Excel},
                                   {"rrr", CliExportFormat::RegressiDos},
                                   {"rw3", CliExportFormat::RegressiWindows},
                                   {"txt", CliExportFormat::Synchronie},
                                   {"clip", CliExportFormat::Clipboard}};

// A linear scan of kFormats; nullopt for any name not in it.
std::optional<CliExportFormat> formatNamed(const QString& name)
{
    for (const FormatName& f : kFormats)
        if (name == QLatin1String(f.name)) return f.format;
    return std::nullopt;
}

// The parser's own messages are English: say what went wrong in French,
// naming the option as it was typed.
QString parseProblem(const QCommandLineParser& parser, const QStringList& arguments)
{
    // Takes the first unknown name and rebuilds it with one dash for a single letter and two
    // otherwise. It then looks for the argument as it was typed (one or two dashes, compared
    // before any "="), so "-scale=3" is shown as typed rather than as "--scale". When several
    // arguments match, the last one wins.
    if (!parser.unknownOptionNames().isEmpty()) {
        const QString name = parser.unknownOptionNames().first();
        QString typed = (name.size() == 1 ? "-" : "--") + name;
        for (const QString& a : arguments)
            if (a.startsWith(QLatin1Char('-')) &&
                a.mid(a.startsWith(QLatin1String("--")) ? 2 : 1).section(QLatin1Char('='), 0, 0) ==
                    name)
                typed = a;
        QString problem = QStringLiteral("option inconnue : ") + typed;
        // Most likely a file whose name starts with a dash.
        if (typed.contains(QLatin1Char('.')) || typed.contains(QLatin1Char('/')))
            problem += QStringLiteral(" (pour un fichier de ce nom, écrivez ./") + typed +
                       QLatin1Char(')');
        return problem;
    }
    // Any other parse failure is reported as a missing value, naming the first single-quoted text
    // in the parser's message, or nothing when there is none.
    static const QRegularExpression quoted(QStringLiteral("'([^']*)'"));
    const auto m = quoted.match(parser.errorText());
    return QStringLiteral("valeur manquante après ") + (m.hasMatch() ? m.captured(1) : QString());
}

// The written file's kind goes by its name: a picture named ".mp4" would be
// taken for a video by the next command.
bool hasSuffix(const QString& name, const char* suffix)
{
    // Case-insensitive match on the dot and suffix: "OUT.VID" passes, "outvid" does not.
    return name.endsWith(QLatin1Char('.') + QLatin1String(suffix), Qt::CaseInsensitive);
}

QString endingProblem(const char* suffix, const QString& name)
{
    return QStringLiteral("le fichier de sortie doit se terminer par « .%1 » : %2")
        .arg(QLatin1String(suffix), name);
}

// "a,b,c": numbers with a decimal point, `count` of them.
std::optional<std::vector<double>> numbers(const QString& text, int count)
{
    // The count must be exact: "1,2,3" with count 2 gives nullopt. Since commas separate the
    // values, a decimal comma such as "0,5" can never be read as one number. Non-numbers and
    // infinite or NaN values are refused.
    const QStringList parts = text.split(QLatin1Char(','));
    if (parts.size() != count) return std::nullopt;
    std::vector<double> values;
    for (const QString& part : parts) {
        bool ok = false;
        const double v = part.trimmed().toDouble(&ok);
        if (!ok || !std::isfinite(v)) return std::nullopt;
        values.push_back(v);
    }
    return values;
}

// track VIDEO --scale X1,Y1,X2,Y2,LENGTH --at N:X,Y[,X2,Y2] [--to M] -o OUT.vid.
QString parseTrackOptions(CliOptions& o, const QCommandLineParser& parser,
                          const QCommandLineOption& scale, const QCommandLineOption& at,
                          const QCommandLineOption& to)
{
    if (!parser.isSet(scale))
        return QStringLiteral("échelle manquante (--scale X1,Y1,X2,Y2,LONGUEUR)");
    const auto s = numbers(parser.value(scale), 5);
    if (!s)
        return QStringLiteral("échelle illisible : ") + parser.value(scale) +
               QStringLiteral(" (exemple : --scale 100,400,300,400,0.5)");
    o.scaleStart = QPointF((*s)[0], (*s)[1]);
    o.scaleEnd = QPointF((*s)[2], (*s)[3]);
    o.scaleLength = (*s)[4];
    // Keeps the length as typed for messages, that is everything after the fourth comma, trimmed:
    // "100,400,300,400, 0.5" gives "0.5".
    o.scaleLengthText = parser.value(scale).section(QLatin1Char(','), 4).trimmed();
    if (o.scaleStart == o.scaleEnd)
        return QStringLiteral("les deux extrémités de l'échelle sont confondues");
    // The range refuses zero, negative lengths and lengths of 1e40 or more.
    if (!(o.scaleLength > 1e-40 && o.scaleLength < 1e40))
        return QStringLiteral("longueur de l'échelle incorrecte : ") + o.scaleLengthText;

    if (!parser.isSet(at)) return QStringLiteral("position de départ manquante (--at N:X,Y)");
    const QString start = parser.value(at);
    // The frame is the text before the first colon and the position is everything after it. Two
    // numbers are tried first, then four. "0:120.5,310" gives frame 0 and one point; "3:1,2,3,4"
    // gives two points; three numbers are refused.
    const QString frame = start.section(QLatin1Char(':'), 0, 0);
    const QString where = start.section(QLatin1Char(':'), 1);
    bool ok = false;
    o.frame = frame.trimmed().toInt(&ok);
    auto xy = numbers(where, 2);
    if (!xy) xy = numbers(where, 4);
    // Without a colon the whole text would be read as the frame, so a missing colon is refused
    // explicitly.
    if (!ok || o.frame < 0 || !start.contains(QLatin1Char(':')) || !xy)
        return QStringLiteral("position de départ illisible : ") + start +
               QStringLiteral(" (exemple : --at 0:120.5,310)");
    // Builds one point from each consecutive pair of numbers. Clearing first means only the points
    // of this --at are kept.
    o.points.clear();
    for (std::size_t i = 0; i + 1 < xy->size(); i += 2)
        o.points.emplace_back((*xy)[i], (*xy)[i + 1]);

    // --to must come strictly after the start frame. Without --to, lastFrame keeps whatever value
    // o already held.
    if (parser.isSet(to)) {
        o.lastFrame = parser.value(to).toInt(&ok);
        if (!ok || o.lastFrame <= o.frame)
            return QStringLiteral("dernière image incorrecte : ") + parser.value(to) +
                   QStringLiteral(" (elle doit suivre l'image de départ)");
    }
    return {};
}

// probe VIDEO, frame VIDEO N -o IMAGE.png, track VIDEO ... -o OUT.vid.
CliParse parseVideoCommand(CliOptions o, const QStringList& arguments)
{
    CliParse result;
    QCommandLineParser parser;
    // Makes "-scale" the same as "--scale", rather than a group of one-letter options.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QCommandLineOption output(QStringLiteral("o"), QString(), QStringLiteral("IMAGE"));
    const QCommandLineOption help(QStringList{QStringLiteral("h"), QStringLiteral("help")});
    parser.addOption(help);
    const bool frame = o.command == CliCommand::Frame;
    const bool track = o.command == CliCommand::Track;
    const QCommandLineOption scale(QStringLiteral("scale"), QString(), QStringLiteral("ÉCHELLE"));
    const QCommandLineOption at(QStringLiteral("at"), QString(), QStringLiteral("N:X,Y"));
    const QCommandLineOption to(QStringLiteral("to"), QString(), QStringLiteral("M"));
    // -o is registered only for frame and track, and --scale, --at and --to only for track. For
    // example, "probe V -o x" fails as an unknown option.
    if (frame || track) parser.addOption(output);
    if (track) parser.addOptions({scale, at, to});
    // The parser expects the program's name first. mid(1) drops the command word that was already
    // recognised.
    if (!parser.parse(QStringList{QStringLiteral("vortilo-cli")} + arguments.mid(1))) {
        result.problem = parseProblem(parser, arguments);
        return result;
    }
    if (parser.isSet(help)) {
        result.help = true;
        return result;
    }
    const QStringList positional = parser.positionalArguments();
    // frame takes the video and N; probe and track take only the video. The first surplus word is
    // reported.
    const int wanted = frame ? 2 : 1;
    if (positional.size() > wanted) {
        result.problem = QStringLiteral("argument en trop : ") + positional[wanted];
        return result;
    }
    // value(0) returns an empty string when there is no positional argument, which is caught just
    // below.
    o.video = positional.value(0);
    if (o.video.isEmpty()) {
        result.problem = QStringLiteral("fichier vidéo manquant");
        return result;
    }
    // For track, problems in the options come first, then a missing -o; the ".vid" ending is
    // checked only once both pass.
    if (track) {
        o.output = parser.value(output);
        result.problem = parseTrackOptions(o, parser, scale, at, to);
        if (result.problem.isEmpty() && o.output.isEmpty())
            result.problem = QStringLiteral("fichier de sortie manquant (-o)");
    }
    if (track && result.problem.isEmpty() && !hasSuffix(o.output, "vid"))
        result.problem = endingProblem("vid", o.output);
    // For frame, problems are checked in a fixed order: missing N, then invalid or negative N,
    // then missing -o, then the ".png" ending.
    if (frame) {
        bool ok = false;
        o.frame = positional.value(1).toInt(&ok);
        o.output = parser.value(output);
        if (positional.size() < 2)
            result.problem = QStringLiteral("numéro d'image manquant");
        else if (!ok || o.frame < 0)
            result.problem = QStringLiteral("numéro d'image incorrect : ") + positional[1];
        else if (o.output.isEmpty())
            result.problem = QStringLiteral("fichier de sortie manquant (-o)");
        else if (!hasSuffix(o.output, "png"))
            result.problem = endingProblem("png", o.output);
    }
    if (result.problem.isEmpty()) result.options = o;
    return result;
}

}  // namespace

QString cliUsage() { return kUsage; }

QString cliVersion() { return QStringLiteral("vortilo-cli ") + buildinfo::version(); }

QString cliHelpHint() { return QStringLiteral("Essayez « vortilo-cli --help »."); }

CliParse parseCliArguments(const QStringList& arguments)
{
    CliParse result;
    // Help and version are recognised here only as the sole argument. "run --help" goes through
    // the command's own parser instead.
    if (arguments.size() == 1 &&
        (arguments[0] == QLatin1String("-h") || arguments[0] == QLatin1String("--help"))) {
        result.help = true;
        return result;
    }
    if (arguments.size() == 1 && arguments[0] == QLatin1String("--version")) {
        result.version = true;
        return result;
    }
    // An empty list means no command word at all.
    if (arguments.isEmpty()) {
        result.problem = QStringLiteral("commande manquante");
        return result;
    }
    CliOptions o;
    const QString& command = arguments.first();
    if (command == QLatin1String("run"))
        o.command = CliCommand::Run;
    else if (command == QLatin1String("export"))
        o.command = CliCommand::Export;
    else if (command == QLatin1String("probe") || command == QLatin1String("frame") ||
             command == QLatin1String("track")) {
        o.command = command == QLatin1String("probe")   ? CliCommand::Probe
                    : command == QLatin1String("frame") ? CliCommand::Frame
                                                        : CliCommand::Track;
        return parseVideoCommand(o, arguments);
    } else {
        result.problem = QStringLiteral("commande inconnue : ") + command;
        return result;
    }

    QCommandLineParser parser;
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QCommandLineOption output(QStringLiteral("o"), QString(), QStringLiteral("SORTIE"));
    const QCommandLineOption pendulum(QStringLiteral("pendulum"), QString(),
                                      QStringLiteral("LONGUEUR,ANGLE"));
    const QCommandLineOption format(QStringLiteral("format"), QString(), QStringLiteral("FORMAT"));
    const QCommandLineOption run(QStringLiteral("run"));
    const QCommandLineOption help(QStringList{QStringLiteral("h"), QStringLiteral("help")});
    // -o, --pendulum and help are shared by run and export. --format and --run are added only for
    // export, so "run S --format xls" fails as an unknown option.
    parser.addOptions({output, pendulum, help});
    if (o.command == CliCommand::Export) parser.addOptions({format, run});
    // The parser takes the program's name first.
    if (!parser.parse(QStringList{QStringLiteral("vortilo-cli")} + arguments.mid(1))) {
        result.problem = parseProblem(parser, arguments);
        return result;
    }
    if (parser.isSet(help)) {
        result.help = true;
        return result;
    }

    const QStringList positional = parser.positionalArguments();
    // run and export take exactly one positional argument, the scene.
    if (positional.size() > 1) {
        result.problem = QStringLiteral("argument en trop : ") + positional[1];
        return result;
    }
    o.scene = positional.value(0);
    o.output = parser.value(output);
    // The pendulum text is kept unparsed here.
    if (parser.isSet(pendulum)) o.pendulum = parser.value(pendulum);
    if (o.command == CliCommand::Export) {
        o.run = parser.isSet(run);
        // A missing or unknown format is reported before a missing scene or output.
        if (!parser.isSet(format)) {
            result.problem =
                QStringLiteral("format manquant (--format xls, rrr, rw3, txt ou clip)");
            return result;
        }
        const auto named = formatNamed(parser.value(format));
        if (!named) {
            result.problem = QStringLiteral("format inconnu : ") + parser.value(format) +
                             QStringLiteral(" (xls, rrr, rw3, txt ou clip)");
            return result;
        }
        o.format = *named;
    }

    // Problems are checked in order: missing scene, then missing output, then for run an output
    // that savesTrajectory refuses.
    if (o.scene.isEmpty())
        result.problem = QStringLiteral("fichier de scène manquant");
    else if (o.output.isEmpty())
        result.problem = QStringLiteral("fichier de sortie manquant (-o)");
    else if (o.command == CliCommand::Run && !savesTrajectory(o.output))
        result.problem = QStringLiteral("le fichier de sortie doit se terminer par « tra » : ") +
                         o.output;
    // options stays empty whenever a problem is set, so callers can test either field.
    if (result.problem.isEmpty()) result.options = o;
    return result;
}

}  // namespace vortilo
