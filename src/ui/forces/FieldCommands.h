#pragma once

#include "forces/ForceList.h"
#include "forces/VectorGeometry.h"
#include "shell/Colour.h"
#include "ui/scene/canvas/GestureHandler.h"
#include <QObject>

namespace vortilo {

class CanvasInteraction;
class MagneticFrame;
class MainWindow;
class ModifyFrame;

// The "&Champ" menu: the uniform fields g, g*sin(alpha), E (drawn with the
// mouse) and B (set with the buttons of cadreB), their modification in
// Frmmodif and their removal.
class FieldCommands : public QObject {
    Q_OBJECT

public:
    FieldCommands(MainWindow& window, CanvasInteraction& canvas, ModifyFrame& modifyFrame,
                  MagneticFrame& magneticFrame);

    void gravity();          // mnug
    void inclinedGravity();  // mnugsinalpha
    void electric();         // mnue
    void magnetic();         // mnub
    void modifyElectric();   // mnumodifE
    void modifyMagnetic();   // mnumodifB
    void removeFields();     // mnuchampsuppr

    // Buttons of cadreB.
    void increaseB();
    void decreaseB();
    void reverseB();
    void multiplyStep();
    void divideStep();
    void confirmB();

    // Cases 3 and 4 of the shared OK button.
    void acceptElectric();
    void acceptMagnetic();

    MagneticFrame& magneticFrame() const { return *magneticFrame_; }

    // The canvas gesture of "E" (press: nothing more than the anchor).
    class Gesture : public GestureHandler {
    public:
        explicit Gesture(FieldCommands& owner) : owner_(owner) {}
        bool accepts(const PointerMode& modes) const override { return !modes.measureMode; }
        void move(CanvasInteraction& canvas, GestureEvent& event) override;
        void release(CanvasInteraction& canvas, GestureEvent& event) override;

    private:
        FieldCommands& owner_;
    };

private:
    void adoptPendingColour();
    void eraseGravitySymbols();
    void eraseElectric();
    void drawElectric(ColourNumber labelColour);
    void showGravityLabels(const char* value, const char* x, const char* y, double shown, double gx,
                           double gy);
    void showMagneticLabel();
    void narrowStrip(int twips);
    void restoreStrip();
    ColourNumber textColour() const;

    MainWindow& window_;
    CanvasInteraction& canvas_;
    ModifyFrame& modifyFrame_;
    Gesture gesture_;
    MagneticFrame* magneticFrame_;
    int stripWidth_ = -1;  // cadre3's width while narrowed, -1 otherwise
};

}  // namespace vortilo
