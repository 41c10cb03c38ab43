#include "ui/scene/drawing/CommandLock.h"

#include "ui/platform/CanvasWidget.h"
#include "ui/shell/MainWindow.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QMenuBar>

namespace vortilo {

CommandLock::CommandLock(MainWindow& window, std::function<void(int)> keys)
    : window_(window), keys_(std::move(keys))
{
    // A menu of the bar takes the enabled state of the bar when the bar comes
    // back: the titles' own states are kept and given back.
    for (QAction* title : window_.menuBar()->actions())
        titles_.emplace_back(title, title->isEnabled());
    window_.menuBar()->setEnabled(false);
    // The controls over the canvas too: the toolbar, the scale box, the
    // frames of the other commands, the run buttons. Those already disabled
    // are left alone so that they stay so.
    CanvasWidget* canvas = window_.canvas();
    for (QWidget* control :
         canvas->parentWidget()->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
        if (control == canvas || !control->isEnabled()) continue;
        control->setEnabled(false);
        controls_.emplace_back(control);
    }
    // Tab would move the focus before the window's key handler saw it.
    qApp->installEventFilter(this);
}

CommandLock::~CommandLock()
{
    qApp->removeEventFilter(this);
    window_.menuBar()->setEnabled(true);
    for (const auto& [title, enabled] : titles_)
        if (title) title->setEnabled(enabled);
    for (const QPointer<QWidget>& control : controls_)
        if (control) control->setEnabled(true);
}

bool CommandLock::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress && event->type() != QEvent::ShortcutOverride)
        return QObject::eventFilter(watched, event);
    // Keys meant for another window (a message box shown meanwhile) pass.
    const auto* target = qobject_cast<QWidget*>(watched);
    if (!target || target->window() != &window_) return QObject::eventFilter(watched, event);
    int key = static_cast<QKeyEvent*>(event)->key();
    if (key == Qt::Key_Enter) key = Qt::Key_Return;
    if (key == Qt::Key_Backtab) key = Qt::Key_Tab;
    if (key != Qt::Key_Return && key != Qt::Key_Tab && key != Qt::Key_Escape)
        return QObject::eventFilter(watched, event);
    // One answer per key press: the override query only asks whether the
    // key is wanted.
    if (event->type() == QEvent::KeyPress) keys_(key);
    event->accept();
    return true;
}

}  // namespace vortilo
