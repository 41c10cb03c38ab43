#include "ui/app/CommandGroups.h"

#include "render/analysis/ToolDrawing.h"
#include "ui/analysis/energies/EnergyCommands.h"
#include "ui/analysis/graphs/EnergyWindowCommand.h"
#include "ui/analysis/graphs/GraphCommands.h"
#include "ui/analysis/table/ValuesTableCommand.h"
#include "ui/analysis/tools/ToolCommands.h"
#include "ui/export/ExportCommands.h"
#include "ui/forces/BalanceCommands.h"
#include "ui/forces/CentralForceCommands.h"
#include "ui/forces/FieldCommands.h"
#include "ui/forces/ForceCommands.h"
#include "ui/forces/FrictionCommands.h"
#include "ui/forces/MagneticFrame.h"
#include "ui/forces/ModifyFrame.h"
#include "ui/forces/VelocityCommands.h"
#include "ui/frame/FrameCommands.h"
#include "ui/help/HelpCommands.h"
#include "ui/images/ImageWindow.h"
#include "ui/launcher/LauncherWindow.h"
#include "ui/printing/PrintCommands.h"
#include "ui/scene/canvas/CanvasInteraction.h"
#include "ui/scene/drawing/DeleteCommand.h"
#include "ui/scene/drawing/DrawingCommands.h"
#include "ui/scene/drawing/TextCommands.h"
#include "ui/scene/files/SceneFileCommands.h"
#include "ui/scene/redraw/SceneRedraw.h"
#include "ui/shell/MainWindow.h"
#include "ui/simulation/CompareCommands.h"
#include "ui/simulation/ImpulseFrame.h"
#include "ui/simulation/RunCommands.h"
#include "ui/simulation/RunDriver.h"
#include "ui/simulation/params/ParameterCommands.h"
#include "ui/simulation/pendulum/PendulumCommands.h"
#include "ui/video/VideoCommands.h"
#include "ui/video/VideoTrajectoryWindow.h"

namespace vortilo {

SharedPieces makeSharedPieces(MainWindow& window)
{
    // The frames are widgets of the client area, which owns them.
    auto* magneticFrame = new MagneticFrame(window);
    auto& canvas = window.addCommands<CanvasInteraction>(*magneticFrame);
    auto* modifyFrame = new ModifyFrame(window);
    return {*magneticFrame, canvas, *modifyFrame};
}

CommandGroups installCommandGroups(MainWindow& window)
{
    // One line per group, in menu order where nothing else decides it: a
    // group comes after the groups it is given.
    const SharedPieces shared = makeSharedPieces(window);
    auto& frame = window.addCommands<FrameCommands>(shared.canvas);
    auto& redraw = window.addCommands<SceneRedraw>();
    auto& drawing = window.addCommands<DrawingCommands>(shared.canvas, frame);
    auto& texts = window.addCommands<TextCommands>(shared.canvas);
    auto& deletion = window.addCommands<DeleteCommand>(shared.canvas, frame);
    auto& fields =
        window.addCommands<FieldCommands>(shared.canvas, shared.modifyFrame, shared.magneticFrame);
    auto& parameters = window.addCommands<ParameterCommands>(fields);
    auto& files = window.addCommands<SceneFileCommands>(*parameters.dialog());
    auto& pendulum = window.addCommands<PendulumCommands>();
    auto& velocity = window.addCommands<VelocityCommands>(shared.canvas, shared.modifyFrame);
    auto& friction = window.addCommands<FrictionCommands>();
    auto& centralForces = window.addCommands<CentralForceCommands>();
    auto& forces = window.addCommands<ForceCommands>(shared.canvas, shared.modifyFrame, frame);
    auto& balance = window.addCommands<BalanceCommands>();
    auto& run = window.addCommands<RunCommands>(shared.canvas, shared.magneticFrame);
    // The launcher is a window of the main window, which owns it.
    auto* launcher = new LauncherWindow(window);
    auto& exports = window.addCommands<ExportCommands>(*launcher);
    // The image window is a window of the main window, which owns it.
    auto* images = new ImageWindow(window, *launcher);
    QObject::connect(&files, &SceneFileCommands::imageFileChosen, images,
                     &ImageWindow::openSequence);
    auto& graphs = window.addCommands<GraphCommands>(redraw);
    QObject::connect(&run.driver(), &RunDriver::runEnded, &redraw, &SceneRedraw::redrawGraphs);
    auto& energyWindow = window.addCommands<EnergyWindowCommand>();
    auto& tools = window.addCommands<ToolCommands>(shared.canvas, frame);
    auto& energies = window.addCommands<EnergyCommands>(shared.canvas, tools, frame);
    auto& valuesTable = window.addCommands<ValuesTableCommand>(shared.canvas, tools, frame);
    // A window of the main window, which owns it; the video window shows it.
    auto* videoTrajectory = new VideoTrajectoryWindow(window);
    auto& video = window.addCommands<VideoCommands>(*launcher, *videoTrajectory);
    QObject::connect(&files, &SceneFileCommands::videoFileChosen, &video,
                     &VideoCommands::openChosenVideo);
    // F1 and "&Aide contextuelle" of the main window, and the help items and
    // F1 of the video and image windows, which set their acquisition code
    // first so that their entries are listed too.
    auto& help = window.addCommands<HelpCommands>();
    QObject::connect(&window, &MainWindow::helpRequested, &help, &HelpCommands::showHelp);
    auto& compare = window.addCommands<CompareCommands>(run.driver(), frame);
    redraw.setToolResults(
        [&window](Surface& surface) { drawToolResults(window.session(), surface); });
    auto& printing = window.addCommands<PrintCommands>(run.impulseFrame());
    QObject::connect(&valuesTable, &ValuesTableCommand::printWaitKey, &printing,
                     &PrintCommands::waitKey);
    return {shared,     frame,       redraw,           drawing,  texts,    deletion,      fields,
            parameters, files,       pendulum,         velocity, friction, centralForces, forces,
            balance,    run,         *launcher,        exports,  graphs,   energyWindow,  tools,
            energies,   valuesTable, *videoTrajectory, video,    help,     printing,      compare};
}

}  // namespace vortilo
