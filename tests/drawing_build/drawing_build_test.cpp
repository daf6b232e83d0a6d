// The construction drawing: the whole export of one vented box line by line, every box type and
// placement read back by a DXF reader, the sections' geometry in the compact form, the title
// block, and what a failing or overlapping build leaves behind.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <QThreadPool>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "build_fixture.h"
#include "drawing/drawing.h"
#include "drawing/drawing_file.h"
#include "drawing/units_drawn.h"
#include "model/enums.h"
#include "model/numbers.h"
#include "model/state.h"
#include "platform/host.h"
#include "resources/dxf_template.h"
#include "forms/redraw_request.h"
#include "tests/support/deadline.h"

using namespace q2k;
using q2k::testing::BuildFixture;
using q2k::testing::CompactRecord;

namespace {

const std::filesystem::path kExpectedVentedBox = std::filesystem::path(Q2K_DRAWING_BUILD_DIR) / "vented_box.dxf";

bool near(double a, double b, double tol = 0.51) { return std::abs(a - b) <= tol; }

// The closed polylines whose four vertices are these points (rounded), in any order of listing.
int countPolylines(const std::vector<CompactRecord>& records, const std::vector<double>& xy) {
    int n = 0;
    for (const CompactRecord& r : records) {
        if (r.kind != "POLYLINE") continue;
        bool all = true;
        for (std::size_t k = 0; k < 8; ++k) all = all && near(r.values[k], xy[k]);
        if (all) ++n;
    }
    return n;
}

int countTexts(const std::vector<CompactRecord>& records, const std::string& text) {
    return static_cast<int>(std::count_if(records.begin(), records.end(),
                                          [&](const CompactRecord& r) { return r.kind == "TEXT" && r.text == text; }));
}

}  // namespace

class DrawingBuild : public BuildFixture {};

// ---------------------------------------------------------------------------------------
// The whole DXF file.

// The export of the vented box equals, line for line, the file worked out from the drawing rules
// by make_fixture.py; with a decimal comma in the regional settings the finished file is the
// same, since the final copy turns every comma into a point.
TEST_F(DrawingBuild, TheExportOfAVentedBoxIsTheExpectedFileLineForLine) {
    const std::vector<std::string> expected = fileLines(kExpectedVentedBox);
    ASSERT_GT(expected.size(), 1000u) << kExpectedVentedBox;
    for (char mark : {'.', ','}) {
        SCOPED_TRACE(std::string("decimal mark ") + mark);
        setRegionalDecimalMark(mark);
        writeTemplate(q2k::testing::kSmallTemplate);
        exportDxf();
        const std::vector<std::string> actual = fileLines(programFile("ritning.dxf"));
        const std::size_t common = std::min(actual.size(), expected.size());
        std::size_t first = common;
        for (std::size_t i = 0; i < common; ++i)
            if (actual[i] != expected[i]) {
                first = i;
                break;
            }
        if (first < common) {
            std::ostringstream context;
            for (std::size_t i = first >= 6 ? first - 6 : 0; i < std::min(common, first + 4); ++i)
                context << (i + 1) << ": '" << actual[i] << "' expected '" << expected[i] << "'\n";
            ADD_FAILURE() << "first difference at line " << (first + 1) << ":\n" << context.str();
        }
        EXPECT_EQ(actual.size(), expected.size());
        EXPECT_EQ(drawing().drawingBlockCount, 17);
        EXPECT_EQ(f.tag, "");
        EXPECT_EQ(box().type(), BoxType::Vented);
    }
}

// ---------------------------------------------------------------------------------------
// Every box type and placement, read by a DXF reader.

namespace {

bool ezdxfImportable() { return std::system("/usr/bin/python3 -c 'import ezdxf' >/dev/null 2>&1") == 0; }

const char* kReaderScript = R"(import sys, ezdxf
for path in open(sys.argv[1]).read().split():
    doc = ezdxf.readfile(path)
    auditor = doc.audit()
    names = [b.name for b in doc.blocks if b.name.upper().startswith("HEADER-G")]
    inserts = [e.dxf.name for e in doc.modelspace() if e.dxftype() == "INSERT"]
    dangling = [n for n in inserts if n not in doc.blocks]
    others = [e.dxftype() for e in doc.modelspace() if e.dxftype() != "INSERT"]
    print(path, len(auditor.errors), len(names), len(inserts), len(dangling), len(others))
)";

struct ReaderResult {
    int errors = -1, blocks = -1, inserts = -1, dangling = -1, others = -1;
};

}  // namespace

TEST_F(DrawingBuild, EveryTypeAndPlacementIsValidDxfWithOneInsertPerBlock) {
    if (!ezdxfImportable()) GTEST_SKIP() << "python3-ezdxf is not installed";
    writeTemplate(std::string(dxfTemplateText()));
    results().chamber1Volume = 50;
    results().chamber2Volume = 20;

    struct Built {
        std::string name;
        int blockCount;
    };
    std::vector<Built> built;
    std::ofstream list(folders_.root() / "files.txt");
    for (bool inch : {false, true}) {
        for (const char* extra : {"0", "100"}) {
            for (const BoxTypeInfo& type : kBoxTypes) {
                for (const BafflePlacementInfo& placement : kBafflePlacements) {
                    const std::string name = "t" + std::to_string(type.code) + "-" + std::string(placement.menuItem) + "-e" +
                                             extra + (inch ? "-in" : "");
                    SCOPED_TRACE(name);
                    f.inchItem.setChecked(inch);
                    f.millimetreItem.setChecked(!inch);
                    if (inch)
                        setBox(type.type, "31.5", "19", "20", extra[0] == '0' ? "0" : "4");
                    else
                        setBox(type.type, "800", "480", "500", extra);
                    setBaffle(placement.placement);
                    std::filesystem::remove(programFile("ritning.dxf"));
                    exportDxf();
                    EXPECT_EQ(box().type(), type.type);
                    const std::filesystem::path copy = folders_.root() / (name + ".dxf");
                    std::error_code ec;
                    std::filesystem::copy_file(programFile("ritning.dxf"), copy, ec);
                    ASSERT_FALSE(ec) << "no drawing written";
                    const std::vector<std::string> lines = fileLines(copy);
                    EXPECT_EQ(lines.back(), "EOF");
                    built.push_back({copy.string(), drawing().drawingBlockCount});
                    list << copy.string() << "\n";
                }
            }
        }
    }
    list.close();
    {
        std::ofstream script(folders_.root() / "read.py");
        script << kReaderScript;
    }
    const std::string out = (folders_.root() / "read.txt").string();
    const std::string command = "/usr/bin/python3 " + (folders_.root() / "read.py").string() + " " +
                                (folders_.root() / "files.txt").string() + " > " + out + " 2>&1";
    ASSERT_EQ(std::system(command.c_str()), 0) << readBytes(out);

    std::map<std::string, ReaderResult> read;
    std::ifstream in(out);
    std::string path;
    ReaderResult r;
    while (in >> path >> r.errors >> r.blocks >> r.inserts >> r.dangling >> r.others) read[path] = r;
    for (const Built& b : built) {
        SCOPED_TRACE(b.name);
        ASSERT_TRUE(read.count(b.name)) << readBytes(out);
        const ReaderResult& got = read[b.name];
        EXPECT_EQ(got.errors, 0);
        EXPECT_GT(b.blockCount, 0);
        EXPECT_EQ(got.blocks, b.blockCount);
        EXPECT_EQ(got.inserts, b.blockCount);
        EXPECT_EQ(got.dangling, 0);
        EXPECT_EQ(got.others, 0);  // every entity lies in a block
    }
}

// ---------------------------------------------------------------------------------------
// The two forms.

TEST_F(DrawingBuild, EachFormBeginsAndEndsAsItsReadersExpect) {
    writeTemplate(q2k::testing::kSmallTemplate);
    exportDxf();
    const std::string first = readBytes(programFile("ritning.dxf"));
    EXPECT_EQ(first.rfind(q2k::testing::kSmallTemplate, 0), 0u);
    EXPECT_EQ(first.substr(first.size() - 5), "EOF\r\n");
    exportDxf();
    EXPECT_EQ(readBytes(programFile("ritning.dxf")), first) << "a second export differs";

    const std::vector<CompactRecord> compact = buildCompact();
    ASSERT_FALSE(compact.empty());
    EXPECT_EQ(drawing().drawingBlockCount, 0);
    EXPECT_EQ(compact.front().kind, "POLYLINE");
    EXPECT_EQ(compact.front().values, (std::vector<double>{0, 0, 800, 0, 800, 480, 0, 480}));
    const CompactRecord& frame = compact.back();
    ASSERT_EQ(frame.kind, "POLYLINE");
    // The frame lies 70 outside everything, the extents 140.
    const DrawingState& d = drawing();
    EXPECT_EQ(frame.values[0], d.drawingMinX + 70);
    EXPECT_EQ(frame.values[1], d.drawingMaxY - 70);
    EXPECT_EQ(frame.values[4], d.drawingMaxX - 70);
    EXPECT_EQ(frame.values[5], d.drawingMinY + 70);
    for (const CompactRecord& r : compact)
        if (r.kind == "POLYLINE" || r.kind == "LINE" || r.kind == "TEXT" || r.kind == "CIRCLE")
            for (std::size_t k = 0; k + 1 < r.values.size(); k += 2) {
                EXPECT_GE(r.values[k], d.drawingMinX + 70);
                EXPECT_LE(r.values[k], d.drawingMaxX - 70);
                EXPECT_GE(r.values[k + 1], d.drawingMinY + 70);
                EXPECT_LE(r.values[k + 1], d.drawingMaxY - 70);
            }
}

// A template that is missing, or is not a regular file (a pipe with no writer would otherwise
// hold the export up for ever, a folder cannot be read): the export writes nothing, the last
// drawing stays and the extents keep their start values.
TEST_F(DrawingBuild, AMissingTemplateLeavesThePreviousDrawing) {
    const std::filesystem::path templ = programFile("header.dll");
    struct Case {
        const char* name;
        void (*make)(const std::filesystem::path&);
    };
    const Case cases[] = {
        {"missing", [](const std::filesystem::path&) {}},
        {"a pipe", [](const std::filesystem::path& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0600), 0); }},
        {"a folder", [](const std::filesystem::path& p) { std::filesystem::create_directory(p); }},
    };
    for (const Case& c : cases) {
        std::filesystem::remove_all(templ);
        c.make(templ);
        {
            std::ofstream old(programFile("ritning.dxf"), std::ios::binary);
            old << "LINE\r\n 0 \r\n 0 \r\n 1 \r\n 1 \r\n";
        }
        exportDxf();
        EXPECT_EQ(readBytes(programFile("ritning.dxf")), "LINE\r\n 0 \r\n 0 \r\n 1 \r\n 1 \r\n") << c.name;
        EXPECT_EQ(drawing().drawingMaxX, -10000) << c.name;
        EXPECT_EQ(drawing().drawingMinX, 10000) << c.name;
        EXPECT_EQ(drawing().drawingMaxY, -10000) << c.name;
        EXPECT_EQ(drawing().drawingMinY, 10000) << c.name;
        EXPECT_EQ(f.tag, "") << c.name;
        EXPECT_EQ(box().type(), BoxType::Vented) << c.name;
    }
    std::filesystem::remove_all(templ);
}

// An export that writes no drawing file says so, naming the file, in the interface language;
// one that writes it says nothing.
TEST_F(DrawingBuild, AnExportThatWritesNothingSaysSo) {
    ui::ScriptedHost host;
    ui::HostScope scope(host);
    const std::string path = programFile("ritning.dxf").string();
    struct Case {
        const char* what;
        bool withTemplate, drawingIsAFolder;
        std::int16_t english;
        std::vector<std::string> log;
        const char* width = "800";
    };
    const std::vector<Case> cases = {
        {"written", true, false, 0, {}},
        {"no template", false, false, 0, {"msg:Quarnel 2000:Kunde inte spara filen " + path + "."}},
        {"the drawing file's name taken by a folder", true, true, -1,
         {"msg:Quarnel 2000:Could not save the file " + path + "."}},
        // The disk is fine: the drawing cannot be made at all.
        {"a box too large for the drawing",
         true,
         false,
         0,
         {"msg:Quarnel 2000:Ritningen kan inte göras, eftersom lådan är för stor för den."},
         "40000"},
        {"a box too large for the drawing, in English",
         true,
         false,
         -1,
         {"msg:Quarnel 2000:The drawing cannot be made because the box is too large for it."},
         "40000"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        setBox(BoxType::Vented, c.width, "480", "500", "100");
        std::filesystem::remove_all(programFile("ritning.dxf"));
        std::filesystem::remove(programFile("header.dll"));
        if (c.withTemplate) writeTemplate(q2k::testing::kSmallTemplate);
        if (c.drawingIsAFolder) {
            std::filesystem::create_directories(programFile("ritning.dxf"));
            std::ofstream(programFile("ritning.dxf") / "kept") << "x";
        }
        shell().englishUi = c.english;
        host.log.clear();
        exportDxf();
        EXPECT_EQ(host.log, c.log);
        EXPECT_EQ(std::filesystem::is_regular_file(programFile("ritning.dxf")), c.log.empty());
        EXPECT_EQ(f.tag, "");
    }
}

// The scratch file or the drawing file named by a pipe that nobody reads, or by a link to one:
// the export and the preview's build go on at once. The write fails as any write does: the export
// says it could not save the drawing file, the preview says nothing and shows the file as it
// stands. The pipe stays a pipe, no scratch file of the writes is left, and where the scratch
// file is the pipe the drawing file of the last build stays whole.
TEST_F(DrawingBuild, APipeInPlaceOfTheDrawingFilesHoldsNothingUp) {
    struct Case {
        const char* what;
        const char* pipe;  // the name the pipe takes
        bool throughALink;
        bool preview;  // the preview's switch, else the export
    };
    const Case cases[] = {
        {"the export, the scratch file a pipe", "ritning.tmp", false, false},
        {"the export, the drawing file a pipe", "ritning.dxf", false, false},
        {"the export, the scratch file a link to a pipe", "ritning.tmp", true, false},
        {"the preview, the scratch file a pipe", "ritning.tmp", false, true},
        {"the preview, the drawing file a pipe", "ritning.dxf", false, true},
    };
    const std::string previous = "LINE\r\n 0 \r\n 0 \r\n 1 \r\n 1 \r\n";
    const std::string dxfPath = programFile("ritning.dxf").string();
    // The child draws with this thread only.
    if (QThreadPool* pool = QThreadPool::globalInstance()) pool->waitForDone();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::filesystem::remove_all(folders_.data());
        std::filesystem::create_directories(folders_.data());
        writeTemplate(q2k::testing::kSmallTemplate);
        const std::filesystem::path pipe = programFile(c.pipe);
        if (std::string(c.pipe) != "ritning.dxf") {
            std::ofstream(programFile("ritning.dxf"), std::ios::binary) << previous;
        }
        if (c.throughALink) {
            ASSERT_EQ(::mkfifo(programFile("pipe").c_str(), 0600), 0);
            std::filesystem::create_symlink(programFile("pipe"), pipe);
        } else {
            ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
        }

        const q2k::testing::ChildRun run = q2k::testing::runWithin(60, [&] {
            ui::ScriptedHost host;
            ui::HostScope scope(host);
            if (c.preview)
                togglePreview();
            else
                exportDxf();
            std::string said;
            for (const std::string& line : host.log) said += line + "\n";
            if (c.preview) said += drawing().drawingViewShown == -1 ? "preview on\n" : "preview off\n";
            return said;
        });
        ASSERT_TRUE(run.finished) << run.how;
        EXPECT_EQ(run.report, c.preview ? "preview on\n" : "msg:Quarnel 2000:Kunde inte spara filen " + dxfPath + ".\n");
        EXPECT_EQ(std::filesystem::status(pipe).type(), std::filesystem::file_type::fifo);
        if (std::string(c.pipe) != "ritning.dxf") {
            EXPECT_EQ(readBytes(programFile("ritning.dxf")), previous);
        }
        std::set<std::string> left;
        for (const auto& e : std::filesystem::directory_iterator(folders_.data()))
            left.insert(e.path().filename().string());
        std::set<std::string> expected = {"header.dll", "ritning.tmp", "ritning.dxf"};
        if (c.throughALink) expected.insert("pipe");
        EXPECT_EQ(left, expected);
    }
}

// ---------------------------------------------------------------------------------------
// Failures part-way.

// A build that fails in the middle (a coordinate beyond the drawing's 16-bit extents, a chamber
// that does not fit the sloped box, a partition of no height) leaves the user's box type, the
// request word cleared and the last complete drawing file untouched, in both forms.
TEST_F(DrawingBuild, AFailingBuildPutsTheUserTypeBackAndKeepsTheLastFile) {
    struct Case {
        const char* what;
        BoxType type;
        BafflePlacement placement;
        const char* width;
        const char* height;
        const char* extra;
        std::int16_t chamber1;
        DrawingOutcome outcome;
    };
    const Case cases[] = {
        {"15 drawn as 11, too wide for the extents", BoxType::FifthOrderThreeChamber, BafflePlacement::Type1,
         "40000", "480", "0", 50, DrawingOutcome::TooLarge},
        {"too high for the extents", BoxType::Vented, BafflePlacement::Type1,
         "800", "40000", "0", 50, DrawingOutcome::TooLarge},
        {"20 drawn as 2, chamber 1 too large for the slope", BoxType::FifthOrderHifi, BafflePlacement::Type1,
         "800", "480", "100", 3000, DrawingOutcome::NotWritten},
        {"13 drawn as 4, side partition with no height to divide by", BoxType::FifthOrderIsobaric,
         BafflePlacement::Type3, "800", "38", "0", 50, DrawingOutcome::NotWritten},
    };
    writeTemplate(std::string(dxfTemplateText()));
    for (bool dxf : {true, false}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.what) + (dxf ? " (DXF)" : " (compact)"));
            // A good drawing first.
            setBox(BoxType::Vented, "800", "480", "500", "100");
            setBaffle(BafflePlacement::Type1);
            results().chamber1Volume = 50;
            if (dxf)
                exportDxf();
            else
                buildCompact();
            const std::string good = readBytes(programFile("ritning.dxf"));
            ASSERT_FALSE(good.empty());

            setBox(c.type, c.width, c.height, "500", c.extra);
            setBaffle(c.placement);
            results().chamber1Volume = c.chamber1;
            if (dxf) {
                exportDxf();
            } else {
                f.tag = "";
                EXPECT_EQ(buildDrawingFile(), c.outcome);
            }
            EXPECT_EQ(box().type(), c.type);
            EXPECT_EQ(f.tag, "");
            EXPECT_EQ(readBytes(programFile("ritning.dxf")), good);
            EXPECT_FALSE(drawingFileBusy());
        }
    }
}

// A build asked for while one is running (a redraw served while a solid yields) does nothing:
// the running build's file, extents, shared quadrilateral and the user's type stay as they are.
TEST_F(DrawingBuild, ABuildAskedForDuringABuildDoesNothing) {
    box().setType(BoxType::FifthOrderThreeChamber);
    DrawingFileWriter running;
    std::string& text = openDrawingFileText(kDrawingFileNumber);
    text = "LINE\r\n";
    DrawingState& d = drawing();
    d.drawingMaxX = 123;
    d.drawingMinY = -45;
    d.geometryPoints[1] = {7, 8};
    buildDrawingFile();
    EXPECT_EQ(openDrawingFileText(kDrawingFileNumber), "LINE\r\n");
    EXPECT_EQ(d.drawingMaxX, 123);
    EXPECT_EQ(d.drawingMinY, -45);
    EXPECT_EQ(d.geometryPoints[1], (GeometryPoint{7, 8}));
    EXPECT_EQ(box().type(), BoxType::FifthOrderThreeChamber);
    EXPECT_FALSE(std::filesystem::exists(programFile("ritning.dxf")));
}

// The main window's redraw request is not lost by an export: "dxf" holds it while the file is
// written, and it is asked for again afterwards.
TEST_F(DrawingBuild, ARedrawRequestedBeforeTheExportIsStillRequestedAfterIt) {
    writeTemplate(q2k::testing::kSmallTemplate);
    requestRedraw(RedrawRequest::Views);
    exportDxf();
    EXPECT_TRUE(redrawRequested(RedrawRequest::Views));
    EXPECT_TRUE(std::filesystem::exists(programFile("ritning.dxf")));
    f.tag = "";
    exportDxf();
    EXPECT_EQ(f.tag, "");
}

// ---------------------------------------------------------------------------------------
// Sections and dimensions (compact form).

TEST_F(DrawingBuild, DriverUnitsSitAcrossTheWidth) {
    results().chamber1Volume = 50;
    struct Case {
        const char* what;
        BoxType type;
        std::int16_t units;
        std::vector<double> xs;
    };
    const Case cases[] = {
        {"one vented unit at a third", BoxType::Vented, 1, {800.0 / 3}},
        {"two vented units at a quarter and three quarters", BoxType::Vented, 2, {200, 600}},
        {"one closed unit at a third", BoxType::Sealed, 1, {800.0 / 3}},
        {"one isobaric vented pair in the middle", BoxType::IsobaricVented, 1, {400}},
        {"no units, no driver", BoxType::Vented, 0, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        setBox(c.type, "800", "480", "500", "0");
        driver().driverUnits = c.units;
        std::vector<double> frames;  // the outer ring of each face (radius t1 / 2) in the front
        for (const CompactRecord& r : buildCompact())
            if (r.kind == "CIRCLE" && r.values[2] == 153 && r.values[0] < 800) frames.push_back(r.values[0]);
        ASSERT_EQ(frames.size(), c.xs.size());
        for (std::size_t i = 0; i < c.xs.size(); ++i) EXPECT_NEAR(frames[i], c.xs[i], 1e-9);
    }
}

// A design of thousands of driver units (from a file) draws as many of them as the box views do,
// spread over all of them, the first and the last included: the drawing holds as much as for the
// views' number of units, in both forms.
TEST_F(DrawingBuild, ThousandsOfUnitsDrawNoMoreThanTheViewsShow) {
    results().chamber1Volume = 50;
    writeTemplate(q2k::testing::kSmallTemplate);
    struct Case {
        const char* what;
        BoxType type;
        BafflePlacement baffle;
    };
    const Case cases[] = {
        {"vented, faces in the front", BoxType::Vented, BafflePlacement::Type1},
        {"two-chamber, a partition per unit", BoxType::TwoChamber, BafflePlacement::Type1},
        {"isobaric vented, sections on top", BoxType::IsobaricVented, BafflePlacement::Type3},
        {"isobaric two-chamber, slanted pairs", BoxType::TwoChamberIsobaric, BafflePlacement::Type3},
    };
    auto counts = [&](std::int16_t units, std::vector<double>* frameXs) {
        driver().driverUnits = units;
        const std::vector<CompactRecord> compact = buildCompact();
        if (frameXs)
            for (const CompactRecord& r : compact)
                if (r.kind == "CIRCLE" && r.values[2] == 153 && r.values[0] < 800) frameXs->push_back(r.values[0]);
        exportDxf();
        const std::vector<std::string> dxf = fileLines(programFile("ritning.dxf"));
        return std::make_pair(compact.size(), dxf.size());
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        setBox(c.type, "800", "480", "500", "0");
        setBaffle(c.baffle);
        const auto atTheCap = counts(static_cast<std::int16_t>(kMaxUnitsDrawn), nullptr);
        std::vector<double> frames;
        const auto thousands = counts(4000, &frames);
        EXPECT_EQ(thousands.first, atTheCap.first);
        EXPECT_EQ(thousands.second, atTheCap.second);
        EXPECT_GT(thousands.second, 100u);
        if (c.type == BoxType::Vented) {
            ASSERT_EQ(frames.size(), static_cast<std::size_t>(kMaxUnitsDrawn));
            EXPECT_NEAR(frames.front(), 0.5 * 800 / 4000, 1e-9);
            EXPECT_NEAR(frames.back(), 3999.5 * 800 / 4000, 1e-9);
        }
    }
}

// The partitions of the front and side sections and their dimensions: the horizontal partition
// of a two-chamber box once per unit, the partition across the side section at the back, the
// three-chamber partitions whichever placement.
TEST_F(DrawingBuild, PartitionsSitWhereTheChambersEnd) {
    const double W = 800, H = 480, D = 500, t = 19;
    const double A = 1000000.0 * 50 / (W - 2 * t);
    results().chamber1Volume = 50;
    results().chamber2Volume = 20;
    driver().driverUnits = 2;

    {
        SCOPED_TRACE("two-chamber, Typ 1, two units");
        setBox(BoxType::TwoChamber, "800", "480", "500", "0");
        setBaffle(BafflePlacement::Type1);
        const double h = A / (D - 2 * t);
        const std::vector<CompactRecord> r = buildCompact();
        EXPECT_EQ(countPolylines(r, {t, t + h, t, 2 * t + h, W - t, 2 * t + h, W - t, t + h}), 2);
        EXPECT_EQ(countTexts(r, numberText(std::floor(h + 0.5))), 2);
    }
    {
        SCOPED_TRACE("two-chamber, Typ 3, partition across the side section");
        setBox(BoxType::TwoChamber, "800", "480", "500", "0");
        setBaffle(BafflePlacement::Type3);
        const double d = A / (H - 2 * t);
        const double shift = W + 100;
        const std::vector<CompactRecord> r = buildCompact();
        EXPECT_EQ(countPolylines(r, {shift + D - d - t, t, shift + D - d - 2 * t, t, shift + D - d - 2 * t, H - t,
                                     shift + D - d - t, H - t}),
                  1);
        EXPECT_EQ(countTexts(r, numberText(std::floor(d + 0.5))), 1);
    }
    for (BoxType type : {BoxType::ThreeChamber, BoxType::ThreeChamberIsobaric, BoxType::ThreeChamberSeriesVented}) {
        std::vector<std::vector<CompactRecord>> byTyp;
        for (const BafflePlacementInfo& placement : kBafflePlacements) {
            setBox(type, "800", "480", "500", "0");
            setBaffle(placement.placement);
            byTyp.push_back(buildCompact());
        }
        const double w3 = 20 * (W - 4 * t) / (50 + 2 * 20);
        SCOPED_TRACE("three-chamber type " + std::to_string(code(type)));
        EXPECT_EQ(countPolylines(byTyp[0], {t + w3, t, 2 * t + w3, t, 2 * t + w3, H - t, t + w3, H - t}), 1);
        EXPECT_EQ(countPolylines(byTyp[0], {W - t - w3, t, W - 2 * t - w3, t, W - 2 * t - w3, H - t, W - t - w3, H - t}), 1);
        // The title block carries today's date only; the rest of the drawing is the same.
        for (int typ = 1; typ < 3; ++typ) {
            ASSERT_EQ(byTyp[typ].size(), byTyp[0].size());
            for (std::size_t i = 0; i < byTyp[0].size(); ++i) {
                EXPECT_EQ(byTyp[typ][i].kind, byTyp[0][i].kind);
                EXPECT_EQ(byTyp[typ][i].values, byTyp[0][i].values);
            }
        }
    }
}

TEST_F(DrawingBuild, DimensionTextsRoundTheWidthButNotTheHeight) {
    struct Case {
        const char* what;
        bool inch;
        const char* width;
        const char* height;
        const char* depth;
        const char* extra;
        std::string widthText, heightText, depthText;
    };
    const Case cases[] = {
        {"millimetres", false, "609.6", "480.5", "500", "0", " 610", " 480.5", " 500"},
        {"sloped depth spans depth and extra", false, "800", "480", "300", "100", " 800", " 480", " 400"},
        {"inches from the rounded millimetres", true, "24", "19", "20", "0", " 24in", " 19in", " 20in"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        f.inchItem.setChecked(c.inch);
        f.millimetreItem.setChecked(!c.inch);
        setBox(BoxType::Vented, c.width, c.height, c.depth, c.extra);
        const std::vector<std::string> t = texts(buildCompact());
        ASSERT_GE(t.size(), 3u);
        // The front's width and height dimensions, then the side section's depth dimension.
        EXPECT_EQ(t[0], c.widthText);
        EXPECT_EQ(t[1], c.heightText);
        EXPECT_EQ(t[2], c.depthText);
    }
}

// ---------------------------------------------------------------------------------------
// The title block.

TEST_F(DrawingBuild, TheTitleBlockCarriesTheDesignAndTheOwner) {
    struct Case {
        const char* what;
        std::int16_t englishUi;
        bool inch;
        const char* company;
        const char* summary;
        std::vector<std::string> lines;
    };
    const Case cases[] = {
        {"Swedish, a company",
         0,
         false,
         "Ljud AB",
         "Vb1= 70 l Fb1= 35 Hz Qtc= .7 Grad 90% F3= 40 Hz Spl= 92 dB",
         {"Ritningen gjord med Quarnel 2000 från", "Tregolt. Programmering", "Vb1= 70 l Fb1= 35 Hz Qtc= .7 Grad 90% ",
          "F3= 40 Hz Spl= 92 dB", "F-3dB vid 40Hz materialtjocklek 19mm", "Högtalare RQN Bas12",
          "Ljud AB. Anna Berg", "Storgatan 1", "123 45 Tregolt", "05-18-2001"}},
        {"English, private owner, inches",
         -1,
         true,
         "Privat",
         "Vb1= 70 l Fb1= 35 Hz Qtc= .7 Grad 90% F3= 40 Hz Spl= 92 dB",
         {"Drawing made with Quarnel 2000 from", "Tregolt. Sweden Programed", "Vb1= 70 l Fb1= 35 Hz Qtc= .7 Grad 90% ",
          "F3= 40 Hz Spl= 92 dB", "F-3dB at 40Hz material thickness .74in", "Speaker RQN Bas12", "Anna Berg",
          "Storgatan 1", "123 45 Tregolt", "05-18-2001"}},
        {"no blank after the search start: all on the second line",
         0,
         false,
         "Privat",
         "Vb1=70l Fb1=35Hz",
         {"Ritningen gjord med Quarnel 2000 från", "Tregolt. Programmering", "", "Vb1=70l Fb1=35Hz",
          "F-3dB vid 40Hz materialtjocklek 19mm", "Högtalare RQN Bas12", "Anna Berg", "Storgatan 1",
          "123 45 Tregolt", "05-18-2001"}},
        {"an empty summary", 0, false, "Privat", "",
         {"Ritningen gjord med Quarnel 2000 från", "Tregolt. Programmering", "", "",
          "F-3dB vid 40Hz materialtjocklek 19mm", "Högtalare RQN Bas12", "Anna Berg", "Storgatan 1",
          "123 45 Tregolt", "05-18-2001"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        shell().englishUi = c.englishUi;
        f.inchItem.setChecked(c.inch);
        f.millimetreItem.setChecked(!c.inch);
        if (c.inch)
            setBox(BoxType::Vented, "31.5", "19", "20", "4");
        else
            setBox(BoxType::Vented, "800", "480", "500", "100");
        owner().userCompany = c.company;
        f.statusBar.setText(c.summary);
        const std::vector<CompactRecord> records = buildCompact();
        std::vector<const CompactRecord*> title;
        for (const CompactRecord& r : records)
            if (r.kind == "TEXT") title.push_back(&r);
        ASSERT_GE(title.size(), 10u);
        title.erase(title.begin(), title.end() - 10);
        const double x0 = title[0]->values[0], y0 = title[0]->values[1];
        const double dy[10] = {0, 40, 160, 200, 240, 280, 320, 360, 400, 440};
        for (int k = 0; k < 10; ++k) {
            EXPECT_EQ(title[k]->text, c.lines[k]) << "line " << k;
            EXPECT_EQ(title[k]->values[0], x0);
            EXPECT_EQ(title[k]->values[1], y0 - dy[k]);
        }
    }
}

// The side section: a vented box with the drivers on the sloped panel ("Typ 2") and no slope
// gets one driver section just in front of the front board, however many units; a sloped
// three-chamber box spreads its driver faces over the straight part of the bottom only.
TEST_F(DrawingBuild, SideSectionDriversFollowTheirBoards) {
    const double shift = 800 + 100, t2 = 12;
    driver().driverUnits = 2;
    results().chamber1Volume = 50;
    results().chamber2Volume = 20;
    {
        SCOPED_TRACE("vented, Typ 2, no slope");
        setBox(BoxType::Vented, "800", "480", "500", "0");
        setBaffle(BafflePlacement::Type2);
        int flanges = 0;
        for (const CompactRecord& r : buildCompact()) {
            if (r.kind != "POLYLINE") continue;
            double minX = 1e9, maxX = -1e9;
            for (int k = 0; k < 8; k += 2) {
                minX = std::min(minX, r.values[k]);
                maxX = std::max(maxX, r.values[k]);
            }
            // The flange, turned a quarter to face +x, between x = -t2 and the front board.
            if (minX >= shift - t2 - 1 && maxX <= shift + 1) ++flanges;
        }
        EXPECT_EQ(flanges, 1);
    }
    {
        SCOPED_TRACE("three-chamber, sloped, two units");
        setBox(BoxType::ThreeChamber, "800", "480", "500", "100");
        setBaffle(BafflePlacement::Type1);
        std::vector<double> faces;
        for (const CompactRecord& r : buildCompact())
            if (r.kind == "CIRCLE" && r.values[2] == 153 && r.values[0] > shift) faces.push_back(r.values[0]);
        const double D = 500, E = 100;
        ASSERT_EQ(faces.size(), 2u);
        EXPECT_NEAR(faces[0], shift + 0.5 * (D - E / 2) / 2 + E, 1e-9);
        EXPECT_NEAR(faces[1], shift + 1.5 * (D - E / 2) / 2 + E, 1e-9);
    }
}
