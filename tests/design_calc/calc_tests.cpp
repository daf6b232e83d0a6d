// The enclosure calculation: recalcBox on the main window as the load leaves it, and the
// per-type block over plain inputs. The expected figures were worked out by hand and with a
// separate small calculation written from the formulas (single-precision totals, 16-bit
// chambers, lengths and tunings rounded half to even).
#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <optional>
#include <ostream>
#include <stdexcept>
#include <string>

#include <gtest/gtest.h>

#include "design/calc_types.h"
#include "design/design.h"
#include "model/enums.h"
#include "model/numbers.h"
#include "model/state.h"
#include "platform/host.h"
#include "forms/main_window.h"
#include "tests/support/main_window.h"

namespace q2k {
namespace {

// The main window after the load's defaults, shown headless (visible, no widgets). Only the
// calculation runs: the load and the controls' own handlers are detached.
// The spinners keep their handlers; the text 500 in the depth box is also its design text.
class RecalcFixture : public testing::MainWindowTest {
protected:
    ui::ScriptedHost host;
    ui::HostScope hostScope{host};

    void SetUp() override {
        resetDesignState();
        testing::detachHandlers(f, {.frame = true, .texts = true, .options = true, .check1 = true});

        applyLoadDesign();
        applyLoadFigures();
        applyLoadMarks();
        applyLoadTexts();
        f.show();
    }

    ui::MenuItem& spaceItem(const std::string& name) {
        if (ui::MenuItem* m = findItem(f.listeningSpaceMenu, name)) return *m;
        throw std::runtime_error("no listening-space item " + name);
    }
    ui::MenuItem& musicItem(const std::string& name) {
        if (ui::MenuItem* m = findItem(f.musicMenu, name)) return *m;
        throw std::runtime_error("no music item " + name);
    }

    static void expectFinite() {
        EXPECT_TRUE(std::isfinite(results().totalVolume));
        EXPECT_TRUE(std::isfinite(box().f3dB.value()));
    }
};

// ---------------------------------------------------------------------------------------
// The first run of a new copy: vented box, Sedan, "Allt", 12-inch pair, one 70 mm tube.
//
// Pass 1, run 1 (cabin 1900 l):
//   (12/11)^0.6 = 1.05359, first factor 1 - 0.2 x 0.05359 = 0.98928
//   1 + 0.5 x (210/1900) / (12/8) = 1.03684
//   2^0.251 x 210 / 1900 = 0.13154; ^0.32 = 0.52251; sqrt(25 x 0.52251) = 3.61424; x 14.7 = 53.129
//   F3 = 0.98928 x 1.03684 x 53.129 = 54.496; vented -2 = 52.496 -> f3dB " 52.5"
//   Vb = (25 sqrt(210) / 52.496)^2 = 47.626 l
//   fb1 = rhe((210 / 47.626)^0.32 x 25) = rhe(40.19) = 40
//   port = rhe(17900 x 7^2 / (40^2 x 47.626)) = rhe(11.51) = 12 cm
//   + port (12 - 1.9) x 3.1415 x 3.5^2 / 1000 = 0.389 l
//   + driver 3.1415 x 0.9^2 x 1.2 x 0.4 + 3.1415 x 1.53^2 x 1.2 x 0.6 / 3 = 1.2214 + 1.7650 = 2.986 l
//   Vb = 51.002 l
// Run 2 (cabin 1900 - 51.002): F3 = 52.734 -> " 52.7", Vb = 50.573 l.
// Pass 2 (cabin 1900 - 50.573): F3 = 52.732 -> " 52.7", Vb = 50.577 l, Vb1 = 51, fb1 40, port 12 cm.
TEST_F(RecalcFixture, FirstRunDefaultDesign) {
    recalcBox(Estimate::Fresh);
    EXPECT_EQ(box().f3dB.text(), " 52.7");
    EXPECT_NEAR(results().totalVolume, 50.5767, 1e-3);
    EXPECT_EQ(results().chamber1Volume, 51);
    EXPECT_EQ(results().chamber2Volume, 0);
    EXPECT_EQ(results().baseFb1, 40);
    EXPECT_EQ(results().fb1, 40);
    EXPECT_EQ(results().port1Length, 12);
    EXPECT_EQ(f.totalVolumeLabel.caption(), " Vbtot:51");
    EXPECT_EQ(driver().driverCount, 2);
    EXPECT_EQ(host.beeps, 0);
}

// Given F-3dB 31 (no correction), 1 unit, one 70 mm tube, board 19 mm:
//   Vb = (25 sqrt(210) / 31)^2 = 136.58 l; fb1 = rhe((210 / 136.58)^0.32 x 25) = rhe(28.69) = 29
//   port = rhe(17900 x 49 / (29^2 x 136.58)) = rhe(7.64) = 8 cm; + 0.235 l port + 2.986 l driver
//   Vb = 139.80 l -> Vb1 140.
TEST_F(RecalcFixture, GivenF3dB31WithOneTubeGives140Litres) {
    checkOnly(f.listeningSpaceMenu, f.givenF3dBItem);
    box().f3dB = "31";
    recalcBox(Estimate::Fresh);
    EXPECT_EQ(box().f3dB.text(), " 31");
    EXPECT_NEAR(results().totalVolume, 139.7976, 1e-3);
    EXPECT_EQ(results().chamber1Volume, 140);
    EXPECT_EQ(results().baseFb1, 29);
    EXPECT_EQ(results().port1Length, 8);
    EXPECT_EQ(f.totalVolumeLabel.caption(), " Vbtot:140");
}

// Full calculations (mode 0) of the types whose partition routine adds no boards, each with
// another listening space and music character: the estimate's type and music corrections,
// the tunings the estimate sets, the halved Vas of type 6 and 8, the doubled port-2 count of 11.
struct FullRow {
    BoxType type;
    const char* space;
    const char* music;
    int units;
    const char* f3dB;
    double total;
    int vb1, vb2, fb1, fb2, len1, len2;
    const char* label;
};

class FullCalculation : public RecalcFixture, public ::testing::WithParamInterface<FullRow> {};

TEST_P(FullCalculation, VolumesTuningsAndPorts) {
    const FullRow& r = GetParam();
    box().setType(r.type);
    driver().driverUnits = static_cast<std::int16_t>(r.units);
    checkOnly(f.listeningSpaceMenu, spaceItem(r.space));
    checkOnly(f.musicMenu, musicItem(r.music));
    recalcBox(Estimate::Fresh);
    EXPECT_EQ(box().f3dB.text(), r.f3dB);
    EXPECT_NEAR(results().totalVolume, r.total, 1e-3);
    EXPECT_EQ(results().chamber1Volume, r.vb1);
    EXPECT_EQ(results().chamber2Volume, r.vb2);
    EXPECT_EQ(results().fb1, r.fb1);
    EXPECT_EQ(results().fb2, r.fb2);
    EXPECT_EQ(results().port1Length, r.len1);
    EXPECT_EQ(results().port2Length, r.len2);
    EXPECT_EQ(f.totalVolumeLabel.caption(), r.label);
}

INSTANTIATE_TEST_SUITE_P(
    Types, FullCalculation,
    ::testing::Values(FullRow{BoxType::SmallSealed, "storvan", "djup1", 2, " 64.9", 74.46114, 74, 0, 0, 0, 10, 0,
                              " Vbtot:74"},
                      FullRow{BoxType::Sealed, "hög", "hård", 2, " 62.4", 80.11761, 80, 0, 51, 102, 10, 0,
                              " Vbtot:80"},
                      FullRow{BoxType::Vented, "stand", "all", 2, " 53", 99.69410, 100, 0, 40, 0, 6, 0, " Vbtot:100"},
                      FullRow{BoxType::IsobaricVented, "halvbil", "disc", 1, " 50", 35.12501, 35, 0, 41, 0, 17, 0,
                              " Vbtot:35"},
                      FullRow{BoxType::IsobaricSealed, "låg", "all", 1, " 44.6", 43.05581, 43, 0, 37, 0, 16, 0,
                              " Vbtot:43"},
                      FullRow{BoxType::ThreeChamberSeriesVented, "litetrum", "djup1", 1, " 36.9", 198, 64, 67, 37, 74,
                              12, 1, "Vb2:67 Vb1:64 Vbtot:198"},
                      FullRow{BoxType::FifthOrderHifi, "stortrum", "all", 2, " 37.2", 195, 133, 62, 37, 74, 0, 1,
                              "Vb2:62 Vb1:133 Vbtot:195"},
                      FullRow{BoxType::FifthOrderHifiIsobaric, "stand", "hård", 1, " 56.7", 46, 25, 21, 46, 92, 0, 6,
                              "Vb2:21 Vb1:25 Vbtot:46"}));

// ---------------------------------------------------------------------------------------
// The per-type block over plain inputs, one row per box type, estimated and locked litres.
// Inputs: F3 40, Fs 25, Vas 210 (105 for 6 and 8, halved by the caller), port set 1 one 70 mm
// tube (De1 7 cm), port set 2 two 70 mm tubes (De2 9.90 cm), board 19 mm, units = 2 drivers /
// drivers per unit (at least 1), tunings on entry 37 / 74, LL 100; the partition hook adds 2.5 l.
struct BlockRow {
    BoxType type;
    bool locked;
    double total;
    int vb1, vb2, len1, len2, baseFb1, baseFb2, fb1, fb2;
    const char* f3dB;  // "" when the block writes none
};

class TypeBlock : public ::testing::TestWithParam<BlockRow> {};

TEST_P(TypeBlock, VolumesTuningsAndPortLengths) {
    const BlockRow& r = GetParam();
    const calc::TypeRecipe* recipe = calc::findRecipe(r.type);
    ASSERT_NE(recipe, nullptr);
    const BoxTypeInfo* info = findBoxType(r.type);
    ASSERT_NE(info, nullptr);

    calc::BlockInputs in;
    in.boxType = r.type;
    in.estimate = Estimate::Fresh;
    in.locked = r.locked;
    in.f3 = 40;
    in.fs = 25;
    in.vas = (r.type == BoxType::IsobaricVented || r.type == BoxType::IsobaricSealed) ? 105 : 210;
    in.de1 = calc::effectiveDiameter(1, 7);
    in.de2 = calc::effectiveDiameter(2, 7);
    in.n1 = 1;
    in.n2 = 2;
    in.thickness = 19;
    in.units = std::max<int>(1, roundHalfEven16(2.0 / info->driversPerUnit));
    in.lockedLitres = 100;
    in.subT1 = 306;
    in.subD1 = 120;
    in.subM1 = 180;

    calc::BlockState s;
    s.totalVolume = r.locked ? 100.0f : 70.0f;
    s.port1Length = 10;
    s.port2Length = 10;
    s.baseFb1 = 37;
    s.baseFb2 = 74;
    s.fb1 = 37;
    s.fb2 = 74;
    s.f3dBNumber = 40;
    int partitionCalls = 0;
    calc::BlockHooks hooks;
    hooks.partitions = [&](calc::BlockState& st) {
        ++partitionCalls;
        st.totalVolume += 2.5f;
    };
    hooks.portTooShort = [](int) -> bool { ADD_FAILURE() << "no port is too short here"; return false; };

    EXPECT_EQ(calc::runTypeBlock(*recipe, in, s, hooks), calc::BlockOutcome::Done);
    EXPECT_NEAR(s.totalVolume, r.total, 1e-3);
    EXPECT_EQ(s.chamber1Volume, r.vb1);
    EXPECT_EQ(s.chamber2Volume, r.vb2);
    EXPECT_EQ(s.port1Length, r.len1);
    EXPECT_EQ(s.port2Length, r.len2);
    EXPECT_EQ(s.baseFb1, r.baseFb1);
    EXPECT_EQ(s.baseFb2, r.baseFb2);
    EXPECT_EQ(s.fb1, r.fb1);
    EXPECT_EQ(s.fb2, r.fb2);
    EXPECT_EQ(s.f3dBText.value_or(""), r.f3dB);
    EXPECT_EQ(partitionCalls, r.locked ? 2 * recipe->runs : 0);
}

INSTANTIATE_TEST_SUITE_P(
    Estimated, TypeBlock,
    ::testing::Values(BlockRow{BoxType::SmallSealed, false, 186.44147, 186, 0, 10, 10, 37, 74, 37, 74, ""},
                      BlockRow{BoxType::Sealed, false, 186.44147, 186, 0, 10, 10, 37, 74, 37, 74, ""},
                      BlockRow{BoxType::Vented, false, 170.15451, 170, 0, 5, 10, 34, 74, 34, 74, ""},
                      BlockRow{BoxType::TwoChamber, false, 171, 117, 54, 2, 14, 37, 74, 37, 74, ""},
                      BlockRow{BoxType::ThreeChamber, false, 186, 114, 36, 3, 14, 37, 74, 37, 74, ""},
                      BlockRow{BoxType::TwoChamberIsobaric, false, 91, 51, 40, 3, 35, 37, 74, 37, 74, ""},
                      BlockRow{BoxType::ThreeChamberIsobaric, false, 177, 97, 40, 3, 18, 37, 74, 37, 74, ""},
                      BlockRow{BoxType::IsobaricVented, false, 52.70924, 53, 0, 15, 10, 35, 74, 35, 74, ""},
                      BlockRow{BoxType::FifthOrder, false, 170, 116, 54, 2, 10, 37, 74, 37, 74, ""},
                      BlockRow{BoxType::IsobaricSealed, false, 52.70924, 53, 0, 15, 10, 35, 74, 35, 74, ""},
                      BlockRow{BoxType::TwoChamberSeriesVented, false, 171, 117, 54, 2, 14, 37, 74, 37, 74, ""},
                      BlockRow{BoxType::TwoChamberIsobaricSeriesVented, false, 91, 51, 40, 3, 35, 37, 74, 37, 74, ""},
                      BlockRow{BoxType::ThreeChamberSeriesVented, false, 171, 55, 58, 14, 2, 37, 74, 37, 74, ""},
                      BlockRow{BoxType::ThreeChamberIsobaricSeriesVented,
                               false, 178, 80, 49, 18, 3, 37, 74, 37, 74, ""},
                      BlockRow{BoxType::FifthOrderIsobaric, false, 88, 48, 40, 5, 10, 37, 74, 37, 74, ""},
                      BlockRow{BoxType::FifthOrderThreeChamberIsobaric, false, 176, 80, 48, 10, 4, 37, 74, 37, 74, ""},
                      BlockRow{BoxType::FifthOrderThreeChamber, false, 171, 55, 58, 10, 3, 37, 74, 37, 74, ""},
                      BlockRow{BoxType::FifthOrderHifi, false, 170, 116, 54, 0, 2, 37, 74, 37, 74, ""},
                      BlockRow{BoxType::FifthOrderHifiIsobaric, false, 89, 49, 40, 0, 9, 37, 74, 37, 74, ""}));

INSTANTIATE_TEST_SUITE_P(
    LockedLitres, TypeBlock,
    ::testing::Values(BlockRow{BoxType::SmallSealed, true, 100, 100, 0, 10, 10, 50, 100, 50, 100, " 53.5"},
                      BlockRow{BoxType::Sealed, true, 100, 100, 0, 10, 10, 50, 100, 50, 100, " 53.5"},
                      BlockRow{BoxType::Vented, true, 100, 100, 0, 6, 10, 40, 74, 40, 74, " 53.5"},
                      BlockRow{BoxType::TwoChamber, true, 100, 66, 34, 1, 12, 52, 104, 52, 104, " 54.5"},
                      BlockRow{BoxType::ThreeChamber, true, 100, 60, 20, 3, 14, 50, 100, 50, 100, " 55.5"},
                      BlockRow{BoxType::TwoChamberIsobaric, true, 100, 50, 40, 3, 42, 28, 56, 28, 56, " 38.5"},
                      BlockRow{BoxType::ThreeChamberIsobaric, true, 100, 55, 22, 2, 17, 52, 104, 52, 104, " 55.5"},
                      BlockRow{BoxType::IsobaricVented, true, 100, 100, 0, 17, 10, 22, 74, 22, 74, " 22.5"},
                      BlockRow{BoxType::FifthOrder, true, 100, 65, 35, 2, 10, 50, 100, 50, 100, " 53.5"},
                      BlockRow{BoxType::IsobaricSealed, true, 100, 100, 0, 17, 10, 22, 74, 22, 74, " 22.5"},
                      BlockRow{BoxType::TwoChamberSeriesVented, true, 100, 66, 34, 1, 12, 52, 104, 52, 104, " 54.5"},
                      BlockRow{BoxType::TwoChamberIsobaricSeriesVented,
                               true, 100, 50, 40, 2, 25, 36, 72, 36, 72, " 38.5"},
                      BlockRow{BoxType::ThreeChamberSeriesVented, true, 100, 45, 55, 13, 2, 50, 100, 50, 100, " 53.5"},
                      BlockRow{BoxType::ThreeChamberIsobaricSeriesVented,
                               true, 100, 45, 28, 14, 2, 54, 108, 54, 108, " 56.5"},
                      BlockRow{BoxType::FifthOrderIsobaric, true, 100, 55, 45, 3, 10, 30, 60, 30, 60, " 35.5"},
                      BlockRow{BoxType::FifthOrderThreeChamberIsobaric,
                               true, 100, 62, 38, 10, 5, 50, 100, 50, 100, " 55.5"},
                      BlockRow{BoxType::FifthOrderThreeChamber, true, 100, 47, 53, 10, 2, 50, 100, 50, 100, " 53.5"},
                      BlockRow{BoxType::FifthOrderHifi, true, 100, 65, 35, 0, 2, 50, 100, 50, 100, " 53.5"},
                      BlockRow{BoxType::FifthOrderHifiIsobaric, true, 100, 50, 40, 2, 28, 34, 68, 34, 68, " 37.5"}));

// The corrections of a fresh estimate of 50 Hz and the tuning they set (0 = none).
TEST(EstimateCorrections, ByBoxType) {
    struct Row {
        BoxType type;
        double f3;
        int baseFb1;
    };
    const Row rows[] = {
        {BoxType::SmallSealed, 70, 0}, {BoxType::Sealed, 50, 47}, {BoxType::Vented, 48, 0},
        {BoxType::TwoChamber, 48, 45}, {BoxType::ThreeChamber, 48, 45},
        {BoxType::TwoChamberIsobaric, 44, 41}, {BoxType::ThreeChamberIsobaric, 44, 41},
        {BoxType::IsobaricVented, 50, 0}, {BoxType::FifthOrder, 48, 48}, {BoxType::IsobaricSealed, 50, 0},
        {BoxType::TwoChamberSeriesVented, 48, 45}, {BoxType::TwoChamberIsobaricSeriesVented, 44, 41},
        {BoxType::ThreeChamberSeriesVented, 48, 45}, {BoxType::ThreeChamberIsobaricSeriesVented, 44, 41},
        {BoxType::FifthOrderIsobaric, 46, 46}, {BoxType::FifthOrderThreeChamberIsobaric, 46, 46},
        {BoxType::FifthOrderThreeChamber, 48, 48}, {BoxType::FifthOrderHifi, 48, 48},
        {BoxType::FifthOrderHifiIsobaric, 44, 41},
    };
    for (const Row& r : rows) {
        const calc::EstimateCorrection* c = calc::estimateCorrection(r.type);
        ASSERT_NE(c, nullptr) << code(r.type);
        const double f3 = 50 * c->factor + c->offset;
        EXPECT_DOUBLE_EQ(f3, r.f3) << code(r.type);
        EXPECT_EQ(c->setsTunings ? roundHalfEven16(f3 + c->tuningOffset) : 0, r.baseFb1) << code(r.type);
    }
    EXPECT_EQ(calc::estimateCorrection(boxTypeOf(16)), nullptr);
    EXPECT_EQ(calc::musicCorrection(true, false, false, false), 8);
    EXPECT_EQ(calc::musicCorrection(false, true, false, false), 4);
    EXPECT_EQ(calc::musicCorrection(false, false, true, false), 0);
    EXPECT_EQ(calc::musicCorrection(false, false, false, true), -3);
}

TEST(TypeRecipes, EveryBoxTypeHasOneRecipe) {
    for (const BoxTypeInfo& info : kBoxTypes) EXPECT_NE(calc::findRecipe(info.type), nullptr) << info.code;
    EXPECT_EQ(calc::recipesEnd() - calc::recipesBegin(), static_cast<long>(kBoxTypes.size()));
    EXPECT_EQ(calc::findRecipe(boxTypeOf(16)), nullptr);
    EXPECT_EQ(calc::findRecipe(boxTypeOf(21)), nullptr);
}

// ---------------------------------------------------------------------------------------
// Locked litres through recalcBox: no estimate, the volume stays LL, F-3dB ends in a half.
TEST_F(RecalcFixture, LockedLitresTwoChamber) {
    checkOnly(f.listeningSpaceMenu, f.lockedVolumeItem);
    box().lockedLitres = 100;
    box().setType(BoxType::TwoChamber);
    recalcBox(Estimate::Fresh);
    EXPECT_FLOAT_EQ(results().totalVolume, 100.0f);
    EXPECT_NEAR(results().chamber1Volume + results().chamber2Volume, 100, 1);
    const double f3 = box().f3dB.value();
    EXPECT_DOUBLE_EQ(f3 - std::floor(f3), 0.5) << box().f3dB.text();
    // Tunings from tuneFromF3dB: baseFb1 = rhe(F - 3).
    EXPECT_EQ(results().baseFb1, roundHalfEven16(f3 - 3));
    EXPECT_EQ(results().baseFb2, 2 * results().baseFb1);
    EXPECT_EQ(results().fb1, results().baseFb1);
    EXPECT_EQ(results().fb2, results().baseFb2);
}

TEST_F(RecalcFixture, TuneFromF3dBByType) {
    box().setType(BoxType::TwoChamberIsobaric);
    tuneFromF3dB(40.5);  // 40.5 - 7 - 3 = 30.5 -> 30
    EXPECT_EQ(results().baseFb1, 30);
    EXPECT_EQ(results().baseFb2, 60);
    EXPECT_EQ(results().fb1, 30);
    EXPECT_EQ(results().fb2, 60);
    box().setType(BoxType::FifthOrderIsobaric);
    tuneFromF3dB(40.5);  // 40.5 - 5 = 35.5 -> 36
    EXPECT_EQ(results().baseFb1, 36);
    EXPECT_EQ(results().fb2, 72);
    for (const BoxType type : {BoxType::Vented, BoxType::IsobaricVented}) {
        box().setType(type);
        tuneFromF3dB(80);
        EXPECT_EQ(results().baseFb1, 36);
        EXPECT_EQ(results().fb2, 72);
    }
}

// Mode 1 keeps the tunings; the stored F-3dB only takes its computed form.
TEST_F(RecalcFixture, ModeOneKeepsTunings) {
    box().setType(BoxType::FifthOrderHifiIsobaric);
    results().baseFb1 = 33;
    results().baseFb2 = 66;
    results().fb1 = 33;
    results().fb2 = 66;
    recalcBox(Estimate::Keep);
    EXPECT_EQ(box().f3dB.text(), " 40");
    EXPECT_EQ(results().baseFb1, 33);
    EXPECT_EQ(results().baseFb2, 66);
    EXPECT_EQ(results().fb1, 33);
    EXPECT_EQ(results().fb2, 66);
    // Vb = (25 sqrt(210) / 40)^2 = 82.03 l, Vb1 = rhe(0.55 Vb) = 45;
    // port 2 = rhe(17900 x 7^2 / ((0.9 x 66)^2 x 45)) = rhe(5.52) = 6 cm; port 1 is 0 for this type.
    EXPECT_EQ(results().chamber1Volume, 48);
    EXPECT_EQ(results().chamber2Volume, 40);
    EXPECT_EQ(results().port1Length, 0);
    EXPECT_EQ(results().port2Length, 6);
    EXPECT_EQ(f.totalVolumeLabel.caption(), "Vb2:40 Vb1:48 Vbtot:88");
}

// ---------------------------------------------------------------------------------------
// Guards: hidden window or filter view on: nothing changes, not even the label.
struct Snapshot {
    float total;
    std::int16_t vb1, vb2, len1, len2, fb1, fb2, baseFb1, baseFb2, count;
    std::string f3dB, label, status;
    static Snapshot take(MainWindow& f) {
        const BoxResults& r = results();
        return {r.totalVolume, r.chamber1Volume, r.chamber2Volume, r.port1Length, r.port2Length, r.fb1, r.fb2,
                r.baseFb1, r.baseFb2, driver().driverCount, box().f3dB.text(), f.totalVolumeLabel.caption(),
                f.statusBar.text()};
    }
    void expectSame(const Snapshot& o) const {
        EXPECT_EQ(total, o.total);
        EXPECT_EQ(vb1, o.vb1);
        EXPECT_EQ(vb2, o.vb2);
        EXPECT_EQ(len1, o.len1);
        EXPECT_EQ(len2, o.len2);
        EXPECT_EQ(fb1, o.fb1);
        EXPECT_EQ(fb2, o.fb2);
        EXPECT_EQ(baseFb1, o.baseFb1);
        EXPECT_EQ(baseFb2, o.baseFb2);
        EXPECT_EQ(count, o.count);
        EXPECT_EQ(f3dB, o.f3dB);
        EXPECT_EQ(label, o.label);
        EXPECT_EQ(status, o.status);
    }
};

TEST_F(RecalcFixture, HiddenWindowChangesNothing) {
    f.hide();
    driver().driverCount = 0;
    const Snapshot before = Snapshot::take(f);
    recalcBox(Estimate::Fresh);
    Snapshot::take(f).expectSame(before);
    EXPECT_EQ(box().f3dB.text(), "40");
}

TEST_F(RecalcFixture, FilterViewChangesNothing) {
    f.filterViewCheck.setValue(1);
    const Snapshot before = Snapshot::take(f);
    recalcBox(Estimate::Fresh);
    recalcBox(Estimate::Keep);
    Snapshot::take(f).expectSame(before);
    f.filterViewCheck.setValue(0);
    recalcBox(Estimate::Fresh);
    EXPECT_EQ(f.totalVolumeLabel.caption(), " Vbtot:51");
}

// ---------------------------------------------------------------------------------------
// The port-too-short rule.

// A port set of more than 20 tubes that comes out shorter than the board is thick gets one tube
// more, with a beep, on every calculation until it is long enough; one call adds at most 100.
struct PortRuleCase {
    const char* name;
    std::optional<BoxType> boxType;  // the fixture's type when not given
    int portSet;                          // the set whose count and diameter are typed
    const char* count;
    const char* diameter;
    const char* countAfter;
    int beeps;
    std::optional<int> lengthAfter;         // cm of the set's port
    std::optional<double> totalVolumeAfter;  // litres
    const char* otherCountAfter = nullptr;  // the other set's count text
    bool totalShown = false;                // the total volume's label still shows " Vbtot:"
};

void PrintTo(const PortRuleCase& c, std::ostream* os) { *os << c.name; }

class PortRule : public RecalcFixture, public ::testing::WithParamInterface<PortRuleCase> {};

TEST_P(PortRule, AddsTubesToAShortPortOfMoreThanTwenty) {
    const PortRuleCase& c = GetParam();
    if (c.boxType) box().setType(*c.boxType);
    TextOrNumber& count = c.portSet == 1 ? box().port1Count : box().port2Count;
    (c.portSet == 1 ? box().port1Diameter : box().port2Diameter) = c.diameter;
    count = c.count;
    recalcBox(Estimate::Fresh);
    EXPECT_EQ(count.text(), c.countAfter);
    EXPECT_EQ(host.beeps, c.beeps);
    if (c.lengthAfter) {
        EXPECT_EQ(c.portSet == 1 ? results().port1Length : results().port2Length, *c.lengthAfter);
    }
    if (c.totalVolumeAfter) {
        EXPECT_NEAR(results().totalVolume, *c.totalVolumeAfter, 1e-3);
    }
    if (c.otherCountAfter) {
        EXPECT_EQ((c.portSet == 1 ? box().port2Count : box().port1Count).text(), c.otherCountAfter);
    }
    if (c.totalShown) {
        EXPECT_EQ(f.totalVolumeLabel.caption().rfind(" Vbtot:", 0), 0u);
    }
    expectFinite();
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PortRule,
    ::testing::Values(
        // 21 tubes of diameter 0 stay 0 cm long however many are added: the rule fires on every
        // calculation, and one call stops after 100 added tubes instead of never ending.
        PortRuleCase{"diameter zero ends", std::nullopt, 1, "21", "0", " 121", 100, 0, std::nullopt, nullptr, true},
        // 21 tubes of 5 mm: De = 2 sqrt(21 x 0.25^2) = 2.29 cm, port rhe(17900 x 5.25 / (40^2 x 47.6))
        // = 1 cm, under the 19 mm board: one tube more and a beep per calculation until 26 tubes give 2 cm.
        PortRuleCase{"tubes added until long enough", std::nullopt, 1, "21", "5", " 26", 5, 2, 50.19178},
        PortRuleCase{"twenty tubes left alone", std::nullopt, 1, "20", "0", "20", 0, std::nullopt, std::nullopt},
        // Type 11 counts port set 2 twice: 11 stored tubes are 22 for the rule, which then adds to
        // the stored count.
        PortRuleCase{"type 11 counts port set 2 twice", BoxType::ThreeChamberSeriesVented, 2, "11", "0", " 111", 100, std::nullopt, std::nullopt,
                     "1"}));

// The doubling is taken once per reading of the count: the repeated run of the first pass
// does not double it again (6 stored tubes are 12, never 24).
TEST_F(RecalcFixture, TypeElevenDoublesPortTwoOnce) {
    box().setType(BoxType::ThreeChamberSeriesVented);
    box().port2Diameter = "0";
    box().port2Count = "6";
    recalcBox(Estimate::Fresh);
    EXPECT_EQ(box().port2Count.text(), "6");
    EXPECT_EQ(host.beeps, 0);
}

// ---------------------------------------------------------------------------------------
// When the estimate cannot be computed (driver size 0) the stored F-3dB is not corrected
// again: a vented box with hard rock would otherwise gain 3 x (-2 + 8) = 18 Hz a calculation.
// With F3 40: Vb = 82.03 + port 0.273 (9 cm) + driver 2.986 = 85.29 l, fb1 rhe(33.77) = 34.
TEST_F(RecalcFixture, FailedEstimateDoesNotDrift) {
    driver().driverSizeInch = 0;
    checkOnly(f.musicMenu, f.hardRockItem);
    for (int call = 0; call < 3; ++call) {
        recalcBox(Estimate::Fresh);
        EXPECT_EQ(box().f3dB.text(), " 40");
        EXPECT_NEAR(results().totalVolume, 85.29084, 1e-3);
        EXPECT_EQ(results().chamber1Volume, 85);
        EXPECT_EQ(results().baseFb1, 34);
        EXPECT_EQ(results().port1Length, 9);
    }
}

// The tunings the estimate would set are kept when there is no fresh estimate.
TEST_F(RecalcFixture, FailedEstimateKeepsTunings) {
    driver().driverSizeInch = 0;
    box().setType(BoxType::TwoChamber);
    driver().driverUnits = 2;
    results().baseFb1 = 33;
    results().baseFb2 = 66;
    results().fb1 = 33;
    results().fb2 = 66;
    recalcBox(Estimate::Fresh);
    EXPECT_EQ(box().f3dB.text(), " 40");
    EXPECT_EQ(results().baseFb1, 33);
    EXPECT_EQ(results().fb2, 66);
    EXPECT_EQ(results().chamber1Volume, 116);
    EXPECT_EQ(results().chamber2Volume, 54);
    EXPECT_EQ(results().port1Length, 2);
    EXPECT_EQ(results().port2Length, 9);
}

// ---------------------------------------------------------------------------------------
// Nothing non-finite is stored and nothing crashes, whatever the inputs.

// Type 11 with one driver gives 0.5 units, rounded to 0: the calculation counts one unit.
TEST_F(RecalcFixture, ZeroUnitsCountAsOne) {
    box().setType(BoxType::ThreeChamberSeriesVented);
    driver().driverCount = 1;
    driver().driverUnits = 0;
    recalcBox(Estimate::Fresh);
    EXPECT_EQ(driver().driverUnits, 1);
    EXPECT_GT(results().totalVolume, 0);
    EXPECT_GT(results().chamber1Volume, 0);
    expectFinite();
}

TEST_F(RecalcFixture, DriverCountZeroBecomesOne) {
    driver().driverCount = 0;
    recalcBox(Estimate::Fresh);
    EXPECT_EQ(driver().driverCount, 1);
    expectFinite();
}

struct HostileRow {
    const char* what;
    BoxType type;
    const char* fs;
    const char* vas;
    const char* f3dB;
    const char* thickness;
    const char* diameter;
    const char* space;  // "" = no listening space checked
    int locked;         // lockedLitres when "Lås liter" is checked, -1 otherwise
};

class HostileInputs : public RecalcFixture, public ::testing::WithParamInterface<HostileRow> {};

TEST_P(HostileInputs, EndFiniteWithoutCrash) {
    const HostileRow& r = GetParam();
    box().setType(r.type);
    driver().fs = r.fs;
    driver().vas = r.vas;
    box().f3dB = r.f3dB;
    box().materialThickness = r.thickness;
    box().port1Diameter = r.diameter;
    box().port2Diameter = r.diameter;
    if (std::string(r.space).empty()) {
        for (ui::Control* c : f.listeningSpaceMenu.children())
            if (auto* m = dynamic_cast<ui::MenuItem*>(c)) m->setChecked(false);
    } else {
        checkOnly(f.listeningSpaceMenu, spaceItem(r.space));
    }
    if (r.locked >= 0) {
        checkOnly(f.listeningSpaceMenu, f.lockedVolumeItem);
        box().lockedLitres = static_cast<std::int16_t>(r.locked);
    }
    recalcBox(Estimate::Fresh);
    recalcBox(Estimate::Keep);
    expectFinite();
    const std::string label = f.totalVolumeLabel.caption();
    EXPECT_EQ(label.find("nan"), std::string::npos) << label;
    EXPECT_EQ(label.find("inf"), std::string::npos) << label;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, HostileInputs,
    ::testing::Values(HostileRow{"zero Fs", BoxType::Vented, "0", "210", "40", "19", "70", "stand", -1},
                      HostileRow{"negative Vas", BoxType::TwoChamber, "25", "-210", "40", "19", "70", "stand", -1},
                      HostileRow{"zero F3 given", BoxType::Vented, "25", "210", "0", "19", "70", "ange", -1},
                      HostileRow{"no space checked", BoxType::ThreeChamber, "25", "210", "40", "19", "70", "", -1},
                      HostileRow{"huge Vas", BoxType::TwoChamberIsobaric, "25", "1e12", "40", "19", "70", "stand", -1},
                      HostileRow{"huge diameter", BoxType::TwoChamberSeriesVented, "25", "210", "40", "19", "1e200", "stand",
                                 -1},
                      HostileRow{"thickness text", BoxType::FifthOrderIsobaric, "25", "210", "40", "abc", "70", "stand", -1},
                      HostileRow{"locked 0 litres", BoxType::ThreeChamberSeriesVented, "25", "210", "40", "19", "70", "", 0},
                      HostileRow{"locked, zero Fs", BoxType::IsobaricVented, "0", "210", "40", "19", "70", "", 100},
                      HostileRow{"locked, ports 0", BoxType::FifthOrderHifiIsobaric, "25", "210", "40", "19", "0", "", 5}),
    [](const ::testing::TestParamInfo<HostileRow>& info) {
        std::string name;
        for (const char* p = info.param.what; *p; ++p)
            name += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
        return name;
    });

// ---------------------------------------------------------------------------------------
// The volume label.
TEST(VolumeLabel, Forms) {
    EXPECT_EQ(calc::volumeLabel(BoxType::TwoChamber, false, 40, 12, 0), "Vb2: Vb1:12 Vbtot:40");
    EXPECT_EQ(calc::volumeLabel(BoxType::Vented, false, 50.5767, 51, 0), " Vbtot:51");
    // 70 / 28.3 = 2.4735 -> 2.47 cubic feet.
    EXPECT_EQ(calc::volumeLabel(BoxType::Vented, true, 70, 70, 0), "Vbtot 2.47f³");
    EXPECT_EQ(calc::volumeLabel(BoxType::TwoChamberIsobaric, true, 100, 50, 40),
              "Vb2 1.41f³ Vb1 1.77f³ Vbtot 3.53f³");
}

TEST_F(RecalcFixture, InchLabelAfterCalculation) {
    checkOnly(f.optionsMenu, f.inchItem);
    f.heightBox.setText("18.9");
    f.widthBox.setText("31.5");
    f.extraLengthBox.setText("3.9");
    box().boxWidth = "31.5";
    box().boxHeight = "18.9";
    box().extraLength = "3.9";
    recalcBox(Estimate::Fresh);
    // 50.577 / 28.3 = 1.787 -> 1.79.
    EXPECT_EQ(f.totalVolumeLabel.caption(), "Vbtot 1.79f³");
}

}  // namespace
}  // namespace q2k
