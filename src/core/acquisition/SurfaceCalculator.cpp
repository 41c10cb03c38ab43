/*
 * Lists the six figures the image window's calculator knows, each with its title, prompts and area
 * formula, and runs one calculation. calculateSurface looks its figure up in the table and asks
 * each prompt in order. The first cancelled or malformed answer stops it; otherwise it stores the
 * area and shows it. SurfaceMemory carries the proposed default in and the result out.
 */
#include "acquisition/SurfaceCalculator.h"

#include "shell/NumberFormat.h"

namespace vortilo {

namespace {

// The value the calculators always used; the results are compared with it.
constexpr double kPi = 3.14159;

double at(const std::vector<double>& v, std::size_t i) { return v[i]; }

}  // namespace

const std::vector<SurfaceFigure>& surfaceFigures()
{
    static const QString big = QStringLiteral("Longueur du grand côté en m :");
    static const QString small = QStringLiteral("Longueur du petit côté en m :");
    static const QString height = QStringLiteral("Longueur de la hauteur en m :");
    // Each formula reads only the indices its prompts fill, since calculateSurface pushes one
    // length per prompt, in order, before calling it. Example: the trapezium with 4, 2 and 3 gives
    // 3 × (2 + 4) / 2 = 9 m2.
    static const std::vector<SurfaceFigure> table = {
        {SurfaceShape::Circle,
         QStringLiteral("Surface Cercle"),
         {QStringLiteral("Valeur du dimamètre en m :")},
         [](const std::vector<double>& l) { return kPi * at(l, 0) * at(l, 0) / 4; }},
        {SurfaceShape::Square,
         QStringLiteral("Surface Carré"),
         {QStringLiteral("Longueur du côté en m :")},
         [](const std::vector<double>& l) { return at(l, 0) * at(l, 0); }},
        {SurfaceShape::Rectangle,
         QStringLiteral("Surface Rectangle"),
         {big, small},
         [](const std::vector<double>& l) { return at(l, 0) * at(l, 1); }},
        {SurfaceShape::Triangle,
         QStringLiteral("Surface Triangle"),
         {height, QStringLiteral("Longueur de la base en m :")},
         [](const std::vector<double>& l) { return at(l, 0) * at(l, 1) / 2; }},
        {SurfaceShape::Trapezium,
         QStringLiteral("Surface Trapèze"),
         {big, small, height},
         [](const std::vector<double>& l) { return at(l, 2) * (at(l, 1) + at(l, 0)) / 2; }},
        // The two whole axes, not the half-axes.
        {SurfaceShape::Ellipse,
         QStringLiteral("Surface Ellipse"),
         {QStringLiteral("Longueur du grand axe en m :"),
          QStringLiteral("Longueur du petit axe en m :")},
         [](const std::vector<double>& l) { return kPi * at(l, 0) * at(l, 1) / 4; }},
    };
    return table;
}

const SurfaceFigure& surfaceFigure(SurfaceShape shape)
{
    // Indexes by the enum's value, so the table's rows must stay in SurfaceShape's order: Circle
    // first, Ellipse last.
    return surfaceFigures()[std::size_t(shape)];
}

std::optional<double> calculateSurface(Dialogs& dialogs, SurfaceShape shape, SurfaceMemory& memory,
                                       const DisplayFormats& formats, bool decimalComma)
{
    const SurfaceFigure& figure = surfaceFigure(shape);
    // Every input box proposes the same text: the ruler's last length with two decimals.
    const QString proposed =
        formatNumber(memory.lastDistance, QStringLiteral("#0.00"), decimalComma);
    std::vector<double> lengths;
    for (const QString& prompt : figure.prompts) {
        const std::optional<QString> text = dialogs.input(prompt, figure.title, proposed);
        if (!text || text->trimmed().isEmpty()) return std::nullopt;
        if (!checkDecimalSeparator(dialogs, *text, decimalComma)) return std::nullopt;
        const std::optional<double> length = parseNumber(*text, decimalComma);
        // Zero is accepted; a negative length or one above 1e40 is refused.
        if (!length || *length < 0 || *length > 1e40) {
            dialogs.message(QStringLiteral("Réessayer"), QStringLiteral("Saisie incorrecte"),
                            MessageIcon::Information);
            return std::nullopt;
        }
        lengths.push_back(*length);
    }
    // lastSurface changes only here, after every length has passed, so an abandoned calculation
    // leaves it as it was.
    memory.lastSurface = figure.area(lengths);
    dialogs.message(QStringLiteral("Suface : S = ") +
                        formatNumber(memory.lastSurface, formats.valueFormat, decimalComma) +
                        QStringLiteral(" m2"),
                    figure.title, MessageIcon::Information);
    return memory.lastSurface;
}

}  // namespace vortilo
