// Helpers of the drawing tests: the GUI application that text needs, a surface that records its
// calls, and pixel counting on images.
#pragma once

#include <functional>

#include "platform/graphics.h"
#include "tests/support/gui_app.h"

namespace drawtest {

// Text and fonts need a QGuiApplication; it is made on first use and kept to the end.
inline void ensureApp() { q2k::testing::ensureGuiApplication("platform_draw_tests"); }

// A surface over one recording canvas (no retained image).
class RecordingSurface : public ui::SurfaceTarget {
public:
    explicit RecordingSurface(int w = 400, int h = 300) : canvas(w, h) {}
    ui::Canvas& drawTarget(bool) override { return canvas; }
    void clearTarget(bool, ui::Color c) override { canvas.clear(c); }
    int pixelWidth() const override { return canvas.width(); }
    int pixelHeight() const override { return canvas.height(); }
    ui::RecordingCanvas canvas;
    ui::Graphics g{*this};
};

inline bool isWhite(ui::Color c) { return c == ui::Color(255, 255, 255); }

struct Box {
    int left = 1 << 30, top = 1 << 30, right = -1, bottom = -1;
    int count = 0;
};

// The bounding box and count of the pixels that match.
inline Box pixelsWhere(const ui::Canvas& c, const std::function<bool(ui::Color)>& match) {
    Box b;
    for (int y = 0; y < c.height(); ++y)
        for (int x = 0; x < c.width(); ++x)
            if (match(c.pixel(x, y))) {
                b.left = std::min(b.left, x);
                b.right = std::max(b.right, x);
                b.top = std::min(b.top, y);
                b.bottom = std::max(b.bottom, y);
                ++b.count;
            }
    return b;
}

inline Box inked(const ui::Canvas& c) {
    return pixelsWhere(c, [](ui::Color p) { return !isWhite(p); });
}

}  // namespace drawtest
