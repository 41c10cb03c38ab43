/*
 * Runs a blinking selection without a nested event loop. start stores the items and a callback,
 * takes a CommandLock and starts the timer; each tick then flips the current object between the
 * background colour and its own. Answers arrive by three routes: keys through the lock into key,
 * mouse answers through the canvas's selectionAnswered signal, and finished blinks from onTick.
 * All three end in check, which either moves on to the next item or calls finish, and finish stops
 * the timer, releases the lock and hands the chosen position to the callback.
 */
#include "ui/scene/drawing/BlinkingSelection.h"

#include "render/Surface.h"
#include "ui/scene/canvas/CanvasInteraction.h"
#include "ui/shell/MainWindow.h"

namespace vortilo {

namespace {

constexpr int kBlinkMs = 300;

}  // namespace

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
        // The callback is dropped without being called. With lock_ gone, running() is false, so
        // later ticks and answers do nothing.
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
    // With no item, finish runs before any lock is taken, so the callback gets nullopt at once and
    // running() stays false.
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
    // One blink takes two ticks, an erase and then a redraw, and only the redraw is counted. At
    // 300 ms and blinkCount 100, an unanswered object is offered for about 60 s.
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
    // done_ is emptied before the call, so a callback that starts a new selection keeps the done_
    // that start just stored.
    Done done = std::move(done_);
    done_ = nullptr;
    if (done) done(chosen);
}

}  // namespace vortilo
