// Every item of the main window's menus runs its command when chosen, and the File menu's box
// items run what the toolbar's open and save buttons run.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "frame_fixture.h"
#include "model/state.h"
#include "platform/controls.h"
#include "platform/host.h"
#include "forms/main_window.h"

using namespace q2k;
using q2k::testing::FrameFixture;

namespace {

// Menu items whose commands have not landed yet, one a line: take a line out when its command
// is bound (the test below fails for an item that is bound and still listed).
// Every command is in place now: the list is empty.
const std::set<std::string> kNotBuiltYet = {};

// The items a user can choose: every menu entry without items of its own, separators left out.
void collectItems(ui::Control& c, std::vector<ui::MenuItem*>& out) {
    for (ui::Control* child : c.children()) {
        auto* item = dynamic_cast<ui::MenuItem*>(child);
        if (item == nullptr) continue;
        bool hasItems = false;
        for (ui::Control* grandChild : item->children())
            if (dynamic_cast<ui::MenuItem*>(grandChild) != nullptr) hasItems = true;
        if (hasItems)
            collectItems(*item, out);
        else if (item->caption() != "-")
            out.push_back(item);
    }
}

}  // namespace

using MenuBindings = FrameFixture;

TEST_F(MenuBindings, EveryMenuItemIsBoundOrListedAsNotBuiltYet) {
    std::vector<ui::MenuItem*> items;
    collectItems(f, items);
    ASSERT_GT(items.size(), 60u);  // the File menu, the box types, the ports ... and "om"
    std::set<std::string> seen;
    for (ui::MenuItem* item : items) {
        seen.insert(item->name());
        const bool bound = static_cast<bool>(item->onClick);
        if (kNotBuiltYet.count(item->name()) != 0)
            EXPECT_FALSE(bound) << item->name() << " is bound now: take it off the list";
        else
            EXPECT_TRUE(bound) << item->name() << " (" << item->caption() << ") does nothing";
    }
    for (const std::string& name : kNotBuiltYet) EXPECT_TRUE(seen.count(name)) << "no menu item " << name;
}

// The menu item and the toolbar button of each box-file command open the same dialog.
TEST_F(MenuBindings, OpenAndSaveRunFromTheMenuAsFromTheToolbar) {
    struct Case {
        const char* what;
        void (*choose)(MainWindow&);
        bool save;
        const char* title;
    };
    const Case cases[] = {
        {"OPENBOX", [](MainWindow& w) { w.openBoxItem.userClick(); }, false, "Hämta färdig låda"},
        {"Image16", [](MainWindow& w) { w.openBoxButton.userClick(); }, false, "Hämta färdig låda"},
        {"sparabox", [](MainWindow& w) { w.saveBoxItem.userClick(); }, true, "Spara färdig låda"},
        {"Image17", [](MainWindow& w) { w.saveBoxButton.userClick(); }, true, "Spara färdig låda"},
    };
    shell().englishUi = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ui::ScriptedHost host;  // the dialog is cancelled
        ui::HostScope scope(host);
        const std::string caption = f.caption();
        c.choose(f);
        ASSERT_EQ(host.fileRequests.size(), 1u);
        EXPECT_EQ(host.fileRequests[0].save, c.save);
        EXPECT_EQ(host.fileRequests[0].title, c.title);
        EXPECT_EQ(host.fileRequests[0].defaultExt, "box");
        EXPECT_EQ(f.caption(), caption);  // cancelled: nothing changes
    }
}

namespace {

void collectPictureButtons(ui::Control& c, std::vector<ui::Control*>& out) {
    for (ui::Control* child : c.children()) {
        if (auto* image = dynamic_cast<ui::ImageBox*>(child); image && image->onClick) out.push_back(child);
        if (auto* picture = dynamic_cast<ui::PictureBox*>(child); picture && picture->onClick) out.push_back(child);
        collectPictureButtons(*child, out);
    }
}

}  // namespace

// A screen reader finds every picture that runs a command by a name, in either language.
TEST_F(MenuBindings, EveryPictureButtonHasAName) {
    for (bool english : {false, true}) {
        if (english) f.applyEnglishCaptions();
        std::vector<ui::Control*> buttons;
        collectPictureButtons(f, buttons);
        ASSERT_GT(buttons.size(), 20u);  // the toolbar, the filter types, the rating panel's icons
        for (ui::Control* b : buttons)
            EXPECT_FALSE(b->accessibleName().empty()) << b->name() << "(" << b->index() << ") has no name";
    }
}
