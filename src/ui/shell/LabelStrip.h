#pragma once

#include <QFrame>
#include <QString>
#include <array>
#include <initializer_list>

class QLabel;

namespace vortilo {

// The six places of the strip, each a caption followed by its value:
// lblv/lblvalv, lblalpha/lblvalalpha, lblvx/lblvalvx, lblvy/lblvalvy,
// lblvx2/lblvalvx2, lblvy2/lblvalvy2.
enum class StripSlot { V, Alpha, Vx, Vy, Vx2, Vy2 };
inline constexpr int kStripSlots = 6;
inline constexpr std::array<StripSlot, kStripSlots> kAllStripSlots = {
    StripSlot::V, StripSlot::Alpha, StripSlot::Vx, StripSlot::Vy, StripSlot::Vx2, StripSlot::Vy2};

// cadre3: the strip of live value labels at the top of the window. Every
// command writes it through these functions; hidden places keep their room.
class LabelStrip : public QFrame {
    Q_OBJECT

public:
    explicit LabelStrip(QWidget* parent = nullptr);

    QLabel& caption(StripSlot slot) const;
    QLabel& value(StripSlot slot) const;

    void setCaption(StripSlot slot, const QString& text);
    void setValue(StripSlot slot, const QString& text);
    QString valueText(StripSlot slot) const;
    // Caption and value together.
    void setShown(StripSlot slot, bool shown);
    void setShown(std::initializer_list<StripSlot> places, bool shown);
    // The first places take these captions and are shown, the others hidden.
    void showCaptions(std::initializer_list<QString> captions);
    // Every value label gets the same text (the pattern shown after a reset).
    void setAllValues(const QString& text);

private:
    std::array<QLabel*, kStripSlots> captions_{};
    std::array<QLabel*, kStripSlots> values_{};
};

}  // namespace vortilo
