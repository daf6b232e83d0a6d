// The section options of the filter view: order buttons, the L-pad box and its attenuation,
// the conjugate link with the driver sizes, and the impedance prompts.
#include <gtest/gtest.h>

#include <string>

#include "crossover/filter_view.h"
#include "filter_fixture.h"
#include "model/state.h"

using namespace q2k;

namespace {

class Sections : public q2k::testing::FilterViewFixture {};

// orderButtons(i): section and order (row 1 numbers its buttons upwards, rows 2 to 6 downwards).
struct OrderCase {
    int button, section, order;
};

class OrderButtons : public Sections, public ::testing::WithParamInterface<OrderCase> {};

TEST_P(OrderButtons, SetTheirSectionsOrder) {
    const OrderCase c = GetParam();
    EXPECT_EQ(orderButtonSection(c.button), c.section);
    EXPECT_EQ(orderButtonOrder(c.button), c.order);
    toggleFilterView();
    chooseType(FilterType::FourWay);
    // Choose another order of the row first, so that the button's click is a change.
    const int other = c.order == 1 ? 2 : 1;
    for (int i = 0; i < 18; ++i)
        if (orderButtonSection(i) == c.section && orderButtonOrder(i) == other) f.orderButtons[i].userClick();
    ASSERT_FLOAT_EQ(filter().sectionOrder[static_cast<std::size_t>(c.section)], static_cast<float>(other));
    f.orderButtons[c.button].userClick();
    EXPECT_FLOAT_EQ(filter().sectionOrder[static_cast<std::size_t>(c.section)], static_cast<float>(c.order));
}

INSTANTIATE_TEST_SUITE_P(
    EveryButton, OrderButtons,
    ::testing::Values(OrderCase{0, 1, 1}, OrderCase{1, 1, 2}, OrderCase{2, 1, 3}, OrderCase{3, 2, 3},
                      OrderCase{4, 2, 2}, OrderCase{5, 2, 1}, OrderCase{6, 3, 3}, OrderCase{7, 3, 2},
                      OrderCase{8, 3, 1}, OrderCase{9, 4, 3}, OrderCase{10, 4, 2}, OrderCase{11, 4, 1},
                      OrderCase{12, 5, 3}, OrderCase{13, 5, 2}, OrderCase{14, 5, 1}, OrderCase{15, 6, 3},
                      OrderCase{16, 6, 2}, OrderCase{17, 6, 1}));

TEST_F(Sections, TheSixButtonOfEveryRowStartsChosen) {
    for (int i = 0; i < 18; ++i) EXPECT_EQ(f.orderButtons[i].value(), orderButtonOrder(i) == 1) << i;
}

TEST_F(Sections, OrderClicksChangeTheSchematics) {
    toggleFilterView();
    chooseType(FilterType::FourWay);
    // Orders 3, 2, 1, 3, 2, 2 for sections 1 to 6.
    for (int button : {2, 4, 8, 9, 13, 16}) f.orderButtons[button].userClick();
    EXPECT_EQ(slotPicture(0), 5);
    EXPECT_EQ(slotPicture(1), 11);
    EXPECT_EQ(slotPicture(2), 13);
    EXPECT_EQ(slotPicture(3), 1);
}

// ---------------------------------------------------------------- L-pad

TEST_F(Sections, TickingAndUntickingTheLPadSetsThreeDecibelsAndSwapsTheHighPassPicture) {
    toggleFilterView();
    chooseType(FilterType::ThreeWay);
    f.orderButtons[10].userClick();  // section 4, the high-pass of slot 2: order 2
    EXPECT_EQ(f.lpadCheck.caption(), "Lpad -dB:");
    f.lpadScroll.setValue(10);
    EXPECT_EQ(f.lpadCheck.caption(), "Lpad -dB:10");
    EXPECT_EQ(slotPicture(2), 1);

    f.lpadCheck.userClick();
    EXPECT_EQ(f.lpadCheck.value(), 1);
    EXPECT_EQ(f.lpadScroll.value(), 3);
    EXPECT_EQ(f.lpadCheck.caption(), "Lpad -dB:3");
    EXPECT_EQ(slotPicture(2), 21);
    EXPECT_EQ(slotPicture(0), 3);  // the low-pass has no L-pad

    f.lpadScroll.setValue(7);
    f.lpadCheck.userClick();
    EXPECT_EQ(f.lpadScroll.value(), 3);
    EXPECT_EQ(f.lpadCheck.caption(), "Lpad -dB:3");
    EXPECT_EQ(slotPicture(2), 1);
}

TEST_F(Sections, MovingTheAttenuationChangesOnlyTheCaption) {
    toggleFilterView();
    f.lpadScroll.setValue(7);
    EXPECT_EQ(f.lpadCheck.caption(), "Lpad -dB:7");
    EXPECT_EQ(f.lpadCheck.value(), 0);
    EXPECT_EQ(slotPicture(0), 0);
}

// ---------------------------------------------------------------- conjugate link

TEST_F(Sections, TheConjugateLinkSwapsTheLowPassPictureOnly) {
    toggleFilterView();
    chooseType(FilterType::TwoWay);
    f.orderButtons[1].userClick();  // section 1, the low-pass of slot 0: order 2
    EXPECT_EQ(slotPicture(0), 4);
    f.conjugateCheck.userClick();
    EXPECT_EQ(slotPicture(0), 16);
    EXPECT_EQ(slotPicture(1), 0);
    // A driver size changes no picture.
    f.filterDriverSizeOptions[15].userClick();
    EXPECT_EQ(slotPicture(0), 16);
    // The band-pass has neither option.
    chooseType(FilterType::BandPass);
    EXPECT_EQ(slotPicture(0), 11);  // orders 2 (section 1) and 1 (section 2)
    f.lpadCheck.userClick();
    EXPECT_EQ(slotPicture(0), 11);
    f.conjugateCheck.userClick();
    EXPECT_EQ(slotPicture(0), 11);
}

// ---------------------------------------------------------------- impedances

struct ImpedanceCase {
    const char* answer;
    float stored;
};

class ImpedanceAnswers : public Sections, public ::testing::WithParamInterface<ImpedanceCase> {};

TEST_P(ImpedanceAnswers, AreStoredAsTheirLeadingNumber) {
    const ImpedanceCase c = GetParam();
    toggleFilterView();
    chooseType(FilterType::FourWay);
    host.inputAnswers.push_back(c.answer);
    f.impedanceButtons[2].userClick();
    EXPECT_FLOAT_EQ(filter().driverImpedance[3], c.stored);
    EXPECT_FLOAT_EQ(filter().driverImpedance[2], 4);
}

INSTANTIATE_TEST_SUITE_P(Answers, ImpedanceAnswers,
                         ::testing::Values(ImpedanceCase{"8,5", 8.5f}, ImpedanceCase{"6 ohm", 6},
                                           ImpedanceCase{"", 4},  // also Cancel: nothing changes
                                           ImpedanceCase{"ohm", 0}, ImpedanceCase{" 16", 16},
                                           ImpedanceCase{"1e300", 4}));  // too large: kept

TEST_F(Sections, TheButtonAsksInTheUiLanguageAndTheSchematicAlwaysInSwedish) {
    toggleFilterView();
    chooseType(FilterType::TwoWay);
    filter().driverImpedance[1] = 6.5f;
    shell().englishUi = -1;
    host.inputAnswers.push_back("8");
    f.impedanceButtons[0].userClick();
    ASSERT_EQ(host.log.size(), 1u);
    EXPECT_EQ(host.log[0], "input::input this speakers impedance in Ohms");
    EXPECT_EQ(host.defaults.back(), "6.5");
    EXPECT_FLOAT_EQ(filter().driverImpedance[1], 8);

    f.schematicSlots[1].onDblClick();
    EXPECT_EQ(host.log.back(), "input::Ange elementets impedans i Ohm");
    shell().englishUi = 0;
    f.impedanceButtons[1].userClick();
    EXPECT_EQ(host.log.back(), "input::Ange elementets impedans i Ohm");
}

TEST_F(Sections, ABlankSlotStillTakesItsDriversImpedance) {
    toggleFilterView();  // the high-pass: slot 3 is blank
    host.inputAnswers.push_back("12");
    f.schematicSlots[3].onDblClick();
    EXPECT_FLOAT_EQ(filter().driverImpedance[4], 12);
}

// A screen reader reads each value panel's lines: they follow every change of the values, and a
// slot the filter type leaves blank has none.
TEST_F(Sections, ThePanelsLinesAreTheirAccessibleText) {
    if (!filterViewOn()) toggleFilterView();
    chooseType(FilterType::TwoWay);  // two-way: slots 0 and 1
    const std::string before = f.valuePanels[1].accessibleText();
    EXPECT_NE(before.find("Impedans 4Ohm"), std::string::npos) << before;
    EXPECT_EQ(f.valuePanels[2].accessibleText(), "");

    host.inputAnswers.push_back("8");
    f.impedanceButtons[1].userClick();
    const std::string after = f.valuePanels[1].accessibleText();
    EXPECT_NE(after.find("Impedans 8Ohm"), std::string::npos) << after;
    EXPECT_NE(after, before);

    chooseType(FilterType::HighPass);  // the high-pass: slot 1 is blank again
    EXPECT_EQ(f.valuePanels[1].accessibleText(), "");
    EXPECT_NE(f.valuePanels[0].accessibleText(), "");
}

// The L-pad's track and arrows step its attenuation as the caption shows: a track click 3 dB,
// an arrow 1 dB, and a released thumb where it stops.
TEST_F(Sections, TheLPadBarStepsByItsTrackAndArrows) {
    if (!filterViewOn()) toggleFilterView();
    f.lpadScroll.setValue(2);
    f.lpadScroll.setValue(1);
    f.lpadScroll.userPage(+1);
    EXPECT_EQ(f.lpadScroll.value(), 4);
    EXPECT_EQ(f.lpadCheck.caption(), "Lpad -dB:4");
    f.lpadScroll.userStep(-1);
    EXPECT_EQ(f.lpadCheck.caption(), "Lpad -dB:3");
    f.lpadScroll.userRelease(30);
    EXPECT_EQ(f.lpadCheck.caption(), "Lpad -dB:24");
    f.lpadScroll.userPage(+1);  // at the end: nothing changes
    EXPECT_EQ(f.lpadScroll.value(), 24);
}

// The L-pad's keys go the way its right arrow goes: Right, Up and Page Up raise the attenuation,
// Left, Down and Page Down lower it, Home and End go to 1 and 24 dB; the caption follows.
struct LPadKeyCase {
    ui::Key key;
    int from;
    const char* caption;
};

class LPadKeys : public Sections, public ::testing::WithParamInterface<LPadKeyCase> {};

TEST_P(LPadKeys, MoveTheAttenuationTheWayTheArrowsDo) {
    const LPadKeyCase& c = GetParam();
    if (!filterViewOn()) toggleFilterView();
    f.lpadScroll.setValue(c.from == 1 ? 2 : 1);
    f.lpadScroll.setValue(c.from);
    EXPECT_TRUE(f.lpadScroll.userKey(c.key));
    EXPECT_EQ(f.lpadCheck.caption(), c.caption);
}

INSTANTIATE_TEST_SUITE_P(Keys, LPadKeys,
                         ::testing::Values(LPadKeyCase{ui::Key::Right, 3, "Lpad -dB:4"},
                                           LPadKeyCase{ui::Key::Up, 3, "Lpad -dB:4"},
                                           LPadKeyCase{ui::Key::PageUp, 3, "Lpad -dB:6"},
                                           LPadKeyCase{ui::Key::Left, 3, "Lpad -dB:2"},
                                           LPadKeyCase{ui::Key::Down, 3, "Lpad -dB:2"},
                                           LPadKeyCase{ui::Key::PageDown, 5, "Lpad -dB:2"},
                                           LPadKeyCase{ui::Key::Home, 10, "Lpad -dB:1"},
                                           LPadKeyCase{ui::Key::End, 10, "Lpad -dB:24"},
                                           LPadKeyCase{ui::Key::Right, 24, "Lpad -dB:24"},
                                           LPadKeyCase{ui::Key::Left, 1, "Lpad -dB:1"}));

}  // namespace
