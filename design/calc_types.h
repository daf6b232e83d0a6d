// The enclosure calculation as plain computation: the F-3dB estimate, the per-type recipes
// (volumes, chamber split, tunings, port lengths, port and driver volumes, the locked-litres
// variant) and the volume label. Nothing here reads a window or the design state; recalcBox
// (calc.cpp) feeds it from MainWindow's controls and the records and stores what comes out.
//
// Failures follow the program's rule: every statement that fails is skipped and leaves its
// target as it was (model/checked.h), so no result here is ever NaN or infinite.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "model/enums.h"

namespace q2k::calc {

// More tubes than this in one port set make the port-too-short rule apply.
inline constexpr double kManyTubes = 20;

// ---------------------------------------------------------------------------------------
// Formulas.

// The raw F-3dB estimate of a driver in a listening space:
//   [1 - 0.2((S/11)^0.6 - 1)] x [1 + 0.5 (Vas/1900) / (S/8)] x 14.7 x sqrt(Fs x (n^0.251 Vas / cabin)^0.32)
// S = driver size in inches, n = driver count, cabin = cabin volume in litres.
// Fails (StatementFailed) when it cannot be computed: S = 0, cabin <= 0, a negative root ...
double estimateF3(double sizeInch, double driverCount, double vas, double fs, double cabinLitres);

// Acoustic volume of one unit in litres: (Fs sqrt(Vas) / F3)^2. Fails for F3 = 0 or Vas < 0.
double acousticVolume(double fs, double vas, double f3);

// Volume of one driver unit in litres: the magnet as a cylinder of 0.4 x the mounting depth
// and the basket as a cone of 0.6 x the mounting depth (all measures in mm).
double driverDisplacement(double outerDiameter, double mountingDepth, double magnetDiameter);

// Port length in whole cm: roundHalfEven(scale x 17900 De^2 / (f^2 V)), De in cm, f in Hz,
// V in litres. Fails for f = 0 or V = 0 or a result outside 16 bits.
std::int16_t portLength(double effectiveDiameter, double f, double volume, double scale = 1);

// Volume in litres of the part of a port inside the box: (L - t/10) x pi (De/2)^2 / 1000
// (L in cm, t in mm, De in cm).
double portVolume(double lengthCm, double effectiveDiameter, double thicknessMm);

// Effective diameter in cm of `count` tubes of diameter d cm: 2 sqrt(count (d/2)^2).
double effectiveDiameter(double count, double diameterCm);

// Tuning of a vented single-chamber box: roundHalfEven((Vas / (Vb / u))^0.32 x Fs).
std::int16_t ventedTuning(double vas, double totalVolume, double units, double fs);

// ---------------------------------------------------------------------------------------
// Corrections of a fresh F-3dB estimate.

struct EstimateCorrection {
    double factor = 1;   // F3 = F3 x factor + offset
    double offset = 0;
    bool setsTunings = false;  // baseFb1 = roundHalfEven(F3 + tuningOffset), with the corrected F3
    double tuningOffset = 0;
};

// The box type's correction; nullptr for a code that does not occur.
const EstimateCorrection* estimateCorrection(BoxType type);

// Music-character correction of the F-3dB estimate in Hz (the four menu marks).
double musicCorrection(bool hardRock, bool disco, bool allRound, bool deepBass);

// ---------------------------------------------------------------------------------------
// The per-type recipes.

// The tuning a port is tuned to: fb1 or fb2.
enum class Tuning : std::uint8_t { Fb1, Fb2 };

// How a port set's length is found in a calculation without a locked volume.
enum class PortKind : std::uint8_t {
    None,      // the set is neither measured nor added to a chamber
    Measured,  // length from portLength; its port-too-short check runs
    Zero,      // length 0; its volume (negative: the board piece) is still added
};
// The volume a port is tuned against (unlocked).
enum class PortVolume : std::uint8_t { Box, Chamber1, Chamber2, TwiceChamber1 };

struct PortRule {
    PortKind kind = PortKind::None;
    double fFactor = 1;
    Tuning tuning = Tuning::Fb1;
    PortVolume volume = PortVolume::Box;
    double scale = 1;
};

// How a port set is measured again with a locked volume LL.
enum class LockedVolume : std::uint8_t {
    Scaled,        // LL x mul / div
    Net,           // LL - (Vb - LL)
    NetOfEnlarged  // 1.1 LL - (Vb - LL)
};
struct LockedPortRule {
    bool measured = false;
    double fFactor = 1;
    Tuning tuning = Tuning::Fb1;
    LockedVolume volume = LockedVolume::Scaled;
    double mul = 1, div = 1;
};

// A chamber split: Vb1 = X x m1 / d1; Vb2 = (Vb1 when fromChamber1, else X) x m2 / d2.
struct Split {
    double m1 = 0, d1 = 1;
    double m2 = 0, d2 = 1;
    bool fromChamber1 = false;
};

// Where the driver displacement goes.
enum class Displacement : std::uint8_t { Box, Chamber1, Chamber2, BothChambers, Chamber1TwiceChamber2Once };

// The chambers a locked block ends with.
enum class LockedChambers : std::uint8_t {
    Single,  // Vb1 = LL
    Ratio,   // Vb2 = LL x Vb2 / Vb1 / ratioDivisor; Vb1 = LL - Vb2
    Split    // finalSplit of LL
};

struct TypeRecipe {
    BoxType type;
    double volumeFactor;        // fV: Vb = u x fV x K
    double ventTuningFactor;    // 0: no tuning from the volume; else baseFb1 = rhe(factor x tuning)
    Split split;                // unlocked chamber split of Vb
    Split lockedSplit;          // chamber split of Vb = LL
    PortRule port2, port1;      // port set 2 belongs to chamber 1, set 1 to chamber 2
    Displacement displacement;  // the three-chamber types total Vb1 + 2 Vb2
    // Locked-litres mode.
    double lockedVasDivisor, lockedQ, lockedK;  // f3dB from Fs sqrt(Vas / div) / sqrt(Vnet / u / q) + k
    double lockedVentTuningFactor;  // 6, 8: tuning from the grown volume x 0.9; 0: tuneFromF3dB
    LockedPortRule lockedPort2, lockedPort1;
    LockedChambers lockedChambers;
    double ratioDivisor;
    Split finalSplit;
    int runs;  // the block runs this many times in a row (type 8 twice)
};

// The recipe of a box-type code; nullptr for a code that does not occur.
const TypeRecipe* findRecipe(BoxType type);
// Every recipe (one per box-type code), for tests and lists.
const TypeRecipe* recipesBegin();
const TypeRecipe* recipesEnd();

// ---------------------------------------------------------------------------------------
// One run of a type block.

struct BlockInputs {
    BoxType boxType = BoxType::Vented;
    Estimate estimate = Estimate::Fresh;
    bool locked = false;
    double f3 = 0, fs = 0, vas = 0;  // Vas already halved for types 6 and 8
    double de1 = 0, de2 = 0;         // effective diameters, cm
    double n1 = 0, n2 = 0;           // tube counts (n2 doubled for type 11)
    double thickness = 22;           // mm
    double units = 1;                // driverUnits, at least 1
    double lockedLitres = 0;
    double subT1 = 0, subD1 = 0, subM1 = 0;  // mm
};

// The fields a block reads and writes (a copy of the results record and the F-3dB text).
struct BlockState {
    float totalVolume = 0;
    std::int16_t chamber1Volume = 0, chamber2Volume = 0;
    std::int16_t port1Length = 0, port2Length = 0;
    std::int16_t baseFb1 = 0, baseFb2 = 0, fb1 = 0, fb2 = 0;
    double f3dBNumber = 0;                // leadingNumber of the stored F-3dB text
    std::optional<std::string> f3dBText;  // set when the block writes a new F-3dB text
};

struct BlockHooks {
    // Partition boards and the status line (locked-litres mode, twice a run): the hook may
    // change state.totalVolume.
    std::function<void(BlockState&)> partitions;
    // The port-too-short rule fired for port set 1 or 2. Return true to stop the block at once
    // (the caller recalculates), false to go on.
    std::function<bool(int portSet)> portTooShort;
};

enum class BlockOutcome { Done, Stopped };

// Runs the recipe's block (`runs` times) over `state`.
BlockOutcome runTypeBlock(const TypeRecipe& recipe, const BlockInputs& in, BlockState& state,
                          const BlockHooks& hooks);

// The tunings of a given F-3dB point by box type (tuneFromF3dB).
void tuningsFromF3dB(BoxType type, double f, BlockState& state);

// ---------------------------------------------------------------------------------------
// Texts.

// The stored form of an F-3dB value: numberText(floor(10 F + 0.5) / 10).
std::string f3dBText(double f3);

// The caption of the volume label totalVolumeLabel.
std::string volumeLabel(BoxType type, bool inches, double totalVolume, double chamber1Volume,
                        double chamber2Volume);

}  // namespace q2k::calc
