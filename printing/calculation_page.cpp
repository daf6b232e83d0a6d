// The calculation page: one A4 page that sums up the design for the workshop: the heading, the
// owner line, the driver's data, the volumes, tunings and ports, the listening space and music,
// the rating with the SPL estimate, a sketch of the box type and the printed response graph.
// It only reads the design state and the main window's controls; nothing is recalculated.
//
// The page runs with errors ignored: a statement that fails is skipped and the page goes on.
#include "printing/calculation_page.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "design/design.h"
#include "model/checked.h"
#include "model/constants.h"
#include "model/enums.h"
#include "model/numbers.h"
#include "model/state.h"
#include "platform/canvas.h"
#include "platform/printer.h"
#include "platform/system.h"
#include "printing/page_support.h"
#include "printing/printing.h"
#include "resources/box_type_pictures.h"
#include "forms/main_window.h"

namespace q2k {

namespace {

// Page layout (millimetres of the page).
constexpr double kLeft = 20, kRight = 130;
// The owner line, and the room it has: to the page's right margin, and down to the value block.
constexpr double kOwnerY = 50, kOwnerRight = 205, kOwnerBottom = 60;
constexpr double kOwnerPoints = 12, kOwnerMinPoints = 6;
constexpr double kSketchX = 20, kSketchY = 220, kSketchW = 160, kSketchH = 50;
// The sketch is rendered at this many pixels a millimetre (about 250 dpi).
constexpr int kSketchPixelsPerMm = 10;

std::string shortDate(const ui::Date& d) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02d", d.year, d.month, d.day);
    return buf;
}

// Rounds to a tenth (halves up) in the page's way: floor(10 v + 0.5) / 10.
double tenth(double v) { return std::floor(cfinite(10 * v) + 0.5) / 10; }

// The texts of one port block: diameter, count and length of a port set.
struct PortSet {
    double count = 0, diameter = 0;
    int length = 0;
};

void portBlock(std::vector<PrintedText>& out, const CalculationPageInputs& in, const PortSet& p, int number,
               double y) {
    const std::string name = number == 1 ? "Portdia1: " : "Portdia2: ";
    stmt([&] {
        const std::string d = in.inch ? numberText(std::floor(cfinite(10 * p.diameter / kMmPerInch) + 0.5) / 10) + " in"
                                      : numberText(std::floor(cfinite(p.diameter) + 0.5) / 10) + " cm";
        out.push_back({kRight, y, false, name + d});
    });
    stmt([&] { out.push_back({kRight, y + 10, false, (in.english ? "Number: " : "Antal: ") + numberText(p.count)}); });
    stmt([&] {
        const std::string l = in.inch ? numberText(std::floor(100.0 * p.length / kMmPerInch + 0.5) / 10) +
                                            (in.english ? " in" : " tum")
                                      : numberText(p.length) + " cm";
        out.push_back({kRight, y + 20, false, (in.english ? "Length: " : "Längd: ") + l});
    });
}

}  // namespace

double printedQtc(const CalculationPageInputs& in) {
    double qtc = 0;
    stmt([&] {
        const double vq = in.boxType == BoxType::IsobaricSealed ? in.vas / 2 : in.vas;
        const double perDriver = cdiv(in.totalVolume, in.driverCount);
        qtc = cfinite(cdiv(in.qts * (csqrt(cdiv(vq, perDriver) + 1) * in.fs), in.fs));
    });
    return qtc;
}

namespace {

// The value block, two columns: the driver at the left, the box at the right. Volumes in litres,
// or in cubic feet to a tenth in inch mode; the ports (or Qtc for the closed types) close it.
void addValueBlock(std::vector<PrintedText>& out, const CalculationPageInputs& in) {
    using enum BoxType;
    const bool en = in.english;
    const BoxType t = in.boxType;
    const std::string unit = std::string(in.inch ? " f³" : " liter") + (en ? "s" : "");
    auto volume = [&](double litres) {
        return in.inch ? numberText(tenth(litres / kLitresPerCubicFoot)) : numberText(litres);
    };
    const bool secondChamber = hasSecondChamber(t) && in.chamber2Volume != 0;

    out.push_back({kLeft, 60, false, (en ? "Brand: " : "Fabrikat: ") + in.speakerBrand});
    stmt([&] {
        const bool wholeBox = isOneOf(t, {Sealed, Vented, IsobaricVented});
        const double v1 = wholeBox && !in.inch ? std::floor(cfinite(in.totalVolume) + 0.5)
                          : wholeBox           ? in.totalVolume
                                               : static_cast<double>(in.chamber1Volume);
        out.push_back({kRight, 60, false, "Vb1: " + volume(v1) + unit});
    });

    // A file title shorter than its ".spc" gives an empty model.
    stmt([&] {
        const std::string model = withoutLastCharacters(in.speakerFileTitle, 4);
        out.push_back({kLeft, 70, false,
                       (en ? "Model: " : "Modell: ") + model + " " + numberText(in.driverSizeInch) +
                           (en ? " in" : " tum")});
    });
    if (secondChamber) stmt([&] { out.push_back({kRight, 70, false, "Vb2: " + volume(in.chamber2Volume) + unit}); });

    out.push_back({kLeft, 80, false, (en ? "Number of subs: " : "Antal: ") + numberText(in.driverCount)});
    stmt([&] { out.push_back({kRight, 80, false, "F-3dB: " + numberText(tenth(in.f3)) + " Hz"}); });

    stmt([&] { out.push_back({kLeft, 90, false, "Qts: " + numberText(in.qts)}); });
    out.push_back({kRight, 90, false, "Fb1: " + numberText(in.fb1) + " Hz"});

    stmt([&] {
        const std::string v = in.inch ? numberText(tenth(in.vas / kLitresPerCubicFoot)) : numberText(in.vas);
        out.push_back({kLeft, 100, false, "Vas: " + v + unit});
    });
    if (t != FifthOrderHifi && secondChamber) out.push_back({kRight, 100, false, "Fb2: " + numberText(in.fb2) + " Hz"});

    stmt([&] { out.push_back({kLeft, 110, false, "Fs: " + numberText(in.fs) + " Hz"}); });

    // Ports, or Qtc for the closed types.
    if (isClosed(t)) {
        stmt([&] {
            const double q = printedQtc(in);
            out.push_back({kRight, 110, false, "Qtc: " + numberText(std::floor(cfinite(100 * q) + 0.5) / 100)});
        });
    } else {
        const PortSet set1{in.port1Count, in.port1Diameter, in.port1Length};
        const PortSet set2{in.port2Count, in.port2Diameter, in.port2Length};
        const bool set1First =
            isOneOf(t, {Vented, IsobaricVented, FifthOrder, FifthOrderIsobaric, ThreeChamberSeriesVented});
        const PortSet& block1 = set1First ? set1 : set2;
        const PortSet& block2 = isOneOf(t, {Vented, IsobaricVented, FifthOrder, FifthOrderIsobaric}) ? set1
                                : t == ThreeChamberSeriesVented                                       ? set2
                                                                                                      : set1;
        portBlock(out, in, block1, 1, 110);
        if (secondChamber && !(t == Sealed || isFifthOrder(t))) portBlock(out, in, block2, 2, 150);
    }
}

// What the box was designed for: the listening space, the music and the cabin gain.
void addDesignTargets(std::vector<PrintedText>& out, const CalculationPageInputs& in) {
    const bool en = in.english;
    switch (in.space) {
    case PrintedSpace::Car: out.push_back({kRight, 190, false, (en ? "Type of car: " : "Biltyp: ") + in.spaceCaption}); break;
    case PrintedSpace::LockedVolume: out.push_back({kRight, 190, false, en ? "Forced box volume" : "Låst litervolym"}); break;
    case PrintedSpace::GivenF3dB: out.push_back({kRight, 190, false, en ? "Forced F-3db point" : "Egen F-3db frekvens"}); break;
    case PrintedSpace::SmallRoom:
        out.push_back({kRight, 190, false, en ? "Calculated for small room" : "Beräknad för litet rum"});
        break;
    case PrintedSpace::LargeRoom:
        out.push_back({kRight, 190, false, en ? "Calculated for large room" : "Beräknad för stort rum"});
        break;
    case PrintedSpace::None: break;
    }
    out.push_back({kRight, 195, false, (en ? "Type of music: " : "Musiktyp: ") + in.musicCaption});
    if (in.cabinGain) out.push_back({kLeft, 195, false, en ? "In car response" : "Kurvan är kupéjusterad"});
}

}  // namespace

// The texts in the order they are printed: a text on the next line follows the one before it.
std::vector<PrintedText> calculationPageTexts(const CalculationPageInputs& in) {
    std::vector<PrintedText> out;
    const bool en = in.english;

    // The owner line with today's date.
    {
        std::string line = (en ? "Box made by: " : "Beräkningen gjord av: ") + in.userName;
        if (in.userCompany != "Privat") line += (en ? " at " : " på ") + in.userCompany;
        out.push_back({kLeft, kOwnerY, false, line + " " + in.date});
    }
    addValueBlock(out, in);
    addDesignTargets(out, in);

    // The sketch's caption on the line after the last text, and the foot line with the rating.
    out.push_back({kLeft, 0, true, (en ? "Schematic sketch:" : "Schematisk skiss lådtyp:") + in.boxTypeCaption});
    out.push_back({kLeft, 205, false, en ? "(may have wrong number of subs)" : "(eventuellt fel antal högtalare.)"});
    out.push_back({kRight, 205, false, in.ratingCaption + " Funktion " + lastCharacters(in.statusText, 10)});
    return out;
}

CalculationPageInputs readCalculationPageInputs() {
    MainWindow& f = mainWindow();
    const DriverParameters& d = driver();
    const BoxDesign& b = box();
    const BoxResults& r = results();
    CalculationPageInputs in;
    in.english = english();
    in.inch = f.inchItem.checked();
    in.boxType = b.type();
    in.totalVolume = r.totalVolume;
    in.chamber1Volume = r.chamber1Volume;
    in.chamber2Volume = r.chamber2Volume;
    stmt([&] { in.f3 = cfinite(b.f3dB.value()); });
    stmt([&] { in.fs = cfinite(d.fs.value()); });
    stmt([&] { in.vas = cfinite(d.vas.value()); });
    in.qts = d.qts;
    in.fb1 = r.fb1;
    in.fb2 = r.fb2;
    stmt([&] { in.port1Count = cfinite(b.port1Count.value()); });
    stmt([&] { in.port1Diameter = cfinite(b.port1Diameter.value()); });
    stmt([&] { in.port2Count = cfinite(b.port2Count.value()); });
    stmt([&] { in.port2Diameter = cfinite(b.port2Diameter.value()); });
    in.port1Length = r.port1Length;
    in.port2Length = r.port2Length;
    in.driverCount = d.driverCount;
    in.driverSizeInch = d.driverSizeInch;
    in.speakerBrand = d.speakerBrand;
    in.speakerFileTitle = d.speakerFileTitle;
    in.userName = owner().userName;
    in.userCompany = owner().userCompany;
    in.date = shortDate(ui::today());

    struct SpaceItem {
        ui::MenuItem* item;
        PrintedSpace space;
    };
    for (const SpaceItem& s :
         {SpaceItem{&f.smallCarItem, PrintedSpace::Car}, SpaceItem{&f.sedanCarItem, PrintedSpace::Car},
          SpaceItem{&f.combiCoupeItem, PrintedSpace::Car}, SpaceItem{&f.stationWagonItem, PrintedSpace::Car},
          SpaceItem{&f.vanItem, PrintedSpace::Car},
          SpaceItem{&f.lockedVolumeItem, PrintedSpace::LockedVolume},
          SpaceItem{&f.givenF3dBItem, PrintedSpace::GivenF3dB},
          SpaceItem{&f.smallRoomItem, PrintedSpace::SmallRoom},
          SpaceItem{&f.largeRoomItem, PrintedSpace::LargeRoom}}) {
        if (s.item->checked()) {
            in.space = s.space;
            in.spaceCaption = s.item->caption();
            break;
        }
    }
    for (ui::MenuItem* m : {&f.hardRockItem, &f.discoItem, &f.allRoundItem, &f.deepBassItem})
        if (m->checked()) {
            in.musicCaption = m->caption();
            break;
        }
    in.cabinGain = f.gainCheck.value() == 1;
    for (const BoxTypeInfo& row : kBoxTypes)
        if (ui::MenuItem* item = row.menuItem.empty() ? nullptr : f.boxTypeItem(row.type))
            if (item->checked()) {
                in.boxTypeCaption = item->caption();
                break;
            }
    in.ratingCaption = f.ratingPercentLabel.caption();
    in.statusText = f.statusBar.text();
    return in;
}

// ---------------------------------------------------------------------------------------
// The printed response graph.

// The printed graph sizes the chambers of the chambered types its own way (V1 = 1.5 Vu times the
// first rows that name the type, in order; V2 = V1 times the second rows, then 3 times); its
// first pass does not fall with the frequency, and a vented level that fails keeps the last one.
std::vector<CurvePoint> printedResponseCurve(const ResponseInputs& in) {
    using enum BoxType;
    static const CurveRecipe recipe{
        {
            {{ThreeChamber, TwoChamberSeriesVented, ThreeChamberSeriesVented}, 1.2},
            {{TwoChamberIsobaricSeriesVented, ThreeChamberIsobaricSeriesVented, FifthOrderIsobaric}, 1.5},
            {{TwoChamber, ThreeChamber}, 1.5},
            {{TwoChamberIsobaric, ThreeChamberIsobaric}, 2.5},
            {{FifthOrder, FifthOrderIsobaric, FifthOrderThreeChamberIsobaric, FifthOrderThreeChamber}, 0.5},
            {{FifthOrderIsobaric, FifthOrderThreeChamberIsobaric}, 1.7}},
        {
            {{ThreeChamber, TwoChamberSeriesVented, ThreeChamberSeriesVented}, 0.3},
            {{TwoChamberIsobaricSeriesVented, ThreeChamberIsobaricSeriesVented, FifthOrderIsobaric}, 0.35},
            {{TwoChamber, ThreeChamber}, 0.2},
            {{TwoChamberIsobaric, ThreeChamberIsobaric}, 0.1},
            {{FifthOrder, FifthOrderIsobaric, FifthOrderThreeChamberIsobaric, FifthOrderThreeChamber}, 0.5}},
        false,
        false,
        true};
    return responseCurve(in, recipe);
}

namespace {

// The printed graph's plotting area (page-graph units; y grows downwards).
constexpr double kPageLeft = 10, kPageRight = 120, kPageTop = -40, kPageBottom = 60;
// The space kept between a label and the grid's left border (about 1.5 mm of paper).
constexpr double kLabelGap = 2.2;

void clippedLine(ui::Graphics& g, double x1, double y1, double x2, double y2, ui::Color c) {
    if (const auto s = clipSegment({x1, y1, x2, y2}, kPageLeft, kPageTop, kPageRight, kPageBottom))
        g.line(s->x1, s->y1, s->x2, s->y2, c);
}

// A vertical marker at x, drawn only where it lies on the plotting area.
void marker(ui::Graphics& g, double x, int colour) {
    clippedLine(g, x, kPageBottom, x, kPageTop, ui::paletteColor(colour));
}

void label(ui::Graphics& g, double x, double y, const std::string& text) {
    stmt([&] {
        g.currentX = cfinite(x);
        g.currentY = cfinite(y);
        g.print(text);
    });
}

}  // namespace

void printResponseGraph() {
    MainWindow& f = mainWindow();
    ui::Graphics& g = printPage();

    // The inputs with the graph's repairs; "Ange F-3dB-punkt" takes 4.5 m³ on paper.
    ResponseInputs in = readResponseInputs();
    if (f.givenF3dBItem.checked()) stmt([&] { in.cabinVolume = cfinite(4.5 - in.totalVolume / 1000); });

    // The graph's own scale over the page.
    g.scale(-20, -240, 286, 240);
    g.font.name = arialThenTahoma();
    g.font.size = 8;
    g.font.bold = false;
    const ui::Color black = ui::paletteColor(0);
    g.foreColor = black;

    // Grid.
    g.drawWidth = penWidthForMm(g, 0.15);
    for (int i = -50; i <= 50; i += 10) g.line(kPageLeft, 10 - i, kPageRight, 10 - i, black);
    for (int i = 10; i <= 120; i += 10) g.line(i, kPageBottom, i, kPageTop, black);

    // The F-3dB marker.
    g.drawWidth = penWidthForMm(g, 0.25);
    marker(g, in.f3, 2);

    // Labels; the F-3dB texts stay over the plotting area however far the point lies.
    const double f3x = std::clamp(std::isfinite(in.f3) ? in.f3 : kPageLeft, kPageLeft, kPageRight) - 5;
    label(g, f3x, -50, "F-3dB");
    stmt([&] { label(g, f3x, 60, numberText(in.f3) + " Hz"); });
    label(g, 15, 60, f.lowFrequencyLabel.caption());
    label(g, 112, 60, f.highFrequencyLabel.caption());
    // The labels left of the grid end clear of its left border.
    auto leftLabel = [&](double y, const std::string& text) {
        double x = 5;
        stmt([&] { x = std::min(x, kPageLeft - kLabelGap - cfinite(g.textWidth(text))); });
        label(g, x, y, text);
    };
    leftLabel(10, f.zeroDbLabel.caption());
    leftLabel(60, f.minus15DbLabel.caption());
    leftLabel(-45, f.plus15DbLabel.caption());
    leftLabel(-40, f.dbUnitLabel.caption());

    // The box type's markers, then its curve over them.
    const ResponseFamily family = responseFamily(in.boxType);
    if (family == ResponseFamily::Vented) marker(g, in.fb1, 6);
    if (family == ResponseFamily::Chambered) {
        if (!isOneOf(in.boxType, {BoxType::FifthOrder, BoxType::FifthOrderIsobaric})) marker(g, in.fb1, 6);
        marker(g, in.fb2, 5);
    }
    g.drawWidth = penWidthForMm(g, 0.5);
    const std::vector<CurvePoint> curve = printedResponseCurve(in);
    const ui::Color curveColour = ui::paletteColor(12);
    for (std::size_t k = 1; k < curve.size(); ++k)
        clippedLine(g, curve[k - 1].f, curve[k - 1].y, curve[k].f, curve[k].y, curveColour);

    // The pen back to its normal width.
    g.drawWidth = 1;
}

void printCalculationPage() {
    ui::Graphics& g = printPage();
    const CalculationPageInputs in = readCalculationPageInputs();

    g.scale(0, 0, 210, 297);
    g.foreColor = ui::paletteColor(0);
    g.font.name = arialThenTahoma();
    g.font.italic = false;
    g.font.underline = false;

    // The sketch of the box type, drawn for the rectangle's proportions.
    stmt([&] {
        const std::string svg = boxTypeSketchSvg(in.boxType, static_cast<int>(kSketchW), static_cast<int>(kSketchH));
        if (svg.empty()) return;
        const int w = static_cast<int>(kSketchW) * kSketchPixelsPerMm, h = static_cast<int>(kSketchH) * kSketchPixelsPerMm;
        const ui::Picture sketch = ui::Picture::fromSvg(svg, w, h);
        if (!sketch.isNull()) g.paintPicture(sketch, kSketchX, kSketchY, kSketchW, kSketchH);
    });

    // The heading, "2000" in light grey on the same line.
    g.font.bold = true;
    g.font.size = 34;
    g.currentX = kLeft;
    g.currentY = 20;
    g.print(in.english ? "Calculated by Quarnel " : "Genererat av Quarnel ", false);
    g.foreColor = ui::paletteColor(7);
    g.print("2000");
    g.foreColor = ui::paletteColor(0);

    // The publisher line under it.
    g.font.size = 12;
    g.font.bold = false;
    g.currentX = kLeft;
    g.print(in.english ? "The program from Tregolt" : "Programmet från Tregolt");

    // The owner line, the values and the foot lines.
    for (const PrintedText& t : calculationPageTexts(in)) {
        if (!t.nextLine && t.y == kOwnerY && t.x == kLeft) {
            // A long name or company makes the line smaller and, where it still does not fit,
            // it goes on over a further line: none of it (the date at its end included) leaves
            // the page or runs into the values.
            stmt([&] {
                g.font.size = kOwnerPoints;
                printInBox(g, kLeft, kOwnerY, t.text, kOwnerRight - kLeft, kOwnerBottom - kOwnerY, kOwnerMinPoints);
            });
            continue;
        }
        g.currentX = t.x;
        if (!t.nextLine) g.currentY = t.y;
        g.print(t.text);
    }

    // The response graph on the same page, then the page is done.
    printResponseGraph();
    ui::Printer::instance().newPage();
}

}  // namespace q2k
