/*
 * Builds the "Paramètres dt,m,N,ech" group box: one radio button per preset, labelled from the
 * preset table, and an OK button. A click on a choice emits presetChosen with its index, and OK
 * emits confirmed. clearSelection unchecks every choice without applying any of them, since
 * setChecked does not emit clicked.
 */
#include "ui/simulation/params/PresetFrame.h"

#include "ui/simulation/params/ParameterPresets.h"
#include <QFontMetrics>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace vortilo {

PresetFrame::PresetFrame(QWidget* parent)
    : QGroupBox(QStringLiteral("Paramètres dt,m,N,ech"), parent)
{
    setObjectName(QStringLiteral("frmParamètres"));
    setAutoFillBackground(true);
    auto* layout = new QVBoxLayout(this);
    // Index i also picks the caption from parameterPresets(), so kOptions must not be larger than
    // kPresetCount; both are 5.
    for (int i = 0; i < kOptions; ++i) {
        auto* option = new QRadioButton(parameterPresets()[std::size_t(i)].caption, this);
        option->setObjectName(QStringLiteral("Optparam%1").arg(i));
        layout->addWidget(option);
        options_[std::size_t(i)] = option;
        // presetChosen fires only on a user click, not when the selection is cleared in code.
        connect(option, &QRadioButton::clicked, this, [this, i] { emit presetChosen(i); });
    }
    ok_ = new QPushButton(QStringLiteral("OK"), this);
    ok_->setObjectName(QStringLiteral("Cmdokpar"));
    layout->addWidget(ok_);
    connect(ok_, &QPushButton::clicked, this, &PresetFrame::confirmed);
    // The group box does not widen for its own caption: keep it whole.
    setMinimumWidth(QFontMetrics(font()).horizontalAdvance(title()) + 24);
}

QRadioButton* PresetFrame::option(int index) const
{
    return index >= 0 && index < kOptions ? options_[std::size_t(index)] : nullptr;
}

void PresetFrame::clearSelection()
{
    // Exclusive buttons cannot all be unchecked while they stay exclusive.
    for (QRadioButton* option : options_) {
        // Exclusivity is switched off only while unchecking, so the buttons act as one group again
        // afterwards.
        option->setAutoExclusive(false);
        option->setChecked(false);
        option->setAutoExclusive(true);
    }
}

}  // namespace vortilo
