#pragma once

#include "acquisition/ViewZoom.h"
#include <QAbstractScrollArea>
#include <QImage>
#include <functional>
#include <optional>

class QStatusBar;

namespace vortilo {

class Surface;

// Where the marks of a picture are drawn: a surface whose user rectangle is
// `units` (picture units, those of PictureFit), with marks sized in twips of
// the screen (unitsPerTwip picture units each). `twips` is the same surface
// in screen twips with 0 at the top-left corner of the picture in view, for
// the axes sign. In the loupe the marks are drawn enlarged, without the sign.
struct MarkView {
    QRectF units;
    QRectF twips;
    double unitsPerTwip = 1;
    bool loupe = false;
};

// The picture of an acquisition window, fitted to the room it has or zoomed:
// "+" and "-" (and Ctrl + wheel) zoom about the pointer up to 16 screen
// pixels per picture pixel, "0" fits it again, the middle button or Space
// held with a drag pans it, and so do the scroll bars. "L" shows a loupe
// that follows the pointer. The marks are drawn over the picture at every
// paint by the window's painter, so they follow the zoom.
//
// Positions are reported in picture units, in doubles: a pointer on a
// screen pixel stands for the centre of that pixel, so at zoom 4 a click
// lands within 1/8 of a picture pixel of what the screen shows there.
class ZoomView : public QAbstractScrollArea {
    Q_OBJECT

public:
    using MarksPainter = std::function<void(Surface&, const MarkView&)>;

    explicit ZoomView(QWidget* parent = nullptr);
    ~ZoomView() override;

    // The picture shown, standing for a film picture of `filmPixels` (its
    // own size when empty): a picture decoded smaller is shown enlarged.
    void setPicture(const QImage& picture, QSize filmPixels = {});
    const QImage& picture() const { return picture_; }
    QSize filmSize() const { return film_; }
    double unitsPerPixel() const { return unitsPerPixel_; }
    QSizeF pictureUnits() const { return QSizeF(film_) * unitsPerPixel_; }

    void setMarksPainter(MarksPainter painter);
    // The pointer over the picture when neither a pan nor the loupe has it.
    void setPictureCursor(Qt::CursorShape shape);
    // The marks changed: they are painted again.
    void refreshMarks();

    // Viewport point to picture units (continuous: a pixel's centre is at
    // +0.5), and the viewport pixel that shows a position.
    QPointF unitsAt(QPointF viewportPoint) const;
    QPoint viewportPixelOf(QPointF units) const;
    bool onPicture(QPointF units) const;

    const ViewZoom& zoom() const { return zoom_; }
    void zoomIn();
    void zoomOut();
    void fitToWindow();
    // The given scale (screen pixels per picture pixel) about a viewport point.
    void zoomTo(double scale, QPointF viewportPoint);
    // Shows the picture point at units in the middle of the view.
    void centreOn(QPointF units);

    void setLoupe(bool on);
    bool loupe() const { return loupe_; }
    // Screen pixels per picture pixel in the loupe.
    double loupeScale() const;
    static constexpr int kLoupeSide = 181;  // odd: the cross on a pixel

    // The French help shown the first time a film is opened.
    static QString zoomHelp();
    // Shows it in a status bar whose panels make room for it while it is
    // there; it goes at the first zoom, or after half a minute.
    void showHelpIn(QStatusBar& bar);

signals:
    void pressed(QPointF units, Qt::MouseButton button);
    void moved(QPointF units, Qt::MouseButtons buttons);
    void released(QPointF units, Qt::MouseButton button);
    // An arrow key: move the point just recorded by this much (picture units).
    void nudged(QPointF unitsDelta);
    void loupeToggled(bool on);
    void zoomChanged(double scale);
    // The room for the picture changed size.
    void roomChanged(QSize room);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    bool viewportEvent(QEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void afterZoom();
    void syncScrollBars();
    void updateCursor();
    // The picture from picture pixels `from` to the rectangle `to` of a device.
    // The main view smooths the fitted picture; the loupe shows pixels.
    void drawPicture(QPainter& painter, const QRectF& from, const QRectF& to, double scale,
                     bool mainView);
    const QImage& reducedPicture(double scale);
    // The window's marks on a device showing the picture at `scale` with
    // its top-left corner at `offset`.
    void paintMarks(QPaintDevice* device, QPointF offset, double scale, bool loupe);
    void paintLoupe(QPainter& painter);
    QPointF zoomAnchor() const;

    QImage picture_;
    QSize film_{1, 1};
    double unitsPerPixel_ = 15;
    ViewZoom zoom_;
    MarksPainter marks_;
    // The picture reduced for a scale below 1, made once per picture and scale.
    QImage reduced_;
    qint64 reducedKey_ = 0;
    double reducedScale_ = 0;

    std::optional<QPointF> pointer_;  // viewport position of the pointer
    std::optional<QPointF> panFrom_;
    Qt::CursorShape pictureCursor_ = Qt::CrossCursor;
    bool spaceHeld_ = false;
    bool loupe_ = false;
    bool syncing_ = false;
};

}  // namespace vortilo
