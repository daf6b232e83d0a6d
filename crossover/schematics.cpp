// selectSchematics: the circuit picture of every driver slot, from the filter type, the
// section orders, the L-pad and the conjugate link; and the hidden pictures schematicPictures(i).
#include "crossover/schematics.h"

#include <algorithm>
#include <cmath>

#include "crossover/crossover.h"
#include "crossover/filter_view.h"
#include "model/filter_type.h"
#include "model/state.h"
#include "platform/controls.h"
#include "resources/schematic_pictures.h"
#include "forms/main_window.h"

namespace q2k {

namespace {

// Band-pass pictures by the orders of the lower (high-pass) and upper (low-pass) edge.
constexpr int kBandPassPicture[3][3] = {{6, 7, 8}, {11, 10, 9}, {14, 13, 12}};

// An order as the pictures know it; anything else (a value that no order button writes) is
// taken as the nearest of 1, 2 and 3.
int orderOf(int order) { return order < 1 ? 1 : order > 3 ? 3 : order; }

}  // namespace

int schematicForSlot(const SchematicChoice& c, int slot) {
    const SlotRole role = slotRole(c.filterType, slot);
    const auto order = [&](int section) {
        return orderOf(section >= 1 && section <= 6 ? c.sectionOrder[static_cast<std::size_t>(section)] : 1);
    };
    switch (role.filter) {
    case SlotFilter::HighPass: return order(role.section) - 1 + (c.lPad ? 20 : 0);
    case SlotFilter::LowPass: return order(role.section) + 2 + (c.conjugateLink ? 12 : 0);
    case SlotFilter::BandPass: return kBandPassPicture[order(role.section) - 1][order(role.upperSection) - 1];
    default: return -1;
    }
}

void selectSchematics() {
    MainWindow& f = mainWindow();
    const FilterDesign& flt = filter();
    SchematicChoice c;
    c.filterType = flt.filterType;
    for (int s = 1; s <= 6; ++s) {
        const float o = flt.sectionOrder[static_cast<std::size_t>(s)];
        c.sectionOrder[static_cast<std::size_t>(s)] = std::isfinite(o) ? static_cast<int>(std::lround(o)) : 1;
    }
    c.lPad = f.lpadCheck.value() == 1;
    c.conjugateLink = f.conjugateCheck.value() == 1;

    // Every slot blank, then the slots the filter type uses get their pictures.
    for (int k = 0; k < 4; ++k) f.schematicSlots[k].setPicture(f.blankSchematic.picture());
    for (int k = 0; k < 4; ++k) {
        const int i = schematicForSlot(c, k);
        if (i >= 0 && f.schematicPictures.has(i)) f.schematicSlots[k].setPicture(f.schematicPictures[i].picture());
    }
}

void loadSchematicPictures() {
    MainWindow& f = mainWindow();
    // Drawn at the pictures' design size; painted larger (a slot, a printed sheet) they are drawn
    // anew from their vector form.
    for (int i : kSchematicPictures) {
        if (!f.schematicPictures.has(i)) continue;
        ui::ImageBox& holder = f.schematicPictures[i];
        const int w = std::max(1, holder.width() / 15);
        const int h = std::max(1, holder.height() / 15);
        holder.setPicture(ui::Picture::fromSvgWrittenWhenNeeded([i] { return schematicPictureSvg(i); }, w, h));
    }
}

}  // namespace q2k
