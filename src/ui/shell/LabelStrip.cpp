#include "ui/shell/LabelStrip.h"

#include "ui/shell/ShellStyle.h"
#include <QHBoxLayout>
#include <QLabel>

namespace vortilo {

QStringList LabelStrip::captionNames()
{
    return {QStringLiteral("lblv"),  QStringLiteral("lblalpha"), QStringLiteral("lblvx"),
            QStringLiteral("lblvy"), QStringLiteral("lblvx2"),   QStringLiteral("lblvy2")};
}

QStringList LabelStrip::valueNames()
{
    return {QStringLiteral("lblvalv"),  QStringLiteral("lblvalalpha"), QStringLiteral("lblvalvx"),
            QStringLiteral("lblvalvy"), QStringLiteral("lblvalvx2"),   QStringLiteral("lblvalvy2")};
}

LabelStrip::LabelStrip(QWidget* parent) : QFrame(parent)
{
    setObjectName(QStringLiteral("cadre3"));
    setFrameShape(QFrame::NoFrame);
    setAutoFillBackground(true);

    static const char* const captions[] = {"v(m/s)", "alpha(°)", "vx(m/s)",
                                           "vy(m/s)", "vx'(m/s)", "vy'(m/s)"};
    const QSize size(shell::twipsToPixels(840), shell::twipsToPixels(285));
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    const QStringList names = captionNames();
    const QStringList values = valueNames();
    for (int i = 0; i < names.size(); ++i) {
        for (const bool isValue : {false, true}) {
            auto* label = new QLabel(isValue ? QStringLiteral("0,00E0") : QString::fromUtf8(captions[i]),
                                     this);
            label->setObjectName(isValue ? values[i] : names[i]);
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
            labels_.insert(label->objectName(), label);
        }
    }
    adjustSize();
}

}  // namespace vortilo
