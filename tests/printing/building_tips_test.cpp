// The building-tips page: the advice of each language with the owner's details under it, one line
// under the other in Courier New, every line on the page.
#include "print_fixture.h"

#include <algorithm>
#include <string>

#include "model/text.h"
#include "printing/printing.h"

using namespace q2k;

namespace {

TEST(BuildingTipsLines, AdviceThenTwoEmptyLinesThenTheFourOwnerLines) {
    struct Case {
        bool english;
        std::size_t advice;
        const char* heading;
        const char* last;
    };
    OwnerDetails o;
    o.userCompany = "Privat";
    o.userName = "Anna Berg";
    o.userStreet = "";
    o.userPostal = "123 45 Lund";
    for (const Case& c : {Case{true, 22, "Some god advice to think abaout when building a box",
                               "Nothing, no mat or anything else, may block the ports."},
                          Case{false, 50, "DIVERSE TÄNKBARA TIPS FRÅN TREGOLT INNAN BYGGET!",
                               "Dina ritningar kommer från:"}}) {
        const std::vector<std::string> lines = buildingTipsLines(c.english, o);
        ASSERT_EQ(lines.size(), c.advice + 2 + 4);
        EXPECT_EQ(lines[0], "");
        EXPECT_EQ(lines[1], "");
        EXPECT_EQ(lines[2], c.heading);
        EXPECT_EQ(lines[3], "");
        EXPECT_EQ(lines[c.advice - 1], c.last);
        EXPECT_EQ(lines[c.advice], "");
        EXPECT_EQ(lines[c.advice + 1], "");
        EXPECT_EQ(lines[c.advice + 2], "    Privat");
        EXPECT_EQ(lines[c.advice + 3], "    Anna Berg");
        EXPECT_EQ(lines[c.advice + 4], "    ") << "an empty field prints four blanks";
        EXPECT_EQ(lines[c.advice + 5], "    123 45 Lund");
        // Lines that fit the page's width in 12-point Courier New.
        for (const std::string& line : lines) EXPECT_LE(charCount(line), 66u) << line;
    }
    // Swedish paragraphs begin with three blanks.
    EXPECT_EQ(buildingTipsAdvice(false)[4].rfind("   ", 0), 0u);
}

class BuildingTipsPage : public q2k::testing::PrintTest {};

TEST_F(BuildingTipsPage, EveryLineOnThePageOneUnderTheOther) {
    for (int english : {-1, 0}) {
        shell().englishUi = static_cast<std::int16_t>(english);
        printer().useRecorder(true);
        printBuildingTips();
        printer().endDoc();
        ASSERT_EQ(printer().pagesRecorded(), 1);
        const ui::RecordingCanvas& p = page(0);
        const auto* heading = findText(p, buildingTipsAdvice(english != 0)[2]);
        ASSERT_NE(heading, nullptr);
        EXPECT_EQ(heading->font.name, "Courier New");
        // x = 0 of a scale from -10 to 100 across the page.
        EXPECT_NEAR(heading->points[0].x, 10.0 / 110 * 4961, 0.5);
        double lastY = -1;
        const ui::RecordingCanvas::Op* last = nullptr;
        for (const auto& op : p.ops) {
            ASSERT_EQ(op.kind, "text");
            EXPECT_GT(op.points[0].y, lastY);
            lastY = op.points[0].y;
            last = &op;
        }
        ASSERT_NE(last, nullptr);
        EXPECT_EQ(last->text, "    123 45 Lund");
        EXPECT_LT(last->points[0].y + p.textHeight(last->font), 7016) << "the last line is on the page";
        // The heading is the third line: two line heights below the top.
        EXPECT_NEAR(heading->points[0].y, 2 * p.textHeight(heading->font), 0.5);
    }
}

}  // namespace

namespace {

// Owner details longer than the page's width go on over further lines: every line stays on the
// page and nothing of the details is lost.
TEST_F(BuildingTipsPage, LongOwnerDetailsWrapOnThePage) {
    struct Case {
        const char* name;
        std::string company, user;
    };
    const Case cases[] = {
        {"a 71-character company", "Tregolts Ljud och Bild Aktiebolag, Avdelningen for Bilhogtalare Norrort", "Anna Berg"},
        {"one word wider than the page", std::string(150, 'X'), "Anna Berg"},
        {"both long", "Ljudbolaget i Norra Sverige med Filialer i Sodra och Mellersta Sverige AB",
         "Anna-Karin Bergstrom-Lindqvist von Hohenzollern-Sigmaringen af Wetterstedt Junior"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        nextCase(c.company, c.user);
        printBuildingTips();
        printer().endDoc();
        const ui::RecordingCanvas& p = page(0);
        std::string joined;
        bool inOwner = false;
        for (const auto& op : p.ops) {
            EXPECT_LE(op.points[0].x + p.textWidth(op.text, op.font), p.width()) << op.text;
            EXPECT_LT(op.points[0].y + p.textHeight(op.font), p.height()) << op.text;
            if (op.text.rfind("    ", 0) == 0 && op.text.size() > 4 && c.company.find(op.text.substr(4, 10)) != std::string::npos)
                inOwner = true;
            if (inOwner) joined += op.text.substr(op.text.rfind("    ", 0) == 0 ? 4 : 0);
        }
        std::string expected = c.company + c.user;
        EXPECT_NE(withoutBlanks(joined).find(withoutBlanks(expected)), std::string::npos) << joined;
    }
}

}  // namespace
