// The main window started with the window system (offscreen), as the user meets it: bad window
// lines in the settings and bad box files on the command line still give a window that can be
// seen, used and closed; the controls answer the accessibility interface as they answer clicks;
// and a display that goes away ends the program with the settings saved.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <system_error>
#include <vector>

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QMenu>
#include <QRadioButton>
#include <QThreadPool>
#include <QTimer>
#include <QWidget>

#include "design/design.h"
#include "model/state.h"
#include "platform/files.h"
#include "platform/qt_internal_accessible.h"
#include "platform/system.h"
#include "forms/main_window_layout.h"
#include "forms/main_window.h"
#include "forms/welcome_window.h"
#include "shell/startup.h"
#include "tests/support/temp_folders.h"

namespace fs = std::filesystem;
using namespace q2k;

namespace {

// A settings file with the four window lines (top, left, width, height) and, on line 44, the
// tips window off; every other line empty (kept at its default).
std::vector<std::string> settingsWithWindow(const std::string& top, const std::string& left,
                                            const std::string& width, const std::string& height) {
    std::vector<std::string> lines(77, "");
    lines[26] = top;
    lines[27] = left;
    lines[28] = width;
    lines[29] = height;
    lines[30] = " 0 ";
    lines[43] = " 0 ";
    return lines;
}

QWidget* topWindow(const char* name) {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == name) return w;
    return nullptr;
}

// The interface a screen reader gets for a control of the main window.
QAccessibleInterface* accessibleOf(const char* control) {
    QWidget* win = topWindow("Form1");
    QWidget* w = win ? win->findChild<QWidget*>(QString::fromUtf8(control)) : nullptr;
    return w ? QAccessible::queryAccessibleInterface(w) : nullptr;
}

// The interface a screen reader gets for rating bar k (the bars share one name string).
QAccessibleInterface* ratingBarInterface(int k) {
    for (QWidget* w : QApplication::topLevelWidgets())
        for (QWidget* c : w->findChildren<QWidget*>("ProgressBar1"))
            if (ui::qt::accessibleControl(c) == &mainWindow().ratingBars[k]) return QAccessible::queryAccessibleInterface(c);
    return nullptr;
}

void act(QAccessibleInterface* i, const QString& action) { i->actionInterface()->doAction(action); }

class WindowStart : public ::testing::Test {
protected:
    void SetUp() override {
        folders_.create("q2k-window-start-");
        prepareSplash();
        prepareMainWindowLoad();
        // Drawing the splash picture scaled starts the image thread pool; a death test forks,
        // and a child that inherits a pool whose threads it does not have waits for them for
        // ever. The pool is emptied first, so each child starts with only the main thread (there
        // is none once an earlier case's application has gone).
        if (QThreadPool* pool = QThreadPool::globalInstance()) pool->waitForDone();
    }
    void TearDown() override {
        std::error_code ec;
        fs::current_path(fs::temp_directory_path(), ec);
        folders_.remove();
    }
    fs::path settingsFile() const { return folders_.config() / "quarnel2000.ini"; }

    // The program's own start: the application object, then the main window's load.
    void makeApplication(std::vector<std::string> arguments = {}) {
        arguments.insert(arguments.begin(), "quarnel2000");
        args_ = std::move(arguments);
        argv_.clear();
        for (std::string& a : args_) argv_.push_back(a.data());
        argv_.push_back(nullptr);
        argc_ = static_cast<int>(args_.size());
        app_.emplace(argc_, argv_.data());
    }
    void start(std::vector<std::string> arguments = {}) {
        makeApplication(std::move(arguments));
        mainWindow().load();
    }

    // The window as the user sees it: shown, of a usable size and on the screen.
    void expectUsableWindow() {
        MainWindow& f = mainWindow();
        ASSERT_TRUE(f.isVisible());
        QWidget* win = topWindow("Form1");
        ASSERT_NE(win, nullptr);
        EXPECT_TRUE(win->isVisible());
        const ui::Rect g = f.geometry();
        EXPECT_GE(g.width, kMainWindowDesignWidth / 3);
        EXPECT_GE(g.height, kMainWindowDesignHeight / 3);
        EXPECT_EQ(ui::keepWindowOnScreen(g, kMainWindowDesignWidth, kMainWindowDesignHeight, ui::screenAreas()), g);
        const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
        EXPECT_TRUE(screen.contains(win->frameGeometry())) << win->frameGeometry().x() << ","
                                                           << win->frameGeometry().y();
    }

    // Closes the window by its close box: the settings are written and the run ends at once.
    void closeAndExpectCleanEnd() {
        MainWindow& f = mainWindow();
        f.userClose();
        EXPECT_FALSE(f.loaded());
        EXPECT_EQ(app_->run(), 0);
    }

    q2k::testing::TempFolders folders_;
    std::vector<std::string> args_;
    std::vector<char*> argv_;
    int argc_ = 0;
    std::optional<ui::Application> app_;
};

// ---------------------------------------------------------------- window lines of the settings

struct GeometryCase {
    const char* label;
    const char* value;  // written into all four window lines
};

void PrintTo(const GeometryCase& c, std::ostream* os) { *os << c.label; }

class BadWindowLines : public WindowStart, public ::testing::WithParamInterface<GeometryCase> {};

// Each opens a visible window of usable size on the screen, closes cleanly, and saves a window
// that is usable at the next start too (a bad value is not saved again).
TEST_P(BadWindowLines, OpenAUsableWindowOnScreenAndEndCleanly) {
    const std::string v = GetParam().value;
    ASSERT_TRUE(ui::writeLinesAtomic(settingsFile(), settingsWithWindow(v, v, v, v)));
    start();
    expectUsableWindow();
    EXPECT_EQ(mainWindow().geometry().width, kMainWindowDesignWidth);
    EXPECT_EQ(mainWindow().geometry().height, kMainWindowDesignHeight);
    closeAndExpectCleanEnd();

    const std::optional<std::vector<std::string>> saved = ui::readLines(settingsFile());
    ASSERT_TRUE(saved.has_value());
    ASSERT_GE(saved->size(), 30u);
    const ui::Rect g{std::atoi((*saved)[27].c_str()), std::atoi((*saved)[26].c_str()),
                     std::atoi((*saved)[28].c_str()), std::atoi((*saved)[29].c_str())};
    EXPECT_EQ(ui::keepWindowOnScreen(g, kMainWindowDesignWidth, kMainWindowDesignHeight, ui::screenAreas()), g);
}

INSTANTIATE_TEST_SUITE_P(Values, BadWindowLines,
                         ::testing::Values(GeometryCase{"Zero", " 0 "}, GeometryCase{"Negative", "-8160 "},
                                           GeometryCase{"One", " 1 "}, GeometryCase{"Huge", " 1E+07 "},
                                           GeometryCase{"FarOff", " 2E+09 "}),
                         [](const ::testing::TestParamInfo<GeometryCase>& info) {
                             return std::string(info.param.label);
                         });

TEST_F(WindowStart, APlaceAndSizeTheUserChoseComeBackAsTheyWere) {
    ASSERT_TRUE(ui::writeLinesAtomic(settingsFile(), settingsWithWindow(" 450 ", " 300 ", " 9000 ", " 6990 ")));
    start();
    expectUsableWindow();
    EXPECT_EQ(mainWindow().geometry(), (ui::Rect{300, 450, 9000, 6990}));
    closeAndExpectCleanEnd();
}

// ---------------------------------------------------------------- box files on the command line

struct BoxArgument {
    const char* label;
    std::function<fs::path(const fs::path& dir)> make;
};

void PrintTo(const BoxArgument& c, std::ostream* os) { *os << c.label; }

class BadBoxArgument : public WindowStart, public ::testing::WithParamInterface<BoxArgument> {};

// A pipe with no writer, an endless device, a folder and 100 MB without a line end, each named as
// the box file: the start goes on at once with the defaults, the window usable.
TEST_P(BadBoxArgument, StartsWithTheDefaults) {
    const fs::path p = GetParam().make(folders_.root());
    start({p.string()});
    expectUsableWindow();
    EXPECT_EQ(driver().speakerBrand, "RQN");
    EXPECT_EQ(driver().vas.text(), "210");
    EXPECT_EQ(mainWindow().heightBox.text(), "480");
    EXPECT_EQ(mainWindow().caption(), "Namnlös");
    closeAndExpectCleanEnd();
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, BadBoxArgument,
    ::testing::Values(BoxArgument{"PipeWithoutWriter",
                                  [](const fs::path& dir) {
                                      const fs::path p = dir / "pipe.box";
                                      ::mkfifo(p.c_str(), 0600);
                                      return p;
                                  }},
                      BoxArgument{"EndlessDevice", [](const fs::path&) { return fs::path("/dev/zero"); }},
                      BoxArgument{"Folder",
                                  [](const fs::path& dir) {
                                      const fs::path p = dir / "folder.box";
                                      fs::create_directories(p);
                                      return p;
                                  }},
                      BoxArgument{"HundredMegabytes",
                                  [](const fs::path& dir) {
                                      const fs::path p = dir / "huge.box";
                                      ui::writeTextFileAtomic(p, "");
                                      fs::resize_file(p, 100u * 1024 * 1024);
                                      return p;
                                  }}),
    [](const ::testing::TestParamInfo<BoxArgument>& info) { return std::string(info.param.label); });

// ---------------------------------------------------------------- accessibility

// The toolbar buttons are named by their commands in the interface language; the options and
// the graph's check box by their captions.
TEST_F(WindowStart, ControlsAreNamedInTheInterfaceLanguage) {
    MainWindow& f = mainWindow();
    struct Name {
        ui::Control* control;
        const char* swedish;
        const char* english;
    };
    const Name names[] = {
        {&f.galleryButton, "Lådtyper", "Box types"},
        {&f.getParametersButton, "Hämta parametrar", "Get parameters"},
        {&f.openBoxButton, "Hämta låda", "Open"},
        {&f.saveBoxButton, "Spara låda", "Save As..."},
        {&f.parameterDialogButton, "Ändra/spara param.", "Change/save param."},
        {&f.drawingPreviewButton, "Visa ritning", "Drawing preview"},
        {&f.printButton, "Skriv ut...", "Print..."},
        {&f.filterViewButton, "Delningsfilter", "Crossover"},
        {&f.depthOption, "Djup", "Depth"},
        {&f.widthOption, "Bredd", "Width"},
        {&f.heightOption, "Höjd", "Height"},
        {&f.gainCheck, "Kurvjust", "Adj. curve"},
        {&f.driverCountSpinner, "Antal element", "Number of woofers"},
        {&f.boardThicknessSpinner, "Materialtjocklek (mm)", "Board thickness (mm)"},
    };
    for (const Name& n : names) EXPECT_EQ(n.control->accessibleName(), n.swedish) << n.control->name();
    // The filter view's order buttons carry their section and the order beside them, the
    // impedance buttons their driver slot.
    EXPECT_EQ(f.orderButtons[0].accessibleName(), "Sektion 1: 6 dB");
    EXPECT_EQ(f.orderButtons[3].accessibleName(), "Sektion 2: 18 dB");
    EXPECT_EQ(f.orderButtons[16].accessibleName(), "Sektion 6: 12 dB");
    EXPECT_EQ(f.impedanceButtons[2].accessibleName(), "Impedans för element 3");
    // The rating bars carry their row's type and their column's music character.
    EXPECT_EQ(f.ratingBars[9].accessibleName(), "Basreflex, Hårdrock");
    EXPECT_EQ(f.ratingBars[4].accessibleName(), "Liten sluten, Djupbas/Reaggy");

    ASSERT_TRUE(ui::writeLinesAtomic(settingsFile(), settingsWithWindow("", "", "", "")));
    start();  // the interface is English
    for (const Name& n : names) {
        QAccessibleInterface* i = accessibleOf(n.control->name().c_str());
        ASSERT_NE(i, nullptr) << n.control->name();
        EXPECT_EQ(i->text(QAccessible::Name).toStdString(), n.english) << n.control->name();
        EXPECT_FALSE(i->actionInterface()->actionNames().isEmpty()) << n.control->name();
    }
    EXPECT_EQ(f.orderButtons[4].accessibleName(), "Section 2: 12 dB");
    EXPECT_EQ(f.impedanceButtons[0].accessibleName(), "Impedance of driver 1");
    EXPECT_EQ(f.lpadScroll.accessibleName(), "L-pad attenuation (dB)");
    EXPECT_EQ(f.ratingBars[9].accessibleName(), "Vented box, Hard Rock");
    EXPECT_EQ(f.ratingBars[4].accessibleName(), "Small Sealed, Deep/Reggae");
    // A reader says the bar's value with its name.
    QAccessibleInterface* i = ratingBarInterface(9);
    ASSERT_NE(i, nullptr);
    EXPECT_EQ(i->text(QAccessible::Name).toStdString(), "Vented box, Hard Rock: " + f.ratingBars[9].accessibleText());
    EXPECT_EQ(i->text(QAccessible::Description).toStdString(), f.ratingBars[9].accessibleText());
    EXPECT_FALSE(f.ratingBars[9].accessibleText().empty());
    closeAndExpectCleanEnd();
}

// A reader that asks for a rating bar after the rating has changed hears the new value: after a
// new driver, and after a box type chosen from the menu.
TEST_F(WindowStart, ARatingBarReadAfterAnUpdateSaysItsNewValue) {
    ASSERT_TRUE(ui::writeLinesAtomic(settingsFile(), settingsWithWindow("", "", "", "")));
    start();
    MainWindow& f = mainWindow();
    QAccessibleInterface* i = ratingBarInterface(9);
    ASSERT_NE(i, nullptr);
    auto heard = [&] { return i->text(QAccessible::Name).toStdString() + " | " + i->text(QAccessible::Description).toStdString(); };
    // Fs 25, Qts 0.35: E = 71.4, a vented row's base 46.4, the Hard Rock column 17 more.
    EXPECT_EQ(heard(), "Vented box, Hard Rock: 63% | 63%");
    // Fs 30, Qts 0.5: E = 60, base 35.
    driver().fs = "30";
    driver().qts = 0.5f;
    updateSuitabilityRating();
    EXPECT_EQ(heard(), "Vented box, Hard Rock: 52% | 52%");
    // Fs 50, Qts 0.5: E = 100, base 75 (the bar stops at 100).
    driver().fs = "50";
    updateSuitabilityRating();
    EXPECT_EQ(heard(), "Vented box, Hard Rock: 92% | 92%");
    // Another box type (a recalculation and a rating update): the driver's bars keep their values.
    f.sealedItem.userClick();
    EXPECT_EQ(box().type(), BoxType::Sealed);
    EXPECT_EQ(heard(), "Vented box, Hard Rock: 92% | 92%");
    closeAndExpectCleanEnd();
}

// "Width" chosen through the accessibility interface is chosen as by a click: the width box
// becomes the computed one, and only that option shows chosen.
TEST_F(WindowStart, AnOptionChosenByAScreenReaderDoesWhatItsClickDoes) {
    ASSERT_TRUE(ui::writeLinesAtomic(settingsFile(), settingsWithWindow("", "", "", "")));
    start();
    MainWindow& f = mainWindow();
    ASSERT_TRUE(f.depthOption.value());
    QAccessibleInterface* width = accessibleOf("Option3");
    QAccessibleInterface* depth = accessibleOf("Option1");
    ASSERT_TRUE(width && depth);
    act(width, QAccessibleActionInterface::toggleAction());
    EXPECT_TRUE(f.widthOption.value());
    EXPECT_FALSE(f.depthOption.value());
    EXPECT_FALSE(f.widthBox.enabled());
    EXPECT_TRUE(f.depthBox.enabled());
    EXPECT_TRUE(static_cast<QRadioButton*>(width->object())->isChecked());
    EXPECT_FALSE(static_cast<QRadioButton*>(depth->object())->isChecked());

    QAccessibleInterface* curve = accessibleOf("Check3d1");
    ASSERT_NE(curve, nullptr);
    const int before = f.gainCheck.value();
    act(curve, QAccessibleActionInterface::toggleAction());
    EXPECT_EQ(f.gainCheck.value(), before == 1 ? 0 : 1);
    EXPECT_EQ(static_cast<QCheckBox*>(curve->object())->isChecked(), f.gainCheck.value() == 1);

    // A picture button pressed by the reader runs its command: the drawing preview comes and goes.
    QAccessibleInterface* preview = accessibleOf("Image20");
    ASSERT_NE(preview, nullptr);
    EXPECT_EQ(preview->role(), QAccessible::Button);
    act(preview, QAccessibleActionInterface::pressAction());
    EXPECT_EQ(drawing().drawingViewShown, -1);
    act(preview, QAccessibleActionInterface::pressAction());
    EXPECT_EQ(drawing().drawingViewShown, 0);
    closeAndExpectCleanEnd();
}

// The port menus of a sealed box are disabled: none of their items changes the ports, by the
// menu's accessible items or any other path.
TEST_F(WindowStart, ItemsOfTheDisabledPortMenuOfASealedBoxDoNothing) {
    ASSERT_TRUE(ui::writeLinesAtomic(settingsFile(), settingsWithWindow("", "", "", "")));
    start();
    MainWindow& f = mainWindow();
    QWidget* win = topWindow("Form1");
    ASSERT_NE(win, nullptr);
    QAction* sealed = win->findChild<QAction*>("slut");
    ASSERT_NE(sealed, nullptr);
    sealed->trigger();
    ASSERT_EQ(box().type(), BoxType::Sealed);
    ASSERT_FALSE(f.port1Menu.enabled());

    const double count = box().port1Count.value(), diameter = box().port1Diameter.value();
    QMenu* port1 = win->findChild<QMenu*>("rör1");
    ASSERT_NE(port1, nullptr);
    QAccessibleInterface* menu = QAccessible::queryAccessibleInterface(port1);
    ASSERT_NE(menu, nullptr);
    for (int k = 0; k < menu->childCount(); ++k) {
        QAccessibleInterface* item = menu->child(k);
        EXPECT_TRUE(item->state().disabled) << item->text(QAccessible::Name).toStdString();
        item->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    }
    QAction* twoTubes = win->findChild<QAction*>("e2x10");
    ASSERT_NE(twoTubes, nullptr);
    twoTubes->trigger();
    f.port1TwoTubes10cmItem.userClick();
    EXPECT_EQ(box().port1Count.value(), count);
    EXPECT_EQ(box().port1Diameter.value(), diameter);
    closeAndExpectCleanEnd();
}

// The welcome window's choice unticked through the accessibility interface is saved unticked.
TEST_F(WindowStart, TheWelcomeChoiceUntickedByAScreenReaderIsSavedUnticked) {
    ASSERT_TRUE(ui::writeLinesAtomic(settingsFile(), settingsWithWindow("", "", "", "")));
    start();
    shell().showTipsAtStart = -1;
    WelcomeWindow& w = welcomeWindow();
    w.show();  // as the menu item shows it, here without waiting in its own loop
    ASSERT_EQ(w.showAtStartCheck.value(), 1);
    QWidget* win = topWindow("Form5");
    ASSERT_NE(win, nullptr);
    QAccessibleInterface* choice = QAccessible::queryAccessibleInterface(win->findChild<QWidget*>("Check1"));
    QAccessibleInterface* close = QAccessible::queryAccessibleInterface(win->findChild<QWidget*>("Command2"));
    ASSERT_TRUE(choice && close);
    EXPECT_EQ(choice->text(QAccessible::Name), "Show this the next time you start Quarnel 2k");
    act(choice, QAccessibleActionInterface::toggleAction());
    EXPECT_EQ(w.showAtStartCheck.value(), 0);
    act(close, QAccessibleActionInterface::pressAction());
    EXPECT_FALSE(w.loaded());
    EXPECT_EQ(shell().showTipsAtStart, 0);
    closeAndExpectCleanEnd();
    const std::optional<std::vector<std::string>> saved = ui::readLines(settingsFile());
    ASSERT_TRUE(saved.has_value());
    ASSERT_GE(saved->size(), 44u);
    EXPECT_EQ((*saved)[43], " 0 ");
}

// ---------------------------------------------------------------- the display goes away

// When the display goes away the window system says so and ends the process from inside the
// running event loop. The program ends with that code, without a crash, and with the settings
// saved as at a normal exit.
void loseTheDisplay() {
    qWarning("The X11 connection broke (error 1). Did the X11 server die?");
    std::exit(1);
}

TEST_F(WindowStart, ALostDisplayInTheMainLoopEndsWithTheSettingsSaved) {
    ASSERT_TRUE(ui::writeLinesAtomic(settingsFile(), settingsWithWindow(" 450 ", " 300 ", " 9000 ", " 6990 ")));
    EXPECT_EXIT(
        {
            start();
            mainWindow().heightBox.setText("455");
            QTimer::singleShot(0, [] { loseTheDisplay(); });
            app_->run();
            std::exit(0);
        },
        ::testing::ExitedWithCode(1), "connection broke");
    const std::optional<std::vector<std::string>> saved = ui::readLines(settingsFile());
    ASSERT_TRUE(saved.has_value());
    ASSERT_EQ(saved->size(), 77u);
    EXPECT_EQ((*saved)[6], "455");  // the height typed in this run
    EXPECT_EQ((*saved)[28], " 9000 ");
}

// On a first run the welcome window waits in a loop of its own inside the load.
TEST_F(WindowStart, ALostDisplayUnderTheWelcomeWindowEndsWithTheSettingsSaved) {
    EXPECT_EXIT(
        {
            makeApplication();
            QTimer watch;  // at every pass of the event loop, until the welcome window is up
            QObject::connect(&watch, &QTimer::timeout, [] {
                if (welcomeWindow().isVisible()) loseTheDisplay();
            });
            watch.start(0);
            mainWindow().load();
            std::exit(0);
        },
        ::testing::ExitedWithCode(1), "connection broke");
    const std::optional<std::vector<std::string>> saved = ui::readLines(settingsFile());
    ASSERT_TRUE(saved.has_value());
    EXPECT_EQ(saved->size(), 77u);
}

// Before the load has read the settings there is nothing of the user's to save: the file stays.
TEST_F(WindowStart, ALostDisplayBeforeTheLoadLeavesTheSettingsAlone) {
    const std::vector<std::string> lines = settingsWithWindow(" 450 ", " 300 ", " 9000 ", " 6990 ");
    ASSERT_TRUE(ui::writeLinesAtomic(settingsFile(), lines));
    EXPECT_EXIT(
        {
            makeApplication();
            loseTheDisplay();
        },
        ::testing::ExitedWithCode(1), "connection broke");
    EXPECT_EQ(ui::readLines(settingsFile()), std::optional<std::vector<std::string>>(lines));
}

}  // namespace
