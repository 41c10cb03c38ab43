/*
 * Carries out Dessin > Supprimer. remove drops the drawing modes, builds one blinking item per
 * stored rectangle, circle, segment and text, in that order, and hands them to its
 * BlinkingSelection. kinds_ records each item's store in the same order, so an item position plus
 * the slot the selection writes back names one object. The callback removes that object, then
 * restores the default prompt and redraws the scene, whether or not anything was chosen.
 */
#include "ui/scene/drawing/DeleteCommand.h"

#include "render/Surface.h"
#include "render/scene/AnnotationDrawing.h"
#include "scene/AnnotationEditing.h"
#include "ui/forces/VectorLabels.h"
#include "ui/frame/FrameCommands.h"
#include "ui/scene/canvas/CanvasInteraction.h"
#include "ui/shell/MainWindow.h"

namespace vortilo {

namespace {

template <typename Store>
int objectCount(const Store& store)
{
    // At most kSlots - 1 objects per store are offered, and a negative count offers none.
    return std::clamp(store.count, 0, Store::kSlots - 1);
}

}  // namespace

DeleteCommand::DeleteCommand(MainWindow& window, CanvasInteraction& canvas, FrameCommands& frame)
    : QObject(&window), window_(window), canvas_(canvas), frame_(frame), selection_(window, canvas)
{
    window.bind(MenuId::mnusupprime, this, &DeleteCommand::remove);
}

void DeleteCommand::remove()
{
    Session& s = window_.session();
    AnnotationStores& a = s.annotations;
    frame_.showAreaLabels();
    PointerMode& m = canvas_.modes();
    // Only the drawing, origin, zoom and vector modes are dropped; the text, eraser and measure
    // flags keep their values.
    m.segmentMode = m.rectangleMode = m.circleMode = m.freehandMode = m.originMode = false;
    m.zoomMode = m.velocityMode = m.fieldMode = m.forceMode = false;
    vectorlabels::setScaleEnabled(window_, false);
    // The pending colour moves onto the next rectangle slot only when the store is not full and
    // its count is not negative.
    if (!a.rectangles.full() && a.rectangles.count >= 0)
        takePendingColour(a.pendingColour,
                          a.rectangles.items[std::size_t(a.rectangles.count)].colour);
    canvas_.setPrompt(PointerPrompt::Delete);

    // Each object draws itself from its slot at the time it blinks.
    const auto draw = [this](int kind, int i) {
        // The lambda keeps only the kind and the slot and reads the store when it is called, so
        // each blink draws the object as it is at that moment.
        return [this, kind, i](ColourNumber colour) {
            const Session& s = window_.session();
            const AnnotationStores& a = s.annotations;
            Surface& surface = window_.surface();
            const auto k = std::size_t(i);
            switch (AnnotationKind(kind)) {
            case AnnotationKind::Rectangle:
                drawRectangleShape(surface, a.rectangles.items[k], colour);
                break;
            case AnnotationKind::Circle:
                drawCircleShape(surface, a.circles.items[k], s.frame.metresPerUnit, colour);
                break;
            case AnnotationKind::Segment: drawSegment(surface, a.segments.items[k], colour); break;
            case AnnotationKind::Text: drawTextShape(surface, a.texts.items[k], colour); break;
            }
        };
    };
    std::vector<BlinkingSelection::Item> items;
    kinds_.clear();
    const auto offer = [&](AnnotationKind kind, int count) {
        for (int i = 0; i < count; ++i) {
            items.push_back({i, draw(int(kind), i)});
            kinds_.push_back(int(kind));
        }
    };
    offer(AnnotationKind::Rectangle, objectCount(a.rectangles));
    offer(AnnotationKind::Circle, objectCount(a.circles));
    offer(AnnotationKind::Segment, objectCount(a.segments));
    offer(AnnotationKind::Text, objectCount(a.texts));

    selection_.start(std::move(items), [this](std::optional<std::size_t> chosen) {
        if (chosen) removeChosen(*chosen);
        window_.restoreDefaultPrompt();
        window_.redrawScene();
    });
}

void DeleteCommand::removeChosen(std::size_t item)
{
    AnnotationStores& a = window_.session().annotations;
    // finish has already written the chosen item's slot here before the callback runs. For
    // example, with two rectangles and three circles, item 3 has kind Circle and slot 1.
    const int i = canvas_.selection().selectionChoice;
    switch (AnnotationKind(kinds_[item])) {
    case AnnotationKind::Rectangle: removeAnnotation(a.rectangles, i); break;
    case AnnotationKind::Circle: removeAnnotation(a.circles, i); break;
    case AnnotationKind::Segment: removeAnnotation(a.segments, i); break;
    case AnnotationKind::Text: removeAnnotation(a.texts, i); break;
    }
}

}  // namespace vortilo
