/*
 * Binds Texte > Ecrire and Texte > Déplacer to their menu entries and registers the text placement
 * gesture with the canvas. Ecrire asks for the text and arms textMode, so the next canvas press
 * goes to TextPlacement. Déplacer has two phases: BlinkingSelection picks one of the stored texts,
 * and then TextFollow moves it. Both phases end in endMove, which restores the prompt and redraws
 * the scene.
 */
#include "ui/scene/drawing/TextCommands.h"

#include "render/Surface.h"
#include "render/scene/AnnotationDrawing.h"
#include "scene/AnnotationEditing.h"
#include "ui/scene/canvas/CanvasInteraction.h"
#include "ui/shell/LabelStrip.h"
#include "ui/shell/MainWindow.h"
#include "ui/shell/Toolbar.h"

#include <QAction>

namespace vortilo {

namespace {

// Menu entries and toolbar icons of the velocity, acceleration and distance tools. Ecrire unticks
// and lowers all of them.
constexpr MenuId kToolMenus[] = {MenuId::mnuvite, MenuId::mnuacceleration, MenuId::mnudistance};
constexpr IconId kToolIcons[] = {IconId::VelocityTool, IconId::AccelerationTool, IconId::Ruler};

}  // namespace

TextCommands::TextCommands(MainWindow& window, CanvasInteraction& canvas)
    : QObject(&window), window_(window), canvas_(canvas), selection_(window, canvas),
      follow_(window, canvas)
{
    window.bind(MenuId::mnuecrire, this, &TextCommands::write);
    window.bind(MenuId::mnudeplacer, this, &TextCommands::move);
    // Presses made while the Text flag is set go to placement_.
    canvas.addHandler(PointerFlag::Text, &placement_);
}

// ---------------------------------------------------------------- Ecrire

void TextCommands::write()
{
    Session& s = window_.session();
    AnnotationStores& a = s.annotations;
    canvas_.clearModes();
    for (MenuId id : kToolMenus) window_.action(id).setChecked(false);
    for (IconId icon : kToolIcons) window_.setIconRaised(icon, false);
    // A full text store returns here, before any input is asked.
    if (refuseFullAnnotationStore(window_.dialogs(), a, AnnotationKind::Text,
                                  QStringLiteral("Texte")))
        return;
    const auto answer = window_.dialogs().input(QStringLiteral("Texte à afficher"),
                                                QStringLiteral("Texte"), a.pendingText);
    // A cancelled or empty answer keeps the previous pending text and arms nothing. The dialog
    // opens on the last text typed.
    if (!answer || answer->isEmpty()) return;
    a.pendingText = *answer;
    canvas_.modes().textMode = true;
    canvas_.setPrompt(PointerPrompt::Text);
    window_.strip().setShown({StripSlot::V, StripSlot::Alpha, StripSlot::Vx, StripSlot::Vy}, false);
}

// ---------------------------------------------------------------- Déplacer

void TextCommands::move()
{
    Session& s = window_.session();
    canvas_.clearModes();
    s.balance.showSum = s.balance.showUnknown = s.balance.showTwoUnknowns = false;
    window_.strip().setShown({StripSlot::V, StripSlot::Alpha, StripSlot::Vx, StripSlot::Vy}, false);
    canvas_.setPrompt(PointerPrompt::MoveTextSelect);

    const auto& texts = s.annotations.texts;
    // A negative count gives an empty item list, and a single text skips the selection.
    const int count = std::clamp(texts.count, 0, texts.kSlots - 1);
    if (count == 1) {
        // A single text needs no choosing.
        followText(0);
        return;
    }
    std::vector<BlinkingSelection::Item> items;
    for (int i = 0; i < count; ++i)
        items.push_back({i, [this, i](ColourNumber colour) {
                             const auto& t = window_.session().annotations.texts;
                             drawTextShape(window_.surface(), t.items[std::size_t(i)], colour);
                         }});
    // A choice follows the index kept in the canvas selection state. No choice ends the move.
    selection_.start(std::move(items), [this](std::optional<std::size_t> chosen) {
        if (chosen)
            followText(canvas_.selection().selectionChoice);
        else
            endMove();
    });
}

void TextCommands::followText(int index)
{
    // The selection phase is marked over before the follow phase starts.
    canvas_.selection().selectionActive = false;
    canvas_.setPrompt(PointerPrompt::MoveTextFollow);
    follow_.start(index, [this] { endMove(); });
}

void TextCommands::endMove()
{
    window_.restoreDefaultPrompt();
    window_.redrawScene();
}

}  // namespace vortilo
