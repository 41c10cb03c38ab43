#pragma once

// Canvas user coordinates: (0, 0) top-left, (12000, 8010) bottom-right,
// y downwards. 390 canvas units are shown as 1 cm.
namespace vortilo {

inline constexpr double kUnitsPerCentimetre = 390.0;
inline constexpr double kCanvasRight = 12000.0;
inline constexpr double kCanvasBottom = 8010.0;

struct WorldFrame {
    // Client-area corners in canvas units; the zoom changes them.
    double canvasLeft = 0, canvasTop = 0, canvasRight = kCanvasRight, canvasBottom = kCanvasBottom;
    // Drawing area, canvas units.
    double areaLeft = 1000, areaRight = 11700, areaTop = 900, areaBottom = 7200;
    double metresPerUnit = 1.0 / 390.0;  // m per canvas unit
    double originX = 0, originY = 0;     // m from the canvas top-left, y down; both 0: no origin
    double axisAngle = 0;                // degrees, counter-clockwise; 0: no changed axes
    bool axesDrawn = false;
    double zoomFactor = 1;  // 1, or 8 after a zoom
    bool zoomed = false;
    bool positionScaleSet = false;
    // Modifier Origine: the point chosen (m from the canvas top-left), made the
    // origin by the next redraw while newOriginPending is set.
    double chosenOriginX = 0, chosenOriginY = 0;
    bool newOriginPending = false;

    bool hasOrigin() const { return originX != 0 || originY != 0; }
    double areaWidthMetres() const { return (areaRight - areaLeft) * metresPerUnit; }
    double areaHeightMetres() const { return (areaBottom - areaTop) * metresPerUnit; }
    // Displayed coordinates (axes through O, Y upwards) of a point in canvas metres.
    double shownX(double x) const { return x - originX; }
    double shownY(double y) const { return originY - y; }
};

struct VectorScales {
    double velocity = 5.0 / 390.0;   // m/s per canvas unit
    double force = 1.0 / 390.0;      // N per canvas unit
    double field = 10000.0 / 390.0;  // V/m per canvas unit
    double gravity = 5.0 / 390.0;    // N/kg per canvas unit
    bool velocityScaleSet = false;
    bool fieldScaleSet = false;
    bool forceScaleSet = false;
};

}  // namespace vortilo
