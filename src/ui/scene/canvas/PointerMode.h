#pragma once

#include <QPointF>

namespace vortilo {

// The pointer modes armed by the menu commands; each names one flag of
// PointerMode. Handlers of the canvas gestures register under one of them.
enum class PointerFlag : int {
    Segment,    // Ligne
    Rectangle,  // Rectangle; with Measure: energies point by point
    Circle,     // Cercle, Arc, Arc Connecté
    Freehand,   // Courbe; with Eraser: Gomme
    Eraser,
    Text,       // Ecrire, once a text was typed
    Origin,     // Origine
    NewOrigin,  // Modifier Origine
    Zoom,       // Zoom
    Velocity,   // Vitesse > Définir; with Measure: the velocity tool
    Field,      // Champ > E; with Measure: the acceleration tool
    Force,      // Forces > Ajouter
    ForceDrag,  // Forces > Déplacer
    Measure,    // every measuring tool
    Distance,   // with Measure: two-point tool
    Angle,      // with Measure: angle tool
};
inline constexpr int kPointerFlagCount = 16;

// All false at start-up and after Nouveau.
struct PointerMode {
    bool segmentMode = false;
    bool rectangleMode = false;
    bool circleMode = false;
    bool freehandMode = false;
    bool eraserMode = false;
    bool textMode = false;
    bool originMode = false;
    bool newOriginMode = false;
    bool zoomMode = false;
    bool velocityMode = false;
    bool fieldMode = false;
    bool forceMode = false;
    bool forceDragActive = false;
    bool measureMode = false;
    bool distanceMode = false;
    bool angleMode = false;

    bool& flag(PointerFlag f)
    {
        switch (f) {
        case PointerFlag::Segment: return segmentMode;
        case PointerFlag::Rectangle: return rectangleMode;
        case PointerFlag::Circle: return circleMode;
        case PointerFlag::Freehand: return freehandMode;
        case PointerFlag::Eraser: return eraserMode;
        case PointerFlag::Text: return textMode;
        case PointerFlag::Origin: return originMode;
        case PointerFlag::NewOrigin: return newOriginMode;
        case PointerFlag::Zoom: return zoomMode;
        case PointerFlag::Velocity: return velocityMode;
        case PointerFlag::Field: return fieldMode;
        case PointerFlag::Force: return forceMode;
        case PointerFlag::ForceDrag: return forceDragActive;
        case PointerFlag::Measure: return measureMode;
        case PointerFlag::Distance: return distanceMode;
        case PointerFlag::Angle: return angleMode;
        }
        return segmentMode;  // not reached
    }
    bool flag(PointerFlag f) const { return const_cast<PointerMode*>(this)->flag(f); }

    void clearAll() { *this = PointerMode{}; }
    // Arms one mode alone, as most commands do.
    void only(PointerFlag f)
    {
        clearAll();
        flag(f) = true;
    }
    bool any() const
    {
        for (int i = 0; i < kPointerFlagCount; ++i)
            if (flag(PointerFlag(i))) return true;
        return false;
    }
    // The modes in which a right click does nothing (it never leaves a mode).
    bool keepsRightClick() const
    {
        return zoomMode || measureMode || freehandMode || segmentMode || circleMode ||
               rectangleMode || fieldMode || velocityMode || forceMode;
    }
};

// Shared by the three canvas handlers. Canvas units, y downwards.
struct GestureState {
    // First point of the current gesture; a coordinate of 0 means "not set
    // yet" (each coordinate is tested on its own).
    QPointF anchor;
    QPointF dragEnd;             // end of the rubber band drawn last
    QPointF previousAnchor;      // anchor of the previous gesture
    bool gestureActive = false;  // from a left press until the next release

    void clearAnchor() { anchor = QPointF(0, 0); }
};

// The blinking selection of Supprimer and Déplacer.
struct SelectionState {
    bool selectionActive = false;
    int selectionCursor = 0;   // object blinking now
    int selectionChoice = -1;  // object chosen; -1 when none
    int blinkCounter = 0;
    int blinkCount = 100;  // blinks per object
    bool textFollowActive = false;

    // Ends the blinking of the current object (or the following of the text).
    void endBlink() { blinkCounter = blinkCount; }
};

}  // namespace vortilo
