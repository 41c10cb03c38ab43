#pragma once

#include "acquisition/TrajectoryView.h"
#include "render/acquisition/TrajectoryDrawing.h"
#include "shell/Dialogs.h"
#include "ui/printing/PrintWait.h"
#include "ui/video/trajectory/TrajectoryMenu.h"
#include <QPointer>
#include <QWidget>
#include <array>
#include <memory>
#include <optional>

class QAction;
class QLabel;
class QMenu;
class QMenuBar;

namespace vortilo {

class MainWindow;
class PrinterChooser;
class Surface;
class GraphCanvas;

// "Trajectoire (vidéo)": the companion of the video window. It shows the
// positions pointed so far from session.measuredPoints, reads and writes
// ".vid" files, and offers its own views and tools.
class VideoTrajectoryWindow : public QWidget {
    Q_OBJECT

public:
    explicit VideoTrajectoryWindow(MainWindow& window);
    ~VideoTrajectoryWindow() override;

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
    // A new video or a new scale: the next full redraw forgets the picked
    // origin, unless an origin is picked before it.
    void forgetOriginOnNextRedraw() { clearOriginOnRedraw_ = true; }

    // ---- Placement ----
    // The window stands just right of the video window (normal state).
    void setVideoWindow(QWidget* video);
    // Loading: grid, tools and zoom reset, the size chosen by the main
    // window's size and the drawing coordinates fixed from it. Showing the
    // window for the first time (or after it was closed) loads it.
    void load();
    // The drawing coordinates: width and height of the window's drawing, twips.
    QRectF drawingCoordinates() const;
    // The video picture's size in picture units: the drawing coordinates grow
    // (proportions kept) until the squeezed picture fits, so that marks low
    // on the picture and the scale segment are not drawn outside the window.
    void setPictureExtent(QSizeF units);

    // ---- Menu items ----
    QAction& action(TrajectoryMenuId id) const;
    QMenu& menu(TrajectoryMenuId id) const;

    // ---- Commands (bound to the items) ----
    void openFile();
    // "&Ouvrir" without the dialog: the ".vid" file named (from the command line).
    void openFileNamed(const QString& path);
    void saveFile();
    void printDrawing();
    void screenCopy();
    void eraseTrajectory();
    void refresh();
    void chooseNormalSize();
    void chooseReducedSize();
    void toggleGrid();
    void chooseOriginTool();
    void toggleDistanceTool();
    void chooseView(TrajectoryView view);
    void zoomIn();
    void zoomOut();
    void joinPoints();

    // Tests print to a file with their own chooser.
    void setPrinterChooser(std::unique_ptr<PrinterChooser> chooser);
    // The screen copy's wait ("&Copie d'écran").
    const PrintWait& copyWait() const { return copyWait_; }
    static QString screenCopyPrompt();
    static QString screenCopyDonePrompt();

    // ---- The mouse on the drawing, in its twips ----
    void pressAt(QPointF at, Qt::MouseButton button = Qt::LeftButton);
    void moveTo(QPointF at, Qt::MouseButtons buttons = Qt::LeftButton);
    void releaseAt(QPointF at, Qt::MouseButton button = Qt::LeftButton);

    // ---- State ----
    TrajectoryView view() const { return view_; }
    bool gridOn() const { return gridOn_; }
    const RelativeZoom& relativeZoom() const { return zoom_; }
    double measuredDistance() const { return measuredDistance_; }
    bool originToolOn() const { return originTool_; }
    bool distanceToolOn() const { return distanceTool_; }
    bool reduced() const { return reduced_; }
    QLabel& distanceCaption() const { return *distanceCaption_; }
    QLabel& distanceValue() const { return *distanceValue_; }
    Surface& surface();
    ColourNumber background() const { return kBackground; }

    static constexpr ColourNumber kBackground = paletteColour(7);

signals:
    // A ".vid" file was read into the session: the video window shows its
    // mode, orientation, dt and scale.
    void acquisitionFileRead();

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    bool screenCopyKey(QKeyEvent* event);
    void copyEnded(bool go);
    // After a ".vid" file was read: the window shows it.
    void showOpenedFile();
    void fixDrawingCoordinates();
    QSizeF pictureExtent_;
    QSizeF loadedDrawing_;
    void buildMenus();
    void refreshMenus();
    void setChecked(TrajectoryMenuId id, bool checked);
    // The picture of the view for the redraws.
    TrajectoryPicture picture(OriginMark origin, int highlighted) const;
    void showDistanceLabels(bool shown);
    void showDistance(double metres);
    // The resize steps for the window's state.
    void afterResize();
    void placeBesideVideo();
    void setReduced(bool reduced);

    MainWindow& w_;
    GraphCanvas* canvas_ = nullptr;
    QMenuBar* bar_ = nullptr;
    QLabel* distanceCaption_ = nullptr;
    QLabel* distanceValue_ = nullptr;
    std::array<QAction*, kTrajectoryMenuCount> actions_{};
    std::array<QMenu*, kTrajectoryMenuCount> menus_{};
    QPointer<QWidget> video_;
    FileDialogState dialog_;  // the window's own file dialog
    std::unique_ptr<PrinterChooser> printers_;
    PrintWait copyWait_;

    TrajectoryView view_ = TrajectoryView::BothPoints;
    bool gridOn_ = false;
    RelativeZoom zoom_;
    bool clearOriginOnRedraw_ = false;
    bool colourTarget_ = false;  // the next pending colour: false trajectory, true velocity
    double measuredDistance_ = 0;
    bool originTool_ = false;
    bool distanceTool_ = false;
    bool reduced_ = true;
    bool loaded_ = false;
    bool placing_ = false;
    // The distance being measured: its first end and the rubber segment drawn.
    std::optional<QPointF> distanceFrom_;
    std::optional<QPointF> rubberTo_;
};

}  // namespace vortilo
