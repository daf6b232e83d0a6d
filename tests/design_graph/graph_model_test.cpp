// The response model and the cabin gain against values worked by hand from the formulas.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <map>
#include <ostream>
#include <string>

#include "design/design.h"
#include "design/response_graph.h"
#include "model/checked.h"
#include "model/state.h"
#include "forms/main_window.h"

using namespace q2k;

namespace {

// One row of the cabin-gain table: a box type, a frequency f in Hz, a cabin volume v in m³, and
// the value computeCabinGain must return for them, to within 1e-9.
struct GainCase {
    BoxType type;
    double f;
    double v;
    double expected;
};

// gtest calls this to name a failing row by its type code, frequency and volume, instead of
// printing the struct's raw bytes.
void PrintTo(const GainCase& c, std::ostream* os) {
    *os << "type " << code(c.type) << ", " << c.f << " Hz, " << c.v << " m3";
}

class CabinGain : public ::testing::TestWithParam<GainCase> {};

TEST_P(CabinGain, MatchesTheWorkedValue) {
    const GainCase c = GetParam();
    const double gain = computeCabinGain(c.type, c.f, c.v);
    // Finiteness is checked on its own, so a NaN or an infinity shows up as its own failure and
    // not only as a value mismatch.
    EXPECT_TRUE(std::isfinite(gain));
    EXPECT_NEAR(gain, c.expected, 1e-9) << "type " << code(c.type) << " f " << c.f << " v " << c.v;
}

INSTANTIATE_TEST_SUITE_P(
    Table, CabinGain,
    ::testing::Values(
        // The small-box curve (vented, sealed, small sealed): a = 9 * 0.9^(f - 15), s = sin(...).
        GainCase{BoxType::Vented, 20, 1.73, 46.370762338543486},   // sedan, 70-litre box
        GainCase{BoxType::Sealed, 50, 1.73, 15.489919135272528},
        GainCase{BoxType::SmallSealed, 100, 2.0, -1.122887233259875},
        GainCase{BoxType::Vented, 30, 0.0, 29.24467436473627},     // no room left: 4 + g
        GainCase{BoxType::Vented, 40, 99.93, 3.9999999999985234},  // a large room: the gain falls to 4
        // Every other type: a = 9 * 0.88^(f - 10), s = 1.5 * sin(...).
        GainCase{BoxType::TwoChamber, 20, 1.73, 32.764774260861444},
        GainCase{BoxType::FifthOrder, 60, 11.93, -0.04256634132671078},
        GainCase{BoxType::FifthOrderHifiIsobaric, 120, 4.93, -2.0032950362913864},
        // A box larger than the car: the powers and the root of the negative volume fail, so
        // no gain is added (and never a NaN).
        GainCase{BoxType::Vented, 30, -0.5, 0.0},
        GainCase{BoxType::ThreeChamber, 80, -3.2, 0.0}));

// stmt runs the lambda and reports whether the statement completed. For each argument outside the
// domain it must report failure, and the assignment must not take place, so kept is still 7
// afterwards.
TEST(Log10, IsTheBaseTenLogarithmAndFailsOutsideItsDomain) {
    EXPECT_NEAR(q2k::log10(1000), 3, 1e-12);
    EXPECT_NEAR(q2k::log10(0.01), -2, 1e-12);
    // 1025 is not a power of ten, so this row checks the general case and not just exact powers.
    EXPECT_NEAR(q2k::log10(1025), 3.010723865391773, 1e-12);
    for (double bad : {0.0, -1.0, std::nan(""), std::numeric_limits<double>::infinity()}) {
        double kept = 7;
        EXPECT_FALSE(stmt([&] { kept = q2k::log10(bad); })) << bad;
        EXPECT_EQ(kept, 7) << bad;
    }
}

struct CurveCase {
    std::string name;
    ResponseInputs in;
    std::map<int, double> expected;  // f -> y in graph units
};

// Builds a ResponseInputs for one fixed driver (F3 40, Fs 25, Vas 210, Qts 0.35). Only the box
// fields, the tunings and the cabin change from case to case. The cabin defaults to 1.73 m³ with
// the gain off, the same volume the sedan rows of the gain table use.
ResponseInputs inputs(BoxType type, double totalVolume, int units, double fb1, double fb2, double cabin = 1.73,
                      bool gain = false) {
    ResponseInputs in;
    in.f3 = 40;
    in.fs = 25;
    in.vas = 210;
    in.qts = 0.35;
    in.boxType = type;
    in.driverUnits = units;
    in.totalVolume = totalVolume;
    in.fb1 = fb1;
    in.fb2 = fb2;
    in.cabinVolume = cabin;
    in.cabinGain = gain;
    return in;
}

void PrintTo(const CurveCase& c, std::ostream* os) { *os << c.name; }

class ResponseModel : public ::testing::TestWithParam<CurveCase> {};

TEST_P(ResponseModel, CurvePassesThroughTheWorkedPoints) {
    // The shared state is reset and its box type set to the case's type, so each case computes its
    // curve from the same state whatever case ran before it.
    resetDesignState();
    const CurveCase& c = GetParam();
    box().boxType = static_cast<std::int16_t>(c.in.boxType);
    const std::vector<CurvePoint> curve = responseCurve(c.in);
    // The curve runs from 20 to 120 Hz in 2 Hz steps, so point k lies at 20 + 2k and 120 Hz is k =
    // 50.
    ASSERT_EQ(curve.size(), 51u);
    for (std::size_t k = 0; k < curve.size(); ++k) {
        EXPECT_EQ(curve[k].f, 20 + 2.0 * k);
        EXPECT_TRUE(std::isfinite(curve[k].y));
    }
    // The index is (f - 20) / 2, so 36 Hz reads point 8. Every expected frequency must therefore
    // be even and lie between 20 and 120.
    for (const auto& [f, y] : c.expected)
        EXPECT_NEAR(curve[static_cast<std::size_t>((f - 20) / 2)].y, y, 1e-6) << c.name << " at " << f << " Hz";
}

INSTANTIATE_TEST_SUITE_P(
    Table, ResponseModel,
    ::testing::Values(
        // The default design: vented, Vas 210, Fs 25, Qts 0.35, 70 litres, Fb1 35.
        CurveCase{"vented", inputs(BoxType::Vented, 70, 1, 35, 70),
                  {{20, -36.603538512}, {36, -8.254389548}, {60, 3.67017902}, {120, 2.307044099}}},
        CurveCase{"vented_with_sedan_gain", inputs(BoxType::Vented, 70, 1, 35, 70, 1.73, true),
                  {{20, 9.767223827}, {36, 13.495176012}, {60, 15.358866088}, {120, 6.712909294}}},
        // Isobaric vented: half of Vas, two units (35 litres each), the units added to the level.
        CurveCase{"isobaric_vented", inputs(BoxType::IsobaricVented, 70, 2, 30, 70),
                  {{20, -30.785756137}, {36, -6.852710602}, {60, 2.854763688}, {120, 2.855164224}}},
        CurveCase{"closed_two_units", inputs(BoxType::Sealed, 70, 2, 35, 70),
                  {{20, -38.946199068}, {36, -17.628262683}, {60, -1.308317939}, {120, 3.525011778}}},
        CurveCase{"isobaric_closed", inputs(BoxType::IsobaricSealed, 40, 1, 35, 70),
                  {{20, -29.758542039}, {36, -12.057519781}, {60, -2.832497246}, {120, 0.457963272}}},
        CurveCase{"two_chamber", inputs(BoxType::TwoChamber, 90, 1, 40, 80),
                  {{20, -23.337273361}, {36, 1.221366389}, {60, 8.64086449}, {120, 2.348754636}}},
        CurveCase{"fifth_order", inputs(BoxType::FifthOrder, 90, 1, 40, 80),
                  {{20, -24.188794185}, {36, -3.599080471}, {60, 8.707004208}, {120, 2.064095853}}},
        CurveCase{"hifi", inputs(BoxType::FifthOrderHifi, 120, 1, 38, 76),
                  {{20, -20.587070248}, {36, 3.464257434}, {60, 12.369291385}, {120, 2.252011683}}},
        // Three-chamber isobaric with the gain of a locked volume (10 m³ less the box).
        CurveCase{"three_chamber_isobaric_locked",
                  inputs(BoxType::ThreeChamberIsobaric, 200, 1, 40, 80, 10 - 0.2, true),
                  {{20, -4.839458555}, {36, 15.891515885}, {60, 11.727532521}, {120, -3.410560778}}}),
    [](const auto& info) { return info.param.name; });

// None of these inputs can be evaluated in full, yet each must still give all 51 points, every one
// of them finite.
TEST(ResponseModel, ValuesThatCannotBeComputedKeepTheirLastGoodValue) {
    resetDesignState();
    struct Case {
        const char* name;
        ResponseInputs in;
    };
    ResponseInputs noFs = inputs(BoxType::Vented, 70, 1, 35, 70);
    noFs.fs = 0;
    ResponseInputs noVolume = inputs(BoxType::Sealed, 0, 1, 35, 70);
    ResponseInputs hugeFs = inputs(BoxType::TwoChamber, 90, 1, 40, 80);
    hugeFs.fs = 1e300;
    ResponseInputs noTuning = inputs(BoxType::ThreeChamber, 90, 2, 0, 0);
    // The cabin volume here is 1.8 - 5 = -3.2 m³, which is negative.
    ResponseInputs negativeCabin = inputs(BoxType::TwoChamberIsobaric, 5000, 2, 40, 80, 1.8 - 5, true);
    for (const Case& c : {Case{"fs 0", noFs}, Case{"volume 0", noVolume}, Case{"fs 1e300", hugeFs},
                          Case{"tunings 0", noTuning}, Case{"negative cabin", negativeCabin}}) {
        box().boxType = static_cast<std::int16_t>(c.in.boxType);
        const std::vector<CurvePoint> curve = responseCurve(c.in);
        ASSERT_EQ(curve.size(), 51u) << c.name;
        for (const CurvePoint& p : curve) EXPECT_TRUE(std::isfinite(p.y)) << c.name << " at " << p.f;
    }

    // Fs 0: the vented quantities that divide by Fs stay 0, so the level is flat at the units.
    box().boxType = 1;
    // With Fs 0 and a single unit, every point must equal 1 to within 1e-12.
    for (const CurvePoint& p : responseCurve(noFs)) EXPECT_NEAR(p.y, 1, 1e-12) << p.f;
    // A negative cabin volume adds no gain: the curve is the box alone.
    ResponseInputs withoutGain = negativeCabin;
    withoutGain.cabinGain = false;
    box().boxType = 4;
    // Both curves are computed under the same shared box type, so the only difference between them
    // is the cabinGain flag.
    const auto a = responseCurve(negativeCabin);
    const auto b = responseCurve(withoutGain);
    // EXPECT_DOUBLE_EQ allows only a few units in the last place of difference, so the gain must
    // add exactly nothing here, not merely a small amount.
    for (std::size_t k = 0; k < a.size(); ++k) EXPECT_DOUBLE_EQ(a[k].y, b[k].y);
}

TEST(ResponseModel, TypesWithoutAModelGiveNoCurve) {
    // A type code that has no response model yields an empty curve, not a flat one.
    EXPECT_TRUE(responseCurve(inputs(boxTypeOf(17), 70, 1, 35, 70)).empty());
    // Every type checked below maps to one of three families: Vented, Closed or Chambered.
    EXPECT_EQ(responseFamily(BoxType::Vented), ResponseFamily::Vented);
    EXPECT_EQ(responseFamily(BoxType::IsobaricVented), ResponseFamily::Vented);
    using enum BoxType;
    for (BoxType t : {Sealed, SmallSealed, IsobaricSealed})
        EXPECT_EQ(responseFamily(t), ResponseFamily::Closed) << code(t);
    for (BoxType t : {TwoChamber, ThreeChamber, TwoChamberIsobaric, ThreeChamberIsobaric, FifthOrder,
                      TwoChamberSeriesVented, TwoChamberIsobaricSeriesVented, ThreeChamberSeriesVented,
                      ThreeChamberIsobaricSeriesVented, FifthOrderIsobaric, FifthOrderThreeChamberIsobaric,
                      FifthOrderThreeChamber, FifthOrderHifi, FifthOrderHifiIsobaric})
        EXPECT_EQ(responseFamily(t), ResponseFamily::Chambered) << code(t);
}

// The shared expressions fail rather than give a NaN.
TEST(ResponseModel, SharedExpressionsFailOutsideTheirDomain) {
    // For these arguments the result is 40 * log10(0.5), about -12.04.
    EXPECT_NEAR(closedResponse(1, 0.5, 40), 40 * std::log10(1 / 2.0), 1e-12);
    double kept = 3;
    EXPECT_FALSE(stmt([&] { kept = closedResponse(0, 0.5, 40); }));  // log of 0
    EXPECT_FALSE(stmt([&] { kept = ventedResponse(30, 0, 0.35, 210, 35, 70, 40); }));  // Fs 0
    // kept was assigned in neither failed statement, so a failing expression leaves its target
    // unchanged.
    EXPECT_EQ(kept, 3);
    // The default driver at 36 Hz, plus 1 for its single unit, gives the 36 Hz point of the
    // "vented" curve case. This ties the shared expression to the full curve.
    EXPECT_NEAR(ventedResponse(36, 25, 0.35, 210, 35, 70, 40) + 1, -8.254389548, 1e-6);
}

// The name of a listening-space menu item and the constant listeningSpaceConstant must return when
// only that item is checked.
struct SpaceCase {
    const char* item;
    double k;
};

// Searches the nine listening-space items by name and returns nullptr when none matches. Callers
// dereference the result directly, so every name they pass must be one of the nine.
ui::MenuItem* spaceItem(const std::string& name) {
    MainWindow& w = mainWindow();
    for (ui::MenuItem* m :
         {&w.smallCarItem, &w.sedanCarItem, &w.combiCoupeItem, &w.stationWagonItem, &w.vanItem,
          &w.smallRoomItem, &w.largeRoomItem, &w.lockedVolumeItem, &w.givenF3dBItem})
        if (m->name() == name) return m;
    return nullptr;
}

TEST(ResponseInputsFromState, CabinVolumeFollowsTheListeningSpace) {
    resetDesignState();
    // A total volume of 250 comes out of the cabin as 0.25. For example, "stand" at 1.8 gives a
    // cabin volume of 1.55.
    results().totalVolume = 250;
    for (const SpaceCase& c : {SpaceCase{"hög", 2}, SpaceCase{"stand", 1.8}, SpaceCase{"halvbil", 2.5},
                               SpaceCase{"låg", 3}, SpaceCase{"storvan", 4}, SpaceCase{"ange", 5},
                               SpaceCase{"litetrum", 12}, SpaceCase{"stortrum", 100},
                               SpaceCase{"literlås", 10}}) {
        // Every item except the case's own is unchecked, so exactly one space is selected when the
        // constant is read.
        for (const char* other : {"hög", "stand", "halvbil", "låg", "storvan", "litetrum", "stortrum", "literlås",
                                  "ange"})
            spaceItem(other)->setChecked(std::string(other) == c.item);
        EXPECT_DOUBLE_EQ(listeningSpaceConstant(), c.k) << c.item;
        EXPECT_NEAR(readResponseInputs().cabinVolume, c.k - 0.25, 1e-12) << c.item;
    }
}

// readResponseInputs converts the leading number of each text: " 38.4" gives 38.4, "27,5" gives 27
// and "f" gives 0. It replaces a unit count of 0 with 1 and a Qts of 0 with 0.35.
TEST(ResponseInputsFromState, ConvertsTheTextsAndRepairsUnitsAndQts) {
    resetDesignState();
    box().f3dB = " 38.4";
    driver().fs = "27,5";  // reads up to the comma
    driver().vas = "f";    // no number: 0
    driver().driverUnits = 0;
    driver().qts = 0;
    mainWindow().gainCheck.setValue(1);
    const ResponseInputs in = readResponseInputs();
    EXPECT_DOUBLE_EQ(in.f3, 38.4);
    EXPECT_DOUBLE_EQ(in.fs, 27);
    EXPECT_DOUBLE_EQ(in.vas, 0);
    EXPECT_EQ(in.driverUnits, 1);
    // The repair is written back to the shared driver state as well, not just to the returned
    // inputs.
    EXPECT_EQ(driver().driverUnits, 1);
    EXPECT_FLOAT_EQ(driver().qts, 0.35f);
    EXPECT_TRUE(in.cabinGain);
}

}  // namespace
