// Keeping a restored window usable: a place and size read back from a file stay as they are only
// when the window can be seen, taken hold of and used there; otherwise the design size, centred.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "platform/system.h"
#include "platform/types.h"

namespace {

using ui::Rect;

constexpr int kDesignW = 8160, kDesignH = 6000;
// Two screens side by side: 1280 x 1080 pixels and, right of it, 1024 x 768.
const std::vector<Rect> kScreens = {{0, 0, 19200, 16200}, {19200, 0, 15360, 11520}};
const Rect kCentred{(19200 - kDesignW) / 2, (16200 - kDesignH) / 2, kDesignW, kDesignH};

struct PlaceCase {
    const char* label;
    Rect wanted;
    Rect expected;
};

void PrintTo(const PlaceCase& c, std::ostream* os) { *os << c.label; }

class RestoredWindow : public ::testing::TestWithParam<PlaceCase> {};

TEST_P(RestoredWindow, KeepsAUsablePlaceAndSizeAndElseCentresTheDesignSize) {
    const PlaceCase& c = GetParam();
    EXPECT_EQ(ui::keepWindowOnScreen(c.wanted, kDesignW, kDesignH, kScreens), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RestoredWindow,
    ::testing::Values(
        // What the user chose comes back as it was, on either screen.
        PlaceCase{"ChosenPlaceAndSize", {300, 450, 9000, 7000}, {300, 450, 9000, 7000}},
        PlaceCase{"OnTheSecondScreen", {20000, 150, 9000, 7000}, {20000, 150, 9000, 7000}},
        PlaceCase{"AsLargeAsTheScreen", {0, 0, 19200, 16200}, {0, 0, 19200, 16200}},
        PlaceCase{"AThirdOfTheDesignSize", {0, 0, 2720, 2000}, {0, 0, 2720, 2000}},
        PlaceCase{"PartlyOffTheLeftEdge", {-5000, 300, 9000, 7000}, {-5000, 300, 9000, 7000}},
        // Sizes no one can use.
        PlaceCase{"AllZero", {0, 0, 0, 0}, kCentred},
        PlaceCase{"AllNegative", {-8160, -8160, -8160, -8160}, kCentred},
        PlaceCase{"AllOne", {1, 1, 1, 1}, kCentred},
        PlaceCase{"JustBelowAThirdWide", {0, 0, 2719, 6000}, kCentred},
        PlaceCase{"JustBelowAThirdHigh", {0, 0, 8160, 1999}, kCentred},
        PlaceCase{"Huge", {10000000, 10000000, 10000000, 10000000}, kCentred},
        PlaceCase{"HugeAtTheOrigin", {0, 0, 10000000, 10000000}, kCentred},
        PlaceCase{"WiderThanTheScreen", {0, 0, 19215, 6000}, kCentred},
        PlaceCase{"TallerThanTheSecondScreen", {20000, 0, 9000, 11535}, kCentred},
        // Places off every screen.
        PlaceCase{"FarOff", {2000000000, 2000000000, 2000000000, 2000000000}, kCentred},
        PlaceCase{"FarOffWithAGoodSize", {2000000000, 2000000000, 9000, 7000}, kCentred},
        PlaceCase{"TopEdgeAboveTheScreen", {300, -15, 9000, 7000}, kCentred},
        PlaceCase{"BelowTheScreen", {300, 16200, 9000, 7000}, kCentred},
        PlaceCase{"BarelyOnTheLeftEdge", {-8000, 300, 9000, 7000}, kCentred},
        PlaceCase{"BarelyOnTheBottomEdge", {300, 15000, 9000, 7000}, kCentred},
        PlaceCase{"BelowTheSmallerScreen", {20000, 12000, 9000, 7000}, kCentred}),
    [](const ::testing::TestParamInfo<PlaceCase>& info) { return std::string(info.param.label); });

TEST(RestoredWindowOnASmallScreen, TheDesignSizeShrinksToTheScreen) {
    const std::vector<Rect> small = {{0, 0, 6000, 4500}};
    EXPECT_EQ(ui::keepWindowOnScreen({0, 0, 0, 0}, kDesignW, kDesignH, small), (Rect{0, 0, 6000, 4500}));
}

TEST(ScreenAreas, WithoutAWindowSystemThereIsOneFullHdScreen) {
    const std::vector<Rect> areas = ui::screenAreas();
    ASSERT_EQ(areas.size(), 1u);
    EXPECT_EQ(areas.front(), (Rect{0, 0, 1920 * 15, 1080 * 15}));
}

}  // namespace
