// The main window: its controls and layout, and its load on a first run.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "model/enums.h"
#include "model/state.h"
#include "platform/files.h"
#include "platform/host.h"
#include "platform/system.h"
#include "forms/main_window_layout.h"
#include "forms/main_window.h"
#include "forms/redraw_request.h"
#include "forms/welcome_window.h"
#include "shell/shell.h"
#include "shell/startup.h"
#include "tests/support/temp_folders.h"

namespace fs = std::filesystem;
using namespace q2k;

namespace {

// A fresh settings folder and program folder per case; the start-up duties done as at start.
class MainWindowLoad : public ::testing::Test {
protected:
    void SetUp() override {
        folders_.create("q2k-shell-load-");
        // The splash load's duties before it loads the main window.
        prepareSplash();
        prepareMainWindowLoad();
    }
    void TearDown() override {
        std::error_code ec;
        fs::current_path(fs::temp_directory_path(), ec);  // out of the folders before they go
        folders_.remove();
    }
    q2k::testing::TempFolders folders_;
};

// Counts the checked items among the direct children of one menu only; children that are not menu
// items are skipped. The load tests use it to check that exactly one item of a menu is checked.
int checkedCount(ui::MenuItem& menu) {
    int n = 0;
    for (ui::Control* c : menu.children())
        if (auto* m = dynamic_cast<ui::MenuItem*>(c); m && m->checked()) ++n;
    return n;
}

// Walks the control tree depth first, with each parent before its children. The root itself goes
// in first, so callers that want only the controls must skip it.
void collect(ui::Control& c, std::vector<ui::Control*>& out) {
    out.push_back(&c);
    for (ui::Control* child : c.children()) collect(*child, out);
}

}  // namespace

// ---------------------------------------------------------------- start-up duties

TEST_F(MainWindowLoad, StartUpSetsLanguageSettingsPathAndScale) {
    // -1 is the true value here: the inch caption test branches on englishUi as a boolean. Line up
    // with that test if the language flag's encoding changes.
    EXPECT_EQ(shell().englishUi, -1);
    EXPECT_EQ(fs::path(shell().settingsPath), folders_.config() / "quarnel2000.ini");
    EXPECT_EQ(shell().twipsPerPixel, 15);
    EXPECT_EQ(driver().driverSizeInch, 12);
    // Both sides go through canonical() because the temporary folder can be reached through a
    // symbolic link, and a plain path compare would then fail.
    EXPECT_EQ(fs::canonical(fs::current_path()), fs::canonical(folders_.data()));
}

// ---------------------------------------------------------------- controls and layout

TEST_F(MainWindowLoad, EveryPlacedControlHasItsDesignRectangleAndTheTableNamesOnlyRealControls) {
    // Checks both directions of the design table. Each placed control must have a rectangle and
    // sit exactly on it, and each row of the table must name a control that really exists.
    MainWindow& f = mainWindow();
    std::vector<ui::Control*> all;
    collect(f, all);
    std::set<std::pair<std::string, int>> present;
    for (ui::Control* c : all) {
        // insert() returns false in .second when the (name, index) pair is already in the set. Two
        // controls with the same name and index would make the design table lookup ambiguous.
        ASSERT_TRUE(present.insert({c->name(), c->index()}).second) << "twice: " << c->name() << c->index();
        const std::string kind = c->kind();
        // The form itself, menu items and timers have no place on the design surface, so they have
        // no rectangle to check.
        if (c == &f || kind == "MenuItem" || kind == "Timer") continue;
        const DesignRect* r = mainWindowDesignRect(c->name(), c->index());
        ASSERT_NE(r, nullptr) << "no design place for " << c->name() << "(" << c->index() << ")";
        if (kind == "StatusBar") continue;  // lies along the bottom edge whatever its place
        EXPECT_EQ(c->geometry(), (ui::Rect{r->left, r->top, r->width, r->height})) << c->name();
    }
    // This is the reverse check: a table row left over after a control is removed shows up here as
    // "no control".
    for (const DesignRect& r : mainWindowLayout())
        EXPECT_TRUE(present.count({std::string(r.name), r.index})) << "no control " << r.name << r.index;
    EXPECT_EQ(f.width(), 8160);
    EXPECT_EQ(f.height(), 6000);
    // The status bar lies along the bottom of the client area.
    EXPECT_EQ(f.statusBar.top() + f.statusBar.height(), f.clientHeight());
}

TEST_F(MainWindowLoad, ControlArraysKeepTheirIndicesAndParents) {
    MainWindow& f = mainWindow();
    // The bars are keyed 1 to 52, not 0 to 51, so a loop from 0 would touch a key that is absent.
    EXPECT_EQ(f.ratingBars.size(), 52u);
    for (int k = 1; k <= 52; ++k) EXPECT_EQ(f.ratingBars[k].parent(), &f.ratingPanel);
    // The icon keys are sparse and out of order, including 100. The array holds exactly these 13
    // keys, so code must look keys up rather than count up from 0.
    for (int i : {100, 0, 1, 8, 6, 2, 4, 3, 5, 7, 15, 13, 14}) EXPECT_EQ(f.ratingTypeIcons[i].parent(), &f.ratingPanel);
    EXPECT_EQ(f.ratingTypeIcons.size(), 13u);
    // Rating rows top to bottom: small closed, closed, vented, ... (icon and its first bar level).
    EXPECT_LT(f.ratingTypeIcons[100].top(), f.ratingTypeIcons[0].top());
    // The last icon row (key 14) starts at the same height as bar 49. That places the bars in rows
    // that line up with the icons.
    EXPECT_EQ(f.ratingTypeIcons[14].top(), f.ratingBars[49].top());
    for (int k = 0; k < 4; ++k) {
        EXPECT_EQ(f.schematicSlots[k].parent(), &f.workArea);
        EXPECT_EQ(f.valuePanels[k].parent(), &f.workArea);
        EXPECT_EQ(f.impedanceButtons[k].parent(), &f.valuePanels[k]);
        EXPECT_EQ(f.impedanceButtons[k].caption(), "Impedans");
    }
    // The picture array has gaps: keys 18 and 19 are absent while 22 exists. Code that loops over
    // the keys must test has() first.
    EXPECT_FALSE(f.schematicPictures.has(18));
    EXPECT_FALSE(f.schematicPictures.has(19));
    EXPECT_TRUE(f.schematicPictures.has(22));
    // Order rows: row 1 numbers its buttons upwards, rows 2 to 6 downwards; "6" chosen at start.
    EXPECT_EQ(f.orderButtons[0].parent(), &f.orderRow1);
    EXPECT_EQ(f.orderButtons[0].left(), 0);
    EXPECT_EQ(f.orderButtons[2].left(), 750);
    EXPECT_EQ(f.orderButtons[5].parent(), &f.orderRow2);
    EXPECT_EQ(f.orderButtons[5].left(), 0);
    EXPECT_EQ(f.orderButtons[3].left(), 750);
    EXPECT_EQ(f.orderButtons[17].parent(), &f.orderRow6);
    // One button per row starts set (0, 5, 8, 11, 14, 17), and the others in a row start clear.
    for (int i : {0, 5, 8, 11, 14, 17}) EXPECT_TRUE(f.orderButtons[i].value()) << i;
    for (int i : {1, 2, 3, 4, 15, 16}) EXPECT_FALSE(f.orderButtons[i].value()) << i;
    EXPECT_TRUE(f.filterDriverSizeOptions[6].value());
    EXPECT_EQ(f.filterDriverSizeOptions[6].caption(), "6,5\"");
    EXPECT_EQ(f.lpadScroll.value(), 1);
    EXPECT_EQ(f.redrawTimer.interval(), 50);
}

// Only the form's direct menu children form the menu bar, so submenu items never enter this list.
TEST_F(MainWindowLoad, MenusCarryTheDesignCaptionsInMenuOrder) {
    MainWindow& f = mainWindow();
    std::vector<std::string> bar;
    for (ui::Control* c : f.children())
        if (auto* m = dynamic_cast<ui::MenuItem*>(c)) bar.push_back(m->caption());
    EXPECT_EQ(bar, (std::vector<std::string>{"Arkiv", "Lådtyp", "Karaktär", "Biltyp", "Baffel", "Rör 1", "Rör 2",
                                             "Egenskaper", "om"}));
    // Every box type with a menu item has its item and caption.
    for (const BoxTypeInfo& t : kBoxTypes) {
        // boxTypeItem maps a box type to its menu item. A type whose table entry has an empty
        // menuItem must map to nullptr, not to some other item.
        ui::MenuItem* item = f.boxTypeItem(t.type);
        if (t.menuItem.empty()) {
            EXPECT_EQ(item, nullptr) << t.code;
            continue;
        }
        ASSERT_NE(item, nullptr) << t.code;
        EXPECT_EQ(item->name(), t.menuItem);
        EXPECT_EQ(item->caption(), t.swedish);
        EXPECT_EQ(item->parent(), &f.boxTypeMenu);
    }
    EXPECT_EQ(f.ventedItem.caption(), "Basreflex");
    EXPECT_EQ(f.fifthOrderItem.caption(), "5é ordningens låda");
    EXPECT_EQ(f.allRoundItem.caption(), "Allt");
    EXPECT_EQ(f.stationWagonItem.caption(), "Stor bil (kombi)");
    EXPECT_EQ(f.givenF3dBItem.caption(), "Ange F-3dB-punkt");
    EXPECT_EQ(f.baffleType2Item.caption(), "Typ 2");
    EXPECT_EQ(f.port1TwoTubes10cmItem.caption(), "2x10cm");
    EXPECT_EQ(f.port2OneTube20cmItem.caption(), "1x20cm");
    EXPECT_EQ(f.port2CustomCountItem.caption(), "Ange antal");
    EXPECT_EQ(f.inchItem.caption(), "Tum");
    // portItem(port, position) picks an item from the Port 1 or Port 2 menu. Port 3 does not
    // exist, so it returns nullptr.
    EXPECT_EQ(f.portItem(1, 3), &f.port1TwoTubes10cmItem);
    EXPECT_EQ(f.portItem(2, 9), &f.port2OneTube20cmItem);
    EXPECT_EQ(f.portItem(3, 0), nullptr);
    EXPECT_EQ(f.exitItem.parent(), &f.fileMenu);
}

// ---------------------------------------------------------------- the load, step by step

TEST_F(MainWindowLoad, DefaultsOfTheLoadBeforeAnythingIsRead) {
    // Put rubbish in first: the defaults must replace it.
    driver().vas = "1";
    // These values differ from every default checked below. If applyLoadDefaults skipped one of
    // them, the stale value would show up.
    driver().subT1 = 1;
    box().setType(BoxType::FifthOrder);
    box().materialThickness = "3";
    box().baffleType3 = -1;
    results().totalVolume = 5;
    filter().sectionOrder[10] = 3;
    filter().driverImpedance[1] = 8;
    MainWindow& f = mainWindow();
    requestRedraw(RedrawRequest::Views);

    // The defaults are applied to the hidden window without reading any settings. The test can
    // therefore check the pure defaults before any file could override them.
    applyLoadDefaults();

    const DriverParameters& d = driver();
    const BoxDesign& b = box();
    const BoxResults& r = results();
    EXPECT_EQ(d.speakerBrand, "RQN");
    EXPECT_EQ(d.speakerFileTitle, "RQN8");
    for (int k = 1; k <= 10; ++k) {
        EXPECT_EQ(filter().sectionOrder[k], 1) << k;
        EXPECT_EQ(filter().driverImpedance[k], 4) << k;
    }
    EXPECT_EQ(r.chamber2Volume, 70);
    EXPECT_EQ(r.totalVolume, 70);
    EXPECT_EQ(r.port1Length, 10);
    EXPECT_FALSE(f.unitSwitchRunning);
    for (ui::Spinner* s :
         {&f.extraLengthSpinner, &f.heightSpinner, &f.widthSpinner, &f.depthSpinner, &f.angleSpinner})
        EXPECT_EQ(s->tag, "True");
    EXPECT_EQ(f.depthBox.font().name, "Tahoma");
    EXPECT_EQ(f.depthLabel.font().name, "Tahoma");
    EXPECT_EQ(f.lpadCheck.font().name, "Tahoma");
    EXPECT_EQ(d.driverUnits, 1);
    EXPECT_EQ(shell().twipsPerPixel, 15);
    // loadingDone is still 0 while the defaults are applied. The full load test shows it at -1
    // only after load() has returned.
    EXPECT_EQ(shell().loadingDone, 0);
    EXPECT_TRUE(f.allRoundItem.checked());
    EXPECT_TRUE(f.depthOption.value());
    EXPECT_FALSE(f.widthOption.value());
    EXPECT_FALSE(f.heightOption.value());
    // Only the first baffle type is on (-1 is the true value); the other two are off, including
    // the -1 written into baffleType3 above.
    EXPECT_EQ(b.baffleType1, -1);
    EXPECT_EQ(b.baffleType2, 0);
    EXPECT_EQ(b.baffleType3, 0);
    // The depth option is chosen, so depth is the measure worked out from the others. Its box is
    // disabled while height, width and extra length stay editable.
    EXPECT_EQ(f.heightBox.text(), "480");
    EXPECT_EQ(f.widthBox.text(), "800");
    EXPECT_EQ(f.extraLengthBox.text(), "100");
    EXPECT_TRUE(f.heightBox.enabled());
    EXPECT_TRUE(f.widthBox.enabled());
    EXPECT_TRUE(f.extraLengthBox.enabled());
    EXPECT_FALSE(f.depthBox.enabled());
    EXPECT_EQ(f.caption(), "Namnlös");
    EXPECT_TRUE(f.sedanCarItem.checked());
    EXPECT_EQ(checkedCount(f.listeningSpaceMenu), 1);
    // Texts stay texts; the port sets end as numbers.
    EXPECT_TRUE(b.boxWidth.isText());
    EXPECT_EQ(b.boxWidth, "800");
    EXPECT_EQ(b.boxHeight, "480");
    EXPECT_EQ(b.extraLength, "100");
    EXPECT_EQ(d.vas, "210");
    EXPECT_EQ(d.fs, "25");
    EXPECT_EQ(b.f3dB, "40");
    EXPECT_TRUE(b.f3dB.isText());
    for (const q2k::TextOrNumber* v : {&b.port1Count, &b.port2Count}) {
        EXPECT_TRUE(v->isNumber());
        EXPECT_EQ(v->number(), 1);
    }
    for (const q2k::TextOrNumber* v : {&b.port1Diameter, &b.port2Diameter}) {
        EXPECT_TRUE(v->isNumber());
        EXPECT_EQ(v->number(), 70);
    }
    EXPECT_EQ(b.materialThickness, "19");
    EXPECT_EQ(b.type(), BoxType::Vented);
    EXPECT_EQ(d.driverSizeInch, 12);
    EXPECT_FLOAT_EQ(d.qts, 0.35f);
    EXPECT_EQ(f.tag, "");
    EXPECT_EQ(d.driverCount, 2);
    // The default sub measures for a 12-inch driver match fixSubMeasures' derivation: 25.5 × 12 =
    // 306 for T1, 12 for T2, 10 × 12 = 120 for D1 and 15 × 12 = 180 for M1.
    EXPECT_FLOAT_EQ(d.subT1, 306);
    EXPECT_FLOAT_EQ(d.subT2, 12);
    EXPECT_FLOAT_EQ(d.subD1, 120);
    EXPECT_FLOAT_EQ(d.subM1, 180);
    EXPECT_FALSE(f.isVisible());
}

TEST_F(MainWindowLoad, ResultsThatCameBackAsZeroGetTheirFallbacks) {
    // The defaults come first so that the fix-ups act on a known state; only the results zeroed
    // below should change.
    applyLoadDefaults();
    BoxResults& r = results();
    r.totalVolume = 0;
    r.chamber1Volume = 0;
    r.chamber2Volume = 0;
    r.port1Length = 0;
    r.port2Length = 0;
    r.baseFb1 = 0;
    r.baseFb2 = 0;
    r.fb1 = 0;
    r.fb2 = 0;
    // Each result that is exactly 0 is replaced by its fallback. The two chamber fallbacks, 50 +
    // 20, add up to the total fallback of 70, and the fallback for fb2 is twice that for fb1 (70 =
    // 2 × 35).
    applyUnitAndZeroFixUps();
    EXPECT_EQ(r.totalVolume, 70);
    EXPECT_EQ(r.chamber1Volume, 50);
    EXPECT_EQ(r.chamber2Volume, 20);
    EXPECT_EQ(r.port1Length, 10);
    EXPECT_EQ(r.port2Length, 10);
    EXPECT_EQ(r.baseFb1, 35);
    EXPECT_EQ(r.baseFb2, 70);
    EXPECT_EQ(r.fb1, 35);
    EXPECT_EQ(r.fb2, 70);

    // Values that are not 0 stay.
    r.totalVolume = 12.5f;
    r.fb1 = 41;
    // A negative length is not 0, so it is kept as it is. The fix-up replaces zeros only and does
    // not check whether a value is in range.
    r.port2Length = -3;
    applyUnitAndZeroFixUps();
    EXPECT_EQ(r.totalVolume, 12.5f);
    EXPECT_EQ(r.fb1, 41);
    EXPECT_EQ(r.port2Length, -3);
}

TEST_F(MainWindowLoad, SubMeasuresAreReDerivedWhenMissingOrImplausible) {
    applyLoadDefaults();
    DriverParameters& d = driver();
    // read tells fixSubMeasures whether the measures came from a file. Each case presets T2, D1
    // and M1 to 5, 6 and 7, so a kept set shows those values unchanged.
    struct Case {
        const char* what;
        bool read;
        std::int16_t size;
        float t1;
        float expectT1, expectT2, expectD1, expectM1;
    };
    // For size 12 the cut-off for T1 is 10 × 12 = 120. A T1 of 100 is below it and is re-derived;
    // 120 and 200 are kept. When the measures were not read they are always re-derived: for size
    // 15 that gives 25.5 × 15 = 382.5, 15, 150 and 225.
    const Case cases[] = {
        {"read, plausible", true, 12, 200, 200, 5, 6, 7},
        {"read, below 10 mm per inch", true, 12, 100, 306, 12, 120, 180},
        {"read, exactly 10 mm per inch", true, 12, 120, 120, 5, 6, 7},
        {"not read, size 15", false, 15, 200, 382.5f, 15, 150, 225},
    };
    for (const Case& c : cases) {
        d.driverSizeInch = c.size;
        d.subT1 = c.t1;
        d.subT2 = 5;
        d.subD1 = 6;
        d.subM1 = 7;
        fixSubMeasures(c.read);
        EXPECT_FLOAT_EQ(d.subT1, c.expectT1) << c.what;
        EXPECT_FLOAT_EQ(d.subT2, c.expectT2) << c.what;
        EXPECT_FLOAT_EQ(d.subD1, c.expectD1) << c.what;
        EXPECT_FLOAT_EQ(d.subM1, c.expectM1) << c.what;
    }
}

TEST_F(MainWindowLoad, AngleTextFromHeightAndExtraLength) {
    MainWindow& f = mainWindow();
    applyLoadDefaults();  // hidden: the boxes' handlers do nothing
    // With height 480 the expected angles match the arctangent of height over extra length in
    // degrees, rounded. For example atan(480 / 100) ≈ 78.2 gives 78, atan(480 / 480) gives 45, and
    // an extra length of 0 gives 90.
    const std::pair<const char*, const char*> cases[] = {{"100", "78"}, {"0", "90"}, {"480", "45"}};
    for (const auto& [extra, angle] : cases) {
        f.heightBox.setText("480");
        f.extraLengthBox.setText(extra);
        writeAngleText();
        EXPECT_EQ(f.angleBox.text(), angle) << "extra " << extra;
        EXPECT_TRUE(f.angleHandlerLive);
        // The spinner follows the integer value of the text just written, so text and spinner
        // agree after each write.
        EXPECT_EQ(f.angleSpinner.value(), std::stoi(angle));
    }
    // An extra length that reads as 0 without being the text "0": the angle is left as it was.
    f.extraLengthBox.setText("0.0");
    writeAngleText();
    // 45 is the value left by the last case in the loop above, which shows that the text "0.0"
    // wrote nothing.
    EXPECT_EQ(f.angleBox.text(), "45");
}

// ---------------------------------------------------------------- the whole load

TEST_F(MainWindowLoad, FirstRunLoadShowsTheWindowWithTheDefaults) {
    MainWindow& f = mainWindow();
    // The test's config folder holds no settings file, so this load runs as a first run and keeps
    // the defaults.
    f.load();
    EXPECT_TRUE(f.isVisible());
    EXPECT_EQ(f.caption(), "Namnlös");
    // Once load() has returned, loadingDone is -1 (true); during applyLoadDefaults it is 0.
    EXPECT_EQ(shell().loadingDone, -1);
    EXPECT_EQ(shell().commandLineFile, "");
    EXPECT_TRUE(f.allRoundItem.checked());
    EXPECT_EQ(checkedCount(f.musicMenu), 1);
    EXPECT_TRUE(f.sedanCarItem.checked());
    EXPECT_EQ(checkedCount(f.listeningSpaceMenu), 1);
    EXPECT_TRUE(f.millimetreItem.checked());
    EXPECT_FALSE(f.inchItem.checked());
    EXPECT_FALSE(f.unitSwitchRunning);
    EXPECT_TRUE(f.depthOption.value());
    EXPECT_FALSE(f.depthBox.enabled());
    EXPECT_TRUE(f.heightBox.enabled());
    EXPECT_TRUE(f.widthBox.enabled());
    EXPECT_FALSE(f.depthSpinner.enabled());
    EXPECT_TRUE(f.widthSpinner.enabled());
    EXPECT_TRUE(f.heightSpinner.enabled());
    EXPECT_EQ(f.driverCountSpinner.value(), 2);
    EXPECT_EQ(f.boardThicknessSpinner.value(), 19);
    // With the English interface (englishUi is -1 from start-up) the count label reads " 2
    // woofers". The Swedish test expects "Element: 2" instead.
    EXPECT_EQ(f.driverCountLabel.caption(), " 2 woofers");
    EXPECT_EQ(f.angleBox.text(), "78");
    EXPECT_TRUE(f.angleHandlerLive);
    EXPECT_EQ(f.extraLengthSpinner.value(), 100);
    EXPECT_EQ(f.heightSpinner.value(), 480);
    EXPECT_EQ(f.widthSpinner.value(), 800);
    // rfind with start position 0 can only match at the front, so this checks that the caption
    // starts with " Vbtot:".
    EXPECT_EQ(f.totalVolumeLabel.caption().rfind(" Vbtot:", 0), 0u);
    EXPECT_FALSE(f.statusBar.text().empty());
    EXPECT_EQ(box().boxWidth, "800");
    EXPECT_EQ(box().boxHeight, "480");
    EXPECT_EQ(driver().vas, "210");
    EXPECT_EQ(driver().driverCount, 2);
    EXPECT_EQ(driver().driverSizeInch, 12);
    EXPECT_EQ(box().type(), BoxType::Vented);
    EXPECT_FLOAT_EQ(driver().subT1, 306);
    // Nothing that came back is 0.
    EXPECT_NE(results().chamber1Volume, 0);
    EXPECT_NE(results().fb1, 0);
    EXPECT_NE(results().fb2, 0);
    // No settings file: the tips window is asked for.
    EXPECT_EQ(shell().showTipsAtStart, -1);
}

TEST_F(MainWindowLoad, EnglishCaptionsWhenTheInterfaceIsEnglish) {
    MainWindow& f = mainWindow();
    // The language is set before load() because the load picks captions from englishUi. Changing
    // it afterwards would leave the captions as they are.
    shell().englishUi = -1;
    f.load();
    const std::pair<ui::MenuItem*, const char*> menus[] = {
        {&f.fileMenu, "File"},
        {&f.boxTypeMenu, "Box Type"},
        {&f.musicMenu, "Music"},
        {&f.listeningSpaceMenu, "Car"},
        {&f.baffleMenu, "Placement"},
        {&f.port1Menu, "Port1"},
        {&f.port2Menu, "Port2"},
        {&f.optionsMenu, "Options"},
        {&f.openBoxItem, "Open"},
        {&f.saveBoxItem, "Save As..."},
        {&f.getParametersItem, "Get parameters"},
        {&f.editParametersItem, "Change/save param."},
        {&f.newBrandItem, "New brand"},
        {&f.subMeasuresItem, "Give speak. measure"},
        {&f.printerSetupItem, "Printer Setup..."},
        {&f.printDialogItem, "Print..."},
        {&f.exportDxfItem, "Export to DXF"},
        {&f.showTipsItem, "Show knowledge"},
        {&f.exitItem, "Exit"},
        {&f.smallSealedItem, "Small Sealed"},
        {&f.ventedItem, "Vented box"},
        {&f.fifthOrderThreeChamberIsobaricItem, "Fifth order isobaric 3 chamber box"},
        {&f.fifthOrderHifiIsobaricItem, "Fifth order isobaric HIFI-box"},
        {&f.hardRockItem, "Hard Rock"},
        {&f.discoItem, "Disco"},
        {&f.allRoundItem, "Normal"},
        {&f.deepBassItem, "Deep/Reggae"},
        {&f.combiCoupeItem, "Combi Cupé"},
        {&f.stationWagonItem, "Station vagon"},
        {&f.smallRoomItem, "Samll room"},
        {&f.lockedVolumeItem, "Locked volume"},
        {&f.givenF3dBItem, "Give F-3dB"},
        {&f.baffleType3Item, "Type 3"},
        {&f.port1CustomCountItem, "Give number"},
        {&f.port2CustomCountItem, "Give number"},
        {&f.aboutItem, "About Quarnel"},
        {&f.inchItem, "in"},
        {&f.millimetreItem, "Mm"},
        {&f.port1OneTube7cmItem, "1x7cm"},
    };
    // The item's name is streamed on failure because several items share a caption, such as the
    // two "Give number" items.
    for (const auto& [item, caption] : menus) EXPECT_EQ(item->caption(), caption) << item->name();
    EXPECT_EQ(f.depthLabel.caption(), " Depth");
    EXPECT_EQ(f.widthLabel.caption(), " Width");
    EXPECT_EQ(f.heightLabel.caption(), " Height");
    EXPECT_EQ(f.extraLengthLabel.caption(), " Extra in mm");
    EXPECT_EQ(f.angleLabel.caption(), " Extra in °");
    EXPECT_EQ(f.curveAdjustLabel.caption(), "Adj. curve");
    EXPECT_EQ(f.conjugateCheck.caption(), "Impedance eq");
    EXPECT_EQ(f.driverCountLabel.caption(), " 2 woofers");  // the load's own text replaces "# of woofers"
}

TEST_F(MainWindowLoad, SwedishCaptionsStayWhenTheInterfaceIsSwedish) {
    MainWindow& f = mainWindow();
    // 0 is the false value, so the load keeps the Swedish design captions. Only the count label
    // gets the load's own Swedish text.
    shell().englishUi = 0;
    f.load();
    EXPECT_EQ(f.fileMenu.caption(), "Arkiv");
    EXPECT_EQ(f.ventedItem.caption(), "Basreflex");
    EXPECT_EQ(f.allRoundItem.caption(), "Allt");
    EXPECT_EQ(f.depthLabel.caption(), " Djup");
    EXPECT_EQ(f.conjugateCheck.caption(), "Konjugatlänk");
    EXPECT_EQ(f.driverCountLabel.caption(), "Element: 2");
}

TEST_F(MainWindowLoad, InchCaptionsInBothLanguages) {
    MainWindow& f = mainWindow();
    // Only applyInchCaptions runs here, with no load. The labels follow the language, while the
    // port captions are the same inch sizes in both languages.
    for (std::int16_t english : {-1, 0}) {
        shell().englishUi = english;
        f.applyInchCaptions();
        EXPECT_EQ(f.depthLabel.caption(), english ? "Depth in in" : "Djup i tum");
        EXPECT_EQ(f.widthLabel.caption(), english ? "Width in in" : "Bredd i tum");
        EXPECT_EQ(f.heightLabel.caption(), english ? "Height in in" : "Höjd i tum");
        EXPECT_EQ(f.extraLengthLabel.caption(), english ? "Extra in in" : "Extra i tum");
        const char* expected[10] = {"1x3\"", "1x4\"", "2x3\"", "2x4\"", "3x3\"",
                                    "3x4\"", "4x3\"", "1x6\"", "2x6\"", "1x8\""};
        for (int p = 0; p < 10; ++p) {
            // Both port menus get the same ten inch captions by position, so positions 0 to 9 must
            // exist in each menu.
            EXPECT_EQ(f.portItem(1, p)->caption(), expected[p]) << p;
            EXPECT_EQ(f.portItem(2, p)->caption(), expected[p]) << p;
        }
        EXPECT_EQ(f.port1CustomCountItem.caption(), "Ange antal");  // not changed
    }
}

TEST_F(MainWindowLoad, RestoredInchModeGetsInchCaptionsAtTheLoad) {
    MainWindow& f = mainWindow();
    shell().englishUi = -1;
    applyLoadDefaults();
    // The fix-ups read the unit from this menu check. The inch captions then come from
    // applyUnitAndZeroFixUps, not from a user click on the unit item.
    f.inchItem.setChecked(true);  // as the settings reader leaves it
    applyUnitAndZeroFixUps();
    EXPECT_EQ(f.depthLabel.caption(), "Depth in in");
    EXPECT_EQ(f.port1OneTube7cmItem.caption(), "1x3\"");
    // The two unit items exclude each other, so the fix-up clears the millimetre check. It also
    // ends with no unit switch marked as running.
    EXPECT_FALSE(f.millimetreItem.checked());
    EXPECT_FALSE(f.unitSwitchRunning);
}

TEST_F(MainWindowLoad, ExitUnloadsTheWindow) {
    MainWindow& f = mainWindow();
    f.load();
    ASSERT_TRUE(f.isVisible());
    // A click on Exit unloads the window; hiding it alone would leave loaded() true.
    f.exitItem.userClick();
    EXPECT_FALSE(f.loaded());
    EXPECT_FALSE(f.isVisible());
    // The unload wrote the settings.
    EXPECT_TRUE(fs::exists(folders_.config() / "quarnel2000.ini"));
}

// Settings that cannot be written at exit (here the settings file is a link to itself) are said
// to be lost as the window closes, and the window is unloaded all the same.
TEST_F(MainWindowLoad, ExitThatCannotSaveTheSettingsSaysSo) {
    ui::ScriptedHost host;
    // The scope installs the scripted host until the end of the test, so message boxes are written
    // to host.log instead of being shown.
    const ui::HostScope scope(host);
    MainWindow& f = mainWindow();
    f.load();
    ASSERT_TRUE(f.isVisible());
    const fs::path settings = folders_.config() / "quarnel2000.ini";
    fs::remove(settings);
    // The link's target is its own file name, taken relative to its own folder, so it points back
    // to itself and the file cannot be opened for writing.
    fs::create_symlink(settings.filename(), settings);
    // English is set after the load so that the exit message comes in English. Clearing the log
    // drops any messages from the load.
    shell().englishUi = -1;
    host.log.clear();
    f.exitItem.userClick();
    EXPECT_FALSE(f.loaded());
    // Exactly one message is expected. The window is still unloaded, which shows that the failed
    // save does not stop the exit.
    EXPECT_EQ(host.log, std::vector<std::string>{"msg:Quarnel 2000:Could not save the settings in the file " +
                                                 settings.string() + "."});
}

// ---------------------------------------------------------------- with the window system

// The arguments joined by single blanks name the box file that the load opens in place of the
// settings; the tips window stays closed.
TEST_F(MainWindowLoad, CommandLineArgumentsJoinedNameTheBoxFile) {
    // The test expects the box reader to take the brand and the title from the two lines that
    // follow the 42 empty ones.
    std::vector<std::string> lines(42, "");
    lines.push_back("TESTBRAND");
    lines.push_back("TESTTITLE");
    ASSERT_TRUE(ui::writeLinesAtomic(folders_.root() / "my box.box", lines));
    // The path with a blank is split into two arguments, "…/my" and "box.box". Only joining them
    // with a single blank gives back the file's real name.
    std::string prog = "quarnel2000", first = (folders_.root() / "my").string(), second = "box.box";
    // argv must end with a null pointer. std::string::data() gives a writable char* since C++17,
    // which is what the Application constructor takes.
    char* argv[] = {prog.data(), first.data(), second.data(), nullptr};
    int argc = 3;
    ui::Application app(argc, argv);
    MainWindow& f = mainWindow();
    f.load();
    EXPECT_EQ(driver().speakerBrand, "TESTBRAND");
    EXPECT_EQ(driver().speakerFileTitle, "TESTTITLE");
    // Opening a box from the command line keeps the tips window closed, even on a first run with
    // no settings file.
    EXPECT_EQ(shell().showTipsAtStart, 0);
    EXPECT_TRUE(f.isVisible());
    // The caption stays "Namnlös" although the box file was opened, so the title does not come
    // from the command line file.
    EXPECT_EQ(f.caption(), "Namnlös");
    // The window is unloaded here, while the local Application still exists.
    f.unload();
}

// Quotes are kept: such a path cannot be opened, the defaults stay and the load goes on.
TEST_F(MainWindowLoad, QuotedCommandLineOpensNothing) {
    std::vector<std::string> lines(42, "");
    lines.push_back("TESTBRAND");
    ASSERT_TRUE(ui::writeLinesAtomic(folders_.root() / "quoted.box", lines));
    // The quotes become part of the path itself, so no file by that name exists and the open
    // fails.
    std::string prog = "quarnel2000", quoted = "\"" + (folders_.root() / "quoted.box").string() + "\"";
    char* argv[] = {prog.data(), quoted.data(), nullptr};
    int argc = 2;
    ui::Application app(argc, argv);
    MainWindow& f = mainWindow();
    f.load();
    // The failed open leaves the default brand in place, and the load still finishes and shows the
    // window.
    EXPECT_EQ(driver().speakerBrand, "RQN");
    EXPECT_EQ(shell().showTipsAtStart, 0);
    EXPECT_TRUE(f.isVisible());
    f.unload();
}

TEST_F(MainWindowLoad, ClosingTheWindowEndsTheEventLoop) {
    char prog[] = "quarnel2000";
    char* argv[] = {prog, nullptr};
    int argc = 1;
    ui::Application app(argc, argv);
    MainWindow& f = mainWindow();
    // A first run opens the tips window modally inside the load: close it as the user does,
    // then close the main window from inside the running loop, as the close box does. The
    // timer also ticks inside the load's own yields (the calculation serves pending timers):
    // it acts on what it finds, never on how much time has passed, so the main window is
    // closed only once the load has returned and the event loop runs.
    bool loadReturned = false;
    bool tipsClosed = false;
    // The timer belongs to the main window and is polled from inside the load and from the event
    // loop. Its handler acts only on what it sees, in this order: first the tips window, then the
    // main window.
    ui::Timer closer(&f, "closer", 10);
    closer.onTimer = [&] {
        if (welcomeWindow().isVisible()) {
            welcomeWindow().closeButton.userClick();
            tipsClosed = true;
        } else if (loadReturned) {
            f.userClose();
        }
    };
    f.load();
    // This is set only after load() returns. A tick that comes during the load can therefore close
    // the tips window but never the main window.
    loadReturned = true;
    EXPECT_TRUE(tipsClosed);  // the load returned once the tips window was closed
    ASSERT_TRUE(f.isVisible());
    // run() returns 0 once closing the last window ends the loop; a hang here would mean the close
    // never reached the loop.
    EXPECT_EQ(app.run(), 0);
    EXPECT_FALSE(f.loaded());
    // Closing through the window's close box also saves the settings, just as the Exit item does.
    EXPECT_TRUE(fs::exists(folders_.config() / "quarnel2000.ini"));
}
