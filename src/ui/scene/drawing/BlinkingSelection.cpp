#include "ui/scene/drawing/BlinkingSelection.h"

#include "render/Surface.h"
#include "render/scene/AnnotationDrawing.h"
#include "ui/platform/CanvasWidget.h"
#include "ui/scene/canvas/CanvasInteraction.h"
#include "ui/shell/MainWindow.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QMenuBar>

namespace vortilo {

namespace {

constexpr int kBlinkMs = 300;

}  // namespace

// ---------------------------------------------------------------- lock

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

// ---------------------------------------------------------------- selection

BlinkingSelection::BlinkingSelection(MainWindow& window, CanvasInteraction& canvas)
    : window_(window), canvas_(canvas)
{
    timer_.setInterval(kBlinkMs);
    connect(&timer_, &QTimer::timeout, this, &BlinkingSelection::onTick);
    connect(&canvas, &CanvasInteraction::selectionAnswered, this, [this] {
        if (running()) check();
    });
    // A new scene empties the stores the selection offers.
    connect(&window, &MainWindow::sceneReset, this, [this] {
        if (!running()) return;
        timer_.stop();
        lock_.reset();
        items_.clear();
        done_ = nullptr;
    });
}

BlinkingSelection::~BlinkingSelection() = default;

void BlinkingSelection::start(std::vector<Item> items, Done done)
{
    items_ = std::move(items);
    done_ = std::move(done);
    current_ = 0;
    erased_ = false;
    SelectionState& sel = canvas_.selection();
    sel.selectionActive = true;
    sel.selectionChoice = -1;
    sel.blinkCounter = 0;
    if (items_.empty()) {
        finish(std::nullopt);
        return;
    }
    sel.selectionCursor = items_.front().index;
    lock_ = std::make_unique<CommandLock>(window_, [this](int k) { key(k); });
    timer_.start();
    onTick();
}

void BlinkingSelection::showCurrent()
{
    if (erased_ && current_ < items_.size()) items_[current_].draw(-1);
    erased_ = false;
}

void BlinkingSelection::key(int key)
{
    SelectionState& sel = canvas_.selection();
    switch (key) {
    case Qt::Key_Return:
        sel.selectionChoice = sel.selectionCursor;
        sel.endBlink();
        sel.selectionActive = false;
        break;
    case Qt::Key_Tab: sel.endBlink(); break;
    case Qt::Key_Escape: sel.selectionActive = false; break;
    }
    check();
}

// Reads the answers: a choice or an Escape ends the selection, a finished
// object gives way to the next.
void BlinkingSelection::check()
{
    SelectionState& sel = canvas_.selection();
    if (!sel.selectionActive) {
        finish(sel.selectionChoice != -1 ? std::optional<std::size_t>(current_) : std::nullopt);
        return;
    }
    if (sel.blinkCounter < sel.blinkCount) return;
    showCurrent();
    if (++current_ >= items_.size()) {
        finish(std::nullopt);
        return;
    }
    sel.blinkCounter = 0;
    sel.selectionCursor = items_[current_].index;
    timer_.start();  // the next object starts a whole blink
    onTick();
}

void BlinkingSelection::onTick()
{
    if (!running()) return;
    SelectionState& sel = canvas_.selection();
    if (!sel.selectionActive || sel.blinkCounter >= sel.blinkCount) {
        check();
        return;
    }
    if (!erased_) {
        items_[current_].draw(window_.surface().backColour());
        erased_ = true;
        return;
    }
    items_[current_].draw(-1);
    erased_ = false;
    ++sel.blinkCounter;
    if (sel.blinkCounter >= sel.blinkCount) check();
}

void BlinkingSelection::finish(std::optional<std::size_t> chosen)
{
    timer_.stop();
    if (!chosen) showCurrent();
    erased_ = false;
    lock_.reset();
    SelectionState& sel = canvas_.selection();
    sel.selectionActive = false;
    if (chosen) sel.selectionChoice = items_[*chosen].index;
    Done done = std::move(done_);
    done_ = nullptr;
    if (done) done(chosen);
}

// ---------------------------------------------------------------- text follow

TextFollow::TextFollow(MainWindow& window, CanvasInteraction& canvas)
    : window_(window), canvas_(canvas)
{
    timer_.setInterval(kBlinkMs);
    connect(&timer_, &QTimer::timeout, this, &TextFollow::onTick);
    connect(&canvas, &CanvasInteraction::selectionAnswered, this, [this] {
        if (running() && canvas_.selection().blinkCounter >= canvas_.selection().blinkCount)
            finish();
    });
    connect(&window, &MainWindow::sceneReset, this, [this] {
        if (!running()) return;
        timer_.stop();
        lock_.reset();
        done_ = nullptr;
    });
}

TextFollow::~TextFollow() = default;

void TextFollow::start(int textIndex, std::function<void()> done)
{
    text_ = textIndex;
    done_ = std::move(done);
    drawn_ = false;
    SelectionState& sel = canvas_.selection();
    sel.textFollowActive = true;
    sel.selectionCursor = textIndex;
    sel.blinkCounter = 0;
    lock_ = std::make_unique<CommandLock>(window_, [this](int key) {
        if (key == Qt::Key_Escape) finish();
    });
    timer_.start();
    onTick();
}

void TextFollow::onTick()
{
    if (!running()) return;
    SelectionState& sel = canvas_.selection();
    auto& texts = window_.session().annotations.texts;
    if (sel.blinkCounter >= sel.blinkCount || text_ < 0 || text_ >= texts.count) {
        finish();
        return;
    }
    TextShape& t = texts.items[std::size_t(text_)];
    Surface& surface = window_.surface();
    // Wiped where it was drawn last, drawn where the pointer put it.
    if (drawn_) {
        TextShape old = t;
        old.x = drawnX_;
        old.y = drawnY_;
        drawTextShape(surface, old, surface.backColour());
    }
    drawTextShape(surface, t);
    drawn_ = true;
    drawnX_ = t.x;
    drawnY_ = t.y;
    ++sel.blinkCounter;
}

void TextFollow::finish()
{
    timer_.stop();
    lock_.reset();
    canvas_.selection().textFollowActive = false;
    auto done = std::move(done_);
    done_ = nullptr;
    if (done) done();
}

}  // namespace vortilo
