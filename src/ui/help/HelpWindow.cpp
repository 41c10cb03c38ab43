#include "ui/help/HelpWindow.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPalette>
#include <QPushButton>
#include <QScrollArea>
#include <QSignalBlocker>
#include <QTimer>
#include <QVBoxLayout>

namespace vortilo {

namespace {

// Entries are found by code, never by list position: the list changes with
// the window the help was opened from.
int rowOf(const std::vector<HelpEntry>& listed, int code)
{
    for (std::size_t i = 0; i < listed.size(); ++i)
        if (listed[i].code == code) return int(i);
    return -1;
}

}  // namespace

HelpWindow::HelpWindow(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("vortiloaide"));
    setWindowTitle(QStringLiteral("Aide de Vortilo"));
    resize(640, 460);

    commands_ = new QComboBox(this);
    commands_->setObjectName(QStringLiteral("ListeModifiable1"));
    commands_->setMaxVisibleItems(20);
    menuName_ = new QLabel(this);
    menuName_->setObjectName(QStringLiteral("lblnommenu"));
    menuName_->setStyleSheet(QStringLiteral("color: blue; font-style: italic;"));
    seeAlso_ = new QListWidget(this);
    seeAlso_->setObjectName(QStringLiteral("listvoiraussi"));
    seeAlso_->setToolTip(QStringLiteral("Click pour afficher l'aide de cette commande"));

    text_ = new QLabel(this);
    text_->setObjectName(QStringLiteral("lblaid"));
    text_->setWordWrap(true);
    text_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    text_->setTextFormat(Qt::PlainText);
    text_->setMargin(8);
    text_->setAutoFillBackground(true);
    QPalette white = text_->palette();
    white.setColor(QPalette::Window, Qt::white);
    white.setColor(QPalette::WindowText, Qt::black);
    text_->setPalette(white);
    // The label grows with its text; a long text scrolls rather than pushing
    // the window off the screen.
    auto* scroll = new QScrollArea(this);
    scroll->setWidget(text_);
    scroll->setWidgetResizable(true);
    scroll->setPalette(white);

    close_ = new QPushButton(QStringLiteral("Fermer"), this);

    auto* left = new QVBoxLayout;
    left->addWidget(new QLabel(QStringLiteral("Commande :"), this));
    left->addWidget(commands_);
    left->addSpacing(8);
    left->addWidget(new QLabel(QStringLiteral("Menu :"), this));
    left->addWidget(menuName_);
    left->addSpacing(8);
    left->addWidget(new QLabel(QStringLiteral("Voir aussi :"), this));
    left->addWidget(seeAlso_, 1);

    auto* columns = new QHBoxLayout;
    columns->addLayout(left, 0);
    columns->addWidget(scroll, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(close_);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(columns, 1);
    layout->addLayout(buttons);
    commands_->setMinimumWidth(190);
    seeAlso_->setMaximumWidth(230);

    connect(commands_, &QComboBox::currentIndexChanged, this, [this](int row) {
        if (row >= 0 && row < int(listed_.size())) showEntry(listed_[std::size_t(row)].code);
    });
    // A click in "Voir aussi" goes to that command's help, as a reader of
    // cross-references expects. The list is refilled once the click is over,
    // not under the view still handling it.
    connect(seeAlso_, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
        const int code = item->data(Qt::UserRole).toInt();
        QTimer::singleShot(0, this, [this, code] { showEntry(code); });
    });
    connect(close_, &QPushButton::clicked, this, &QWidget::close);
}

void HelpWindow::fillList()
{
    const QSignalBlocker quiet(commands_);
    commands_->clear();
    for (const HelpEntry& e : listed_) commands_->addItem(e.name, e.code);
}

void HelpWindow::openOn(int commandCode)
{
    listed_ = helpEntriesFor(commandCode);
    fillList();
    showEntry(helpCodeFor(commandCode));
    show();
    raise();
    activateWindow();
}

void HelpWindow::showEntry(int code)
{
    const int row = rowOf(listed_, code);
    if (row < 0) return;
    const HelpEntry& entry = listed_[std::size_t(row)];
    shownCode_ = code;
    {
        const QSignalBlocker quiet(commands_);
        commands_->setCurrentIndex(row);
    }
    // A blank line between instructions: a wrapped line and the next
    // instruction would otherwise read as one.
    text_->setText(entry.text.split(QLatin1Char('\n')).join(QStringLiteral("\n\n")));
    menuName_->setText(helpMenuName(code));
    seeAlso_->clear();
    for (int other : seeAlsoCodes(code, listed_)) {
        auto* item = new QListWidgetItem(listed_[std::size_t(rowOf(listed_, other))].name);
        item->setData(Qt::UserRole, other);
        seeAlso_->addItem(item);
    }
}

}  // namespace vortilo
