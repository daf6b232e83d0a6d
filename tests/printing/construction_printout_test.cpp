// The construction drawing printout: the turn of the compact drawing file, its reader, and the
// page drawn from a known file and from a real build.
#include "print_fixture.h"

#include <algorithm>
#include <cmath>

#include "drawing/drawing.h"
#include "model/checked.h"
#include "platform/files.h"
#include "drawing/drawing_reader.h"
#include "printing/compact_drawing.h"
#include "printing/printing.h"

using namespace q2k;

namespace {

struct TurnCase {
    const char* name;
    std::vector<std::string> lines;
    std::vector<std::string> turned;
};

class TurnDrawing : public ::testing::TestWithParam<TurnCase> {};

TEST_P(TurnDrawing, EveryYBecomesTenThousandLessIt) {
    EXPECT_EQ(turnCompactDrawing(GetParam().lines), GetParam().turned);
}

INSTANTIATE_TEST_SUITE_P(
    Records, TurnDrawing,
    ::testing::Values(
        TurnCase{"Line", {"LINE", " 0 ", "-80 ", " 600 ", "-80 "}, {"LINE", " 0 ", " 10080 ", " 600 ", " 10080 "}},
        TurnCase{"Text", {"TEXT", "800", " 100 ", " 100 "}, {"TEXT", "800", " 100", " 9900 "}},
        TurnCase{"Circle", {"CIRCLE", " 150.5 ", " 240 ", " 12.5 "}, {"CIRCLE", " 150.5 ", " 9760 ", " 12.5 "}},
        TurnCase{"Polyline",
                 {"POLYLINE", "VERTEX", " 0 ", " 0 ", "VERTEX", " 19 ", " 0 ", "VERTEX", " 19 ", " 480 ", "VERTEX",
                  " 0 ", " 480 "},
                 {"POLYLINE", "VERTEX", " 0 ", " 10000 ", "VERTEX", " 19 ", " 10000 ", "VERTEX", " 19 ", " 9520 ",
                  "VERTEX", " 0 ", " 9520 "}},
        // Fields may share a line, separated by commas; other fields are copied as they are.
        TurnCase{"FieldsOnOneLine", {"LINE, 1 , 2 , 3 , 4 ", "EOF"}, {"LINE", " 1 ", " 9998 ", " 3 ", " 9996 ", "EOF"}}),
    [](const ::testing::TestParamInfo<TurnCase>& info) { return std::string(info.param.name); });

TEST(TurnDrawing, AFieldThatIsNotANumberFailsTheTurn) {
    EXPECT_THROW(turnCompactDrawing({"LINE", " 0 ", "1e99999 ", " 1 ", " 1 "}), StatementFailed);
}

// The printout reads the turned file with the drawing file's reader: records in order, other
// fields passed over, a record cut off by the end kept as far as it goes.
TEST(ReadDrawing, RecordsInOrderOtherFieldsPassedOverCutRecordKept) {
    const std::string text =
        "LINE\r\n 0 \r\n 10080 \r\n 600 \r\n 10080 \r\nJUNK\r\nTEXT\r\n800\r\n 100\r\n 9900 \r\n"
        "CIRCLE\r\n 5 \r\n 6 \r\n 7 \r\nPOLYLINE\r\nVERTEX\r\n 1 \r\n 2 \r\nVERTEX\r\n 3 \r\n";
    using Kind = DrawingRecord::Kind;
    const std::vector<DrawingRecord> r = readDrawingRecords(ui::splitLines(text));
    ASSERT_EQ(r.size(), 4u);
    EXPECT_EQ(r[0].kind, Kind::Line);
    ASSERT_EQ(r[0].points.size(), 2u);
    EXPECT_FLOAT_EQ(r[0].points[1].x, 600);
    EXPECT_FLOAT_EQ(r[0].points[1].y, 10080);
    EXPECT_EQ(r[1].kind, Kind::Text);
    EXPECT_EQ(r[1].text, "800");
    EXPECT_FLOAT_EQ(r[1].points[0].y, 9900);
    EXPECT_EQ(r[2].kind, Kind::Circle);
    EXPECT_FLOAT_EQ(r[2].radius, 7);
    EXPECT_EQ(r[3].kind, Kind::Polyline);
    EXPECT_EQ(r[3].points.size(), 1u) << "the second vertex lacks its y: the record is read as far as it goes";
    EXPECT_FALSE(r[3].closed);
}

// ---------------------------------------------------------------- the page

class DrawingPrintout : public q2k::testing::PrintTest {
protected:
    void writeDrawing(const std::vector<std::string>& lines, int minX, int maxX, int minY, int maxY) {
        ASSERT_TRUE(ui::writeLinesAtomic(programFolder() / "ritning.dxf", lines));
        DrawingState& d = drawing();
        d.drawingMinX = static_cast<std::int16_t>(minX);
        d.drawingMaxX = static_cast<std::int16_t>(maxX);
        d.drawingMinY = static_cast<std::int16_t>(minY);
        d.drawingMaxY = static_cast<std::int16_t>(maxY);
    }
};

TEST_F(DrawingPrintout, KnownFileIsTurnedAndDrawnTrueToProportion) {
    // A box front 800 x 480 with its width dimension below it, a label, a hidden "90" and a circle.
    writeDrawing({"POLYLINE", "VERTEX", " 0 ", " 0 ", "VERTEX", " 800 ", " 0 ", "VERTEX", " 800 ", " 480 ", "VERTEX",
                  " 0 ", " 480 ", "LINE", " 0 ", "-80 ", " 600 ", "-80 ", "TEXT", "800", " 300 ", " 100 ", "TEXT",
                  "90", " 0 ", " 200 ", "CIRCLE", " 400 ", " 240 ", " 150 "},
                 -10, 810, -100, 490);
    printConstructionDrawing();
    printer().endDoc();

    // The extents and the file are turned.
    EXPECT_EQ(drawing().drawingMaxY, 10000 - 490);
    EXPECT_EQ(drawing().drawingMinY, 10000 + 100);
    const auto lines = ui::readLines(programFolder() / "ritning.dxf");
    ASSERT_TRUE(lines);
    EXPECT_EQ((*lines)[15], " 10080 ") << "the LINE's first y, turned";

    ASSERT_EQ(printer().pagesRecorded(), 1);
    const ui::RecordingCanvas& p = page(0);
    EXPECT_EQ(findText(p, "90"), nullptr) << "a \"90\" at x = 0 is not printed";
    const auto* label = findText(p, "800");
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->font.name, "Arial");

    // One scale on both axes: the box outline's pixel width and height are 800 : 480.
    std::vector<const ui::RecordingCanvas::Op*> lineOps, circles;
    for (const auto& op : p.ops) {
        if (op.kind == "line") lineOps.push_back(&op);
        if (op.kind == "ellipse") circles.push_back(&op);
    }
    ASSERT_GE(lineOps.size(), 5u);
    const double w = std::abs(lineOps[1]->points[1].x - lineOps[1]->points[0].x);  // (0,0)-(800,0)
    const double h = std::abs(lineOps[2]->points[1].y - lineOps[2]->points[0].y);  // (800,0)-(800,480)
    EXPECT_NEAR(w / h, 800.0 / 480.0, 1e-4);
    const double unit = w / 800;  // pixels a drawing millimetre
    // The text's capitals (0.716 of Arial's size) are as high as the exported file makes them:
    // 0.9 of the drawing's text height of 25.
    EXPECT_NEAR(label->font.size / 72 * 600 * 0.716, 22.5 * unit, 0.01 * 22.5 * unit);

    // The text's top left corner lies 20 right of and 45 above its turned insertion point.
    const double x0 = lineOps[0]->points[0].x;  // the outline's first corner: (0, 10000)
    const double y0 = lineOps[0]->points[0].y;
    EXPECT_NEAR(label->points[0].x, x0 + (300 + 20) * unit, 0.05);
    EXPECT_NEAR(label->points[0].y, y0 + (10000 - 100 - 45 - 10000) * unit, 0.05);
    // The width dimension lies below the box, as on screen.
    const auto* dim = lineOps[5];
    EXPECT_NEAR(dim->points[0].y, y0 + 80 * unit, 0.05);

    // The circle is round and of the drawing's scale.
    ASSERT_EQ(circles.size(), 1u);
    EXPECT_NEAR(circles[0]->rx, 150 * unit, 0.05);
    EXPECT_NEAR(circles[0]->ry, circles[0]->rx, 1e-9);

    // The drawing is centred with at least 10 mm of paper around it (600 dpi).
    const double margin = 10 / 25.4 * 600;
    for (const auto* op : lineOps)
        for (const ui::PointF& q : op->points) {
            EXPECT_GE(q.x, margin - 1e-6);
            EXPECT_LE(q.x, 4961 - margin + 1e-6);
            EXPECT_GE(q.y, margin - 1e-6);
            EXPECT_LE(q.y, 7016 - margin + 1e-6);
        }
}

TEST_F(DrawingPrintout, AMissingFileGivesAnEmptyPageAndTheJobGoesOn) {
    std::filesystem::remove(programFolder() / "ritning.dxf");
    printConstructionDrawing();
    printer().graphics.print("next page");
    printer().endDoc();
    ASSERT_EQ(printer().pagesRecorded(), 1) << "nothing drawn on the drawing's page";
    EXPECT_EQ(texts(page(0)), std::vector<std::string>{"next page"});
}

TEST_F(DrawingPrintout, RealBuildPrintsTheSameEachTimeAndFitsThePage) {
    std::vector<std::string> first;
    for (int run = 0; run < 2; ++run) {
        buildDrawingFile();
        printConstructionDrawing();
        printer().endDoc();
        ASSERT_EQ(printer().pagesRecorded(), run + 1);
        const ui::RecordingCanvas& p = page(run);
        if (run == 0) first = p.log;
        else EXPECT_EQ(p.log, first) << "printing twice gives the same page";
        int lines = 0;
        for (const auto& op : p.ops) {
            for (const ui::PointF& q : op.points) {
                ASSERT_TRUE(std::isfinite(q.x) && std::isfinite(q.y)) << op.kind;
                EXPECT_GE(q.x, 0);
                EXPECT_LE(q.x, 4961);
                EXPECT_GE(q.y, 0);
                EXPECT_LE(q.y, 7016);
            }
            if (op.kind == "line") ++lines;
        }
        EXPECT_GT(lines, 50);
        EXPECT_NE(findText(p, "800"), nullptr) << "the width dimension";
    }
}

}  // namespace

namespace {

// Long owner details in the title block get smaller and go on over a further line where they
// must: every text stays inside the frame (and so on the page), the title block's lines keep
// clear of each other, and nothing of the details is lost. A line that fits stands as it is.
TEST_F(DrawingPrintout, LongOwnerDetailsStayInsideTheTitleBlock) {
    struct Case {
        const char* name;
        std::string company, user, street;
    };
    const Case cases[] = {
        {"short", "Privat", "Anna Berg", "Storgatan 1"},
        {"a 72-character owner line", "Ljudteknik och Bilstereo i Sodra Sverige och Skane", "Karl-Johan Andersson",
         "Storgatan 1"},
        {"a 160-character owner line and a long street",
         "Tregolts Ljud och Bild Aktiebolag, Avdelningen for Bilhogtalare och Forstarkare i Norra och Sodra Sverige",
         "Anna-Karin Bergstrom-Lindqvist af Wetterstedt", "Gamla Kungsvagen mellan Storgatan och Lilla Torget 114 B"},
        {"one word wider than the frame", std::string(90, 'W'), "Anna Berg", "Storgatan 1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        nextCase(c.company, c.user);
        owner().userStreet = c.street;
        shell().englishUi = 0;
        ASSERT_EQ(buildDrawingFile(), DrawingOutcome::Written);
        printConstructionDrawing();
        printer().endDoc();
        const ui::RecordingCanvas& p = page(0);

        // The frame is the outermost of the lines.
        double frameRight = 0, frameBottom = 0;
        for (const auto& op : p.ops)
            if (op.kind == "line")
                for (const ui::PointF& q : op.points) {
                    frameRight = std::max(frameRight, q.x);
                    frameBottom = std::max(frameBottom, q.y);
                }
        ASSERT_LE(frameRight, p.width());
        ASSERT_LE(frameBottom, p.height());
        for (const auto& op : p.ops)
            if (op.kind == "text") {
                EXPECT_LT(op.points[0].x + p.textWidth(op.text, op.font), frameRight) << op.text;
                EXPECT_LT(op.points[0].y + p.textHeight(op.font), frameBottom) << op.text;
            }

        // The title block: the texts under its first line, top to bottom, clear of each other.
        const auto* head = findText(p, "Ritningen gjord med Quarnel 2000 från");
        ASSERT_NE(head, nullptr);
        std::vector<const ui::RecordingCanvas::Op*> title;
        for (const auto& op : p.ops)
            if (op.kind == "text" && std::abs(op.points[0].x - head->points[0].x) < 0.5) title.push_back(&op);
        std::sort(title.begin(), title.end(), [](auto* a, auto* b) { return a->points[0].y < b->points[0].y; });
        for (std::size_t k = 1; k < title.size(); ++k)
            EXPECT_LE(title[k - 1]->points[0].y + p.textHeight(title[k - 1]->font), title[k]->points[0].y + 1e-6)
                << "\"" << title[k - 1]->text << "\" runs into \"" << title[k]->text << "\"";

        // The owner line and the street whole, between the speaker line and the postal address; the
        // drawing file turns a comma into a point.
        auto at = [&](const std::string& prefix) {
            return std::find_if(title.begin(), title.end(), [&](auto* op) { return op->text.rfind(prefix, 0) == 0; });
        };
        const auto speaker = at("Högtalare "), postal = at("123 45 Lund");
        ASSERT_NE(speaker, title.end());
        ASSERT_NE(postal, title.end());
        std::string joined;
        for (auto it = speaker + 1; it != postal; ++it) joined += (*it)->text;
        std::string expected = (c.company == "Privat" ? "" : c.company + ", ") + c.user + c.street;
        std::replace(expected.begin(), expected.end(), ',', '.');
        EXPECT_EQ(withoutBlanks(joined), withoutBlanks(expected));
        if (c.company == "Privat") {
            ASSERT_EQ(postal - speaker, 3) << "the owner and the street on a line each";
            EXPECT_EQ((*(speaker + 1))->text, c.user) << "a line that fits stands as it is";
            EXPECT_EQ((*(speaker + 1))->font.size, head->font.size);
        }
    }
}

}  // namespace
