#pragma once

#include "render/ImageSurface.h"
#include <QWidget>

namespace vortilo {

// The drawing canvas: shows a persistent image the size of the widget, drawn
// through surface() in user units, and reports the mouse in the same units.
class CanvasWidget : public QWidget {
    Q_OBJECT
public:
    explicit CanvasWidget(QWidget* parent = nullptr);

    ImageSurface& surface() { return surface_; }
    const ImageSurface& surface() const { return surface_; }

    // The user rectangle mapped onto the whole widget (left, top, width, height;
    // a negative height puts y upwards).
    void setUserCoordinates(const QRectF& user);
    QRectF userCoordinates() const { return surface_.coordinates(); }
    QPointF toUser(QPointF pixel) const { return surface_.toUser(pixel); }
    QPointF toPixel(QPointF user) const { return surface_.toPixel(user); }

    void setPointerShape(Qt::CursorShape shape);

signals:
    void pressed(QPointF user, Qt::MouseButton button, Qt::KeyboardModifiers modifiers);
    void moved(QPointF user, Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers);
    void released(QPointF user, Qt::MouseButton button, Qt::KeyboardModifiers modifiers);
    // The image was recreated at the widget's new size: the old picture is
    // kept at the top left until the owner redraws.
    void resized();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    ImageSurface surface_;
    bool repaintPending_ = false;
};

}  // namespace vortilo
