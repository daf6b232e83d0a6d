/*
 * Supplies the printouts' helpers: the printer's page surface, pen widths in paper millimetres, a
 * font choice, Liang-Barsky segment clipping, UTF-8 aware trimming and width-driven line wrapping.
 * printInBox joins the last two. It shrinks the font step by step and wraps again through
 * wrapToWidth with the surface's textWidth, until the lines' total height fits or the least size
 * is reached. It then prints each line at x, starting from y.
 */
#include "printing/page_support.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/printer.h"
#include "platform/system.h"

namespace q2k {

ui::Graphics& printPage() { return ui::Printer::instance().graphics; }

int penWidthForMm(ui::Graphics& g, double mm) {
    // Pixels per millimetre from the surface's own twips (1440 an inch).
    const double tpp = g.target().twipsPerPixelX();
    if (!(tpp > 0) || !std::isfinite(tpp)) return 1;
    // At 600 dpi (2.4 twips a pixel), 0.2 mm is 11.34 twips, giving 4.72 pixels, which rounds to
    // 5; at 15 twips a pixel it is 0.76, so it becomes 1.
    const double pixels = mm / 25.4 * 1440.0 / tpp;
    if (!std::isfinite(pixels) || pixels < 1) return 1;
    // Capping at 1000 pixels keeps the rounded value inside int.
    return static_cast<int>(std::lround(std::min(pixels, 1000.0)));
}

std::string arialThenTahoma() { return ui::fontFamilyInstalled("Tahoma") ? "Tahoma" : "Arial"; }

std::optional<Segment> clipSegment(Segment s, double left, double top, double right, double bottom) {
    // A NaN would slip through every comparison below, so non-finite input is refused first.
    for (double v : {s.x1, s.y1, s.x2, s.y2, left, top, right, bottom})
        if (!std::isfinite(v)) return std::nullopt;
    const double xmin = std::min(left, right), xmax = std::max(left, right);
    const double ymin = std::min(top, bottom), ymax = std::max(top, bottom);
    // Liang-Barsky: the parameter range of the segment inside each of the four edges.
    const double dx = s.x2 - s.x1, dy = s.y2 - s.y1;
    double t0 = 0, t1 = 1;
    const double p[4] = {-dx, dx, -dy, dy};
    // The four entries are the left, right, min-y and max-y edges; a point at parameter t is
    // inside an edge when t * p <= q.
    const double q[4] = {s.x1 - xmin, xmax - s.x1, s.y1 - ymin, ymax - s.y1};
    for (int i = 0; i < 4; ++i) {
        if (p[i] == 0) {
            if (q[i] < 0) return std::nullopt;  // parallel to this edge and outside it
            continue;
        }
        // For x going from -10 to 10 against xmin 0: p = -20, q = -10, r = 0.5, so t0 becomes 0.5
        // and the result starts at x = 0.
        const double r = q[i] / p[i];
        if (p[i] < 0) {
            if (r > t1) return std::nullopt;
            t0 = std::max(t0, r);
        } else {
            if (r < t0) return std::nullopt;
            t1 = std::min(t1, r);
        }
    }
    return Segment{s.x1 + t0 * dx, s.y1 + t0 * dy, s.x1 + t1 * dx, s.y1 + t1 * dy};
}

namespace {

// Byte offsets where the UTF-8 characters of the text begin.
std::vector<std::size_t> characterStarts(const std::string& text) {
    std::vector<std::size_t> starts;
    for (std::size_t i = 0; i < text.size(); ++i)
        if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) starts.push_back(i);
    return starts;
}

}  // namespace

std::string lastCharacters(const std::string& text, std::size_t count) {
    const std::vector<std::size_t> starts = characterStarts(text);
    if (starts.size() <= count) return text;
    // For "abé" (four bytes) the starts are {0, 1, 2}, so a count of 1 gives the substring from
    // byte 2, "é".
    return text.substr(starts[starts.size() - count]);
}

std::string withoutLastCharacters(const std::string& text, std::size_t count) {
    const std::vector<std::size_t> starts = characterStarts(text);
    if (starts.size() <= count) return std::string();
    return text.substr(0, starts[starts.size() - count]);
}

std::vector<std::string> wrapToWidth(const std::string& text, double room,
                                     const std::function<double(const std::string&)>& width,
                                     const std::string& indent) {
    std::vector<std::string> lines;
    auto fits = [&](const std::string& t) {
        const double w = width(t);
        return !(w > room);
    };
    // A text that fits comes back unindented and untouched.
    if (fits(text)) return {text};
    const std::vector<std::size_t> starts = characterStarts(text);
    std::string line;
    std::size_t i = 0;  // index into starts of the next character to place
    while (i < starts.size()) {
        const std::string head = lines.empty() ? std::string() : indent;
        // The longest run of characters from i that fits, ended at a blank where one is.
        std::size_t best = i, lastBlank = starts.size();
        for (std::size_t j = i; j < starts.size(); ++j) {
            const std::size_t endByte = j + 1 < starts.size() ? starts[j + 1] : text.size();
            // The j > i test keeps at least one character a line, even when it alone is wider than
            // the room, so i always advances.
            if (!fits(head + text.substr(starts[i], endByte - starts[i])) && j > i) break;
            best = j + 1;
            if (text[starts[j]] == ' ') lastBlank = j;
        }
        std::size_t end = best;
        // For "ab cd" with room for four characters, best is 4 and lastBlank is 2, so end is 3 and
        // "cd" moves whole to the next line.
        if (best < starts.size() && lastBlank < starts.size() && lastBlank > i) end = lastBlank + 1;
        const std::size_t endByte = end < starts.size() ? starts[end] : text.size();
        std::string piece = text.substr(starts[i], endByte - starts[i]);
        while (!piece.empty() && piece.back() == ' ' && end < starts.size()) piece.pop_back();
        lines.push_back(head + piece);
        i = end;
        // Blanks at a break are not carried to the next line.
        while (i < starts.size() && text[starts[i]] == ' ' && !lines.empty()) ++i;
    }
    return lines;
}

void printInBox(ui::Graphics& g, double x, double y, const std::string& text, double room, double height,
                double leastPoints) {
    // The font's size comes back also when a statement fails half-way.
    struct SizeBack {
        ui::Graphics& g;
        double size;
        // The destructor restores the size on an exception as well.
        ~SizeBack() { g.font.size = size; }
    } back{g, g.font.size};
    const double size = back.size;
    auto width = [&](const std::string& t) { return g.textWidth(t); };
    // A leastPoints above the current size keeps the current size.
    const double least = std::min(leastPoints, size);
    std::vector<std::string> lines;
    for (double points = size;; points *= 0.92) {
        g.font.size = std::max(points, least);
        lines = wrapToWidth(text, room, width);
        const double needed = g.textHeight() * static_cast<double>(lines.size());
        // With size 10 and least 4, the sizes run 10, 9.2, 8.46 and on to 4.34; the next step goes
        // below 4, so the size is clamped to 4 and the loop stops.
        if (!(points > least) || !(needed > height)) break;
    }
    g.currentY = y;
    for (const std::string& line : lines) {
        g.currentX = x;
        g.print(line);
    }
}

}  // namespace q2k
