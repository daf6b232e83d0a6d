// The design state: one program-wide set of records that lives from start-up to exit.
// Every part of the program reads and writes the fields directly; there is no change
// notification. Flags hold -1 for true and 0 for false. Arrays are indexed from 1 as the
// program uses them (element 0 unused unless said); their size is the upper bound + 1.
//
// The in-class initialisers are the defaults that the splash and main window loads set
// before any file is read. Results whose only default is a fallback for a stored 0
// (chamber1Volume 50, chamber2Volume 20, baseFb1 35, baseFb2 70, fb1 35, fb2 70,
// port2Length 10) start at 0 here: the main window load puts the fallbacks in after reading.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "model/box_type.h"
#include "model/enums.h"
#include "model/textnum.h"

namespace q2k {

// One point of the shared quadrilateral, in whole millimetres (later pixels).
struct GeometryPoint {
    std::int32_t x = 0;
    std::int32_t y = 0;
    friend bool operator==(const GeometryPoint&, const GeometryPoint&) = default;
};

// geometryPoints: elements 1 to 4 are used.
using GeometryQuad = std::array<GeometryPoint, 5>;

// The driver being designed for.
struct DriverParameters {
    TextOrNumber vas = "210";          // litres, Vas of one driver
    TextOrNumber fs = "25";            // Hz
    float qts = 0.35f;                 // total Q
    std::int16_t driverSizeInch = 12;  // nominal size (DriverSize)
    std::int16_t driverCount = 2;      // drivers (spinner driverCountSpinner)
    std::int16_t driverUnits = 1;      // driverCount / drivers per unit of the box type
    float subT1 = 306.0f;              // mm, outer (frame) diameter: 25.5 x size
    float subT2 = 12.0f;               // mm, flange thickness: size
    float subD1 = 120.0f;              // mm, mounting depth: 10 x size
    float subM1 = 180.0f;              // mm, magnet diameter: 15 x size
    // The sub-measures as they were when the sub-measures dialog opened.
    float savedSubT1 = 0.0f;
    float savedSubT2 = 0.0f;
    float savedSubD1 = 0.0f;
    float savedSubM1 = 0.0f;
    std::string speakerBrand = "RQN";        // name of the brand folder
    std::string speakerFileTitle = "RQN8";  // title of the speaker parameter file
};

// savedBoxType while no routine keeps the user's type there.
inline constexpr std::int16_t kNoSavedBoxType = 0;

// The user's enclosure choices.
struct BoxDesign {
    std::int16_t boxType = 1;       // BoxType code
    std::int16_t savedBoxType = 0;  // user's type while a routine uses a family sibling (kNoSavedBoxType: none)
    BoxType type() const { return boxTypeOf(boxType); }
    BoxType savedType() const { return boxTypeOf(savedBoxType); }
    void setType(BoxType t) { boxType = static_cast<std::int16_t>(t); }
    TextOrNumber boxWidth = "800";   // current unit (mirrors widthBox)
    TextOrNumber boxHeight = "480";  // current unit (mirrors heightBox)
    // Not stored here (MainWindow's controls hold them): boxDepth, solvedDimension, inchUnits, f3Choice, musicCharacter.
    TextOrNumber extraLength = "100";   // current unit (mirrors extraLengthBox); 0 = rectangular
    std::string materialThickness = "19";  // mm, board thickness
    std::int16_t baffleType1 = -1;  // BafflePlacement flags: exactly one is -1
    std::int16_t baffleType2 = 0;
    std::int16_t baffleType3 = 0;
    // The placement the flags choose: any non-zero flag counts, the first one wins (Type1, then
    // Type2, then Type3). None when all three are 0 (a settings file can hold that); then the
    // views draw no driver that depends on the placement.
    std::optional<BafflePlacement> placement() const {
        if (baffleType1 != 0) return BafflePlacement::Type1;
        if (baffleType2 != 0) return BafflePlacement::Type2;
        if (baffleType3 != 0) return BafflePlacement::Type3;
        return std::nullopt;
    }
    // Sets the one flag of p (-1) and clears the others.
    void setPlacement(BafflePlacement p) {
        baffleType1 = p == BafflePlacement::Type1 ? -1 : 0;
        baffleType2 = p == BafflePlacement::Type2 ? -1 : 0;
        baffleType3 = p == BafflePlacement::Type3 ? -1 : 0;
    }
    TextOrNumber port1Count = 1;      // tubes of port set 1
    TextOrNumber port1Diameter = 70;  // mm
    TextOrNumber port2Count = 1;      // tubes of port set 2
    TextOrNumber port2Diameter = 70;  // mm
    std::int16_t lockedLitres = 0;    // litres fixed by "Lås liter", 1 to 10000
    TextOrNumber f3dB = "40";         // Hz
};

// What the calculation produces.
struct BoxResults {
    float totalVolume = 70.0f;          // litres, Vbtot
    std::int16_t chamber1Volume = 0;    // litres ("Vb1"); 50 when a file gives 0
    std::int16_t chamber2Volume = 70;   // litres ("Vb2"); 0 = no second chamber
    std::int16_t baseFb1 = 0;           // Hz, computed tuning 1; 35 when 0
    std::int16_t baseFb2 = 0;           // Hz, computed tuning 2; 70 when 0
    std::int16_t fb1 = 0;               // Hz, tuning 1 in use; 35 when 0
    std::int16_t fb2 = 0;               // Hz, tuning 2 in use; 70 when 0
    std::int16_t port1Length = 10;      // cm
    std::int16_t port2Length = 0;       // cm; 10 when 0
    float slantAngle = 0.0f;            // radians; 1.57075 when the extra length is 0
    double port1RecommendedArea = 0.0;  // cm²
    double port2RecommendedArea = 0.0;  // cm²
};

// The crossover designer.
struct FilterDesign {
    std::int16_t filterType = 0;    // FilterType; 0 until the filter view is first opened
    std::int16_t sectionCount = 0;  // sections in use
    std::array<float, 11> sectionFreq{};  // Hz, sections 1..6
    std::array<float, 11> sectionOrder{0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1};     // SectionOrder
    std::array<float, 11> driverImpedance{0, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4};  // ohm, drivers 1..4
    std::int16_t firstCurvePoint = 0;  // flag: -1 before each filter curve is drawn
    // Texts of depthBox, widthBox, heightBox, extraLengthBox, angleBox kept while the filter view borrows them.
    std::string savedDepthText;
    std::string savedWidthText;
    std::string savedHeightText;
    std::string savedExtraMmText;
    std::string savedExtraDegText;
};

// Box views, construction drawing and mesh.
struct DrawingState {
    double pixelScaleX = 0.0;   // mm per pixel
    double pixelOffsetX = 0.0;  // pixel x = x / pixelScaleX + pixelOffsetX
    double pixelScaleY = 0.0;   // mm per pixel, negative (y axis up)
    float pixelOffsetY = 0.0f;  // pixel y = y / pixelScaleY + pixelOffsetY
    GeometryQuad geometryPoints{};  // the shared quadrilateral, points 1 to 4
    std::int16_t drawingMaxX = 0;   // extents of the drawing written last, mm
    std::int16_t drawingMinX = 0;
    std::int16_t drawingMaxY = 0;
    std::int16_t drawingMinY = 0;
    std::int16_t drawingBlockCount = 0;  // drawing blocks written in the current drawing
    std::int16_t pieceOffsetY = 0;       // mm, offset of the current board piece (0, -250, ...)
    std::int16_t meshCount = 0;          // vertices in the mesh arrays (0 or 24)
    std::array<double, 201> meshX{};     // mm
    std::array<double, 201> meshY{};     // mm
    std::array<std::int16_t, 201> meshZ{};  // mm
    std::int16_t drawingViewShown = 0;   // flag: -1 while the drawing preview is shown
};

// Application shell and graph state.
struct ShellState {
    std::string settingsPath;     // the settings file's full path
    std::string commandLineFile;  // the command line's text
    std::int16_t aboutMode = 0;    // flag: splash shown as the About box
    std::int16_t slowMachine = 0;  // flag: the splash took more than 0.5 s
    std::int16_t loadingDone = 0;  // flag: 0 while loading; the drawings draw only when -1
    std::int16_t twipsPerPixel = 15;  // measured at start-up; 15 at 96 dpi
    std::int16_t englishUi = -1;      // UiLanguage
    std::int16_t curveOverlay = 0;    // response graph: 0 clear and draw in 12, 1 draw over in 13
    double dragX = 0.0;               // x of the rubber-band line drawn last
    std::int16_t showTipsAtStart = 0;  // flag: open the tips window at start-up
    std::int16_t tipNumber = 0;        // the tip shown last, from 1
    std::int16_t printDrawingTicked = 0;      // 0 or 1 (PrintoutKind)
    std::int16_t printCalculationTicked = 0;  // 0 or 1
    std::int16_t printTipsTicked = 0;         // 0 or 1
};

// The owner of the copy, printed on the printouts.
struct OwnerDetails {
    std::string userCompany = "Privat";  // "Privat" means none
    std::string userName;
    std::string userStreet;
    std::string userPostal;
};

struct DesignState {
    DriverParameters driver;
    BoxDesign box;
    BoxResults results;
    FilterDesign filter;
    DrawingState drawing;
    ShellState shell;
    OwnerDetails owner;
};

// The one program-wide instance and its records.
DesignState& designState();
DriverParameters& driver();
BoxDesign& box();
BoxResults& results();
FilterDesign& filter();
DrawingState& drawing();
ShellState& shell();
// True while the user interface is in English (shell().englishUi is not Swedish).
bool english();
OwnerDetails& owner();

// Puts every record back to its defaults.
void resetDesignState();

}  // namespace q2k
