// The drawing-file writers: their records in both forms, the extents they widen, the side
// section's shift, the block count, and the open file that holds a build's records.
#include <cmath>
#include <functional>
#include <memory>

#include "drawing_file_fixture.h"
#include "model/checked.h"
#include "platform/controls.h"
#include "platform/system.h"
#include "resources/dxf_template.h"

namespace q2k::testing {
namespace {

using Lines = std::vector<std::string>;

// The records written into one drawing file of the given form (the DXF template left out).
class WritersTest : public DrawingFileFixture {
protected:
    // Picks the form, opens a fresh writer, notes where its text ends (after the copied template
    // in DXF form) and returns only the lines the calls added. The writer goes out of scope
    // unfinished.
    Lines recordsOf(bool dxfForm, const std::function<void()>& calls) {
        if (dxfForm) {
            // Without the template, the DXF writer's constructor throws (see
            // AMissingTemplateOpensNothingInTheDxfForm).
            ensureDrawingTemplate();
            useDxf();
        } else {
            useCompact();
        }
        DrawingFileWriter file;
        const std::size_t start = file.text().size();
        calls();
        return crlfLines(file.text().substr(start));
    }
};

// calls runs once for each form; compact stays empty for the DXF-only writers, which are solids
// and blocks.
struct RecordCase {
    const char* name;
    std::function<void()> calls;
    Lines dxf;
    Lines compact;
};

// Records derived line by line from the record layouts; "·" in the comments is a blank.
TEST_F(WritersTest, EveryWriterWritesItsRecordInBothForms) {
    // In these records a positive number gets a leading blank and a trailing blank. Rounding goes
    // half up: 2.5 gives 3, -2.5 gives -2, -7.5 gives -7. The text height written is 0.9 times the
    // given one (25 gives 22.5, 10 gives 9), and a vertical text rounds it (23). CR, LF, tab and
    // \x01 each become one blank.
    const std::vector<RecordCase> cases = {
        {"line from (0, -80) to (600, -80)",
         [] { emitLine(1, 0, -80, 600, -80); },
         {"LINE", "8", "SKIKT01", "6", "CONTINUOUS", "62", "7", "10", " 0 ", "20", "-80 ", "11", " 600 ", "21",
          "-80 ", "0"},
         {"LINE", " 0 ", "-80 ", " 600 ", "-80 "}},
        {"line coordinates rounded half up",
         [] { emitLine(1, 2.5, -2.5, 10.49f, -7.5); },
         {"LINE", "8", "SKIKT01", "6", "CONTINUOUS", "62", "7", "10", " 3 ", "20", "-2 ", "11", " 10 ", "21", "-7 ",
          "0"},
         {"LINE", " 3 ", "-2 ", " 10 ", "-7 "}},
        {"horizontal text of height 25",
         [] { emitText(1, 80, 12.5, "Bredd", 25); },
         {"TEXT", "8", "SKIKT01", "6", "CONTINUOUS", "62", "7", "50", "0", "1", "Bredd", "7", "MONOTXT", "72", "0",
          "10", " 80", "20", " 12.5", "40", " 22.5", "0"},
         {"TEXT", "Bredd", " 80", " 12.5"}},
        {"vertical text: position and height rounded",
         [] { emitTextVertical(1, -85.5, 189.5, " 380", 25); },
         {"TEXT", "8", "SKIKT01", "6", "CONTINUOUS", "62", "7", "50", "90", "1", " 380", "7", "MONOTXT", "72", "0",
          "10", "-85", "20", " 190", "40", " 23", "0"},
         {"TEXT", " 380", "-85", " 190"}},
        {"text with line breaks and control characters",
         [] { emitText(1, 0, 0, "rad 1\r\nrad\t2\x01", 10); },
         {"TEXT", "8", "SKIKT01", "6", "CONTINUOUS", "62", "7", "50", "0", "1", "rad 1  rad 2 ", "7", "MONOTXT", "72",
          "0", "10", " 0", "20", " 0", "40", " 9", "0"},
         {"TEXT", "rad 1  rad 2 ", " 0", " 0"}},
        {"polyline of geometryPoints",
         [this] {
             // The last vertex has y = -19 to show how a negative value is written: no leading
             // blank.
             setQuad(0, 0, 600, 0, 600, 400, 0, -19);
             emitPolygon(1);
         },
         {"POLYLINE", "8", "SKIKT01", "6", "CONTINUOUS", "62", "7", "66", "1", "70", "1", "0",
          "VERTEX", "8", "SKIKT01", "10", " 0 ", "20", " 0 ", "0",
          "VERTEX", "8", "SKIKT01", "10", " 600 ", "20", " 0 ", "0",
          "VERTEX", "8", "SKIKT01", "10", " 600 ", "20", " 400 ", "0",
          "VERTEX", "8", "SKIKT01", "10", " 0 ", "20", "-19 ", "0",
          "SEQEND", "8", "SKIKT01", "0"},
         {"POLYLINE", "VERTEX", " 0 ", " 0 ", "VERTEX", " 600 ", " 0 ", "VERTEX", " 600 ", " 400 ", "VERTEX", " 0 ",
          "-19 "}},
        {"side polyline shifted by the width + 100",
         [this] {
             // A shift of 700 comes from the default width plus 100, so x = -5 is written as 695.
             setQuad(0, 0, 19, 0, 19, 400, -5, 400);
             emitSidePolygon(1);
         },
         {"POLYLINE", "8", "SKIKT01", "6", "CONTINUOUS", "62", "7", "66", "1", "70", "1", "0",
          "VERTEX", "8", "SKIKT01", "10", " 700 ", "20", " 0 ", "0",
          "VERTEX", "8", "SKIKT01", "10", " 719 ", "20", " 0 ", "0",
          "VERTEX", "8", "SKIKT01", "10", " 719 ", "20", " 400 ", "0",
          "VERTEX", "8", "SKIKT01", "10", " 695 ", "20", " 400 ", "0",
          "SEQEND", "8", "SKIKT01", "0"},
         {"POLYLINE", "VERTEX", " 700 ", " 0 ", "VERTEX", " 719 ", " 0 ", "VERTEX", " 719 ", " 400 ", "VERTEX",
          " 695 ", " 400 "}},
        {"solid: corners in the order 1, 2, 4, 3",
         [this] {
             // Group 12 gets the fourth corner (7, -8) and group 13 the third (5, 6). The colour
             // is written as a number, " 51 ", where the other records write "7".
             setQuad(1, 2, 3, 4, 5, 6, 7, -8);
             emitSolid(1, 51);
         },
         {"SOLID", "8", "SKIKT01", "6", "CONTINUOUS", "62", " 51 ", "10", " 1 ", "20", " 2 ", "11", " 3 ", "21", " 4 ",
          "12", " 7 ", "22", "-8 ", "13", " 5 ", "23", " 6 ", "0"},
         {}},
        {"side solid shifted in x only",
         [this] {
             // Every x is shifted by 700; the y values stay as given.
             setQuad(1, 2, 3, 4, 5, 6, 7, -8);
             emitSideSolid(1, 2);
         },
         {"SOLID", "8", "SKIKT01", "6", "CONTINUOUS", "62", " 2 ", "10", " 701 ", "20", " 2 ", "11", " 703 ", "21",
          " 4 ", "12", " 707 ", "22", "-8 ", "13", " 705 ", "23", " 6 ", "0"},
         {}},
        {"circle of radius 5: not filled",
         [] { emitCircle(1, 100, 50, 5, 9); },
         {"CIRCLE", "8", "SKIKT01", "6", "CONTINUOUS", "62", "7", "10", " 100 ", "20", " 50 ", "40", " 5 ", "0"},
         {"CIRCLE", " 100 ", " 50 ", " 5 "}},
        {"circle values as given: single and double precision",
         [] { emitCircle(1, 1.0f / 3.0f, 1.0 / 3.0, 2.5, 9); },
         {"CIRCLE", "8", "SKIKT01", "6", "CONTINUOUS", "62", "7", "10", " .3333333 ", "20", " .333333333333333 ",
          "40", " 2.5 ", "0"},
         {"CIRCLE", " .3333333 ", " .333333333333333 ", " 2.5 "}},
        {"side circle: the centre shifted",
         [] { emitSideCircle(1, 10, -20, 3, 250); },
         {"CIRCLE", "8", "SKIKT01", "6", "CONTINUOUS", "62", "7", "10", " 710 ", "20", "-20 ", "40", " 3 ", "0"},
         {"CIRCLE", " 710 ", "-20 ", " 3 "}},
        {"block header and end",
         [] {
             // The second start is numbered HEADER-G2; ENDBLK is written between the two blocks.
             emitBlockStart();
             emitBlockEnd();
             emitBlockStart();
         },
         {"BLOCK", "8", "0", "2", "HEADER-G1", "70", "0", "10", "0.0", "20", "0.0", "0", "ENDBLK", "8", "0", "0",
          "BLOCK", "8", "0", "2", "HEADER-G2", "70", "0", "10", "0.0", "20", "0.0", "0"},
         {}},
    };
    // SCOPED_TRACE names the failing case, and each form gets its own fresh writer.
    for (const RecordCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(recordsOf(true, c.calls), c.dxf);
        EXPECT_EQ(recordsOf(false, c.calls), c.compact);
    }
}

TEST_F(WritersTest, ACircleOverRadiusFiveIsFilledWithSixteenWedgesInTheDxfFormOnly) {
    const Lines dxf = recordsOf(true, [] { emitCircle(1, 100, 50, 5.5, 9); });
    // There are 14 lines for the circle and 24 for each of the 16 wedges, 398 lines in all.
    ASSERT_EQ(dxf.size(), 14u + 16u * 24u);
    EXPECT_EQ(dxf[0], "CIRCLE");
    EXPECT_EQ(dxf[12], " 5.5 ");
    // The first wedge: centre, angle 0, 0.2, 0.4, written in the order centre, 0, 0.4, 0.2.
    const Lines first(dxf.begin() + 14, dxf.begin() + 38);
    // At angle 0, 100 + 5.5 = 105.5 rounds half up to 106. At angle 0.4 (5.07, 2.14) the point is
    // (105, 52), and at 0.2 (5.39, 1.09) it is (105, 51); the colour 9 goes in group 62.
    EXPECT_EQ(first, (Lines{"SOLID", "8", "SKIKT01", "6", "CONTINUOUS", "62", " 9 ", "10", " 100 ", "20", " 50 ",
                            "11", " 106 ", "21", " 50 ", "12", " 105 ", "22", " 52 ", "13", " 105 ", "23", " 51 ",
                            "0"}));
    // Each wedge starts 24 lines after the previous one.
    for (std::size_t k = 0; k < 16; ++k) EXPECT_EQ(dxf[14 + 24 * k], "SOLID");
    // The last wedge (angle 6.0) is left in geometryPoints: 6.0 + 0.4 overlaps the first wedge.
    const GeometryQuad& g = drawing().geometryPoints;
    // Wedges go from angle 0 in steps of 0.4, so the sixteenth starts at 6.0. Corner 1 is the
    // centre, corner 2 the start angle and corner 4 the start plus 0.4.
    EXPECT_EQ(g[1], (GeometryPoint{100, 50}));
    EXPECT_EQ(g[2], (GeometryPoint{105, 48}));  // 100 + 5.5 cos 6.0, 50 + 5.5 sin 6.0
    EXPECT_EQ(g[4], (GeometryPoint{105, 51}));  // cos 6.4, sin 6.4

    // The compact form writes no wedges, so the quad set here stays untouched.
    setQuad(1, 1, 1, 1, 1, 1, 1, 1);
    EXPECT_EQ(recordsOf(false, [] { emitCircle(1, 100, 50, 5.5, 9); }), (Lines{"CIRCLE", " 100 ", " 50 ", " 5.5 "}));
    EXPECT_EQ(drawing().geometryPoints[2], (GeometryPoint{1, 1}));
}

TEST_F(WritersTest, TheSideCircleFillsAboutTheShiftedCentre) {
    const Lines dxf = recordsOf(true, [] { emitSideCircle(1, 0, 0, 10, 8); });
    ASSERT_EQ(dxf.size(), 14u + 16u * 24u);
    EXPECT_EQ(dxf[8], " 700 ");
    EXPECT_EQ(dxf[14 + 8], " 700 ");   // wedge centre x
    // If the shift were applied again to the wedge points, this would read 1410 instead of 710.
    EXPECT_EQ(dxf[14 + 12], " 710 ");  // x at angle 0: the shift is in the points already
}

TEST_F(WritersTest, InInchModeTheSideShiftCarriesTheFraction) {
    // In inch mode boxWidth is in inches: 24 inches is 609.6 mm, so the shift is 709.6 and keeps
    // its fraction.
    f.inchItem.setChecked(true);
    box().boxWidth = "24";  // 609.6 mm
    EXPECT_EQ(recordsOf(false,
                        [this] {
                            setQuad(0, 0, 19, 0, 19, 10, 0, 10);
                            emitSidePolygon(1);
                            emitSideCircle(1, 10, 0, 3, 9);
                        }),
              (Lines{"POLYLINE", "VERTEX", " 709.6 ", " 0 ", "VERTEX", " 728.6 ", " 0 ", "VERTEX", " 728.6 ", " 10 ",
                     "VERTEX", " 709.6 ", " 10 ", "CIRCLE", " 719.6 ", " 0 ", " 3 "}));
    // The extents are stored as rounded 16-bit integers even when the written value keeps its
    // fraction.
    EXPECT_EQ(drawing().drawingMaxX, 729);  // 728.6
    EXPECT_EQ(drawing().drawingMinX, 710);  // 709.6

    // The width is read anew at every call.
    box().boxWidth = "10";
    const Lines dxf = recordsOf(true, [this] {
        setQuad(0, 0, 0, 0, 0, 0, 0, 0);
        emitSideSolid(1, 2);
    });
    EXPECT_EQ(dxf[8], " 354 ");  // 254 + 100
}

TEST_F(WritersTest, TheExtentsFollowEachWritersCoordinates) {
    useCompact();
    DrawingFileWriter file;
    DrawingState& d = drawing();

    // Lines: both ends, unrounded values stored half to even (2.5 becomes 2).
    emitLine(1, 2.5, -2.5, 2.5, 3.5);
    EXPECT_EQ(d.drawingMaxX, 2);
    EXPECT_EQ(d.drawingMinX, 2);
    EXPECT_EQ(d.drawingMaxY, 4);
    EXPECT_EQ(d.drawingMinY, -2);

    // A text counts by its insertion point only.
    emitText(1, 40, 10, "en lång text som inte räknas", 25);
    EXPECT_EQ(d.drawingMaxX, 40);
    EXPECT_EQ(d.drawingMaxY, 10);
    // -30.4 is stored as -30 and becomes the new minimum.
    emitTextVertical(1, -30.4, -50, "x", 25);
    EXPECT_EQ(d.drawingMinX, -30);

    // Circles by centre ± radius.
    emitCircle(1, 100, 0, 20, 9);
    EXPECT_EQ(d.drawingMaxX, 120);
    EXPECT_EQ(d.drawingMaxY, 20);
    EXPECT_EQ(d.drawingMinY, -50);

    // Polygons vertex by vertex, the side one shifted.
    setQuad(0, 0, 0, 300, 0, 0, 0, -100);
    emitSidePolygon(1);
    EXPECT_EQ(d.drawingMaxX, 700);
    EXPECT_EQ(d.drawingMaxY, 300);
    EXPECT_EQ(d.drawingMinY, -100);

    // The DXF-only writers widen nothing.
    setQuad(-900, -900, 900, 900, 900, 900, -900, -900);
    emitSolid(1, 2);
    emitSideSolid(1, 2);
    EXPECT_EQ(d.drawingMaxX, 700);
    EXPECT_EQ(d.drawingMinX, -30);
}

TEST_F(WritersTest, ACoordinateBeyondTheSixteenBitExtentsFailsTheWriter) {
    useCompact();
    DrawingFileWriter file;
    // 40000 does not fit the 16-bit extents, so the writer throws before anything is written.
    EXPECT_THROW(emitLine(1, 0, 0, 40000, 0), StatementFailed);
    EXPECT_EQ(file.text(), "");  // the line record is not written: the extents come first
    // A NaN radius fails the same extent step.
    EXPECT_THROW(emitCircle(1, 0, 0, std::nan(""), 9), StatementFailed);
}

TEST_F(WritersTest, TheBlockCountCountsDxfBlocksOnly) {
    // Block calls in the compact form write nothing and count nothing.
    recordsOf(false, [] {
        emitBlockStart();
        emitBlockEnd();
    });
    EXPECT_EQ(drawing().drawingBlockCount, 0);
    recordsOf(true, [] {
        for (int k = 0; k < 3; ++k) {
            emitBlockStart();
            emitBlockEnd();
        }
    });
    EXPECT_EQ(drawing().drawingBlockCount, 3);
}

TEST_F(WritersTest, TheTailInsertsEveryBlockAndTheCompactFormHasNone) {
    // The tail writes one INSERT per counted block, numbered from 1; its first ENDSEC closes the
    // BLOCKS section that the template left open.
    drawing().drawingBlockCount = 2;
    EXPECT_EQ(recordsOf(true, [] { emitDxfTail(1); }),
              (Lines{"ENDSEC", "0", "SECTION", "2", "ENTITIES", "0",
                     "INSERT", "8", "SKIKT01", "2", "HEADER-G1", "10", "0.0", "20", "0.0", "0",
                     "INSERT", "8", "SKIKT01", "2", "HEADER-G2", "10", "0.0", "20", "0.0", "0",
                     "ENDSEC", "0", "EOF"}));
    // The compact form has no tail at all.
    EXPECT_EQ(recordsOf(false, [] { emitDxfTail(1); }), Lines{});
}

TEST_F(WritersTest, TheFormIsDecidedAtEveryCall) {
    useCompact();
    DrawingFileWriter file;
    emitLine(1, 1, 2, 3, 4);
    useDxf();
    emitBlockStart();
    // The 5 compact lines of the line plus the 12 DXF lines of the block show the form is read at
    // each call, not when the file opens.
    EXPECT_EQ(crlfLines(file.text()).size(), 5u + 12u);
}

// ---------------------------------------------------------------------------------------
// The open file.

TEST_F(WritersTest, TheFinishedFileHasPointsForEveryComma) {
    setRegionalDecimalMark(',');
    std::string written;
    {
        useCompact();
        DrawingFileWriter file;
        emitCircle(1, 612.5, -0.5, 2, 9);
        emitText(1, 1.5, 2, "Privat, Kalle", 25);
        written = file.text();
        file.finish();
    }
    // The writers use the regional mark; the scratch file keeps it, the drawing file has points.
    EXPECT_EQ(written, "CIRCLE\r\n 612,5 \r\n-,5 \r\n 2 \r\nTEXT\r\nPrivat, Kalle\r\n 1.5\r\n 2\r\n");
    EXPECT_EQ(fileBytes(programFile("ritning.tmp")), written);
    EXPECT_EQ(fileBytes(programFile("ritning.dxf")),
              "CIRCLE\r\n 612.5 \r\n-.5 \r\n 2 \r\nTEXT\r\nPrivat. Kalle\r\n 1.5\r\n 2\r\n");
}

TEST_F(WritersTest, TextsAreWrittenInTheSingleByteCharacterSet) {
    useCompact();
    DrawingFileWriter file;
    emitText(1, 0, 0, "Högtalare", 25);
    file.finish();
    // ö is stored as the single byte 0xF6.
    EXPECT_EQ(fileBytes(programFile("ritning.dxf")), "TEXT\r\nH\xF6gtalare\r\n 0\r\n 0\r\n");
}

TEST_F(WritersTest, TheDxfFormBeginsWithTheFirst10001CharactersOfTheTemplate) {
    std::string longTemplate;
    while (longTemplate.size() < 12000) longTemplate += "0\r\nCOMMENT,\r\n";
    {
        std::ofstream out(programFile("header.dll"), std::ios::binary);
        out << longTemplate;
    }
    useDxf();
    DrawingFileWriter file;
    // Only the first 10001 characters of the long template are copied.
    ASSERT_EQ(file.text(), longTemplate.substr(0, 10001));
    emitBlockEnd();
    file.finish();
    const std::string dxf = fileBytes(programFile("ritning.dxf"));
    // Commas in the copied part become points, and the first record follows right after the cut.
    EXPECT_EQ(dxf.substr(0, 10001).find(','), std::string::npos);
    EXPECT_EQ(dxf.substr(10001), "ENDBLK\r\n8\r\n0\r\n0\r\n");
}

TEST_F(WritersTest, AMissingTemplateOpensNothingInTheDxfForm) {
    useDxf();
    // With no template, the constructor throws and leaves no file open, so the writers fail after
    // it.
    EXPECT_THROW(DrawingFileWriter(), StatementFailed);
    EXPECT_FALSE(drawingFileBusy());
    EXPECT_THROW(emitLine(1, 0, 0, 1, 1), StatementFailed);
    // The compact form needs no template.
    useCompact();
    EXPECT_NO_THROW(DrawingFileWriter());
}

TEST_F(WritersTest, WritersNeedTheOpenBuilderFile) {
    useCompact();
    EXPECT_THROW(emitLine(1, 0, 0, 1, 1), StatementFailed);
    EXPECT_THROW(emitPolygon(1), StatementFailed);
    EXPECT_THROW(emitBlockStart(), StatementFailed);
    DrawingFileWriter file;
    // Any file number other than the open one fails.
    EXPECT_THROW(emitLine(2, 0, 0, 1, 1), StatementFailed);
    EXPECT_NO_THROW(emitLine(kDrawingFileNumber, 0, 0, 1, 1));
    file.finish();
    // After finish, no file is open, so writers fail again.
    EXPECT_THROW(emitLine(1, 0, 0, 1, 1), StatementFailed);
}

TEST_F(WritersTest, OneDrawingFileAtATimeAndBusyWhileOpen) {
    useCompact();
    EXPECT_FALSE(drawingFileBusy());
    {
        DrawingFileWriter file;
        EXPECT_TRUE(drawingFileBusy());
        // A second writer fails while one is open, and the first stays open.
        EXPECT_THROW(DrawingFileWriter(), StatementFailed);
        EXPECT_TRUE(drawingFileBusy());
        file.finish();
        EXPECT_FALSE(drawingFileBusy());
    }
    EXPECT_FALSE(drawingFileBusy());
}

TEST_F(WritersTest, ABuildThatFailsPartWayLeavesTheLastGoodDrawing) {
    useCompact();
    {
        DrawingFileWriter file;
        emitLine(1, 0, 0, 10, 10);
        file.finish();
    }
    const std::string good = fileBytes(programFile("ritning.dxf"));
    try {
        DrawingFileWriter file;
        emitLine(1, 5, 5, 6, 6);
        // The exception ends the build before finish; the writer is left unfinished as the stack
        // unwinds.
        emitLine(1, 0, 0, 99999, 0);  // fails: the build ends here
        file.finish();
        FAIL() << "the build went on";
    } catch (const StatementFailed&) {
    }
    EXPECT_FALSE(drawingFileBusy());
    // The unfinished build leaves the last finished drawing unchanged.
    EXPECT_EQ(fileBytes(programFile("ritning.dxf")), good);
    // The next build opens the file again.
    DrawingFileWriter again;
    EXPECT_TRUE(drawingFileBusy());
}

TEST_F(WritersTest, AFinishThatCannotWriteFailsAndKeepsTheOldDrawing) {
    useCompact();
    {
        DrawingFileWriter file;
        emitLine(1, 0, 0, 10, 10);
        file.finish();
    }
    const std::string good = fileBytes(programFile("ritning.dxf"));
    std::filesystem::remove(programFile("ritning.tmp"));
    // A directory where the scratch file goes makes writing it fail.
    std::filesystem::create_directory(programFile("ritning.tmp"));  // the scratch file cannot be written
    DrawingFileWriter file;
    emitLine(1, 1, 1, 2, 2);
    EXPECT_THROW(file.finish(), StatementFailed);
    // Even the failing finish clears the busy state, and the old drawing is still there.
    EXPECT_FALSE(drawingFileBusy());
    EXPECT_EQ(fileBytes(programFile("ritning.dxf")), good);
}

// emitSolid serves pending events before it writes; what they do to the shared quadrilateral
// does not reach the solid.
TEST_F(WritersTest, TheSolidWriterYieldsToPendingEventsAndKeepsItsQuadrilateral) {
    // A pending event that overwrites the quadrilateral and the extents, served by the yield.
    int served = 0;
    // The hook runs for the pending events that emitSolid serves before it writes.
    ui::setDoEventsHook([&] {
        ++served;
        GeometryQuad& g = drawing().geometryPoints;
        for (int k = 1; k <= 4; ++k) g[k] = {-1, -1};
        drawing().drawingMaxX = 9999;
    });

    const Lines dxf = recordsOf(true, [&] {
        setQuad(1, 2, 3, 4, 5, 6, 7, 8);
        emitSolid(1, 2);
    });
    ui::setDoEventsHook(nullptr);
    EXPECT_GT(served, 0);
    ASSERT_EQ(dxf.size(), 24u);
    // Group 10 still holds corner 1's x of 1, not the hook's -1.
    EXPECT_EQ(dxf[8], " 1 ");
    EXPECT_EQ(dxf[14], " 4 ");
    // The 9999 that the hook wrote does not last: drawingMaxX reads -10000 after the call.
    EXPECT_EQ(drawing().drawingMaxX, -10000);
}

}  // namespace
}  // namespace q2k::testing
