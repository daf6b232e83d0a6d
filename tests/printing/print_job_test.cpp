// The print command, the print dialog and its job: the ticks, the order of the pages, one job at
// a time, the filter view, the printer set-up, a job that cannot be printed, and a real PDF.
#include "print_fixture.h"

#include <cstdio>
#include <fstream>
#include <memory>

#include "model/enums.h"
#include "printing/printing.h"
#include "resources/file_messages.h"
#include "forms/form10.h"

using namespace q2k;

namespace {

class PrintJob : public q2k::testing::PrintTest {
protected:
    void SetUp() override {
        PrintTest::SetUp();
        ui::setHost(&host_);
        form1().tag.clear();
        shell().englishUi = 0;  // the pages in Swedish unless a case says otherwise
    }
    void TearDown() override {
        ui::setDoEventsHook(nullptr);
        ui::setHost(nullptr);
        PrintTest::TearDown();
    }

    // Opens the dialog as the menu item does and sets the three ticks.
    Form10& openAndTick(int drawing, int calculation, int tips) {
        form1().skriv2.userClick();
        Form10& d = form10();
        EXPECT_TRUE(d.isVisible());
        d.Check1.setValue(drawing);
        d.Check2.setValue(calculation);
        d.Check3.setValue(tips);
        return d;
    }
    static bool pageHasText(int k, const std::string& text) { return findText(page(k), text) != nullptr; }

    ui::ScriptedHost host_;
};

TEST_F(PrintJob, AllThreeTickedGiveOneJobOfThreePagesInOrder) {
    openAndTick(1, 1, 1).Command3d1.userClick();
    ASSERT_EQ(printer().pagesRecorded(), 3);
    EXPECT_TRUE(pageHasText(0, "800")) << "the construction drawing first";
    EXPECT_TRUE(pageHasText(1, "Genererat av Quarnel ")) << "the calculation page second";
    EXPECT_TRUE(pageHasText(2, "DIVERSE TÄNKBARA TIPS FRÅN TREGOLT INNAN BYGGET!")) << "the tips last";
    EXPECT_TRUE(std::filesystem::exists(programFolder() / "ritning.dxf"));
    // The ticks are remembered, a redraw is posted and the dialog is closed.
    EXPECT_EQ(shell().printDrawingTicked, 1);
    EXPECT_EQ(shell().printCalculationTicked, 1);
    EXPECT_EQ(shell().printTipsTicked, 1);
    EXPECT_EQ(form1().tag, MainWindowTag::RedrawRequested);
    EXPECT_FALSE(form10().isVisible());
    EXPECT_TRUE(host_.log.empty()) << "no message for a job that printed";
}

TEST_F(PrintJob, OnlyTheTipsTickedDoesNotRebuildTheDrawingFile) {
    const auto dxf = programFolder() / "ritning.dxf";
    ASSERT_FALSE(std::filesystem::exists(dxf));
    openAndTick(0, 0, 1).Command3d1.userClick();
    EXPECT_FALSE(std::filesystem::exists(dxf));
    ASSERT_EQ(printer().pagesRecorded(), 1);
    EXPECT_TRUE(pageHasText(0, "Dina ritningar kommer från:"));
    EXPECT_EQ(shell().printDrawingTicked, 0);
    EXPECT_EQ(shell().printTipsTicked, 1);
}

TEST_F(PrintJob, NothingTickedEndsAnEmptyJobAndRemembersTheZeros) {
    shell().printCalculationTicked = 1;
    openAndTick(0, 0, 0).Command3d1.userClick();
    EXPECT_EQ(printer().pagesRecorded(), 0);
    EXPECT_EQ(shell().printCalculationTicked, 0);
    EXPECT_FALSE(form10().isVisible());
}

TEST_F(PrintJob, AbortAndTheCloseBoxKeepTheTicksOfTheLastOk) {
    openAndTick(0, 1, 0).Command3d1.userClick();
    struct Close {
        const char* how;
        void (*close)(Form10&);
    };
    for (const Close& c : {Close{"Avbryt", [](Form10& d) { d.Command3d2.userClick(); }},
                           Close{"close box", [](Form10& d) { d.userClose(); }}}) {
        form1().tag.clear();
        openAndTick(1, 0, 1);
        c.close(form10());
        EXPECT_FALSE(form10().isVisible()) << c.how;
        EXPECT_EQ(form1().tag, MainWindowTag::RedrawRequested) << c.how;
        EXPECT_EQ(shell().printDrawingTicked, 0) << c.how;
        EXPECT_EQ(shell().printCalculationTicked, 1) << c.how;
        EXPECT_EQ(shell().printTipsTicked, 0) << c.how;
        // The next opening shows the ticks of the last "OK".
        form1().Image21.userClick();
        EXPECT_EQ(form10().Check1.value(), 0) << c.how;
        EXPECT_EQ(form10().Check2.value(), 1) << c.how;
        EXPECT_EQ(form10().Check3.value(), 0) << c.how;
        form10().Command3d2.userClick();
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
    form1().move(3000, 2000, 9750, 7000);
    for (const Case& c : cases) {
        shell().englishUi = static_cast<std::int16_t>(c.english);
        runPrintCommand();
        Form10& d = form10();
        EXPECT_EQ(d.caption(), c.caption);
        EXPECT_EQ(d.Frame3d1.caption(), c.frame);
        EXPECT_EQ(d.Check1.caption(), c.ticks[0]);
        EXPECT_EQ(d.Check2.caption(), c.ticks[1]);
        EXPECT_EQ(d.Check3.caption(), c.ticks[2]);
        EXPECT_EQ(d.Command3d2.caption(), c.abort);
        EXPECT_EQ(d.Command1.caption(), "Skrivarinställning") << "the set-up keeps its Swedish caption";
        EXPECT_EQ(d.Command3d1.caption(), "OK");
        EXPECT_EQ(d.left(), 3000 + 540);
        EXPECT_EQ(d.top(), 2000 + 740);
        EXPECT_EQ(d.width(), 2880);
        EXPECT_EQ(d.height(), 2145);
        EXPECT_TRUE(d.Check1.font().bold);
        EXPECT_FALSE(d.isModalShown()) << "the dialog is modeless";
        d.Command3d2.userClick();
    }
}

TEST_F(PrintJob, PrinterSetUpFromTheMenuAndFromTheDialog) {
    form1().skrivinst.userClick();
    form1().skriv2.userClick();
    form10().Command1.userClick();
    EXPECT_EQ(host_.log, (std::vector<std::string>{"printer", "printer"}));
    EXPECT_TRUE(form10().isVisible()) << "the set-up leaves the dialog open";
}

TEST_F(PrintJob, TheFilterViewPrintsNothingOfTheBox) {
    openAndTick(1, 1, 1);
    form1().Check1.setValue(1);  // the filter view is on
    form10().Command3d1.userClick();
    EXPECT_EQ(printer().pagesRecorded(), 0);
    EXPECT_FALSE(form10().isVisible());
    EXPECT_FALSE(std::filesystem::exists(programFolder() / "ritning.dxf"));
    EXPECT_EQ(shell().printDrawingTicked, 0) << "the ticks are not taken";

    // The print command there opens no dialog.
    form1().Image21.userClick();
    EXPECT_FALSE(form10().isVisible());

    // Entering the filter view closes an open dialog.
    form1().Check1.setValue(0);
    form1().skriv2.userClick();
    closePrintDialog();
    EXPECT_FALSE(form10().isVisible());
}

TEST_F(PrintJob, ASecondOkOrPrintCommandDuringTheJobStartsNoSecondJob) {
    // The drawing build yields to pending events; a press served then finds the job running.
    int served = 0;
    ui::setDoEventsHook([&] {
        ++served;
        EXPECT_TRUE(printJobRunning());
        form10().Command3d1.userClick();
        form1().Image21.userClick();
        form1().skriv2.userClick();
    });
    openAndTick(1, 0, 0).Command3d1.userClick();
    ui::setDoEventsHook(nullptr);
    EXPECT_GT(served, 0);
    EXPECT_FALSE(printJobRunning());
    EXPECT_EQ(printer().pagesRecorded(), 1) << "one drawing page, one job";
    EXPECT_FALSE(form10().isVisible());
}

// ---------------------------------------------------------------- real jobs

class RealPrintJob : public PrintJob {
protected:
    void SetUp() override {
        PrintJob::SetUp();
        printer().useRecorder(false);
        if (printer().hasDefaultPrinter()) GTEST_SKIP() << "a real printer is installed; nothing is sent to it";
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
    openAndTick(1, 1, 1).Command3d1.userClick();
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
    openAndTick(0, 0, 1).Command3d1.userClick();
    EXPECT_NE(run("pdfinfo '" + pdf.string() + "' 2>&1").find("Pages:           1"), std::string::npos);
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
        openAndTick(0, 0, 1).Command3d1.userClick();
        EXPECT_EQ(host_.log, (std::vector<std::string>{"msg:Quarnel 2000:" + std::string(c.before) + pdf.string() + "."}));
        EXPECT_FALSE(form10().isVisible()) << "the dialog closes all the same";
        EXPECT_EQ(shell().printTipsTicked, 1);
    }
    EXPECT_EQ(fileMessage(FileMessage::NotSentToPrinter, "", false), "Utskriften kunde inte skickas till skrivaren.");
    EXPECT_EQ(fileMessage(FileMessage::NotSentToPrinter, "", true), "The printout could not be sent to the printer.");
}

}  // namespace
