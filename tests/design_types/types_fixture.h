// The main window as its load leaves it on a first run, shown headless (visible, no widgets),
// with the box-type handlers bound as the program binds them. The dimension boxes' and option
// buttons' handlers are detached: the cases here look at the box type, the counts, the menus,
// the port sets and the rating, not at the solved dimensions.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "design/design.h"
#include "model/state.h"
#include "shell/form1.h"

namespace q2k::testing {

class TypesFixture : public ::testing::Test {
protected:
    Form1& f = form1();

    void SetUp() override {
        resetDesignState();
        f.onLoad = nullptr;
        f.onResize = nullptr;
        f.onActivate = nullptr;
        for (ui::TextBox* b : {&f.Text1, &f.Text2, &f.Text3, &f.Text4, &f.Text5}) b->onChange = nullptr;
        for (ui::Spinner* s : {&f.vscroll1, &f.vscroll2, &f.vscroll3, &f.VScroll4, &f.vscroll5}) {
            s->onChange = nullptr;
            s->tag = "True";
        }
        for (ui::OptionButton* o : {&f.Option1, &f.Option3, &f.Option4}) o->onClick = nullptr;
        f.Check1.onClick = nullptr;

        // The load's defaults.
        results().chamber2Volume = 70;
        results().totalVolume = 70;
        results().port1Length = 10;
        f.tummeny.tag = "False";
        driver().driverUnits = 1;
        checkOnly(f.kara, f.all);
        f.Option1.setValue(true);
        f.Text1.setText("480");
        f.Text2.setText("800");
        f.Text3.setText("500");
        f.Text4.setText("100");
        checkOnly(f.f3, f.stand);
        checkOnly(f.egen, f.milimeter);
        box().port1Count = 1;
        box().port1Diameter = 70;
        box().port2Count = 1;
        box().port2Diameter = 70;
        box().boxType = 1;
        driver().driverSizeInch = 12;
        driver().qts = 0.35f;
        driver().driverCount = 2;
        shell().englishUi = 0;
        shell().loadingDone = -1;
        f.tag = "";
        f.show();
    }

    static void checkOnly(ui::MenuItem& menu, ui::MenuItem& item) {
        for (ui::Control* c : menu.children())
            if (auto* m = dynamic_cast<ui::MenuItem*>(c)) m->setChecked(m == &item);
    }

    // The names of the checked items of a menu.
    static std::vector<std::string> checkedItems(ui::MenuItem& menu) {
        std::vector<std::string> names;
        for (ui::Control* c : menu.children())
            if (auto* m = dynamic_cast<ui::MenuItem*>(c); m && m->checked()) names.push_back(m->name());
        return names;
    }

    // The driver count as a file would leave it: the field and the spinner, without the
    // spinner's handler.
    void setCountQuietly(int n) {
        auto handler = f.HScroll1.onChange;
        f.HScroll1.onChange = nullptr;
        f.HScroll1.setValue(n);
        f.HScroll1.onChange = handler;
        driver().driverCount = static_cast<std::int16_t>(n);
    }

    // The spinner as the window is designed: step 1, minimum 1.
    void resetSpinnerSteps() {
        f.HScroll1.setSmallChange(1);
        f.HScroll1.setLargeChange(1);
        f.HScroll1.setMin(1);
    }

    void choose(int typeCode) {
        ui::MenuItem* item = f.boxTypeItem(typeCode);
        ASSERT_NE(item, nullptr);
        item->userClick();
    }
};

}  // namespace q2k::testing
