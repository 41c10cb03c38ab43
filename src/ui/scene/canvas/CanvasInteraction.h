#pragma once

#include "shell/Colour.h"
#include "ui/scene/canvas/GestureHandler.h"
#include "ui/scene/canvas/PointerMode.h"
#include "ui/scene/canvas/PointerPrompts.h"
#include "ui/shell/MenuId.h"
#include <QObject>
#include <QPointF>
#include <array>
#include <functional>
#include <vector>

namespace vortilo {

class MagneticFrame;
class MainWindow;
class Surface;
struct Session;

// The three canvas mouse handlers of the main window, the pointer modes and
// the gesture state. Every command group that arms a mode registers its
// GestureHandler here; the dispatch order is fixed (see GestureHandler.h).
class CanvasInteraction : public QObject {
    Q_OBJECT

public:
    // A press anywhere on the canvas puts the B frame away.
    CanvasInteraction(MainWindow& window, MagneticFrame& magneticFrame);
    ~CanvasInteraction() override;

    MainWindow& window() { return window_; }
    Session& session();
    Surface& surface();
    PointerMode& modes() { return modes_; }
    GestureState& gesture() { return gesture_; }
    SelectionState& selection() { return selection_; }

    // ---- Registration ----
    void addHandler(PointerFlag flag, GestureHandler* handler);

    // ---- For the commands ----
    // Arms one mode alone (every other flag off), clears the anchor and shows
    // the prompt of the first handler of that flag that has one.
    void arm(PointerFlag flag);
    // Every flag off and the gesture state cleared (Taille normale, Nouveau).
    void clearModes();
    // The reset after a failed gesture: the drawing, origin, zoom, vector and
    // tool modes off, the next circle a full circle, default pointer, anchor
    // cleared, default prompt.
    void failureReset();

    // ---- For the gestures ----
    // Moves the point into the drawing area less 50 units, one beep for each
    // coordinate moved; returns how many were moved.
    int clampToArea(QPointF& point);
    // The system beep (counted by the tests).
    void beep();
    // Rubber bands from the anchor: the last one (anchor to dragEnd) is
    // erased in the background colour, the new one drawn to `to` in `colour`,
    // and dragEnd becomes `to`.
    void rubberLine(QPointF to, ColourNumber colour);
    void rubberBox(QPointF to, ColourNumber colour);
    void setPrompt(PointerPrompt which);
    void setWaitPointer(bool wait);
    // The trajectory point nearest to `at` (smallest squared canvas distance,
    // a later point winning a tie), 0 when the trajectory is empty.
    int nearestTrajectoryPoint(QPointF at);

    // ---- The handlers (the canvas widget's signals lead here) ----
    void press(QPointF at, Qt::MouseButton button, Qt::KeyboardModifiers modifiers = {});
    void move(QPointF at, Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers = {});
    void release(QPointF at, Qt::MouseButton button, Qt::KeyboardModifiers modifiers = {});

    // Tests count the beeps and keep the pop-up menus closed.
    void setBeep(std::function<void()> beep);
    void setPopupShown(bool shown) { popupShown_ = shown; }

signals:
    // A right click outside any mode: mnuoutils when the trajectory holds
    // points, mnufich otherwise. The menu pops up at the pointer.
    void popupRequested(MenuId menu);
    // A press answered the blinking selection or ended the following of a
    // text: the timer-driven state in progress reads the selection state now
    // rather than at its next tick.
    void selectionAnswered();

private:
    // Calls the handlers of `flag` accepting the current modes, each under
    // the error scheme. False when the event must end here.
    bool dispatch(PointerFlag flag, GestureEvent& event,
                  void (GestureHandler::*method)(CanvasInteraction&, GestureEvent&));
    bool runStep(const std::function<void()>& step, bool pointerFirst = false);
    void pressLeft(GestureEvent& event);
    void releaseOriginMarker();
    void endGesture(bool keepPrompt);
    void showPopup(MenuId menu);

    MainWindow& window_;
    MagneticFrame& magneticFrame_;
    PointerMode modes_;
    GestureState gesture_;
    SelectionState selection_;
    std::array<std::vector<GestureHandler*>, kPointerFlagCount> handlers_;
    std::function<void()> beep_;
    bool popupShown_ = true;
    bool aborted_ = false;
};

}  // namespace vortilo
