// Box-type selection and set-up: the type menu, the driver-count spinner and the routines they
// run. Expected values worked out by hand from the rules: units = count / drivers per unit
// rounded half to even, the spinner step floor(n / u + 0.5), the forced changes (a quad type
// without a multiple of 4 becomes the two-chamber isobaric box, an odd count with a pair type
// the vented box) and the default port sets by driver size (a "10cm" tube is 103 mm; one 103 mm
// tube is 3.1415 x 5.15² = 83.3204 cm², one 70 mm tube 38.4834 cm², one 50 mm 19.6344 cm²,
// one 160 mm 201.056 cm²).
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "design/design.h"
#include "model/enums.h"
#include "model/state.h"
#include "forms/main_window.h"
#include "forms/redraw_request.h"
#include "types_fixture.h"

namespace q2k {
namespace {

using testing::TypesFixture;

// Every expected recommended area below is a multiple of these per-tube areas, compared within
// 1e-6, so they must be the exact products with the factor 3.1415 and not a full-precision pi; the
// 70 mm value is 3.1415 x 3.5² = 38.483375.
constexpr double k103 = 83.32043375, k70 = 38.483375, k160 = 201.056;

// One row of the type-menu table: driver size, count and the type chosen as input, then the type,
// units, spinner settings, port texts, recommended areas, checked item and port-menu states the
// choice must leave.
struct MenuCase {
    const char* what;
    int sizeInch, count;
    BoxType chosen;
    // Outcome.
    BoxType type;
    // step is expected in both smallChange and largeChange; minimum is the spinner's lowest value.
    int units, step, minimum;
    // Expected counts carry a leading space as the routine writes them, while diameters do not; an
    // empty string means the routine writes no port set.
    const char *port1Count, *port1Diameter, *port2Count, *port2Diameter;
    double area1, area2;
    const char* checkedItem;
    bool port1Menu, port2Menu;
};

// Worked rows: 6 drivers with the quad type ThreeChamberIsobaric fail the multiple of 4 and end as
// TwoChamberIsobaric with 6 / 2 = 3 units and 6 and 3 tubes of 103 mm. 1 driver with the same type
// fails that test, is then odd with a pair type and ends Vented. Fifth order takes 1.7 tubes a
// unit, so 3 units give round(5.1) = 5 tubes and 1 unit gives 2.
const MenuCase kMenuCases[] = {
    {"pair type with an odd count becomes vented", 12, 3, BoxType::TwoChamberIsobaric, BoxType::Vented, 3, 2, 2, " 3",
     "103", "", "", 3 * k103, 0, "reflex", true, false},
    {"quad type without a multiple of 4 becomes two-chamber isobaric", 12, 6, BoxType::ThreeChamberIsobaric,
     BoxType::TwoChamberIsobaric, 3, 4, 3, " 6", "103", " 3", "103", 6 * k103, 3 * k103, "tvåkammarsiso", true, true},
    {"one driver with a quad type passes both changes", 12, 1, BoxType::ThreeChamberIsobaric, BoxType::Vented, 1, 2,
     1, " 1", "103", "", "", k103, 0, "reflex", true, false},
    {"two-chamber box, one 12-inch driver", 12, 1, BoxType::TwoChamber, BoxType::TwoChamber, 1, 1, 1, " 2", "103",
     " 1", "103", 2 * k103, k103, "tvåkammare", true, true},
    {"13-inch driver gets no ports", 13, 1, BoxType::Vented, BoxType::Vented, 1, 1, 1, "", "", "", "", 0, 0, "reflex",
     true, false},
    {"quad type with a multiple of 4", 12, 8, BoxType::FifthOrderThreeChamberIsobaric,
     BoxType::FifthOrderThreeChamberIsobaric, 2, 4, 4, "", "", " 8", "103", 0, 8 * k103, "ordtrekamiso", false, true},
    {"three-chamber isobaric with four drivers", 10, 4, BoxType::ThreeChamberIsobaric, BoxType::ThreeChamberIsobaric,
     1, 4, 4, " 1", "103", " 1", "103", k103, k103, "trekammarsiso", true, true},
    {"Hifi box takes the three-chamber ports", 12, 2, BoxType::FifthOrderHifi, BoxType::FifthOrderHifi, 2, 1, 1, " 4",
     "103", " 2", "103", 4 * k103, 2 * k103, "hifi", false, true},
    {"Hifi isobaric, 15-inch", 15, 4, BoxType::FifthOrderHifiIsobaric, BoxType::FifthOrderHifiIsobaric, 2, 2, 2, " 6",
     "103", " 4", "103", 6 * k103, 4 * k103, "isohifi", false, true},
    {"fifth order: 1.7 tubes a unit, rounded", 12, 3, BoxType::FifthOrder, BoxType::FifthOrder, 3, 1, 1, " 5", "103",
     "", "", 5 * k103, 0, "ord5", true, false},
    {"fifth order: two tubes for a single unit", 12, 1, BoxType::FifthOrder, BoxType::FifthOrder, 1, 1, 1, " 2",
     "103", "", "", 2 * k103, 0, "ord5", true, false},
    {"pair fifth order with one driver becomes vented", 12, 1, BoxType::FifthOrderIsobaric, BoxType::Vented, 1, 2, 1,
     " 1", "103", "", "", k103, 0, "reflex", true, false},
    {"fifth-order isobaric, 8-inch", 8, 4, BoxType::FifthOrderIsobaric, BoxType::FifthOrderIsobaric, 2, 2, 2, " 2",
     "70", "", "", 2 * k70, 0, "ord5iso", true, false},
    {"fifth-order three-chamber, 18-inch", 18, 2, BoxType::FifthOrderThreeChamber, BoxType::FifthOrderThreeChamber, 1,
     2, 2, "", "", " 2", "160", 0, 2 * k160, "ord5trekam", false, true},
    {"isobaric vented, 6-inch", 6, 2, BoxType::IsobaricVented, BoxType::IsobaricVented, 1, 2, 2, " 1", "70", "", "",
     k70, 0, "isorflex", true, false},
    {"three-chamber box, 10-inch", 10, 6, BoxType::ThreeChamber, BoxType::ThreeChamber, 3, 2, 2, " 3", "103", " 3",
     "103", 3 * k103, 3 * k103, "trekam", true, true},
};

// gtest calls PrintTo to show a parameter in failure messages; the case's description is printed
// here instead of the raw struct bytes.
void PrintTo(const MenuCase& c, std::ostream* os) { *os << c.what; }

// Joins the shared fixture with value parameters so each kMenuCases row runs the same test body.
class TypeMenu : public TypesFixture, public ::testing::WithParamInterface<MenuCase> {};

TEST_P(TypeMenu, ChoosingATypeSetsUnitsSpinnerMenusAndPorts) {
    const MenuCase& c = GetParam();
    // Driver size is set first because the default port sets depend on it: 8-inch and 6-inch give
    // 70 mm tubes, 18-inch 160 mm, 13-inch none.
    driver().driverSizeInch = static_cast<std::int16_t>(c.sizeInch);
    setCountQuietly(c.count);
    // Clears earlier spinner settings, so the step and minimum checked below can only come from
    // this choice.
    resetSpinnerSteps();

    choose(c.chosen);

    EXPECT_EQ(box().type(), c.type);
    EXPECT_EQ(driver().driverUnits, c.units);
    EXPECT_EQ(driver().driverCount, c.count);
    EXPECT_EQ(f.driverCountSpinner.smallChange(), c.step);
    EXPECT_EQ(f.driverCountSpinner.largeChange(), c.step);
    EXPECT_EQ(f.driverCountSpinner.min(), c.minimum);
    EXPECT_EQ(box().port1Count.text(), c.port1Count);
    EXPECT_EQ(box().port1Diameter.text(), c.port1Diameter);
    EXPECT_EQ(box().port2Count.text(), c.port2Count);
    EXPECT_EQ(box().port2Diameter.text(), c.port2Diameter);
    // The areas follow the port texts: count times the per-tube area of the written diameter.
    EXPECT_NEAR(results().port1RecommendedArea, c.area1, 1e-6);
    EXPECT_NEAR(results().port2RecommendedArea, c.area2, 1e-6);
    // Exactly one item is expected to be checked, named as the menu names it.
    EXPECT_EQ(checkedItems(f.boxTypeMenu), std::vector<std::string>{c.checkedItem});
    EXPECT_EQ(f.port1Menu.enabled(), c.port1Menu);
    EXPECT_EQ(f.port2Menu.enabled(), c.port2Menu);
}

// Tests are named by index because the descriptions contain spaces, which gtest does not allow in
// test names.
INSTANTIATE_TEST_SUITE_P(Cases, TypeMenu, ::testing::ValuesIn(kMenuCases),
                         [](const auto& info) { return "case" + std::to_string(info.index); });

// The sealed types keep the ports they had and leave the recommended areas; their menus are off.
TEST_F(TypesFixture, SealedTypesKeepThePortSets) {
    // Each sealed type starts from the same non-default port sets and areas, so any change the
    // choice made would show.
    for (const BoxType sealed : {BoxType::SmallSealed, BoxType::Sealed, BoxType::IsobaricSealed}) {
        box().port1Count = " 2";
        box().port1Diameter = "70";
        box().port2Count = "5";
        box().port2Diameter = "88";
        results().port1RecommendedArea = 12.5;
        results().port2RecommendedArea = 7.5;
        // Two drivers make IsobaricSealed an allowed pair type, so none of the three is forced to
        // another type.
        setCountQuietly(2);

        choose(sealed);

        EXPECT_EQ(box().type(), sealed);
        EXPECT_EQ(box().port1Count.text(), " 2");
        EXPECT_EQ(box().port1Diameter.text(), "70");
        EXPECT_EQ(box().port2Count.text(), "5");
        EXPECT_EQ(box().port2Diameter.text(), "88");
        EXPECT_EQ(results().port1RecommendedArea, 12.5);
        EXPECT_EQ(results().port2RecommendedArea, 7.5);
        EXPECT_FALSE(f.port1Menu.enabled());
        EXPECT_FALSE(f.port2Menu.enabled());
        // The port menus still show the kept sets.
        EXPECT_EQ(checkedItems(f.port1Menu), std::vector<std::string>{"e2x7"});
        EXPECT_TRUE(checkedItems(f.port2Menu).empty());
    }
    // Only the last choice of the loop, IsobaricSealed, is still marked; its 2 drivers count as
    // one unit.
    EXPECT_EQ(checkedItems(f.boxTypeMenu), std::vector<std::string>{"slutiso"});
    EXPECT_EQ(driver().driverUnits, 1);
}

// Table A: the item each type checks and the port menus it leaves enabled.
TEST_F(TypesFixture, EveryTypeMarksItsItemAndItsPortMenus) {
    struct Row {
        BoxType type;
        const char* item;
        bool port1, port2;
    };
    // The series-vented types have no menu item, so they check nothing but still enable both port
    // menus.
    const Row rows[] = {
        {BoxType::SmallSealed, "litslut", false, false},
        {BoxType::Sealed, "slut", false, false},
        {BoxType::Vented, "reflex", true, false},
        {BoxType::TwoChamber, "tvåkammare", true, true},
        {BoxType::ThreeChamber, "trekam", true, true},
        {BoxType::TwoChamberIsobaric, "tvåkammarsiso", true, true},
        {BoxType::ThreeChamberIsobaric, "trekammarsiso", true, true},
        {BoxType::IsobaricVented, "isorflex", true, false},
        {BoxType::FifthOrder, "ord5", true, false},
        {BoxType::IsobaricSealed, "slutiso", false, false},
        {BoxType::TwoChamberSeriesVented, "", true, true},
        {BoxType::TwoChamberIsobaricSeriesVented, "", true, true},
        {BoxType::ThreeChamberSeriesVented, "", true, true},
        {BoxType::ThreeChamberIsobaricSeriesVented, "", true, true},
        {BoxType::FifthOrderIsobaric, "ord5iso", true, false},
        {BoxType::FifthOrderThreeChamberIsobaric, "ordtrekamiso", false, true},
        {BoxType::FifthOrderThreeChamber, "ord5trekam", false, true},
        {BoxType::FifthOrderHifi, "hifi", false, true},
        {BoxType::FifthOrderHifiIsobaric, "isohifi", false, true},
    };
    // 4 is both even and a multiple of 4, so no type is forced elsewhere and each row shows its
    // own marks.
    driver().driverCount = 4;  // fits every type
    for (const Row& r : rows) {
        box().setType(r.type);
        // Both menus are turned off before each update, so any enabled state checked below must
        // come from updateBoxTypeUi.
        f.port1Menu.setEnabled(false);
        f.port2Menu.setEnabled(false);
        updateBoxTypeUi();
        EXPECT_EQ(box().type(), r.type);
        // An empty item name stands for no checked item at all.
        const std::vector<std::string> expected =
            *r.item ? std::vector<std::string>{r.item} : std::vector<std::string>{};
        // The numeric type code is printed on failure, since BoxType alone gives no readable
        // message.
        EXPECT_EQ(checkedItems(f.boxTypeMenu), expected) << code(r.type);
        EXPECT_EQ(f.port1Menu.enabled(), r.port1) << code(r.type);
        EXPECT_EQ(f.port2Menu.enabled(), r.port2) << code(r.type);
    }
}

// The types without a menu item: defaults by their own rows; a single driver with a pair type
// that is not forced elsewhere still counts as one unit.
TEST_F(TypesFixture, TypesFromFilesGetTheirDefaultsAndAtLeastOneUnit) {
    struct Row {
        BoxType type;
        int size, count, units;
        const char *p1c, *p1d, *p2c, *p2d;
    };
    // Each row sets a type, driver size and count, then expects the units and default port sets;
    // e.g. ThreeChamberSeriesVented with 6 drivers of 18 inch gives 3 units.
    const Row rows[] = {
        {BoxType::ThreeChamberSeriesVented, 12, 1, 1, " 1", "50", " 2", "103"},  // h = floor(1/2 + 0.5) = 1
        {BoxType::ThreeChamberIsobaricSeriesVented, 12, 8, 2, " 1", "50", " 4", "103"},
        {BoxType::ThreeChamberSeriesVented, 18, 6, 3, " 2", "70", " 9", "103"},
        {BoxType::TwoChamberSeriesVented, 8, 3, 3, " 3", "103", " 2", "70"},
        {BoxType::TwoChamberIsobaricSeriesVented, 15, 4, 2, " 6", "103", " 1", "103"},
    };
    // updateBoxTypeUi runs first to settle units and type, and setupBoxType then writes the
    // default ports from those units.
    for (const Row& r : rows) {
        box().setType(r.type);
        driver().driverSizeInch = static_cast<std::int16_t>(r.size);
        setCountQuietly(r.count);
        updateBoxTypeUi();
        setupBoxType();
        EXPECT_EQ(box().type(), r.type);
        EXPECT_EQ(driver().driverUnits, r.units) << code(r.type);
        EXPECT_EQ(box().port1Count.text(), r.p1c) << code(r.type);
        EXPECT_EQ(box().port1Diameter.text(), r.p1d) << code(r.type);
        EXPECT_EQ(box().port2Count.text(), r.p2c) << code(r.type);
        EXPECT_EQ(box().port2Diameter.text(), r.p2d) << code(r.type);
    }
    // These areas come from the last row only, TwoChamberIsobaricSeriesVented of 15 inch with 4
    // drivers: 6 and 1 tubes of 103 mm.
    EXPECT_NEAR(results().port1RecommendedArea, 6 * k103, 1e-6);
    EXPECT_NEAR(results().port2RecommendedArea, k103, 1e-6);
}

// ---------------------------------------------------------------- the driver-count spinner

TEST_F(TypesFixture, CountChangeResetsThePortsAndPostsARedraw) {
    // Starts from the fixture's count of 2, so setting 3 below is a real change.
    choose(BoxType::TwoChamber);
    box().port1Count = "1";  // the user's own choice, replaced by the defaults
    box().port1Diameter = "70";

    // setValue is expected to report success and to run the count handler at once.
    ASSERT_TRUE(f.driverCountSpinner.setValue(3));

    EXPECT_EQ(driver().driverCount, 3);
    // The Swedish caption puts the count after "Element: ".
    EXPECT_EQ(f.driverCountLabel.caption(), "Element: 3");
    EXPECT_EQ(box().type(), BoxType::TwoChamber);
    // TwoChamber takes one driver a unit, so 3 drivers give 3 units and the default 2 and 1 tubes
    // a unit give " 6" and " 3".
    EXPECT_EQ(driver().driverUnits, 3);
    EXPECT_EQ(box().port1Count.text(), " 6");
    EXPECT_EQ(box().port1Diameter.text(), "103");
    EXPECT_EQ(box().port2Count.text(), " 3");
    EXPECT_TRUE(redrawRequested(RedrawRequest::Views));

    // The same value again runs nothing.
    f.tag = "";
    box().port1Count = "1";
    // setValue still succeeds on an unchanged value, but the handler leaves the hand-set port
    // count alone.
    EXPECT_TRUE(f.driverCountSpinner.setValue(3));
    EXPECT_EQ(f.tag, "");
    EXPECT_EQ(box().port1Count.text(), "1");
}

TEST_F(TypesFixture, OddCountForcesTheVentedBoxAndDisablesThePairTypes) {
    // An even count first, so the pair type can be chosen and stays.
    setCountQuietly(2);
    choose(BoxType::TwoChamberIsobaric);
    ASSERT_EQ(box().type(), BoxType::TwoChamberIsobaric);

    // 3 is odd, so the pair type gives way to Vented, one driver a unit.
    ASSERT_TRUE(f.driverCountSpinner.setValue(3));

    EXPECT_EQ(box().type(), BoxType::Vented);
    EXPECT_EQ(driver().driverUnits, 3);
    // applyDriverCountToTypeMenu runs last: step and minimum of the final type.
    EXPECT_EQ(f.driverCountSpinner.smallChange(), 1);
    EXPECT_EQ(f.driverCountSpinner.min(), 1);
    // For an odd count every pair-based item is disabled, ThreeChamber included.
    for (const BoxType type : {BoxType::IsobaricVented, BoxType::IsobaricSealed, BoxType::TwoChamberIsobaric,
                               BoxType::ThreeChamber, BoxType::FifthOrderIsobaric, BoxType::FifthOrderHifiIsobaric,
                               BoxType::ThreeChamberIsobaric, BoxType::FifthOrderThreeChamberIsobaric})
        EXPECT_FALSE(f.boxTypeItem(type)->enabled()) << code(type);
    // These items stay usable for an odd count, FifthOrderThreeChamber among them.
    for (const BoxType type : {BoxType::SmallSealed, BoxType::Sealed, BoxType::Vented, BoxType::TwoChamber,
                               BoxType::FifthOrder, BoxType::FifthOrderThreeChamber, BoxType::FifthOrderHifi})
        EXPECT_TRUE(f.boxTypeItem(type)->enabled()) << code(type);
    EXPECT_EQ(checkedItems(f.boxTypeMenu), std::vector<std::string>{"reflex"});
    EXPECT_EQ(box().port1Count.text(), " 3");

    // Back to an even count, then to a multiple of 4.
    ASSERT_TRUE(f.driverCountSpinner.setValue(6));
    for (const BoxType type : {BoxType::IsobaricVented, BoxType::IsobaricSealed, BoxType::TwoChamberIsobaric,
                               BoxType::ThreeChamber, BoxType::FifthOrderIsobaric, BoxType::FifthOrderHifiIsobaric})
        EXPECT_TRUE(f.boxTypeItem(type)->enabled()) << code(type);
    for (const BoxType type : {BoxType::ThreeChamberIsobaric, BoxType::FifthOrderThreeChamberIsobaric})
        EXPECT_FALSE(f.boxTypeItem(type)->enabled()) << code(type);
    // 8 is a multiple of 4, which enables the quad items again.
    ASSERT_TRUE(f.driverCountSpinner.setValue(8));
    for (const BoxType type : {BoxType::ThreeChamberIsobaric, BoxType::FifthOrderThreeChamberIsobaric})
        EXPECT_TRUE(f.boxTypeItem(type)->enabled()) << code(type);
}

TEST_F(TypesFixture, CountOfAQuadTypeEndsWithTheStepOfTheFinalType) {
    setCountQuietly(4);
    choose(BoxType::ThreeChamberIsobaric);
    ASSERT_EQ(box().type(), BoxType::ThreeChamberIsobaric);
    // ThreeChamberIsobaric with 4 drivers sets both step and minimum to 4.
    EXPECT_EQ(f.driverCountSpinner.smallChange(), 4);
    EXPECT_EQ(f.driverCountSpinner.min(), 4);

    ASSERT_TRUE(f.driverCountSpinner.setValue(6));  // typed past the step

    // 6 is not a multiple of 4, so the type falls back to TwoChamberIsobaric with 6 / 2 = 3 units
    // and a step and minimum of 2.
    EXPECT_EQ(box().type(), BoxType::TwoChamberIsobaric);
    EXPECT_EQ(driver().driverUnits, 3);
    EXPECT_EQ(f.driverCountSpinner.smallChange(), 2);
    EXPECT_EQ(f.driverCountSpinner.min(), 2);
    EXPECT_EQ(checkedItems(f.boxTypeMenu), std::vector<std::string>{"tvåkammarsiso"});
}

TEST_F(TypesFixture, CountLabelInEnglish) {
    // A value of -1 switches the captions to English; the count then leads the caption with a
    // leading space.
    shell().englishUi = -1;
    ASSERT_TRUE(f.driverCountSpinner.setValue(8));
    EXPECT_EQ(f.driverCountLabel.caption(), " 8 woofers");
}

TEST_F(TypesFixture, CountChangeDoesNothingWhileTheWindowIsHidden) {
    // While the window is hidden the handler does nothing: the count keeps the fixture's 2, the
    // ports and f.tag are untouched.
    f.hide();
    box().port1Count = "1";
    ASSERT_TRUE(f.driverCountSpinner.setValue(5));
    EXPECT_EQ(driver().driverCount, 2);
    EXPECT_EQ(box().port1Count.text(), "1");
    EXPECT_EQ(f.tag, "");
}

// A count read from a file that the spinner does not show: the new minimum pulls the spinner up,
// whose handler runs at once inside the routine; the design ends consistent.
TEST_F(TypesFixture, MinimumThatMovesTheSpinnerRunsTheCountHandlerReentrantly) {
    // The spinner starts at the fixture's count of 2.
    ASSERT_EQ(f.driverCountSpinner.value(), 2);
    // The count is written straight into the model, so the spinner still shows 2 when the update
    // starts.
    driver().driverCount = 9;
    box().setType(BoxType::ThreeChamberIsobaric);
    resetSpinnerSteps();

    updateBoxTypeUi();  // u = 2, step floor(9/2 + 0.5) = 5: the minimum moves the spinner to 5

    // The re-entrant handler set the count to the new spinner value and redid the type choice with
    // it.
    EXPECT_EQ(f.driverCountSpinner.value(), 5);
    EXPECT_EQ(driver().driverCount, 5);
    EXPECT_EQ(box().type(), BoxType::Vented);  // 5 drivers: not fours, not pairs
    EXPECT_EQ(driver().driverUnits, 5);
    EXPECT_EQ(checkedItems(f.boxTypeMenu), std::vector<std::string>{"reflex"});
    // 5 drivers of the vented box, one a unit, give 5 default tubes.
    EXPECT_EQ(box().port1Count.text(), " 5");
    EXPECT_TRUE(redrawRequested(RedrawRequest::Views));
}

// Counts below 1 (from a file) never leave the units at 0 nor the spinner at a step of 0.
TEST_F(TypesFixture, CountsBelowOneKeepOneUnit) {
    // Zero and negative counts are crossed with single, pair, quad and series-vented types.
    for (const int n : {0, -1, -3}) {
        for (const BoxType type : {BoxType::Vented, BoxType::ThreeChamber, BoxType::ThreeChamberIsobaric,
                                   BoxType::FifthOrderThreeChamberIsobaric, BoxType::ThreeChamberSeriesVented}) {
            box().setType(type);
            driver().driverCount = static_cast<std::int16_t>(n);
            resetSpinnerSteps();
            updateBoxTypeUi();
            // Units are checked after each of the three routines, since each one computes them
            // again.
            EXPECT_GE(driver().driverUnits, 1) << n << " " << code(type);
            applyDriverCountToTypeMenu();
            EXPECT_GE(driver().driverUnits, 1) << n << " " << code(type);
            EXPECT_GE(f.driverCountSpinner.smallChange(), 1) << n << " " << code(type);
            EXPECT_GE(f.driverCountSpinner.min(), 1) << n << " " << code(type);
            // Only that it returns and that units stay at least 1 is checked here; no port text is
            // compared.
            setupBoxType();  // ends; no tube count below 0 for a multiple of the units
            EXPECT_GE(driver().driverUnits, 1);
        }
    }
}

// ---------------------------------------------------------------- the routines on their own

TEST_F(TypesFixture, TypeMenuFollowsTheDriverCount) {
    // checkOnly leaves just the given item checked, so the test can see whether the routine clears
    // it.
    checkOnly(f.boxTypeMenu, f.fifthOrderThreeChamberIsobaricItem);
    box().setType(BoxType::Vented);
    setCountQuietly(3);
    // 3 drivers are odd, so the mark of the quad item is dropped and the current type's item,
    // reflex, is set.
    applyDriverCountToTypeMenu();
    // The mark of the fifth-order three-chamber isobaric box goes for an odd count.
    EXPECT_EQ(checkedItems(f.boxTypeMenu), std::vector<std::string>{"reflex"});
    EXPECT_TRUE(f.fifthOrderThreeChamberItem.enabled());  // left enabled for any count
    EXPECT_EQ(driver().driverUnits, 3);
    box().setType(BoxType::FifthOrderThreeChamberIsobaric);
    applyDriverCountToTypeMenu();
    EXPECT_EQ(driver().driverUnits, 1);  // roundHalfEven(3 / 4) = 1

    // The current type's item is checked without unchecking others; some types check nothing.
    checkOnly(f.boxTypeMenu, f.sealedItem);
    box().setType(BoxType::FifthOrderHifiIsobaric);
    setCountQuietly(6);
    applyDriverCountToTypeMenu();
    // The sealed mark set beforehand stays next to the new one, since this routine does not clear
    // others.
    EXPECT_EQ(checkedItems(f.boxTypeMenu), (std::vector<std::string>{"slut", "isohifi"}));
    // FifthOrderHifiIsobaric pairs its drivers: 6 / 2 = 3 units, with a step and minimum of 2.
    EXPECT_EQ(driver().driverUnits, 3);
    EXPECT_EQ(f.driverCountSpinner.smallChange(), 2);
    EXPECT_EQ(f.driverCountSpinner.min(), 2);
    // These four types check no item here, though SmallSealed and FifthOrderHifi do have items in
    // Table A, so only the earlier mark remains.
    for (const BoxType silent :
         {BoxType::SmallSealed, BoxType::IsobaricSealed, BoxType::TwoChamberSeriesVented, BoxType::FifthOrderHifi}) {
        checkOnly(f.boxTypeMenu, f.sealedItem);
        box().setType(silent);
        applyDriverCountToTypeMenu();
        EXPECT_EQ(checkedItems(f.boxTypeMenu), std::vector<std::string>{"slut"}) << code(silent);
    }
}

TEST_F(TypesFixture, UpdateInTheFilterViewOnlyCountsTheDrivers) {
    // With the filter-view button drawn in border style 1, the update keeps the quad type despite
    // 6 drivers, counts one unit a driver, sets a step of 1 and leaves the menu marks.
    f.filterViewButton.setBorderStyle(1);
    checkOnly(f.boxTypeMenu, f.sealedItem);
    box().setType(BoxType::ThreeChamberIsobaric);
    driver().driverCount = 6;
    resetSpinnerSteps();
    updateBoxTypeUi();
    EXPECT_EQ(box().type(), BoxType::ThreeChamberIsobaric);
    EXPECT_EQ(driver().driverUnits, 6);
    EXPECT_EQ(f.driverCountSpinner.smallChange(), 1);
    EXPECT_EQ(checkedItems(f.boxTypeMenu), std::vector<std::string>{"slut"});
}

TEST_F(TypesFixture, ForcedTypeIsRetunedForItsVolume) {
    driver().vas = "210";
    driver().fs = "25";
    results().totalVolume = 140;
    results().baseFb1 = 11;
    results().fb1 = 11;
    box().setType(BoxType::TwoChamberIsobaric);
    // 3 drivers force the pair type to Vented, and the forced type gets a new tuning from the
    // volume shared by the 3 drivers.
    driver().driverCount = 3;
    updateBoxTypeUi();
    // roundHalfEven((210 / (140 / 3))^0.32 x 25) = roundHalfEven(40.45) = 40
    EXPECT_EQ(results().baseFb1, 40);
    EXPECT_EQ(results().fb1, 40);
}

TEST_F(TypesFixture, PortMenusMarkTheMatchingPresets) {
    struct Row {
        // TextOrNumber takes text or numbers alike, so row 2 checks that numeric ports match the
        // presets as their texts do.
        TextOrNumber c1, d1, c2, d2;
        std::vector<std::string> marks1, marks2;
    };
    // An item is marked only where count and diameter both match a preset; 103 mm tubes match
    // items ending in x10, as " 2" of "103" gives e2x10.
    const Row rows[] = {
        {" 2", "103", "4", "70", {"e2x10"}, {"r4x7"}},
        {1, 70, 1, 200, {"e1x7"}, {"r1x20"}},
        {"5", "70", "1", "100", {}, {}},  // no preset of 5 tubes; "10cm" tubes are 103 mm
        {"", "", " 2", "160", {}, {"r2x16"}},
    };
    for (const Row& r : rows) {
        box().port1Count = r.c1;
        box().port1Diameter = r.d1;
        box().port2Count = r.c2;
        box().port2Diameter = r.d2;
        markPortMenus();
        EXPECT_EQ(checkedItems(f.port1Menu), r.marks1);
        EXPECT_EQ(checkedItems(f.port2Menu), r.marks2);
    }
}

TEST_F(TypesFixture, BaffleMenuFollowsTheFlags) {
    box().baffleType1 = 0;
    // Only the second flag is set (-1); the first item is checked beforehand so the test shows
    // that markBaffleMenu clears a stale mark.
    box().baffleType2 = -1;
    box().baffleType3 = 0;
    f.baffleType1Item.setChecked(true);
    markBaffleMenu();
    EXPECT_EQ(checkedItems(f.baffleMenu), std::vector<std::string>{"typ2"});
}

TEST_F(TypesFixture, SetupPutsTheHifiTypeBack) {
    box().setType(BoxType::FifthOrderHifi);
    // With no saved type, set-up keeps FifthOrderHifi and writes its defaults for one unit: 2
    // tubes for port 1 and 1 for port 2.
    box().savedBoxType = kNoSavedBoxType;
    driver().driverCount = 1;
    driver().driverUnits = 1;
    setupBoxType();
    EXPECT_EQ(box().type(), BoxType::FifthOrderHifi);
    EXPECT_EQ(box().port1Count.text(), " 2");
    EXPECT_EQ(box().port2Count.text(), " 1");
}

}  // namespace
}  // namespace q2k
