/*
 * Builds the scale box as a grid. The top row holds "1 cm", and the second row holds "pour", a
 * disabled red text box and the unit label. paintEvent draws a red bar beside the "1 cm" label.
 * setBarLength stores the bar's length in pixels and asks for a repaint only when the length
 * changes. paintEvent places the bar using the label's current geometry, so the bar follows the
 * layout. setUnit and unit read and write the unit label directly.
 */
#include "ui/shell/ScaleBox.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>

namespace vortilo {

ScaleBox::ScaleBox(QWidget* parent) : QGroupBox(QStringLiteral("Echelle :"), parent)
{
    setObjectName(QStringLiteral("cadreechelle"));
    setToolTip(QStringLiteral("Modification du rapport d'échelle"));

    centimetre_ = new QLabel(QStringLiteral("1 cm"), this);
    centimetre_->setObjectName(QStringLiteral("Etiquette1"));
    for_ = new QLabel(QStringLiteral("pour"), this);
    for_->setObjectName(QStringLiteral("Etiquette2"));
    text_ = new QLineEdit(QStringLiteral("1,0E0"), this);
    text_->setObjectName(QStringLiteral("txtechelle"));
    text_->setEnabled(false);
    text_->setFixedWidth(70);
    // Red text, also while disabled: the box shows the scale at all times.
    QPalette palette = text_->palette();
    for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        palette.setColor(group, QPalette::Text, Qt::red);
    text_->setPalette(palette);
    unit_ = new QLabel(QStringLiteral("m"), this);
    unit_->setObjectName(QStringLiteral("lblunite"));
    unit_->setMinimumWidth(28);

    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(6, 4, 6, 4);
    grid->setHorizontalSpacing(4);
    grid->setVerticalSpacing(2);
    grid->addWidget(centimetre_, 0, 0);
    // The bar is painted rather than being a widget, so the layout would reserve no space for it.
    // This minimum width on the empty cell of row 0 keeps that room free.
    grid->setColumnMinimumWidth(1, 70);  // room for the bar
    grid->addWidget(for_, 1, 0);
    grid->addWidget(text_, 1, 1);
    grid->addWidget(unit_, 1, 2);
    // The box takes its size hint at once, now that every child is in the grid.
    adjustSize();
}

void ScaleBox::setBarLength(int pixels)
{
    // A repeated value returns here, so it costs no repaint.
    if (pixels == barLength_) return;
    barLength_ = pixels;
    // update() only schedules a repaint, and paintEvent reads barLength_ when it runs.
    update();
}

void ScaleBox::paintEvent(QPaintEvent* event)
{
    // The base paint goes first, so the frame and title lie under the bar.
    QGroupBox::paintEvent(event);
    // The bar: one stroke and two end ticks, right of "1 cm".
    QPainter painter(this);
    painter.setPen(QPen(Qt::red, 1));
    const QRect label = centimetre_->geometry();
    // For example, if the label's right edge is at 40 and the length is 38, then x0 is 48 and x1
    // is 86. The two ticks span y-4 to y+4.
    const int x0 = label.right() + 8;
    const int x1 = x0 + barLength_;
    const int y = label.center().y();
    painter.drawLine(x0, y, x1, y);
    painter.drawLine(x0, y - 4, x0, y + 4);
    painter.drawLine(x1, y - 4, x1, y + 4);
}

void ScaleBox::setUnit(const QString& unit) { unit_->setText(unit); }
QString ScaleBox::unit() const { return unit_->text(); }

}  // namespace vortilo
