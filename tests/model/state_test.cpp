/*
 * Tests the single shared design state and the baffle placement of a BoxDesign. The state is one
 * object: designState() holds the box and drawing that box() and drawing() return, and
 * resetDesignState() puts all of it back to defaults. A placement is kept as three int16 flags.
 * placement() reads the flags and setPlacement() writes them, and each case is checked on a fresh
 * BoxDesign.
 */
#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "model/enums.h"
#include "model/state.h"

using namespace q2k;

TEST(DesignState, OneInstanceAndResetRestoresDefaults) {
    // Reset first so that changes earlier tests made to the shared state cannot show up as
    // defaults here.
    resetDesignState();
    EXPECT_EQ(&designState().box, &box());
    EXPECT_EQ(&designState().drawing, &drawing());
    box().boxType = code(BoxType::FifthOrderHifi);
    box().boxWidth = 600.0;
    drawing().geometryPoints[4] = GeometryPoint{-10, 20};
    drawing().meshZ[200] = 5;
    shell().dragX = 12.5;
    // After the reset the box width is the text "800". Text and number are different kinds to
    // TextOrNumber, so the number 800 would not compare equal here.
    resetDesignState();
    EXPECT_EQ(box().type(), BoxType::Vented);
    EXPECT_EQ(box().boxWidth, TextOrNumber("800"));
    EXPECT_EQ(drawing().geometryPoints[4], GeometryPoint{});
    EXPECT_EQ(drawing().meshZ[200], 0);
    EXPECT_EQ(shell().dragX, 0.0);
}

// The placement the three stored flags choose: any non-zero value counts as set and the first
// set flag wins; with none set there is no placement.
TEST(DesignState, PlacementFromTheStoredFlags) {
    struct Case {
        std::int16_t flag1, flag2, flag3;
        std::optional<BafflePlacement> placement;
    };
    // The table covers every on/off mix of the three flags, plus positive values, which also count
    // as set.
    const Case cases[] = {
        {0, 0, 0, std::nullopt},
        {-1, 0, 0, BafflePlacement::Type1},
        {0, -1, 0, BafflePlacement::Type2},
        {0, 0, -1, BafflePlacement::Type3},
        {-1, -1, 0, BafflePlacement::Type1},
        {-1, 0, -1, BafflePlacement::Type1},
        {0, -1, -1, BafflePlacement::Type2},
        {-1, -1, -1, BafflePlacement::Type1},
        {0, 1, 0, BafflePlacement::Type2},  // a file may hold 1 for true
        {0, 0, 7, BafflePlacement::Type3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.flag1) + " " + std::to_string(c.flag2) + " " + std::to_string(c.flag3));
        BoxDesign b;
        b.baffleType1 = c.flag1;
        b.baffleType2 = c.flag2;
        b.baffleType3 = c.flag3;
        EXPECT_EQ(b.placement(), c.placement);
    }
}

TEST(DesignState, SetPlacementStoresOneFlagAndClearsTheOthers) {
    struct Case {
        BafflePlacement placement;
        std::array<std::int16_t, 3> flags;
    };
    const Case cases[] = {
        {BafflePlacement::Type1, {-1, 0, 0}},
        {BafflePlacement::Type2, {0, -1, 0}},
        {BafflePlacement::Type3, {0, 0, -1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(code(c.placement));
        BoxDesign b;
        // All three flags start set, so the test shows that setPlacement clears the other two
        // rather than relying on zero defaults. The chosen flag is stored as -1, not kept at 1.
        b.baffleType1 = b.baffleType2 = b.baffleType3 = 1;
        b.setPlacement(c.placement);
        EXPECT_EQ((std::array<std::int16_t, 3>{b.baffleType1, b.baffleType2, b.baffleType3}), c.flags);
        EXPECT_EQ(b.placement(), c.placement);
    }
}
