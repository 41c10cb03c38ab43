#pragma once

namespace vortilo {

class BalanceCommands;
class CanvasInteraction;
class CentralForceCommands;
class CompareCommands;
class DeleteCommand;
class DrawingCommands;
class EnergyCommands;
class EnergyWindowCommand;
class ExportCommands;
class FieldCommands;
class ForceCommands;
class FrameCommands;
class FrictionCommands;
class GraphCommands;
class HelpCommands;
class LauncherWindow;
class MagneticFrame;
class MainWindow;
class ModifyFrame;
class ParameterCommands;
class PendulumCommands;
class PrintCommands;
class RunCommands;
class SceneFileCommands;
class SceneRedraw;
class TextCommands;
class ToolCommands;
class ValuesTableCommand;
class VelocityCommands;
class VideoCommands;
class VideoTrajectoryWindow;

// The pieces several command groups share: made once per window, before the
// groups, and handed to them through their constructors. They live as long
// as the window.
struct SharedPieces {
    MagneticFrame& magneticFrame;  // cadreB: put away by a canvas press and by a run
    CanvasInteraction& canvas;     // pointer modes and gestures
    ModifyFrame& modifyFrame;      // Frmmodif: velocity, force, E and B
};
SharedPieces makeSharedPieces(MainWindow& window);

// Every command group of the window.
struct CommandGroups {
    SharedPieces shared;
    FrameCommands& frame;
    SceneRedraw& redraw;
    DrawingCommands& drawing;
    TextCommands& texts;
    DeleteCommand& deletion;
    FieldCommands& fields;
    ParameterCommands& parameters;
    SceneFileCommands& files;
    PendulumCommands& pendulum;
    VelocityCommands& velocity;
    FrictionCommands& friction;
    CentralForceCommands& centralForces;
    ForceCommands& forces;
    BalanceCommands& balance;
    RunCommands& run;
    LauncherWindow& launcher;
    ExportCommands& exports;
    GraphCommands& graphs;
    EnergyWindowCommand& energyWindow;
    ToolCommands& tools;
    EnergyCommands& energies;
    ValuesTableCommand& valuesTable;
    VideoTrajectoryWindow& videoTrajectory;
    VideoCommands& video;
    HelpCommands& help;
    PrintCommands& printing;
    CompareCommands& compare;
};

// Plugs every subsystem's command group into the main window: the one place
// where the groups are given what they work with. The program and the tests
// that drive the whole window call it once after building the window.
CommandGroups installCommandGroups(MainWindow& window);

}  // namespace vortilo
