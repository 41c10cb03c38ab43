#pragma once

#include "acquisition/ImagePointing.h"
#include "acquisition/PointNudge.h"
#include "shell/Dialogs.h"
#include "tracking/PointTracker.h"
#include "ui/images/ImageMenuTable.h"
#include "ui/video/TrackingDriver.h"
#include <QMainWindow>
#include <QTimer>
#include <array>
#include <memory>
#include <optional>
#include <vector>

class QAction;
class QLabel;
class QMenu;

namespace vortilo {

class LauncherWindow;
class MainWindow;
class Surface;
class ZoomView;
struct MarkView;
class PictureSequence;
struct ImageMarksView;

// The value labels of the window: N°, x (m), y (m), t (s).
enum class ImageLabel { Number, X, Y, T };
// The five panels of its status bar.
enum class ImagePanel { File, Dt, Scale, Orientation, Points };

// traitebmp, "Traitement d'images": the pointing of a numbered sequence of
// pictures (one or two points on each), its ruler, the surface calculators,
// the exports and the hand-over to the main window. The logic is
// ImagePointing's; this window shows the pictures, draws on them and runs
// the items.
class ImageWindow : public QMainWindow {
    Q_OBJECT

public:
    ImageWindow(MainWindow& window, LauncherWindow& launcher);
    ~ImageWindow() override;

    // The main window's "&Ouvrir" chose a picture: a new pointing on its
    // sequence, window shown.
    void openSequence(const QString& path);

    // ---- Items (also run by the menu) ----
    void reopen();  // "&Ouvrir"
    void startScale();
    void startOrigin();
    void next();
    void previous();
    void erase();
    void setYAxisDown(bool down);
    void setTwoPoints(bool two);
    void align(bool alongX);
    void exportFile(int exportKind);
    void copyToClipboard();
    void showLauncher();
    void calculate(SurfaceShape shape);
    void handOver(PointChoice which);
    void help();
    // "Suivi &automatique": from the picture shown, once pointed, the object
    // is found on each next picture and recorded as "&Suivant" and a click
    // would, one picture per tick of the tracking driver.
    void startTracking();
    void stopTracking();
    bool tracking() const;
    TrackingDriver& trackingDriver() const { return *trackingDriver_; }

    // ---- Pointer, picture units ----
    void pressAt(QPointF at);
    void moveTo(QPointF at);
    void releaseAt(QPointF at);

    QAction& action(ImageMenuId id) const { return *actions_[std::size_t(id)]; }
    QMenu* menu(ImageMenuId id) const { return menus_[std::size_t(id)]; }
    QString labelText(ImageLabel label) const;
    QString panelText(ImagePanel panel) const;
    ZoomView& pane() const { return *pane_; }
    ImagePointing& pointing() { return pointing_; }
    const PictureSequence* sequence() const { return sequence_.get(); }
    bool rewinding() const { return rewindTimer_.isActive(); }
    // Ends a rewind of "&Effacer" at once (tests, and any other item).
    void finishRewind();

protected:
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void buildMenus();
    void buildControls();
    void bindItems();
    void loadSequence(const QString& path);
    bool showNumber(int number);
    void applyItems();
    void showLabels(int image, PointChoice which);
    void showZeroLabels();
    void setLabel(ImageLabel label, const QString& text);
    void setPanel(ImagePanel panel, const QString& text);
    void showStatusPanels();
    void placePanels();
    void redrawPicture(int firstPoint1, bool originLabel);
    void drawDrawing(int current, int firstPoint1, bool originLabel);
    void rewindTick();
    void restoreLastImage();
    void readForRoom();
    void prompt(const QString& text);
    void defaultPrompt();
    void showRulerLength(double metres);
    void stepMessage(const PictureStep& step, const QString& failure);
    PictureFiles files(QString& failure);
    void updatePointer();
    // A press on the picture, by the user or by the tracking.
    void recordPress(QPointF at);
    bool trackNextPicture();
    void endTracking(const QString& message);
    // Picture units per pixel of the picture shown (decoded at its shown size).
    double unitsPerShownPixel() const;

    // The picture's zoom, marks and arrow keys (ImageWindowPicture.cpp).
    void connectPane();
    void paintPictureMarks(Surface& surface, const MarkView& view);
    void nudgeRecorded(QPointF units);
    // The room the pictures are decoded for: the view's when fitted, their
    // own size when zoomed.
    QSize pictureBox() const;
    // What the picture shows over the photo, drawn at every paint.
    struct Drawing {
        bool signOnly = true;  // the bare picture: the scale gesture, Effacer
        int current = 0;
        std::optional<std::pair<QPointF, QPointF>> band;  // a drag under way
        struct Ruler {
            QPointF from, to;
            QString text;
        };
        std::optional<Ruler> ruler;  // the last length measured
    };
    Drawing drawing_;
    RecordedPoint recorded_;
    bool zoomHelpShown_ = false;

    MainWindow& w_;
    LauncherWindow& launcher_;
    ImagePointing pointing_;
    std::unique_ptr<PictureSequence> sequence_;
    FileDialogState openDialog_;
    FileDialogState exportDialog_;
    ZoomView* pane_ = nullptr;
    std::array<QAction*, kImageMenuCount> actions_{};
    std::array<QMenu*, kImageMenuCount> menus_{};
    std::array<QLabel*, 4> labels_{};
    std::array<QLabel*, 5> panels_{};
    QTimer rewindTimer_;  // "&Effacer" runs the sequence backwards
    QTimer roomTimer_;    // the picture is read again once a resize settles
    std::optional<QPointF> anchor_;
    QPointF dragEnd_;
    bool dragging_ = false;
    // Which marks the picture shows now, for a redraw after a click.
    int shownFirstPoint1_ = 1;
    bool shownOriginLabel_ = true;
    bool wasMinimised_ = false;
    TrackingDriver* trackingDriver_ = nullptr;
    std::vector<PointTracker> trackers_;
};

}  // namespace vortilo
