#pragma once

#include "acquisition/AcquisitionState.h"
#include "acquisition/MeasuredPoints.h"
#include "analysis/ComparisonState.h"
#include "analysis/MeasureState.h"
#include "export/ExportState.h"
#include "forces/ForceList.h"
#include "frame/WorldFrame.h"
#include "scene/AnnotationStores.h"
#include "shell/Colour.h"
#include "shell/Dialogs.h"
#include "shell/DisplayFormats.h"
#include "shell/Settings.h"
#include "simulation/ForceModel.h"
#include "simulation/PendulumState.h"
#include "simulation/RunState.h"
#include "simulation/SimulationParameters.h"
#include "simulation/TrajectoryStore.h"

namespace vortilo {

// The whole shared state of the program. The main window owns one and passes
// it by reference to every command handler.
struct Session {
    int commandCode = 10;  // last command chosen; tens digit = menu family
    bool simplified = false;
    bool decimalComma = true;
    DisplayFormats formats;
    Settings settings;
    Colours colours;

    WorldFrame frame;
    VectorScales scales;
    SimulationParameters params;
    ForceModel forces;
    ForceList forceList;
    ForceBalance balance;
    SpecialForces specialForces;
    InitialVelocity initialVelocity;
    VectorEditing vectorEdit;
    FieldDrawing fields;
    TrajectoryStore trajectory;
    RunState run;
    RunOptions runOptions;
    PendulumState pendulum;
    AnnotationStores annotations;
    MeasureState measure;
    FontChoice canvasFont;

    FileDialogState mainDialog;  // Dialogue1: its last name titles the scene
    bool sceneNamed = false;
    ExportState exports;

    // Video and picture acquisition.
    MeasuredPoints measuredPoints;
    AcquisitionState acquisition;

    // A model compared with the measured trajectory.
    ComparisonState comparison;
};

}  // namespace vortilo
