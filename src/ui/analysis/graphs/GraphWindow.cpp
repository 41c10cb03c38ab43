/*
 * Builds the shared frame of the graph windows: a top-level window with a stretching GraphCanvas
 * above a grid row of labels that subclasses fill through addLabel. On its first showWindow it
 * places itself once by its slot, and it redraws through redrawContents when the canvas is rebuilt
 * while visible. Only a user close emits closedByUser; closeQuietly just hides.
 */
#include "ui/analysis/graphs/GraphWindow.h"

#include "ui/analysis/graphs/GraphCanvas.h"
#include "ui/shell/MainWindow.h"
#include "ui/shell/ShellStyle.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QLabel>
#include <QScreen>
#include <QVBoxLayout>
#include <algorithm>

namespace vortilo {

namespace {
// About 2655 x 2730 twips in the design, which is small on today's screens.
constexpr QSize kFirstSize(300, 330);
constexpr int kGap = 12;
}  // namespace

GraphWindow::GraphWindow(MainWindow& window, const QString& name, const QRectF& user,
                         ColourNumber background, int slot)
    : QWidget(&window, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowCloseButtonHint),
      w_(window), slot_(slot)
{
    setObjectName(name);
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, shell::kWindowBack);
    setPalette(palette);
    setFont(shell::windowFont());

    canvas_ = new GraphCanvas(user, background, this);
    canvas_->setObjectName(name + QStringLiteral("_dessin"));
    canvas_->setMinimumSize(60, 60);
    auto* row = new QWidget(this);
    labels_ = new QGridLayout(row);
    labels_->setContentsMargins(4, 2, 4, 2);
    labels_->setHorizontalSpacing(6);
    labels_->setVerticalSpacing(0);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(canvas_, 1);
    column->addWidget(row);
    resize(kFirstSize);

    // Showing the window sizes the canvas, but whoever shows it draws next.
    connect(canvas_, &GraphCanvas::resized, this, [this] {
        // Hidden windows are not drawn on a resize at all.
        if (isVisible() && !showing_) redrawContents();
    });
}

Surface& GraphWindow::surface() { return canvas_->surface(); }

QLabel* GraphWindow::addLabel(const QString& name, const QString& text, int row, int column)
{
    auto* label = new QLabel(text, this);
    label->setObjectName(name);
    labels_->addWidget(label, row, column);
    return label;
}

void GraphWindow::place()
{
    // Down the right side of the main window, two windows a column.
    const QRect main = w_.frameGeometry();
    // Example: slot 3 at the 300 x 330 first size gives x = right - 2 * 312 and y = top + 90 +
    // 370, the second row of the second column; max stops x passing the main window's left edge.
    const int x = main.right() - (slot_ / 2 + 1) * (width() + kGap);
    const int y = main.top() + 90 + (slot_ % 2) * (height() + 40);
    move(std::max(main.left(), x), y);
}

void GraphWindow::showWindow()
{
    // placed_ makes the position a one-time choice, so a window the user moved keeps its place
    // when shown again.
    if (!placed_) {
        place();
        placed_ = true;
    }
    if (isVisible()) return;
    showing_ = true;
    show();
    showing_ = false;
}

void GraphWindow::closeQuietly() { hide(); }

void GraphWindow::closeEvent(QCloseEvent* event)
{
    // The close goes ahead, and only this path emits closedByUser, which lets owners clear the
    // graph shown there.
    event->accept();
    emit closedByUser();
}

}  // namespace vortilo
