#pragma once

#include <QString>
#include <QStringList>

namespace vortilo {

// The segment dragged along an object of known length, picture units.
struct ScaleSegment {
    double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
    bool exists() const { return x1 != 0 || x2 != 0 || y1 != 0 || y2 != 0; }
};

// What the video and image windows share besides the pointed positions.
// The scale itself is WorldFrame::metresPerUnit (metres per picture unit),
// the origin picked on the picture is WorldFrame::chosenOriginX/Y, and dt is
// SimulationParameters::dt (= frameInterval x frameStep for a video).
struct AcquisitionState {
    QString acquisitionFile;      // full name of the video or picture opened
    bool yAxisDown = false;       // "y vers le bas"
    bool twoPoints = false;       // "&2 points" ticked
    int frameStep = 1;            // video frames per image: 1, or 3 for MPEG files
    double frameInterval = 0.04;  // s between two frames of the file
    double displayFactor = 0.66;  // x squeeze of the video trajectory window
    ScaleSegment scaleSegment;    // picture units
    QString scaleLengthText;      // the real length typed, as typed
    // The anchor of the acquisition gestures, picture metres; the trajectory
    // window's redraw leaves the origin of the measurements here.
    double anchorX = 0, anchorY = 0;
    // The text editor picked for the comment files; empty: the desktop's.
    QString commentEditor;
    // The files the windows read pictures from: no save may write over them.
    QString openVideo, openPicture;
    QStringList openMedia() const { return {openVideo, openPicture}; }
};

}  // namespace vortilo
