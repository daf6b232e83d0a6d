// Internal to the desktop layer: the Qt images behind canvases and pictures (for the widgets that
// show picture boxes and image controls), and the painter canvas that printer pages draw with.
#pragma once

#include <QFont>
#include <QImage>
#include <QRectF>
#include <QString>

#include <string>

#include "platform/canvas.h"

class QPainter;
class QPaintDevice;
class QPrinter;

namespace ui::qt {

// True when a QGuiApplication exists (text and fonts need one).
bool hasGuiApplication();

// The family that text in the font `name` is shown and drawn in, by widgets and painters alike:
// the family the system's font configuration gives the name (itself where the system has it,
// or one it puts in its place, as its metric twin for "Courier New"), and Arial's where it knows
// nothing closer to the name than the face that any unknown name gets ("Tahoma" is then Arial,
// as the program wants it, and never a wider face that would push text laid out for it into its
// neighbours). An empty name is Arial.
QString fontFamilyFor(const std::string& name);
// A font as the widgets show it and the painters draw it: in the family fontFamilyFor gives, its
// size held between 1 and 1000 points (8.25 for a size that is not a positive number) and its
// width between 50 and 200 per cent.
QFont toQFont(const Font& font);
// The family the toolkit draws a family name in (the name itself where the system has it or the
// font system has no answer).
QString drawnFamily(const QString& family);
// An SVG text whose text elements name, for each font family, the family the toolkit draws it in
// (the same faces, found without the toolkit's search).
QByteArray withDrawnFamilies(const QByteArray& svg);
// Reads the font system's configuration and matches the names every start asks for: run on a
// thread of its own while the application connects to the display, and joined before any text.
void readFontSystem();

// The image of an off-screen canvas (Format_RGB32).
const QImage& imageOf(const ImageCanvas& canvas);
// The image of a picture; a null image for a null picture.
QImage imageOf(const Picture& picture);
// Waits for the pictures still being drawn on threads of their own (before the application,
// whose fonts they use, goes).
void finishDrawingAhead();
// Paints a picture drawn from SVG anew into a target rectangle of another size than its pixels
// (sharp at any size); false when it has no SVG or the size is its own (then paint the pixels).
bool paintVectorPicture(QPainter& painter, const Picture& picture, const QRectF& target);
// A picture sharing the pixels of an image.
Picture pictureFromImage(const QImage& image);

// The printer device the next print job goes to, for the printer set-up dialog; nullptr while
// the printer records pages for tests or without a QGuiApplication.
QPrinter* printerDevice();

// A canvas over a painter that someone else keeps active (a printer page). With a null painter
// it only measures text (on `device`, or with the recording metrics when there is none).
class PainterCanvas : public Canvas {
public:
    PainterCanvas(QPainter* painter, QPaintDevice* device, int width, int height, double dpi);

    int width() const override { return w_; }
    int height() const override { return h_; }
    double dpi() const override { return dpi_; }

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

    // Raster operations (the inverting pen) only work on images; a printer draws them plainly.
    bool rasterOps = true;

private:
    QPainter* painter_;
    QPaintDevice* device_;
    int w_, h_;
    double dpi_;
};

}  // namespace ui::qt
