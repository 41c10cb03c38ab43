/*
 * Turns a QStatusBar into five sunken label panels, added in this order: prompt, scene name, date,
 * then the two key-lock panels. The prompt takes the stretch. Each key-lock state lives in a flag.
 * Its setter stores the flag and enables or disables the matching panel. toggleFromKey flips the
 * flag for a Caps Lock or Num Lock key and ignores any other key.
 */
#include "ui/shell/StatusPanels.h"

#include <QLabel>
#include <QStatusBar>

namespace vortilo {

StatusPanels::StatusPanels(QStatusBar* bar) : QObject(bar), bar_(bar)
{
    bar_->setObjectName(QStringLiteral("StatusBar"));
    bar_->setSizeGripEnabled(false);
    // Each panel is created as a child of the bar by makePanel before addWidget places it.
    prompt_ = makePanel({}, QStringLiteral("panel1"));
    name_ = makePanel(QStringLiteral("Sans nom"), QStringLiteral("panel2"));
    date_ = makePanel({}, QStringLiteral("panel3"));
    capsPanel_ = makePanel(QStringLiteral("MAJ"), QStringLiteral("panel4"));
    numPanel_ = makePanel(QStringLiteral("NUM"), QStringLiteral("panel5"));
    capsPanel_->setAlignment(Qt::AlignCenter);
    numPanel_->setAlignment(Qt::AlignCenter);
    // A stretch of 1 gives the prompt all spare width, while the other panels keep their own
    // widths.
    bar_->addWidget(prompt_, 1);
    bar_->addWidget(name_);
    bar_->addWidget(date_);
    bar_->addWidget(capsPanel_);
    bar_->addWidget(numPanel_);
    // Both flags start off, so both key panels begin disabled, which draws them dim.
    setCapsLock(false);
    setNumLock(false);
}

QLabel* StatusPanels::makePanel(const QString& text, const QString& name)
{
    auto* label = new QLabel(text, bar_);
    label->setObjectName(name);
    label->setFrameShape(QFrame::Panel);
    label->setFrameShadow(QFrame::Sunken);
    return label;
}

void StatusPanels::setPrompt(const QString& text) { prompt_->setText(text); }
QString StatusPanels::prompt() const { return prompt_->text(); }
void StatusPanels::setSceneName(const QString& text) { name_->setText(text); }
QString StatusPanels::sceneName() const { return name_->text(); }
void StatusPanels::setDate(const QString& text) { date_->setText(text); }
QString StatusPanels::date() const { return date_->text(); }

void StatusPanels::setWidths(int prompt, int name, int date, int key)
{
    // Negative widths are clamped to 0. The prompt gets only a minimum width, so it can still grow
    // with its stretch. The other four panels get fixed widths.
    prompt_->setMinimumWidth(qMax(0, prompt));
    name_->setFixedWidth(qMax(0, name));
    date_->setFixedWidth(qMax(0, date));
    capsPanel_->setFixedWidth(qMax(0, key));
    numPanel_->setFixedWidth(qMax(0, key));
}

void StatusPanels::setCapsLock(bool on)
{
    caps_ = on;
    capsPanel_->setEnabled(on);
}

void StatusPanels::setNumLock(bool on)
{
    num_ = on;
    numPanel_->setEnabled(on);
}

void StatusPanels::toggleFromKey(int key)
{
    // Only these two keys change state; any other key code does nothing.
    if (key == Qt::Key_CapsLock)
        setCapsLock(!caps_);
    else if (key == Qt::Key_NumLock)
        setNumLock(!num_);
}

}  // namespace vortilo
