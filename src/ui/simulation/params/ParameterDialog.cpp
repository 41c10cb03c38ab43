/*
 * Builds the five-tab parameter widget, with a caption, a box, OK and "Annuler" on each page, and
 * keeps those widgets in arrays indexed by the Tab enum. Enter in a box and its OK both emit
 * okPressed with the tab index, and every "Annuler" emits cancelPressed. Changing tab moves focus
 * to the new tab's box. An event filter on the boxes turns the space bar into a move to the next
 * visible tab. fill writes the session's values into the boxes, and setSimplified hides the q and
 * g tabs.
 */
#include "ui/simulation/params/ParameterDialog.h"

#include "shell/NumberFormat.h"
#include "shell/Session.h"
#include <QEvent>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>

namespace vortilo {

namespace {

struct TabText {
    const char* tab;
    const char* caption;
};

// The order has to match the Tab enum, because the loop's index is both the tab position and the
// enum value used by box() and fill().
constexpr TabText kTabTexts[ParameterDialog::kTabs] = {
    {"dt", "dt (s) :"}, {"m", "m (kg) :"}, {"q", "q (C) :"}, {"g", "g (N/kg) :"}, {"N", "N"}};

}  // namespace

ParameterDialog::ParameterDialog(QWidget* parent) : QTabWidget(parent)
{
    setObjectName(QStringLiteral("SSTab"));
    setAutoFillBackground(true);
    tabBar()->setUsesScrollButtons(false);
    for (int i = 0; i < kTabs; ++i) {
        auto* page = new QWidget;
        auto* layout = new QGridLayout(page);
        auto* caption = new QLabel(QString::fromUtf8(kTabTexts[i].caption), page);
        auto* box = new QLineEdit(page);
        // Object names carry the tab index, from txtparam0 to txtparam4.
        box->setObjectName(QStringLiteral("txtparam%1").arg(i));
        // The dialog filters each box's events so that the space bar can be caught in eventFilter.
        box->installEventFilter(this);
        auto* ok = new QPushButton(QStringLiteral("OK"), page);
        ok->setObjectName(QStringLiteral("Cmdparamok%1").arg(i));
        auto* cancel = new QPushButton(QStringLiteral("Annuler"), page);
        cancel->setObjectName(QStringLiteral("Cmdparamannuler%1").arg(i));
        layout->addWidget(caption, 0, 0);
        layout->addWidget(box, 0, 1);
        layout->addWidget(ok, 1, 0);
        layout->addWidget(cancel, 1, 1);
        addTab(page, QString::fromUtf8(kTabTexts[i].tab));

        boxes_[std::size_t(i)] = box;
        okButtons_[std::size_t(i)] = ok;
        cancelButtons_[std::size_t(i)] = cancel;
        // i is captured by value, so each lambda sends its own tab's index.
        connect(box, &QLineEdit::returnPressed, this, [this, i] { emit okPressed(i); });
        connect(ok, &QPushButton::clicked, this, [this, i] { emit okPressed(i); });
        connect(cancel, &QPushButton::clicked, this, &ParameterDialog::cancelPressed);
    }
    // Moving to a tab, by click or by showNextTab, puts the cursor in its box.
    connect(this, &QTabWidget::currentChanged, this, &ParameterDialog::focusCurrentBox);
}

QLineEdit* ParameterDialog::box(int tab) const
{
    // Returns null for an index outside 0..4, which confirmTab relies on.
    return tab >= 0 && tab < kTabs ? boxes_[std::size_t(tab)] : nullptr;
}

QPushButton* ParameterDialog::okButton(int tab) const
{
    return tab >= 0 && tab < kTabs ? okButtons_[std::size_t(tab)] : nullptr;
}

QPushButton* ParameterDialog::cancelButton(int tab) const
{
    return tab >= 0 && tab < kTabs ? cancelButtons_[std::size_t(tab)] : nullptr;
}

void ParameterDialog::fill(const Session& s)
{
    const bool comma = s.decimalComma;
    const QString& pattern = s.formats.parameterFormat;
    boxes_[Dt]->setText(formatNumber(s.params.dt, pattern, comma));
    boxes_[Mass]->setText(formatNumber(s.params.mass, pattern, comma));
    boxes_[Charge]->setText(formatNumber(s.params.charge, pattern, comma));
    // g always uses two decimals, whatever the parameter pattern is.
    boxes_[Gravity]->setText(formatNumber(s.params.gravity, QStringLiteral("#0.00"), comma));
    boxes_[MaxPoints]->setText(formatNumber(s.params.maxPoints, QString(), comma));
}

void ParameterDialog::setSimplified(bool simplified)
{
    // Only q and g are hidden; dt, m and N stay visible in both versions.
    setTabVisible(Charge, !simplified);
    setTabVisible(Gravity, !simplified);
}

void ParameterDialog::showNextTab()
{
    // Tries each following tab in turn and wraps past N. In the simplified version, from m the
    // steps reach q (hidden), then g (hidden), then N. After kTabs steps it comes back to the
    // current tab, so with no other visible tab nothing changes.
    for (int step = 1; step <= kTabs; ++step) {
        const int next = (currentIndex() + step) % kTabs;
        if (isTabVisible(next)) {
            setCurrentIndex(next);
            return;
        }
    }
}

void ParameterDialog::focusCurrentBox()
{
    if (QLineEdit* b = box(currentIndex())) b->setFocus();
}

bool ParameterDialog::eventFilter(QObject* watched, QEvent* event)
{
    // The space bar turns the page instead of typing a blank.
    if (event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Space) {
        // Only the five parameter boxes are handled; space in any other watched object takes the
        // normal path.
        for (QLineEdit* b : boxes_) {
            if (b == watched) {
                showNextTab();
                // Returning true swallows the key, so no blank is typed into the box.
                return true;
            }
        }
    }
    return QTabWidget::eventFilter(watched, event);
}

}  // namespace vortilo
