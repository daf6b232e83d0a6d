// The splash window: its load from nothing to the main window (headless), its timer, the About
// box with "Ok", and the screen scale and timing rules.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <ostream>
#include <string>
#include <system_error>

#include "model/state.h"
#include "platform/canvas.h"
#include "platform/files.h"
#include "platform/types.h"
#include "forms/main_window.h"
#include "forms/splash_window.h"
#include "forms/welcome_window.h"
#include "shell/startup.h"
#include "tests/support/temp_folders.h"

namespace fs = std::filesystem;

namespace q2k {
namespace {

class Splash : public ::testing::Test {
protected:
    void SetUp() override {
        folders.create("q2k-splash-");
        resetDesignState();     // a start after an About box of an earlier case would stop at its "Ok"
        shell().aboutMode = 0;  // a start-up, not the About box an earlier case may have left set
    }
    void TearDown() override {
        // The next case starts from nothing again: no splash, tips window or main window loaded.
        for (ui::Form* form : {static_cast<ui::Form*>(&s), static_cast<ui::Form*>(&welcomeWindow()),
                               static_cast<ui::Form*>(&mainWindow())})
            if (form->loaded()) form->unload();
        std::error_code ec;
        fs::current_path(fs::temp_directory_path(), ec);
        folders.remove();
    }
    testing::TempFolders folders;
    SplashWindow& s = splashWindow();
};

TEST_F(Splash, StartUpFromNothingLoadsTheMainWindowAndStepsAsideForTheTipsWindow) {
    // What the splash is when the tips window of the first run opens, and a timer tick that
    // comes due then.
    bool splashOnTopThen = true, splashShownThen = true, splashLoadedAfterTick = false;
    WelcomeWindow& tips = welcomeWindow();
    const auto tipsLoad = tips.onLoad;
    tips.onLoad = [&] {
        splashOnTopThen = s.topmost();
        splashShownThen = s.isVisible();
        s.closeTimer.tick();
        splashLoadedAfterTick = s.loaded();
        tipsLoad();
    };

    startUp();

    const ShellState& sh = shell();
    EXPECT_EQ(sh.englishUi, -1);
    EXPECT_EQ(fs::path(sh.settingsPath), folders.config() / "quarnel2000.ini");
    EXPECT_EQ(sh.twipsPerPixel, 15);
    EXPECT_EQ(fs::canonical(fs::current_path()), fs::canonical(folders.data()));
    EXPECT_EQ(s.closeTimer.interval(), 3000);
    EXPECT_EQ(s.creditLabel.caption(), "Published by Tregolt");
    EXPECT_EQ(s.creditLabel.font().name, "Tahoma");
    EXPECT_FALSE(s.okButton.visible());
    // The main window is loaded and shown, and the first run opened the tips window.
    MainWindow& f = mainWindow();
    EXPECT_TRUE(f.isVisible());
    EXPECT_EQ(f.caption(), "Namnlös");
    EXPECT_TRUE(tips.loaded());
    EXPECT_FALSE(splashOnTopThen);
    EXPECT_FALSE(splashShownThen);
    EXPECT_TRUE(splashLoadedAfterTick);  // never closed in the middle of its own load
    // The first tick after the load closes it.
    ASSERT_TRUE(s.loaded());
    s.closeTimer.tick();
    EXPECT_FALSE(s.loaded());
    tips.onLoad = tipsLoad;

    // ---- The About box, twice: each time with "Ok", which the timer leaves open.
    driver().driverSizeInch = 15;  // the About box leaves the design alone
    for (int round = 0; round < 2; ++round) {
        f.aboutItem.userClick();
        EXPECT_TRUE(s.isVisible()) << round;
        EXPECT_TRUE(s.topmost());
        EXPECT_TRUE(s.okButton.visible());
        EXPECT_EQ(s.okButton.caption(), "Ok");
        s.closeTimer.tick();
        EXPECT_TRUE(s.isVisible());
        s.okButton.userClick();
        EXPECT_FALSE(s.loaded());
    }
    EXPECT_EQ(sh.aboutMode, -1);
    EXPECT_EQ(driver().driverSizeInch, 15);
}

TEST_F(Splash, AboutBeforeTheStartsTimerIsDueStillShowsOk) {
    startUp();
    ASSERT_TRUE(s.loaded());  // the start's splash, hidden, its timer not yet due
    mainWindow().aboutItem.userClick();
    EXPECT_TRUE(s.isVisible());
    EXPECT_TRUE(s.okButton.visible());
    s.closeTimer.tick();  // the tick that would have closed the start's splash leaves the box open
    EXPECT_TRUE(s.isVisible());
    s.okButton.userClick();
    EXPECT_FALSE(s.loaded());
}

TEST_F(Splash, TheAboutBoxImportsANewDeliveryOnItsOwnValues) {
    startUp();
    s.closeTimer.tick();
    DriverParameters& drv = driver();
    drv.driverSizeInch = 15;
    drv.qts = 0.5f;
    drv.subT1 = 400;
    std::ofstream(folders.data() / "quarnel.ocx", std::ios::binary)
        << "\"Delta\"\r\n\"DL8.spc\"\r\n45\r\n30\r\n8\r\n.25\r\n204\r\n8\r\n80\r\n120\r\n";
    showAbout();
    EXPECT_TRUE(fs::exists(folders.data() / "Delta" / "DL8.spc"));
    EXPECT_FALSE(fs::exists(folders.data() / "quarnel.ocx"));
    EXPECT_EQ(drv.driverSizeInch, 15);
    EXPECT_FLOAT_EQ(drv.qts, 0.5f);
    EXPECT_FLOAT_EQ(drv.subT1, 400);
    s.okButton.userClick();
}

TEST_F(Splash, TheStartRemovesTemporaryFilesThatKilledWritesLeft) {
    const std::string hex = ".0123456789abcdef.tmp";
    for (const fs::path& p : {folders.data() / (".ritning.dxf" + hex), folders.data() / (".quarnel.x" + hex),
                              folders.config() / (".quarnel2000.ini" + hex),
                              folders.config() / (".quarnel2000-owner.ini" + hex),
                              folders.config() / (".another-program.conf" + hex)})
        std::ofstream(p, std::ios::binary) << "cut short";
    prepareSplash();
    EXPECT_FALSE(fs::exists(folders.data() / (".ritning.dxf" + hex)));
    EXPECT_FALSE(fs::exists(folders.data() / (".quarnel.x" + hex)));
    EXPECT_FALSE(fs::exists(folders.config() / (".quarnel2000.ini" + hex)));
    EXPECT_FALSE(fs::exists(folders.config() / (".quarnel2000-owner.ini" + hex)));
    // The configuration folder is shared: other programs' files there are not ours to judge.
    EXPECT_TRUE(fs::exists(folders.config() / (".another-program.conf" + hex)));
}

TEST_F(Splash, ScreenScaleKeepsThePixelSize) {
    s.applyDesign();
    scaleSplash(s, 1.0);
    EXPECT_EQ(s.width(), 7485);
    EXPECT_EQ(s.height(), 4485);
    EXPECT_EQ(s.creditLabel.top(), 3360);
    EXPECT_DOUBLE_EQ(s.creditLabel.font().size, 15);
    // At 12 twips a pixel: 5988 x 3588 twips, the same 499 x 299 pixels.
    scaleSplash(s, 12.0 / 15.0);
    EXPECT_EQ(s.width(), 5988);
    EXPECT_EQ(s.height(), 3588);
    EXPECT_EQ(s.noticeLabel.left(), 120);
    EXPECT_EQ(s.noticeLabel.width(), 5988);
    EXPECT_EQ(s.noticeLabel.top(), 3120);
    EXPECT_DOUBLE_EQ(s.noticeLabel.font().size, 9);
    EXPECT_EQ(s.creditLabel.top(), 2688);
    EXPECT_DOUBLE_EQ(s.creditLabel.font().size, 12);
    EXPECT_EQ(s.okButton.geometry(), (ui::Rect{4992, 2976, 684, 300}));
    // Each load starts from the design again.
    s.applyDesign();
    EXPECT_EQ(s.width(), 7485);
    EXPECT_DOUBLE_EQ(s.creditLabel.font().size, 15);
}

// The frame's lines run 9 to 16 pixels in from the splash's edges: the notice stands above its
// bottom line and below the credit line, "Ok" inside all four, on every screen scale.
TEST_F(Splash, NoticeAndOkStandInsideTheFrame) {
    for (const int twipsPerPixel : {15, 12, 20}) {
        SCOPED_TRACE(twipsPerPixel);
        s.applyDesign();
        scaleSplash(s, twipsPerPixel / 15.0);
        const int t = twipsPerPixel;
        const int inLeft = 11 * t, inTop = 11 * t, inRight = s.width() - 16 * t, inBottom = s.height() - 16 * t;
        const ui::Rect notice = s.noticeLabel.geometry(), credit = s.creditLabel.geometry(), ok = s.okButton.geometry();
        // A label's letters take one line of its font from its top (in twips, whatever the screen).
        ui::ImageCanvas probe(1, 1);
        const double noticeBottom = notice.top + probe.textHeight(s.noticeLabel.font()) * 15;
        const double creditBottom = credit.top + probe.textHeight(s.creditLabel.font()) * 15;
        EXPECT_GE(notice.top, creditBottom);
        EXPECT_LT(noticeBottom, inBottom);
        EXPECT_GT(ok.left, inLeft);
        EXPECT_GT(ok.top, inTop);
        EXPECT_LT(ok.left + ok.width, inRight);
        EXPECT_LT(ok.top + ok.height, inBottom);
    }
    s.applyDesign();
}

struct TimingCase {
    double start, now;
    bool slow;
};

void PrintTo(const TimingCase& c, std::ostream* os) { *os << c.start << " to " << c.now; }

class SlowMachine : public ::testing::TestWithParam<TimingCase> {};

TEST_P(SlowMachine, MoreThanHalfASecondIsSlow) {
    EXPECT_EQ(tookLong(GetParam().start, GetParam().now), GetParam().slow);
}

INSTANTIATE_TEST_SUITE_P(Times, SlowMachine,
                         ::testing::Values(TimingCase{100, 100.4, false}, TimingCase{100, 100.5, false},
                                           TimingCase{100, 100.6, true}, TimingCase{86399.8, 0.2, false},
                                           TimingCase{86399.8, 0.5, true}));

}  // namespace
}  // namespace q2k
