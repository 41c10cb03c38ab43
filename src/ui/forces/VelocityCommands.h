#pragma once

#include "forces/ForceList.h"
#include "shell/Colour.h"
#include "ui/scene/canvas/GestureHandler.h"
#include <QObject>

namespace vortilo {

class CanvasInteraction;
class MainWindow;
class ModifyFrame;
struct VectorComponents;

// The "&Vitesse" menu of "&Initialiser": the initial velocity drawn with the
// mouse from the origin ("&Définir") or typed in Frmmodif ("&Modifier").
class VelocityCommands : public QObject {
    Q_OBJECT

public:
    VelocityCommands(MainWindow& window, CanvasInteraction& canvas, ModifyFrame& modifyFrame);

    void define();  // mnuvitdefin
    void modify();  // mnuvitmodif
    // The velocity case of the shared OK button.
    void acceptModification();

    // The canvas gesture of "&Définir" (press: nothing more than the anchor).
    class Gesture : public GestureHandler {
    public:
        explicit Gesture(VelocityCommands& owner) : owner_(owner) {}
        bool accepts(const PointerMode& modes) const override { return !modes.measureMode; }
        void move(CanvasInteraction& canvas, GestureEvent& event) override;
        void release(CanvasInteraction& canvas, GestureEvent& event) override;
        QString prompt(const PointerMode& modes) const override;

    private:
        VelocityCommands& owner_;
    };

private:
    QPointF tail();
    void showVelocityLabels();
    void drawVelocity(ColourNumber labelColour);
    void eraseVelocity(VectorComponents old);
    void redrawOriginMark();

    MainWindow& window_;
    CanvasInteraction& canvas_;
    ModifyFrame& modifyFrame_;
    Gesture gesture_;
};

}  // namespace vortilo
