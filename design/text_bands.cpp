/*
 * Lays out the texts of one graph band and prints the numbers among them. fitBand sorts the texts
 * by wanted centre, puts each text's letters on its wanted place inside [lo, hi], then pushes
 * apart neighbours whose letters are too close. It stops after a pass that moves nothing, or after
 * 200 passes, and then checks the result.
 */
#include "design/text_bands.h"

#include <algorithm>
#include <cmath>

#include "model/checked.h"
#include "platform/graphics.h"

namespace q2k {

namespace {

// Side by side, texts keep about the width of a blank apart, as words do.
constexpr double kWordGap = 0.25;  // of the smaller text's size

}  // namespace

// Strict comparisons: letters that only touch at an edge do not count as meeting.
bool lettersOverlap(const PlacedText& a, const PlacedText& b) {
    return a.text.left < b.text.left + b.text.width && b.text.left < a.text.left + a.text.width &&
           a.inkTop() < b.inkBottom() && b.inkTop() < a.inkBottom();
}

bool fitBand(std::vector<PlacedText*> texts, double lo, double hi, bool across) {
    // Only the copied pointer vector is sorted; the caller's order stays and the texts themselves
    // move.
    std::sort(texts.begin(), texts.end(), [](const PlacedText* a, const PlacedText* b) { return a->want < b->want; });
    auto place = [&](PlacedText& t, double start) {
        // The upper bound is applied first, so a text longer than the band starts at lo and runs
        // past hi.
        t.setStart(across, std::max(lo, std::min(start, hi - t.extent(across))));
    };
    for (PlacedText* t : texts) place(*t, t->want - t->inkOffset(across) - t->inkExtent(across) / 2);
    auto inkStart = [&](const PlacedText& t) { return t.start(across) + t.inkOffset(across); };
    auto inkEnd = [&](const PlacedText& t) { return inkStart(t) + t.inkExtent(across); };
    auto gap = [&](const PlacedText& a, const PlacedText& b) {
        // Across, the gap grows with the font: two 12 pt texts get 0.25 × 12 × 96 / 72 = 4 px.
        return across ? std::max(kTextGap, kWordGap * std::min(a.text.font.size, b.text.font.size) * 96 / 72) : kTextGap;
    };
    // A number weighs more than a label: the label moves most of the way.
    auto weight = [](const PlacedText& t) { return std::isfinite(t.slack) ? 1.0 : 0.05; };
    for (int round = 0; round < 200; ++round) {
        bool moved = false;
        for (std::size_t i = 1; i < texts.size(); ++i) {
            PlacedText& a = *texts[i - 1];
            PlacedText& b = *texts[i];
            // A hundredth of a pixel more than needed, so that the pushing comes to an end.
            const double overlap = inkEnd(a) + gap(a, b) - inkStart(b) + 0.01;
            if (overlap <= 0.01) continue;
            moved = true;
            const double wa = weight(a), wb = weight(b);
            const double before = a.start(across);
            // Example: a label before a number with overlap 10 moves back 10 × 1 / 1.05 ≈ 9.5, and
            // the number moves forward the rest.
            place(a, before - overlap * wb / (wa + wb));
            const double left = overlap - (before - a.start(across));
            place(b, b.start(across) + left);
        }
        if (!moved) break;
    }
    for (std::size_t i = 0; i < texts.size(); ++i) {
        const PlacedText& t = *texts[i];
        if (t.start(across) < lo - 1e-9 || t.start(across) + t.extent(across) > hi + 1e-9) return false;
        // A label's slack is infinite, so only numbers can fail here.
        if (std::abs(inkStart(t) + t.inkExtent(across) / 2 - t.want) > t.slack) return false;
        if (i > 0 && inkEnd(*texts[i - 1]) + gap(*texts[i - 1], t) > inkStart(t) + 0.02) return false;
    }
    return true;
}

void printGraphNumbers(ui::Graphics& g, const std::vector<GraphText>& texts) {
    for (const GraphText& t : texts) {
        if (!t.name.empty()) continue;
        stmt([&] {
            g.font = t.font;
            const ui::PointF at = g.fromPixels(t.left, t.top);
            g.currentX = at.x;
            g.currentY = at.y;
            g.print(t.text, false);
        });
    }
}

}  // namespace q2k
