// Progress bars drawn from kept images of their looks. The style draws a bar with three
// anti-aliased rounded shapes; the rating panel shows 52 bars of a few values, and every repaint
// of the panel drew them all again. The image of a look is drawn once, on the one colour the bar
// lies on and in the format of the window's own pixels, and copied from then on; a bar on
// anything but one colour is drawn straight through the style.
#include "platform/qt_internal_bars.h"

#include <cstdint>
#include <map>
#include <tuple>

#include <QBackingStore>
#include <QImage>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QProgressBar>
#include <QStyle>
#include <QStyleOptionProgressBar>
#include <QWidget>

namespace ui::qt {

namespace {

// Everything the style's drawing of a bar depends on.
struct Look {
    int width, height;
    qreal ratio;
    int minimum, maximum, progress;
    int state;
    int direction;
    bool textVisible, inverted, bottomToTop, horizontal;
    QString text;
    int textAlignment;
    qint64 palette;
    const QStyle* style;
    QRgb under;
    int format;

    auto tied() const {
        return std::tie(width, height, ratio, minimum, maximum, progress, state, direction, textVisible, inverted,
                        bottomToTop, horizontal, text, textAlignment, palette, style, under, format);
    }
    bool operator<(const Look& o) const { return tied() < o.tied(); }
};

// A bounded set: a program shows a few dozen looks; past the bound the set starts again.
constexpr std::size_t kMaxLooks = 512;

std::map<Look, QImage>& looks() {
    static std::map<Look, QImage> kept;
    return kept;
}

// The window's own pixels, where a bar is painted when drawn directly; null when the window
// keeps none that can be read.
const QImage* windowPixels(const QWidget& bar) {
    const QWidget* top = bar.window();
    QBackingStore* store = top != nullptr ? top->backingStore() : nullptr;
    QPaintDevice* device = store != nullptr ? store->paintDevice() : nullptr;
    if (device == nullptr || device->devType() != QInternal::Image) return nullptr;
    return static_cast<const QImage*>(device);
}

// The one colour under the bar: what its holders have painted there for this paint (they are
// painted before it). Invalid when it is not one colour throughout, not opaque, or the bar is
// not wholly inside the window's pixels.
QColor colourUnder(const QWidget& bar, const QImage& pixels) {
    const qreal ratio = pixels.devicePixelRatio();
    const QPoint origin = bar.mapTo(bar.window(), QPoint(0, 0));
    const QRect r(qRound(origin.x() * ratio), qRound(origin.y() * ratio), qRound(bar.width() * ratio),
                  qRound(bar.height() * ratio));
    if (r.isEmpty() || !pixels.rect().contains(r)) return {};
    const QRgb first = pixels.pixel(r.topLeft());
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            if (pixels.pixel(x, y) != first) return {};
    const QColor c = QColor::fromRgba(first);
    return c.alpha() == 255 ? c : QColor();
}

// The painter's set-up that a paint event's painter gets from its widget.
void setUpAsWidget(QPainter& p, const QWidget& w) {
    p.setPen(w.palette().color(w.foregroundRole()));
    p.setBrush(w.palette().brush(w.backgroundRole()));
    p.setFont(w.font());
    p.setLayoutDirection(w.layoutDirection());
    // As the style painter of the toolkit's own paint event sets it.
    p.setRenderHint(QPainter::SmoothPixmapTransform);
}

}  // namespace

void paintProgressBarDirect(const QProgressBar& bar, QPainter& painter, const QStyleOptionProgressBar& option) {
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    bar.style()->drawControl(QStyle::CE_ProgressBar, &option, &painter, &bar);
}

void paintProgressBar(const QProgressBar& bar, QPainter& painter, const QStyleOptionProgressBar& option) {
    // Only a paint into the window's own pixels (not a grab into a picture of its own), on one
    // opaque colour under the whole bar, gives the same pixels when the image is copied.
    const QImage* pixels = windowPixels(bar);
    const bool intoWindow = pixels != nullptr && painter.paintEngine() != nullptr &&
                            painter.paintEngine()->paintDevice() == pixels;
    const QColor under = intoWindow ? colourUnder(bar, *pixels) : QColor();
    if (!under.isValid() || option.rect != bar.rect()) {
        paintProgressBarDirect(bar, painter, option);
        return;
    }
    const qreal ratio = pixels->devicePixelRatio();
    const QImage::Format format = pixels->format();
    const Look look{bar.width(),
                    bar.height(),
                    ratio,
                    option.minimum,
                    option.maximum,
                    option.progress,
                    static_cast<int>(option.state),
                    static_cast<int>(option.direction),
                    option.textVisible,
                    option.invertedAppearance,
                    option.bottomToTop,
                    (option.state & QStyle::State_Horizontal) != 0,
                    option.text,
                    static_cast<int>(option.textAlignment),
                    option.palette.cacheKey(),
                    bar.style(),
                    under.rgba(),
                    static_cast<int>(format)};
    std::map<Look, QImage>& kept = looks();
    auto it = kept.find(look);
    if (it == kept.end()) {
        if (kept.size() >= kMaxLooks) kept.clear();
        QImage image(QSize(qRound(bar.width() * ratio), qRound(bar.height() * ratio)), format);
        image.setDevicePixelRatio(ratio);
        image.fill(under);
        QPainter p(&image);
        setUpAsWidget(p, bar);
        bar.style()->drawControl(QStyle::CE_ProgressBar, &option, &p, &bar);
        p.end();
        it = kept.emplace(look, std::move(image)).first;
    }
    painter.drawImage(QPointF(0, 0), it->second);
}

int keptProgressBarLooks() { return static_cast<int>(looks().size()); }

void forgetProgressBarLooks() { looks().clear(); }

}  // namespace ui::qt
