#pragma once

#include <QFrame>
#include <QHash>

class QLabel;

namespace vortilo {

// cadre3: the strip of live value labels at the top of the window, six
// captions (lblv, lblalpha, lblvx, lblvy, lblvx2, lblvy2) each followed by
// its value (lblvalv ...).
class LabelStrip : public QFrame {
    Q_OBJECT

public:
    explicit LabelStrip(QWidget* parent = nullptr);
    QLabel* label(const QString& name) const { return labels_.value(name); }
    static QStringList captionNames();
    static QStringList valueNames();

private:
    QHash<QString, QLabel*> labels_;
};

}  // namespace vortilo
