// One drawing interface in device pixels. A picture box on screen, an off-screen image and a
// printer page all implement it, so every drawing routine can paint any of them; the
// recording canvas keeps a list of the calls for tests.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/types.h"

namespace ui {

enum class PenStyle { Solid, Dash, Dot, DashDot, DashDotDot, Invisible };

struct Pen {
    Color color;
    double width = 1.0;  // device pixels; 1 is the thinnest line
    PenStyle style = PenStyle::Solid;
    bool invert = false;  // inverting draw mode: drawing the same line twice restores the pixels
};

// A picture that can be assigned to controls or painted into a rectangle.
// Pictures are cheap to copy (they share the pixels).
class Picture {
public:
    Picture();
    ~Picture();
    Picture(const Picture&);
    Picture& operator=(const Picture&);

    // A picture drawn from SVG text, rendered at the given pixel size (0 = the SVG's own size).
    static Picture fromSvg(const std::string& svgText, int widthPx = 0, int heightPx = 0);
    // The same, with the SVG text written by `writer` only when the picture is first needed (its
    // size, its pixels or a paint): a picture that is never looked at costs no text. Without
    // both sides given the text is written now.
    static Picture fromSvgWrittenWhenNeeded(std::function<std::string()> writer, int widthPx, int heightPx);
    // Starts drawing the pixels of a picture drawn from SVG (both sides given) on a thread of
    // their own, for a picture that is shown soon while other work goes on: their first use
    // takes them, waiting for the thread if it has not finished. Nothing for other pictures.
    void renderAhead() const;
    // A picture read from an image file (PNG, BMP, JPEG, SVG).
    static Picture fromFile(const std::string& path);
    bool isNull() const;
    int width() const;   // pixels
    int height() const;  // pixels
    Color pixel(int x, int y) const;

    struct Data;
    std::shared_ptr<Data> data;
};

class Canvas {
public:
    virtual ~Canvas() = default;
    virtual int width() const = 0;   // pixels
    virtual int height() const = 0;  // pixels
    // Dots per inch, for point-sized fonts (96 on screen, higher on a printer page).
    virtual double dpi() const { return 96.0; }

    virtual void clear(Color background) = 0;
    virtual void drawLine(PointF a, PointF b, const Pen& pen) = 0;
    // Axis-aligned box between two corners; fill is drawn first when given.
    virtual void drawRect(PointF a, PointF b, const Pen& pen, const Color* fill) = 0;
    // Ellipse about a centre; with start/end angles (radians, counter-clockwise from 3 o'clock) an
    // arc; `pie` joins the arc's ends to the centre (what a negative angle asks for).
    virtual void drawEllipse(PointF centre, double rx, double ry, const Pen& pen, const Color* fill) = 0;
    virtual void drawArc(PointF centre, double rx, double ry, double startRad, double endRad,
                         const Pen& pen, bool pieStart, bool pieEnd) = 0;
    virtual void drawPolygon(const std::vector<PointF>& points, const Pen& pen, const Color* fill) = 0;
    virtual void drawPoint(PointF p, const Pen& pen) = 0;
    // Text with its top-left corner at p.
    virtual void drawText(PointF topLeft, const std::string& text, const Font& font, Color color) = 0;
    virtual double textWidth(const std::string& text, const Font& font) const = 0;   // pixels
    virtual double textHeight(const Font& font) const = 0;                           // pixels
    virtual void drawPicture(const Picture& picture, PointF topLeft, double w, double h) = 0;
    virtual Color pixel(int x, int y) const = 0;
};

// An off-screen image of a fixed size, white until drawn on.
class ImageCanvas : public Canvas {
public:
    ImageCanvas(int width, int height, double dpi = 96.0);
    ~ImageCanvas() override;
    ImageCanvas(const ImageCanvas&) = delete;
    ImageCanvas& operator=(const ImageCanvas&) = delete;

    int width() const override;
    int height() const override;
    double dpi() const override;
    void resize(int width, int height);  // keeps nothing: the image becomes white

    void clear(Color background) override;
    void drawLine(PointF a, PointF b, const Pen& pen) override;
    void drawRect(PointF a, PointF b, const Pen& pen, const Color* fill) override;
    void drawEllipse(PointF centre, double rx, double ry, const Pen& pen, const Color* fill) override;
    void drawArc(PointF centre, double rx, double ry, double startRad, double endRad, const Pen& pen,
                 bool pieStart, bool pieEnd) override;
    void drawPolygon(const std::vector<PointF>& points, const Pen& pen, const Color* fill) override;
    void drawPoint(PointF p, const Pen& pen) override;
    void drawText(PointF topLeft, const std::string& text, const Font& font, Color color) override;
    double textWidth(const std::string& text, const Font& font) const override;
    double textHeight(const Font& font) const override;
    void drawPicture(const Picture& picture, PointF topLeft, double w, double h) override;
    Color pixel(int x, int y) const override;

    // Copies another image over this one (same size expected; the smaller area is copied).
    void copyFrom(const ImageCanvas& other);
    Picture toPicture() const;
    bool savePng(const std::string& path) const;

    struct Impl;
    std::unique_ptr<Impl> impl;
};

// Records every call as one line of text, for tests: "line 10,20 30,40 #ff0000 w1", ...
// Text is measured as 7 pixels a character and 13 pixels high at 8.25 points (scaled by size, and
// by dpi() / 96 for a canvas that reports another resolution, such as a recorded printer page).
class RecordingCanvas : public Canvas {
public:
    RecordingCanvas(int width = 640, int height = 480) : w_(width), h_(height) {}
    int width() const override { return w_; }
    int height() const override { return h_; }

    void clear(Color background) override;
    void drawLine(PointF a, PointF b, const Pen& pen) override;
    void drawRect(PointF a, PointF b, const Pen& pen, const Color* fill) override;
    void drawEllipse(PointF centre, double rx, double ry, const Pen& pen, const Color* fill) override;
    void drawArc(PointF centre, double rx, double ry, double startRad, double endRad, const Pen& pen,
                 bool pieStart, bool pieEnd) override;
    void drawPolygon(const std::vector<PointF>& points, const Pen& pen, const Color* fill) override;
    void drawPoint(PointF p, const Pen& pen) override;
    void drawText(PointF topLeft, const std::string& text, const Font& font, Color color) override;
    double textWidth(const std::string& text, const Font& font) const override;
    double textHeight(const Font& font) const override;
    void drawPicture(const Picture& picture, PointF topLeft, double w, double h) override;
    Color pixel(int, int) const override { return {}; }

    // One recorded call with its numbers, for tests that check positions.
    struct Op {
        std::string kind;            // "clear", "line", "rect", "ellipse", "arc", "polygon", "point", "text", "picture"
        std::vector<PointF> points;  // the call's points (corners, centre, vertices)
        double rx = 0, ry = 0;       // radii
        Color color;                 // pen or text colour
        bool filled = false;
        Color fill;
        std::string text;            // text calls
        Font font;
        double width = 1.0;
        bool invert = false;
    };
    std::vector<Op> ops;
    std::vector<std::string> log;  // the same calls as readable lines
    void reset() { ops.clear(); log.clear(); }

private:
    int w_, h_;
};

}  // namespace ui
