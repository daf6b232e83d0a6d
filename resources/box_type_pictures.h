// Our sketches of the box types: a cross-section of each enclosure (walls, partitions, drivers,
// isobaric pairs and port tubes) as SVG text without any lettering, so that it renders anywhere
// at any size. The rating panel's row icons and the box-type gallery show them.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "model/box_type.h"

namespace q2k {

// The sketch's drawing area in SVG user units (width x height); any pixel size of the same
// proportions shows it undistorted.
inline constexpr int kBoxTypeSketchWidth = 120;
inline constexpr int kBoxTypeSketchHeight = 90;

// The SVG text of the sketch of a box type; empty for a code without a sketch (9 to 12, and
// codes that do not occur). Given a picture size, the white margin around the sketch is widened
// to that size's proportions, so that the sketch keeps its own when rendered at that size.
std::string boxTypeSketchSvg(BoxType type, int pictureWidth = 0, int pictureHeight = 0);

// The box-type gallery's pictures typeSketches(0) to typeSketches(14) show these types, in this order.
inline constexpr std::array<BoxType, 15> kGalleryBoxTypes{
    BoxType::SmallSealed,
    BoxType::Sealed,
    BoxType::Vented,
    BoxType::IsobaricSealed,
    BoxType::IsobaricVented,
    BoxType::TwoChamber,
    BoxType::TwoChamberIsobaric,
    BoxType::ThreeChamber,
    BoxType::ThreeChamberIsobaric,
    BoxType::FifthOrder,
    BoxType::FifthOrderThreeChamber,
    BoxType::FifthOrderIsobaric,
    BoxType::FifthOrderThreeChamberIsobaric,
    BoxType::FifthOrderHifi,
    BoxType::FifthOrderHifiIsobaric,
};

// The gallery index of a box type; -1 for a type without a gallery picture.
constexpr int galleryIndexOfBoxType(BoxType type) {
    for (std::size_t i = 0; i < kGalleryBoxTypes.size(); ++i)
        if (kGalleryBoxTypes[i] == type) return static_cast<int>(i);
    return -1;
}

}  // namespace q2k
