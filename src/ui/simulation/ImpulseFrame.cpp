/*
 * A hidden group box of five exclusive impulse options and an OK button, which only reports clicks
 * as signals and leaves their meaning to the receiver. placeOver shows it complete, hideForRedraw
 * puts part of it away, and dismiss hides it with option 0 checked again.
 */
#include "ui/simulation/ImpulseFrame.h"

#include "ui/shell/ShellStyle.h"
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace vortilo {

ImpulseFrame::ImpulseFrame(QWidget* parent) : QGroupBox(QStringLiteral("Ajout Impulsion"), parent)
{
    setObjectName(QStringLiteral("Frmrelancer"));
    setAutoFillBackground(true);
    static const char* const captions[] = {"Non", "Poussée faible", "Poussée forte",
                                           "Freinage faible", "Freinage fort"};
    auto* column = new QVBoxLayout(this);
    for (int i = 0; i < 5; ++i) {
        auto* button = new QRadioButton(QString::fromUtf8(captions[i]), this);
        button->setObjectName(QStringLiteral("Optrelancer%1").arg(i));
        // The index is captured per button, so a click on button i emits i even when it is already
        // checked.
        connect(button, &QRadioButton::clicked, this, [this, i] { emit optionClicked(i); });
        column->addWidget(button);
        options_[std::size_t(i)] = button;
    }
    options_[0]->setChecked(true);
    ok_ = new QPushButton(QStringLiteral("OK"), this);
    ok_->setObjectName(QStringLiteral("Cmdparamrela"));
    connect(ok_, &QPushButton::clicked, this, &ImpulseFrame::okClicked);
    column->addWidget(ok_);
    resize(shell::twipsToPixels(2175), shell::twipsToPixels(2775));
    hide();
}

QRadioButton* ImpulseFrame::option(int index) const
{
    return index >= 0 && index < 5 ? options_[std::size_t(index)] : nullptr;
}

void ImpulseFrame::placeOver(const QPushButton& stopper, const QPushButton& relancer)
{
    // Centred on Relancer with its bottom edge on Stopper's top; with Relancer at x 200 and 80
    // wide and a 145-wide frame, x = 200 + 40 - 72 = 168.
    move(relancer.x() + relancer.width() / 2 - width() / 2, stopper.y() - height());
    // Shown with its five options and its OK button: a redraw hides some of
    // them one by one.
    for (QRadioButton* option : options_) option->show();
    ok_->show();
    show();
    raise();
}

void ImpulseFrame::dismiss()
{
    hide();
    options_[0]->setChecked(true);
}

void ImpulseFrame::hideForRedraw()
{
    hide();
    for (std::size_t i = 0; i < 3; ++i) options_[i]->hide();
    ok_->hide();
}

}  // namespace vortilo
