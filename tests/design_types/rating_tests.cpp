// The suitability rating. Worked by hand: E = Fs / Qts within 50..100, S = E - 25 for the vented
// types, D = 125 - E for the closed ones, plus the offset of the type and the music character;
// a port set smaller than the set-up recommended multiplies by the root of the area ratio.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "design/design.h"
#include "model/state.h"
#include "platform/types.h"
#include "forms/main_window.h"
#include "types_fixture.h"

namespace q2k {
namespace {

using testing::TypesFixture;

const ui::Color kRed = ui::paletteColor(12), kBlue = ui::paletteColor(9), kGreen = ui::paletteColor(10);
const ui::Color kWhite{255, 255, 255};
constexpr double k70 = 38.483375;  // one 70 mm tube, cm²

class Rating : public TypesFixture {
protected:
    void SetUp() override {
        TypesFixture::SetUp();
        f.ratingBox.graphics.scale(0, 0, 100, 100);  // as the load sets it
        results().port1RecommendedArea = 0;
        results().port2RecommendedArea = 0;
    }

    ui::MenuItem& character(int column) {
        ui::MenuItem* items[] = {&f.hardRockItem, &f.discoItem, &f.allRoundItem, &f.deepBassItem};
        return *items[column];
    }

    void rate(BoxType type, const char* fs, float qts, int column) {
        box().setType(type);
        driver().fs = fs;
        driver().qts = qts;
        checkOnly(f.musicMenu, character(column));
        updateSuitabilityRating();
    }

    // The colour of the bar in ratingBox at a rating of `at` (0..100), halfway up.
    ui::Color barAt(double at) {
        const ui::ImageCanvas& img = f.ratingBox.visibleImage();
        const int x = std::min(img.width() - 1, static_cast<int>(at / 100 * img.width()));
        return img.pixel(x, img.height() / 2);
    }
};

constexpr int kHard = 0, kDisco = 1, kAll = 2, kDeep = 3;

struct RatingCase {
    const char* what;
    BoxType type;
    const char* fs;
    float qts;
    int column;
    const char* label;
    double rating;  // where the bar ends
};

const RatingCase kRatingCases[] = {
    {"vented, Allt, E = 75", BoxType::Vented, "30", 0.4f, kAll, "75%", 75},
    {"defaults: 25 / 0.35 = 71.4", BoxType::Vented, "25", 0.35f, kAll, "71%", 71.43},
    {"Fs/Qts of 40 counts as 50", BoxType::Sealed, "20", 0.5f, kHard, "92%", 92},
    {"Fs/Qts of 50", BoxType::Sealed, "25", 0.5f, kHard, "92%", 92},
    {"Fs/Qts of 150 counts as 100", BoxType::Sealed, "75", 0.5f, kHard, "42%", 42},
    {"Fs/Qts of 100", BoxType::Sealed, "50", 0.5f, kHard, "42%", 42},
    {"Qts 0 gives E = 50", BoxType::Vented, "30", 0.0f, kAll, "50%", 50},
    {"exactly 30 is blue", BoxType::SmallSealed, "45", 0.5f, kHard, "30%", 30},
    {"29.9 is red", BoxType::SmallSealed, "45.05", 0.5f, kHard, "30%", 29.9},
    {"exactly 60 is green", BoxType::SmallSealed, "30", 0.5f, kHard, "60%", 60},
    {"two digits at least", BoxType::SmallSealed, "47.5", 0.5f, kDeep, "05%", 5},
    {"nothing suits", BoxType::SmallSealed, "50", 0.5f, kDeep, "00%", 0},
    {"isobaric vented, Djupbas: +25 (its bar shows +17)", BoxType::IsobaricVented, "30", 0.5f, kDeep, "60%", 60},
    {"isobaric closed, Djupbas: +17 (its bar shows +25)", BoxType::IsobaricSealed, "30", 0.5f, kDeep, "82%", 82},
    {"Hifi box, Allt", BoxType::FifthOrderHifi, "30", 0.4f, kAll, "75%", 75},
    {"Hifi isobaric: the base alone", BoxType::FifthOrderHifiIsobaric, "30", 0.4f, kDisco, "50%", 50},
    {"type 10, Hårdrock", BoxType::TwoChamberIsobaricSeriesVented, "30", 0.4f, kHard, "25%", 25},
    {"type 9, Djupbas", BoxType::TwoChamberSeriesVented, "30", 0.4f, kDeep, "50%", 50},
    {"type 12, Disco", BoxType::ThreeChamberIsobaricSeriesVented, "30", 0.4f, kDisco, "33%", 33},
};

void PrintTo(const RatingCase& c, std::ostream* os) { *os << c.what; }

class RatingTable : public Rating, public ::testing::WithParamInterface<RatingCase> {};

TEST_P(RatingTable, PercentageAndBar) {
    const RatingCase& c = GetParam();
    rate(c.type, c.fs, c.qts, c.column);
    EXPECT_EQ(f.ratingPercentLabel.caption(), c.label);
    const ui::Color expected = c.rating < 30 ? kRed : c.rating < 60 ? kBlue : kGreen;
    if (c.rating >= 2) {
        EXPECT_EQ(barAt(c.rating / 2), expected);
    }
    if (c.rating <= 90) {
        EXPECT_EQ(barAt(c.rating + 5), kWhite);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, RatingTable, ::testing::ValuesIn(kRatingCases),
                         [](const auto& info) { return "case" + std::to_string(info.index); });

TEST_F(Rating, SmallerPortsLowerTheRatingLargerOnesDoNot) {
    // Half the recommended area: x sqrt(0.5).
    results().port1RecommendedArea = 2 * k70;
    box().port1Count = "1";
    box().port1Diameter = "70";
    rate(BoxType::Vented, "30", 0.4f, kAll);  // 75 x 0.7071 = 53.0
    EXPECT_EQ(f.ratingPercentLabel.caption(), "53%");
    EXPECT_EQ(barAt(26), kBlue);
    EXPECT_EQ(barAt(58), kWhite);

    // Both sets: a quarter and a half of their areas.
    results().port2RecommendedArea = 4 * k70;
    box().port2Count = " 1";
    box().port2Diameter = "70";
    rate(BoxType::TwoChamber, "30", 0.4f, kAll);  // 75 x 0.5 x 0.7071 = 26.5
    EXPECT_EQ(f.ratingPercentLabel.caption(), "27%");
    EXPECT_EQ(barAt(13), kRed);

    // A larger set than recommended leaves the rating.
    results().port2RecommendedArea = 0;
    results().port1RecommendedArea = k70;
    box().port1Count = "3";
    rate(BoxType::Vented, "30", 0.4f, kAll);
    EXPECT_EQ(f.ratingPercentLabel.caption(), "75%");

    // Tubes of no diameter ("Ange antal" accepts it): no area, no rating.
    results().port1RecommendedArea = 83.3;
    box().port1Diameter = "0";
    rate(BoxType::Vented, "30", 0.4f, kAll);
    EXPECT_EQ(f.ratingPercentLabel.caption(), "00%");
}

// The sealed types keep the port sets they had, but have no ports: those never lower their rating.
TEST_F(Rating, SealedTypesAreNotRatedByLeftoverPorts) {
    results().port1RecommendedArea = 1000;
    results().port2RecommendedArea = 1000;
    box().port1Count = "1";
    box().port1Diameter = "70";
    struct Sealed {
        BoxType type;
        const char* label;
    };
    for (const Sealed& sealed : {Sealed{BoxType::SmallSealed, "35%"}, Sealed{BoxType::Sealed, "50%"},
                                 Sealed{BoxType::IsobaricSealed, "67%"}}) {
        rate(sealed.type, "30", 0.4f, kAll);  // D = 50
        EXPECT_EQ(f.ratingPercentLabel.caption(), sealed.label);
    }
}

TEST_F(Rating, AGivenTargetShowsAQuestionMarkAndAnEmptyBar) {
    for (ui::MenuItem* target : {&f.lockedVolumeItem, &f.givenF3dBItem}) {
        checkOnly(f.listeningSpaceMenu, *target);
        rate(BoxType::Vented, "30", 0.4f, kAll);
        EXPECT_EQ(f.ratingPercentLabel.caption(), "?%");
        EXPECT_EQ(barAt(10), kWhite);
        EXPECT_EQ(barAt(50), kWhite);
    }
}

TEST_F(Rating, PercentageIsCentredInTheBox) {
    rate(BoxType::Vented, "30", 0.4f, kAll);
    const int inner = f.ratingBox.pixelWidth() * 15;
    EXPECT_NEAR(f.ratingPercentLabel.left() + f.ratingPercentLabel.width() / 2.0, inner / 2.0, 1.0);
}

TEST_F(Rating, PanelBarsFollowTheDriverAlone) {
    driver().fs = "30";
    driver().qts = 0.5f;  // E = 60: S = 35, D = 65
    box().setType(BoxType::FifthOrderIsobaric);  // the type and the character do not matter
    fillRatingBars();
    struct Bar {
        int k;
        double value;
    };
    const Bar bars[] = {{1, 60},  {4, 40},  {5, 82}, {8, 48}, {12, 52}, {16, 90}, {20, 52},
                        {25, 10}, {33, 10}, {37, 73}, {44, 73}, {47, 90}, {52, 82}};
    for (const Bar& b : bars) EXPECT_DOUBLE_EQ(f.ratingBars[b.k].value(), b.value) << b.k;

    // Every bar stays inside 0..100 at both ends of the driver figure.
    for (const char* fs : {"1", "1000"}) {
        driver().fs = fs;
        fillRatingBars();
        for (int k = 1; k <= 52; ++k) {
            EXPECT_GE(f.ratingBars[k].value(), 0) << k;
            EXPECT_LE(f.ratingBars[k].value(), 100) << k;
        }
    }
    EXPECT_DOUBLE_EQ(f.ratingBars[4].value(), 0);  // E = 100: D - 25
}

TEST_F(Rating, TheRatingRefreshesTheBarsToo) {
    driver().fs = "30";
    driver().qts = 0.5f;
    box().setType(BoxType::FifthOrderHifiIsobaric);  // no row of its own
    updateSuitabilityRating();
    EXPECT_DOUBLE_EQ(f.ratingBars[12].value(), 52);
}

// ---------------------------------------------------------------- clicks

TEST_F(Rating, BarClickChoosesTypeAndCharacter) {
    checkOnly(f.musicMenu, f.hardRockItem);
    clickRatingBar(20);
    EXPECT_EQ(box().type(), BoxType::IsobaricVented);
    EXPECT_EQ(checkedItems(f.musicMenu), std::vector<std::string>{"djup1"});
    EXPECT_EQ(checkedItems(f.boxTypeMenu), std::vector<std::string>{"isorflex"});
    EXPECT_EQ(driver().driverUnits, 1);
    EXPECT_EQ(box().port1Count.text(), " 1");
    EXPECT_EQ(box().port1Diameter.text(), "103");

    clickRatingBar(1);
    EXPECT_EQ(box().type(), BoxType::SmallSealed);
    EXPECT_EQ(checkedItems(f.musicMenu), std::vector<std::string>{"hård"});
    EXPECT_EQ(box().port1Count.text(), "");  // the set-up runs for every row

    clickRatingBar(31);  // row 8, Allt
    EXPECT_EQ(box().type(), BoxType::ThreeChamber);
    EXPECT_EQ(checkedItems(f.musicMenu), std::vector<std::string>{"all"});
}

TEST_F(Rating, AClickOnTheBarControlChoosesItsRow) {
    bindBoxTypeHandlers();
    f.ratingBars[20].userClick();
    EXPECT_EQ(box().type(), BoxType::IsobaricVented);
    EXPECT_EQ(checkedItems(f.musicMenu), std::vector<std::string>{"djup1"});
}

TEST_F(Rating, BarClickOnAQuadRowFollowsTheCount) {
    clickRatingBar(52);  // fifth-order three-chamber isobaric, 2 drivers: not fours
    EXPECT_EQ(box().type(), BoxType::TwoChamberIsobaric);
    setCountQuietly(4);
    clickRatingBar(52);
    EXPECT_EQ(box().type(), BoxType::FifthOrderThreeChamberIsobaric);
    EXPECT_EQ(driver().driverUnits, 1);
    EXPECT_EQ(box().port2Count.text(), " 4");
}

TEST_F(Rating, IconClickChoosesTheTypeOnly) {
    checkOnly(f.musicMenu, f.discoItem);
    f.ratingTypeIcons[100].onClick();
    EXPECT_EQ(box().type(), BoxType::SmallSealed);
    EXPECT_EQ(checkedItems(f.boxTypeMenu), std::vector<std::string>{"litslut"});
    EXPECT_EQ(checkedItems(f.musicMenu), std::vector<std::string>{"disc"});

    f.ratingTypeIcons[5].onClick();  // 2 drivers: the quad type becomes two-chamber isobaric
    EXPECT_EQ(box().type(), BoxType::TwoChamberIsobaric);
    setCountQuietly(4);
    f.ratingTypeIcons[5].onClick();
    EXPECT_EQ(box().type(), BoxType::ThreeChamberIsobaric);
    EXPECT_EQ(box().port1Count.text(), " 2");
    EXPECT_EQ(box().port2Count.text(), " 1");
    EXPECT_EQ(checkedItems(f.port2Menu), std::vector<std::string>{"r1x10"});
}

// ---------------------------------------------------------------- screen reader and keyboard

// Each bar is named after its row's type and its column's music character, and reads its value
// with the name; the value follows the driver.
TEST_F(Rating, EachBarSaysItsTypeItsCharacterAndItsValue) {
    struct Named {
        int k;
        const char* name;
    };
    for (const Named& n : {Named{1, "Liten sluten, Hårdrock"}, Named{10, "Basreflex, Disco"},
                           Named{12, "Basreflex, Djupbas/Reaggy"}, Named{52, "5é ord. trekam. isobarik, Djupbas/Reaggy"}})
        EXPECT_EQ(f.ratingBars[n.k].accessibleName(), n.name);
    std::set<std::string> names;
    for (auto& bar : f.ratingBars) EXPECT_TRUE(names.insert(bar->accessibleName()).second) << bar->index();

    rate(BoxType::Vented, "30", 0.5f, kAll);  // E = 60: vented 35, closed 65
    EXPECT_EQ(f.ratingBars[12].accessibleText(), "52%");
    EXPECT_EQ(f.ratingBars[1].accessibleText(), "60%");
    rate(BoxType::Vented, "25", 0.35f, kAll);  // E = 71.4: vented 46.4
    EXPECT_EQ(f.ratingBars[9].accessibleText(), "63%");
}

// The bars of the checked character choose what their row's icon chooses: they leave the Tab
// order to the icons, and the other bars stay in it. Choosing another character, by the menu
// or by a bar, moves the bars that leave.
TEST_F(Rating, TheBarsOfTheCheckedCharacterLeaveTheTabOrderToTheIcons) {
    auto stops = [&] {
        std::vector<int> columns;  // the columns in the Tab order, once each
        const std::vector<ui::Control*> order = f.tabOrder();
        for (int c = 0; c < 4; ++c) {
            int inOrder = 0;
            for (int row = 0; row < 13; ++row)
                if (std::find(order.begin(), order.end(), &f.ratingBars[row * 4 + c + 1]) != order.end()) ++inOrder;
            EXPECT_TRUE(inOrder == 0 || inOrder == 13) << c;
            if (inOrder == 13) columns.push_back(c);
        }
        for (auto& icon : f.ratingTypeIcons)
            EXPECT_NE(std::find(order.begin(), order.end(), icon.get()), order.end()) << icon->index();
        return columns;
    };
    bindBoxTypeHandlers();
    bindDesignCommandHandlers();
    rate(BoxType::Vented, "25", 0.35f, kAll);
    EXPECT_EQ(stops(), (std::vector<int>{kHard, kDisco, kDeep}));
    f.discoItem.userClick();
    EXPECT_EQ(stops(), (std::vector<int>{kHard, kAll, kDeep}));
    f.ratingBars[20].userClick();  // Djupbas
    EXPECT_EQ(stops(), (std::vector<int>{kHard, kDisco, kAll}));
}

// What the rule rests on: in every row, the bar of the checked character makes the choice the
// row's icon makes (type, character, port sets and their menus). Only the volume may come out a
// little apart: the bar's click runs one calculation more.
TEST_F(Rating, TheCheckedCharactersBarChoosesWhatItsRowsIconChooses) {
    struct Choice {
        BoxType type;
        std::vector<std::string> music, types, port1, port2;
        std::string count1, diameter1, count2, diameter2;
        bool operator==(const Choice&) const = default;
    };
    auto choice = [&] {
        return Choice{box().type(),
                      checkedItems(f.musicMenu),
                      checkedItems(f.boxTypeMenu),
                      checkedItems(f.port1Menu),
                      checkedItems(f.port2Menu),
                      box().port1Count.text(),
                      box().port1Diameter.text(),
                      box().port2Count.text(),
                      box().port2Diameter.text()};
    };
    bindBoxTypeHandlers();
    int row = 0;
    for (auto& icon : f.ratingTypeIcons) {
        SetUp();
        checkOnly(f.musicMenu, f.discoItem);
        icon->userClick();
        const Choice byIcon = choice();
        SetUp();
        checkOnly(f.musicMenu, f.discoItem);
        f.ratingBars[row * 4 + 2].userClick();
        EXPECT_TRUE(choice() == byIcon) << icon->index();
        ++row;
    }
}

TEST_F(Rating, EveryIconShowsASketch) {
    for (auto& icon : f.ratingTypeIcons) {
        const ui::Picture& p = icon->picture();
        ASSERT_FALSE(p.isNull()) << icon->index();
        EXPECT_EQ(p.width(), icon->pixelWidth());
        EXPECT_EQ(p.height(), icon->pixelHeight());
        EXPECT_NE(p.pixel(p.width() / 2, p.height() / 2), kWhite) << icon->index();  // inside the box
    }
    EXPECT_EQ(f.ratingTypeIcons.size(), 13u);
}

}  // namespace
}  // namespace q2k
