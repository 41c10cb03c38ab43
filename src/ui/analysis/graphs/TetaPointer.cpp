/*
 * Reads the téta graph with a press, drag and release on its canvas. press() fixes the anchor.
 * Each move() with the left button down erases the last dotted segment by drawing it again in the
 * background colour, draws the new segment and writes duration, time and angle into the main
 * window's label strip. release() marks the end point and keeps a distance mark when the pointer
 * never moved. anchor_ and segmentEnd_ carry the gesture from one call to the next, and a resize
 * of the canvas drops segmentEnd_.
 */
#include "ui/analysis/graphs/TetaPointer.h"

#include "render/Surface.h"
#include "render/analysis/GraphAxesDrawing.h"
#include "render/analysis/ToolDrawing.h"
#include "shell/CommandSteps.h"
#include "shell/NumberFormat.h"
#include "ui/analysis/graphs/GraphCanvas.h"
#include "ui/analysis/graphs/TetaGraphWindow.h"
#include "ui/shell/MainWindow.h"

#include <algorithm>

namespace vortilo {

TetaPointer::TetaPointer(MainWindow& window, TetaGraphWindow& graph)
    : QObject(&graph), w_(window), graph_(graph)
{
    GraphCanvas& canvas = graph.canvas();
    connect(&canvas, &GraphCanvas::pressed, this, &TetaPointer::press);
    connect(&canvas, &GraphCanvas::moved, this, &TetaPointer::move);
    connect(&canvas, &GraphCanvas::released, this, &TetaPointer::release);
    // A new picture has no segment to erase.
    connect(&canvas, &GraphCanvas::resized, this, [this] { segmentEnd_.reset(); });
}

void TetaPointer::press(QPointF at, Qt::MouseButton button)
{
    if (button != Qt::LeftButton) return;
    anchor_ = at;
    // A segment left by an earlier drag stays drawn, because the first move erases nothing.
    segmentEnd_.reset();
}

void TetaPointer::move(QPointF at, Qt::MouseButtons buttons)
{
    // Moves before a left press, or with the button up, are ignored.
    if (!anchor_ || !(buttons & Qt::LeftButton)) return;
    Session& s = w_.session();
    LabelStrip& strip = w_.strip();
    strip.setShown(StripSlot::Vx2, true);
    strip.setCaption(StripSlot::Vx2, QStringLiteral("durée(s)"));
    // A colour chosen while waiting becomes the tool colour at the first move, then the wait is
    // cleared with -1.
    int& pending = s.annotations.pendingColour;
    if (pending != -1) {
        s.colours.tool = pending;
        pending = -1;
    }
    w_.setStatusPrompt(
        QStringLiteral("Click gauche pour sélectioner le 1er point, puis tirer sans relâcher "
                       "jusqu'au 2ème point"));
    showValues(at);

    Surface& surface = graph_.surface();
    const ColourNumber tool = s.colours.tool;
    // Erasing before drawing the cross keeps the cross on top where the old and new segments meet.
    if (segmentEnd_) drawDottedSegment(surface, *anchor_, *segmentEnd_, surface.backColour());
    drawPointerCross(surface, *anchor_, tool);
    drawDottedSegment(surface, *anchor_, at, tool);
    segmentEnd_ = at;
}

void TetaPointer::showValues(QPointF at)
{
    const auto& axis = graph_.timeAxis();
    if (!axis) return;
    const Session& s = w_.session();
    const double secondsPerUnit = axis->valuePerUnit();
    const QString& pattern = s.formats.valueFormat;
    LabelStrip& strip = w_.strip();
    // Negative when dragged to the left of the first point.
    strip.setValue(StripSlot::Vx2,
                   formatNumber((at.x() - anchor_->x()) * secondsPerUnit, pattern, s.decimalComma));
    // No time before the start of the run.
    strip.setValue(StripSlot::V,
                   formatNumber(std::max(at.x(), 0.0) * secondsPerUnit, pattern, s.decimalComma));
    // Inverts the scale of graphPoint(): y = 10 gives theta0 * 180 / 3.14159, the initial angle in
    // degrees.
    const double degrees = at.y() * s.pendulum.initialAngle * 18 / 3.14159;
    strip.setValue(StripSlot::Alpha,
                   formatNumber(degrees, QStringLiteral("##0.0"), s.decimalComma));
}

void TetaPointer::release(QPointF at, Qt::MouseButton button)
{
    if (button != Qt::LeftButton || !anchor_) return;
    drawPointerCross(graph_.surface(), at, w_.session().colours.tool);
    // Exact equality: a move of any size counts as a drag and keeps no mark.
    if (at == *anchor_) keepMark(at);
    anchor_.reset();
    segmentEnd_.reset();
}

void TetaPointer::keepMark(QPointF at)
{
    std::vector<DistanceMark>& marks = w_.session().measure.tools.distanceMarks;
    // An exception thrown by the step is handed to runSteps together with the dialogs.
    runSteps(w_.dialogs(), {[&] {
                 // A full list refuses the mark: nothing is recorded.
                 if (int(marks.size()) >= ToolLists::kMarkCapacity)
                     throw AppError(errors::IndexOutOfRange);
                 marks.push_back({float(at.x()), float(at.y())});
             }});
}

}  // namespace vortilo
