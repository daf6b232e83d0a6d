// The calculation page: its texts for known designs (a table of cases), and the page itself
// through the recording page: positions, the heading, the sketch and the graph.
#include "print_fixture.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "model/enums.h"
#include "model/numbers.h"
#include "printing/calculation_page.h"
#include "printing/page_support.h"
#include "printing/printing.h"

using namespace q2k;

namespace {

// The first-run vented box: 103 litres, one set of two 103 mm tubes 25 cm long, tuned to 40 Hz.
CalculationPageInputs ventedBox() {
    // The table below checks the numbers this design prints. f3 52.96 is printed as "53 Hz". Qts
    // 0.35 is printed as ".35", with no leading zero. The 103 mm tube diameter is printed as "10.3
    // cm". The second chamber and port set 2 hold values, so the vented cases can also show that
    // those values never reach the page.
    CalculationPageInputs in;
    in.boxType = BoxType::Vented;
    in.totalVolume = 103.4;
    in.chamber1Volume = 103;
    in.chamber2Volume = 0;
    in.f3 = 52.96;
    in.fs = 25;
    in.vas = 210;
    in.qts = 0.35f;
    in.fb1 = 40;
    in.fb2 = 80;
    in.port1Count = 2;
    in.port1Diameter = 103;
    in.port1Length = 25;
    in.port2Count = 1;
    in.port2Diameter = 70;
    in.port2Length = 10;
    in.driverCount = 2;
    in.driverSizeInch = 12;
    in.speakerBrand = "RQN";
    in.speakerFileTitle = "RQN12.spc";
    in.userName = "Anna Berg";
    in.userCompany = "Privat";
    in.date = "2024-05-17";
    in.space = PrintedSpace::Car;
    in.spaceCaption = "Sedanbil";
    in.musicCaption = "Allt";
    in.boxTypeCaption = "Basreflex";
    in.ratingCaption = "71%";
    in.statusText = "Basreflex totalvolym 103l, 2 rör250x ø103 mm. Spl:132dB";
    return in;
}

// A three-chamber box: 60 and 35 litres, port set 2 in the large chamber, set 1 in the small.
CalculationPageInputs threeChamberBox() {
    // The port sets are swapped against the chambers: set 2 (two 103 mm tubes, 31 cm) is the large
    // chamber's. The expected block 1 therefore reads "10.3 cm" and "31 cm", and block 2 reads "7
    // cm" and "12 cm".
    CalculationPageInputs in = ventedBox();
    in.boxType = BoxType::ThreeChamber;
    in.totalVolume = 97;
    in.chamber1Volume = 60;
    in.chamber2Volume = 35;
    in.fb1 = 45;
    in.fb2 = 90;
    in.port1Count = 1;
    in.port1Diameter = 70;
    in.port1Length = 12;
    in.port2Count = 2;
    in.port2Diameter = 103;
    in.port2Length = 31;
    in.boxTypeCaption = "Trekammare";
    return in;
}

// The space and music captions are inputs, so an English case must set them itself. The page only
// switches its own labels, such as "Brand:" or "Number of subs:".
CalculationPageInputs english(CalculationPageInputs in) {
    in.english = true;
    in.spaceCaption = "Sedan car";
    in.musicCaption = "Normal";
    return in;
}
// Inch units apply without English labels too. The inch Swedish case then expects "f³" and "tum"
// where English has "f³s" and "in".
CalculationPageInputs inch(CalculationPageInputs in) {
    in.inch = true;
    return in;
}

// The texts by their place: "x,y" (y 0 for the line after the one before).
std::map<std::string, std::string> byPlace(const std::vector<PrintedText>& texts) {
    // Keys come from the truncated integer x and y. A text placed at 130.7 counts as "130", so the
    // table's places are whole page millimetres.
    std::map<std::string, std::string> out;
    for (const PrintedText& t : texts) {
        const std::string key = std::to_string(static_cast<int>(t.x)) + "," + std::to_string(static_cast<int>(t.y));
        // Two texts with the same key would overwrite each other in the map and hide one. Each
        // clash is reported instead.
        EXPECT_EQ(out.count(key), 0u) << "two texts at " << key;
        out[key] = t.text;
    }
    return out;
}

// A case names only the places it checks; any other place a page prints is ignored. That is why
// the inch cases list just the lines whose units change.
struct PageCase {
    const char* name;
    CalculationPageInputs in;
    std::map<std::string, std::string> expected;  // place -> text ("" = nothing there)
};

class CalculationTexts : public ::testing::TestWithParam<PageCase> {};

// An empty expected text asserts the place is absent, not that it holds an empty string.
TEST_P(CalculationTexts, VolumePortAndRatingLines) {
    const PageCase& c = GetParam();
    const auto got = byPlace(calculationPageTexts(c.in));
    for (const auto& [place, text] : c.expected) {
        if (text.empty()) {
            // The ternary guards `at`, which would throw when the place is absent.
            EXPECT_EQ(got.count(place), 0u) << place << " holds \"" << (got.count(place) ? got.at(place) : "") << "\"";
        } else {
            // ASSERT, not EXPECT, so that `at` on the next line is never reached for a missing
            // place.
            ASSERT_EQ(got.count(place), 1u) << "nothing at " << place;
            EXPECT_EQ(got.at(place), text) << place;
        }
    }
}

// The name generator returns the case's name field, so each name has to be a valid test-name
// identifier.
INSTANTIATE_TEST_SUITE_P(
    Designs, CalculationTexts,
    ::testing::Values(
        PageCase{"VentedMmSwedish",
                 ventedBox(),
                 {{"20,50", "Beräkningen gjord av: Anna Berg 2024-05-17"},
                  {"20,60", "Fabrikat: RQN"},
                  {"130,60", "Vb1:  103 liter"},
                  {"20,70", "Modell: RQN12  12 tum"},
                  {"130,70", ""},
                  {"20,80", "Antal:  2"},
                  {"130,80", "F-3dB:  53 Hz"},
                  {"20,90", "Qts:  .35"},
                  {"130,90", "Fb1:  40 Hz"},
                  {"20,100", "Vas:  210 liter"},
                  {"130,100", ""},
                  {"20,110", "Fs:  25 Hz"},
                  {"130,110", "Portdia1:  10.3 cm"},
                  {"130,120", "Antal:  2"},
                  {"130,130", "Längd:  25 cm"},
                  {"130,150", ""},
                  {"130,190", "Biltyp: Sedanbil"},
                  {"130,195", "Musiktyp: Allt"},
                  {"20,195", ""},
                  {"20,0", "Schematisk skiss lådtyp:Basreflex"},
                  {"20,205", "(eventuellt fel antal högtalare.)"},
                  {"130,205", "71% Funktion  Spl:132dB"}}},
        PageCase{"VentedMmEnglish",
                 english(ventedBox()),
                 {{"20,50", "Box made by: Anna Berg 2024-05-17"},
                  {"20,60", "Brand: RQN"},
                  {"130,60", "Vb1:  103 liters"},
                  {"20,70", "Model: RQN12  12 in"},
                  {"20,80", "Number of subs:  2"},
                  {"20,100", "Vas:  210 liters"},
                  {"130,110", "Portdia1:  10.3 cm"},
                  {"130,120", "Number:  2"},
                  {"130,130", "Length:  25 cm"},
                  {"130,190", "Type of car: Sedan car"},
                  {"130,195", "Type of music: Normal"},
                  {"20,0", "Schematic sketch:Basreflex"},
                  {"20,205", "(may have wrong number of subs)"}}},
        PageCase{"VentedInchEnglish",
                 inch(english(ventedBox())),
                 {{"130,60", "Vb1:  3.7 f³s"},
                  {"20,100", "Vas:  7.4 f³s"},
                  {"130,110", "Portdia1:  4.1 in"},
                  {"130,130", "Length:  9.8 in"}}},
        PageCase{"VentedInchSwedish",
                 inch(ventedBox()),
                 {{"130,60", "Vb1:  3.7 f³"}, {"20,100", "Vas:  7.4 f³"}, {"130,130", "Längd:  9.8 tum"}}},
        PageCase{"ThreeChamberMmSwedish",
                 threeChamberBox(),
                 {{"130,60", "Vb1:  60 liter"},
                  {"130,70", "Vb2:  35 liter"},
                  {"130,90", "Fb1:  45 Hz"},
                  {"130,100", "Fb2:  90 Hz"},
                  // Block 1 shows port set 2, block 2 port set 1.
                  {"130,110", "Portdia1:  10.3 cm"},
                  {"130,120", "Antal:  2"},
                  {"130,130", "Längd:  31 cm"},
                  {"130,150", "Portdia2:  7 cm"},
                  {"130,160", "Antal:  1"},
                  {"130,170", "Längd:  12 cm"}}},
        PageCase{"ThreeChamberInchEnglish",
                 inch(english(threeChamberBox())),
                 {{"130,60", "Vb1:  2.1 f³s"},
                  {"130,70", "Vb2:  1.2 f³s"},
                  {"130,110", "Portdia1:  4.1 in"},
                  {"130,130", "Length:  12.2 in"},
                  {"130,150", "Portdia2:  2.8 in"},
                  {"130,160", "Number:  1"},
                  {"130,170", "Length:  4.7 in"}}}),
    [](const ::testing::TestParamInfo<PageCase>& info) { return std::string(info.param.name); });

TEST(CalculationTexts, VentedBoxWithAStaleSecondChamberPrintsNoChamberTwoLines) {
    // After a restart from settings a single-chamber design carries the fix-up 20 litres.
    for (const BoxType type :
         {BoxType::Vented, BoxType::IsobaricVented, BoxType::Sealed, BoxType::SmallSealed, BoxType::IsobaricSealed}) {
        // Each single-chamber and closed type is run with a nonzero chamber2Volume (20).
        // Chamber-two lines must be left out by the box type, not by a zero volume.
        CalculationPageInputs in = ventedBox();
        in.boxType = type;
        in.chamber2Volume = 20;
        const auto got = byPlace(calculationPageTexts(in));
        EXPECT_EQ(got.count("130,70"), 0u) << "Vb2 for type " << code(type);
        EXPECT_EQ(got.count("130,100"), 0u) << "Fb2 for type " << code(type);
        EXPECT_EQ(got.count("130,150"), 0u) << "second port block for type " << code(type);
    }
}

TEST(CalculationTexts, ClosedBoxesPrintTheQtcOfTheStatusLine) {
    // The expected figures follow from 100 litres and two drivers, so V per driver is 50. Sealed
    // gives 0.35 × sqrt(210/50 + 1) = 0.35 × 2.280 = 0.798, printed ".8". Isobaric gives 0.35 ×
    // sqrt(105/50 + 1) = 0.35 × 1.761 = 0.616, printed ".62".
    struct Case {
        BoxType type;
        double vas;
        const char* qtc;
    };
    // Qtc = qts * sqrt(Vas' / (V / count) + 1) with Vas' halved for the isobaric closed box.
    for (const Case& c : {Case{BoxType::Sealed, 210, "Qtc:  .8"}, Case{BoxType::SmallSealed, 210, "Qtc:  .8"},
                          Case{BoxType::IsobaricSealed, 210, "Qtc:  .62"}}) {
        CalculationPageInputs in = ventedBox();
        in.boxType = c.type;
        // totalVolume is set to 100, not 103.4, to give the round figures above. Closed boxes
        // print Qtc where the port diameter would stand and no port count below it.
        in.totalVolume = 100;
        in.vas = c.vas;
        const auto got = byPlace(calculationPageTexts(in));
        EXPECT_EQ(got.at("130,110"), c.qtc) << "type " << code(c.type);
        EXPECT_EQ(got.count("130,120"), 0u) << "no port lines for a closed box";
    }
}

TEST(CalculationTexts, OwnerLineModelAndSketchLineEdges) {
    // A company other than "Privat" is inserted into the owner line with " på ", or " at " in
    // English. "Privat" leaves the company out, as in the table's first case.
    CalculationPageInputs in = ventedBox();
    in.userCompany = "Ljudbygget AB";
    EXPECT_EQ(byPlace(calculationPageTexts(in)).at("20,50"),
              "Beräkningen gjord av: Anna Berg på Ljudbygget AB 2024-05-17");
    EXPECT_EQ(byPlace(calculationPageTexts(english(in))).at("20,50"),
              "Box made by: Anna Berg at Ljudbygget AB 2024-05-17");

    // The model is the file title less its last four characters, so "RQN12.spc" gives "RQN12".
    // Titles of four characters or fewer, "RQN8" included, leave the model empty. The line then
    // keeps both blanks before the size.
    for (const char* title : {"", "ab", "abc", "RQN8"}) {
        in.speakerFileTitle = title;
        EXPECT_EQ(byPlace(calculationPageTexts(in)).at("20,70"), "Modell:   12 tum") << '"' << title << '"';
    }
    // A title beginning with a non-ASCII letter must still lose exactly its ".spc" and nothing of
    // the name.
    in.speakerFileTitle = "Åkesson.spc";
    EXPECT_EQ(byPlace(calculationPageTexts(in)).at("20,70"), "Modell: Åkesson  12 tum");

    // Types without a menu item have no caption after the label; cabin gain adds its line.
    in.boxTypeCaption = "";
    // An empty caption leaves the sketch line ending at its colon. Cabin gain fills 20,195, which
    // the vented table case expects empty.
    in.cabinGain = true;
    const auto got = byPlace(calculationPageTexts(in));
    EXPECT_EQ(got.at("20,0"), "Schematisk skiss lådtyp:");
    EXPECT_EQ(got.at("20,195"), "Kurvan är kupéjusterad");
}

TEST(CalculationTexts, ListeningSpaceLines) {
    struct Case {
        PrintedSpace space;
        const char* swedish;
        const char* english;
    };
    for (const Case& c : {Case{PrintedSpace::LockedVolume, "Låst litervolym", "Forced box volume"},
                          Case{PrintedSpace::GivenF3dB, "Egen F-3db frekvens", "Forced F-3db point"},
                          Case{PrintedSpace::SmallRoom, "Beräknad för litet rum", "Calculated for small room"},
                          Case{PrintedSpace::LargeRoom, "Beräknad för stort rum", "Calculated for large room"}}) {
        // These spaces print a fixed text at 130,190 even though spaceCaption still holds the car
        // caption. Only PrintedSpace::Car uses the caption with its "Biltyp:" prefix.
        CalculationPageInputs in = ventedBox();
        in.space = c.space;
        EXPECT_EQ(byPlace(calculationPageTexts(in)).at("130,190"), c.swedish);
        EXPECT_EQ(byPlace(calculationPageTexts(english(in))).at("130,190"), c.english);
    }
}

TEST(CalculationTexts, NothingNonFiniteIsPrinted) {
    // No text may contain "inf" or "nan". A value that cannot be written drops its line instead:
    // F-3dB and the first port diameter vanish, but the port count at 130,120 is still printed.
    const double inf = std::numeric_limits<double>::infinity();
    CalculationPageInputs in = ventedBox();
    in.f3 = inf;
    in.vas = std::nan("");
    in.port1Diameter = inf;
    in.totalVolume = 0;
    for (const PrintedText& t : calculationPageTexts(in)) {
        EXPECT_EQ(t.text.find("inf"), std::string::npos) << t.text;
        EXPECT_EQ(t.text.find("nan"), std::string::npos) << t.text;
    }
    const auto got = byPlace(calculationPageTexts(in));
    EXPECT_EQ(got.count("130,80"), 0u) << "an F-3dB that cannot be written leaves its line out";
    EXPECT_EQ(got.count("130,110"), 0u);
    EXPECT_EQ(got.at("130,120"), "Antal:  2") << "the other port lines print";

    // A closed box of no volume: the status line's Qtc fails and stays 0.
    in.boxType = BoxType::Sealed;
    // With totalVolume 0, V per driver is 0, so the Qtc expression fails. The page prints the
    // value it keeps, 0, not a non-finite number.
    EXPECT_EQ(byPlace(calculationPageTexts(in)).at("130,110"), "Qtc:  0");
}

TEST(PrintedGraph, ChamberedCurvesUseThePagesVolumesAndStayFinite) {
    // Each entry of kBoxTypes is run with the same inputs, including the chambered types that
    // split the volume.
    ResponseInputs in;
    in.f3 = 45;
    in.fs = 25;
    in.vas = 210;
    in.qts = 0.35;
    in.totalVolume = 100;
    in.fb1 = 40;
    in.fb2 = 80;
    for (const BoxTypeInfo& row : kBoxTypes) {
        in.boxType = row.type;
        const auto curve = printedResponseCurve(in);
        // 51 points from 20 to 120 Hz means a 2 Hz step: (120 − 20) / 50.
        ASSERT_EQ(curve.size(), 51u) << row.code;
        EXPECT_EQ(curve.front().f, 20);
        EXPECT_EQ(curve.back().f, 120);
        for (const CurvePoint& p : curve) EXPECT_TRUE(std::isfinite(p.y)) << row.code;
    }
    // A vented box's level well above its tuning is about 0 dB: the printed y near 10 - units.
    in.boxType = BoxType::Vented;
    // With one driver unit, a flat 0 dB response lands at about y 9. The tolerance of 3 allows for
    // a level that is not quite flat at 120 Hz.
    in.driverUnits = 1;
    EXPECT_NEAR(printedResponseCurve(in).back().y, 9, 3);
    // Fs 0 makes every expression fail: the curve stays at its last good value, finite.
    in.fs = 0;
    // Fs 0 makes every point's expression fail. The check is only that no point becomes infinite
    // or NaN.
    for (const CurvePoint& p : printedResponseCurve(in)) EXPECT_TRUE(std::isfinite(p.y));
}

TEST(PrintedGraph, SegmentsAreClippedToTheirRectangle) {
    struct Case {
        Segment s;
        std::optional<Segment> expected;
    };
    // The rectangle passed below is x 10..120 and y −40..60. (20,50)–(20,80) is cut where it
    // crosses y 60, and (0,10)–(30,10) where it crosses x 10. Segments wholly outside, or with a
    // NaN end, give no segment at all.
    const Case cases[] = {
        {{20, 0, 30, 10}, Segment{20, 0, 30, 10}},       // inside
        {{20, 50, 20, 80}, Segment{20, 50, 20, 60}},      // leaves at the bottom
        {{0, 10, 30, 10}, Segment{10, 10, 30, 10}},       // enters from the left
        {{130, 0, 140, 10}, std::nullopt},                // right of the area
        {{150, 60, 150, -40}, std::nullopt},              // a marker beyond 120 Hz
        {{20, std::nan(""), 30, 0}, std::nullopt},        // not finite
    };
    for (const Case& c : cases) {
        const auto got = clipSegment(c.s, 10, -40, 120, 60);
        ASSERT_EQ(got.has_value(), c.expected.has_value()) << c.s.x1 << "," << c.s.y1;
        if (!got) continue;
        EXPECT_NEAR(got->x1, c.expected->x1, 1e-9);
        EXPECT_NEAR(got->y1, c.expected->y1, 1e-9);
        EXPECT_NEAR(got->x2, c.expected->x2, 1e-9);
        EXPECT_NEAR(got->y2, c.expected->y2, 1e-9);
    }
}

// ---------------------------------------------------------------- the page

class CalculationPage : public q2k::testing::PrintTest {
protected:
    // Page pixels of the recorder (A4 at 600 dpi) for millimetres of the page.
    static double px(double mm) { return mm * 4961 / 210.0; }
    // For example, px(20) is 472.5 pixels and py(60) is about 1417.4 pixels.
    static double py(double mm) { return mm * 7016 / 297.0; }
};

TEST_F(CalculationPage, FirstRunPageInBothLanguages) {
    // englishUi takes 0 for Swedish and −1 for English. The loop variable doubles as the language
    // test in the ternaries below.
    for (int english : {0, -1}) {
        shell().englishUi = static_cast<std::int16_t>(english);
        printer().useRecorder(true);
        printCalculationPage();
        printer().endDoc();
        ASSERT_EQ(printer().pagesRecorded(), 1);
        const ui::RecordingCanvas& p = page(0);

        // The heading is looked up in the language of the current pass. Its size and boldness set
        // it apart from the value lines checked later, which are 12-point and not bold.
        const auto* heading = findText(p, english ? "Calculated by Quarnel " : "Genererat av Quarnel ");
        ASSERT_NE(heading, nullptr);
        EXPECT_NEAR(heading->points[0].x, px(20), 0.5);
        EXPECT_NEAR(heading->points[0].y, py(20), 0.5);
        EXPECT_TRUE(heading->font.bold);
        EXPECT_DOUBLE_EQ(heading->font.size, 34);
        // The grey text shares the heading's baseline and starts to its right, as a second text
        // rather than part of the heading string.
        const auto* grey = findText(p, "2000");
        ASSERT_NE(grey, nullptr);
        EXPECT_EQ(grey->color, ui::paletteColor(7));
        EXPECT_NEAR(grey->points[0].y, heading->points[0].y, 1e-6) << "on the heading's line";
        EXPECT_GT(grey->points[0].x, heading->points[0].x);

        // The volume line of the first-run vented box, where the page puts it.
        const std::string vb1 = "Vb1: " + numberText(std::floor(results().totalVolume + 0.5)) +
                                (english ? " liters" : " liter");
        // "Vb1: " here carries one blank, while the table expects two ("Vb1:  103 liter"). The
        // second blank therefore has to come from numberText. floor(v + 0.5) rounds halves up.
        const auto* v = findText(p, vb1);
        ASSERT_NE(v, nullptr) << vb1;
        EXPECT_NEAR(v->points[0].x, px(130), 0.5);
        EXPECT_NEAR(v->points[0].y, py(60), 0.5);
        EXPECT_DOUBLE_EQ(v->font.size, 12);
        EXPECT_FALSE(v->font.bold);

        // The rating line ends with the status line's SPL.
        const std::string status = mainWindow().statusBar.text();
        // lastCharacters(status, 10) takes " Spl:132dB", leading blank included. After " Funktion
        // " this gives the two blanks seen in the table's "71% Funktion  Spl:132dB".
        const auto* rating =
            findText(p, mainWindow().ratingPercentLabel.caption() + " Funktion " + lastCharacters(status, 10));
        ASSERT_NE(rating, nullptr);
        EXPECT_NEAR(rating->points[0].y, py(205), 0.5);

        // The sketch fills its rectangle.
        const auto sketch = std::find_if(p.ops.begin(), p.ops.end(), [](const auto& op) { return op.kind == "picture"; });
        // points[0] is the sketch's top-left corner and points[1] its bottom-right. The checks put
        // it at 20,220 mm with a size of 160 × 50 mm.
        ASSERT_NE(sketch, p.ops.end());
        EXPECT_NEAR(sketch->points[0].x, px(20), 0.5);
        EXPECT_NEAR(sketch->points[0].y, py(220), 0.5);
        EXPECT_NEAR(sketch->points[1].x - sketch->points[0].x, px(160), 0.5);
        EXPECT_NEAR(sketch->points[1].y - sketch->points[0].y, py(50), 0.5);

        // Every text lies on the page, measured in the real fonts ("2000" follows the heading
        // by the recorder's own wider metrics, so its place says nothing about paper).
        const ui::ImageCanvas measure(1, 1, 600);
        for (const auto& op : p.ops)
            if (op.kind == "text" && op.text != "2000") {
                EXPECT_GE(op.points[0].x, 0) << op.text;
                // The right end must stay 5 mm, about 118 pixels, inside the 4961-pixel width.
                EXPECT_LT(op.points[0].x + measure.textWidth(op.text, op.font), 4961 - px(5)) << op.text;
                EXPECT_LT(op.points[0].y + measure.textHeight(op.font), 7016) << op.text;
            }
    }
}

TEST_F(CalculationPage, GraphStaysInItsRectangle) {
    // A given F-3dB beyond the graph and a tuning far below it.
    box().f3dB = "150";
    // A tuning of 5 Hz lies below the graph's 10 Hz left edge, and the 150 Hz F-3dB lies beyond
    // its 120 Hz right edge. Neither marker may be drawn.
    results().fb1 = 5;
    printCalculationPage();
    printer().endDoc();
    const ui::RecordingCanvas& p = page(0);
    // The graph's scale: x -20..286 and y -240..240 over the page.
    auto gx = [](double x) { return (x + 20) / 306 * 4961; };
    // For example, gx(10) is about 486.4 and gx(120) about 2269.7, and y runs from gy(−40) =
    // 2923.3 to gy(60) = 4385.
    auto gy = [](double y) { return (y + 240) / 480 * 7016; };
    // Palette colour 12 marks curve lines and colour 0 grid lines. Colours 2 and 6 are the F-3dB
    // and Fb1 markers, which are asserted absent.
    int curveLines = 0, gridLines = 0;
    for (const auto& op : p.ops) {
        if (op.kind != "line") continue;
        for (const ui::PointF& q : op.points) {
            ASSERT_TRUE(std::isfinite(q.x) && std::isfinite(q.y));
            EXPECT_GE(q.x, gx(10) - 0.5);
            EXPECT_LE(q.x, gx(120) + 0.5);
            EXPECT_GE(q.y, gy(-40) - 0.5);
            EXPECT_LE(q.y, gy(60) + 0.5);
        }
        if (op.color == ui::paletteColor(12)) ++curveLines;
        if (op.color == ui::paletteColor(0)) ++gridLines;
        EXPECT_NE(op.color, ui::paletteColor(2)) << "no F-3dB marker for a point beyond 120 Hz";
        EXPECT_NE(op.color, ui::paletteColor(6)) << "no Fb1 marker below 10 Hz";
    }
    // The grid's line count is fixed whatever the design, so the count can be an exact equality.
    EXPECT_EQ(gridLines, 11 + 12);
    EXPECT_GT(curveLines, 0);
    // The F-3dB label stays over the graph.
    const auto* label = findText(p, "F-3dB");
    ASSERT_NE(label, nullptr);
    // The F-3dB label is placed at graph x 115, about 2188.7 pixels, even though its marker is
    // left out.
    EXPECT_NEAR(label->points[0].x, gx(115), 0.5);
}

// A long owner line gets smaller and goes on over a further line: all of it, the date at its
// end included, stays on the page and above the value block.
TEST_F(CalculationPage, LongOwnerLineStaysOnThePage) {
    // Each case names a company and a user. The company "Privat" selects the short form of the
    // owner line.
    struct Case {
        const char* name;
        std::string company, user;
    };
    const Case cases[] = {
        {"short", "Privat", "Anna Berg"},
        {"a 71-character company", "Tregolts Ljud och Bild Aktiebolag, Avdelningen for Bilhogtalare Norrort", "Anna Berg"},
        {"one long word and a long name", std::string(140, 'W'),
         "Anna-Karin Bergstrom-Lindqvist von Hohenzollern-Sigmaringen af Wetterstedt Junior"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        nextCase(c.company, c.user);
        shell().englishUi = 0;
        printCalculationPage();
        printer().endDoc();
        const ui::RecordingCanvas& p = page(0);
        std::string joined;
        for (const auto& op : p.ops) {
            // Only texts starting between 49 and 59.5 mm are taken. That is the owner line's band,
            // below the 50 mm line and above the value block at 60 mm.
            if (op.kind != "text" || op.points[0].y < py(49) || op.points[0].y >= py(59.5)) continue;
            EXPECT_NEAR(op.points[0].x, px(20), 0.5) << op.text;
            // Each wrapped piece must end 4 mm inside the page's width and above the value block,
            // measured with the recorder's own metrics.
            EXPECT_LE(op.points[0].x + p.textWidth(op.text, op.font), p.width() - px(4)) << op.text;
            EXPECT_LE(op.points[0].y + p.textHeight(op.font), py(60) + 0.5) << op.text;
            joined += op.text;
        }
        const std::string line = "Beräkningen gjord av: " + c.user + (c.company == "Privat" ? "" : " på " + c.company) +
                                 " 2024-05-17";
        // Blanks are ignored in the comparison, since wrapping may drop the blank it breaks at.
        // Every other character, the date included, must appear exactly once and in order.
        EXPECT_EQ(withoutBlanks(joined), withoutBlanks(line));
        if (c.company == "Privat") {
            EXPECT_NE(findText(p, line), nullptr) << "a line that fits is printed as it stands";
        }
    }
}

// The labels left of the printed graph ("dB", "15", "0", "-15") end clear of its left border.
TEST_F(CalculationPage, GraphLabelsKeepClearOfTheGrid) {
    // This is the default first-run page, with no case set up.
    printCalculationPage();
    printer().endDoc();
    const ui::RecordingCanvas& p = page(0);
    // For example, the border at gx(10) is about 486.4 pixels, so each label must end by about
    // 458.1.
    auto gx = [](double x) { return (x + 20) / 306 * 4961; };
    for (const char* label : {"dB", "15", "0", "-15"}) {
        const auto* t = findText(p, label);
        ASSERT_NE(t, nullptr) << label;
        const double end = t->points[0].x + p.textWidth(t->text, t->font);
        EXPECT_LE(end, gx(10) - px(1.2)) << label;
        EXPECT_GE(t->points[0].x, 0) << label;
    }
}

TEST(PageText, WrapsAtBlanksAndInsideLongWords) {
    // Every character a unit wide.
    auto width = [](const std::string& t) { return static_cast<double>(t.size()); };
    // Width is the string's byte count, so room is a character count.
    struct Case {
        std::string text;
        double room;
        std::string indent;
        std::vector<std::string> lines;
    };
    // "one two" (7) fits in 9, but adding " three" would make 13. "three four" (10) is also too
    // wide. A word longer than the room is cut at the room: "abcde", "fghij". The indent is
    // repeated on each line: "    Company" (11) fits in 12, but "    name here" (13) does not.
    // Empty text gives one empty line.
    const Case cases[] = {
        {"fits as it is", 20, "", {"fits as it is"}},
        {"one two three four", 9, "", {"one two", "three", "four"}},
        {"abcdefghijkl", 5, "", {"abcde", "fghij", "kl"}},
        {"    Company name here", 12, "    ", {"    Company", "    name", "    here"}},
        {"", 5, "", {""}},
    };
    // The indent is passed separately from the text, so the wrapped lines after the first can
    // repeat it.
    for (const Case& c : cases) EXPECT_EQ(wrapToWidth(c.text, c.room, width, c.indent), c.lines) << c.text;
}

}  // namespace
