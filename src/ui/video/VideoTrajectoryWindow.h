#pragma once

#include <QWidget>

namespace vortilo {

class MainWindow;

// "Trajectoire (vidéo)": the companion of the video window. It shows the
// positions pointed so far from session.measuredPoints, reads and writes
// ".vid" files, and offers its own views and tools.
class VideoTrajectoryWindow : public QWidget {
    Q_OBJECT

public:
    explicit VideoTrajectoryWindow(MainWindow& window);

    // The full redraw ("&Rafraîchir"). It establishes the origin of the
    // acquisition: session.frame.chosenOriginX/Y and session.acquisition.anchor
    // are left at O, which the exports and the hand-over read.
    void redessine();
    // While pointing: the marks of images 0..pointCount-1 with image
    // `highlighted` in red (the image the video window shows), the scale
    // segment and a picked origin; the origin itself is not changed.
    void drawPointingMarks(int highlighted);
    // A picked origin: red cross and "0" at (x, y) picture units.
    void markPickedOrigin(double x, double y);
    // The scale segment, its end crosses and its length (after "&Echelle").
    void drawScaleSegment();
    void clearDrawing();
    // The axes sign for session.acquisition.yAxisDown.
    void drawAxesSign();
    // "&Réinitialiser" of the video window: view "&Les 2 points", grid item
    // shown, options hidden; the window shown, restored if minimised.
    void resetViewForPointing();
    // "&Visualiser" exists in two-point pointing only.
    void setTwoPointMode(bool twoPoints);

signals:
    // A ".vid" file was read into the session: the video window shows its
    // mode, orientation, dt and scale.
    void acquisitionFileRead();
};

}  // namespace vortilo
