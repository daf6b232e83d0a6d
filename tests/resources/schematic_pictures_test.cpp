// The schematic pictures: the circuit of every picture, its drawing (rails across the whole
// width, one digit per part) and the filter-type button pictures.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "model/filter_type.h"
#include "platform/canvas.h"
#include "resources/schematic_pictures.h"
#include "tests/support/gui_app.h"

using namespace q2k;

namespace {

// Pairs a picture number with the exact text schematicCircuitText must return: stages from the
// feed to the driver, separated by "; ", each naming its parts and whether they sit in series or
// shunt.
struct CircuitCase {
    int picture;
    const char* circuit;
};

class Circuits : public ::testing::TestWithParam<CircuitCase> {};

TEST_P(Circuits, RunFromTheFeedThroughTheirPartsToTheDriver) {
    EXPECT_EQ(schematicCircuitText(GetParam().picture), GetParam().circuit);
}

// The picture numbers skip 18 and 19, so the 21 cases run 0 to 17 and then 20 to 22.
INSTANTIATE_TEST_SUITE_P(
    All21, Circuits,
    ::testing::Values(
        CircuitCase{0, "C1 series; driver"}, CircuitCase{1, "C1 series; L1 shunt; driver"},
        CircuitCase{2, "C1 series; L1 shunt; C2 series; driver"}, CircuitCase{3, "L1 series; driver"},
        CircuitCase{4, "L1 series; C1 shunt; driver"}, CircuitCase{5, "L1 series; C1 shunt; L2 series; driver"},
        CircuitCase{6, "C1 series; L1 series; driver"}, CircuitCase{7, "C1 series; L1 series; C2 shunt; driver"},
        CircuitCase{8, "C1 series; L1 series; C2 shunt; L2 series; driver"},
        CircuitCase{9, "C1 series; L1 series; C2 shunt; L3 shunt; L2 series; driver"},
        CircuitCase{10, "C1 series; L1 series; C2 shunt; L2 shunt; driver"},
        CircuitCase{11, "C1 series; L1 series; L2 shunt; driver"},
        CircuitCase{12, "C1 series; L1 series; C3 shunt; L3 shunt; C2 series; L2 series; driver"},
        CircuitCase{13, "C1 series; L1 series; C3 shunt; L2 shunt; C2 series; driver"},
        CircuitCase{14, "C1 series; L1 series; L2 shunt; C2 series; driver"},
        CircuitCase{15, "L1 series; R1+C2 shunt; driver"}, CircuitCase{16, "L1 series; C1 shunt; R1+C2 shunt; driver"},
        CircuitCase{17, "L1 series; C1 shunt; L2 series; R1+C2 shunt; driver"},
        CircuitCase{20, "C1 series; R1 series; R2 shunt; driver"},
        CircuitCase{21, "C1 series; L1 shunt; R1 series; R2 shunt; driver"},
        CircuitCase{22, "C1 series; L1 shunt; C2 series; R1 series; R2 shunt; driver"}));

// Probes just past each end of the numbering (-1 and 23), the gap inside it (18 and 19) and a far
// value (99); each must be refused and give neither a circuit nor a drawing.
TEST(Circuits, OnlyTheTwentyOnePicturesExist) {
    for (int i : {-1, 18, 19, 23, 99}) {
        EXPECT_FALSE(isSchematicPicture(i)) << i;
        EXPECT_TRUE(schematicCircuit(i).empty()) << i;
        EXPECT_TRUE(schematicPictureSvg(i).empty()) << i;
    }
}

// Each band-pass picture names the same parts as the value panel lists for its orders.
TEST(Circuits, BandPassPicturesNameThePartsOfTheirValueLines) {
    struct Row {
        int picture;
        std::set<std::string> names;
    };
    // Compared as sets, order and repeats are ignored: picture 9 must name exactly C1, L1, C2, L2
    // and L3, no more and no fewer.
    const Row rows[] = {
        {6, {"C1", "L1"}},
        {11, {"C1", "L1", "L2"}},
        {14, {"C1", "L1", "L2", "C2"}},
        {7, {"C1", "L1", "C2"}},
        {10, {"C1", "L1", "C2", "L2"}},
        {13, {"C1", "L1", "C2", "L2", "C3"}},
        {8, {"C1", "L1", "C2", "L2"}},
        {9, {"C1", "L1", "C2", "L2", "L3"}},
        {12, {"C1", "L1", "C2", "L2", "C3", "L3"}},
    };
    for (const Row& r : rows) {
        std::set<std::string> names;
        for (const SchematicStage& st : schematicCircuit(r.picture))
            for (const SchematicPart& p : st.parts) names.insert(std::string(1, p.kind) + std::to_string(p.number));
        EXPECT_EQ(names, r.names) << r.picture;
    }
}

// One digit per part, with the part's number.
TEST(SchematicDrawing, NumbersEveryPartWithADigit) {
    for (int i : kSchematicPictures) {
        const std::string svg = schematicPictureSvg(i);
        std::multiset<std::string> digits;
        // A text element's content is taken from the first '>' after "<text" to the next
        // "</text>", so each label is expected to hold only its digit. The multiset keeps repeats:
        // C1 and L1 need two "1" labels.
        for (std::size_t at = svg.find("<text"); at != std::string::npos; at = svg.find("<text", at + 1)) {
            const std::size_t open = svg.find('>', at), close = svg.find("</text>", at);
            digits.insert(svg.substr(open + 1, close - open - 1));
        }
        std::multiset<std::string> expected;
        for (const SchematicStage& st : schematicCircuit(i))
            for (const SchematicPart& p : st.parts) expected.insert(std::to_string(p.number));
        EXPECT_EQ(digits, expected) << "picture " << i;
    }
}

class Rendered : public ::testing::Test {
protected:
    void SetUp() override { q2k::testing::ensureGuiApplication("resources_tests"); }
    // All three channels must be above 240, so near-white pixels count as white too.
    static bool white(ui::Color c) { return c.r > 240 && c.g > 240 && c.b > 240; }
};

TEST_F(Rendered, RailsRunAcrossTheWholeWidthAndThePartsAreDrawnInColour) {
    for (int i : kSchematicPictures) {
        const ui::Picture p = ui::Picture::fromSvg(schematicPictureSvg(i), kSchematicWidth, kSchematicHeight);
        ASSERT_EQ(p.width(), kSchematicWidth) << i;
        // Sampling one pixel in from each edge and at the middle shows that each rail spans the
        // full width rather than only the parts' stretch.
        for (int x : {1, kSchematicWidth / 2, kSchematicWidth - 2}) {
            EXPECT_FALSE(white(p.pixel(x, 36))) << "feed rail, picture " << i << " x " << x;
            EXPECT_FALSE(white(p.pixel(x, 777))) << "return rail, picture " << i << " x " << x;
        }
        // A white pixel near the top shows that the rail is a line at its row, not a filled area.
        EXPECT_TRUE(white(p.pixel(kSchematicWidth / 2, 10))) << "above the feed rail, picture " << i;
        // The capacitors are blue, the coils copper, the resistors light, the driver grey.
        int blue = 0, copper = 0;
        // Every second pixel in each direction is sampled, a quarter of the picture, so the 200
        // threshold counts sampled pixels only.
        for (int y = 0; y < p.height(); y += 2)
            for (int x = 0; x < p.width(); x += 2) {
                const ui::Color c = p.pixel(x, y);
                if (c.b > 150 && c.r < 120) ++blue;
                if (c.r > 190 && c.g > 110 && c.g < 158 && c.b < 100) ++copper;
            }
        const std::string circuit = schematicCircuitText(i);
        // Comparing two bools checks both directions: a circuit naming a capacitor must show over
        // 200 blue samples, and one without must not. The search for 'C' finds only part names,
        // since "driver" and "series" are lowercase.
        EXPECT_EQ(blue > 200, circuit.find('C') != std::string::npos) << "picture " << i;
        EXPECT_EQ(copper > 200, circuit.find('L') != std::string::npos) << "picture " << i;
    }
}

TEST_F(Rendered, FilterTypeButtonsShowSixDifferentPictures) {
    // One curve for the first three types, two, three and four for the others.
    struct Case {
        FilterType type;
        std::size_t curves;
    };
    const Case cases[] = {{FilterType::HighPass, 1}, {FilterType::LowPass, 1}, {FilterType::BandPass, 1},
                          {FilterType::TwoWay, 2},   {FilterType::ThreeWay, 3}, {FilterType::FourWay, 4}};
    std::set<std::string> seen;
    for (const Case& c : cases) {
        // The button pictures are looked up by the integer code of the filter type, not by the
        // enum itself.
        const int t = code(c.type);
        const std::string svg = filterTypeButtonSvg(t);
        ASSERT_FALSE(svg.empty()) << t;
        // insert returns false for text already seen, so any two types sharing one picture fail
        // here.
        EXPECT_TRUE(seen.insert(svg).second) << t;
        const ui::Picture p = ui::Picture::fromSvg(svg, kFilterTypeButtonWidth, kFilterTypeButtonHeight);
        EXPECT_FALSE(p.isNull()) << t;
        std::size_t polylines = 0;
        // Each curve is one polyline element, so counting "<polyline" gives the number of curves.
        for (std::size_t at = svg.find("<polyline"); at != std::string::npos; at = svg.find("<polyline", at + 1))
            ++polylines;
        EXPECT_EQ(polylines, c.curves) << t;
    }
    // The no-type code and 7, one past the six types, both give an empty picture.
    EXPECT_TRUE(filterTypeButtonSvg(kNoFilterType).empty());
    EXPECT_TRUE(filterTypeButtonSvg(7).empty());
}

}  // namespace
