/*
 * The friction coefficient frame holds a row with label, box, slider and OK button. It is built
 * hidden and kept just left of the scale box; the friction commands connect its controls and show
 * it.
 */
#include "ui/forces/FrictionFrame.h"

#include "ui/shell/MainWindow.h"
#include "ui/shell/ShellStyle.h"
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>

namespace vortilo {

FrictionFrame::FrictionFrame(MainWindow& window)
    : QFrame(window.scaleFrame()->parentWidget()), window_(window)
{
    setObjectName(QStringLiteral("Shpfrotte"));
    setFrameShape(QFrame::Box);
    setAutoFillBackground(true);
    setToolTip(QStringLiteral("Coefficient de frottements"));

    label_ = new QLabel(QStringLiteral("h="), this);
    label_->setObjectName(QStringLiteral("Lblh"));
    box_ = new QLineEdit(this);
    box_->setObjectName(QStringLiteral("Txth"));
    box_->setFixedWidth(shell::twipsToPixels(700));
    slider_ = new QScrollBar(Qt::Horizontal, this);
    slider_->setObjectName(QStringLiteral("HScrollfrotte"));
    slider_->setRange(0, kSliderMax);
    slider_->setSingleStep(1);
    slider_->setPageStep(10);
    slider_->setMinimumWidth(shell::twipsToPixels(1500));
    ok_ = new QPushButton(QStringLiteral("OK"), this);
    ok_->setObjectName(QStringLiteral("Cmdokfrotte"));

    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(4, 4, 4, 4);
    row->addWidget(label_);
    row->addWidget(box_);
    // The slider takes the row's spare width.
    row->addWidget(slider_, 1);
    row->addWidget(ok_);

    // Each time the window places its controls, the frame follows the scale box.
    connect(&window, &MainWindow::controlsPlaced, this, &FrictionFrame::place);
    adjustSize();
    place();
    hide();
}

void FrictionFrame::place()
{
    const QWidget* scale = window_.scaleFrame();
    // The right edge sits 100 twips left of the scale box, with their tops aligned.
    move(scale->x() - width() - shell::twipsToPixels(100), scale->y());
    raise();
}

}  // namespace vortilo
