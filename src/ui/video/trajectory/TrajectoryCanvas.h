#pragma once

#include "render/ImageSurface.h"
#include <QWidget>

namespace vortilo {

// The drawing area of the video trajectory window: a persistent image at the
// screen's device pixel ratio, drawn through surface() in the window's twips.
// Those coordinates are fixed when the window is loaded and stay when it is
// resized, so the picture stretches with the window. The mouse is reported
// in the same units.
class TrajectoryCanvas : public QWidget {
    Q_OBJECT

public:
    TrajectoryCanvas(ColourNumber background, QWidget* parent = nullptr);

    ImageSurface& surface() { return surface_; }
    const ImageSurface& surface() const { return surface_; }
    void setCoordinates(const QRectF& user);
    QRectF coordinates() const { return user_; }
    QPointF toUser(QPointF widgetPoint) const;

signals:
    void pressed(QPointF user, Qt::MouseButton button);
    void moved(QPointF user, Qt::MouseButtons buttons);
    void released(QPointF user, Qt::MouseButton button);
    // The image was made again at a new size or pixel ratio: the picture is
    // lost and the owner draws it again.
    void resized();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    bool fitImage();

    ImageSurface surface_;
    QRectF user_{0, 0, 3885, 4185};
    double ratio_ = 0;
    bool repaintPending_ = false;
};

}  // namespace vortilo
