#pragma once

#include "analysis/ToolResults.h"
#include "shell/Colour.h"
#include "ui/analysis/tools/ToolGestures.h"
#include "ui/shell/LabelStrip.h"
#include <QObject>

namespace vortilo {

class CanvasInteraction;
class FrameCommands;
class MainWindow;

// The measuring tools of the "Outils" menu and their toolbar images: Position,
// Distance, Angle, Vitesse, Accélération and Effacer outils. They read the
// stored trajectory, whether a run or a file filled it; what they keep is in
// session.measure.tools and is drawn again by every redraw.
class ToolCommands : public QObject {
    Q_OBJECT

public:
    ToolCommands(MainWindow& window, CanvasInteraction& canvas, FrameCommands& frame);

    void position();          // mnuposi
    void distance();          // mnudistance, toolbar "Règle"
    void angle();             // MnuAngle, toolbar "Rapporteur"
    void velocityTool();      // mnuvite, toolbar "Outil vitesse"
    void accelerationTool();  // mnuaccélération, toolbar "Outil accélération"
    void clearTools();        // mnueffaceoutils

    // Menu ticks of Vitesse, Accélération and Distance and their images
    // cleared (the energy and table commands use it too).
    void untickTools();

    // ---- For the gestures ----
    MainWindow& window() { return window_; }
    // The tool colour, after taking a colour chosen with "Couleur" meanwhile.
    ColourNumber toolColour();
    // A press of the vector tools on trajectory point i.
    void vectorClick(ToolQuantity quantity, int i);

private:
    // Steps shared by a vector tool's command and every click: ticks, modes,
    // labels, the automatic scale and the prompt.
    void armVectorTool(ToolQuantity quantity);
    void vectorToolOff(ToolQuantity quantity);
    void toggleVectorTool(ToolQuantity quantity);
    // Every flag off but the text waiting for its click, and no anchor.
    void clearOtherModes();
    void showPositionLabels();
    void showLengthScale();
    void showValue(StripSlot slot, double value, bool angle = false);

    MainWindow& window_;
    CanvasInteraction& canvas_;
    PositionGesture position_;
    TwoPointGesture twoPoint_;
    VectorToolGesture vector_;
};

}  // namespace vortilo
