// The main window: its controls and layout, and its load on a first run.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <utility>

#include "model/enums.h"
#include "model/state.h"
#include "platform/files.h"
#include "platform/system.h"
#include "forms/form1_layout.h"
#include "forms/form1.h"
#include "forms/form5.h"
#include "shell/shell.h"
#include "shell/startup.h"
#include "tests/support/temp_folders.h"

namespace fs = std::filesystem;
using namespace q2k;

namespace {

// A fresh settings folder and program folder per case; the start-up duties done as at start.
class MainWindow : public ::testing::Test {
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

int checkedCount(ui::MenuItem& menu) {
    int n = 0;
    for (ui::Control* c : menu.children())
        if (auto* m = dynamic_cast<ui::MenuItem*>(c); m && m->checked()) ++n;
    return n;
}

void collect(ui::Control& c, std::vector<ui::Control*>& out) {
    out.push_back(&c);
    for (ui::Control* child : c.children()) collect(*child, out);
}

}  // namespace

// ---------------------------------------------------------------- start-up duties

TEST_F(MainWindow, StartUpSetsLanguageSettingsPathAndScale) {
    EXPECT_EQ(shell().englishUi, -1);
    EXPECT_EQ(fs::path(shell().settingsPath), folders_.config() / "quarnel2000.ini");
    EXPECT_EQ(shell().twipsPerPixel, 15);
    EXPECT_EQ(driver().driverSizeInch, 12);
    EXPECT_EQ(fs::canonical(fs::current_path()), fs::canonical(folders_.data()));
}

// ---------------------------------------------------------------- controls and layout

TEST_F(MainWindow, EveryPlacedControlHasItsDesignRectangleAndTheTableNamesOnlyRealControls) {
    Form1& f = form1();
    std::vector<ui::Control*> all;
    collect(f, all);
    std::set<std::pair<std::string, int>> present;
    for (ui::Control* c : all) {
        ASSERT_TRUE(present.insert({c->name(), c->index()}).second) << "twice: " << c->name() << c->index();
        const std::string kind = c->kind();
        if (c == &f || kind == "MenuItem" || kind == "Timer") continue;
        const DesignRect* r = form1DesignRect(c->name(), c->index());
        ASSERT_NE(r, nullptr) << "no design place for " << c->name() << "(" << c->index() << ")";
        if (kind == "StatusBar") continue;  // lies along the bottom edge whatever its place
        EXPECT_EQ(c->geometry(), (ui::Rect{r->left, r->top, r->width, r->height})) << c->name();
    }
    for (const DesignRect& r : form1Layout())
        EXPECT_TRUE(present.count({std::string(r.name), r.index})) << "no control " << r.name << r.index;
    EXPECT_EQ(f.width(), 8160);
    EXPECT_EQ(f.height(), 6000);
    // The status bar lies along the bottom of the client area.
    EXPECT_EQ(f.panel3d2.top() + f.panel3d2.height(), f.clientHeight());
}

TEST_F(MainWindow, ControlArraysKeepTheirIndicesAndParents) {
    Form1& f = form1();
    EXPECT_EQ(f.ProgressBar1.size(), 52u);
    for (int k = 1; k <= 52; ++k) EXPECT_EQ(f.ProgressBar1[k].parent(), &f.Frame1);
    for (int i : {100, 0, 1, 8, 6, 2, 4, 3, 5, 7, 15, 13, 14}) EXPECT_EQ(f.Picture6[i].parent(), &f.Frame1);
    EXPECT_EQ(f.Picture6.size(), 13u);
    // Rating rows top to bottom: small closed, closed, vented, ... (icon and its first bar level).
    EXPECT_LT(f.Picture6[100].top(), f.Picture6[0].top());
    EXPECT_EQ(f.Picture6[14].top(), f.ProgressBar1[49].top());
    for (int k = 0; k < 4; ++k) {
        EXPECT_EQ(f.Image27[k].parent(), &f.Picture4);
        EXPECT_EQ(f.Picture14[k].parent(), &f.Picture4);
        EXPECT_EQ(f.Command1[k].parent(), &f.Picture14[k]);
        EXPECT_EQ(f.Command1[k].caption(), "Impedans");
    }
    EXPECT_FALSE(f.Image26.has(18));
    EXPECT_FALSE(f.Image26.has(19));
    EXPECT_TRUE(f.Image26.has(22));
    // Order rows: row 1 numbers its buttons upwards, rows 2 to 6 downwards; "6" chosen at start.
    EXPECT_EQ(f.Option2[0].parent(), &f.Picture7);
    EXPECT_EQ(f.Option2[0].left(), 0);
    EXPECT_EQ(f.Option2[2].left(), 750);
    EXPECT_EQ(f.Option2[5].parent(), &f.Picture9);
    EXPECT_EQ(f.Option2[5].left(), 0);
    EXPECT_EQ(f.Option2[3].left(), 750);
    EXPECT_EQ(f.Option2[17].parent(), &f.Picture13);
    for (int i : {0, 5, 8, 11, 14, 17}) EXPECT_TRUE(f.Option2[i].value()) << i;
    for (int i : {1, 2, 3, 4, 15, 16}) EXPECT_FALSE(f.Option2[i].value()) << i;
    EXPECT_TRUE(f.Option5[6].value());
    EXPECT_EQ(f.Option5[6].caption(), "6,5\"");
    EXPECT_EQ(f.HScroll3.value(), 1);
    EXPECT_EQ(f.Timer3.interval(), 50);
}

TEST_F(MainWindow, MenusCarryTheDesignCaptionsInMenuOrder) {
    Form1& f = form1();
    std::vector<std::string> bar;
    for (ui::Control* c : f.children())
        if (auto* m = dynamic_cast<ui::MenuItem*>(c)) bar.push_back(m->caption());
    EXPECT_EQ(bar, (std::vector<std::string>{"Arkiv", "Lådtyp", "Karaktär", "Biltyp", "Baffel", "Rör 1", "Rör 2",
                                             "Egenskaper", "om"}));
    // Every box type with a menu item has its item and caption.
    for (const BoxTypeInfo& t : kBoxTypes) {
        ui::MenuItem* item = f.boxTypeItem(t.code);
        if (t.menuItem.empty()) {
            EXPECT_EQ(item, nullptr) << t.code;
            continue;
        }
        ASSERT_NE(item, nullptr) << t.code;
        EXPECT_EQ(item->name(), t.menuItem);
        EXPECT_EQ(item->caption(), t.swedish);
        EXPECT_EQ(item->parent(), &f.typ);
    }
    EXPECT_EQ(f.reflex.caption(), "Basreflex");
    EXPECT_EQ(f.ord5.caption(), "5é ordningens låda");
    EXPECT_EQ(f.all.caption(), "Allt");
    EXPECT_EQ(f.låg.caption(), "Stor bil (kombi)");
    EXPECT_EQ(f.ange.caption(), "Ange F-3dB-punkt");
    EXPECT_EQ(f.typ2.caption(), "Typ 2");
    EXPECT_EQ(f.e2x10.caption(), "2x10cm");
    EXPECT_EQ(f.r1x20.caption(), "1x20cm");
    EXPECT_EQ(f.ant2.caption(), "Ange antal");
    EXPECT_EQ(f.tummeny.caption(), "Tum");
    EXPECT_EQ(f.portItem(1, 3), &f.e2x10);
    EXPECT_EQ(f.portItem(2, 9), &f.r1x20);
    EXPECT_EQ(f.portItem(3, 0), nullptr);
    EXPECT_EQ(f.sluta.parent(), &f.ark);
}

// ---------------------------------------------------------------- the load, step by step

TEST_F(MainWindow, DefaultsOfTheLoadBeforeAnythingIsRead) {
    // Put rubbish in first: the defaults must replace it.
    driver().vas = "1";
    driver().subT1 = 1;
    box().boxType = 7;
    box().materialThickness = "3";
    box().baffleType3 = -1;
    results().totalVolume = 5;
    filter().sectionOrder[10] = 3;
    filter().driverImpedance[1] = 8;
    Form1& f = form1();
    f.tag = "rita";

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
    EXPECT_EQ(f.tummeny.tag, "False");
    for (ui::Spinner* s : {&f.vscroll1, &f.vscroll2, &f.vscroll3, &f.VScroll4, &f.vscroll5}) EXPECT_EQ(s->tag, "True");
    EXPECT_EQ(f.Text3.font().name, "Tahoma");
    EXPECT_EQ(f.Label27.font().name, "Tahoma");
    EXPECT_EQ(f.Check2.font().name, "Tahoma");
    EXPECT_EQ(d.driverUnits, 1);
    EXPECT_EQ(shell().twipsPerPixel, 15);
    EXPECT_EQ(shell().loadingDone, 0);
    EXPECT_TRUE(f.all.checked());
    EXPECT_TRUE(f.Option1.value());
    EXPECT_FALSE(f.Option3.value());
    EXPECT_FALSE(f.Option4.value());
    EXPECT_EQ(b.baffleType1, -1);
    EXPECT_EQ(b.baffleType2, 0);
    EXPECT_EQ(b.baffleType3, 0);
    EXPECT_EQ(f.Text1.text(), "480");
    EXPECT_EQ(f.Text2.text(), "800");
    EXPECT_EQ(f.Text4.text(), "100");
    EXPECT_TRUE(f.Text1.enabled());
    EXPECT_TRUE(f.Text2.enabled());
    EXPECT_TRUE(f.Text4.enabled());
    EXPECT_FALSE(f.Text3.enabled());
    EXPECT_EQ(f.caption(), "Namnlös");
    EXPECT_TRUE(f.stand.checked());
    EXPECT_EQ(checkedCount(f.f3), 1);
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
    EXPECT_EQ(b.boxType, 1);
    EXPECT_EQ(d.driverSizeInch, 12);
    EXPECT_FLOAT_EQ(d.qts, 0.35f);
    EXPECT_EQ(f.tag, "");
    EXPECT_EQ(d.driverCount, 2);
    EXPECT_FLOAT_EQ(d.subT1, 306);
    EXPECT_FLOAT_EQ(d.subT2, 12);
    EXPECT_FLOAT_EQ(d.subD1, 120);
    EXPECT_FLOAT_EQ(d.subM1, 180);
    EXPECT_FALSE(f.isVisible());
}

TEST_F(MainWindow, ResultsThatCameBackAsZeroGetTheirFallbacks) {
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
    r.port2Length = -3;
    applyUnitAndZeroFixUps();
    EXPECT_EQ(r.totalVolume, 12.5f);
    EXPECT_EQ(r.fb1, 41);
    EXPECT_EQ(r.port2Length, -3);
}

TEST_F(MainWindow, SubMeasuresAreReDerivedWhenMissingOrImplausible) {
    applyLoadDefaults();
    DriverParameters& d = driver();
    struct Case {
        const char* what;
        bool read;
        std::int16_t size;
        float t1;
        float expectT1, expectT2, expectD1, expectM1;
    };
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

TEST_F(MainWindow, AngleTextFromHeightAndExtraLength) {
    Form1& f = form1();
    applyLoadDefaults();  // hidden: the boxes' handlers do nothing
    const std::pair<const char*, const char*> cases[] = {{"100", "78"}, {"0", "90"}, {"480", "45"}};
    for (const auto& [extra, angle] : cases) {
        f.Text1.setText("480");
        f.Text4.setText(extra);
        writeAngleText();
        EXPECT_EQ(f.Text5.text(), angle) << "extra " << extra;
        EXPECT_EQ(f.Text5.tag, "True");
        EXPECT_EQ(f.vscroll5.value(), std::stoi(angle));
    }
    // An extra length that reads as 0 without being the text "0": the angle is left as it was.
    f.Text4.setText("0.0");
    writeAngleText();
    EXPECT_EQ(f.Text5.text(), "45");
}

// ---------------------------------------------------------------- the whole load

TEST_F(MainWindow, FirstRunLoadShowsTheWindowWithTheDefaults) {
    Form1& f = form1();
    f.load();
    EXPECT_TRUE(f.isVisible());
    EXPECT_EQ(f.caption(), "Namnlös");
    EXPECT_EQ(shell().loadingDone, -1);
    EXPECT_EQ(shell().commandLineFile, "");
    EXPECT_TRUE(f.all.checked());
    EXPECT_EQ(checkedCount(f.kara), 1);
    EXPECT_TRUE(f.stand.checked());
    EXPECT_EQ(checkedCount(f.f3), 1);
    EXPECT_TRUE(f.milimeter.checked());
    EXPECT_FALSE(f.tummeny.checked());
    EXPECT_EQ(f.tummeny.tag, "False");
    EXPECT_TRUE(f.Option1.value());
    EXPECT_FALSE(f.Text3.enabled());
    EXPECT_TRUE(f.Text1.enabled());
    EXPECT_TRUE(f.Text2.enabled());
    EXPECT_FALSE(f.VScroll4.enabled());
    EXPECT_TRUE(f.vscroll3.enabled());
    EXPECT_TRUE(f.vscroll2.enabled());
    EXPECT_EQ(f.HScroll1.value(), 2);
    EXPECT_EQ(f.hscroll2.value(), 19);
    EXPECT_EQ(f.Label2.caption(), " 2 woofers");
    EXPECT_EQ(f.Text5.text(), "78");
    EXPECT_EQ(f.Text5.tag, "True");
    EXPECT_EQ(f.vscroll1.value(), 100);
    EXPECT_EQ(f.vscroll2.value(), 480);
    EXPECT_EQ(f.vscroll3.value(), 800);
    EXPECT_EQ(f.Label13.caption().rfind(" Vbtot:", 0), 0u);
    EXPECT_FALSE(f.panel3d2.text().empty());
    EXPECT_EQ(box().boxWidth, "800");
    EXPECT_EQ(box().boxHeight, "480");
    EXPECT_EQ(driver().vas, "210");
    EXPECT_EQ(driver().driverCount, 2);
    EXPECT_EQ(driver().driverSizeInch, 12);
    EXPECT_EQ(box().boxType, 1);
    EXPECT_FLOAT_EQ(driver().subT1, 306);
    // Nothing that came back is 0.
    EXPECT_NE(results().chamber1Volume, 0);
    EXPECT_NE(results().fb1, 0);
    EXPECT_NE(results().fb2, 0);
    // No settings file: the tips window is asked for.
    EXPECT_EQ(shell().showTipsAtStart, -1);
}

TEST_F(MainWindow, EnglishCaptionsWhenTheInterfaceIsEnglish) {
    Form1& f = form1();
    shell().englishUi = -1;
    f.load();
    const std::pair<ui::MenuItem*, const char*> menus[] = {
        {&f.ark, "File"},           {&f.typ, "Box Type"},        {&f.kara, "Music"},
        {&f.f3, "Car"},             {&f.baff, "Placement"},      {&f.rör1, "Port1"},
        {&f.rör2, "Port2"},         {&f.egen, "Options"},        {&f.OPENBOX, "Open"},
        {&f.sparabox, "Save As..."}, {&f.getpar, "Get parameters"}, {&f.newpar, "Change/save param."},
        {&f.nylev, "New brand"},    {&f.subbm, "Give speak. measure"}, {&f.skrivinst, "Printer Setup..."},
        {&f.skriv2, "Print..."},    {&f.expdxf, "Export to DXF"}, {&f.tippsa, "Show knowledge"},
        {&f.sluta, "Exit"},         {&f.litslut, "Small Sealed"}, {&f.reflex, "Vented box"},
        {&f.ordtrekamiso, "Fifth order isobaric 3 chamber box"}, {&f.isohifi, "Fifth order isobaric HIFI-box"},
        {&f.hård, "Hard Rock"},     {&f.disc, "Disco"},          {&f.all, "Normal"},
        {&f.djup1, "Deep/Reggae"},  {&f.halvbil, "Combi Cupé"},  {&f.låg, "Station vagon"},
        {&f.litetrum, "Samll room"}, {&f.literlås, "Locked volume"}, {&f.ange, "Give F-3dB"},
        {&f.typ3, "Type 3"},        {&f.ant1, "Give number"},    {&f.ant2, "Give number"},
        {&f.omprog, "About Quarnel"}, {&f.tummeny, "in"},        {&f.milimeter, "Mm"},
        {&f.e1x7, "1x7cm"},
    };
    for (const auto& [item, caption] : menus) EXPECT_EQ(item->caption(), caption) << item->name();
    EXPECT_EQ(f.Label27.caption(), " Depth");
    EXPECT_EQ(f.Label26.caption(), " Width");
    EXPECT_EQ(f.Label16.caption(), " Height");
    EXPECT_EQ(f.Label6.caption(), " Extra in mm");
    EXPECT_EQ(f.Label1.caption(), " Extra in °");
    EXPECT_EQ(f.Label28.caption(), "Adj. curve");
    EXPECT_EQ(f.Check3.caption(), "Impedance eq");
    EXPECT_EQ(f.Label2.caption(), " 2 woofers");  // the load's own text replaces "# of woofers"
}

TEST_F(MainWindow, SwedishCaptionsStayWhenTheInterfaceIsSwedish) {
    Form1& f = form1();
    shell().englishUi = 0;
    f.load();
    EXPECT_EQ(f.ark.caption(), "Arkiv");
    EXPECT_EQ(f.reflex.caption(), "Basreflex");
    EXPECT_EQ(f.all.caption(), "Allt");
    EXPECT_EQ(f.Label27.caption(), " Djup");
    EXPECT_EQ(f.Check3.caption(), "Konjugatlänk");
    EXPECT_EQ(f.Label2.caption(), "Element: 2");
}

TEST_F(MainWindow, InchCaptionsInBothLanguages) {
    Form1& f = form1();
    for (std::int16_t english : {-1, 0}) {
        shell().englishUi = english;
        f.applyInchCaptions();
        EXPECT_EQ(f.Label27.caption(), english ? "Depth in in" : "Djup i tum");
        EXPECT_EQ(f.Label26.caption(), english ? "Width in in" : "Bredd i tum");
        EXPECT_EQ(f.Label16.caption(), english ? "Height in in" : "Höjd i tum");
        EXPECT_EQ(f.Label6.caption(), english ? "Extra in in" : "Extra i tum");
        const char* expected[10] = {"1x3\"", "1x4\"", "2x3\"", "2x4\"", "3x3\"",
                                    "3x4\"", "4x3\"", "1x6\"", "2x6\"", "1x8\""};
        for (int p = 0; p < 10; ++p) {
            EXPECT_EQ(f.portItem(1, p)->caption(), expected[p]) << p;
            EXPECT_EQ(f.portItem(2, p)->caption(), expected[p]) << p;
        }
        EXPECT_EQ(f.ant1.caption(), "Ange antal");  // not changed
    }
}

TEST_F(MainWindow, RestoredInchModeGetsInchCaptionsAtTheLoad) {
    Form1& f = form1();
    shell().englishUi = -1;
    applyLoadDefaults();
    f.tummeny.setChecked(true);  // as the settings reader leaves it
    applyUnitAndZeroFixUps();
    EXPECT_EQ(f.Label27.caption(), "Depth in in");
    EXPECT_EQ(f.e1x7.caption(), "1x3\"");
    EXPECT_FALSE(f.milimeter.checked());
    EXPECT_EQ(f.tummeny.tag, "False");
}

TEST_F(MainWindow, ExitUnloadsTheWindow) {
    Form1& f = form1();
    f.load();
    ASSERT_TRUE(f.isVisible());
    f.sluta.userClick();
    EXPECT_FALSE(f.loaded());
    EXPECT_FALSE(f.isVisible());
    // The unload wrote the settings.
    EXPECT_TRUE(fs::exists(folders_.config() / "quarnel2000.ini"));
}

// ---------------------------------------------------------------- with the window system

// The arguments joined by single blanks name the box file that the load opens in place of the
// settings; the tips window stays closed.
TEST_F(MainWindow, CommandLineArgumentsJoinedNameTheBoxFile) {
    std::vector<std::string> lines(42, "");
    lines.push_back("TESTBRAND");
    lines.push_back("TESTTITLE");
    ASSERT_TRUE(ui::writeLinesAtomic(folders_.root() / "my box.box", lines));
    std::string prog = "quarnel2000", first = (folders_.root() / "my").string(), second = "box.box";
    char* argv[] = {prog.data(), first.data(), second.data(), nullptr};
    int argc = 3;
    ui::Application app(argc, argv);
    Form1& f = form1();
    f.load();
    EXPECT_EQ(driver().speakerBrand, "TESTBRAND");
    EXPECT_EQ(driver().speakerFileTitle, "TESTTITLE");
    EXPECT_EQ(shell().showTipsAtStart, 0);
    EXPECT_TRUE(f.isVisible());
    EXPECT_EQ(f.caption(), "Namnlös");
    f.unload();
}

// Quotes are kept: such a path cannot be opened, the defaults stay and the load goes on.
TEST_F(MainWindow, QuotedCommandLineOpensNothing) {
    std::vector<std::string> lines(42, "");
    lines.push_back("TESTBRAND");
    ASSERT_TRUE(ui::writeLinesAtomic(folders_.root() / "quoted.box", lines));
    std::string prog = "quarnel2000", quoted = "\"" + (folders_.root() / "quoted.box").string() + "\"";
    char* argv[] = {prog.data(), quoted.data(), nullptr};
    int argc = 2;
    ui::Application app(argc, argv);
    Form1& f = form1();
    f.load();
    EXPECT_EQ(driver().speakerBrand, "RQN");
    EXPECT_EQ(shell().showTipsAtStart, 0);
    EXPECT_TRUE(f.isVisible());
    f.unload();
}

TEST_F(MainWindow, ClosingTheWindowEndsTheEventLoop) {
    char prog[] = "quarnel2000";
    char* argv[] = {prog, nullptr};
    int argc = 1;
    ui::Application app(argc, argv);
    Form1& f = form1();
    // A first run opens the tips window modally inside the load: close it as the user does,
    // then close the main window from inside the running loop, as the close box does. The
    // timer also ticks inside the load's own yields (the calculation serves pending timers):
    // it acts on what it finds, never on how much time has passed, so the main window is
    // closed only once the load has returned and the event loop runs.
    bool loadReturned = false;
    bool tipsClosed = false;
    ui::Timer closer(&f, "closer", 10);
    closer.onTimer = [&] {
        if (form5().isVisible()) {
            form5().Command2.userClick();
            tipsClosed = true;
        } else if (loadReturned) {
            f.userClose();
        }
    };
    f.load();
    loadReturned = true;
    EXPECT_TRUE(tipsClosed);  // the load returned once the tips window was closed
    ASSERT_TRUE(f.isVisible());
    EXPECT_EQ(app.run(), 0);
    EXPECT_FALSE(f.loaded());
    EXPECT_TRUE(fs::exists(folders_.config() / "quarnel2000.ini"));
}
