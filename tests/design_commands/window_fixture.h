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
#include "forms/main_window.h"
#include "forms/redraw_request.h"
#include "tests/support/main_window.h"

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

class WindowFixture : public MainWindowTest {
protected:
    RecordingHost host;
    ui::HostScope hostScope{host};

    void SetUp() override {
        resetDesignState();
        shell().englishUi = 0;
        // The dimension boxes, spinners and option buttons keep their real handlers.
        detachHandlers(f, {.frame = true, .check1 = true});

        // While the window is hidden the dimension handlers return at once.
        f.unitSwitchRunning = false;
        applyLoadMarks();
        applyLoadTexts();
        f.angleBox.setText("78");
        f.angleHandlerLive = true;
        for (auto [text, spinner] : boxesAndSpinners())
            spinner->setValue(roundHalfEven32(leadingNumber(text->text())));
        f.boardThicknessSpinner.setValue(19);
        f.tag = "";
        clearRedrawRequest(RedrawRequest::ViewsAndGraph);
        f.statusBar.setText("");
        f.show();
        ASSERT_TRUE(f.isVisible());
    }

    std::vector<std::pair<ui::TextBox*, ui::Spinner*>> boxesAndSpinners() {
        return {{&f.depthBox, &f.depthSpinner}, {&f.widthBox, &f.widthSpinner}, {&f.heightBox, &f.heightSpinner},
                {&f.extraLengthBox, &f.extraLengthSpinner}, {&f.angleBox, &f.angleSpinner}};
    }

    ui::MenuItem& item(ui::MenuItem& menu, const std::string& name) {
        if (ui::MenuItem* m = findItem(menu, name)) return *m;
        ADD_FAILURE() << "no item " << name;
        return menu;
    }

    // A value no calculation produces: a result still holding it was not recalculated.
    static constexpr float kUntouched = 1234.5f;
    void markResultsUntouched() { results().totalVolume = kUntouched; }
    bool recalculated() const { return results().totalVolume != kUntouched; }
};

}  // namespace q2k::testing
