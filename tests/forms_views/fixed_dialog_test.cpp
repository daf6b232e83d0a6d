// The fixed dialogs' common set-up and where they open.
#include <gtest/gtest.h>

#include "forms/fixed_dialog.h"
#include "forms/main_window.h"
#include "platform/controls.h"

namespace q2k {
namespace {

// The set-up places the form at 0,0 with the given size and a fixed-dialog border. The control box
// stays off unless asked for, and the font is set only when one is given.
TEST(FixedDialog, SetUpGivesTheBorderButtonsSizeAndFont) {
    ui::Form dialog("Dialog");
    setUpFixedDialog(dialog, {.width = 2880, .height = 2145, .font = ui::Font{"Arial", 8.25, true}});
    EXPECT_EQ(dialog.borderStyle(), ui::BorderStyle::FixedDialog);
    EXPECT_FALSE(dialog.controlBox);
    EXPECT_FALSE(dialog.minButton);
    EXPECT_FALSE(dialog.maxButton);
    EXPECT_FALSE(dialog.showInTaskbar);
    EXPECT_EQ(dialog.geometry(), (ui::Rect{0, 0, 2880, 2145}));
    EXPECT_TRUE(dialog.font().bold);

    ui::Form plain("Plain");
    setUpFixedDialog(plain, {.width = 100, .height = 200, .controlBox = true});
    EXPECT_TRUE(plain.controlBox);
    EXPECT_EQ(plain.font(), ui::Font{});  // no font of its own
}

// Worked: main window at 1200,900 puts the dialog at 1740,1640, keeping the set-up size.
// AsDesigned leaves the geometry untouched.
TEST(FixedDialog, BesideTheMainWindowIs540RightAnd740BelowItsCorner) {
    MainWindow& f = mainWindow();
    f.move(1200, 900, 8160, 6000);
    ui::Form dialog("Dialog");
    setUpFixedDialog(dialog, {.width = 4200, .height = 3120});
    placeFixedDialog(dialog, DialogPlacement::BesideMainWindow);
    EXPECT_EQ(dialog.geometry(), (ui::Rect{1200 + 540, 900 + 740, 4200, 3120}));

    // As designed: where it is.
    dialog.move(15, 30, 4200, 3120);
    placeFixedDialog(dialog, DialogPlacement::AsDesigned);
    EXPECT_EQ(dialog.geometry(), (ui::Rect{15, 30, 4200, 3120}));
}

// Compared against centreOnScreen on an identical form rather than fixed numbers, so the case
// holds whatever the offscreen screen size.
TEST(FixedDialog, CentredOnScreenIsWhereTheFormCentresItself) {
    ui::Form expected("Expected");
    setUpFixedDialog(expected, {.width = 7155, .height = 5460});
    expected.centreOnScreen();
    ui::Form dialog("Dialog");
    setUpFixedDialog(dialog, {.width = 7155, .height = 5460});
    placeFixedDialog(dialog, DialogPlacement::CentredOnScreen);
    EXPECT_EQ(dialog.geometry(), expected.geometry());
}

}  // namespace
}  // namespace q2k
