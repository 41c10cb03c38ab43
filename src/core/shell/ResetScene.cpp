#include "shell/ResetScene.h"

namespace vortilo {

namespace {

void resetFrame(WorldFrame& frame, double windowWidth, double windowHeight)
{
    frame.areaLeft = 885;
    frame.areaRight = windowWidth - 300;
    frame.areaTop = 700;
    frame.areaBottom = windowHeight - 1250;
    frame.originX = frame.originY = 0;
    frame.axisAngle = 0;
    // The axes hang on the origin: without one they would be drawn from the
    // canvas corner.
    frame.axesDrawn = false;
    frame.zoomed = false;
    frame.zoomFactor = 1;
    frame.canvasLeft = 0;
    frame.canvasTop = 0;
    frame.canvasRight = kCanvasRight;
    frame.canvasBottom = kCanvasBottom;

    const double s = frame.metresPerUnit;
    if ((s > kMinKeptPositionScale && s < kMaxKeptPositionScale) || s == 0)
        frame.metresPerUnit = 1.0 / kUnitsPerCentimetre;
}

void resetScales(VectorScales& scales)
{
    if (scales.velocity < kMaxResetVelocityScale) scales.velocity = 5.0 / kUnitsPerCentimetre;
    scales.field = 10000.0 / kUnitsPerCentimetre;
    scales.force = 1.0 / kUnitsPerCentimetre;
    scales.gravity = 5.0 / kUnitsPerCentimetre;
    scales.velocityScaleSet = scales.fieldScaleSet = scales.forceScaleSet = false;
}

void resetAnnotations(AnnotationStores& a)
{
    // Counters back to 0; slot 0 is the prepared slot and gets black.
    a.segments.count = 0;
    a.segments.items[0].colour = 0;
    a.rectangles.count = 0;
    a.rectangles.items[0].colour = 0;
    a.circles.count = 0;
    a.circles.items[0].colour = 0;
    a.circles.items[0].kind = 0;
    a.texts.count = 0;
    a.texts.items[0].colour = 0;
    a.texts.items[0].colourChoice = 0;
    a.freehandColour = 0;
    a.pendingColour = -1;
}

void resetColours(Session& session)
{
    Colours& c = session.colours;
    if (c.frame == 0) c.frame = paletteColour(14);
    c.axes = 0;
    c.freehand = 0;
    c.tool = paletteColour(1);
    c.magneticArrow = paletteColour(7);
    // Every free entry takes the force colour, so the friction and spring
    // vectors of an opened scene are drawn in it.
    session.forceList.fillColours(static_cast<float>(c.force));
}

void resetForces(Session& session)
{
    ForceModel& f = session.forces;
    f.law = ForceLaw::ConstantForces;
    f.frictionKind = FrictionKind::None;
    f.frictionCoefficient = 0;
    f.electricX = f.electricY = 0;
    f.magneticField = 0;
    // The centre only means something for the central and spring laws, which
    // are gone; a stale one would block "Modifier Origine".
    f.centreX = f.centreY = 0;

    session.forceList.count = 0;
    session.balance = ForceBalance{};
    session.balance.colour = paletteColour(11);
    session.specialForces = SpecialForces{};

    FieldDrawing& fields = session.fields;
    fields.electricBaseX = fields.electricBaseY = 0;
    fields.electricAngle = 0;
    fields.electricDrawn = false;
    fields.shownFieldValue = 0;
    fields.magneticStep = 0.001;
}

void resetRun(Session& session)
{
    RunState& run = session.run;
    run.vx = run.vy = 0;

    // Stop limits at the borders: right for x, top for y (metres from O, y up).
    const WorldFrame& frame = session.frame;
    run.xStop = frame.areaRight * frame.metresPerUnit - frame.originX;
    run.yStop = frame.originY - frame.areaTop * frame.metresPerUnit;
    run.xStopBelow = run.yStopBelow = false;

    if (session.params.maxPoints < kKeptMaxPoints) session.params.maxPoints = kDefaultMaxPoints;
    session.trajectory.pointCount = 0;
    session.runOptions.optionsConfirmed = false;
}

}  // namespace

void resetSceneState(Session& session, double windowWidth, double windowHeight)
{
    session.sceneNamed = false;
    resetFrame(session.frame, windowWidth, windowHeight);
    resetScales(session.scales);
    session.initialVelocity = InitialVelocity{};
    resetForces(session);
    resetAnnotations(session.annotations);
    resetMeasure(session.measure);
    resetColours(session);
    resetRun(session);
    session.pendulum.drawingSetting = 5;

    session.canvasFont = FontChoice{};  // Arial 9, plain, black
    session.settings.exportKind = 1;
}

}  // namespace vortilo
