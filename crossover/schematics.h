// Which schematic picture each driver slot shows.
#pragma once

#include <array>

namespace q2k {

// What the palette and the sections say about the circuit.
struct SchematicChoice {
    int filterType = 0;                 // 0 .. 6
    std::array<int, 7> sectionOrder{};  // orders of sections 1..6 (1, 2 or 3)
    bool lPad = false;                  // lpadCheck ticked
    bool conjugateLink = false;         // conjugateCheck ticked
};

// The picture index schematicPictures(i) of slot k (0..3), or -1 when the slot stays blank.
int schematicForSlot(const SchematicChoice& choice, int slot);

}  // namespace q2k
