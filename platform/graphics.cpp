// The drawing surface with a user coordinate system, and the two images behind every surface.
#include "platform/graphics.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <numbers>
#include <utility>

namespace ui {

namespace {

// Device coordinates are clamped to plus or minus this many pixels before they reach the canvas,
// so a huge but finite user coordinate becomes a bounded pixel value instead of being passed on as
// it stands.
constexpr double kPixelLimit = 1e6;

// True only when every value is finite (an empty list gives true); the drawing calls use it so
// that a NaN or infinite argument draws nothing.
bool allFinite(std::initializer_list<double> values) {
    for (double v : values)
        if (!std::isfinite(v)) return false;
    return true;
}

// The target's twips per pixel, with 15 taken when it reports zero, a negative or a non-finite
// value, so Twips mode never divides by zero: a 100-pixel-wide surface is then 1500 twips wide.
double tpp(double v) { return (std::isfinite(v) && v > 0) ? v : 15.0; }

}  // namespace

// ---------------------------------------------------------------------------------------
// Coordinate system

void Graphics::scale(double x1, double y1, double x2, double y2) {
    // An empty or non-finite window is refused; the old one stays.
    if (!allFinite({x1, y1, x2, y2}) || x1 == x2 || y1 == y2) return;
    // Setting a window also switches to User mode, so scale takes effect at once after Twips or
    // Pixels.
    mode_ = ScaleMode::User;
    x1_ = x1;
    y1_ = y1;
    x2_ = x2;
    y2_ = y2;
}

void Graphics::setScaleMode(ScaleMode mode) {
    if (mode == ScaleMode::User) {
        // The window in force becomes the user window.
        const double l = scaleLeft(), t = scaleTop(), w = scaleWidth(), h = scaleHeight();
        // A surface with no pixels across or down gives a zero size; the mode then stays as it was
        // rather than storing an empty window that scale would refuse.
        if (w != 0 && h != 0) {
            x1_ = l;
            y1_ = t;
            x2_ = l + w;
            y2_ = t + h;
            mode_ = ScaleMode::User;
        }
        return;
    }
    // The stored user corners are kept but unused; in Twips and Pixels the origin is the top-left
    // corner.
    mode_ = mode;
}

double Graphics::scaleLeft() const { return mode_ == ScaleMode::User ? x1_ : 0.0; }
double Graphics::scaleTop() const { return mode_ == ScaleMode::User ? y1_ : 0.0; }

double Graphics::scaleWidth() const {
    switch (mode_) {
        case ScaleMode::User: return x2_ - x1_;
        case ScaleMode::Twips: return pixelWidth() * tpp(target_->twipsPerPixelX());
        case ScaleMode::Pixels: break;
    }
    // Pixels mode measures in device pixels, so the size is the pixel count itself.
    return pixelWidth();
}

double Graphics::scaleHeight() const {
    switch (mode_) {
        case ScaleMode::User: return y2_ - y1_;
        case ScaleMode::Twips: return pixelHeight() * tpp(target_->twipsPerPixelY());
        case ScaleMode::Pixels: break;
    }
    return pixelHeight();
}

double Graphics::pixelsPerUnitX() const {
    switch (mode_) {
        case ScaleMode::User: return x2_ != x1_ ? pixelWidth() / (x2_ - x1_) : 0.0;
        case ScaleMode::Twips: return 1.0 / tpp(target_->twipsPerPixelX());
        case ScaleMode::Pixels: break;
    }
    return 1.0;
}

double Graphics::pixelsPerUnitY() const {
    switch (mode_) {
        // Signed: after scale(0, 100, 100, 0) on a 200-pixel-high surface this is -2 pixels a
        // unit, so a larger y lies higher up; 0 stands for an empty window instead of a division
        // by zero.
        case ScaleMode::User: return y2_ != y1_ ? pixelHeight() / (y2_ - y1_) : 0.0;
        case ScaleMode::Twips: return 1.0 / tpp(target_->twipsPerPixelY());
        case ScaleMode::Pixels: break;
    }
    return 1.0;
}

PointF Graphics::toPixels(double x, double y) const {
    // With scale(0, 100, 100, 0) on a 200 by 200 surface, (25, 75) maps to (25 * 2, (75 - 100) *
    // -2) = (50, 50).
    return {(x - scaleLeft()) * pixelsPerUnitX(), (y - scaleTop()) * pixelsPerUnitY()};
}

PointF Graphics::fromPixels(double px, double py) const {
    const double kx = pixelsPerUnitX(), ky = pixelsPerUnitY();
    // An axis with 0 pixels a unit maps every pixel to the window's corner on that axis instead of
    // dividing by zero.
    return {kx != 0 ? scaleLeft() + px / kx : scaleLeft(), ky != 0 ? scaleTop() + py / ky : scaleTop()};
}

namespace {

// A point in device pixels ready to draw: false when it is not finite; huge values are held
// within the limit.
bool devicePoint(const Graphics& g, double x, double y, PointF& out) {
    if (!allFinite({x, y})) return false;
    const PointF p = g.toPixels(x, y);
    // Checked again after mapping, because a finite user point times a large pixels-per-unit can
    // overflow to infinity.
    if (!allFinite({p.x, p.y})) return false;
    out = {std::clamp(p.x, -kPixelLimit, kPixelLimit), std::clamp(p.y, -kPixelLimit, kPixelLimit)};
    return true;
}

}  // namespace

// ---------------------------------------------------------------------------------------
// Drawing

Pen Graphics::pen(Color c) const {
    Pen p;
    p.color = c;
    // A drawWidth of 0 or below draws as 1 pixel wide.
    p.width = std::max(1, drawWidth);
    // The dash patterns belong to thin lines; a line wider than one pixel is solid.
    p.style = (p.width > 1 && drawStyle != PenStyle::Invisible) ? PenStyle::Solid : drawStyle;
    p.invert = drawMode == DrawMode::Invert;
    return p;
}

// Which image receives each call follows autoRedraw at the time of that call.
Canvas& Graphics::canvas() { return target_->drawTarget(autoRedraw_); }

void Graphics::cls() {
    target_->clearTarget(autoRedraw_, backColor);
    // The cursor goes to the window's top-left corner, which after scale(0, 100, 100, 0) is (0,
    // 100).
    currentX = scaleLeft();
    currentY = scaleTop();
    target_->targetChanged();
}

void Graphics::line(double x1, double y1, double x2, double y2, std::optional<Color> color) {
    PointF a, b;
    // A non-finite end skips the whole line and leaves the cursor where it was.
    if (!devicePoint(*this, x1, y1, a) || !devicePoint(*this, x2, y2, b)) return;
    canvas().drawLine(a, b, pen(color.value_or(foreColor)));
    currentX = x2;
    currentY = y2;
    target_->targetChanged();
}

void Graphics::lineTo(double x2, double y2, std::optional<Color> color) { line(currentX, currentY, x2, y2, color); }

void Graphics::box(double x1, double y1, double x2, double y2, std::optional<Color> color, bool filled) {
    PointF a, b;
    if (!devicePoint(*this, x1, y1, a) || !devicePoint(*this, x2, y2, b)) return;
    const Color c = color.value_or(foreColor);
    // A filled box takes the line colour; otherwise a Solid fill style fills with fillColor and
    // Transparent draws the outline only. The pointer is used only within the drawRect call.
    const Color* fill = filled ? &c : (fillStyle == FillStyle::Solid ? &fillColor : nullptr);
    canvas().drawRect(a, b, pen(c), fill);
    currentX = x2;
    currentY = y2;
    target_->targetChanged();
}

void Graphics::pset(double x, double y, std::optional<Color> color) {
    PointF p;
    if (!devicePoint(*this, x, y, p)) return;
    canvas().drawPoint(p, pen(color.value_or(foreColor)));
    currentX = x;
    currentY = y;
    target_->targetChanged();
}

void Graphics::circle(double x, double y, double r, std::optional<Color> color, std::optional<double> start,
                      std::optional<double> end, double aspect) {
    constexpr double twoPi = 2 * std::numbers::pi;
    const double s = start.value_or(0.0), e = end.value_or(twoPi);
    PointF c;
    if (!allFinite({r, aspect, s, e}) || !devicePoint(*this, x, y, c)) return;
    // An angle beyond a whole turn draws nothing.
    if (std::abs(s) > twoPi + 1e-9 || std::abs(e) > twoPi + 1e-9) return;
    // r is measured along x; the vertical radius is r * aspect in the same physical size.
    const double rx = std::min(std::abs(r * pixelsPerUnitX()), kPixelLimit);
    const double ry = std::min(rx * std::abs(aspect), kPixelLimit);
    if (!allFinite({rx, ry})) return;
    const Pen p = pen(color.value_or(foreColor));
    // An arc whenever either angle was given, even 0; each angle's sign picks whether that end
    // joins the centre and its size the position. Only a whole ellipse takes the fill.
    if (start || end) {
        canvas().drawArc(c, rx, ry, std::abs(s), std::abs(e), p, s < 0, e < 0);
    } else {
        canvas().drawEllipse(c, rx, ry, p, fillStyle == FillStyle::Solid ? &fillColor : nullptr);
    }
    currentX = x;
    currentY = y;
    target_->targetChanged();
}

void Graphics::print(const std::string& text, bool newline) {
    if (!allFinite({currentX, currentY})) return;
    // Measuring goes through measureTarget, so a printer does not begin a page merely to size the
    // text.
    const Canvas& m = target_->measureTarget(autoRedraw_);
    const double wpx = text.empty() ? 0.0 : m.textWidth(text, font);
    const double hpx = m.textHeight(font);
    PointF p;
    if (!text.empty() && devicePoint(*this, currentX, currentY, p)) {
        Canvas& c = canvas();
        if (!fontTransparent && wpx > 0 && hpx > 0) {
            Pen none;
            none.style = PenStyle::Invisible;
            // An opaque background covers ceil(width) by ceil(height) pixels from the cursor: text
            // 10.3 pixels wide gets a box from p.x to p.x + 10.
            c.drawRect(p, {p.x + std::ceil(wpx) - 1, p.y + std::ceil(hpx) - 1}, none, &backColor);
        }
        c.drawText(p, text, font, foreColor);
        target_->targetChanged();
    }
    // The cursor moves even for empty text. Pixel sizes are divided by the signed scale: with y
    // running upward at -2 pixels a unit, a 16-pixel line moves currentY from 100 to 92, down the
    // screen.
    if (newline) {
        currentX = scaleLeft();
        const double ky = pixelsPerUnitY();
        if (ky != 0 && std::isfinite(hpx / ky)) currentY += hpx / ky;
    } else {
        const double kx = pixelsPerUnitX();
        if (kx != 0 && std::isfinite(wpx / kx)) currentX += wpx / kx;
    }
}

double Graphics::textWidth(const std::string& text) const {
    // The absolute scale keeps the width positive on a reversed axis.
    const double kx = std::abs(pixelsPerUnitX());
    if (kx == 0 || text.empty()) return 0.0;
    const double v = target_->measureTarget(autoRedraw_).textWidth(text, font) / kx;
    return std::isfinite(v) ? v : 0.0;
}

// The text is ignored: the height depends on the font only.
double Graphics::textHeight(const std::string&) const {
    const double ky = std::abs(pixelsPerUnitY());
    if (ky == 0) return 0.0;
    const double v = target_->measureTarget(autoRedraw_).textHeight(font) / ky;
    return std::isfinite(v) ? v : 0.0;
}

void Graphics::polygonPixels(const std::vector<PointF>& pixelPoints) {
    if (pixelPoints.size() < 2) return;
    std::vector<PointF> points;
    points.reserve(pixelPoints.size());
    for (const PointF& p : pixelPoints) {
        // One non-finite point drops the whole polygon, not just that point.
        if (!allFinite({p.x, p.y})) return;
        points.push_back({std::clamp(p.x, -kPixelLimit, kPixelLimit), std::clamp(p.y, -kPixelLimit, kPixelLimit)});
    }
    canvas().drawPolygon(points, pen(foreColor), fillStyle == FillStyle::Solid ? &fillColor : nullptr);
    target_->targetChanged();
}

void Graphics::paintPicture(const Picture& picture, double x, double y, double w, double h) {
    PointF a, b;
    if (picture.isNull() || !allFinite({w, h}) || !devicePoint(*this, x, y, a) || !devicePoint(*this, x + w, y + h, b))
        return;
    // The picture stands upright in the rectangle whichever way the axes run.
    const PointF topLeft{std::min(a.x, b.x), std::min(a.y, b.y)};
    const double pw = std::abs(b.x - a.x), ph = std::abs(b.y - a.y);
    if (pw <= 0 || ph <= 0) return;
    canvas().drawPicture(picture, topLeft, pw, ph);
    target_->targetChanged();
}

// ---------------------------------------------------------------------------------------
// LayeredImages

LayeredImages::LayeredImages(int width, int height) : retained_(width, height), screen_(width, height) {}

void LayeredImages::setBasePicture(const Picture& picture) {
    // Two calls in a row therefore stack both pictures, the later one on top.
    drawPendingPicture();  // one not yet drawn lies under this one
    pending_ = picture;
}

// Const so that visible() can flush the pending picture, which is why retained_ and pending_ are
// mutable; it is taken out and reset first so it is drawn only once.
void LayeredImages::drawPendingPicture() const {
    if (!pending_) return;
    const Picture picture = std::move(*pending_);
    pending_.reset();
    if (!picture.isNull()) retained_.drawPicture(picture, PointF{0, 0}, picture.width(), picture.height());
}

ImageCanvas& LayeredImages::retained() {
    drawPendingPicture();
    return retained_;
}

Canvas& LayeredImages::drawTarget(bool retained) {
    drawPendingPicture();
    if (retained) {
        // The next non-retained draw then copies the retained image first, so drawing done with
        // autoRedraw off is lost.
        screenStale_ = true;  // the visible picture is the retained image again
        return retained_;
    }
    // Copied only when stale, so successive non-retained draws add up on the screen image.
    if (screenStale_) {
        screen_.copyFrom(retained_);
        screenStale_ = false;
    }
    return screen_;
}

void LayeredImages::clearTarget(bool retained, Color background) {
    if (retained) {
        // A picture still pending is cleared away and never rendered; background_ is kept for
        // resize.
        pending_.reset();
        retained_.clear(background);
        background_ = background;
    }
    // Either way the retained image is what is on view now.
    screenStale_ = true;
}

void LayeredImages::resize(int width, int height) {
    pending_.reset();
    retained_.resize(width, height);
    screen_.resize(width, height);
    // Both images are cleared to the last retained cls background only when it differs from white;
    // with white they stay as the canvas resize leaves them.
    if (!(background_ == Color{255, 255, 255})) {
        retained_.clear(background_);
        screen_.clear(background_);
    }
    screenStale_ = true;
}

int LayeredImages::width() const { return retained_.width(); }
int LayeredImages::height() const { return retained_.height(); }

const ImageCanvas& LayeredImages::visible() const {
    // When stale, the retained image itself is on view, with any pending picture drawn into it
    // first.
    if (!screenStale_) return screen_;
    drawPendingPicture();
    return retained_;
}

}  // namespace ui
