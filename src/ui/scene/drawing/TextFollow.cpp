/*
 * Moves a chosen text with the pointer by redrawing it on a repeating timer. Each tick erases the
 * text where it was last drawn and draws it at its stored position. A CommandLock held during the
 * run makes running() true and turns Escape into finish. A selection answer ends the run once the
 * blink count is used up. A scene reset drops the run without calling its callback.
 */
#include "ui/scene/drawing/TextFollow.h"

#include "render/Surface.h"
#include "render/scene/AnnotationDrawing.h"
#include "ui/scene/canvas/CanvasInteraction.h"
#include "ui/shell/MainWindow.h"

namespace vortilo {

namespace {

constexpr int kBlinkMs = 300;

}  // namespace

TextFollow::TextFollow(MainWindow& window, CanvasInteraction& canvas)
    : window_(window), canvas_(canvas)
{
    timer_.setInterval(kBlinkMs);
    connect(&timer_, &QTimer::timeout, this, &TextFollow::onTick);
    connect(&canvas, &CanvasInteraction::selectionAnswered, this, [this] {
        if (running() && canvas_.selection().blinkCounter >= canvas_.selection().blinkCount)
            finish();
    });
    // After a reset the done callback is cleared without being called.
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
    // The first draw happens at once rather than after the first interval.
    onTick();
}

void TextFollow::onTick()
{
    if (!running()) return;
    SelectionState& sel = canvas_.selection();
    auto& texts = window_.session().annotations.texts;
    // The run ends when the blink budget is spent or when the index no longer names a stored text.
    if (sel.blinkCounter >= sel.blinkCount || text_ < 0 || text_ >= texts.count) {
        finish();
        return;
    }
    TextShape& t = texts.items[std::size_t(text_)];
    Surface& surface = window_.surface();
    // Wiped where it was drawn last, drawn where the pointer put it.
    if (drawn_) {
        // A copy carries the old position, so erasing it leaves the stored text where it is.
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
    // done_ is moved out and cleared before the call, so a callback that starts a new follow, or a
    // second finish, cannot run it again.
    auto done = std::move(done_);
    done_ = nullptr;
    if (done) done();
}

}  // namespace vortilo
