// The box-type gallery and our sketches of the box types.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "design/design.h"
#include "model/enums.h"
#include "model/state.h"
#include "resources/box_type_pictures.h"
#include "forms/main_window.h"
#include "forms/box_type_gallery.h"
#include "shell/shell.h"
#include "types_fixture.h"

namespace q2k {
namespace {

using testing::TypesFixture;

// White is the background and margin colour of a rasterised sketch; any other colour at a point
// means the drawing reaches it.
const ui::Color kWhite{255, 255, 255};

// Each gallery type must yield a non-empty SVG without text elements that rasterises at 120 x 90
// with a drawn centre.
TEST(BoxTypeSketches, FifteenDistinctSketchesWithoutLettering) {
    std::set<std::string> seen;
    for (const BoxType t : kGalleryBoxTypes) {
        const int type = code(t);
        const std::string svg = boxTypeSketchSvg(t);
        ASSERT_FALSE(svg.empty()) << type;
        EXPECT_EQ(svg.find("<text"), std::string::npos) << type;
        seen.insert(svg);
        const ui::Picture p = ui::Picture::fromSvg(svg, 120, 90);
        ASSERT_FALSE(p.isNull()) << type;
        EXPECT_NE(p.pixel(60, 45), kWhite) << type;  // inside the box
    }
    // A set of equal size to the gallery list proves no two types share one sketch.
    EXPECT_EQ(seen.size(), kGalleryBoxTypes.size());
    // The series-vented types and the codes 16, 21 and 99 get an empty sketch, so they cannot
    // appear in the gallery.
    for (const BoxType none : {BoxType::TwoChamberSeriesVented, BoxType::TwoChamberIsobaricSeriesVented,
                               BoxType::ThreeChamberSeriesVented, BoxType::ThreeChamberIsobaricSeriesVented,
                               boxTypeOf(16), boxTypeOf(21), boxTypeOf(99)})
        EXPECT_TRUE(boxTypeSketchSvg(none).empty()) << code(none);
    EXPECT_EQ(galleryIndexOfBoxType(BoxType::SmallSealed), 0);
    EXPECT_EQ(galleryIndexOfBoxType(BoxType::FifthOrderHifiIsobaric), 14);
    // A type with no sketch has no gallery index, shown as -1.
    EXPECT_EQ(galleryIndexOfBoxType(BoxType::ThreeChamberSeriesVented), -1);
}

// A picture of other proportions gets a wider white margin, not a stretched sketch.
TEST(BoxTypeSketches, OtherProportionsWidenTheMargin) {
    // At twice the width the sketch keeps its proportions: white at 30 and 210, the box centred at
    // 120.
    const ui::Picture wide = ui::Picture::fromSvg(boxTypeSketchSvg(BoxType::Sealed, 240, 90), 240, 90);
    ASSERT_EQ(wide.width(), 240);
    EXPECT_EQ(wide.pixel(30, 45), kWhite);      // margin left of the box
    EXPECT_NE(wide.pixel(120, 45), kWhite);     // the box in the middle
    EXPECT_EQ(wide.pixel(210, 45), kWhite);     // margin right of it
    // When taller, the margin moves to the top and bottom instead.
    const ui::Picture tall = ui::Picture::fromSvg(boxTypeSketchSvg(BoxType::Sealed, 120, 180), 120, 180);
    EXPECT_EQ(tall.pixel(60, 20), kWhite);
    EXPECT_NE(tall.pixel(60, 90), kWhite);
}

class Gallery : public TypesFixture {};

// The gallery opens modally with one enabled, non-empty sketch for each of the 15 gallery types.
TEST_F(Gallery, ShowsTheFifteenSketchesModally) {
    showBoxTypeGallery();
    BoxTypeGallery& g = boxTypeGallery();
    EXPECT_TRUE(g.isVisible());
    EXPECT_TRUE(g.isModalShown());
    EXPECT_EQ(g.caption(), "Lådtyper");
    ASSERT_EQ(g.typeSketches.size(), 15u);
    for (int i = 0; i < 15; ++i) {
        EXPECT_FALSE(g.typeSketches[i].picture().isNull()) << i;
        EXPECT_TRUE(g.typeSketches[i].enabled()) << i;
    }
    EXPECT_EQ(g.typeNameLabels[2].caption(), "Basreflex");
    EXPECT_EQ(g.typeNameLabels[14].caption(), "5é ord. Hifi låda isobarik");
}

TEST_F(Gallery, EnglishNamesButTheSwedishTitle) {
    // English switches the type names, while the gallery's caption stays Swedish.
    shell().englishUi = -1;
    showBoxTypeGallery();
    EXPECT_EQ(boxTypeGallery().caption(), "Lådtyper");
    EXPECT_EQ(boxTypeGallery().typeNameLabels[2].caption(), "Vented box");
    EXPECT_EQ(boxTypeGallery().typeNameLabels[0].caption(), "Small Sealed");
}

TEST_F(Gallery, ASketchChoosesItsTypeAsTheMenuDoes) {
    showBoxTypeGallery();
    // A click on a sketch closes the gallery and runs the same choice as the menu, with the
    // default count of 2 giving one unit and 1 tube of 103 mm.
    boxTypeGallery().typeSketches[galleryIndexOfBoxType(BoxType::IsobaricVented)].userClick();
    EXPECT_FALSE(boxTypeGallery().isVisible());
    EXPECT_EQ(box().type(), BoxType::IsobaricVented);
    EXPECT_EQ(checkedItems(f.boxTypeMenu), std::vector<std::string>{"isorflex"});
    EXPECT_EQ(box().port1Count.text(), " 1");
    EXPECT_EQ(box().port1Diameter.text(), "103");

    // A sealed type keeps the ports.
    box().port1Count = "4";
    box().port1Diameter = "70";
    showBoxTypeGallery();
    boxTypeGallery().typeSketches[galleryIndexOfBoxType(BoxType::Sealed)].userClick();
    EXPECT_EQ(box().type(), BoxType::Sealed);
    EXPECT_EQ(box().port1Count.text(), "4");
    EXPECT_EQ(checkedItems(f.port1Menu), std::vector<std::string>{"e4x7"});
}

TEST_F(Gallery, TypesTheCountDoesNotAllowCannotBeChosen) {
    // 3 drivers disable the pair types' menu items, and the gallery mirrors that on its sketches.
    ASSERT_TRUE(f.driverCountSpinner.setValue(3));  // odd: the pair types' items are disabled
    const int before = box().boxType;
    showBoxTypeGallery();
    ui::ImageBox& isobaric = boxTypeGallery().typeSketches[galleryIndexOfBoxType(BoxType::IsobaricVented)];
    EXPECT_FALSE(isobaric.enabled());
    EXPECT_TRUE(boxTypeGallery().typeSketches[galleryIndexOfBoxType(BoxType::TwoChamber)].enabled());
    // A click on a disabled sketch leaves the gallery open and the raw type code unchanged.
    isobaric.userClick();
    EXPECT_TRUE(boxTypeGallery().isVisible());
    EXPECT_EQ(box().boxType, before);
}

}  // namespace
}  // namespace q2k
