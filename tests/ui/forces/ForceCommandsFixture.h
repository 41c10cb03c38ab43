#pragma once

#include "ForcesFixture.h"

#include "ui/forces/ForceCommands.h"
#include "ui/frame/FrameCommands.h"

namespace vortilo::testing {

// The forces fixture with the force commands plugged in and an origin placed.
struct ForceCommandsFixture : ForcesFixture {
    ForceCommands* forces = nullptr;
    static constexpr double kNewton = 390;  // canvas units per newton at the default scale

    ForceCommandsFixture()
    {
        auto& frame = window->addCommands<FrameCommands>(pieces().canvas);
        forces = &window->addCommands<ForceCommands>(pieces().canvas, pieces().modifyFrame, frame);
        placeOrigin(QPointF(2000, 6000));
        session().params.mass = 1;
        session().params.gravity = 9.81;
    }

    // "Ajouter" with a name, then the drag.
    void addForce(const QString& name, QPointF from, QPointF to)
    {
        dialogs->queueInput(name);
        trigger(MenuId::mnuajout);
        drag(from, to);
    }

    // Components a drag really gives once pixels have rounded its ends.
    VectorComponents dragged(QPointF from, QPointF to) const
    {
        const QPointF a = received(from), b = received(to);
        const double s = 1.0 / kNewton;
        return {s * (b.x() - a.x()), s * (a.y() - b.y())};
    }

    std::vector<ScriptedDialogs::Call> inputs() const
    {
        std::vector<ScriptedDialogs::Call> found;
        for (const auto& c : dialogs->calls)
            if (c.kind == ScriptedDialogs::Kind::Input) found.push_back(c);
        return found;
    }
};

}  // namespace vortilo::testing
