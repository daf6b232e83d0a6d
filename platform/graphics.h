// A drawing surface with a user coordinate system, a text cursor and drawing attributes, as
// picture boxes, forms and the printer page offer it. It draws onto a Canvas in device pixels.
//
// Coordinates: by default the surface measures in twips from its top-left corner
// (twipsPerPixel() twips a pixel on screen, 1440 an inch on a page). scale(x1, y1, x2, y2) sets a
// user window: (x1, y1) is the top-left corner and (x2, y2) the bottom-right one, so either axis
// can run either way (for example scale(0, 100, 100, 0) puts y = 0 at the bottom).
//
// Retained drawing: a surface keeps two images, the retained one and the visible one. With
// autoRedraw on, drawing lands in the retained image, and the visible picture becomes the retained
// image again (what was drawn with autoRedraw off is gone). With it off,
// drawing lands on the visible picture only (first refreshed from the retained image when that has
// changed since). cls() with autoRedraw on clears the retained image; with it off it puts the
// retained image back on view; both reset the cursor to the top-left corner of the user window.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/canvas.h"

namespace ui {

enum class ScaleMode { User = 0, Twips = 1, Pixels = 3 };
enum class DrawMode { CopyPen = 13, Invert = 6 };
enum class FillStyle { Solid = 0, Transparent = 1 };

// Where a surface draws; implemented by picture boxes, forms, the printer and the test surface.
class SurfaceTarget {
public:
    virtual ~SurfaceTarget() = default;
    // The canvas that receives drawing now: the retained image, or the visible one.
    virtual Canvas& drawTarget(bool retained) = 0;
    // With `retained`: clears the retained image to the background; otherwise puts the retained
    // image back on view.
    virtual void clearTarget(bool retained, Color background) = 0;
    // Something was drawn: repaint when convenient.
    virtual void targetChanged() {}
    // The canvas that measures text without drawing (a printer must not begin a page for it).
    virtual const Canvas& measureTarget(bool retained) { return drawTarget(retained); }
    virtual int pixelWidth() const = 0;
    virtual int pixelHeight() const = 0;
    virtual double twipsPerPixelX() const { return 15.0; }
    virtual double twipsPerPixelY() const { return 15.0; }
};

class Graphics {
public:
    explicit Graphics(SurfaceTarget& target) : target_(&target) {}
    Graphics(const Graphics&) = delete;
    Graphics& operator=(const Graphics&) = delete;

    // --- coordinate system
    void scale(double x1, double y1, double x2, double y2);  // user window, any corners
    void setScaleMode(ScaleMode mode);                        // Twips or Pixels reset the window
    ScaleMode scaleMode() const { return mode_; }
    double scaleLeft() const;
    double scaleTop() const;
    double scaleWidth() const;   // inner width in current units (negative when the axis runs right-to-left)
    double scaleHeight() const;  // inner height in current units (negative when the y axis runs upwards)
    int pixelWidth() const { return target_->pixelWidth(); }
    int pixelHeight() const { return target_->pixelHeight(); }
    // Conversions between user units and device pixels.
    PointF toPixels(double x, double y) const;
    PointF fromPixels(double px, double py) const;
    double pixelsPerUnitX() const;  // may be negative
    double pixelsPerUnitY() const;

    // --- cursor and attributes
    double currentX = 0, currentY = 0;
    Color foreColor{0, 0, 0};
    Color backColor{255, 255, 255};
    Color fillColor{0, 0, 0};
    FillStyle fillStyle = FillStyle::Transparent;
    int drawWidth = 1;  // pixels
    PenStyle drawStyle = PenStyle::Solid;
    DrawMode drawMode = DrawMode::CopyPen;
    Font font;
    bool fontTransparent = true;
    void setAutoRedraw(bool on) { autoRedraw_ = on; }
    bool autoRedraw() const { return autoRedraw_; }

    // --- drawing (user units); every call moves the cursor (currentX, currentY) as its comment says
    void cls();
    // Line from (x1, y1) to (x2, y2); the cursor moves to (x2, y2).
    void line(double x1, double y1, double x2, double y2, std::optional<Color> color = {});
    // Line from the cursor to (x2, y2).
    void lineTo(double x2, double y2, std::optional<Color> color = {});
    // Box between two corners; `filled` fills it with the line colour, otherwise the fill style applies.
    void box(double x1, double y1, double x2, double y2, std::optional<Color> color = {}, bool filled = false);
    void pset(double x, double y, std::optional<Color> color = {});
    // Circle of radius r (in x units); aspect = height / width; with start/end (radians) an arc,
    // a negative angle joins that end to the centre.
    void circle(double x, double y, double r, std::optional<Color> color = {},
                std::optional<double> start = {}, std::optional<double> end = {}, double aspect = 1.0);
    // Text at the cursor. With newline the cursor goes to the start of the next line (x = scaleLeft),
    // otherwise it stays after the text on the same line.
    void print(const std::string& text, bool newline = true);
    double textWidth(const std::string& text) const;  // user units (absolute)
    double textHeight(const std::string& text = "Ag") const;
    // The system polygon fill in device pixels, with the fore colour outline and the fill attributes.
    void polygonPixels(const std::vector<PointF>& pixelPoints);
    // A picture stretched into a rectangle given in user units.
    void paintPicture(const Picture& picture, double x, double y, double w, double h);

    SurfaceTarget& target() { return *target_; }

private:
    Pen pen(Color c) const;
    Canvas& canvas();
    SurfaceTarget* target_;
    ScaleMode mode_ = ScaleMode::Twips;
    double x1_ = 0, y1_ = 0, x2_ = 0, y2_ = 0;  // user window (only with ScaleMode::User)
    bool autoRedraw_ = false;
};

// Two images kept by every on-screen or off-screen surface, with the rule above.
class LayeredImages {
public:
    LayeredImages(int width, int height);
    Canvas& drawTarget(bool retained);
    void clearTarget(bool retained, Color background);
    void resize(int width, int height);  // both images become the background colour
    int width() const;
    int height() const;
    // What is on view now.
    const ImageCanvas& visible() const;
    ImageCanvas& retained();
    // Puts a background picture at the top-left corner of the retained image. It lands there
    // before anything else is drawn on the image or it is shown, so the pixels are the same as
    // if it were drawn at once; a picture cleared away (or resized away) before then is never
    // rendered.
    void setBasePicture(const Picture& picture);

private:
    void drawPendingPicture() const;
    mutable ImageCanvas retained_;
    ImageCanvas screen_;
    mutable std::optional<Picture> pending_;  // the background picture not yet drawn
    bool screenStale_ = true;  // the visible picture is the retained image
    Color background_{255, 255, 255};
};

// A surface over off-screen images, for tests and screenshots.
class ImageSurface : public SurfaceTarget {
public:
    ImageSurface(int width, int height) : images_(width, height) {}
    Canvas& drawTarget(bool retained) override { return images_.drawTarget(retained); }
    void clearTarget(bool retained, Color background) override { images_.clearTarget(retained, background); }
    int pixelWidth() const override { return images_.width(); }
    int pixelHeight() const override { return images_.height(); }
    const ImageCanvas& visible() const { return images_.visible(); }
    Graphics g{*this};

private:
    LayeredImages images_;
};

}  // namespace ui
