// The vocabularies of the design state and the tables that the menus are built from.
// Texts are UTF-8 and exactly as the windows show them.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <type_traits>

#include "model/box_type.h"
#include "model/constants.h"

namespace q2k {

// The stored code of an enumerator (for the 16-bit fields of the design state).
template <class E>
    requires std::is_enum_v<E>
constexpr std::underlying_type_t<E> code(E e) {
    return static_cast<std::underlying_type_t<E>>(e);
}

// ---------------------------------------------------------------------------------------
// Music character (menu `kara`).

enum class MusicCharacter : std::int16_t { HardRock, Disco, AllRound, DeepBass };

struct MusicCharacterInfo {
    MusicCharacter character;
    std::string_view menuItem;
    std::string_view swedish;
    std::string_view english;
};

inline constexpr std::string_view kMusicMenuEnglish = "Music";

inline constexpr std::array<MusicCharacterInfo, 4> kMusicCharacters{{
    {MusicCharacter::HardRock, "hård", "Hårdrock", "Hard Rock"},
    {MusicCharacter::Disco, "disc", "Disco", "Disco"},
    {MusicCharacter::AllRound, "all", "Allt", "Normal"},
    {MusicCharacter::DeepBass, "djup1", "Djupbas/Reaggy", "Deep/Reggae"},
}};

// ---------------------------------------------------------------------------------------
// Listening space or design target (menu `f3`).

enum class ListeningSpace : std::int16_t {
    SmallCar,
    Sedan,
    CombiCoupe,
    StationWagon,
    Van,
    SmallRoom,
    LargeRoom,
    LockedVolume,
    GivenF3dB,
};

struct ListeningSpaceInfo {
    ListeningSpace space;
    std::string_view menuItem;
    std::string_view swedish;
    std::string_view english;
    // Cabin volume of the F-3dB estimate in litres; 0 for LockedVolume, which has none
    // (the box volume is `lockedLitres` instead).
    std::int32_t cabinLitres;
};

inline constexpr std::string_view kListeningSpaceMenuEnglish = "Car";

inline constexpr std::array<ListeningSpaceInfo, 9> kListeningSpaces{{
    {ListeningSpace::SmallCar, "hög", "Golf storlek", "Small car", 2000},
    {ListeningSpace::Sedan, "stand", "Sedanbil", "Sedan car", 1900},
    {ListeningSpace::CombiCoupe, "halvbil", "Kombikupé", "Combi Cupé", 2500},
    {ListeningSpace::StationWagon, "låg", "Stor bil (kombi)", "Station vagon", 3000},
    {ListeningSpace::Van, "storvan", "Van utan vägg", "Van (no wall)", 4000},
    {ListeningSpace::SmallRoom, "litetrum", "Litet rum", "Samll room", 10000},
    {ListeningSpace::LargeRoom, "stortrum", "Stort rum", "Large room", 15000},
    {ListeningSpace::LockedVolume, "literlås", "Lås liter", "Locked volume", 0},
    {ListeningSpace::GivenF3dB, "ange", "Ange F-3dB-punkt", "Give F-3dB", 50000},
}};

// ---------------------------------------------------------------------------------------
// Length unit (menu `egen`).

enum class LengthUnit : std::int16_t { Millimetre, Inch };

struct LengthUnitInfo {
    LengthUnit unit;
    std::string_view menuItem;
    std::string_view swedish;
    std::string_view english;
};

inline constexpr std::string_view kOptionsMenuEnglish = "Options";

inline constexpr std::array<LengthUnitInfo, 2> kLengthUnits{{
    {LengthUnit::Millimetre, "milimeter", "Mm", "Mm"},
    {LengthUnit::Inch, "tummeny", "Tum", "in"},
}};

// ---------------------------------------------------------------------------------------
// Baffle placement (menu `baff`; flags `baffleType1` to `baffleType3`).

enum class BafflePlacement : std::int16_t { Type1, Type2, Type3 };

struct BafflePlacementInfo {
    BafflePlacement placement;
    std::string_view menuItem;
    std::string_view swedish;
    std::string_view english;
};

inline constexpr std::string_view kBaffleMenu = "baff";
inline constexpr std::string_view kBaffleMenuSwedish = "Baffel";
inline constexpr std::string_view kBaffleMenuEnglish = "Placement";
inline constexpr BafflePlacement kDefaultBafflePlacement = BafflePlacement::Type1;

inline constexpr std::array<BafflePlacementInfo, 3> kBafflePlacements{{
    {BafflePlacement::Type1, "typ1", "Typ 1", "Type 1"},
    {BafflePlacement::Type2, "typ2", "Typ 2", "Type 2"},
    {BafflePlacement::Type3, "typ3", "Typ 3", "Type 3"},
}};

// ---------------------------------------------------------------------------------------
// Port presets (menus `port1Menu` and `port2Menu`).

enum class PortPreset : std::int16_t {
    OneTube7cm,
    OneTube10cm,
    TwoTubes7cm,
    TwoTubes10cm,
    ThreeTubes7cm,
    ThreeTubes10cm,
    FourTubes7cm,
    OneTube16cm,
    TwoTubes16cm,
    OneTube20cm,
    CustomCount,
};

struct PortPresetInfo {
    PortPreset preset;
    std::string_view port1Item;  // item of the menu `port1Menu`
    std::string_view port2Item;  // item of the menu `port2Menu`
    std::string_view swedish;    // caption in millimetre mode
    std::string_view english;
    // Caption of the tube presets in inch mode, both languages (the inch mark is the
    // double-quote character); empty for CustomCount, whose caption stays.
    std::string_view inchCaption;
    std::int16_t count;       // tubes; 0 for CustomCount (count typed)
    std::int16_t diameterMm;  // inner diameter; 0 for CustomCount (diameter typed)
};

inline constexpr std::string_view kPort1MenuEnglish = "Port1";
inline constexpr std::string_view kPort2MenuEnglish = "Port2";

inline constexpr std::array<PortPresetInfo, 11> kPortPresets{{
    {PortPreset::OneTube7cm, "e1x7", "r1x7", "1x7cm", "1x7cm", "1x3\"", 1, 70},
    {PortPreset::OneTube10cm, "e1x10", "r1x10", "1x10cm", "1x10cm", "1x4\"", 1, kTube10cmMm},
    {PortPreset::TwoTubes7cm, "e2x7", "r2x7", "2x7cm", "2x7cm", "2x3\"", 2, 70},
    {PortPreset::TwoTubes10cm, "e2x10", "r2x10", "2x10cm", "2x10cm", "2x4\"", 2, kTube10cmMm},
    {PortPreset::ThreeTubes7cm, "e3x7", "r3x7", "3x7cm", "3x7cm", "3x3\"", 3, 70},
    {PortPreset::ThreeTubes10cm, "e3x10", "r3x10", "3x10cm", "3x10cm", "3x4\"", 3, kTube10cmMm},
    {PortPreset::FourTubes7cm, "e4x7", "r4x7", "4x7cm", "4x7cm", "4x3\"", 4, 70},
    {PortPreset::OneTube16cm, "e1x16", "r1x16", "1x16cm", "1x16cm", "1x6\"", 1, 160},
    {PortPreset::TwoTubes16cm, "e2x16", "r2x16", "2x16cm", "2x16cm", "2x6\"", 2, 160},
    {PortPreset::OneTube20cm, "e1x20", "r1x20", "1x20cm", "1x20cm", "1x8\"", 1, 200},
    {PortPreset::CustomCount, "ant1", "ant2", "Ange antal", "Give number", "", 0, 0},
}};

// ---------------------------------------------------------------------------------------
// The dimension the solver computes (option buttons `depthOption`, `widthOption`, `heightOption`).

enum class ComputedDimension : std::int16_t { SolveDepth, SolveWidth, SolveHeight };

// ---------------------------------------------------------------------------------------
// Driver sizes.

// `driverSizeInch`, chosen in the dialog `ParameterDialog`; the value is the size in inches.
// OtherSize stands for any whole number typed after "Annan:" (its option index is 0).
enum class DriverSize : std::int16_t {
    OtherSize = 0,
    Inch6 = 6,
    Inch8 = 8,
    Inch10 = 10,
    Inch12 = 12,
    Inch15 = 15,
    Inch18 = 18,
};

// The crossover palette's size options `filterDriverSizeOptions`(index); the value is the option's index.
enum class FilterDriverSize : std::int16_t {
    Size5 = 5,
    Size6Half = 6,
    Size8 = 8,
    Size10 = 10,
    Size12 = 12,
    Size15 = 15,
};
inline constexpr FilterDriverSize kDefaultFilterDriverSize = FilterDriverSize::Size6Half;

// ---------------------------------------------------------------------------------------
// Crossover vocabularies.

// `filterType`; 0 means not chosen yet.
enum class FilterType : std::int16_t {
    HighPass = 1,
    LowPass = 2,
    BandPass = 3,
    TwoWay = 4,
    ThreeWay = 5,
    FourWay = 6,
};

// `sectionOrder`: 6, 12 or 18 dB per octave.
enum class SectionOrder : std::int16_t { FirstOrder = 1, SecondOrder = 2, ThirdOrder = 3 };

// ---------------------------------------------------------------------------------------
// Modes and request words.

// What recalcBox does with the F-3dB point and the tunings: Fresh estimates the F-3dB point of
// the listening space (unless it is given) and tunes the vented boxes anew; Keep calculates with
// the F-3dB point and the tunings as they stand (after a drag of the graph, a typed F-3dB).
enum class Estimate : std::int16_t { Fresh = 0, Keep = 1 };

// What the main window's work area shows (forms/main_view.h reads and switches it).
// EnlargedGraph: the box view with the response graph over the whole work area.
enum class MainView : std::int16_t { BoxView, FilterView, DrawingPreview, EnlargedGraph };

// First argument of drawDriverSection.
enum class DriverSectionMode : std::int16_t {
    FrontPicture = 1,
    SidePicture = 2,
    DrawingFront = 3,
    DrawingSide = 4,
};

// The print dialog's printouts, in the order they are printed.
enum class PrintoutKind : std::int16_t { ConstructionDrawing, CalculationPage, BuildingTips };

// `englishUi`.
enum class UiLanguage : std::int16_t { English = -1, Swedish = 0 };

// The text of `MainWindow`'s Tag.
namespace MainWindowTag {
inline constexpr std::string_view NoRequest = "";
inline constexpr std::string_view RedrawRequested = "rita";
inline constexpr std::string_view Loading = "rita inte";
inline constexpr std::string_view DxfExport = "dxf";
}  // namespace MainWindowTag

// What the mouse drags on the response graph: a line of the box graph or a marker of the
// crossover graph (with its section, 1 to 6).
enum class GraphDragState : std::int16_t { NotDragging, F3Line, Fb1Line, Fb2Line, CrossoverMarker };
struct ResponseGraphDrag {
    GraphDragState state = GraphDragState::NotDragging;
    int section = 0;  // the crossover marker's section
    bool operator==(const ResponseGraphDrag&) const = default;
};

}  // namespace q2k
