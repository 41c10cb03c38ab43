/*
 * Builds the B group box: six push buttons in a two-row grid, parented to the scale frame's parent
 * so it can sit beside that frame. The frame only creates and exposes the buttons and connects
 * none of them itself. It moves itself again whenever the window emits controlsPlaced, starts
 * hidden, and emits hidden() from its hide event so listeners can react when it closes.
 */
#include "ui/forces/MagneticFrame.h"

#include "ui/shell/MainWindow.h"
#include "ui/shell/ShellStyle.h"
#include <QGridLayout>
#include <QPushButton>

namespace vortilo {

MagneticFrame::MagneticFrame(MainWindow& window)
    : QGroupBox(window.scaleFrame()->parentWidget()), window_(window)
{
    setObjectName(QStringLiteral("cadreB"));
    setTitle(QStringLiteral("Valeur et sens de B :"));
    setToolTip(QStringLiteral("Sélectionner la valeur de B"));
    setAutoFillBackground(true);

    // Each button is parented to the frame, so Qt deletes it with the frame; the captions and tips
    // are UTF-8 literals, hence fromUtf8.
    auto button = [this](const char* name, const char* caption, const char* tip) {
        auto* b = new QPushButton(QString::fromUtf8(caption), this);
        b->setObjectName(QString::fromUtf8(name));
        b->setToolTip(QString::fromUtf8(tip));
        return b;
    };
    plus_ = button("CmdB1", "+", "augmente la valeur de B");
    minus_ = button("cmdB2", "-", "diminue la valeur de B");
    direction_ = button("cmdB3", "<", "Change le sens de B");
    timesTen_ = button("cmdB11", "*10", "mulitplie par 10 le pas de variation");
    byTen_ = button("cmdB22", "/10", "divise par 10 le pas de variation");
    ok_ = button("cmdokB", "OK", "valide les caractéristiques de B");

    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(4, 4, 4, 4);
    grid->addWidget(plus_, 0, 0);
    grid->addWidget(minus_, 0, 1);
    grid->addWidget(direction_, 0, 2);
    grid->addWidget(timesTen_, 1, 0);
    grid->addWidget(byTen_, 1, 1);
    grid->addWidget(ok_, 1, 2);

    connect(&window, &MainWindow::controlsPlaced, this, &MagneticFrame::place);
    // adjustSize comes before place() because place() subtracts width(), which must already fit
    // the buttons.
    adjustSize();
    place();
    hide();
}

void MagneticFrame::showDirection(bool inward)
{
    direction_->setText(inward ? QStringLiteral("<") : QStringLiteral(">"));
}

void MagneticFrame::place()
{
    const QWidget* scale = window_.scaleFrame();
    // twipsToPixels(100) leaves a fixed gap between this frame's right edge and the scale box's
    // left edge, top edges aligned.
    move(scale->x() - width() - shell::twipsToPixels(100), scale->y());
    raise();
}

void MagneticFrame::hideEvent(QHideEvent* event)
{
    // The base handler runs first, and only then is hidden() emitted.
    QGroupBox::hideEvent(event);
    emit hidden();
}

}  // namespace vortilo
