/*
 * Builds a fixed row of six caption and value label pairs and gives access to them by slot. The
 * constructor fills two arrays indexed by the enum's value, so every accessor relies on kSlotNames
 * being in StripSlot order. setShown, showCaptions and setAllValues all act on those same labels.
 */
#include "ui/shell/LabelStrip.h"

#include "ui/shell/ShellStyle.h"
#include <QHBoxLayout>
#include <QLabel>

namespace vortilo {

namespace {

// A slot maps to an array position by its enum value, from V at 0 to Vy2 at 5.
std::size_t index(StripSlot slot) { return static_cast<std::size_t>(slot); }

struct SlotNames {
    const char* caption;
    const char* value;
    const char* startCaption;
};

// Indexed by slot. Each row gives the caption's object name, the value's object name and the
// caption shown before any command sets one.
constexpr SlotNames kSlotNames[kStripSlots] = {
    {"lblv", "lblvalv", "v(m/s)"},       {"lblalpha", "lblvalalpha", "alpha(°)"},
    {"lblvx", "lblvalvx", "vx(m/s)"},    {"lblvy", "lblvalvy", "vy(m/s)"},
    {"lblvx2", "lblvalvx2", "vx'(m/s)"}, {"lblvy2", "lblvalvy2", "vy'(m/s)"},
};

}  // namespace

LabelStrip::LabelStrip(QWidget* parent) : QFrame(parent)
{
    setObjectName(QStringLiteral("cadre3"));
    setFrameShape(QFrame::NoFrame);
    setAutoFillBackground(true);

    // Every label gets the same fixed size, converted from twips by the shell helper.
    const QSize size(shell::twipsToPixels(840), shell::twipsToPixels(285));
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    for (std::size_t i = 0; i < std::size(kSlotNames); ++i) {
        // The caption comes first and then its value, so the row reads caption, value for each
        // slot in turn.
        for (const bool isValue : {false, true}) {
            const SlotNames& names = kSlotNames[i];
            auto* label = new QLabel(
                isValue ? QStringLiteral("0,00E0") : QString::fromUtf8(names.startCaption), this);
            label->setObjectName(QString::fromUtf8(isValue ? names.value : names.caption));
            label->setFixedSize(size);
            label->setAlignment(Qt::AlignCenter);
            label->setAutoFillBackground(true);
            QPalette palette = label->palette();
            palette.setColor(QPalette::Window, isValue ? shell::kValueBack : shell::kCaptionBack);
            palette.setColor(QPalette::WindowText, Qt::black);
            label->setPalette(palette);
            // Hidden labels keep their place, as in a fixed form.
            QSizePolicy policy = label->sizePolicy();
            policy.setRetainSizeWhenHidden(true);
            label->setSizePolicy(policy);
            row->addWidget(label);
            (isValue ? values_ : captions_)[i] = label;
        }
    }
    adjustSize();
}

QLabel& LabelStrip::caption(StripSlot slot) const { return *captions_[index(slot)]; }
QLabel& LabelStrip::value(StripSlot slot) const { return *values_[index(slot)]; }

void LabelStrip::setCaption(StripSlot slot, const QString& text) { caption(slot).setText(text); }
void LabelStrip::setValue(StripSlot slot, const QString& text) { value(slot).setText(text); }
QString LabelStrip::valueText(StripSlot slot) const { return value(slot).text(); }

void LabelStrip::setShown(StripSlot slot, bool shown)
{
    caption(slot).setVisible(shown);
    value(slot).setVisible(shown);
}

void LabelStrip::setShown(std::initializer_list<StripSlot> places, bool shown)
{
    for (StripSlot slot : places) setShown(slot, shown);
}

void LabelStrip::showCaptions(std::initializer_list<QString> captions)
{
    // The slots are walked in order while the captions last, and the remaining slots are hidden.
    // Two captions show V and Alpha and hide the other four; captions beyond six are never used.
    auto text = captions.begin();
    for (StripSlot slot : kAllStripSlots) {
        const bool shown = text != captions.end();
        if (shown) setCaption(slot, *text++);
        setShown(slot, shown);
    }
}

void LabelStrip::setAllValues(const QString& text)
{
    // Captions are left untouched.
    for (QLabel* label : values_) label->setText(text);
}

}  // namespace vortilo
