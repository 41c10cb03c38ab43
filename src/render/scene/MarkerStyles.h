#pragma once

#include "render/Surface.h"
#include <array>

namespace vortilo {

// How each trajectory point is drawn, by markerStyle 0..7. The options window
// shows the same table.
struct MarkerStyleInfo {
    enum class Kind { Marker, Line };

    Kind kind;
    MarkerShape shape;  // with Kind::Marker
    double halfSize;    // canvas units
    bool everyTenth;    // only the points whose index is a multiple of 10
    const char* label;  // lbltrace
    const char* icon;   // lbltraject caption
};

inline constexpr int kMarkerStyleCount = 8;

inline constexpr std::array<MarkerStyleInfo, kMarkerStyleCount> kMarkerStyles{{
    {MarkerStyleInfo::Kind::Marker, MarkerShape::Cross, 20, false, "croix rapprochées", "+"},
    {MarkerStyleInfo::Kind::Marker, MarkerShape::Dot, 0, false, "points rapprochés", "."},
    {MarkerStyleInfo::Kind::Line, MarkerShape::Dot, 0, false, "tracé continu", "/"},
    {MarkerStyleInfo::Kind::Marker, MarkerShape::Square, 20, false, "carrés rapprochés", "\u25C7"},
    {MarkerStyleInfo::Kind::Marker, MarkerShape::Cross, 30, true, "croix espacées", "+.+"},
    {MarkerStyleInfo::Kind::Marker, MarkerShape::Square, 60, true, "carrés espacés",
     "\u25C7.\u25C7"},
    {MarkerStyleInfo::Kind::Marker, MarkerShape::Cross, 100, false, "grandes croix", "+"},
    {MarkerStyleInfo::Kind::Marker, MarkerShape::Block, 120, true, "pavés espacés", "\u25A0"},
}};

// Tool tip of the styles that draw one point in ten.
inline constexpr const char* kOneInTenTip = "Tracé d'1 point sur 10 calculés";

// The style's entry, or nullptr for a value outside 0..7 (a damaged scene file).
inline const MarkerStyleInfo* markerStyleInfo(int style)
{
    return style >= 0 && style < kMarkerStyleCount ? &kMarkerStyles[std::size_t(style)] : nullptr;
}

}  // namespace vortilo
