#pragma once

#include "ui/scene/canvas/GestureHandler.h"
#include <QObject>
#include <QPointF>
#include <QTimer>

namespace vortilo {

class MainWindow;

// The canvas gestures of the drawing tools: each commits its object into the
// prepared slot of its store, in that slot's colour.

// Ligne: the drag stretches the segment, L(m) and alpha(°) follow it.
class SegmentGesture : public GestureHandler {
public:
    void move(CanvasInteraction& canvas, GestureEvent& event) override;
    void release(CanvasInteraction& canvas, GestureEvent& event) override;
    QString prompt(const PointerMode& modes) const override;
};

// Rectangle: the drag stretches the box, its width and height in metres.
class RectangleGesture : public GestureHandler {
public:
    // The energy tool shares the rectangle flag.
    bool accepts(const PointerMode& modes) const override { return !modes.measureMode; }
    void move(CanvasInteraction& canvas, GestureEvent& event) override;
    void release(CanvasInteraction& canvas, GestureEvent& event) override;
    QString prompt(const PointerMode& modes) const override;
};

// Cercle, Arc, Arc Connecté: before the press the pointer's position in
// metres, then the radius from the horizontal offset only.
class CircleGesture : public GestureHandler {
public:
    void move(CanvasInteraction& canvas, GestureEvent& event) override;
    void release(CanvasInteraction& canvas, GestureEvent& event) override;
    QString prompt(const PointerMode& modes) const override;

private:
    void stretch(CanvasInteraction& canvas, QPointF at);
};

// Courbe and Gomme: pixels only. The eraser's outline stays 0.1 s on its own
// timer, then its box is wiped; a move meanwhile wipes it at once.
class FreehandGesture : public GestureHandler {
public:
    explicit FreehandGesture(MainWindow& window);
    void move(CanvasInteraction& canvas, GestureEvent& event) override;
    QString prompt(const PointerMode& modes) const override;

    bool outlineShown() const { return outline_.isActive(); }
    QTimer& outlineTimer() { return outline_; }

private:
    void wipeOutline();

    MainWindow& window_;
    QTimer outline_;
    QPointF outlineAt_;
};

// Texte > Ecrire: the press places the pending text in the canvas font.
class TextPlacement : public GestureHandler {
public:
    void press(CanvasInteraction& canvas, GestureEvent& event) override;
    QString prompt(const PointerMode& modes) const override;
};

}  // namespace vortilo
