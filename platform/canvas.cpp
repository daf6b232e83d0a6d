// Pictures, the off-screen image canvas, the painter canvas of printer pages and the recording
// canvas of the tests.
//
// Device pixels: a point at the whole pixel coordinate (x, y) is the pixel (x, y); coordinates
// are rounded to whole pixels before they are drawn, and lines are drawn without antialiasing,
// so thin technical lines stay crisp and an inverting line drawn twice restores every pixel.
// Nothing non-finite reaches the painter: a call with such a value draws nothing, and huge
// values are held within +/- 1e6 pixels.
#include "platform/canvas.h"

#include "model/text.h"

#include <QBuffer>
#include <QByteArray>
#include <QCoreApplication>
#include <QFont>
#include <QFontDatabase>
#include <QHash>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QPainter>
#include <QPolygonF>
#include <QSvgRenderer>

#include <algorithm>
#include <charconv>
#include <filesystem>
#include <exception>
#include <functional>
#include <future>
#include <optional>
#include <system_error>
#include <cmath>
#include <memory>
#include <mutex>
#include <numbers>
#include <utility>
#include <vector>

#include "platform/files.h"
#include "platform/qt_internal_canvas.h"

namespace ui {

namespace {
bool svgHasText(const QByteArray& bytes) { return bytes.contains("<text") || bytes.contains(":text"); }
}  // namespace

// An SVG text with its renderer, parsed the first time a picture of it needs its size or its
// pixels, and kept: every picture of the same text (at any size) shares it, and a picture
// painted anew at another size uses it again.
struct SvgSource {
    QByteArray bytes;
    bool hasText = false;
    // A text written only when first needed (its size, its pixels, a paint at another size): the
    // writer runs once and is dropped.
    std::function<std::string()> writer;
    std::unique_ptr<QSvgRenderer> renderer;
    // The pictures made of it, by the size they were asked for: the same text at the same size
    // is one picture, its pixels rendered once.
    std::vector<std::pair<QSize, std::weak_ptr<Picture::Data>>> pictures;

    void written() {
        if (!writer) return;
        bytes = QByteArray::fromStdString(writer());
        writer = nullptr;
        hasText = svgHasText(bytes);
    }
    bool withText() {
        written();
        return hasText;
    }
    QSvgRenderer& parsed() {
        written();
        // Text is given the family the toolkit draws its font in, which spares the renderer the
        // search for stand-ins of a name the system has no face of.
        if (!renderer)
            renderer = std::make_unique<QSvgRenderer>(hasText && qt::hasGuiApplication() ? qt::withDrawnFamilies(bytes)
                                                                                        : bytes);
        return *renderer;
    }
};

struct Picture::Data {
    // The pixels. A picture drawn from SVG gets them the first time they are needed (it is
    // painted at its own size, or its pixels are read): one that is never shown, or only ever
    // painted into rectangles of other sizes (a printed page), never rasterises.
    QImage image;
    // The SVG a picture was drawn from: painted into a rectangle of another size, the picture is
    // drawn anew from it, so that it stays sharp when enlarged on screen or printed.
    std::shared_ptr<SvgSource> svg;
    QSize asked;                // the size asked for (0: the SVG's own, or kept in proportion)
    std::optional<QSize> size;  // the pixel size, once known (empty: the SVG cannot be drawn)
    bool rendered = false;      // the SVG's pixels are in `image`
    // The pixels being drawn on a thread of their own (Picture::renderAhead), taken at their
    // first use; a picture that goes before that waits for the thread.
    std::future<QImage> ahead;
};

// The image and, while a drawing pass goes on, the one painter open on it. The painter begins
// with the first drawing call and ends before anything else touches the image (a read of its
// pixels, a copy, a fill, a resize), so a pass of many primitives pays for one painter; each call
// still sets and restores its own pen state, so the pixels are those of a fresh painter per call.
//
// A canvas of one colour (new and white, or just cleared) has no pixels of its own: they are made
// when it is first drawn on or its image is needed, so that the many canvases the windows make,
// size and clear before they are shown cost no memory until then.
struct ImageCanvas::Impl {
    QImage image;
    QSize size;                    // the size while the pixels are not made
    std::optional<Color> uniform;  // the pixels are not made yet: every one has this colour
    double dpi = 96.0;
    std::unique_ptr<QPainter> painter;  // declared after the image: ends before the image goes

    void reset(QSize newSize, Color colour = Color(255, 255, 255));  // a canvas of one colour
    QImage& pixels();
    int width() const { return uniform ? size.width() : image.width(); }
    int height() const { return uniform ? size.height() : image.height(); }
    bool empty() const { return width() <= 0 || height() <= 0; }
    QPainter& beginPass() {
        if (!painter) painter = std::make_unique<QPainter>(&pixels());
        return *painter;
    }
    void endPass() { painter.reset(); }
};

namespace {

constexpr double kPixelLimit = 1e6;
constexpr double kMaxPenWidth = 10000.0;
constexpr int kMaxImageSide = 16384;

bool finite(double v) { return std::isfinite(v); }

// A device coordinate ready for the painter: finite, held within the limit, on a whole pixel.
bool devicePoint(PointF p, QPointF& out) {
    if (!finite(p.x) || !finite(p.y)) return false;
    out = QPointF(std::floor(std::clamp(p.x, -kPixelLimit, kPixelLimit) + 0.5),
                  std::floor(std::clamp(p.y, -kPixelLimit, kPixelLimit) + 0.5));
    return true;
}

bool radius(double r, double& out) {
    if (!finite(r)) return false;
    out = std::min(std::abs(r), kPixelLimit);
    return true;
}

QColor qcolor(Color c) { return QColor(c.r, c.g, c.b); }

double penWidth(const Pen& pen) {
    return (finite(pen.width) && pen.width > 1.0) ? std::min(pen.width, kMaxPenWidth) : 1.0;
}

// The dash patterns of a thin pen (in pen widths).
QPen toQPen(const Pen& pen) {
    const double w = penWidth(pen);
    QPen q(qcolor(pen.color), w);
    q.setCosmetic(false);
    q.setJoinStyle(w > 1 ? Qt::RoundJoin : Qt::MiterJoin);
    q.setCapStyle(w > 1 ? Qt::RoundCap : Qt::SquareCap);
    switch (pen.style) {
        case PenStyle::Solid: break;
        case PenStyle::Invisible: q.setStyle(Qt::NoPen); break;
        case PenStyle::Dash: q.setDashPattern({18, 6}); q.setCapStyle(Qt::FlatCap); break;
        case PenStyle::Dot: q.setDashPattern({3, 3}); q.setCapStyle(Qt::FlatCap); break;
        case PenStyle::DashDot: q.setDashPattern({9, 6, 3, 6}); q.setCapStyle(Qt::FlatCap); break;
        case PenStyle::DashDotDot:
            q.setDashPattern({9, 3, 3, 3, 3, 3});
            q.setCapStyle(Qt::FlatCap);
            break;
    }
    return q;
}

int fontStretch(int stretch) { return std::clamp(stretch, 50, 200); }

double fontPoints(double size) { return (finite(size) && size > 0) ? std::clamp(size, 1.0, 1000.0) : 8.25; }

}  // namespace

QFont qt::toQFont(const Font& f) {
    QFont q;
    q.setFamilies({fontFamilyFor(f.name)});
    q.setPointSizeF(fontPoints(f.size));
    q.setBold(f.bold);
    q.setItalic(f.italic);
    q.setUnderline(f.underline);
    q.setStretch(fontStretch(f.stretch));
    return q;
}

namespace {

void setImageDpi(QImage& image, double dpi) {
    const int dpm = static_cast<int>(std::lround(dpi / 0.0254));
    // Only when it differs: a shared image would otherwise be copied.
    if (image.dotsPerMeterX() != dpm) image.setDotsPerMeterX(dpm);
    if (image.dotsPerMeterY() != dpm) image.setDotsPerMeterY(dpm);
}

double sanitizeDpi(double dpi) { return (finite(dpi) && dpi >= 1.0) ? std::min(dpi, 9600.0) : 96.0; }

// The metrics used where no fonts are available: 7 pixels a character and 13 pixels high at
// 8.25 points and 96 dpi.
double fallbackWidth(const std::string& text, const Font& font, double dpi) {
    return 7.0 * static_cast<double>(q2k::charCount(text)) * fontPoints(font.size) / 8.25 * dpi / 96.0 *
           fontStretch(font.stretch) / 100.0;
}
double fallbackHeight(const Font& font, double dpi) { return 13.0 * fontPoints(font.size) / 8.25 * dpi / 96.0; }

// A one-pixel image to measure text on at a given resolution.
QImage& probeImage(double dpi) {
    static QImage probe(1, 1, QImage::Format_RGB32);
    setImageDpi(probe, dpi);
    return probe;
}

// The painter state of one drawing call: every part of it that a drawing call uses is set here,
// and the composition mode is put back afterwards, so each call draws as on a fresh painter.
class PenScope {
public:
    PenScope(QPainter& p, const Pen& pen, bool rasterOps) : p_(p), mode_(p.compositionMode()) {
        p_.setRenderHint(QPainter::Antialiasing, false);
        p_.setPen(toQPen(pen));
        p_.setBrush(Qt::NoBrush);
        p_.setCompositionMode(pen.invert && rasterOps ? QPainter::RasterOp_NotDestination
                                                      : QPainter::CompositionMode_SourceOver);
    }
    ~PenScope() {
        if (p_.compositionMode() != mode_) p_.setCompositionMode(mode_);
    }
    PenScope(const PenScope&) = delete;
    PenScope& operator=(const PenScope&) = delete;

private:
    QPainter& p_;
    QPainter::CompositionMode mode_;
};

// The metrics of a font at a resolution, kept for the last few fonts measured on images (building
// a font and its metrics costs more than the measuring itself).
// The widths of the short texts measured in each font are kept too (a graph measures the same few
// numbers at every redraw).
struct ImageFontEntry {
    Font font;
    double dpi;
    QFontMetricsF metrics;
    std::vector<std::pair<std::string, double>> widths;

    double width(const std::string& text) {
        constexpr std::size_t kShortText = 16, kKeptWidths = 64;
        if (text.size() > kShortText) return metrics.horizontalAdvance(QString::fromStdString(text));
        for (const auto& [t, w] : widths)
            if (t == text) return w;
        const double w = metrics.horizontalAdvance(QString::fromStdString(text));
        if (widths.size() < kKeptWidths) widths.emplace_back(text, w);
        return w;
    }
};

ImageFontEntry& imageFont(const Font& font, double dpi) {
    static std::vector<std::unique_ptr<ImageFontEntry>> cache;
    for (const auto& e : cache)
        if (e->dpi == dpi && e->font == font) return *e;
    constexpr std::size_t kKept = 16;
    if (cache.size() >= kKept) cache.erase(cache.begin());
    cache.push_back(std::make_unique<ImageFontEntry>(
        ImageFontEntry{font, dpi, QFontMetricsF(qt::toQFont(font), &probeImage(dpi)), {}}));
    return *cache.back();
}

// The pixel size an SVG is drawn at for the size asked for (0: the SVG's own, or kept in
// proportion); empty when it cannot be drawn.
QSize svgPixelSize(QSvgRenderer& renderer, int widthPx, int heightPx) {
    if (!renderer.isValid()) return {};
    QSize size = renderer.defaultSize();
    if (widthPx > 0 && heightPx > 0) {
        size = QSize(widthPx, heightPx);
    } else if (widthPx > 0 && size.width() > 0) {
        size = QSize(widthPx, static_cast<int>(std::lround(double(widthPx) * size.height() / size.width())));
    } else if (heightPx > 0 && size.height() > 0) {
        size = QSize(static_cast<int>(std::lround(double(heightPx) * size.width() / size.height())), heightPx);
    }
    if (size.width() <= 0 || size.height() <= 0) return {};
    return size.boundedTo(QSize(kMaxImageSide, kMaxImageSide));
}

QImage renderSvg(QSvgRenderer& renderer, bool hasText, QSize size) {
    if (size.isEmpty()) return {};
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    if (image.isNull()) return {};
    image.fill(Qt::transparent);
    // Text in an SVG needs the font database, which needs a GUI application; without one the
    // picture keeps its size but stays empty.
    if (hasText && !qt::hasGuiApplication()) return image;
    QPainter p(&image);
    renderer.render(&p);
    return image;
}

// The sources of the pictures alive, by their text. Pictures are made and drawn on the GUI
// thread (a picture drawn ahead gets a copy of its text and hands back its pixels only); the
// lock only keeps the tables whole.
std::mutex g_svgMutex;
QHash<QByteArray, std::weak_ptr<SvgSource>> g_svgSources;
// The pictures whose pixels were set drawing on threads of their own.
std::vector<std::weak_ptr<Picture::Data>> g_drawnAhead;

// The picture of an SVG text at the size asked for: the one made before while it is alive, else
// a new one sharing the text's source.
std::shared_ptr<Picture::Data> svgPicture(const QByteArray& bytes, QSize asked) {
    const std::lock_guard<std::mutex> lock(g_svgMutex);
    std::shared_ptr<SvgSource> source = g_svgSources.value(bytes).lock();
    if (!source) {
        g_svgSources.removeIf([](const auto& entry) { return entry.value().expired(); });
        source = std::make_shared<SvgSource>();
        source->bytes = bytes;
        source->hasText = svgHasText(bytes);
        g_svgSources.insert(bytes, source);
    }
    auto& made = source->pictures;
    for (const auto& [size, picture] : made)
        if (size == asked)
            if (std::shared_ptr<Picture::Data> alive = picture.lock()) return alive;
    std::erase_if(made, [](const auto& entry) { return entry.second.expired(); });
    auto d = std::make_shared<Picture::Data>();
    d->svg = source;
    d->asked = asked;
    made.emplace_back(asked, d);
    return d;
}

// The pixel size of a picture; an SVG is parsed for it (empty: the SVG cannot be drawn).
QSize pixelSizeOf(Picture::Data& d) {
    if (!d.svg || d.rendered) return d.image.size();
    if (!d.size) d.size = svgPixelSize(d.svg->parsed(), d.asked.width(), d.asked.height());
    return *d.size;
}

Picture fromImage(QImage image) {
    Picture p;
    if (image.isNull()) return p;
    p.data = std::make_shared<Picture::Data>();
    p.data->image = std::move(image);
    return p;
}

// --- readable numbers for the recording log (locale independent)
std::string num(double v) {
    if (!finite(v)) return v != v ? "nan" : (v > 0 ? "inf" : "-inf");
    char buf[64];
    auto r = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed, 3);
    std::string s(buf, r.ptr);
    if (s.find('.') != std::string::npos) {
        while (!s.empty() && s.back() == '0') s.pop_back();
        if (!s.empty() && s.back() == '.') s.pop_back();
    }
    if (s == "-0") s = "0";
    return s;
}
std::string pt(PointF p) { return num(p.x) + "," + num(p.y); }
std::string hex(Color c) {
    static const char* digits = "0123456789abcdef";
    std::string s = "#";
    for (int v : {int(c.r), int(c.g), int(c.b)}) {
        s += digits[v >> 4];
        s += digits[v & 15];
    }
    return s;
}
std::string penText(const Pen& pen) {
    std::string s = hex(pen.color) + " w" + num(pen.width);
    switch (pen.style) {
        case PenStyle::Solid: break;
        case PenStyle::Dash: s += " dash"; break;
        case PenStyle::Dot: s += " dot"; break;
        case PenStyle::DashDot: s += " dashdot"; break;
        case PenStyle::DashDotDot: s += " dashdotdot"; break;
        case PenStyle::Invisible: s += " invisible"; break;
    }
    if (pen.invert) s += " inv";
    return s;
}
std::string fillText(const Color* fill) { return fill ? " fill " + hex(*fill) : std::string(); }

}  // namespace

// ---------------------------------------------------------------------------------------
// Qt access for the rest of the desktop layer.

namespace qt {

bool hasGuiApplication() { return qobject_cast<QGuiApplication*>(QCoreApplication::instance()) != nullptr; }

const QImage& imageOf(const ImageCanvas& canvas) {
    canvas.impl->endPass();  // the image is shown or copied: what was drawn must be in it
    return canvas.impl->pixels();
}

// The picture's pixels, drawn from its SVG when they are asked for the first time (or taken from
// the thread that drew them ahead).
const QImage& pixelsOf(Picture::Data& d) {
    if (d.ahead.valid()) {
        QImage drawn;
        try {
            drawn = d.ahead.get();
        } catch (const std::exception&) {
            // Nothing came back from the thread: the pixels are drawn here, as without it.
        }
        if (d.svg && !d.rendered && !drawn.isNull() && drawn.size() == pixelSizeOf(d)) {
            d.image = std::move(drawn);
            d.rendered = true;
        }
    }
    if (d.svg && !d.rendered) {
        const QSize size = pixelSizeOf(d);
        if (!size.isEmpty()) {
            QSvgRenderer& renderer = d.svg->parsed();
            d.image = renderSvg(renderer, d.svg->withText(), size);
        }
        d.rendered = true;
    }
    return d.image;
}

QImage imageOf(const Picture& picture) { return picture.data ? pixelsOf(*picture.data) : QImage(); }

void finishDrawingAhead() {
    std::vector<std::shared_ptr<Picture::Data>> pending;
    {
        const std::lock_guard<std::mutex> lock(g_svgMutex);
        for (const auto& d : g_drawnAhead)
            if (std::shared_ptr<Picture::Data> alive = d.lock()) pending.push_back(std::move(alive));
        g_drawnAhead.clear();
    }
    for (const auto& d : pending)
        if (d->ahead.valid()) d->ahead.wait();
}

bool paintVectorPicture(QPainter& painter, const Picture& picture, const QRectF& target) {
    if (picture.isNull() || !picture.data->svg) return false;
    if (std::lround(target.width()) == picture.width() && std::lround(target.height()) == picture.height())
        return false;  // the pixels have the size asked for
    SvgSource& source = *picture.data->svg;
    if (source.withText() && !hasGuiApplication()) return false;
    QSvgRenderer& renderer = source.parsed();
    if (!renderer.isValid()) return false;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    renderer.render(&painter, target);
    painter.restore();
    return true;
}

Picture pictureFromImage(const QImage& image) { return fromImage(image); }

// --- PainterCanvas

void PainterCanvas::clear(Color background) {
    if (!painter_) return;
    painter_->save();
    painter_->setCompositionMode(QPainter::CompositionMode_SourceOver);
    painter_->fillRect(QRect(0, 0, w_, h_), qcolor(background));
    painter_->restore();
}

void PainterCanvas::drawLine(PointF a, PointF b, const Pen& pen) {
    QPointF pa, pb;
    if (!painter_ || pen.style == PenStyle::Invisible || !devicePoint(a, pa) || !devicePoint(b, pb)) return;
    PenScope scope(*painter_, pen, rasterOps);
    painter_->drawLine(pa, pb);
}

void PainterCanvas::drawRect(PointF a, PointF b, const Pen& pen, const Color* fill) {
    QPointF pa, pb;
    if (!painter_ || !devicePoint(a, pa) || !devicePoint(b, pb)) return;
    const double x0 = std::min(pa.x(), pb.x()), x1 = std::max(pa.x(), pb.x());
    const double y0 = std::min(pa.y(), pb.y()), y1 = std::max(pa.y(), pb.y());
    PenScope scope(*painter_, pen, rasterOps);
    // Both corners belong to the box, as the outline does.
    if (fill) painter_->fillRect(QRectF(x0, y0, x1 - x0 + 1, y1 - y0 + 1), qcolor(*fill));
    if (pen.style != PenStyle::Invisible) painter_->drawRect(QRectF(x0, y0, x1 - x0, y1 - y0));
}

void PainterCanvas::drawEllipse(PointF centre, double rx, double ry, const Pen& pen, const Color* fill) {
    QPointF c;
    double ax, ay;
    if (!painter_ || !devicePoint(centre, c) || !radius(rx, ax) || !radius(ry, ay)) return;
    if (pen.style == PenStyle::Invisible && !fill) return;
    PenScope scope(*painter_, pen, rasterOps);
    if (fill) painter_->setBrush(qcolor(*fill));
    painter_->drawEllipse(QRectF(c.x() - ax, c.y() - ay, 2 * ax, 2 * ay));
}

void PainterCanvas::drawArc(PointF centre, double rx, double ry, double startRad, double endRad, const Pen& pen,
                            bool pieStart, bool pieEnd) {
    QPointF c;
    double ax, ay;
    if (!painter_ || pen.style == PenStyle::Invisible || !devicePoint(centre, c) || !radius(rx, ax) ||
        !radius(ry, ay) || !finite(startRad) || !finite(endRad))
        return;
    constexpr double twoPi = 2 * std::numbers::pi;
    const double s = std::fmod(std::abs(startRad), twoPi), e = std::fmod(std::abs(endRad), twoPi);
    double span = e - s;
    if (span <= 0) span += twoPi;  // counter-clockwise from start to end; equal angles: the whole ellipse
    const auto sixteenths = [](double rad) { return static_cast<int>(std::lround(rad * 180.0 / std::numbers::pi * 16.0)); };
    PenScope scope(*painter_, pen, rasterOps);
    painter_->drawArc(QRectF(c.x() - ax, c.y() - ay, 2 * ax, 2 * ay), sixteenths(s), sixteenths(span));
    const auto onEllipse = [&](double a) {
        return QPointF(std::floor(c.x() + ax * std::cos(a) + 0.5), std::floor(c.y() - ay * std::sin(a) + 0.5));
    };
    if (pieStart) painter_->drawLine(c, onEllipse(s));
    if (pieEnd) painter_->drawLine(c, onEllipse(e));
}

void PainterCanvas::drawPolygon(const std::vector<PointF>& points, const Pen& pen, const Color* fill) {
    if (!painter_ || points.size() < 2) return;
    QPolygonF poly;
    poly.reserve(static_cast<qsizetype>(points.size()));
    for (const PointF& p : points) {
        QPointF q;
        if (!devicePoint(p, q)) return;
        poly << q;
    }
    if (pen.style == PenStyle::Invisible && !fill) return;
    PenScope scope(*painter_, pen, rasterOps);
    if (fill) painter_->setBrush(qcolor(*fill));
    painter_->drawPolygon(poly, Qt::OddEvenFill);
}

void PainterCanvas::drawPoint(PointF p, const Pen& pen) {
    QPointF q;
    if (!painter_ || pen.style == PenStyle::Invisible || !devicePoint(p, q)) return;
    const double w = penWidth(pen);
    Pen thin = pen;
    thin.width = 1;
    thin.style = PenStyle::Solid;
    PenScope scope(*painter_, thin, rasterOps);
    if (w <= 1) {
        painter_->drawPoint(q);
        return;
    }
    // A dot as wide as the pen.
    painter_->setPen(Qt::NoPen);
    painter_->setBrush(qcolor(pen.color));
    painter_->drawEllipse(QRectF(q.x() - w / 2, q.y() - w / 2, w, w));
}

PainterCanvas::PainterCanvas(QPainter* painter, QPaintDevice* device, int width, int height, double dpi)
    : painter_(painter), device_(device), w_(width), h_(height), dpi_(dpi) {
    // A printer's engine outlives its documents and keeps the pen of the last one, while a new
    // painter starts from its defaults and would not send a pen equal to them: mark pen and
    // brush as changed, so that the first drawing of the page sends its own.
    if (painter_ && painter_->isActive()) {
        painter_->setPen(Qt::NoPen);
        painter_->setPen(QPen());
        painter_->setBrush(Qt::SolidPattern);
        painter_->setBrush(QBrush());
    }
}

void PainterCanvas::drawText(PointF topLeft, const std::string& text, const Font& font, Color color) {
    QPointF p;
    if (!painter_ || text.empty() || !hasGuiApplication() || !devicePoint(topLeft, p)) return;
    painter_->save();
    painter_->setCompositionMode(QPainter::CompositionMode_SourceOver);
    const QFont qf = toQFont(font);
    painter_->setFont(qf);
    painter_->setPen(qcolor(color));
    // An image canvas (no device of its own) measures as its image does.
    const double ascent = device_ == nullptr && painter_->device()->devType() == QInternal::Image
                              ? imageFont(font, dpi_).metrics.ascent()
                              : QFontMetricsF(qf, painter_->device()).ascent();
    painter_->drawText(QPointF(p.x(), p.y() + ascent), QString::fromStdString(text));
    painter_->restore();
}

double PainterCanvas::textWidth(const std::string& text, const Font& font) const {
    if (text.empty()) return 0;
    if (!hasGuiApplication()) return fallbackWidth(text, font, dpi_);
    if (!device_) return imageFont(font, dpi_).width(text);
    const QFontMetricsF fm(toQFont(font), device_);
    return fm.horizontalAdvance(QString::fromStdString(text));
}

double PainterCanvas::textHeight(const Font& font) const {
    if (!hasGuiApplication()) return fallbackHeight(font, dpi_);
    if (!device_) return imageFont(font, dpi_).metrics.lineSpacing();
    const QFontMetricsF fm(toQFont(font), device_);
    return fm.lineSpacing();
}

void PainterCanvas::drawPicture(const Picture& picture, PointF topLeft, double w, double h) {
    QPointF p;
    if (!painter_ || picture.isNull() || !devicePoint(topLeft, p) || !finite(w) || !finite(h)) return;
    const QRectF target = QRectF(p.x(), p.y(), std::clamp(w, -kPixelLimit, kPixelLimit),
                                 std::clamp(h, -kPixelLimit, kPixelLimit)).normalized();
    if (target.width() <= 0 || target.height() <= 0) return;
    painter_->save();
    painter_->setCompositionMode(QPainter::CompositionMode_SourceOver);
    painter_->setRenderHint(QPainter::SmoothPixmapTransform, true);
    if (!paintVectorPicture(*painter_, picture, target)) painter_->drawImage(target, imageOf(picture));
    painter_->restore();
}

}  // namespace qt

// ---------------------------------------------------------------------------------------
// Picture

Picture::Picture() = default;
Picture::~Picture() = default;
Picture::Picture(const Picture&) = default;
Picture& Picture::operator=(const Picture&) = default;

Picture Picture::fromSvg(const std::string& svgText, int widthPx, int heightPx) {
    // With both sides given nothing is parsed here: the SVG is parsed when the picture's size or
    // pixels are first asked for, and rendered when it is shown. A side left to the SVG needs
    // the parse now.
    const QSize asked(std::max(0, widthPx), std::max(0, heightPx));
    Picture p;
    p.data = svgPicture(QByteArray::fromStdString(svgText), asked);
    if ((asked.width() == 0 || asked.height() == 0) && pixelSizeOf(*p.data).isEmpty()) p.data.reset();
    return p;
}

Picture Picture::fromSvgWrittenWhenNeeded(std::function<std::string()> writer, int widthPx, int heightPx) {
    if (widthPx <= 0 || heightPx <= 0 || !writer) return fromSvg(writer ? writer() : std::string(), widthPx, heightPx);
    auto source = std::make_shared<SvgSource>();
    source->writer = std::move(writer);
    auto d = std::make_shared<Picture::Data>();
    d->svg = source;
    d->asked = QSize(widthPx, heightPx);
    source->pictures.emplace_back(d->asked, d);
    Picture p;
    p.data = std::move(d);
    return p;
}

void Picture::renderAhead() const {
    if (!data || !data->svg || data->rendered || data->ahead.valid() || !qt::hasGuiApplication()) return;
    const QSize asked = data->asked;
    if (asked.width() <= 0 || asked.height() <= 0) return;
    SvgSource& source = *data->svg;
    source.written();
    // The thread has a renderer of its own (the source's stays on this one); the painter, the
    // text and its faces are the toolkit's for any thread drawing on an image.
    const QByteArray bytes = source.bytes;
    const bool hasText = source.hasText;
    const QSize size = asked.boundedTo(QSize(kMaxImageSide, kMaxImageSide));
    try {
        data->ahead = std::async(std::launch::async, [bytes, hasText, size] {
            QSvgRenderer renderer(hasText ? qt::withDrawnFamilies(bytes) : bytes);
            return renderer.isValid() ? renderSvg(renderer, hasText, size) : QImage();
        });
    } catch (const std::system_error&) {
        return;  // no thread to be had: the pixels are drawn when first needed, as without
    }
    const std::lock_guard<std::mutex> lock(g_svgMutex);
    std::erase_if(g_drawnAhead, [](const auto& d) { return d.expired(); });
    g_drawnAhead.push_back(data);
}

Picture Picture::fromFile(const std::string& path) {
    const QString name = QString::fromStdString(path);
    // Only a regular file is read (a pipe would hold the program up, a device never end).
    const std::optional<std::string> read = readFileBytes(std::filesystem::path(path));
    if (!read) return {};
    const QByteArray bytes = QByteArray::fromStdString(*read);
    if (name.endsWith(".svg", Qt::CaseInsensitive) || name.endsWith(".svgz", Qt::CaseInsensitive)) {
        QSvgRenderer renderer(bytes);
        return fromImage(renderSvg(renderer, svgHasText(bytes), svgPixelSize(renderer, 0, 0)));
    }
    QImage image = QImage::fromData(bytes);
    if (image.isNull()) return {};
    if (!image.hasAlphaChannel()) image = image.convertToFormat(QImage::Format_RGB32);
    return fromImage(std::move(image));
}

bool Picture::isNull() const { return !data || pixelSizeOf(*data).isEmpty(); }
int Picture::width() const { return isNull() ? 0 : pixelSizeOf(*data).width(); }
int Picture::height() const { return isNull() ? 0 : pixelSizeOf(*data).height(); }

// The colour as the pixel shows on a white ground (a transparent pixel is white).
Color Picture::pixel(int x, int y) const {
    if (isNull()) return {};
    const QImage& image = qt::pixelsOf(*data);
    if (!image.valid(x, y)) return {};
    const QColor c = image.pixelColor(x, y);
    const double a = c.alphaF();
    const auto over = [a](int v) { return static_cast<int>(std::lround(v * a + 255 * (1 - a))); };
    return Color(over(c.red()), over(c.green()), over(c.blue()));
}

// ---------------------------------------------------------------------------------------
// ImageCanvas

namespace {

template <class F>
void paintOn(ImageCanvas::Impl& impl, F&& f) {
    if (impl.empty()) return;
    qt::PainterCanvas canvas(&impl.beginPass(), nullptr, impl.width(), impl.height(), impl.dpi);
    f(canvas);
}

qt::PainterCanvas measurer(const ImageCanvas::Impl& impl) {
    return qt::PainterCanvas(nullptr, nullptr, impl.width(), impl.height(), impl.dpi);
}

}  // namespace

void ImageCanvas::Impl::reset(QSize newSize, Color colour) {
    painter.reset();
    image = QImage();
    size = QSize(std::clamp(newSize.width(), 0, kMaxImageSide), std::clamp(newSize.height(), 0, kMaxImageSide));
    uniform.reset();
    if (!size.isEmpty()) uniform = colour;
}

QImage& ImageCanvas::Impl::pixels() {
    if (uniform) {
        // reset() held the size within the limit and left no empty one here.
        image = QImage(size, QImage::Format_RGB32);
        if (!image.isNull()) {
            image.fill(qcolor(*uniform));
            setImageDpi(image, dpi);
        }
        uniform.reset();
    }
    return image;
}

ImageCanvas::ImageCanvas(int width, int height, double dpi) : impl(std::make_unique<Impl>()) {
    impl->dpi = sanitizeDpi(dpi);
    impl->reset(QSize(width, height));
}

ImageCanvas::~ImageCanvas() = default;

int ImageCanvas::width() const { return impl->width(); }
int ImageCanvas::height() const { return impl->height(); }
double ImageCanvas::dpi() const { return impl->dpi; }

void ImageCanvas::resize(int width, int height) { impl->reset(QSize(width, height)); }

void ImageCanvas::clear(Color background) {
    impl->endPass();
    if (impl->empty()) return;
    impl->reset(QSize(impl->width(), impl->height()), background);  // one colour: no pixels yet
}

void ImageCanvas::drawLine(PointF a, PointF b, const Pen& pen) {
    paintOn(*impl, [&](Canvas& c) { c.drawLine(a, b, pen); });
}

void ImageCanvas::drawRect(PointF a, PointF b, const Pen& pen, const Color* fill) {
    paintOn(*impl, [&](Canvas& c) { c.drawRect(a, b, pen, fill); });
}

void ImageCanvas::drawEllipse(PointF centre, double rx, double ry, const Pen& pen, const Color* fill) {
    paintOn(*impl, [&](Canvas& c) { c.drawEllipse(centre, rx, ry, pen, fill); });
}

void ImageCanvas::drawArc(PointF centre, double rx, double ry, double startRad, double endRad, const Pen& pen,
                          bool pieStart, bool pieEnd) {
    paintOn(*impl, [&](Canvas& c) { c.drawArc(centre, rx, ry, startRad, endRad, pen, pieStart, pieEnd); });
}

void ImageCanvas::drawPolygon(const std::vector<PointF>& points, const Pen& pen, const Color* fill) {
    paintOn(*impl, [&](Canvas& c) { c.drawPolygon(points, pen, fill); });
}

void ImageCanvas::drawPoint(PointF p, const Pen& pen) {
    paintOn(*impl, [&](Canvas& c) { c.drawPoint(p, pen); });
}

void ImageCanvas::drawText(PointF topLeft, const std::string& text, const Font& font, Color color) {
    if (text.empty() || !qt::hasGuiApplication()) return;
    paintOn(*impl, [&](Canvas& c) { c.drawText(topLeft, text, font, color); });
}

double ImageCanvas::textWidth(const std::string& text, const Font& font) const {
    return measurer(*impl).textWidth(text, font);
}

double ImageCanvas::textHeight(const Font& font) const { return measurer(*impl).textHeight(font); }

void ImageCanvas::drawPicture(const Picture& picture, PointF topLeft, double w, double h) {
    paintOn(*impl, [&](Canvas& c) { c.drawPicture(picture, topLeft, w, h); });
}

Color ImageCanvas::pixel(int x, int y) const {
    impl->endPass();
    if (x < 0 || y < 0 || x >= impl->width() || y >= impl->height()) return {};
    if (impl->uniform) return *impl->uniform;
    const QRgb v = impl->image.pixel(x, y);
    return Color(qRed(v), qGreen(v), qBlue(v));
}

void ImageCanvas::copyFrom(const ImageCanvas& other) {
    if (this == &other || impl->empty()) return;
    impl->endPass();
    other.impl->endPass();
    const QSize own(impl->width(), impl->height());
    if (QSize(other.impl->width(), other.impl->height()) == own) {
        if (other.impl->uniform) {
            impl->reset(own, *other.impl->uniform);
            return;
        }
        impl->image = other.impl->image;  // shared until either is drawn on
        impl->uniform.reset();
        setImageDpi(impl->image, impl->dpi);
        return;
    }
    if (other.impl->empty()) return;
    QPainter painter(&impl->pixels());
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawImage(QPoint(0, 0), other.impl->pixels());
}

Picture ImageCanvas::toPicture() const {
    impl->endPass();
    return fromImage(impl->pixels());
}

bool ImageCanvas::savePng(const std::string& path) const {
    impl->endPass();
    if (impl->empty()) return false;
    // Encoded in memory and written as every file is (never waiting on a pipe of that name).
    QByteArray png;
    QBuffer buffer(&png);
    if (!buffer.open(QIODevice::WriteOnly) || !impl->pixels().save(&buffer, "PNG")) return false;
    return writeBytesFileAtomic(std::filesystem::path(path),
                                std::string_view(png.constData(), static_cast<std::size_t>(png.size())));
}

// ---------------------------------------------------------------------------------------
// RecordingCanvas

void RecordingCanvas::clear(Color background) {
    Op op;
    op.kind = "clear";
    op.color = background;
    ops.push_back(op);
    log.push_back("clear " + hex(background));
}

void RecordingCanvas::drawLine(PointF a, PointF b, const Pen& pen) {
    Op op;
    op.kind = "line";
    op.points = {a, b};
    op.color = pen.color;
    op.width = pen.width;
    op.invert = pen.invert;
    ops.push_back(op);
    log.push_back("line " + pt(a) + " " + pt(b) + " " + penText(pen));
}

void RecordingCanvas::drawRect(PointF a, PointF b, const Pen& pen, const Color* fill) {
    Op op;
    op.kind = "rect";
    op.points = {a, b};
    op.color = pen.color;
    op.width = pen.width;
    op.invert = pen.invert;
    op.filled = fill != nullptr;
    if (fill) op.fill = *fill;
    ops.push_back(op);
    log.push_back("rect " + pt(a) + " " + pt(b) + " " + penText(pen) + fillText(fill));
}

void RecordingCanvas::drawEllipse(PointF centre, double rx, double ry, const Pen& pen, const Color* fill) {
    Op op;
    op.kind = "ellipse";
    op.points = {centre};
    op.rx = rx;
    op.ry = ry;
    op.color = pen.color;
    op.width = pen.width;
    op.invert = pen.invert;
    op.filled = fill != nullptr;
    if (fill) op.fill = *fill;
    ops.push_back(op);
    log.push_back("ellipse " + pt(centre) + " " + num(rx) + " " + num(ry) + " " + penText(pen) + fillText(fill));
}

void RecordingCanvas::drawArc(PointF centre, double rx, double ry, double startRad, double endRad, const Pen& pen,
                              bool pieStart, bool pieEnd) {
    Op op;
    op.kind = "arc";
    op.points = {centre};
    op.rx = rx;
    op.ry = ry;
    op.color = pen.color;
    op.width = pen.width;
    op.invert = pen.invert;
    ops.push_back(op);
    log.push_back("arc " + pt(centre) + " " + num(rx) + " " + num(ry) + " " + num(startRad) + " " + num(endRad) +
                  " " + penText(pen) + (pieStart ? " pie-start" : "") + (pieEnd ? " pie-end" : ""));
}

void RecordingCanvas::drawPolygon(const std::vector<PointF>& points, const Pen& pen, const Color* fill) {
    Op op;
    op.kind = "polygon";
    op.points = points;
    op.color = pen.color;
    op.width = pen.width;
    op.invert = pen.invert;
    op.filled = fill != nullptr;
    if (fill) op.fill = *fill;
    ops.push_back(op);
    std::string line = "polygon";
    for (const PointF& p : points) line += " " + pt(p);
    log.push_back(line + " " + penText(pen) + fillText(fill));
}

void RecordingCanvas::drawPoint(PointF p, const Pen& pen) {
    Op op;
    op.kind = "point";
    op.points = {p};
    op.color = pen.color;
    op.width = pen.width;
    op.invert = pen.invert;
    ops.push_back(op);
    log.push_back("point " + pt(p) + " " + penText(pen));
}

void RecordingCanvas::drawText(PointF topLeft, const std::string& text, const Font& font, Color color) {
    Op op;
    op.kind = "text";
    op.points = {topLeft};
    op.color = color;
    op.text = text;
    op.font = font;
    ops.push_back(op);
    log.push_back("text " + pt(topLeft) + " \"" + text + "\" " + font.name + " " + num(font.size) +
                  (font.bold ? " bold" : "") + (font.italic ? " italic" : "") + (font.underline ? " underline" : "") +
                  " " + hex(color));
}

double RecordingCanvas::textWidth(const std::string& text, const Font& font) const {
    return fallbackWidth(text, font, sanitizeDpi(dpi()));
}

double RecordingCanvas::textHeight(const Font& font) const { return fallbackHeight(font, sanitizeDpi(dpi())); }

void RecordingCanvas::drawPicture(const Picture& picture, PointF topLeft, double w, double h) {
    Op op;
    op.kind = "picture";
    op.points = {topLeft, PointF{topLeft.x + w, topLeft.y + h}};
    ops.push_back(op);
    log.push_back("picture " + pt(topLeft) + " " + num(w) + "x" + num(h) + " " + std::to_string(picture.width()) +
                  "x" + std::to_string(picture.height()));
}

}  // namespace ui
