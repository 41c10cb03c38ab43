#pragma once

#include "ui/support/ScriptedWindow.h"

#include "render/ImageSurface.h"
#include "render/QtColour.h"
#include "shell/ScriptedDialogs.h"
#include "ui/forces/FieldCommands.h"
#include "ui/forces/ModifyFrame.h"
#include "ui/forces/VelocityCommands.h"
#include "ui/platform/CanvasWidget.h"
#include "ui/scene/canvas/CanvasInteraction.h"
#include "ui/shell/MainWindow.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QtTest>
#include <memory>

namespace vortilo::testing {

// A shown main window with scripted dialogs and the velocity and field
// commands plugged in (or, for a whole-program test, every group). The
// canvas is driven with real mouse events.
struct ForcesFixture : vortilo::testing::ScriptedWindow {
    VelocityCommands* velocity = nullptr;
    FieldCommands* fields = nullptr;

    enum class Groups { VelocityAndFields, None, All };
    explicit ForcesFixture(Groups with = Groups::VelocityAndFields)
    {
        window->session().decimalComma = true;
        if (with == Groups::All) {
            installAll();
        } else if (with == Groups::VelocityAndFields) {
            velocity =
                &window->addCommands<VelocityCommands>(pieces().canvas, pieces().modifyFrame);
            fields = &window->addCommands<FieldCommands>(pieces().canvas, pieces().modifyFrame,
                                                         pieces().magneticFrame);
        }
        QVERIFY(showAt(1280, 770));
        canvas().setBeep({});
        canvas().setPopupShown(false);
    }

    Session& session() { return window->session(); }
    CanvasInteraction& canvas() { return pieces().canvas; }
    ModifyFrame& modifyFrame() { return pieces().modifyFrame; }
    void trigger(MenuId id) { window->action(id).trigger(); }

    // The origin placed at a canvas point, as the origin click leaves it.
    void placeOrigin(QPointF at)
    {
        Session& s = session();
        s.frame.originX = at.x() * s.frame.metresPerUnit;
        s.frame.originY = at.y() * s.frame.metresPerUnit;
        s.initialVelocity.baseX = at.x();
        s.initialVelocity.baseY = at.y();
        window->action(MenuId::mnuvitesse).setEnabled(true);
    }

    void mouse(QEvent::Type type, QPointF user, Qt::MouseButton button, Qt::MouseButtons buttons)
    {
        CanvasWidget* c = window->canvas();
        const QPointF pixel = c->toPixel(user);
        QMouseEvent event(type, pixel, c->mapToGlobal(pixel), button, buttons, Qt::NoModifier);
        QApplication::sendEvent(c, &event);
    }
    // Left press at `from`, two moves with the button held, release at `to`.
    void drag(QPointF from, QPointF to)
    {
        mouse(QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton);
        mouse(QEvent::MouseMove, (from + to) / 2, Qt::NoButton, Qt::LeftButton);
        mouse(QEvent::MouseMove, to, Qt::NoButton, Qt::LeftButton);
        mouse(QEvent::MouseButtonRelease, to, Qt::LeftButton, Qt::NoButton);
    }
    // Where the canvas really received a point (pixel rounding aside).
    QPointF received(QPointF user) const
    {
        CanvasWidget* c = window->canvas();
        return c->toUser(c->toPixel(user));
    }

    // Pixels of `colour` within 2 pixels of a canvas point.
    int pixelsNear(QPointF user, ColourNumber colour) const
    {
        const QImage& image = window->canvas()->surface().image();
        const QPoint p = window->canvas()->toPixel(user).toPoint();
        int n = 0;
        for (int dx = -2; dx <= 2; ++dx)
            for (int dy = -2; dy <= 2; ++dy) {
                const QPoint q = p + QPoint(dx, dy);
                if (image.valid(q) && (image.pixel(q) & 0xFFFFFF) == (toQRgb(colour) & 0xFFFFFF))
                    ++n;
            }
        return n;
    }

    std::vector<ScriptedDialogs::Call> messages() const { return dialogs->messages(); }
    QString lastMessage() const
    {
        const auto m = dialogs->messages();
        return m.empty() ? QString() : m.back().text;
    }
};

}  // namespace vortilo::testing
