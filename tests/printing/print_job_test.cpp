// The print command, the print dialog and its job: the ticks, the order of the pages, one job at
// a time, the filter view, the printer set-up, a job that cannot be printed, and a real PDF.
#include "print_fixture.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <memory>
#include <regex>

#include <QThreadPool>

#include "model/enums.h"
#include "printing/printing.h"
#include "resources/file_messages.h"
#include "forms/print_dialog.h"
#include "tests/support/deadline.h"
#include "tests/support/full_disk.h"

using namespace q2k;

namespace {

class PrintJob : public q2k::testing::PrintTest {
protected:
    void SetUp() override {
        PrintTest::SetUp();
        ui::setHost(&host_);
        mainWindow().tag.clear();
        shell().englishUi = 0;  // the pages in Swedish unless a case says otherwise
        shell().printDrawingTicked = shell().printCalculationTicked = shell().printTipsTicked = 0;
    }
    void TearDown() override {
        closePrintDialog();  // a case that leaves it open must not hand it to the next
        ui::setDoEventsHook(nullptr);
        ui::setHost(nullptr);
        PrintTest::TearDown();
    }

    // Opens the dialog as the menu item does and sets the three ticks.
    PrintDialog& openAndTick(int drawing, int calculation, int tips) {
        mainWindow().printDialogItem.userClick();
        PrintDialog& d = printDialog();
        EXPECT_TRUE(d.isVisible());
        d.drawingCheck.setValue(drawing);
        d.calculationCheck.setValue(calculation);
        d.buildingTipsCheck.setValue(tips);
        return d;
    }
    static bool pageHasText(int k, const std::string& text) { return findText(page(k), text) != nullptr; }
    static std::string readBytes(const std::filesystem::path& p) {
        std::ifstream in(p, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    std::string message(FileMessage kind, bool english) const {
        return "msg:Quarnel 2000:" + fileMessage(kind, (programFolder() / "ritning.dxf").string(), english);
    }

    ui::ScriptedHost host_;
};

TEST_F(PrintJob, AllThreeTickedGiveOneJobOfThreePagesInOrder) {
    openAndTick(1, 1, 1).okButton.userClick();
    ASSERT_EQ(printer().pagesRecorded(), 3);
    EXPECT_TRUE(pageHasText(0, "800")) << "the construction drawing first";
    EXPECT_TRUE(pageHasText(1, "Genererat av Quarnel ")) << "the calculation page second";
    EXPECT_TRUE(pageHasText(2, "DIVERSE TÄNKBARA TIPS FRÅN TREGOLT INNAN BYGGET!")) << "the tips last";
    EXPECT_TRUE(std::filesystem::exists(programFolder() / "ritning.dxf"));
    // The ticks are remembered, a redraw is posted and the dialog is closed.
    EXPECT_EQ(shell().printDrawingTicked, 1);
    EXPECT_EQ(shell().printCalculationTicked, 1);
    EXPECT_EQ(shell().printTipsTicked, 1);
    EXPECT_EQ(mainWindow().tag, MainWindowTag::RedrawRequested);
    EXPECT_FALSE(printDialog().isVisible());
    EXPECT_TRUE(host_.log.empty()) << "no message for a job that printed";
}

TEST_F(PrintJob, OnlyTheTipsTickedDoesNotRebuildTheDrawingFile) {
    const auto dxf = programFolder() / "ritning.dxf";
    ASSERT_FALSE(std::filesystem::exists(dxf));
    openAndTick(0, 0, 1).okButton.userClick();
    EXPECT_FALSE(std::filesystem::exists(dxf));
    ASSERT_EQ(printer().pagesRecorded(), 1);
    EXPECT_TRUE(pageHasText(0, "Dina ritningar kommer från:"));
    EXPECT_EQ(shell().printDrawingTicked, 0);
    EXPECT_EQ(shell().printTipsTicked, 1);
}

TEST_F(PrintJob, NothingTickedEndsAnEmptyJobAndRemembersTheZeros) {
    shell().printCalculationTicked = 1;
    openAndTick(0, 0, 0).okButton.userClick();
    EXPECT_EQ(printer().pagesRecorded(), 0);
    EXPECT_EQ(shell().printCalculationTicked, 0);
    EXPECT_FALSE(printDialog().isVisible());
}

TEST_F(PrintJob, AbortAndTheCloseBoxKeepTheTicksOfTheLastOk) {
    openAndTick(0, 1, 0).okButton.userClick();
    struct Close {
        const char* how;
        void (*close)(PrintDialog&);
    };
    for (const Close& c : {Close{"Avbryt", [](PrintDialog& d) { d.cancelButton.userClick(); }},
                           Close{"close box", [](PrintDialog& d) { d.userClose(); }}}) {
        mainWindow().tag.clear();
        openAndTick(1, 0, 1);
        c.close(printDialog());
        EXPECT_FALSE(printDialog().isVisible()) << c.how;
        EXPECT_EQ(mainWindow().tag, MainWindowTag::RedrawRequested) << c.how;
        EXPECT_EQ(shell().printDrawingTicked, 0) << c.how;
        EXPECT_EQ(shell().printCalculationTicked, 1) << c.how;
        EXPECT_EQ(shell().printTipsTicked, 0) << c.how;
        // The next opening shows the ticks of the last "OK".
        mainWindow().printButton.userClick();
        EXPECT_EQ(printDialog().drawingCheck.value(), 0) << c.how;
        EXPECT_EQ(printDialog().calculationCheck.value(), 1) << c.how;
        EXPECT_EQ(printDialog().buildingTipsCheck.value(), 0) << c.how;
        printDialog().cancelButton.userClick();
    }
    EXPECT_EQ(printer().pagesRecorded(), 1) << "only the first OK printed";
}

TEST_F(PrintJob, DialogCaptionsAndPlaceInBothLanguages) {
    struct Case {
        int english;
        const char* caption;
        const char* frame;
        const char* ticks[3];
        const char* abort;
    };
    const Case cases[] = {
        {0, "Skriv ut", "Välj utskrift", {"Konstruktionsritning", "Beräkning", "Byggbeskrivning"}, "Avbryt"},
        {-1, "Print", "Choose printouts", {"Print construction", "Print calculation", "Print Building instruction."}, "Abort"},
    };
    mainWindow().move(3000, 2000, 9750, 7000);
    for (const Case& c : cases) {
        shell().englishUi = static_cast<std::int16_t>(c.english);
        runPrintCommand();
        PrintDialog& d = printDialog();
        EXPECT_EQ(d.caption(), c.caption);
        EXPECT_EQ(d.printoutFrame.caption(), c.frame);
        EXPECT_EQ(d.drawingCheck.caption(), c.ticks[0]);
        EXPECT_EQ(d.calculationCheck.caption(), c.ticks[1]);
        EXPECT_EQ(d.buildingTipsCheck.caption(), c.ticks[2]);
        EXPECT_EQ(d.cancelButton.caption(), c.abort);
        EXPECT_EQ(d.printerSetupButton.caption(), "Skrivarinställning") << "the set-up keeps its Swedish caption";
        EXPECT_EQ(d.okButton.caption(), "OK");
        EXPECT_EQ(d.left(), 3000 + 540);
        EXPECT_EQ(d.top(), 2000 + 740);
        EXPECT_EQ(d.width(), 2880);
        EXPECT_EQ(d.height(), 2145);
        EXPECT_TRUE(d.drawingCheck.font().bold);
        EXPECT_FALSE(d.isModalShown()) << "the dialog is modeless";
        d.cancelButton.userClick();
    }
}

TEST_F(PrintJob, PrinterSetUpFromTheMenuAndFromTheDialog) {
    mainWindow().printerSetupItem.userClick();
    mainWindow().printDialogItem.userClick();
    printDialog().printerSetupButton.userClick();
    EXPECT_EQ(host_.log, (std::vector<std::string>{"printer", "printer"}));
    EXPECT_TRUE(printDialog().isVisible()) << "the set-up leaves the dialog open";
}

TEST_F(PrintJob, TheFilterViewPrintsNothingOfTheBox) {
    openAndTick(1, 1, 1);
    mainWindow().filterViewCheck.setValue(1);  // the filter view is on
    printDialog().okButton.userClick();
    EXPECT_EQ(printer().pagesRecorded(), 0);
    EXPECT_FALSE(printDialog().isVisible());
    EXPECT_FALSE(std::filesystem::exists(programFolder() / "ritning.dxf"));
    EXPECT_EQ(shell().printDrawingTicked, 0) << "the ticks are not taken";

    // The print command there opens no dialog.
    mainWindow().printButton.userClick();
    EXPECT_FALSE(printDialog().isVisible());

    // Entering the filter view closes an open dialog.
    mainWindow().filterViewCheck.setValue(0);
    mainWindow().printDialogItem.userClick();
    closePrintDialog();
    EXPECT_FALSE(printDialog().isVisible());
}

TEST_F(PrintJob, ASecondOkOrPrintCommandDuringTheJobStartsNoSecondJob) {
    // The drawing build yields to pending events; a press served then finds the job running.
    int served = 0;
    ui::setDoEventsHook([&] {
        ++served;
        EXPECT_TRUE(printJobRunning());
        printDialog().okButton.userClick();
        mainWindow().printButton.userClick();
        mainWindow().printDialogItem.userClick();
    });
    openAndTick(1, 0, 0).okButton.userClick();
    ui::setDoEventsHook(nullptr);
    EXPECT_GT(served, 0);
    EXPECT_FALSE(printJobRunning());
    EXPECT_EQ(printer().pagesRecorded(), 1) << "one drawing page, one job";
    EXPECT_FALSE(printDialog().isVisible());
}

// ---------------------------------------------------------------- real jobs

class RealPrintJob : public PrintJob {
protected:
    void SetUp() override {
        PrintJob::SetUp();
        printer().useRecorder(false);
        printer().setPdfFallbackPath("");
        if (printer().hasDefaultPrinter()) GTEST_SKIP() << "a real printer is installed; nothing is sent to it";
    }
    void TearDown() override {
        printer().setPdfFallbackPath("");
        PrintJob::TearDown();
    }
    std::filesystem::path pdf() const { return programFolder() / "utskrift.pdf"; }
    // Files of the program folder that are part of a printout but not the printout itself.
    std::vector<std::string> strayFiles() const {
        std::vector<std::string> out;
        for (const auto& e : std::filesystem::directory_iterator(programFolder())) {
            const std::string name = e.path().filename().string();
            if (name.find("utskrift") != std::string::npos && name != "utskrift.pdf") out.push_back(name);
        }
        return out;
    }
};

std::string run(const std::string& command) {
    std::string out;
    std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
    if (!pipe) return out;
    char buf[4096];
    while (std::size_t n = std::fread(buf, 1, sizeof buf, pipe.get())) out.append(buf, n);
    return out;
}

TEST_F(RealPrintJob, AllThreeTickedWriteThreeA4PagesToThePdfInTheProgramFolder) {
    const auto pdf = programFolder() / "utskrift.pdf";
    openAndTick(1, 1, 1).okButton.userClick();
    ASSERT_TRUE(std::filesystem::exists(pdf));
    EXPECT_TRUE(host_.log.empty());

    const std::string info = run("pdfinfo '" + pdf.string() + "' 2>&1");
    EXPECT_NE(info.find("Pages:           3"), std::string::npos) << info;
    EXPECT_NE(info.find("(A4)"), std::string::npos) << info;
    const char* expected[] = {"Ritningen gjord med Quarnel 2000", "Genererat av Quarnel", "DIVERSE TÄNKBARA TIPS"};
    for (int k = 1; k <= 3; ++k) {
        const std::string text = run("pdftotext -f " + std::to_string(k) + " -l " + std::to_string(k) + " '" +
                                     pdf.string() + "' - 2>&1");
        EXPECT_NE(text.find(expected[k - 1]), std::string::npos) << "page " << k << ":\n" << text;
    }

    // The next job replaces the file whole.
    openAndTick(0, 0, 1).okButton.userClick();
    EXPECT_NE(run("pdfinfo '" + pdf.string() + "' 2>&1").find("Pages:           1"), std::string::npos);
}

// The fonts of the printed pages are the faces the font system gives for the names asked for:
// the drawing and the calculation page in Arial's (Liberation Sans), the tips page in Courier
// New's monospace face (Liberation Mono) alone.
TEST_F(RealPrintJob, EachPageIsPrintedInTheFaceOfItsFontName) {
    openAndTick(1, 1, 1).okButton.userClick();
    auto fonts = [&](int first, int last) {
        return run("pdffonts -f " + std::to_string(first) + " -l " + std::to_string(last) + " '" + pdf().string() +
                   "' 2>&1");
    };
    const std::string drawingAndCalculation = fonts(1, 2);
    const std::string tips = fonts(3, 3);
    if (drawingAndCalculation.find("name") == std::string::npos) GTEST_SKIP() << "no pdffonts: " << drawingAndCalculation;
    EXPECT_NE(drawingAndCalculation.find("LiberationSans"), std::string::npos) << drawingAndCalculation;
    EXPECT_EQ(drawingAndCalculation.find("DejaVu"), std::string::npos) << drawingAndCalculation;
    EXPECT_NE(tips.find("LiberationMono"), std::string::npos) << tips;
    EXPECT_EQ(tips.find("LiberationSans"), std::string::npos) << tips;
    EXPECT_EQ(tips.find("DejaVu"), std::string::npos) << tips;
}

// A long owner line in the printed drawing's title block stays inside the drawing's frame, with
// its 10 mm of paper around it, above the street line under it, and is printed whole.
TEST_F(RealPrintJob, ALongOwnerLineStaysInsideThePrintedDrawing) {
    owner().userCompany = "Ljudteknik och Bilstereo Aktiebolag i Sodra Sverige och Skane";
    owner().userName = "Karl-Johan Andersson-Lindqvist";
    openAndTick(1, 0, 0).okButton.userClick();
    const std::string words = run("pdftotext -bbox -f 1 -l 1 '" + pdf().string() + "' - 2>&1");
    if (words.find("<word") == std::string::npos) GTEST_SKIP() << "no pdftotext: " << words;
    const double pageWidth = 595.28, margin = 10 / 25.4 * 72;
    std::string joined;
    double ownerBottom = 0, streetTop = 1e9;
    const std::regex word(R"re(<word xMin="[0-9.]+" yMin="([0-9.]+)" xMax="([0-9.]+)" yMax="([0-9.]+)">([^<]*)</word>)re");
    for (auto it = std::sregex_iterator(words.begin(), words.end(), word); it != std::sregex_iterator(); ++it) {
        const std::string text = (*it)[4];
        EXPECT_LT(std::stod((*it)[2]), pageWidth - margin) << text;
        joined += text + " ";
        if (owner().userCompany.find(text) != std::string::npos || owner().userName.find(text) != std::string::npos)
            ownerBottom = std::max(ownerBottom, std::stod((*it)[3]));
        if (text == "Storgatan") streetTop = std::stod((*it)[1]);
    }
    EXPECT_NE(joined.find("Ljudteknik och Bilstereo Aktiebolag i Sodra Sverige och Skane. Karl-Johan Andersson-Lindqvist"),
              std::string::npos)
        << joined;
    EXPECT_LE(ownerBottom, streetTop);
}

TEST_F(RealPrintJob, AJobThatCannotBeWrittenSaysSoNamingTheFile) {
    struct Case {
        int english;
        const char* before;
    };
    for (const Case& c : {Case{0, "Utskriften kunde inte skrivas till "}, Case{-1, "The printout could not be written to "}}) {
        shell().englishUi = static_cast<std::int16_t>(c.english);
        host_.log.clear();
        const auto pdf = programFolder() / "no such folder" / "utskrift.pdf";
        printer().setPdfFallbackPath(pdf.string());
        openAndTick(0, 0, 1).okButton.userClick();
        EXPECT_EQ(host_.log, (std::vector<std::string>{"msg:Quarnel 2000:" + std::string(c.before) + pdf.string() + "."}));
        EXPECT_FALSE(printDialog().isVisible()) << "the dialog closes all the same";
        EXPECT_EQ(shell().printTipsTicked, 1);
    }
    EXPECT_EQ(fileMessage(FileMessage::NotSentToPrinter, "", false), "Utskriften kunde inte skickas till skrivaren.");
    EXPECT_EQ(fileMessage(FileMessage::NotSentToPrinter, "", true), "The printout could not be sent to the printer.");
}

// A job that cannot be written (the disk is full) keeps the previous printout whole and readable
// and says so; the ticks are the user's choice and are remembered all the same.
TEST_F(RealPrintJob, AJobOnAFullDiskKeepsThePreviousPrintoutAndSaysSo) {
    openAndTick(0, 0, 1).okButton.userClick();
    const std::string earlier = readBytes(pdf());
    ASSERT_GT(earlier.size(), 1000u);
    ASSERT_TRUE(host_.log.empty());

    shell().englishUi = -1;
    {
        const q2k::testing::DiskFullBeyond full(earlier.size() / 2);
        openAndTick(0, 1, 1).okButton.userClick();
    }
    EXPECT_EQ(host_.log, (std::vector<std::string>{"msg:Quarnel 2000:The printout could not be written to " +
                                                   pdf().string() + "."}));
    EXPECT_EQ(readBytes(pdf()), earlier) << "the previous printout is whole";
    EXPECT_NE(run("pdfinfo '" + pdf().string() + "' 2>&1").find("Pages:           1"), std::string::npos);
    EXPECT_EQ(strayFiles(), std::vector<std::string>{}) << "no part-written file is left";
    EXPECT_EQ(shell().printCalculationTicked, 1);
    EXPECT_EQ(shell().printTipsTicked, 1);
}

// Each job writes a new file and renames it over the printout: the previous file is never cut
// short or rewritten in place, so a job cut off at any point leaves the old or the new printout
// whole. A name that still holds the old file (a second link to it) keeps it unchanged.
TEST_F(RealPrintJob, EachJobReplacesThePrintoutByRenamingANewFileOverIt) {
    openAndTick(0, 0, 1).okButton.userClick();
    const std::string earlier = readBytes(pdf());
    ASSERT_FALSE(earlier.empty());
    std::filesystem::create_hard_link(pdf(), programFolder() / "earlier.pdf");
    struct stat before {};
    ASSERT_EQ(::stat(pdf().c_str(), &before), 0);

    openAndTick(1, 1, 1).okButton.userClick();
    EXPECT_TRUE(host_.log.empty());
    struct stat after {};
    ASSERT_EQ(::stat(pdf().c_str(), &after), 0);
    EXPECT_NE(after.st_ino, before.st_ino) << "a new file took the printout's name";
    EXPECT_EQ(readBytes(programFolder() / "earlier.pdf"), earlier) << "the old file was not touched";
    EXPECT_NE(run("pdfinfo '" + pdf().string() + "' 2>&1").find("Pages:           3"), std::string::npos);
    EXPECT_EQ(strayFiles(), std::vector<std::string>{});
}

// An empty job (nothing ticked) prints nothing and writes nothing: the previous printout stays.
TEST_F(RealPrintJob, AnEmptyJobWritesNothing) {
    openAndTick(0, 0, 1).okButton.userClick();
    const std::string earlier = readBytes(pdf());
    openAndTick(0, 0, 0).okButton.userClick();
    EXPECT_EQ(readBytes(pdf()), earlier);
    EXPECT_TRUE(host_.log.empty());
    EXPECT_EQ(shell().printTipsTicked, 0);
}

// A construction drawing that cannot be rebuilt is not printed from the file of an earlier
// design: the job says why, in the interface language, and prints the other ticked pages.
TEST_F(PrintJob, ADrawingThatCannotBeRebuiltIsLeftOutAndTheUserIsTold) {
    struct Case {
        const char* what;
        std::int16_t english;
        FileMessage said;
        void (*spoil)(const std::filesystem::path& folder);
        void (*undo)(const std::filesystem::path& folder);
    };
    const Case cases[] = {
        {"the disk is full", 0, FileMessage::DrawingNotPrinted, nullptr, nullptr},
        {"the drawing file cannot be replaced", -1, FileMessage::DrawingNotPrinted,
         [](const std::filesystem::path& folder) {
             std::filesystem::remove(folder / "ritning.dxf");
             std::filesystem::create_directory(folder / "ritning.dxf");
         },
         [](const std::filesystem::path& folder) { std::filesystem::remove_all(folder / "ritning.dxf"); }},
        {"the box is too large for the drawing", 0, FileMessage::DrawingTooLargeToPrint,
         [](const std::filesystem::path&) { box().boxWidth = "40000"; },
         [](const std::filesystem::path&) { box().boxWidth = "800"; }},
        {"the box is too large for the drawing, in English", -1, FileMessage::DrawingTooLargeToPrint,
         [](const std::filesystem::path&) { box().boxWidth = "40000"; },
         [](const std::filesystem::path&) { box().boxWidth = "800"; }},
    };
    const auto dxf = programFolder() / "ritning.dxf";
    struct Restore {
        ~Restore() {
            box().setType(BoxType::Vented);
            box().boxWidth = "800";
        }
    } restore;
    int pages = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The vented box of the first run is printed, then the design becomes a sealed box.
        box().setType(BoxType::Vented);
        openAndTick(1, 0, 0).okButton.userClick();
        ASSERT_EQ(printer().pagesRecorded(), ++pages);
        const std::string vented = readBytes(dxf);
        box().setType(BoxType::Sealed);

        shell().englishUi = c.english;
        host_.log.clear();
        if (c.spoil) c.spoil(programFolder());
        {
            std::unique_ptr<q2k::testing::DiskFullBeyond> full;
            if (!c.spoil) full = std::make_unique<q2k::testing::DiskFullBeyond>(vented.size() / 4);
            openAndTick(1, 0, 1).okButton.userClick();
        }
        EXPECT_EQ(host_.log, (std::vector<std::string>{message(c.said, c.english != 0)}));
        ASSERT_EQ(printer().pagesRecorded(), pages + 1) << "the tips page only";
        EXPECT_TRUE(pageHasText(pages, buildingTipsAdvice(c.english != 0).at(2))) << "the tips page";
        EXPECT_FALSE(pageHasText(pages, "Ritningen gjord med Quarnel 2000 från"));
        EXPECT_FALSE(pageHasText(pages, "Drawing made with Quarnel 2000 from"));
        if (!c.spoil || c.said == FileMessage::DrawingTooLargeToPrint) {
            EXPECT_EQ(readBytes(dxf), vented) << "the last drawing file stays";
        }
        EXPECT_EQ(shell().printDrawingTicked, 1);
        ++pages;
        if (c.undo) c.undo(programFolder());
    }
    EXPECT_EQ(fileMessage(FileMessage::DrawingTooLargeToPrint, "", false),
              "Konstruktionsritningen skrivs inte ut: lådan är för stor för ritningen.");
}

// The scratch file or the drawing file named by a pipe that nobody reads: the job goes on at once,
// says that the construction drawing is not printed because the drawing file could not be
// written, and prints its other pages. The pipe stays a pipe.
TEST_F(PrintJob, APipeInPlaceOfTheDrawingFilesDoesNotHoldTheJobUp) {
    // The job's child prints with this thread only.
    if (QThreadPool* pool = QThreadPool::globalInstance()) pool->waitForDone();
    for (const char* name : {"ritning.tmp", "ritning.dxf"}) {
        SCOPED_TRACE(name);
        const std::filesystem::path pipe = programFolder() / name;
        std::filesystem::remove(pipe);
        ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
        const q2k::testing::ChildRun run = q2k::testing::runWithin(60, [&] {
            host_.log.clear();
            openAndTick(1, 0, 1).okButton.userClick();
            std::string said;
            for (const std::string& line : host_.log) said += line + "\n";
            said += std::to_string(printer().pagesRecorded()) + " page";
            if (printer().pagesRecorded() == 1 && pageHasText(0, buildingTipsAdvice(false).at(2))) said += ", the tips";
            return said;
        });
        ASSERT_TRUE(run.finished) << run.how;
        EXPECT_EQ(run.report, message(FileMessage::DrawingNotPrinted, false) + "\n1 page, the tips");
        EXPECT_EQ(std::filesystem::status(pipe).type(), std::filesystem::file_type::fifo);
        std::filesystem::remove(pipe);
    }
}

// The printed drawing's texts are sized with the drawing, as the exported file gives them: the
// title block's lines stand apart and the height dimension stays left of the box, whatever the
// box's width.
TEST_F(PrintJob, PrintedDrawingTextsAreSizedWithTheDrawing) {
    const ui::ImageCanvas measure(1, 1, 600);  // the real fonts at the recorder's resolution
    struct Restore {
        ~Restore() { mainWindow().widthBox.setText("800"); }
    } restore;
    int pages = 0;
    for (const char* width : {"800", "2000", "4000"}) {
        SCOPED_TRACE(width);
        mainWindow().widthBox.setText(width);
        ASSERT_EQ(box().boxWidth.value(), std::stod(width));
        openAndTick(1, 0, 0).okButton.userClick();
        ASSERT_EQ(printer().pagesRecorded(), ++pages);
        const ui::RecordingCanvas& p = page(pages - 1);

        const auto* head = findText(p, "Ritningen gjord med Quarnel 2000 från");
        ASSERT_NE(head, nullptr);
        std::vector<const ui::RecordingCanvas::Op*> title;
        for (const auto& op : p.ops)
            if (op.kind == "text" && std::abs(op.points[0].x - head->points[0].x) < 0.5) title.push_back(&op);
        ASSERT_EQ(title.size(), 10u);
        std::sort(title.begin(), title.end(), [](auto* a, auto* b) { return a->points[0].y < b->points[0].y; });
        for (std::size_t k = 1; k < title.size(); ++k)
            EXPECT_LE(title[k - 1]->points[0].y + measure.textHeight(title[k - 1]->font), title[k]->points[0].y)
                << "\"" << title[k - 1]->text << "\" runs into \"" << title[k]->text << "\"";

        // The box's outline is drawn first; the height dimension's text ("480") lies left of it.
        const auto outline = std::find_if(p.ops.begin(), p.ops.end(), [](const auto& op) { return op.kind == "line"; });
        ASSERT_NE(outline, p.ops.end());
        const auto* height = findText(p, "480");
        ASSERT_NE(height, nullptr);
        EXPECT_LT(height->points[0].x + measure.textWidth(height->text, height->font), outline->points[0].x);
        EXPECT_GE(height->font.size, 3);
    }
}

}  // namespace
