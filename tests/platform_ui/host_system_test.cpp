// Dialog hosts, the file-filter conversion and the system queries without a window system.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <ostream>
#include <string>

#include <unistd.h>

#include "platform/host.h"
#include "platform/qt_peers_internal.h"
#include "platform/system.h"

namespace {

using namespace ui;

// ScriptedHost answers each kind of question from its own queue, front first, and falls back to a
// default once that queue is empty; every call, answered or not, adds one entry to the log.
TEST(ScriptedHostTest, AnswersFromItsQueuesAndLogsEveryQuestion) {
    ScriptedHost h;
    h.messageAnswers = {MsgResult::Yes};
    h.inputAnswers = {"42"};
    h.fileAnswers = {FileDialogResult{"/tmp/a.box", "a.box"}};
    h.printerSetupAnswers = {true};
    // HostScope makes host() return h until the scope ends, so every call below reaches the
    // scripted host.
    HostScope scope(h);

    // The log entry puts the caption before the text, as in "msg:Quarnel 2000:Spara?".
    EXPECT_EQ(host().messageBox("Spara?", "Quarnel 2000", MsgButtons::YesNo, MsgIcon::Question), MsgResult::Yes);
    EXPECT_EQ(host().inputBox("Antal rör", "Rör 1", "1"), "42");
    FileDialogRequest open;
    open.title = "Hämta låda";
    open.filter = "Lådfiler (*.box)|*.box";
    EXPECT_EQ(host().fileDialog(open).fileTitle, "a.box");
    EXPECT_TRUE(host().printerSetup());
    // A beep takes no answer but is logged and counted in beeps.
    host().beep();

    // The queues are empty now: the defaults answer.
    EXPECT_EQ(host().messageBox("Klart", "Quarnel 2000", MsgButtons::Ok, MsgIcon::None), MsgResult::Ok);
    // With the queue empty, the default depends on the buttons: Ok for an Ok box, No for a YesNo
    // box.
    EXPECT_EQ(host().messageBox("Spara?", "Quarnel 2000", MsgButtons::YesNo, MsgIcon::None), MsgResult::No);
    EXPECT_EQ(host().inputBox("Impedans", "Filter", "4"), "");
    FileDialogRequest save;
    save.save = true;
    save.title = "Spara låda";
    // A save request is logged as "file:save", an open one as "file:open"; the default result has
    // an empty file name.
    EXPECT_EQ(host().fileDialog(save).fileName, "");
    EXPECT_FALSE(host().printerSetup());

    // The log keeps call order, and default answers appear in it just like queued ones.
    EXPECT_EQ(h.log, (std::vector<std::string>{
                         "msg:Quarnel 2000:Spara?", "input:Rör 1:Antal rör", "file:open:Hämta låda", "printer",
                         "beep", "msg:Quarnel 2000:Klart", "msg:Quarnel 2000:Spara?", "input:Filter:Impedans",
                         "file:save:Spara låda", "printer"}));
    EXPECT_EQ(h.beeps, 1);
    // The whole request is kept, so its filter and save flag can be checked afterwards.
    ASSERT_EQ(h.fileRequests.size(), 2u);
    EXPECT_EQ(h.fileRequests[0].filter, "Lådfiler (*.box)|*.box");
    EXPECT_TRUE(h.fileRequests[1].save);
}

TEST(DefaultHostTest, WithoutAnApplicationTheQuietHostAnswersAsACancel) {
    ScriptedHost h;
    {
        HostScope scope(h);
        // Inside the scope host() is h; once the scope ends, the host that answers is a different
        // one.
        EXPECT_EQ(&host(), &h);
    }
    DialogHost& quiet = host();
    EXPECT_NE(&quiet, &h);
    EXPECT_EQ(quiet.messageBox("t", "c", MsgButtons::Ok, MsgIcon::Exclamation), MsgResult::Ok);
    EXPECT_EQ(quiet.messageBox("t", "c", MsgButtons::YesNo, MsgIcon::Question), MsgResult::No);
    EXPECT_EQ(quiet.inputBox("p", "t", "default"), "");
    EXPECT_EQ(quiet.fileDialog({}).fileName, "");
    EXPECT_FALSE(quiet.printerSetup());
    quiet.beep();
    // The quiet host never passes calls on to h, so h's log stays empty.
    EXPECT_TRUE(h.log.empty());
}

// filter holds description|pattern pairs; qt is the expected Qt filter list.
struct FilterCase {
    const char* filter;
    const char* qt;
};

// gtest uses this to print the parameter when a case fails, showing only the source filter.
void PrintTo(const FilterCase& c, std::ostream* os) { *os << '"' << c.filter << '"'; }

class FilterConversion : public ::testing::TestWithParam<FilterCase> {};

TEST_P(FilterConversion, BecomesTheDialogsFilterList) {
    EXPECT_EQ(detail::toQtFilter(GetParam().filter), GetParam().qt);
}

// Pairs are joined by ";;" as "description (patterns)", and ';' between patterns becomes a space.
// A description that already ends in its pattern is not given it twice. A description with no
// pattern is dropped, and a pattern with an empty description gives "(*.dxf)".
INSTANTIATE_TEST_SUITE_P(
    Cases, FilterConversion,
    ::testing::Values(FilterCase{"Lådfiler|*.box|Alla filer|*.*", "Lådfiler (*.box);;Alla filer (*.*)"},
                      FilterCase{"Lådfiler (*.box)|*.box", "Lådfiler (*.box)"},
                      FilterCase{"Högtalare|*.spc;*.txt", "Högtalare (*.spc *.txt)"},
                      FilterCase{"", ""}, FilterCase{"Utan mönster", ""},
                      FilterCase{"|*.dxf", "(*.dxf)"}));

// The file dialog opens in the folder asked for, or in the nearest one above it that exists.
TEST(FileDialogStart, TheNearestFolderThatExists) {
    namespace fs = std::filesystem;
    // The process id keeps concurrent runs apart, and remove_all clears anything a failed earlier
    // run left behind.
    const fs::path base = fs::temp_directory_path() / ("q2k-dialog-start-" + std::to_string(::getpid()));
    fs::remove_all(base);
    fs::create_directories(base / "RQN");
    // Asking for a file, not a folder, opens the folder that holds it.
    std::ofstream(base / "file.box") << "x";
    const struct {
        fs::path asked;
        std::string opens;
    } cases[] = {
        {base / "RQN", (base / "RQN").string()},
        {base / "Missing", base.string()},
        {base / "Missing" / "Deeper", base.string()},
        {base / "file.box", base.string()},
        {base / "RQN" / ".." / "Missing", base.string()},
        {"", ""},
    };
    // Streaming the asked path names the case that failed.
    for (const auto& c : cases) EXPECT_EQ(detail::dialogStartFolder(c.asked.string()), c.opens) << c.asked;
    fs::remove_all(base);
}

TEST(SystemTest, FixedClockHooksAndTheRealClock) {
    // The time of day is in seconds since midnight: 3600.25 is a quarter second past one o'clock.
    setFixedTimeOfDay(3600.25);
    setFixedToday(Date{2001, 2, 3});
    EXPECT_DOUBLE_EQ(timeOfDay(), 3600.25);
    EXPECT_EQ(today().year, 2001);
    EXPECT_EQ(today().month, 2);
    EXPECT_EQ(today().day, 3);
    // A negative time frees only the clock; the fixed date holds until clearFixedClock.
    setFixedTimeOfDay(-1);  // the clock runs again, the calendar stays fixed
    const double t = timeOfDay();
    EXPECT_GE(t, 0.0);
    EXPECT_LT(t, 86400.0);
    EXPECT_EQ(today().year, 2001);
    clearFixedClock();
    // The bounds are loose so the real calendar passes on any day.
    EXPECT_GE(today().year, 2024);
    EXPECT_GE(today().month, 1);
    EXPECT_LE(today().day, 31);
}

TEST(SystemTest, HeadlessQueriesGiveTheStandardAnswers) {
    EXPECT_FALSE(Application::exists());
    EXPECT_EQ(systemColor(kWindowBackgroundColour), Color(255, 255, 255));
    EXPECT_EQ(systemColor(kWindowTextColour), Color(0, 0, 0));
    EXPECT_EQ(systemColor(kButtonFaceColour), Color(192, 192, 192));
    // A number beyond 255 counts by its low byte.
    EXPECT_EQ(systemColor(static_cast<int>(0x8000000F)), systemColor(kButtonFaceColour));
    // 16777216 is 2^24, the count of 24-bit colours.
    EXPECT_EQ(colorCount(), 16777216);
    EXPECT_GT(screenWidthTwips(), 0);
    // A screen size is whole pixels at 15 twips each; one 1920-pixel width is 28800 twips.
    EXPECT_EQ(screenWidthTwips() % 15, 0);
    EXPECT_EQ(screenHeightTwips() % 15, 0);
    doEvents();  // nothing to serve, and no crash
    // Setting and then clearing the pointer leaves no busy state for later tests.
    setBusyPointer(true);
    setBusyPointer(false);
}

}  // namespace
