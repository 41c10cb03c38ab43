/*
 * A modeless window that edits the session's run options in place: one row per marker style with a
 * clickable icon and its label, a temporisation check box, an interval slider and OK. Icon presses
 * reach eventFilter, which maps the watched label back to its style index. The check box and the
 * slider write through their own slots, so the session changes before OK is pressed. load puts the
 * session's values into the controls, and confirm records the confirmation and hands focus back to
 * the main window.
 */
#include "ui/simulation/OptionsWindow.h"

#include "render/scene/MarkerStyles.h"
#include "ui/shell/MainWindow.h"
#include "ui/shell/ShellStyle.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QSlider>
#include <QVBoxLayout>

namespace vortilo {

namespace {

const QColor kHighlight(0, 255, 255);  // palette colour 11

// Sets only the Window role, which shows on widgets with auto-fill background on, as the window
// and the icons are.
void setBackground(QWidget* widget, const QColor& colour)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, colour);
    widget->setPalette(palette);
}

QFont iconFont(int style)
{
    QFont font(QStringLiteral("Arial"));
    font.setBold(true);
    // Styles 6 and 7 get larger glyphs, 18 and 20.25 points; every other style uses 9 points.
    font.setPointSizeF(style == 6 ? 18 : style == 7 ? 20.25 : 9);
    return font;
}

}  // namespace

OptionsWindow::OptionsWindow(MainWindow& window)
    : QWidget(&window, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowCloseButtonHint),
      w_(window)
{
    setObjectName(QStringLiteral("OPTIONT"));
    setWindowTitle(QStringLiteral("Options de tracé"));
    setAutoFillBackground(true);
    setBackground(this, shell::kWindowBack);

    auto* frame = new QGroupBox(QStringLiteral("Click sur l'icône souhaitée :"), this);
    auto* grid = new QGridLayout(frame);
    for (int i = 0; i < kMarkerStyleCount; ++i) {
        const MarkerStyleInfo& style = kMarkerStyles[std::size_t(i)];
        auto* icon = new QLabel(QString::fromUtf8(style.icon), frame);
        icon->setObjectName(QStringLiteral("lbltraject%1").arg(i));
        icon->setFont(iconFont(i));
        icon->setAlignment(Qt::AlignCenter);
        icon->setAutoFillBackground(true);
        icon->setMinimumWidth(shell::twipsToPixels(600));
        icon->setCursor(Qt::PointingHandCursor);
        // The icons are plain labels, so their presses are caught here by eventFilter rather than
        // by a clicked signal.
        icon->installEventFilter(this);
        auto* text = new QLabel(QString::fromUtf8(style.label), frame);
        text->setObjectName(QStringLiteral("lbltrace%1").arg(i));
        if (style.everyTenth) {
            icon->setToolTip(QString::fromUtf8(kOneInTenTip));
            text->setToolTip(QString::fromUtf8(kOneInTenTip));
        }
        grid->addWidget(icon, i, 0);
        grid->addWidget(text, i, 1);
        icons_[std::size_t(i)] = icon;
        texts_[std::size_t(i)] = text;
    }

    check_ = new QCheckBox(QStringLiteral("Temporisation "), this);
    check_->setObjectName(QStringLiteral("Checkminuterie"));
    slider_ = new QSlider(Qt::Horizontal, this);
    slider_->setObjectName(QStringLiteral("HScrolltempo"));
    // The interval is in milliseconds; the slider stays disabled until the check box turns
    // temporisation on.
    slider_->setRange(1, 1000);
    slider_->setEnabled(false);
    ok_ = new QPushButton(QStringLiteral("OK"), this);
    ok_->setObjectName(QStringLiteral("cmdok"));

    auto* column = new QVBoxLayout(this);
    column->addWidget(frame);
    column->addWidget(check_);
    column->addWidget(slider_);
    column->addWidget(ok_);
    resize(shell::twipsToPixels(3225), shell::twipsToPixels(5745));

    connect(check_, &QCheckBox::toggled, this, &OptionsWindow::setTemporisation);
    connect(slider_, &QSlider::valueChanged, this, &OptionsWindow::setInterval);
    connect(ok_, &QPushButton::clicked, this, &OptionsWindow::confirm);
}

QLabel* OptionsWindow::iconLabel(int style) const
{
    // Only a style that markerStyleInfo accepts indexes the array; any other value gives nullptr.
    return markerStyleInfo(style) ? icons_[std::size_t(style)] : nullptr;
}

QLabel* OptionsWindow::textLabel(int style) const
{
    return markerStyleInfo(style) ? texts_[std::size_t(style)] : nullptr;
}

void OptionsWindow::load()
{
    const RunOptions& o = w_.session().runOptions;
    if (o.temporisationOn) {
        check_->setChecked(true);
        slider_->setEnabled(true);
        // Checking the box and moving the slider fire toggled and valueChanged, whose slots write
        // the values back to the session; setValue also clamps to 1..1000.
        slider_->setValue(o.timerInterval);
    } else {
        check_->setChecked(false);
        // While temporisation is off, the slider keeps its previous position.
        slider_->setEnabled(false);
    }
    highlight(o.markerStyle);
}

void OptionsWindow::chooseStyle(int style)
{
    if (!markerStyleInfo(style)) return;
    w_.session().runOptions.markerStyle = style;
    highlight(style);
}

void OptionsWindow::highlight(int style)
{
    // For a valid style exactly one icon is highlighted; any other value leaves all of them plain.
    for (int i = 0; i < kMarkerStyleCount; ++i)
        setBackground(icons_[std::size_t(i)], i == style ? kHighlight : shell::kWindowBack);
}

void OptionsWindow::setTemporisation(bool on)
{
    w_.session().runOptions.temporisationOn = on;
    slider_->setEnabled(on);
}

void OptionsWindow::setInterval(int milliseconds)
{
    w_.session().runOptions.timerInterval = milliseconds;
}

void OptionsWindow::confirm()
{
    w_.session().runOptions.optionsConfirmed = true;
    close();
    w_.raise();
    w_.activateWindow();
}

bool OptionsWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonPress) {
        for (int i = 0; i < kMarkerStyleCount; ++i)
            if (watched == icons_[std::size_t(i)]) {
                chooseStyle(i);
                // The press is consumed so the label does no further handling of it.
                return true;
            }
    }
    return QWidget::eventFilter(watched, event);
}

}  // namespace vortilo
