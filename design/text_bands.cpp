#include "design/text_bands.h"

#include "model/checked.h"
#include "platform/graphics.h"

namespace q2k {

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
