// The main window as its load leaves it on a first run, shown headless (visible, no widgets),
// with the real handlers of the controls bound: a write or a click runs its whole cascade.
// The load itself and the frame's resize and activate handlers are left out.
#pragma once

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "model/numbers.h"
#include "model/state.h"
#include "platform/host.h"
#include "shell/form1.h"

namespace q2k::testing {

// A scripted host that also keeps the default text of every input box.
class RecordingHost : public ui::ScriptedHost {
public:
    std::vector<std::string> defaults;
    std::string inputBox(const std::string& prompt, const std::string& title, const std::string& defaultText) override {
        defaults.push_back(defaultText);
        return ui::ScriptedHost::inputBox(prompt, title, defaultText);
    }
};

class WindowFixture : public ::testing::Test {
protected:
    Form1& f = form1();
    RecordingHost host;
    ui::HostScope hostScope{host};

    void SetUp() override {
        resetDesignState();
        shell().englishUi = 0;
        f.onLoad = nullptr;
        f.onResize = nullptr;
        f.onActivate = nullptr;
        f.Check1.onClick = nullptr;

        // While the window is hidden the dimension handlers return at once.
        f.tummeny.tag = "False";
        checkOnly(f.kara, f.all);
        checkOnly(f.f3, f.stand);
        checkOnly(f.egen, f.milimeter);
        f.Option1.setValue(true);
        f.Text1.setText("480");
        f.Text2.setText("800");
        f.Text3.setText("500");
        f.Text4.setText("100");
        f.Text5.setText("78");
        f.Text5.tag = "True";
        for (auto [text, spinner] : boxesAndSpinners())
            spinner->setValue(roundHalfEven32(leadingNumber(text->text())));
        f.hscroll2.setValue(19);
        f.tag = "";
        f.Timer3.tag = "";
        f.panel3d2.setText("");
        f.show();
        ASSERT_TRUE(f.isVisible());
    }

    std::vector<std::pair<ui::TextBox*, ui::Spinner*>> boxesAndSpinners() {
        return {{&f.Text3, &f.VScroll4}, {&f.Text2, &f.vscroll3}, {&f.Text1, &f.vscroll2},
                {&f.Text4, &f.vscroll1}, {&f.Text5, &f.vscroll5}};
    }

    static void checkOnly(ui::MenuItem& menu, ui::MenuItem& item) {
        for (ui::Control* c : menu.children())
            if (auto* m = dynamic_cast<ui::MenuItem*>(c)) m->setChecked(m == &item);
    }

    static std::vector<std::string> checkedItems(ui::MenuItem& menu) {
        std::vector<std::string> names;
        for (ui::Control* c : menu.children())
            if (auto* m = dynamic_cast<ui::MenuItem*>(c); m && m->checked()) names.push_back(m->name());
        return names;
    }

    ui::MenuItem& item(ui::MenuItem& menu, const std::string& name) {
        for (ui::Control* c : menu.children())
            if (c->name() == name) return *dynamic_cast<ui::MenuItem*>(c);
        ADD_FAILURE() << "no item " << name;
        return menu;
    }

    // A value no calculation produces: a result still holding it was not recalculated.
    static constexpr float kUntouched = 1234.5f;
    void markResultsUntouched() { results().totalVolume = kUntouched; }
    bool recalculated() const { return results().totalVolume != kUntouched; }
};

}  // namespace q2k::testing
