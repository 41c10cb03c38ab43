/*
 * Packs a colour into one integer and unpacks it, and holds the default colours of a session. For
 * example, rgbColour(255, 0, 255) is 255 | 0 | (255 << 16) = 16711935, and blueOf gives back 255.
 */
#pragma once

#include <cstdint>

namespace vortilo {

// A colour number: red in the low byte, green in the middle, blue in the high byte.
using ColourNumber = std::int32_t;

constexpr int redOf(ColourNumber c) { return c & 0xFF; }
constexpr int greenOf(ColourNumber c) { return (c >> 8) & 0xFF; }
constexpr int blueOf(ColourNumber c) { return (c >> 16) & 0xFF; }
constexpr ColourNumber rgbColour(int r, int g, int b) { return r | (g << 8) | (b << 16); }

// The 16 fixed palette colours.
constexpr ColourNumber paletteColour(int n)
{
    constexpr ColourNumber table[16] = {
        rgbColour(0, 0, 0),      rgbColour(0, 0, 128),     rgbColour(0, 128, 0),
        rgbColour(0, 128, 128),  rgbColour(128, 0, 0),     rgbColour(128, 0, 128),
        rgbColour(128, 128, 0),  rgbColour(192, 192, 192), rgbColour(128, 128, 128),
        rgbColour(0, 0, 255),    rgbColour(0, 255, 0),     rgbColour(0, 255, 255),
        rgbColour(255, 0, 0),    rgbColour(255, 0, 255),   rgbColour(255, 255, 0),
        rgbColour(255, 255, 255)};
    // The mask keeps any n inside the table: 17 gives entry 1, and -1 gives entry 15.
    return table[n & 15];
}

struct Colours {
    // The defaults are in packed form: 65535 is red and green 255, 16711680 is blue 255 alone,
    // 16776960 is green and blue 255, and 255 is red alone.
    ColourNumber trajectory = 65535;
    ColourNumber velocity = 16711680;
    ColourNumber field = 16776960;
    ColourNumber force = 255;
    ColourNumber frame = 0;
    ColourNumber axes = 0;
    ColourNumber tool = paletteColour(1);
    ColourNumber freehand = 0;
    ColourNumber magneticArrow = paletteColour(7);
};

}  // namespace vortilo
