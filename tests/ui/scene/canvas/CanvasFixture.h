#pragma once

#include "ui/support/ScriptedWindow.h"

#include "shell/ScriptedDialogs.h"
#include "ui/platform/CanvasWidget.h"
#include "ui/scene/canvas/CanvasInteraction.h"
#include "ui/shell/MainWindow.h"

#include <QApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QtTest>
#include <memory>

namespace vortilo::test {

// A shown main window whose canvas is exactly 1200 x 801 pixels, so that one
// pixel is 10 canvas units at the normal scale and mouse events land on
// round canvas coordinates. Beeps are counted and pop-up menus kept closed.
struct CanvasFixture : vortilo::testing::ScriptedWindow {
    CanvasInteraction* canvas = nullptr;
    int beeps = 0;
    Qt::MouseButtons held;

    // wholeProgram: every command group plugged in, as the program does.
    explicit CanvasFixture(bool wholeProgram = false)
    {
        if (wholeProgram) installAll();
        canvas = &pieces().canvas;
        canvas->setBeep([this] { ++beeps; });
        canvas->setPopupShown(false);
        if (!showAt(1400, 1000)) return;
        QWidget* client = window->centralWidget();
        window->resize(window->width() + 1200 - client->width(),
                       window->height() + 801 - client->height());
        QTRY_COMPARE(window->canvas()->size(), QSize(1200, 801));
        window->session().decimalComma = true;
    }

    Session& session() { return window->session(); }
    CanvasWidget* widget() const { return window->canvas(); }
    QPoint pixel(QPointF user) const { return widget()->toPixel(user).toPoint(); }

    void press(QPointF at, Qt::MouseButton button = Qt::LeftButton)
    {
        held |= button;
        QTest::mousePress(widget(), button, {}, pixel(at));
    }
    void moveTo(QPointF at)
    {
        if (held != Qt::NoButton) {
            QTest::mouseMove(widget(), pixel(at));
            return;
        }
        // QTest moves the system cursor for a move with no button held,
        // which the offscreen platform ignores: send the event itself.
        const QPoint p = pixel(at);
        QMouseEvent event(QEvent::MouseMove, p, widget()->mapToGlobal(p), Qt::NoButton,
                          Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(widget(), &event);
    }
    void release(QPointF at, Qt::MouseButton button = Qt::LeftButton)
    {
        held &= ~Qt::MouseButtons(button);
        QTest::mouseRelease(widget(), button, {}, pixel(at));
    }
    void drag(QPointF from, QPointF to)
    {
        press(from);
        moveTo((from + to) / 2);
        moveTo(to);
        release(to);
    }
    QRgb pixelAt(QPointF user) const { return widget()->surface().image().pixel(pixel(user)); }
};

}  // namespace vortilo::test
