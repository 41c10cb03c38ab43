#pragma once

#include "analysis/Energies.h"
#include "ui/scene/canvas/GestureHandler.h"
#include <QObject>

namespace vortilo {

class CanvasInteraction;
class FrameCommands;
class MainWindow;
class ToolCommands;

// The "Energies" menu of "Outils" drawn on the canvas: the energies at a
// clicked point (or a series of points), as bars on the trajectory or on the
// x axis, as envelopes, and the offset of the potential energy. The energy
// window has its own group.
class EnergyCommands : public QObject {
    Q_OBJECT

public:
    EnergyCommands(MainWindow& window, CanvasInteraction& canvas, ToolCommands& tools,
                   FrameCommands& frame);

    void menuOpened();        // mnuenergies: its menu opens
    void pointByPoint();      // mnuenergiepoint
    void trajectoryCurves();  // mnuenergiecourbe1
    void axisCurves();        // mnuenergiecourbe2
    void envelopes();         // mnuenergieenveloppe
    void modifyOffset();      // mnudecalageEp

    // A press of the point tool on trajectory point i.
    void pointClick(int i, Qt::KeyboardModifiers modifiers);

    class PointGesture : public GestureHandler {
    public:
        explicit PointGesture(EnergyCommands& owner) : owner_(owner) {}
        bool accepts(const PointerMode& m) const override
        {
            return m.measureMode && m.rectangleMode;
        }
        void press(CanvasInteraction& canvas, GestureEvent& event) override;

    private:
        EnergyCommands& owner_;
    };

private:
    enum class Curves { Trajectory, Axis, Envelopes };
    enum class Check { PointTool, TrajectoryCurves, OtherCurves };
    // The checks every command makes first, with their messages; false when
    // the command stops there.
    bool passesChecks(Check check);
    void drawCurves(Curves kind);
    void showCaptions();
    void showEnergies(const PointEnergies& e);
    PointEnergies energies(int i);
    void impossibleMessage(bool rather);
    void endTool();

    MainWindow& window_;
    CanvasInteraction& canvas_;
    ToolCommands& tools_;
    PointGesture gesture_;
};

}  // namespace vortilo
