// The built-in DXF template, and a DXF drawing made of the template, a few writer calls and the
// tail, read back by an independent DXF reader when the machine has one.
#include <cstdlib>
#include <set>

#include "drawing_file_fixture.h"
#include "resources/dxf_template.h"

namespace q2k::testing {
namespace {

using Lines = std::vector<std::string>;

// The template's lines as group code and value pairs; the last line "0" stands alone.
TEST(DxfTemplate, IsAnR12HeaderWithTheTablesTheDrawingNeedsEndingInsideTheBlocksSection) {
    // The built-in template text that ensureDrawingTemplate writes out and the DXF writer copies
    // at the head of every DXF drawing.
    const std::string text(dxfTemplateText());
    // This keeps the template under 5000 bytes, well inside the first 10001 characters that the
    // DXF writer copies.
    EXPECT_LT(text.size(), 10001u / 2);
    // A comma would not survive the finished file's comma-to-point pass.
    EXPECT_EQ(text.find(','), std::string::npos);
    // Only CR, LF and printable ASCII are allowed; the streamed value names the byte that failed.
    for (unsigned char c : text) EXPECT_TRUE(c == '\r' || c == '\n' || (c >= 0x20 && c < 0x7F)) << int(c);
    const Lines lines = crlfLines(text);
    ASSERT_GE(lines.size(), 5u);
    // The line count is odd because the lines form code/value pairs plus a trailing "0", which is
    // the group code of the first record the writers append (BLOCK).
    ASSERT_EQ(lines.size() % 2, 1u);
    EXPECT_EQ(lines.back(), "0");
    // The template ends with the BLOCKS section opened, ready for the block records.
    EXPECT_EQ(Lines(lines.end() - 5, lines.end()), (Lines{"0", "SECTION", "2", "BLOCKS", "0"}));

    // Pairs: group codes are numbers, and no record carries a handle (group 5 or 105).
    std::vector<std::pair<std::string, std::string>> pairs;
    // k steps two lines at a time and stops before the lone last line, so that line never becomes
    // a code.
    for (std::size_t k = 0; k + 1 < lines.size(); k += 2) {
        const std::string& code = lines[k];
        ASSERT_FALSE(code.empty());
        // A group code must be digits only.
        EXPECT_EQ(code.find_first_not_of("0123456789"), std::string::npos) << code;
        EXPECT_NE(code, "5");
        EXPECT_NE(code, "105");
        pairs.emplace_back(code, lines[k + 1]);
    }
    // Checks for any pair with this exact code and value.
    auto has = [&](const std::string& code, const std::string& value) {
        for (const auto& p : pairs)
            if (p.first == code && p.second == value) return true;
        return false;
    };
    // Checks for a record `name` whose very next pair is its group-2 name.
    auto follows = [&](const std::string& name, const std::string& value) {
        // An entry named `value` right after a record `name`.
        for (std::size_t k = 0; k + 1 < pairs.size(); ++k)
            if (pairs[k] == std::pair<std::string, std::string>{"0", name} && pairs[k + 1].first == "2" &&
                pairs[k + 1].second == value)
                return true;
        return false;
    };
    EXPECT_EQ(pairs.front(), (std::pair<std::string, std::string>{"0", "SECTION"}));
    EXPECT_TRUE(has("1", "AC1009"));
    EXPECT_TRUE(has("3", "ANSI_1252"));
    // These are the names that the written records refer to: the line type and layer SKIKT01 in
    // every entity, the text style in texts, and layer "0" in block headers.
    EXPECT_TRUE(follows("LTYPE", "CONTINUOUS"));
    EXPECT_TRUE(follows("LAYER", "0"));
    EXPECT_TRUE(follows("LAYER", "SKIKT01"));
    EXPECT_TRUE(follows("STYLE", "MONOTXT"));

    // Sections: HEADER and TABLES closed, BLOCKS left open.
    Lines sections;
    // open is the count of SECTION minus ENDSEC; ending at 1 means exactly one section is left
    // open.
    int open = 0;
    for (const auto& p : pairs) {
        if (p == std::pair<std::string, std::string>{"0", "SECTION"}) ++open;
        if (p == std::pair<std::string, std::string>{"0", "ENDSEC"}) --open;
        // Only these three group-2 values are collected, so table entries such as layer names do
        // not count as sections.
        if (p.first == "2" && (p.second == "HEADER" || p.second == "TABLES" || p.second == "BLOCKS"))
            sections.push_back(p.second);
    }
    EXPECT_EQ(sections, (Lines{"HEADER", "TABLES", "BLOCKS"}));
    // Together with the sections list, this shows that BLOCKS is the section left open.
    EXPECT_EQ(open, 1);
}

class TemplateFileTest : public DrawingFileFixture {};

// The first call writes the template because header.dll is missing.
TEST_F(TemplateFileTest, IsWrittenIntoTheProgramFolderOnlyWhenMissing) {
    ensureDrawingTemplate();
    EXPECT_EQ(fileBytes(programFile("header.dll")), std::string(dxfTemplateText()));
    {
        std::ofstream out(programFile("header.dll"), std::ios::binary | std::ios::trunc);
        out << "0\r\nSECTION\r\n2\r\nBLOCKS\r\n0\r\n";
    }
    // The file now exists with other content, so this call leaves it as it is.
    ensureDrawingTemplate();
    EXPECT_EQ(fileBytes(programFile("header.dll")), "0\r\nSECTION\r\n2\r\nBLOCKS\r\n0\r\n");
}

// The checks the reader makes of the exported drawing; prints OK when all hold.
constexpr const char* kReaderScript = R"(
import sys
import ezdxf
doc = ezdxf.readfile(sys.argv[1])
auditor = doc.audit()
if auditor.has_errors:
    for e in auditor.errors:
        print("audit:", e)
    sys.exit(1)
assert doc.dxfversion == "AC1009", doc.dxfversion
msp = doc.modelspace()
inserts = [e.dxf.name for e in msp if e.dxftype() == "INSERT"]
assert inserts == ["HEADER-G1", "HEADER-G2"], inserts
for e in msp:
    assert e.dxf.insert == (0, 0, 0)
b1 = doc.blocks.get("HEADER-G1")
kinds = [e.dxftype() for e in b1]
assert kinds == ["SOLID", "POLYLINE", "LINE", "TEXT", "TEXT", "CIRCLE"] + ["SOLID"] * 16, kinds
for e in b1:
    assert e.dxf.layer == "SKIKT01", e.dxf.layer
poly = [e for e in b1 if e.dxftype() == "POLYLINE"][0]
assert poly.is_closed
assert [tuple(v.dxf.location)[:2] for v in poly.vertices] == [(0, 0), (600, 0), (600, 400), (0, 400)]
solid = [e for e in b1 if e.dxftype() == "SOLID"][0]
assert solid.dxf.color == 51
assert tuple(solid.dxf.vtx2)[:2] == (0, 400), solid.dxf.vtx2
texts = [e for e in b1 if e.dxftype() == "TEXT"]
assert texts[0].dxf.text == "Bredd 612.5" and texts[0].dxf.style == "MONOTXT", texts[0].dxf.text
assert abs(texts[0].dxf.height - 22.5) < 1e-9 and texts[0].dxf.rotation == 0
assert texts[1].dxf.rotation == 90 and texts[1].dxf.height == 23
circle = [e for e in b1 if e.dxftype() == "CIRCLE"][0]
assert tuple(circle.dxf.center)[:2] == (300, 200) and circle.dxf.radius == 150.5
b2 = doc.blocks.get("HEADER-G2")
side = [e for e in b2]
assert [e.dxftype() for e in side] == ["SOLID", "POLYLINE", "TEXT"], [e.dxftype() for e in side]
assert tuple(side[1].vertices[0].dxf.location)[:2] == (700, 0)
assert side[2].dxf.text == "H\u00f6gtalare Privat. Kalle", side[2].dxf.text
print("OK")
)";

// Returns true only when python3 at that path exits with 0 after importing ezdxf; all of its
// output is discarded.
bool readerAvailable() { return std::system("/usr/bin/python3 -c 'import ezdxf' >/dev/null 2>&1") == 0; }

TEST_F(TemplateFileTest, AnExportedDrawingReadsBackWithoutErrors) {
    if (!readerAvailable()) GTEST_SKIP() << "no DXF reader on this machine (python3-ezdxf)";
    // With a comma as the regional mark, numbers and texts carry commas that finish must turn into
    // points; the script expects "Bredd 612.5" and "Privat. Kalle".
    setRegionalDecimalMark(',');
    // The DXF form copies the template, so the template file must exist before the writer opens.
    ensureDrawingTemplate();
    useDxf();
    {
        DrawingFileWriter file;
        // Blocks are numbered in call order: this is HEADER-G1, and the second start is HEADER-G2.
        emitBlockStart();
        setQuad(0, 0, 600, 0, 600, 400, 0, 400);
        // Corners are written in the order 1, 2, 4, 3, so the script finds the fourth corner (0,
        // 400) as vtx2.
        emitSolid(1, 51);
        emitPolygon(1);
        emitLine(1, 0, -80, 600, -80);
        emitText(1, 250, -75, "Bredd 612,5", 25);
        // The script checks only the rotation 90 and the height: a vertical text of 25 has its
        // height 22.5 rounded to 23.
        emitTextVertical(1, -85, 150, "rad\r\n2", 25);
        // The radius of 150.5 is over 5, so the circle is followed by the 16 filling wedges that
        // the script counts as SOLID records.
        emitCircle(1, 300, 200, 150.5, 9);
        emitBlockEnd();
        emitBlockStart();
        setQuad(0, 0, 19, 0, 19, 400, 0, 400);
        // The side writers shift x by the box width plus 100, which gives the 700 the script
        // expects for the first vertex.
        emitSideSolid(1, 2);
        emitSidePolygon(1);
        emitText(1, 700, 450, "Högtalare Privat, Kalle", 25);
        emitBlockEnd();
        // The tail inserts both counted blocks at the origin and ends the file with EOF.
        emitDxfTail(1);
        file.finish();
    }
    const std::filesystem::path dxf = programFile("ritning.dxf");
    const Lines lines = crlfLines(fileBytes(dxf));
    EXPECT_EQ(lines.back(), "EOF");
    // No comma may be left anywhere, template part included.
    EXPECT_EQ(fileBytes(dxf).find(','), std::string::npos);

    const std::filesystem::path script = folders_.root() / "read.py";
    const std::filesystem::path out = folders_.root() / "read.out";
    {
        std::ofstream s(script);
        s << kReaderScript;
    }
    // Paths are single-quoted, and stdout and stderr both go to the report, so a failure shows the
    // audit errors or the failed assertion.
    const std::string command =
        "/usr/bin/python3 '" + script.string() + "' '" + dxf.string() + "' >'" + out.string() + "' 2>&1";
    const int rc = std::system(command.c_str());
    const std::string report = fileBytes(out);
    EXPECT_EQ(rc, 0) << report;
    // The script prints OK only after every assertion has held.
    EXPECT_EQ(report, "OK\n");
}

}  // namespace
}  // namespace q2k::testing
