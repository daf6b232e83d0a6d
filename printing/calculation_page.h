// The calculation page's texts as a plain function of the design values, so that they can be
// checked without a window, and the printed response graph's curve.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "design/response_graph.h"

namespace q2k {

// The checked item of the listening-space menu, as the page names it.
enum class PrintedSpace { Car, LockedVolume, GivenF3dB, SmallRoom, LargeRoom, None };

// What the page reads: design values already converted (leadingNumber) and the captions of the
// main window's controls.
struct CalculationPageInputs {
    bool english = false;
    bool inch = false;
    BoxType boxType = BoxType::Vented;
    double totalVolume = 70;       // litres
    int chamber1Volume = 0;        // litres
    int chamber2Volume = 0;        // litres
    double f3 = 0, fs = 0, vas = 0;  // Hz, Hz, litres
    float qts = 0.35f;
    int fb1 = 0, fb2 = 0;          // Hz
    double port1Count = 0, port1Diameter = 0, port2Count = 0, port2Diameter = 0;  // tubes, mm
    int port1Length = 0, port2Length = 0;  // cm
    int driverCount = 1;
    int driverSizeInch = 12;
    std::string speakerBrand;
    std::string speakerFileTitle;
    std::string userName, userCompany;
    std::string date;               // today, in short form
    PrintedSpace space = PrintedSpace::None;
    std::string spaceCaption;    // the checked listening-space item's caption
    std::string musicCaption;    // the checked music-character item's caption
    bool cabinGain = false;      // gainCheck ticked
    std::string boxTypeCaption;  // the checked box-type item's caption ("" for 9 to 12)
    std::string ratingCaption;   // ratingPercentLabel
    std::string statusText;      // the status bar's text
};

// Reads the inputs from the design state and the main window.
CalculationPageInputs readCalculationPageInputs();

// A text of the page with its cursor position in millimetres (the page is 210 x 297 with y
// downwards). A text placed on the next line goes under the text printed before it, at x.
struct PrintedText {
    double x = 0;
    double y = 0;
    bool nextLine = false;
    std::string text;
    friend bool operator==(const PrintedText&, const PrintedText&) = default;
};

// Qtc as the status line computes it: Vas halved for the isobaric closed box, the volume shared
// by the driver count; 0 when it cannot be computed.
double printedQtc(const CalculationPageInputs& in);

// The page's texts below the heading, in the order printed: the owner line, the value block,
// the ports, the listening space and music, the sketch line, the rating line. Every number is
// finite; a value that cannot be computed leaves its line out.
std::vector<PrintedText> calculationPageTexts(const CalculationPageInputs& in);

// The printed response graph's points (f, y) in the page graph's units: y = 10 - the level, the
// plotting area running from y = -40 (15 dB) to 60 (-15 dB). Every value is finite.
std::vector<CurvePoint> printedResponseCurve(const ResponseInputs& in);

}  // namespace q2k
