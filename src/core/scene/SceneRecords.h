#pragma once

#include "forces/ForceList.h"
#include <cstddef>

namespace vortilo {

// The records of a scene file in file order, shared by the writer and the
// reader so that both always agree. A is the writer or the reader (see
// SceneRecordWriter and SceneRecordReader for what each field kind means);
// S is Session or const Session.

template <typename Store>
constexpr int maxSceneCount()
{
    return Store::kSlots - 1;
}

// The records of a store of two-point shapes (rectangles, segments), from
// slot 0 to the prepared free slot: x1, y1, x2, y2, colour.
template <typename A, typename Store>
void twoPointRecords(A& a, Store& store)
{
    for (int i = 0; i <= store.count; ++i) {
        auto& shape = store.items[static_cast<std::size_t>(i)];
        const bool free = i == store.count;
        a.slotNumber(shape.x1, free);
        a.slotNumber(shape.y1, free);
        a.slotNumber(shape.x2, free);
        a.slotNumber(shape.y2, free);
        a.colour(shape.colour);
        a.endRecord();
    }
}

template <typename A, typename S>
void sceneRecords(A& a, S& s)
{
    auto& frame = s.frame;
    auto& scales = s.scales;
    auto& colours = s.colours;
    auto& model = s.forces;
    auto& list = s.forceList;
    auto& notes = s.annotations;

    // 1. drawing area
    a.number(frame.areaLeft);
    a.number(frame.areaRight);
    a.number(frame.areaBottom);
    a.number(frame.areaTop);
    a.colour(colours.frame);
    a.endRecord();
    // 2. scales, first copy
    a.number(frame.metresPerUnit);
    a.number(scales.velocity);
    a.number(scales.field);
    a.number(scales.force);
    a.endRecord();
    // 3. typed-scale flags
    a.bitFlag(frame.positionScaleSet);
    a.bitFlag(scales.velocityScaleSet);
    a.bitFlag(scales.fieldScaleSet);
    a.bitFlag(scales.forceScaleSet);
    a.endRecord();
    // 4. origin, axes, initial velocity
    a.number(frame.originX);
    a.number(frame.originY);
    a.colour(colours.trajectory);
    a.signedFlag(frame.axesDrawn);
    a.colour(colours.axes);
    a.number(s.initialVelocity.vx);
    a.number(s.initialVelocity.vy);
    a.colour(colours.velocity);
    a.endRecord();
    // 5. axes angle and fields
    a.number(frame.axisAngle);
    a.number(model.electricX);
    a.number(model.electricY);
    a.number(s.fields.electricBaseX);
    a.number(s.fields.electricBaseY);
    a.number(model.gravityY);
    a.number(model.magneticField);
    a.colour(colours.field);
    a.endRecord();
    // 6. counts
    a.count(list.count, ForceList::kMaxForces);
    a.count(notes.rectangles.count, maxSceneCount<decltype(notes.rectangles)>());
    a.count(notes.circles.count, maxSceneCount<decltype(notes.circles)>());
    a.count(notes.segments.count, maxSceneCount<decltype(notes.segments)>());
    a.count(notes.texts.count, maxSceneCount<decltype(notes.texts)>());
    a.endRecord();
    // 7. scales, second copy (force before field)
    a.number(frame.metresPerUnit);
    a.number(scales.velocity);
    a.number(scales.force);
    a.number(scales.field);
    a.endRecord();
    // forces 1..n
    for (auto& force : list.entries()) {
        a.number(force.pointX);
        a.number(force.pointY);
        a.number(force.fx);
        a.number(force.fy);
        a.singleColour(force.colour);
        a.text(force.name);
        a.endRecord();
    }
    // force balance
    auto& b = s.balance;
    a.number(b.sumX);
    a.number(b.sumY);
    a.number(b.unknown1X);
    a.number(b.unknown1Y);
    a.number(b.unknown2X);
    a.number(b.unknown2Y);
    a.colour(b.colour);
    a.bitFlag(b.showSum);
    a.bitFlag(b.showUnknown);
    a.bitFlag(b.showTwoUnknowns);
    a.number(b.direction1);
    a.number(b.direction2);
    a.endRecord();
    // rectangles 0..nR, the last one being the prepared free slot
    twoPointRecords(a, notes.rectangles);
    // circles 0..nC, two records each
    for (int i = 0; i <= notes.circles.count; ++i) {
        auto& c = notes.circles.items[static_cast<std::size_t>(i)];
        const bool free = i == notes.circles.count;
        a.slotNumber(c.centreX, free);
        a.slotNumber(c.centreY, free);
        a.slotSingle(c.radius, free);
        a.singleColour(c.colour);
        a.endRecord();
        a.integer(c.kind);
        a.number(c.startAngle);
        a.number(c.endAngle);
        a.endRecord();
    }
    // segments 0..nS
    twoPointRecords(a, notes.segments);
    // texts 0..nT-1, three records each
    for (int i = 0; i < notes.texts.count; ++i) {
        auto& t = notes.texts.items[static_cast<std::size_t>(i)];
        a.number(t.x);
        a.number(t.y);
        a.text(t.text);
        a.colour(t.colourChoice);
        a.endRecord();
        a.text(t.fontName);
        a.fontSize(t.fontSize);
        a.boolean(t.bold);
        a.boolean(t.italic);
        a.endRecord();
        a.boolean(t.underline);
        a.boolean(t.strikethrough);
        a.colour(t.colour);
        a.endRecord();
    }
    // simulation parameters
    a.number(s.params.mass);
    a.number(s.params.dt);
    a.number(s.params.charge);
    a.number(s.params.gravity);
    a.maxPoints(s.params.maxPoints);
    a.law(model.law);
    a.endRecord();
    // force-law constants
    a.number(model.frictionCoefficient);
    a.number(model.lawConstant);
    a.number(model.centreX);
    a.number(model.centreY);
    a.endRecord();
    // special forces and their names
    auto& sp = s.specialForces;
    a.number(sp.fluidX);
    a.number(sp.fluidY);
    a.number(sp.solidX);
    a.number(sp.solidY);
    a.number(sp.springX);
    a.number(sp.springY);
    a.endRecord();
    a.text(sp.fluidName);
    a.text(sp.solidName);
    a.text(sp.springName);
    a.endRecord();
}

}  // namespace vortilo
