// The design commands of the menus: port presets and "Ange antal", music character, listening
// space, "Ange F-3dB-punkt", "Lås liter" and the baffle placement, each with its clamps, check
// marks and follow-up calculation.
#include <array>
#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "model/enums.h"
#include "model/numbers.h"
#include "model/state.h"
#include "window_fixture.h"

namespace q2k {
namespace {

using testing::WindowFixture;

// ---------------------------------------------------------------------------------------
// Port presets.

TEST_F(WindowFixture, EveryPortPresetStoresItsCountAndDiameterInItsOwnSet) {
    // Every preset except CustomCount, which asks through input dialogs instead, is clicked once
    // in each set's menu. All four port fields are first set to 9, so both a write and a field
    // left alone show up.
    for (const PortPresetInfo& p : kPortPresets) {
        if (p.preset == PortPreset::CustomCount) continue;
        for (int set : {1, 2}) {
            box().port1Count = 9;
            box().port1Diameter = 9;
            box().port2Count = 9;
            box().port2Diameter = 9;
            ui::MenuItem& menu = set == 1 ? f.port1Menu : f.port2Menu;
            // The item is looked up by the caption that this set's menu uses for the preset. A
            // preset writes its count as plain text from the table, with no leading space, unlike
            // the typed answers of "Ange antal".
            item(menu, std::string(set == 1 ? p.port1Item : p.port2Item)).userClick();
            const TextOrNumber& count = set == 1 ? box().port1Count : box().port2Count;
            const TextOrNumber& diameter = set == 1 ? box().port1Diameter : box().port2Diameter;
            const TextOrNumber& otherCount = set == 1 ? box().port2Count : box().port1Count;
            EXPECT_TRUE(count.isText()) << p.port1Item;
            EXPECT_EQ(count.text(), std::to_string(p.count)) << p.port1Item << " set " << set;
            EXPECT_EQ(diameter.text(), std::to_string(p.diameterMm)) << p.port1Item << " set " << set;
            // The other set's count must still equal the 9 put there before the click, so a preset
            // writes only the set whose menu holds it.
            EXPECT_EQ(otherCount, 9) << p.port1Item << " set " << set;
        }
    }
    // The "10cm" tubes are 103 mm.
    f.port1TwoTubes10cmItem.userClick();
    EXPECT_EQ(box().port1Diameter, "103");
}

TEST_F(WindowFixture, PortPresetKeepsTheF3dBPointWhileAngeAntalEstimatesItAnew) {
    box().f3dB = "77";
    // markResultsUntouched resets the marker that recalculated() reads, so the next check sees
    // only what the click did.
    markResultsUntouched();
    f.port1OneTube16cmItem.userClick();
    EXPECT_TRUE(recalculated());
    // A preset recalculates, yet the F-3dB value set by hand stays at 77.
    EXPECT_DOUBLE_EQ(box().f3dB.value(), 77);

    // The answers are used in order, count first and then diameter. Afterwards the F-3dB point
    // differs from 77, so "Ange antal" estimates it again where a preset does not.
    host.inputAnswers = {"2", "160"};
    f.port1CustomCountItem.userClick();
    EXPECT_NE(box().f3dB.value(), 77);
}

TEST_F(WindowFixture, PortPresetInInchModeStoresMillimetres) {
    f.inchItem.userClick();
    ASSERT_TRUE(f.inchItem.checked());
    EXPECT_EQ(f.port2OneTube20cmItem.caption(), "1x8\"");
    // The inch caption changes only the wording: the click still stores the millimetre texts "1"
    // and "200".
    f.port2OneTube20cmItem.userClick();
    EXPECT_EQ(box().port2Count, "1");
    EXPECT_EQ(box().port2Diameter, "200");
}

// ---------------------------------------------------------------------------------------
// "Ange antal".

struct CountRow {
    // Row description, printed by PrintTo so that a failing row reads by its name.
    const char* what;
    // 1 or 2: which set's "Ange antal" item is clicked.
    int set;
    bool inch;
    bool english;
    // The two texts the host's input dialog returns, count first; an empty text stands for a
    // cancelled dialog.
    const char* countAnswer;
    const char* diameterAnswer;
    const char* count;     // stored
    const char* diameter;  // stored (mm)
};

void PrintTo(const CountRow& r, std::ostream* os) { *os << r.what; }

class AngeAntal : public WindowFixture, public ::testing::WithParamInterface<CountRow> {};

TEST_P(AngeAntal, StoresTheTypedCountAndDiameter) {
    const CountRow& r = GetParam();
    // englishUi -1 selects the English prompts and 0 the Swedish ones.
    shell().englishUi = r.english ? -1 : 0;
    if (r.inch) f.inchItem.userClick();
    // Different starting values in the two sets let the last check see that the other set kept its
    // 6 or 5.
    box().port1Count = 5;
    box().port1Diameter = 90;
    box().port2Count = 6;
    box().port2Diameter = 110;
    host.inputAnswers = {r.countAnswer, r.diameterAnswer};
    (r.set == 1 ? f.port1CustomCountItem : f.port2CustomCountItem).userClick();
    const TextOrNumber& count = r.set == 1 ? box().port1Count : box().port2Count;
    const TextOrNumber& diameter = r.set == 1 ? box().port1Diameter : box().port2Diameter;
    EXPECT_EQ(count.text(), r.count);
    EXPECT_EQ(diameter.text(), r.diameter);
    // The other set is left alone.
    EXPECT_EQ(r.set == 1 ? box().port2Count : box().port1Count, r.set == 1 ? 6 : 5);
    // Both dialogs are asked in every row, even after an empty or invalid count.
    EXPECT_EQ(host.log.size(), 2u);
}

// Valid answers are stored with a leading space (" 3", " 62.5"). A count below one, a diameter of
// zero or less, a cancel or a non-number falls back to "1", each field on its own: in the
// inch-zero row the count " 2" is kept while the diameter becomes "1". In inch mode the diameter
// is rounded to whole millimetres: 4 in is 101.6 mm, stored " 102"; 0.01 in is 0.254 mm, which
// rounds to 0 and falls back to "1".
INSTANTIATE_TEST_SUITE_P(
    Answers, AngeAntal,
    ::testing::Values(CountRow{"typed", 1, false, false, "3", "80", " 3", " 80"},
                      CountRow{"typed with decimals", 2, false, false, "2", "62.5", " 2", " 62.5"},
                      CountRow{"zero", 1, false, false, "0", "0", "1", "1"},
                      CountRow{"cancel", 2, false, true, "", "", "1", "1"},
                      CountRow{"negative", 1, false, false, "-2", "-50", "1", "1"},
                      CountRow{"below one tube, not a number", 2, false, false, "0.5", "abc", "1", "1"},
                      CountRow{"inch: 4 in is 102 mm", 1, true, false, "1", "4", " 1", " 102"},
                      CountRow{"inch: zero", 2, true, true, "2", "0", " 2", "1"},
                      CountRow{"inch: negative", 1, true, false, "2", "-3", " 2", "1"},
                      CountRow{"inch: rounds to 0 mm", 2, true, false, "2", "0.01", " 2", "1"}),
    [](const ::testing::TestParamInfo<CountRow>& info) { return "row" + std::to_string(info.index); });

// The expected logs hold each prompt's title and text verbatim, so any change of wording in either
// set, language or unit fails here.
TEST_F(WindowFixture, AngeAntalAsksInTheLanguageAndUnitOfEachSet) {
    struct Case {
        int set;
        bool inch;
        bool english;
        std::vector<std::string> log;
    };
    const Case cases[] = {
        {1, false, false, {"input:Ange antal:Ange antal rör", "input:Ange rördim:Ange rördimensionen i mm"}},
        {2, false, false, {"input:Ange antal:Ange antal rör", "input:Ange rördim:Ange rördimmensionen i mm"}},
        {1, true, false, {"input:Ange antal:Ange antal rör", "input:Ange rördim:Ange rördimensionen i tum"}},
        {2, true, false, {"input:Ange antal:Ange antal rör", "input:Ange rördim:Ange rördimmensionen i tum"}},
        {1, false, true, {"input:Give number:Input number of ports", "input:Give port dimension:Input portdimension in mm"}},
        {2, true, true, {"input:Give number:Input number of ports", "input:Give port dimension:Input portdimension in \""}},
    };
    for (const Case& c : cases) {
        shell().englishUi = c.english ? -1 : 0;
        // Both marks are set directly, one the inverse of the other, to put the window in a unit
        // without clicking the unit items.
        f.inchItem.setChecked(c.inch);
        f.millimetreItem.setChecked(!c.inch);
        // Cleared each round so that only this click's two prompts are compared.
        host.log.clear();
        host.inputAnswers = {"1", "70"};
        (c.set == 1 ? f.port1CustomCountItem : f.port2CustomCountItem).userClick();
        EXPECT_EQ(host.log, c.log) << "set " << c.set << " inch " << c.inch << " english " << c.english;
    }
}

TEST_F(WindowFixture, AngeAntalOffersTheOwnSetsCountAndDiameter) {
    box().port1Count = " 4";
    box().port1Diameter = "70";
    box().port2Count = " 3";
    box().port2Diameter = "160";
    host.inputAnswers = {" 3", "160"};
    f.port2CustomCountItem.userClick();
    // host.defaults records, in order, the default text offered with each dialog; they are the
    // clicked set's own stored texts, not the other set's.
    EXPECT_EQ(host.defaults, (std::vector<std::string>{" 3", "160"}));

    // Inch mode offers whole inches: 103 mm is 4 in, 160 mm is 6 in.
    f.inchItem.userClick();
    box().port1Diameter = "103";
    host.defaults.clear();
    host.inputAnswers = {"4", "4"};
    f.port1CustomCountItem.userClick();
    // The count is offered as stored, " 4", while the diameter is offered in whole inches: 103 /
    // 25.4 = 4.06, so "4".
    EXPECT_EQ(host.defaults, (std::vector<std::string>{" 4", "4"}));
    // Answering 4 in stores 4 x 25.4 = 101.6, rounded to " 102", so 103 mm does not survive a
    // round trip through inches.
    EXPECT_EQ(box().port1Diameter, " 102");
    host.defaults.clear();
    host.inputAnswers = {"3", "6"};
    f.port2CustomCountItem.userClick();
    // 160 / 25.4 = 6.30, offered as "6".
    EXPECT_EQ(host.defaults, (std::vector<std::string>{" 3", "6"}));
}

// ---------------------------------------------------------------------------------------
// Music character and listening space.

TEST_F(WindowFixture, MusicItemChecksItselfOnlyAndRecalculates) {
    for (ui::MenuItem* m : {&f.hardRockItem, &f.discoItem, &f.deepBassItem, &f.allRoundItem}) {
        markResultsUntouched();
        m->userClick();
        // checkedItems returns the names of the menu's checked items; a list holding only the
        // clicked item's name means every other music item was cleared.
        EXPECT_EQ(checkedItems(f.musicMenu), (std::vector<std::string>{m->name()}));
        EXPECT_TRUE(recalculated()) << m->name();
    }
}

TEST_F(WindowFixture, ListeningSpaceChecksItselfOnlyAndEndsEitherTarget) {
    for (ui::MenuItem* m : {&f.smallCarItem, &f.sedanCarItem, &f.combiCoupeItem, &f.stationWagonItem,
                            &f.vanItem, &f.smallRoomItem, &f.largeRoomItem}) {
        // Before each click either the locked-volume item or the given-F3dB item is checked, so
        // the click must clear whichever target was active. The small car starts from the locked
        // volume, the others from the given point.
        checkOnly(f.listeningSpaceMenu, m == &f.smallCarItem ? f.lockedVolumeItem : f.givenF3dBItem);
        markResultsUntouched();
        m->userClick();
        EXPECT_EQ(checkedItems(f.listeningSpaceMenu), (std::vector<std::string>{m->name()}));
        EXPECT_TRUE(recalculated()) << m->name();
    }
    // A larger cabin gives a deeper estimate than the sedan's.
    f.sedanCarItem.userClick();
    const double sedan = box().f3dB.value();
    f.largeRoomItem.userClick();
    // A larger listening space must give a lower F-3dB estimate than the sedan's.
    EXPECT_LT(box().f3dB.value(), sedan);
}

// ---------------------------------------------------------------------------------------
// "Ange F-3dB-punkt".

TEST_F(WindowFixture, GivenF3dBIsClampedAndTheMenuSwitchesEvenOnCancel) {
    struct Case {
        const char* answer;
        double stored;
    };
    // 10 and -5 are raised to the lower bound 15, and 200 is lowered to the upper bound 150. 33 is
    // kept, and an empty or non-numeric answer keeps the 40 in force.
    const Case cases[] = {{"10", 15}, {"200", 150}, {"33", 33}, {"-5", 15}, {"", 40}, {"abc", 40}};
    for (const Case& c : cases) {
        // Reset each round: the value, the menu on the small room, and the recalculation marker.
        box().f3dB = "40";
        checkOnly(f.listeningSpaceMenu, f.smallRoomItem);
        markResultsUntouched();
        host.inputAnswers = {c.answer};
        f.givenF3dBItem.userClick();
        EXPECT_DOUBLE_EQ(box().f3dB.value(), c.stored) << "answer '" << c.answer << "'";
        // "ange" is the given-F3dB item's name; it ends up checked even when the answer changed
        // nothing.
        EXPECT_EQ(checkedItems(f.listeningSpaceMenu), (std::vector<std::string>{"ange"})) << c.answer;
        EXPECT_TRUE(recalculated()) << c.answer;
    }
    // The dialog offers the stored text verbatim. After the loop's last answer that text is " 40",
    // while the "45" set directly below is offered as "45".
    host.inputAnswers = {"10"};
    f.givenF3dBItem.userClick();
    // The clamped value is stored as text with a leading space.
    EXPECT_EQ(box().f3dB.text(), " 15");
    EXPECT_EQ(host.log.back(), "input:F-3dB:Mata in ny F-3dB frekvens i Hz");
    EXPECT_EQ(host.defaults.back(), " 40");  // the value in force
    shell().englishUi = -1;
    box().f3dB = "45";
    host.inputAnswers = {"200"};
    f.givenF3dBItem.userClick();
    EXPECT_EQ(box().f3dB.text(), " 150");
    EXPECT_EQ(host.log.back(), "input:F-3dB:Input F-3dB frequency in Hz");
    EXPECT_EQ(host.defaults.back(), "45");
}

// ---------------------------------------------------------------------------------------
// "Lås liter".

TEST_F(WindowFixture, LockedLitresClampsAndRoundsHalfToEven) {
    struct Case {
        const char* answer;
        int litres;
    };
    // 0.4 and -7 are raised to 1, and 20000 is lowered to 10000. Halves round to the even
    // neighbour, so 2.5 gives 2 and 3.5 gives 4.
    const Case cases[] = {{"0.4", 1}, {"20000", 10000}, {"2.5", 2}, {"3.5", 4}, {"-7", 1}, {"120", 120}};
    for (const Case& c : cases) {
        checkOnly(f.listeningSpaceMenu, f.sedanCarItem);
        markResultsUntouched();
        host.inputAnswers = {c.answer};
        f.lockedVolumeItem.userClick();
        EXPECT_EQ(box().lockedLitres, c.litres) << c.answer;
        // "literlås" is the locked-volume item's name; every clamped or rounded answer checks it
        // alone.
        EXPECT_EQ(checkedItems(f.listeningSpaceMenu), (std::vector<std::string>{"literlås"})) << c.answer;
        EXPECT_TRUE(recalculated()) << c.answer;
    }
    // After the last answer, 120, the recalculation took the locked litres as the total volume.
    EXPECT_FLOAT_EQ(results().totalVolume, 120);
    EXPECT_EQ(host.log.back(), "input:Ange liter (F-3dB):Mata in önskad totalvolym i liter");
    EXPECT_EQ(host.defaults.back(), " 1");  // the volume in force: -7 was raised to 1
}

TEST_F(WindowFixture, LockedLitresCancelChangesNothing) {
    box().lockedLitres = 55;
    // An empty answer, "0" and a non-number all count as a cancel. In the test above, by contrast,
    // "0.4" and "-7" are clamped to 1.
    for (const char* answer : {"", "0", "none"}) {
        checkOnly(f.listeningSpaceMenu, f.combiCoupeItem);
        markResultsUntouched();
        host.inputAnswers = {answer};
        f.lockedVolumeItem.userClick();
        EXPECT_EQ(box().lockedLitres, 55) << answer;
        // The menu stays on "halvbil", the combi-coupé item's name, and no recalculation runs. A
        // cancelled F-3dB answer, by contrast, still switches the menu.
        EXPECT_EQ(checkedItems(f.listeningSpaceMenu), (std::vector<std::string>{"halvbil"})) << answer;
        EXPECT_FALSE(recalculated()) << answer;
    }
    shell().englishUi = -1;
    // Only the English prompt and the default are checked here; the offered default is the 55 kept
    // through the cancels.
    f.lockedVolumeItem.userClick();
    EXPECT_EQ(host.log.back(), "input:Input volume(F-3dB):Input required volume in liters");
    EXPECT_EQ(host.defaults.back(), " 55");
}

// ---------------------------------------------------------------------------------------
// Baffle placement.

TEST_F(WindowFixture, BafflePlacementSetsOneFlagAndDoesNotRecalculate) {
    // The clicks run in sequence on one window, so each row also checks that the previous flag was
    // cleared. Type3 comes twice so that it is set again after Type1.
    struct Click {
        ui::MenuItem* menuItem;
        BafflePlacement placement;
        std::array<std::int16_t, 3> flags;  // baffleType1 to baffleType3 afterwards
    };
    const Click clicks[] = {
        {&f.baffleType2Item, BafflePlacement::Type2, {0, -1, 0}},
        {&f.baffleType3Item, BafflePlacement::Type3, {0, 0, -1}},
        {&f.baffleType1Item, BafflePlacement::Type1, {-1, 0, 0}},
        {&f.baffleType3Item, BafflePlacement::Type3, {0, 0, -1}},
    };
    for (const Click& c : clicks) {
        SCOPED_TRACE(c.menuItem->caption());
        markResultsUntouched();
        c.menuItem->userClick();
        // The flags use -1 for set and 0 for clear; exactly one of the three is -1 after each
        // click.
        EXPECT_EQ((std::array<std::int16_t, 3>{box().baffleType1, box().baffleType2, box().baffleType3}), c.flags);
        // placement() must agree with the one flag that is set.
        EXPECT_EQ(box().placement(), c.placement);
        // Changing the placement requests no recalculation.
        EXPECT_FALSE(recalculated());
    }
}

}  // namespace
}  // namespace q2k
