/*
 * Builds the values table and places it over the canvas. show() returns the frame to normal size
 * if it is zoomed and clears the canvas modes and tools. It then replaces the table's model with a
 * new copy of the session's points and places the table at the top right of the drawing area.
 * place() sizes the table from its row count and the window's size, and runs again when the
 * controls move. A scene reset empties the table, the grid's Show event hides it, and a right
 * press on the table leads to removed(), which repaints the scene.
 */
#include "ui/analysis/table/ValuesTableCommand.h"

#include "analysis/ModelComparison.h"
#include "analysis/ValuesTableLayout.h"
#include "shell/CommandCode.h"
#include "ui/analysis/table/ValuesTable.h"
#include "ui/analysis/table/ValuesTableModel.h"
#include "ui/analysis/tools/ToolCommands.h"
#include "ui/frame/FrameCommands.h"
#include "ui/platform/CanvasWidget.h"
#include "ui/platform/Grid.h"
#include "ui/scene/canvas/CanvasInteraction.h"
#include "ui/shell/MainWindow.h"

#include <QEvent>

namespace vortilo {

namespace {
QString tablePrompt() { return QStringLiteral("Click droit sur le tableau pour l'effacer"); }
}  // namespace

ValuesTableCommand::ValuesTableCommand(MainWindow& window, CanvasInteraction& canvas,
                                       ToolCommands& tools, FrameCommands& frame)
    : QObject(&window), window_(window), canvas_(canvas), tools_(tools), frame_(frame)
{
    window.bind(MenuId::mnuvaleurs, this, &ValuesTableCommand::show);
    // Parented to the canvas's parent, so the table is a sibling laid over the canvas and owned by
    // that widget.
    table_ = new ValuesTable(window.canvas()->parentWidget());
    connect(table_, &ValuesTable::rightClicked, this, &ValuesTableCommand::removed);
    connect(table_, &ValuesTable::printWaitKey, this, &ValuesTableCommand::printWaitKey);
    connect(&window, &MainWindow::sceneReset, this, [this] {
        table_->hide();
        table_->setModel(nullptr);
        model_.reset();
        // The next display counts as a first display again.
        firstDisplay_ = true;
    });
    connect(&window, &MainWindow::controlsPlaced, this, [this] {
        if (table_->isVisible()) place();
    });
    // The force table takes the same place.
    if (Grid* grid = window.grid()) grid->installEventFilter(this);
}

ValuesTableCommand::~ValuesTableCommand()
{
    // The filter is removed only if the grid still exists.
    if (Grid* grid = window_.grid()) grid->removeEventFilter(this);
}

bool ValuesTableCommand::eventFilter(QObject* watched, QEvent* event)
{
    // Passed on to the base, so the grid still receives its Show event.
    if (watched == window_.grid() && event->type() == QEvent::Show) table_->hide();
    return QObject::eventFilter(watched, event);
}

void ValuesTableCommand::show()
{
    Session& s = window_.session();
    if (s.frame.zoomFactor > 1) {
        // The normal-size command runs under its own code, then the table's code is set again.
        window_.setCommandCode(commands::NormalSize);
        frame_.normalSizeCommand();
        window_.setCommandCode(commands::Spreadsheet);
    }
    canvas_.clearModes();
    window_.canvas()->setPointerShape(Qt::ArrowCursor);
    tools_.untickTools();

    // A model compared with a measurement lists the measured points.
    const int rows = comparisonShowsModel(s)
                         ? int(s.comparison.reference.size()) + 1
                         : valuesTableRowCount(s.trajectory.pointCount, s.runOptions.markerStyle);
    // Row 0 is the header, so one row or fewer means there is no point to list.
    if (rows <= 1) return;

    if (Grid* grid = window_.grid()) grid->hide();
    // The old table goes first: two million-point copies never live together.
    table_->setModel(nullptr);
    model_.reset();
    model_ = std::make_unique<ValuesTableModel>(s);
    table_->setModel(model_.get());
    // On the first show firstDisplay_ is still true here, so this placement gets the first
    // display's geometry.
    place();
    table_->scrollToTop();
    table_->show();
    table_->raise();
    firstDisplay_ = false;
    window_.setStatusPrompt(tablePrompt());
}

void ValuesTableCommand::place()
{
    if (!model_) return;
    const int rows = model_->rowCount();
    const QPointF windowUnits = window_.toCanvas(QPointF(window_.width(), window_.height()));
    // The horizontal bar belongs to the first display: a later placement
    // (a resize) keeps what the table was shown with.
    const bool first = firstDisplay_ ||
                       table_->horizontalScrollBarPolicy() == Qt::ScrollBarAlwaysOn;
    const ValuesTableGeometry g =
        valuesTableGeometry(rows, windowUnits.x(), windowUnits.y(), first);
    // The model's columns of a comparison widen the table.
    const double wider = double(model_->columnCount()) / kValuesTableColumns;
    const QPointF size = window_.toPixels(QPointF(g.width * wider, g.height));
    const WorldFrame& f = window_.session().frame;
    const QPointF topRight = window_.toPixels(QPointF(f.areaRight, f.areaTop));
    // Rounded to the nearest pixel.
    table_->resize(int(size.x() + 0.5), int(size.y() + 0.5));
    // The right edge goes on the area's right side and the top on its top.
    table_->move(int(topRight.x()) - table_->width(), int(topRight.y()));
    table_->layoutRows(g.visibleRows, g.verticalBar, g.horizontalBar);
}

void ValuesTableCommand::removed()
{
    // The table is already hidden; the scene is repainted where it lay.
    window_.redrawScene();
    window_.restoreDefaultPrompt();
}

}  // namespace vortilo
