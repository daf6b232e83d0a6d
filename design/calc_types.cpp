// Formulas and per-type recipes of the enclosure calculation (see calc_types.h).
#include "design/calc_types.h"

#include <array>
#include <cmath>

#include "model/checked.h"
#include "model/constants.h"
#include "model/numbers.h"

namespace q2k::calc {

// ---------------------------------------------------------------------------------------
// Formulas.

double estimateF3(double sizeInch, double driverCount, double vas, double fs, double cabinLitres) {
    // Multiplies three factors by 14.7·√(fs·ratio^0.32). The size term is exactly 1 for an 11-inch
    // driver and grows as the driver gets smaller. The Vas term is 1 + Vas/3800 for an 8-inch
    // driver. The ratio puts the driver count, raised to 0.251, times Vas over the cabin litres,
    // so a larger cabin lowers the estimate.
    const double sizeTerm = 1 - 0.2 * (cpow(sizeInch / 11, 0.6) - 1);
    const double vasTerm = 1 + 0.5 * cdiv(vas / 1900, sizeInch / 8);
    const double ratio = cdiv(cpow(driverCount, 0.251) * vas, cabinLitres);
    return cfinite(sizeTerm * vasTerm * 14.7 * csqrt(fs * cpow(ratio, 0.32)));
}

// (fs·√Vas / F3)² equals fs²·Vas/F3², so the volume equals Vas when F3 equals fs. For example fs
// 30, Vas 100 and F3 30 give 100. Halving F3 makes the volume four times larger.
double acousticVolume(double fs, double vas, double f3) {
    const double k = cdiv(fs * csqrt(vas), f3);
    return cfinite(k * k);
}

// The magnet is a cylinder over 0.4 of the mounting depth, and the basket is a cone (πr²h/3) over
// 0.6 of it. With the inputs in millimetres, the /200 and /100 give decimetres, so the result is
// in litres. For example outer 300, depth 150 and magnet 150 give about 1.06 + 2.12 = 3.18.
double driverDisplacement(double outerDiameter, double mountingDepth, double magnetDiameter) {
    const double magnet = kPi * (magnetDiameter / 200) * (magnetDiameter / 200) * mountingDepth / 100 * 0.4;
    const double basket = kPi * (outerDiameter / 200) * (outerDiameter / 200) * mountingDepth / 100 * 0.6 / 3;
    return cfinite(magnet + basket);
}

// 17900·De² / (f²·V), times the scale. For example De 10, f 30 and V 50 give about 39.8. A scale
// of 0.5 halves it.
std::int16_t portLength(double effectiveDiameter, double f, double volume, double scale) {
    return toInt16(scale * cdiv(17900 * effectiveDiameter * effectiveDiameter, f * f * volume));
}

// Only the length beyond the board, with the thickness turned from mm to cm, takes up air.
// Dividing cm³ by 1000 gives litres. For example 40 cm, De 10 and a 22 mm board give
// 37.8·78.54/1000 ≈ 2.97.
double portVolume(double lengthCm, double effectiveDiameter, double thicknessMm) {
    return cfinite((lengthCm - thicknessMm / 10) * kPi * (effectiveDiameter / 2) * (effectiveDiameter / 2) /
                   1000);
}

// Gives the one tube with the same total area as count tubes, which is d·√count. For example 4
// tubes of 5 cm act as one of 10 cm, and a count of 0 gives 0.
double effectiveDiameter(double count, double diameterCm) {
    return 2 * csqrt(count * (diameterCm / 2) * (diameterCm / 2));
}

// fs·(Vas / (Vb per unit))^0.32. For example Vas 100, Vb 100, 1 unit and fs 30 give 30. Doubling
// Vb lowers the tuning by a factor of 2^0.32 to about 24.
std::int16_t ventedTuning(double vas, double totalVolume, double units, double fs) {
    return toInt16(cpow(cdiv(vas, cdiv(totalVolume, units)), 0.32) * fs);
}

// ---------------------------------------------------------------------------------------
// Corrections of a fresh estimate.

namespace {

// Types without a row get no correction: estimateCorrection returns null, and estimateRun then
// skips both the factor and the tunings.
struct CorrectionRow {
    BoxType type;
    EstimateCorrection correction;
};

// As estimateRun reads them, the fields scale F3, then add the offset, and optionally set Fb1 = F3
// + tuningOffset and Fb2 = 2·Fb1. For example minusTuned(2, 3) turns a fresh F3 of 40 into 38, Fb1
// 35 and Fb2 70, before the music correction is added.
constexpr EstimateCorrection minus(double offset) { return {1, -offset, false, 0}; }
constexpr EstimateCorrection minusTuned(double offset, double tuningOffset) {
    return {1, -offset, true, -tuningOffset};
}

// SmallSealed is the only row that scales the estimate (×1.4, no offset). Every other row keeps
// the factor 1 and only subtracts.
constexpr std::array<CorrectionRow, 19> kCorrections{{
    {BoxType::SmallSealed, {1.4, 0, false, 0}},
    {BoxType::Sealed, minusTuned(0, 3)},
    {BoxType::Vented, minus(2)},
    {BoxType::TwoChamber, minusTuned(2, 3)},
    {BoxType::ThreeChamber, minusTuned(2, 3)},
    {BoxType::TwoChamberIsobaric, minusTuned(6, 3)},
    {BoxType::ThreeChamberIsobaric, minusTuned(6, 3)},
    {BoxType::IsobaricVented, minus(0)},
    {BoxType::FifthOrder, minusTuned(2, 0)},
    {BoxType::IsobaricSealed, minus(0)},
    {BoxType::TwoChamberSeriesVented, minusTuned(2, 3)},
    {BoxType::TwoChamberIsobaricSeriesVented, minusTuned(6, 3)},
    {BoxType::ThreeChamberSeriesVented, minusTuned(2, 3)},
    {BoxType::ThreeChamberIsobaricSeriesVented, minusTuned(6, 3)},
    {BoxType::FifthOrderIsobaric, minusTuned(4, 0)},
    {BoxType::FifthOrderThreeChamberIsobaric, minusTuned(4, 0)},
    {BoxType::FifthOrderThreeChamber, minusTuned(2, 0)},
    {BoxType::FifthOrderHifi, minusTuned(2, 0)},
    {BoxType::FifthOrderHifiIsobaric, minusTuned(6, 3)},
}};

}  // namespace

// A linear search that returns the first row for the type. The pointer refers into a constexpr
// table and so stays valid.
const EstimateCorrection* estimateCorrection(BoxType type) {
    for (const CorrectionRow& row : kCorrections)
        if (row.type == type) return &row.correction;
    return nullptr;
}

// Several marks add up. For example Hard rock with Deep bass gives +5. All-round contributes
// nothing.
double musicCorrection(bool hardRock, bool disco, bool allRound, bool deepBass) {
    double c = 0;
    if (hardRock) c += 8;
    if (disco) c += 4;
    if (allRound) c += 0;
    if (deepBass) c -= 3;
    return c;
}

// ---------------------------------------------------------------------------------------
// Recipes.

namespace {

// zeroPort makes measurePort write a length of 0. port measures the length at fFactor times the
// chosen tuning against the chosen volume, times the scale.
constexpr PortRule noPort() { return {}; }
constexpr PortRule zeroPort() { return {PortKind::Zero, 1, Tuning::Fb1, PortVolume::Box, 1}; }
constexpr PortRule port(double f, Tuning t, PortVolume v, double scale = 1) {
    return {PortKind::Measured, f, t, v, scale};
}
// lockedPort measures against lockedLitres·mul/div. lockedNetPort measures at plain Fb1 against a
// net volume, which measureLockedPort works out from the gross total.
constexpr LockedPortRule noLockedPort() { return {}; }
constexpr LockedPortRule lockedPort(double f, Tuning t, double mul, double div = 1) {
    return {true, f, t, LockedVolume::Scaled, mul, div};
}
constexpr LockedPortRule lockedNetPort(LockedVolume v) { return {true, 1, Tuning::Fb1, v, 1, 1}; }
// Chamber 1 gets V·m1/d1. Chamber 2 gets m2/d2 of V, or of the already rounded chamber 1 when
// fromChamber1 is set.
constexpr Split split(double m1, double m2) { return {m1, 1, m2, 1, false}; }
constexpr Split splitFromChamber1(double m1, double m2) { return {m1, 1, m2, 1, true}; }
constexpr Split splitBy(double m1, double d1, double m2, double d2) { return {m1, d1, m2, d2, false}; }

// Short names so the recipe table below fits one type per few lines.
constexpr Tuning F1 = Tuning::Fb1;
constexpr Tuning F2 = Tuning::Fb2;
constexpr PortVolume kBox = PortVolume::Box;
constexpr PortVolume kCh1 = PortVolume::Chamber1;
constexpr PortVolume kCh2 = PortVolume::Chamber2;
constexpr PortVolume kTwiceCh1 = PortVolume::TwiceChamber1;

// a of the locked three-chamber box.
constexpr double kA3 = 0.67 * 2 / 2.23;

// Both sealed types have no port on either set, leave the displacement on the box, lock as a
// single chamber and run once.
TypeRecipe sealed(BoxType type) {
    return {type, 1.1, 0, {}, {}, noPort(), noPort(), Displacement::Box,
            1, 1, 0, 0, noLockedPort(), noLockedPort(), LockedChambers::Single, 0, {}, 1};
}

// Port set 1 is tuned at Fb1 against the whole box. Locked, it uses the NetOfEnlarged volume. The
// runs argument lets IsobaricSealed repeat the block.
TypeRecipe isobaricVented(BoxType type, int runs) {
    return {type, 1.2, 1.1, {}, {}, noPort(), port(1, F1, kBox), Displacement::Box,
            2, 1, 4, 0.9, noLockedPort(), lockedNetPort(LockedVolume::NetOfEnlarged),
            LockedChambers::Single, 0, {}, runs};
}

// Splits the volume 0.67/0.33. Port set 2 sits in chamber 1 at 0.9·Fb1 and set 1 in chamber 2 at
// 1.3·Fb2. The drivers sit in chamber 1. When locked, the chambers are rescaled by the ratio rule
// with divisor 1.3.
TypeRecipe twoChamber(BoxType type) {
    return {type, 1, 0, split(0.67, 0.33), split(0.67, 0.33),
            port(0.9, F1, kCh1), port(1.3, F2, kCh2), Displacement::Chamber1,
            1, 1, 0, 0, lockedPort(0.9, F1, 0.67), lockedPort(1.3, F2, 0.33),
            LockedChambers::Ratio, 1.3, {}, 1};
}

// The locked split is 0.9 of the free one and is used again as the final split after locking. The
// drivers count in both chambers. The caller chooses the ports, so the Hifi variant can force set
// 1 to 0.
TypeRecipe twoChamberIsobaric(BoxType type, PortRule port2, PortRule port1) {
    return {type, 1, 0, split(0.55, 0.45), split(0.55 * 0.9, 0.45 * 0.9),
            port2, port1, Displacement::BothChambers,
            1, 1, 2, 0, lockedPort(0.9, F1, 0.55 * 1.2), lockedPort(1.3, F2, 0.45 * 1.1),
            LockedChambers::Split, 0, split(0.55 * 0.9, 0.45 * 0.9), 1};
}

// The table is built on the first call and lives for the rest of the program. That is what keeps
// the pointers from findRecipe, recipesBegin and recipesEnd valid.
const std::array<TypeRecipe, 19>& recipes() {
    using enum BoxType;
    static const std::array<TypeRecipe, 19> table{{
        sealed(SmallSealed),
        sealed(Sealed),
        // Vented box.
        {Vented, 1, 1, {}, {}, noPort(), port(1, F1, kBox), Displacement::Box,
         1, 1, 0, 0, noLockedPort(), lockedNetPort(LockedVolume::Net), LockedChambers::Single, 0, {}, 1},
        twoChamber(TwoChamber),
        // Three chambers: chamber 1 twice the two-chamber share, chamber 2 counted twice.
        {ThreeChamber, 1, 0, splitFromChamber1(0.67 * 2, 0.33), splitFromChamber1(0.67 * 2 / 2, 0.33),
         port(0.9, F1, kCh1), port(1.3, F2, kCh2), Displacement::Chamber1,
         1, 2, -1, 0, lockedPort(0.9, F1, kA3), lockedPort(1.3, F2, 0.33 * kA3),
         LockedChambers::Split, 0, splitFromChamber1(kA3, 0.33), 1},
        twoChamberIsobaric(TwoChamberIsobaric, port(0.9, F1, kCh1), port(1.3, F2, kCh2)),
        {ThreeChamberIsobaric, 1, 0, split(1.1, 0.45), split(1.1 * 0.5, 0.45 * 0.5),
         port(0.9, F1, kCh1), port(1.3, F2, kCh2), Displacement::Chamber1TwiceChamber2Once,
         1, 2, 0, 0, lockedPort(0.9, F1, 1.1 * 0.42), lockedPort(1.3, F2, 0.45 * 0.45),
         LockedChambers::Split, 0, split(1.1 * 0.5, 0.45 * 0.5), 1},
        isobaricVented(IsobaricVented, 1),
        // Fifth order: only port set 1, in chamber 2.
        {FifthOrder, 1, 0, split(0.67, 0.33), split(0.67, 0.33),
         noPort(), port(1.3, F2, kCh2), Displacement::Chamber1,
         1, 1, 0, 0, noLockedPort(), lockedPort(1.3, F2, 0.33), LockedChambers::Ratio, 1.3, {}, 1},
        // Isobaric sealed: computed like the isobaric vented box, and twice.
        isobaricVented(IsobaricSealed, 2),
        twoChamber(TwoChamberSeriesVented),
        twoChamberIsobaric(TwoChamberIsobaricSeriesVented, port(0.9, F1, kCh1), port(1.3, F2, kCh2)),
        {ThreeChamberSeriesVented, 1, 0, splitBy(1, 1.5, 1, 1.5), splitBy(0.5, 1.5, 0.5, 1.5),
         port(1.3, F2, kTwiceCh1), port(0.9, F1, kCh2), Displacement::Chamber2,
         1, 2, 0, 0, lockedPort(1.3, F2, 1, 1.5), lockedPort(0.9, F1, 1, 3),
         LockedChambers::Ratio, 2.05, {}, 1},
        {ThreeChamberIsobaricSeriesVented, 1, 0, split(0.45 * 2, 0.55), split(0.45 * 2 * 0.5, 0.55 * 0.5),
         port(1.3, F2, kCh1), port(0.9, F1, kCh2), Displacement::Chamber1TwiceChamber2Once,
         1, 2, 0, 0, lockedPort(1.3, F2, 0.45 * 2 * 0.5), lockedPort(0.9, F1, 0.55 * 0.5),
         LockedChambers::Split, 0, split(0.45 * 2 * 0.5, 0.55 * 0.5), 1},
        {FifthOrderIsobaric, 1, 0, split(0.55, 0.45), split(0.55 * 0.9, 0.45 * 0.9),
         noPort(), port(1.3, F2, kCh2, 2), Displacement::BothChambers,
         1, 1, 0, 0, noLockedPort(), lockedPort(1.3, F2, 0.45 * 1.2), LockedChambers::Ratio, 1.8, {}, 1},
        {FifthOrderThreeChamberIsobaric, 1, 0, split(0.45 * 2, 0.55), split(0.45 * 2 * 0.5, 0.55 * 0.5),
         port(1, F2, kCh1), noPort(), Displacement::Chamber1TwiceChamber2Once,
         1, 2, 0, 0, lockedPort(0.9, F2, 0.45 * 2 * 0.5), noLockedPort(), LockedChambers::Ratio, 1.6, {}, 1},
        {FifthOrderThreeChamber, 1, 0, splitBy(1, 1.5, 1, 1.5), splitBy(0.5, 1.5, 0.5, 1.5),
         port(1.3, F2, kCh1), noPort(), Displacement::Chamber2,
         1, 2, 0, 0, lockedPort(1.3, F2, 1, 1.5), noLockedPort(), LockedChambers::Ratio, 2.05, {}, 1},
        // Fifth-order Hifi: port set 2 tuned against chamber 2 at half length; set 1 is 0.
        {FifthOrderHifi, 1, 0, split(0.67, 0.33), split(0.67, 0.33),
         port(1.3, F2, kCh2, 0.5), zeroPort(), Displacement::Chamber1,
         1, 1, 0, 0, lockedPort(1.2, F2, 0.67), noLockedPort(), LockedChambers::Ratio, 1.3, {}, 1},
        twoChamberIsobaric(FifthOrderHifiIsobaric, port(0.9, F2, kCh1), zeroPort()),
    }};
    return table;
}

// Reads the working tunings fb1/fb2, not the base values.
double tuningOf(const BlockState& s, Tuning t) { return t == Tuning::Fb1 ? s.fb1 : s.fb2; }

// Vb1 and Vb2 from a volume by a split; each assignment rounds into the 16-bit field.
void applySplit(const Split& sp, double volume, BlockState& s) {
    // Each chamber is rounded into its 16-bit field as it is stored.
    stmt([&] { s.chamber1Volume = toInt16(volume * sp.m1 / sp.d1); });
    stmt([&] {
        // With fromChamber1, chamber 2 follows the rounded chamber 1. For example
        // splitFromChamber1(1.34, 0.33) on 60 litres gives chamber 1 = 80 and chamber 2 ≈ 26.
        const double base = sp.fromChamber1 ? static_cast<double>(s.chamber1Volume) : volume;
        s.chamber2Volume = toInt16(base * sp.m2 / sp.d2);
    });
}

// Called after the split and before port volume or displacement is added, so ports are measured
// against net volumes.
double unlockedPortVolume(PortVolume v, const BlockState& s) {
    switch (v) {
        case PortVolume::Box: return s.totalVolume;
        case PortVolume::Chamber1: return s.chamber1Volume;
        case PortVolume::Chamber2: return s.chamber2Volume;
        case PortVolume::TwiceChamber1: return 2.0 * s.chamber1Volume;
    }
    // Reached only by a value outside the four listed enumerators.
    return 0;
}

// Any kind other than Zero and Measured leaves the length as it was in the state, so an unused
// port keeps its earlier result.
void measurePort(const PortRule& rule, double de, const BlockState& s, std::int16_t& length) {
    if (rule.kind == PortKind::Zero) {
        length = 0;
        return;
    }
    if (rule.kind != PortKind::Measured) return;
    stmt([&] {
        length = portLength(de, rule.fFactor * tuningOf(s, rule.tuning), unlockedPortVolume(rule.volume, s),
                            rule.scale);
    });
}

// Locked ports are measured from the locked litres, not from the chamber volumes.
void measureLockedPort(const LockedPortRule& rule, double de, const BlockInputs& in, BlockState& s,
                       std::int16_t& length) {
    if (!rule.measured) return;
    stmt([&] {
        const double ll = in.lockedLitres;
        double v = 0;
        switch (rule.volume) {
            case LockedVolume::Scaled: v = ll * rule.mul / rule.div; break;
            // This is 2·ll − total: the gross extra over the locked litres is taken off them. For
            // example ll 60 and total 66 give 54, and NetOfEnlarged gives 66 − 6 = 60.
            case LockedVolume::Net: v = ll - (s.totalVolume - ll); break;
            case LockedVolume::NetOfEnlarged: v = 1.1 * ll - (s.totalVolume - ll); break;
        }
        length = portLength(de, rule.fFactor * tuningOf(s, rule.tuning), v);
    });
}

// The sum is rounded into the 16-bit chamber field.
void addToChamber(std::int16_t& chamber, double litres) {
    stmt([&] { chamber = toInt16(chamber + litres); });
}

// The sum is stored through toSingle in the single-precision total.
void addToBox(BlockState& s, double litres) {
    stmt([&] { s.totalVolume = toSingle(s.totalVolume + litres); });
}

// The port-too-short rule: more than 20 tubes whose length is under the board thickness.
bool tooShort(const PortRule& rule, double count, std::int16_t length, double thickness) {
    // The length is in cm, so ten times it is compared with the board thickness in mm. For example
    // a 2 cm port is under a 22 mm board.
    return rule.kind == PortKind::Measured && count > kManyTubes && 10.0 * length < thickness;
}

// A port set that is too short stops the block when the user answers the question so.
bool stoppedByShortPort(const TypeRecipe& r, const BlockInputs& in, const BlockState& s, const BlockHooks& hooks,
                        int set) {
    // Set 1 and set 2 pick their own rule, tube count and length.
    const PortRule& rule = set == 1 ? r.port1 : r.port2;
    const double count = set == 1 ? in.n1 : in.n2;
    const std::int16_t length = set == 1 ? s.port1Length : s.port2Length;
    // Short-circuits, so the hook is asked only when the rule fires. A missing hook never stops
    // the block. In calc.cpp the hook adds a tube and reports a stop only while tubes may still be
    // added.
    return tooShort(rule, count, length, in.thickness) && hooks.portTooShort && hooks.portTooShort(set);
}

// The net volume of the units (unless the litres are locked), its split over the chambers, and
// the tuning of the vented single-chamber boxes, which the port lengths then follow.
void netVolumeAndTuning(const TypeRecipe& r, const BlockInputs& in, BlockState& s) {
    // When locked, the total already set by the caller from the locked litres is kept.
    const double u = in.units;
    if (!in.locked)
        stmt([&] { s.totalVolume = toSingle(u * r.volumeFactor * acousticVolume(in.fs, in.vas, in.f3)); });
    // Single chambers have no split. Locked boxes use the locked split.
    if (!isSingleChamber(r.type)) applySplit(in.locked ? r.lockedSplit : r.split, s.totalVolume, s);
    // Only a fresh estimate retunes. Otherwise the stored Fb1 stays, and Fb2 is never touched
    // here.
    if (r.ventTuningFactor != 0 && in.estimate == Estimate::Fresh) {
        stmt([&] { s.baseFb1 = ventedTuning(in.vas, s.totalVolume, u, in.fs); });
        if (r.ventTuningFactor != 1) stmt([&] { s.baseFb1 = toInt16(r.ventTuningFactor * s.baseFb1); });
        s.fb1 = s.baseFb1;
    }
}

// The volume the drivers take up, all units together.
double unitsDisplacement(const BlockInputs& in) {
    // The displacement of one driver times the number of units.
    double d = 0;
    stmt([&] { d = in.units * driverDisplacement(in.subT1, in.subD1, in.subM1); });
    return d;
}

// The drivers' displacement goes into the chambers that hold them.
void addDisplacement(const TypeRecipe& r, BlockState& s, double disp) {
    // Box-only displacement is added later by grossSingleChamber instead.
    switch (r.displacement) {
        case Displacement::Box: break;
        case Displacement::Chamber1: addToChamber(s.chamber1Volume, disp); break;
        case Displacement::Chamber2: addToChamber(s.chamber2Volume, disp); break;
        case Displacement::BothChambers:
            addToChamber(s.chamber1Volume, disp);
            addToChamber(s.chamber2Volume, disp);
            break;
        // Chamber 1 receives the displacement twice, and each addition is rounded on its own.
        case Displacement::Chamber1TwiceChamber2Once:
            addToChamber(s.chamber1Volume, disp);
            addToChamber(s.chamber1Volume, disp);
            addToChamber(s.chamber2Volume, disp);
            break;
    }
}

// Single chamber: the port volume and the displacement are added to the box, then the port is
// checked.
BlockOutcome grossSingleChamber(const TypeRecipe& r, const BlockInputs& in, BlockState& s, const BlockHooks& hooks,
                                double disp) {
    // Port set 1 is the only port a single chamber can hold.
    if (r.port1.kind != PortKind::None)
        stmt([&] { s.totalVolume = toSingle(s.totalVolume + portVolume(s.port1Length, in.de1, in.thickness)); });
    // The displacement is added after the port, and the short-port check comes last, so a stop
    // leaves both already added.
    addToBox(s, disp);
    return stoppedByShortPort(r, in, s, hooks, 1) ? BlockOutcome::Stopped : BlockOutcome::Done;
}

// Several chambers: each gets the volume of the port set it holds; the checks (set 2 first) come
// before the displacement, and the total is summed from the chambers last.
BlockOutcome grossChambers(const TypeRecipe& r, const BlockInputs& in, BlockState& s, const BlockHooks& hooks,
                           double disp) {
    // The sets cross: set 2's port volume goes into chamber 1 and set 1's into chamber 2, matching
    // where each recipe measures them.
    if (r.port2.kind != PortKind::None) {
        double p = 0;
        // The volume is added only when it could be computed.
        if (stmt([&] { p = portVolume(s.port2Length, in.de2, in.thickness); })) addToChamber(s.chamber1Volume, p);
    }
    if (r.port1.kind != PortKind::None) {
        double p = 0;
        if (stmt([&] { p = portVolume(s.port1Length, in.de1, in.thickness); })) addToChamber(s.chamber2Volume, p);
    }
    // Set 2 is checked first, and a stop leaves the chambers with port volume but without
    // displacement.
    if (stoppedByShortPort(r, in, s, hooks, 2) || stoppedByShortPort(r, in, s, hooks, 1))
        return BlockOutcome::Stopped;
    addDisplacement(r, s, disp);
    stmt([&] {
        // Three-chamber boxes count chamber 2 twice. For example chamber 1 = 40 and chamber 2 = 20
        // give 80.
        s.totalVolume = toSingle(s.chamber1Volume + (isThreeChamber(r.type) ? 2.0 : 1.0) * s.chamber2Volume);
    });
    return BlockOutcome::Done;
}

// Locked litres: work back to an F-3dB value and the tunings, then lock the volume.
void lockVolume(const TypeRecipe& r, const BlockInputs& in, BlockState& s, const BlockHooks& hooks) {
    // Working back from the locked litres.
    const double u = in.units;
    const double ll = in.lockedLitres;
    // In calc.cpp this hook stores the state, refreshes the partitions and status, and reads the
    // total back. So vnet below uses the total after that refresh.
    if (hooks.partitions) hooks.partitions(s);
    stmt([&] {
        const double vnet = ll - (s.totalVolume - ll);
        // f = ⌊fs·√(Vas/divisor) / √(vnet/units/Q)⌋. For example fs 30, Vas 100, divisor 1, vnet
        // 100, 1 unit and Q 1 give 30.
        const double f = std::floor(cdiv(in.fs * csqrt(in.vas / r.lockedVasDivisor),
                                         csqrt(cdiv(cdiv(vnet, u), r.lockedQ))));
        // The number is kept both as text and as the value read back from that text, so both agree
        // with what the user sees.
        std::string text = numberText(f + r.lockedK + 0.5);
        s.f3dBNumber = leadingNumber(text);
        s.f3dBText = std::move(text);
    });
    // Types with a locked vent factor take Fb1 from the volume. The rest derive both tunings from
    // the new F-3dB number.
    if (r.lockedVentTuningFactor != 0) {
        stmt([&] { s.baseFb1 = ventedTuning(in.vas, s.totalVolume, u, in.fs); });
        stmt([&] { s.baseFb1 = toInt16(r.lockedVentTuningFactor * s.baseFb1); });
        s.fb1 = s.baseFb1;
    } else {
        tuningsFromF3dB(r.type, s.f3dBNumber, s);
    }
    // The ports are measured against the new tunings, set 2 first as in the unlocked run.
    measureLockedPort(r.lockedPort2, in.de2, in, s, s.port2Length);
    measureLockedPort(r.lockedPort1, in.de1, in, s, s.port1Length);
    stmt([&] { s.totalVolume = toSingle(ll); });
    // The chambers are rebuilt so that they fit the locked litres.
    switch (r.lockedChambers) {
        case LockedChambers::Single: stmt([&] { s.chamber1Volume = toInt16(ll); }); break;
        case LockedChambers::Ratio:
            stmt([&] {
                // Chamber 2 keeps its share of the locked litres, divided by the ratio divisor,
                // and chamber 1 takes the rest. For example ll 60, chamber 1 = 40, chamber 2 = 20
                // and divisor 1.3 give chamber 2 = 23 and chamber 1 = 37.
                s.chamber2Volume = toInt16(cdiv(cdiv(ll * s.chamber2Volume, s.chamber1Volume), r.ratioDivisor));
            });
            stmt([&] { s.chamber1Volume = toInt16(ll - s.chamber2Volume); });
            break;
        case LockedChambers::Split: applySplit(r.finalSplit, ll, s); break;
    }
    // The second refresh can change the total, so it is reset to the locked litres afterwards.
    if (hooks.partitions) hooks.partitions(s);
    stmt([&] { s.totalVolume = toSingle(ll); });
}

// One run of a type's block: the ports are measured from the net volume, the box grows by
// them and by the drivers, and locked litres then override the result.
BlockOutcome runOnce(const TypeRecipe& r, const BlockInputs& in, BlockState& s, const BlockHooks& hooks) {
    // The order matters: ports need the net split and tunings, and grossing needs the port
    // lengths.
    netVolumeAndTuning(r, in, s);
    measurePort(r.port2, in.de2, s, s.port2Length);
    measurePort(r.port1, in.de1, s, s.port1Length);

    // The displacement is computed once and shared by the grossing step.
    const double disp = unitsDisplacement(in);
    const BlockOutcome grossed =
        isSingleChamber(r.type) ? grossSingleChamber(r, in, s, hooks, disp) : grossChambers(r, in, s, hooks, disp);
    // A stop skips locking and the single-chamber copy.
    if (grossed == BlockOutcome::Stopped) return BlockOutcome::Stopped;

    // Locked litres override everything grossed above.
    if (in.locked) lockVolume(r, in, s, hooks);
    // A single chamber is the whole box.
    if (isSingleChamber(r.type)) stmt([&] { s.chamber1Volume = toInt16(s.totalVolume); });
    return BlockOutcome::Done;
}

}  // namespace

// A type without a recipe returns null, and typeBlockRun then returns without running any block.
const TypeRecipe* findRecipe(BoxType type) {
    for (const TypeRecipe& r : recipes())
        if (r.type == type) return &r;
    return nullptr;
}

// Pointers into the static table, which stays valid for the program's lifetime.
const TypeRecipe* recipesBegin() { return recipes().data(); }
const TypeRecipe* recipesEnd() { return recipes().data() + recipes().size(); }

BlockOutcome runTypeBlock(const TypeRecipe& recipe, const BlockInputs& in, BlockState& state,
                          const BlockHooks& hooks) {
    // Each run starts from the state the previous one left, including tunings and port lengths. A
    // stop in any run ends the block at once.
    for (int run = 0; run < recipe.runs; ++run)
        if (runOnce(recipe, in, state, hooks) == BlockOutcome::Stopped) return BlockOutcome::Stopped;
    return BlockOutcome::Done;
}

namespace {

// How many Hz below the F-3dB point a type puts its first tuning Fb1, by its own rule.
double typeFb1Offset(BoxType type) {
    // Only these types have their own offset. All others use 0.
    switch (type) {
        case BoxType::FifthOrder: return 3;
        case BoxType::FifthOrderIsobaric: return 5;
        case BoxType::FifthOrderThreeChamberIsobaric: return 5;
        case BoxType::FifthOrderThreeChamber: return 3;
        case BoxType::ThreeChamber: return 3;
        case BoxType::TwoChamberIsobaric: return 7;
        default: return 0;
    }
}

// Every type but the plain fifth-order boxes puts Fb1 this many Hz lower still.
constexpr double kCommonFb1Offset = 3;

}  // namespace

// f is the F-3dB number, and the offsets below are subtracted from it before Fb1 is set.
void tuningsFromF3dB(BoxType type, double f, BlockState& s) {
    // The single-chamber vented boxes keep the tuning of their volume.
    if (isSingleChamberVented(type)) return;
    // The type's own offset comes first.
    f -= typeFb1Offset(type);
    // The plain fifth-order types skip the common offset.
    const bool direct = isPlainFifthOrder(type);
    // For example f 40 with an offset of 7 on the non-direct path gives Fb1 = 30.
    stmt([&] { s.baseFb1 = toInt16(direct ? f : f - kCommonFb1Offset); });
    // Fb2 is always twice Fb1, so 60 in that example.
    stmt([&] { s.baseFb2 = toInt16(2.0 * s.baseFb1); });
    // The working tunings restart from the new base values.
    s.fb1 = s.baseFb1;
    s.fb2 = s.baseFb2;
}

// ---------------------------------------------------------------------------------------
// Texts.

std::string f3dBText(double f3) { return numberText(std::floor(10 * f3 + 0.5) / 10); }

namespace {

// Rounds to hundredths of a cubic foot by flooring x·100 + 0.5.
std::string cubicFeet(double litres) {
    return numberText(std::floor(litres / kLitresPerCubicFoot * 100 + 0.5) / 100);
}

}  // namespace

// The labels only show volumes and change nothing.
std::string volumeLabel(BoxType type, bool inches, double totalVolume, double chamber1Volume,
                        double chamber2Volume) {
    // A single chamber shows only the total.
    if (isSingleChamber(type)) {
        // The cubic-foot texts have no colon after the name, unlike the litre texts.
        if (inches) return "Vbtot" + cubicFeet(totalVolume) + "f³";
        return " Vbtot:" + formatPattern(totalVolume, "##");
    }
    // Several chambers are listed chamber 2 first, then chamber 1, then the total.
    if (inches)
        return "Vb2" + cubicFeet(chamber2Volume) + "f³ Vb1" + cubicFeet(chamber1Volume) + "f³ Vbtot" +
               cubicFeet(totalVolume) + "f³";
    // In litres, each volume is shaped by the "##" pattern.
    return "Vb2:" + formatPattern(chamber2Volume, "##") + " Vb1:" + formatPattern(chamber1Volume, "##") +
           " Vbtot:" + formatPattern(totalVolume, "##");
}

}  // namespace q2k::calc
