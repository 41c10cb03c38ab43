/*
 * Binds the Dessin menu commands and registers the segment, rectangle, circle and freehand gesture
 * handlers, which do the drawing once a mode is armed. Each shape command refuses a full store,
 * arms its pointer flag through armDrawing, sets up the label strip and the scale, and moves a
 * colour chosen earlier with Couleur onto the slot the next object will use. The arc commands
 * first ask for two angles in dialogs and write them into that slot. Couleur, Arrière-plan and
 * Police change colours and fonts through dialogs that report Cancel as an AppError.
 */
#include "ui/scene/drawing/DrawingCommands.h"

#include "render/Surface.h"
#include "scene/AnnotationEditing.h"
#include "shell/AppError.h"
#include "shell/CommandCode.h"
#include "shell/NumberFormat.h"
#include "ui/forces/VectorLabels.h"
#include "ui/frame/FrameCommands.h"
#include "ui/scene/canvas/CanvasInteraction.h"
#include "ui/shell/LabelStrip.h"
#include "ui/shell/MainWindow.h"
#include "ui/shell/ScaleBox.h"
#include "ui/shell/Toolbar.h"

#include <QAction>
#include <QLabel>

namespace vortilo {

namespace {

// The measuring tools whose menu ticks and raised icons are cleared whenever a drawing mode is
// armed.
constexpr MenuId kToolMenus[] = {MenuId::mnuvite, MenuId::mnuacceleration, MenuId::mnudistance};
constexpr IconId kToolIcons[] = {IconId::VelocityTool, IconId::AccelerationTool, IconId::Ruler};

const QString kArcTitle = QStringLiteral("Arc");

// Largest angles the arc commands take, in radians.
constexpr double kMaxStartAngle = 6.28318;
constexpr double kMaxEndAngle = 6.283180236816406;
// An arc joined to the centre draws its radii through negative angles: a
// zero angle has no sign, so it is moved off zero.
constexpr double kJoinedArcZero = 0.001;

QFont qFont(const FontChoice& f)
{
    QFont font(f.name);
    // A size of zero or less falls back to 9 points.
    font.setPointSizeF(f.size > 0 ? f.size : 9);
    font.setBold(f.bold);
    font.setItalic(f.italic);
    font.setUnderline(f.underline);
    font.setStrikeOut(f.strikethrough);
    return font;
}

// The dialogs report Cancel by throwing. Only this error number counts as a cancel; callers
// rethrow any other.
bool cancelled(const AppError& e) { return e.number() == errors::DialogCancelled; }

}  // namespace

DrawingCommands::DrawingCommands(MainWindow& window, CanvasInteraction& canvas,
                                 FrameCommands& frame)
    : QObject(&window), window_(window), canvas_(canvas), frame_(frame), freehand_(window)
{
    window.bind(MenuId::mnulignes, this, &DrawingCommands::line);
    window.bind(MenuId::mnurec, this, &DrawingCommands::rectangle);
    window.bind(MenuId::mnucerclecomplet, this, &DrawingCommands::circle);
    window.bind(MenuId::mnuarc, this, &DrawingCommands::arc);
    window.bind(MenuId::mnuarcconnecte, this, &DrawingCommands::connectedArc);
    window.bind(MenuId::mnucourbes, this, &DrawingCommands::curve);
    window.bind(MenuId::mnugomme, this, &DrawingCommands::eraser);
    window.bind(MenuId::mnucouleur, this, &DrawingCommands::colour);
    window.bind(MenuId::mnufond, this, &DrawingCommands::background);
    window.bind(MenuId::mnupolice, this, &DrawingCommands::font);

    canvas.addHandler(PointerFlag::Segment, &segment_);
    canvas.addHandler(PointerFlag::Rectangle, &rectangle_);
    canvas.addHandler(PointerFlag::Circle, &circle_);
    canvas.addHandler(PointerFlag::Freehand, &freehand_);
}

// ---------------------------------------------------------------- helpers

void DrawingCommands::armDrawing(PointerFlag flag)
{
    // The value from before arm is put back, so a text typed for Ecrire and waiting to be placed
    // stays armed alongside the drawing mode.
    const bool textWaiting = canvas_.modes().textMode;
    canvas_.arm(flag);
    canvas_.modes().textMode = textWaiting;
    untickTools();
}

void DrawingCommands::untickTools()
{
    for (MenuId id : kToolMenus) window_.action(id).setChecked(false);
    for (IconId icon : kToolIcons) window_.setIconRaised(icon, false);
}

void DrawingCommands::showLengthScale()
{
    vectorlabels::showScale(window_, window_.session().frame.metresPerUnit, QStringLiteral("m"),
                            false);
}

// ---------------------------------------------------------------- Ligne, Rectangle

void DrawingCommands::line()
{
    Session& s = window_.session();
    AnnotationStores& a = s.annotations;
    if (refuseFullAnnotationStore(window_.dialogs(), a, AnnotationKind::Segment,
                                  QStringLiteral("Ligne")))
        return;
    armDrawing(PointerFlag::Segment);
    LabelStrip& strip = window_.strip();
    // Length in metres and angle in degrees of the segment being drawn; the V slot shows the value
    // format and the angle starts at "0".
    strip.showCaptions({QStringLiteral("L(m)"), QStringLiteral("alpha(°)")});
    strip.setValue(StripSlot::V, s.formats.valueFormat);
    strip.setValue(StripSlot::Alpha, QStringLiteral("0"));
    showLengthScale();
    // Indexes the slot at count, which is the one the next segment will fill.
    takePendingColour(a.pendingColour, a.segments.items[std::size_t(a.segments.count)].colour);
}

void DrawingCommands::rectangle()
{
    AnnotationStores& a = window_.session().annotations;
    if (refuseFullAnnotationStore(window_.dialogs(), a, AnnotationKind::Rectangle,
                                  QStringLiteral("Rectangle")))
        return;
    frame_.showAreaLabels();
    armDrawing(PointerFlag::Rectangle);
    // The scale box is disabled for rectangles, while line and circle show a length scale in
    // metres instead.
    vectorlabels::setScaleEnabled(window_, false);
    takePendingColour(a.pendingColour, a.rectangles.items[std::size_t(a.rectangles.count)].colour);
}

// ---------------------------------------------------------------- Cercle and arcs

bool DrawingCommands::startCircle(int kind)
{
    Session& s = window_.session();
    AnnotationStores& a = s.annotations;
    if (refuseFullAnnotationStore(window_.dialogs(), a, AnnotationKind::Circle,
                                  QStringLiteral("Cercle")))
        return false;
    armDrawing(PointerFlag::Circle);
    // A kind of 0 is a full circle, 1 an arc and -1 a connected arc; it is written into the slot
    // the next circle will fill.
    CircleShape& next = a.circles.items[std::size_t(a.circles.count)];
    next.kind = kind;
    LabelStrip& strip = window_.strip();
    strip.showCaptions({QStringLiteral("xc(m)"), QStringLiteral("yc(m)"), QStringLiteral("R(m)")});
    for (StripSlot slot : {StripSlot::V, StripSlot::Alpha, StripSlot::Vx})
        strip.setValue(slot, s.formats.valueFormat);
    showLengthScale();
    // -1 means no pending colour. Otherwise the colour is copied onto the slot and consumed, so it
    // applies to one object only.
    if (a.pendingColour != -1) {
        next.colour = static_cast<float>(a.pendingColour);
        a.pendingColour = -1;
    }
    return true;
}

void DrawingCommands::circle() { startCircle(0); }
void DrawingCommands::arc() { arcWithAngles(1); }
void DrawingCommands::connectedArc() { arcWithAngles(-1); }

DrawingCommands::AngleAnswer DrawingCommands::askAngle(const QString& prompt,
                                                       const QString& defaultText, double& degrees)
{
    Dialogs& dialogs = window_.dialogs();
    const bool comma = window_.session().decimalComma;
    // A Cancel and a blank answer both give Empty. Text that does not parse brings the same dialog
    // back with the same default.
    for (;;) {
        const auto answer = dialogs.input(prompt, kArcTitle, defaultText);
        if (!answer || answer->trimmed().isEmpty()) return AngleAnswer::Empty;
        if (!checkDecimalSeparator(dialogs, *answer, comma)) return AngleAnswer::Restart;
        // Anything else that is not a number is asked again.
        if (const auto value = parseNumber(*answer, comma)) {
            degrees = *value;
            return AngleAnswer::Value;
        }
    }
}

void DrawingCommands::arcWithAngles(int kind)
{
    // A wrong separator starts the same command again from the beginning.
    for (;;) {
        // startCircle runs again on each restart, so the store is checked again and the mode armed
        // again.
        if (!startCircle(kind)) return;
        double degrees = 0;
        AngleAnswer answer = askAngle(QStringLiteral("angle du premier sommet (entre 0 et 360°)"),
                                      QStringLiteral("0"), degrees);
        if (answer == AngleAnswer::Restart) continue;
        if (answer == AngleAnswer::Empty) return;
        double start = degreesToArcRadians(degrees);
        // An angle out of range ends the command without a message; the circle mode stays armed
        // from startCircle and the slot keeps its previous angles.
        if (start < 0 || start > kMaxStartAngle) return;
        // Entering 0 for a connected arc stores 0.001 as the start angle, while an ordinary arc
        // keeps 0.
        if (kind == -1 && start == 0) start = kJoinedArcZero;

        answer = askAngle(QStringLiteral("angle du deuxième sommet (entre 0 et 360°)"),
                          QStringLiteral("360"), degrees);
        if (answer == AngleAnswer::Restart) continue;
        if (answer == AngleAnswer::Empty) return;
        // The end angle is rounded to float precision before the range test, unlike the start
        // angle.
        double end = static_cast<float>(degreesToArcRadians(degrees));
        if (end < 0 || end > kMaxEndAngle) return;
        if (kind == -1 && end == 0) end = kJoinedArcZero;

        AnnotationStores& a = window_.session().annotations;
        CircleShape& next = a.circles.items[std::size_t(a.circles.count)];
        // Both angles are stored only once both answers are valid, so a cancel at the second
        // question leaves the first one unused.
        next.startAngle = start;
        next.endAngle = end;
        canvas_.setPrompt(PointerPrompt::Circle);
        return;
    }
}

// ---------------------------------------------------------------- Courbe, Gomme

void DrawingCommands::curve()
{
    AnnotationStores& a = window_.session().annotations;
    armDrawing(PointerFlag::Freehand);
    vectorlabels::setScaleEnabled(window_, false);
    // Freehand curves share one colour field rather than a slot per object.
    takePendingColour(a.pendingColour, a.freehandColour);
    canvas_.setPrompt(PointerPrompt::Freehand);
}

void DrawingCommands::eraser()
{
    armDrawing(PointerFlag::Freehand);
    // Gomme is the freehand gesture with eraserMode set on top, after the arming.
    canvas_.modes().eraserMode = true;
    canvas_.setPrompt(PointerPrompt::Eraser);
}

// ---------------------------------------------------------------- Couleur, Arrière-plan, Police

std::optional<ColourNumber> DrawingCommands::pickColour()
{
    try {
        // The last colour chosen is kept and offered as the starting colour of the next dialog.
        dialogColour_ = window_.dialogs().chooseColour(dialogColour_);
        return dialogColour_;
    } catch (const AppError& e) {
        if (!cancelled(e)) throw;
        return std::nullopt;
    }
}

void DrawingCommands::colour()
{
    const auto chosen = pickColour();
    if (!chosen) return;
    // The colour is only stored as pending; the next shape command moves it onto its slot.
    window_.session().annotations.pendingColour = *chosen;
    window_.restoreDefaultPrompt();
}

void DrawingCommands::paintFrames(ColourNumber colour)
{
    // Splits the colour number into red, green and blue for the palette.
    const QColor back(redOf(colour), greenOf(colour), blueOf(colour));
    ScaleBox& scale = window_.scale();
    for (QWidget* w :
         {window_.scaleFrame(), window_.toolbarFrame(), window_.valuesPanel(), window_.labelStrip(),
          static_cast<QWidget*>(scale.centimetreLabel()), static_cast<QWidget*>(scale.forLabel()),
          static_cast<QWidget*>(scale.unitLabel())}) {
        QPalette palette = w->palette();
        palette.setColor(QPalette::Window, back);
        w->setPalette(palette);
        // Without autofill the widgets would not paint the Window colour behind their content.
        w->setAutoFillBackground(true);
    }
}

void DrawingCommands::background()
{
    if (const auto chosen = pickColour()) {
        Surface& surface = window_.surface();
        surface.setBackColour(*chosen);
        surface.clear();
        paintFrames(*chosen);
        window_.redrawScene();
    }
    // The command code is set even when the dialog was cancelled.
    window_.setCommandCode(commands::Background);
}

void DrawingCommands::font()
{
    Session& s = window_.session();
    FontChoice chosen;
    try {
        // A cancelled font dialog returns before anything changes; other errors propagate.
        chosen = window_.dialogs().chooseFont(s.canvasFont);
    } catch (const AppError& e) {
        if (!cancelled(e)) throw;
        return;
    }
    s.canvasFont = chosen;
    Surface& surface = window_.surface();
    surface.setFont(qFont(chosen));
    surface.setForeColour(chosen.colour);
    auto& texts = s.annotations.texts;
    // A negative count or a full store leaves the font on the canvas only. Otherwise the next text
    // slot takes every field of the choice.
    if (texts.count < 0 || texts.full()) return;
    TextShape& next = texts.items[std::size_t(texts.count)];
    next.fontName = chosen.name;
    next.fontSize = chosen.size;
    next.bold = chosen.bold;
    next.italic = chosen.italic;
    next.underline = chosen.underline;
    next.strikethrough = chosen.strikethrough;
    next.colour = chosen.colour;
}

}  // namespace vortilo
