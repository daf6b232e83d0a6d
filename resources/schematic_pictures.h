// Our wiring pictures of the crossover circuits (the filter view's schematic slots) and the
// pictures of the six filter-type buttons, as SVG text. Each schematic shows drawn parts (a
// capacitor as a blue cylinder, a coil as a wound spool, a resistor as a light body with colour
// bands, the driver as a loudspeaker seen from the side) between a feed rail along the top edge
// and a return rail along the bottom edge, both across the whole width, so that the pictures of
// neighbouring slots join into one circuit fed in parallel. A digit beside each part gives the
// number of its name in the value panel.
#pragma once

#include <array>
#include <string>
#include <vector>

namespace q2k {

// The schematic pictures schematicPictures(i) that exist: 0 to 17 and 20 to 22.
inline constexpr std::array<int, 21> kSchematicPictures{0,  1,  2,  3,  4,  5,  6,  7,  8,  9,  10,
                                                        11, 12, 13, 14, 15, 16, 17, 20, 21, 22};
bool isSchematicPicture(int i);

// The drawing area of every schematic in SVG user units (the proportions 8640 x 8130).
inline constexpr int kSchematicWidth = 864;
inline constexpr int kSchematicHeight = 813;

// One part of a circuit: 'C' capacitor, 'L' coil, 'R' resistor, with the number of its name.
struct SchematicPart {
    char kind;
    int number;
};

// One step from the feed towards the driver: a part in the line (series), or one branch from
// the line down to the return rail (shunt) made of one part or of parts in series (R1 and C2).
struct SchematicStage {
    bool shunt;
    std::vector<SchematicPart> parts;
};

// The circuit of picture i from the top rail to the driver; empty for a picture that does not exist.
std::vector<SchematicStage> schematicCircuit(int i);
// The circuit as text, stage by stage: "C1 series; L1 shunt; C2 series; driver" (a branch of
// two parts reads "R1+C2 shunt"); empty for a picture that does not exist.
std::string schematicCircuitText(int i);

// The SVG text of picture i; empty for a picture that does not exist.
std::string schematicPictureSvg(int i);

// The picture of the filter-type button of filter type 1 to 6 (a little response diagram of
// the type's drivers); empty for any other type. Drawn in a 48 x 72 area.
inline constexpr int kFilterTypeButtonWidth = 48;
inline constexpr int kFilterTypeButtonHeight = 72;
std::string filterTypeButtonSvg(int filterType);

}  // namespace q2k
