#pragma once

#include "ForcesFixture.h"

#include "ui/forces/CentralForceCommands.h"
#include "ui/forces/FrictionCommands.h"
#include "ui/forces/FrictionFrame.h"
#include "ui/scene/redraw/SceneRedraw.h"
#include <QPushButton>
#include <QScrollBar>

namespace vortilo::testing {

// The forces fixture with the friction, spring and central-force commands,
// and the origin placed in the drawing area.
struct LawFixture : ForcesFixture {
    FrictionCommands* friction = nullptr;
    CentralForceCommands* central = nullptr;
    static constexpr QPointF kOrigin{4000, 3000};

    LawFixture()
    {
        // The full redraw, so that what a command leaves to it is drawn.
        window->addCommands<SceneRedraw>();
        friction = &window->addCommands<FrictionCommands>();
        central = &window->addCommands<CentralForceCommands>();
        placeOrigin(kOrigin);
    }

    FrictionFrame& frame() { return friction->frictionFrame(); }
    QLineEdit* txth() { return frame().coefficientBox(); }
    bool frameShown() { return frame().isVisibleTo(window.get()); }
    // Types a coefficient in Txth, then Enter.
    void enterCoefficient(const QString& text)
    {
        txth()->setText(text);
        QTest::keyClick(txth(), Qt::Key_Return);
    }
    void clickOk() { QTest::mouseClick(frame().okButton(), Qt::LeftButton); }

    void answer(std::initializer_list<const char*> texts)
    {
        for (const char* t : texts) dialogs->queueInput(QString::fromUtf8(t));
    }
    // The input boxes asked so far.
    std::vector<ScriptedDialogs::Call> inputs() const
    {
        std::vector<ScriptedDialogs::Call> out;
        for (const auto& c : dialogs->calls)
            if (c.kind == ScriptedDialogs::Kind::Input) out.push_back(c);
        return out;
    }
    // Canvas point of a position given relative to the origin in metres.
    QPointF at(double X, double Y)
    {
        const WorldFrame& f = session().frame;
        return QPointF((f.originX + X) / f.metresPerUnit, (f.originY - Y) / f.metresPerUnit);
    }
};

}  // namespace vortilo::testing
