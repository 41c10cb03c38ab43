#pragma once

#include "render/ImageSurface.h"
#include <QWidget>

namespace vortilo {

// The drawing area of a graph window or of the video trajectory window: a
// persistent image at the screen's device pixel ratio, so that lines and text
// stay sharp, drawn through surface() in the window's user units, which
// always cover the whole widget (the picture stretches with it). The mouse is
// reported in the same units.
class GraphCanvas : public QWidget {
    Q_OBJECT

public:
    GraphCanvas(const QRectF& userCoordinates, ColourNumber background, QWidget* parent = nullptr);

    ImageSurface& surface() { return surface_; }
    const ImageSurface& surface() const { return surface_; }
    QPointF toUser(QPointF widgetPoint) const;
    void setCoordinates(const QRectF& user);
    QRectF coordinates() const { return user_; }
    // Device pixels per widget pixel of the image now.
    double imageRatio() const { return ratio_; }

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
    bool event(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    // Makes the image match the widget; true when it changed.
    bool fitImage();

    ImageSurface surface_;
    QRectF user_;
    double ratio_ = 1;
    bool repaintPending_ = false;
};

}  // namespace vortilo
