// Small value types shared by the desktop layer and the program.
#pragma once

#include <cstdint>
#include <string>

namespace ui {

// A colour as red, green and blue bytes (0..255).
struct Color {
    std::uint8_t r = 0, g = 0, b = 0;
    constexpr Color() = default;
    constexpr Color(int red, int green, int blue)
        : r(static_cast<std::uint8_t>(red)), g(static_cast<std::uint8_t>(green)),
          b(static_cast<std::uint8_t>(blue)) {}
    friend constexpr bool operator==(Color, Color) = default;
};

constexpr Color rgb(int r, int g, int b) { return Color(r, g, b); }

// The 16-colour palette by index (0 black ... 15 white); other indices wrap.
constexpr Color paletteColor(int index) {
    constexpr Color table[16] = {
        {0, 0, 0},       {0, 0, 128},   {0, 128, 0},   {0, 128, 128},
        {128, 0, 0},     {128, 0, 128}, {128, 128, 0}, {192, 192, 192},
        {128, 128, 128}, {0, 0, 255},   {0, 255, 0},   {0, 255, 255},
        {255, 0, 0},     {255, 0, 255}, {255, 255, 0}, {255, 255, 255}};
    return table[((index % 16) + 16) % 16];
}

struct Font {
    std::string name = "Arial";
    double size = 8.25;  // points
    bool bold = false;
    bool italic = false;
    bool underline = false;
    int stretch = 100;  // width of the letters in per cent of the face's own (a narrower cut below 100)
    friend bool operator==(const Font&, const Font&) = default;
};

// Geometry of a form or control, in twips (1/1440 inch; 15 twips per pixel at 96 dpi).
struct Rect {
    int left = 0, top = 0, width = 0, height = 0;
    friend bool operator==(const Rect&, const Rect&) = default;
};

struct PointF {
    double x = 0, y = 0;
};

// Mouse buttons as the event handlers receive them.
enum MouseButton { LeftButton = 1, RightButton = 2, MiddleButton = 4 };
// Shift state bits.
enum ShiftState { ShiftKey = 1, CtrlKey = 2, AltKey = 4 };

}  // namespace ui
