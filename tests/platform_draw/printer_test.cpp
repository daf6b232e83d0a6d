// The printer: pages begin with the first drawing, a new page takes effect only when something is
// drawn after it, and the page's user scale may run y either way.
#include <gtest/gtest.h>

#include <QFile>

#include <filesystem>

#include "draw_support.h"
#include "platform/printer.h"

using namespace ui;

namespace {

// Printer::instance() is one object shared by every test. SetUp therefore switches the recorder on
// and sets twips itself each time, rather than relying on what an earlier test left. TearDown
// switches the recorder off again.
class PrinterRecorder : public ::testing::Test {
protected:
    void SetUp() override {
        p.useRecorder(true);
        p.graphics.setScaleMode(ScaleMode::Twips);
    }
    void TearDown() override { p.useRecorder(false); }
    Printer& p = Printer::instance();
};

TEST_F(PrinterRecorder, NothingDrawnSendsNoPage) {
    // A page break with nothing drawn after it opens no page. endDoc returns an empty string here;
    // the device tests below expect it to return the PDF path once a file is written.
    p.newPage();
    EXPECT_EQ(p.endDoc(), "");
    EXPECT_EQ(p.pagesRecorded(), 0);

    // Measuring text and printing an empty line draw nothing either.
    EXPECT_GT(p.graphics.textHeight(), 0);
    // Measuring text only reads the font and must not open a page.
    EXPECT_GT(p.graphics.textWidth("Quarnel"), 0);
    p.graphics.print("");
    p.endDoc();
    EXPECT_EQ(p.pagesRecorded(), 0);
}

TEST_F(PrinterRecorder, NewPageBeforeTheEndAddsNoBlankPage) {
    // 1440 twips make one inch, so the far end of this line lies one inch right and one inch down
    // from the top-left corner.
    p.graphics.line(0, 0, 1440, 1440);
    p.newPage();
    p.endDoc();
    // The page break at 42 is never taken, because nothing is drawn after it.
    ASSERT_EQ(p.pagesRecorded(), 1);
    ASSERT_EQ(p.recordedPage(0)->ops.size(), 1u);
    // Twips of the page: an inch is 600 pixels at 600 dpi.
    EXPECT_DOUBLE_EQ(p.recordedPage(0)->ops[0].points[1].x, 600);
    EXPECT_DOUBLE_EQ(p.recordedPage(0)->ops[0].points[1].y, 600);
}

TEST_F(PrinterRecorder, TwoPagesDrawnGiveTwoPages) {
    p.graphics.currentX = 500;
    p.graphics.print("page one");
    p.newPage();
    // A page break that is taken resets the cursor even though the break itself draws nothing.
    // Here currentX goes from 500 back to 0.
    EXPECT_DOUBLE_EQ(p.graphics.currentX, 0) << "a new page puts the cursor at the top left";
    p.newPage();  // twice: still one page break
    p.graphics.print("page two");
    p.newPage();
    p.endDoc();
    // The breaks at 54 and 56 merge into one. The break at 58 is dropped because endDoc follows
    // it, so 2 pages.
    ASSERT_EQ(p.pagesRecorded(), 2);
    ASSERT_EQ(p.recordedPage(0)->ops.size(), 1u);
    EXPECT_EQ(p.recordedPage(0)->ops[0].text, "page one");
    EXPECT_EQ(p.recordedPage(1)->ops[0].text, "page two");
    // recordedPage gives nullptr for an index past the last recorded page.
    EXPECT_EQ(p.recordedPage(2), nullptr);

    // A second document adds its pages after the first one's.
    p.graphics.pset(10, 10);
    p.endDoc();
    // Pages recorded by earlier documents stay counted, so the new page comes out third (2 + 1).
    EXPECT_EQ(p.pagesRecorded(), 3);
}

TEST_F(PrinterRecorder, PageScaleWithYUpwards) {
    Graphics& g = p.graphics;
    // These are A4 in twips; at 600 dpi the page is 4961 by 7016 pixels, the sizes the
    // expectations below divide by.
    EXPECT_EQ(p.pageWidthTwips(), 11906);
    EXPECT_EQ(p.pageHeightTwips(), 16838);
    g.scale(500, 70, 22000, -100);  // y runs upwards: 70 at the top, -100 at the bottom
    // Trace: (500, -100) is the bottom-left corner, pixel (0, 7016). (22000, 70) is the top-right
    // corner, pixel (4961, 0).
    g.line(500, -100, 22000, 70);
    g.drawWidth = 6;
    // 11250 and -15 are the midpoints of both ranges, so the dot lands at (2480.5, 3508), the page
    // centre. Its width 6 is recorded unchanged.
    g.pset(11250, -15);
    // Graphics state lives on the shared singleton and SetUp does not reset drawWidth, so the test
    // restores it.
    g.drawWidth = 1;
    p.endDoc();
    ASSERT_EQ(p.pagesRecorded(), 1);
    const auto& ops = p.recordedPage(0)->ops;
    ASSERT_EQ(ops.size(), 2u);
    EXPECT_NEAR(ops[0].points[0].x, 0, 1e-6);
    EXPECT_NEAR(ops[0].points[0].y, 7016, 1e-6);
    EXPECT_NEAR(ops[0].points[1].x, 4961, 1e-6);
    EXPECT_NEAR(ops[0].points[1].y, 0, 1e-6);
    EXPECT_NEAR(ops[1].points[0].x, 4961 / 2.0, 1e-6);
    EXPECT_NEAR(ops[1].points[0].y, 7016 / 2.0, 1e-6);
    EXPECT_DOUBLE_EQ(ops[1].width, 6);
}

TEST_F(PrinterRecorder, TextAndPicturesUseThePageScale) {
    Graphics& g = p.graphics;
    // 210 by 297 units span the page's 4961 by 7016 pixels, so x = 20 maps to 20 * 4961 / 210 ≈
    // 472.5 pixels.
    g.scale(0, 0, 210, 297);  // millimetres of the page
    g.font.size = 12;
    g.currentX = 20;
    g.currentY = 20;
    // Passing false keeps the cursor on this line and moves currentX past the text. The next print
    // starts at the value saved in after.
    g.print("Genererat av Quarnel ", false);
    const double after = g.currentX;
    // This print ends the line: currentY moves down one text height.
    g.print("2000");
    EXPECT_GT(after, 20);
    EXPECT_NEAR(g.currentY, 20 + g.textHeight(), 1e-9);
    // The 160 by 50 unit picture should span about 3779.8 by 1181.1 pixels (160 * 4961 / 210 and
    // 50 * 7016 / 297).
    g.paintPicture(Picture::fromSvg("<svg xmlns='http://www.w3.org/2000/svg' width='4' height='4'/>"), 20, 220,
                   160, 50);
    p.endDoc();
    const auto& ops = p.recordedPage(0)->ops;
    ASSERT_EQ(ops.size(), 3u);
    EXPECT_NEAR(ops[0].points[0].x, 20 * 4961 / 210.0, 1e-6);
    EXPECT_NEAR(ops[1].points[0].x, after * 4961 / 210.0, 1e-6);
    EXPECT_EQ(ops[2].kind, "picture");
    EXPECT_NEAR(ops[2].points[1].x - ops[2].points[0].x, 160 * 4961 / 210.0, 1e-6);
    EXPECT_NEAR(ops[2].points[1].y - ops[2].points[0].y, 50 * 7016 / 297.0, 1e-6);
}

// This test drives the real device with the recorder off. It runs only without a default printer,
// so the output goes to the PDF fallback path and never to paper.
TEST(PrinterDevice, WritesAPdfWhenThereIsNoPrinter) {
    drawtest::ensureApp();
    Printer& p = Printer::instance();
    p.useRecorder(false);
    if (p.hasDefaultPrinter()) GTEST_SKIP() << "a real printer is installed; nothing is sent to it";
    const auto dir = std::filesystem::temp_directory_path() / "q2k_platform_draw_pdf";
    // Stale output from an earlier run is removed, so the exists check at 130 tests only this run.
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    const auto pdf = (dir / "utskrift.pdf").string();
    p.setPdfFallbackPath(pdf);

    p.newPage();
    EXPECT_EQ(p.endDoc(), "");
    EXPECT_FALSE(std::filesystem::exists(pdf)) << "an empty document writes nothing";

    // Without the recorder the page size comes from the output device.
    EXPECT_GT(p.pageWidthTwips(), 10000);
    p.graphics.scale(0, 0, 100, 200);
    p.graphics.font.name = "Arial";
    p.graphics.font.size = 24;
    p.graphics.currentX = 10;
    p.graphics.currentY = 10;
    p.graphics.print("Högpassfilter");
    p.graphics.line(10, 50, 90, 50);
    p.graphics.circle(50, 100, 20);
    // This break is followed by a drawing, so it is taken and the file gets two pages.
    p.newPage();
    p.graphics.line(10, 10, 90, 190);
    EXPECT_EQ(p.endDoc(), pdf);
    QFile f(QString::fromStdString(pdf));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray bytes = f.readAll();
    EXPECT_TRUE(bytes.startsWith("%PDF"));
    // "/Type /Page" is counted only when followed by a newline, '>' or a space, so "/Type /Pages"
    // entries are not counted.
    EXPECT_EQ(bytes.count("/Type /Page\n") + bytes.count("/Type /Page>") + bytes.count("/Type /Page "), 2)
        << "two pages";
    f.close();
    std::filesystem::remove_all(dir);
}

}  // namespace

namespace {

// The decompressed content streams of a PDF file, joined.
std::string pdfContent(const std::string& path) {
    QFile f(QString::fromStdString(path));
    if (!f.open(QIODevice::ReadOnly)) return {};
    const QByteArray bytes = f.readAll();
    std::string out;
    for (qsizetype at = bytes.indexOf("stream\n"); at >= 0; at = bytes.indexOf("stream\n", at + 1)) {
        if (at >= 3 && bytes.mid(at - 3, 3) == "end") continue;
        // The stream data begins right after the 7 bytes of "stream\n".
        const qsizetype begin = at + 7, end = bytes.indexOf("endstream", begin);
        if (end < 0) break;
        const QByteArray data = bytes.mid(begin, end - begin);
        // qUncompress wants the length of the result in front (any generous bound will do).
        QByteArray framed;
        const quint32 bound = 1u << 24;
        // This writes the bound as four big-endian bytes, the header qUncompress reads before the
        // zlib data.
        for (int shift = 24; shift >= 0; shift -= 8) framed.append(static_cast<char>((bound >> shift) & 0xff));
        framed.append(data);
        const QByteArray plain = qUncompress(framed);
        // When decompression yields nothing, for example for a stream stored uncompressed, the raw
        // bytes are kept instead.
        out += (plain.isEmpty() ? data : plain).toStdString();
        out += '\n';
    }
    return out;
}

}  // namespace

// A document's first text, in the painter's default black, comes out black even when the
// document before it ended on a coloured line.
TEST(PrinterDevice, EachDocumentStartsWithItsOwnColours) {
    drawtest::ensureApp();
    Printer& p = Printer::instance();
    p.useRecorder(false);
    if (p.hasDefaultPrinter()) GTEST_SKIP() << "a real printer is installed; nothing is sent to it";
    const auto dir = std::filesystem::temp_directory_path() / "q2k_platform_draw_colours";
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    const auto pdf = (dir / "utskrift.pdf").string();
    p.setPdfFallbackPath(pdf);

    p.graphics.scale(0, 0, 100, 200);
    p.graphics.drawWidth = 6;
    // The first document ends on a wide line in palette colour 4, whose component text 200 then
    // finds in the content.
    p.graphics.line(10, 50, 90, 50, paletteColor(4));
    ASSERT_EQ(p.endDoc(), pdf);
    ASSERT_NE(pdfContent(pdf).find("0.50196"), std::string::npos) << "the dark red is seen in the content";

    // Scale and pen width persist on the singleton between documents, so they are set again for
    // the second one.
    p.graphics.scale(0, 0, 100, 200);
    p.graphics.drawWidth = 1;
    p.graphics.foreColor = paletteColor(0);
    p.graphics.font.name = "Arial";
    p.graphics.font.size = 24;
    p.graphics.currentX = 10;
    p.graphics.currentY = 10;
    p.graphics.print("Tvåvägsfilter");
    ASSERT_EQ(p.endDoc(), pdf);
    const std::string content = pdfContent(pdf);
    // On failure, the first 600 characters of the content are shown to help find where the colour
    // crept in.
    EXPECT_EQ(content.find("0.50196"), std::string::npos) << content.substr(0, 600);
    std::filesystem::remove_all(dir);
}
