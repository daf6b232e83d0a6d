// What a screen reader says for the dialogs' windows and boxes: each box is named by the label
// (or the option) beside it, not by the frame around it, and each window by its caption; the
// About box, which has none, by its command.
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include <QAccessible>
#include <QTimer>
#include <QWidget>

#include "model/state.h"
#include "platform/controls.h"
#include "forms/main_window.h"
#include "forms/parameter_dialog.h"
#include "forms/splash_window.h"
#include "forms/sub_measures_dialog.h"
#include "shell/startup.h"
#include "tests/support/shown_program.h"

namespace q2k {
namespace {

using testing::visibleTopWindow;
using testing::widgetOf;

// The name the accessibility interface of a widget gives.
std::string spokenName(QWidget* w) {
    // A missing widget and a missing interface each give their own marker string, so a failure
    // shows which one was absent instead of dereferencing null.
    if (w == nullptr) return "(no widget)";
    QAccessibleInterface* i = QAccessible::queryAccessibleInterface(w);
    return i != nullptr ? i->text(QAccessible::Name).toStdString() : "(no interface)";
}

// The control is reached through a function so it is looked up only while its window is open; an
// empty function makes the check name the window's visible top widget.
struct Named {
    std::function<ui::Control&()> control;  // nullptr: the window itself
    std::string name;
};

struct NamesCase {
    const char* label;
    bool english;
    std::function<ui::Form&()> form;
    // Opens the window and runs the check while it is open (a modal one inside its own loop).
    std::function<void(const std::function<void()>&)> open;
    std::vector<Named> names;
};

// Lets gtest name a failing case by its label.
void PrintTo(const NamesCase& c, std::ostream* os) { *os << c.label; }

// The parameter dialog runs its own loop inside userClick, so the check is queued on a zero-delay
// timer that fires inside that loop; unloading the dialog afterwards lets userClick return.
void insideParameterDialog(const std::function<void()>& check) {
    QTimer::singleShot(0, [check] {
        check();
        parameterDialog().unload();
    });
    mainWindow().editParametersItem.userClick();
}

// The check runs once openSubMeasuresDialog returns, and the dialog is unloaded after it.
void inSubMeasuresDialog(const std::function<void()>& check) {
    openSubMeasuresDialog();
    check();
    subMeasuresDialog().unload();
}

// The About box; its load speaks English, as every start does.
void inAboutBox(bool english, const std::function<void()>& check) {
    showAbout();
    // showAbout sets the English texts, so the Swedish case switches them after loading.
    if (!english) splashWindow().setTexts(false);
    check();
    splashWindow().unload();
}

// The caption is the same in both languages; only the fourth box's name differs.
std::vector<Named> parameterNames(const std::string& other) {
    return {{nullptr, "Ange parametrar"},
            {[]() -> ui::Control& { return parameterDialog().vasBox; }, "Vas"},
            {[]() -> ui::Control& { return parameterDialog().fsBox; }, "Fs"},
            {[]() -> ui::Control& { return parameterDialog().qtsBox; }, "Qts"},
            {[]() -> ui::Control& { return parameterDialog().otherSizeBox; }, other}};
}

// The four box names are the same in both languages; only the window caption differs.
std::vector<Named> subMeasureNames(const std::string& window) {
    return {{nullptr, window},
            {[]() -> ui::Control& { return subMeasuresDialog().outerDiameterBox; }, "t1="},
            {[]() -> ui::Control& { return subMeasuresDialog().flangeThicknessBox; }, "t2="},
            {[]() -> ui::Control& { return subMeasuresDialog().mountingDepthBox; }, "d1="},
            {[]() -> ui::Control& { return subMeasuresDialog().magnetDiameterBox; }, "m1="}};
}

class AccessibleNames : public testing::ShownProgram, public ::testing::WithParamInterface<NamesCase> {
protected:
    AccessibleNames() : ShownProgram("q2k-names-") {}
};

TEST_P(AccessibleNames, EachBoxByItsLabelAndEachWindowByItsCaption) {
    const NamesCase& c = GetParam();
    // -1 selects English and 0 Swedish, the same true and false values that flagText reads.
    shell().englishUi = c.english ? -1 : 0;
    bool checked = false;
    // checked is set only inside the check, so an open function that never runs it fails the case
    // at the later EXPECT_TRUE instead of passing silently.
    c.open([&] {
        ui::Form& form = c.form();
        for (const Named& n : c.names) {
            ui::Control& control = n.control ? n.control() : form;
            QWidget* w = n.control ? widgetOf(control) : visibleTopWindow(form.name());
            EXPECT_EQ(spokenName(w), n.name) << control.name();
            // Both the toolkit's accessibility interface and the control's own accessibleName must
            // give the expected name.
            EXPECT_EQ(control.accessibleName(), n.name) << control.name();
        }
        checked = true;
    });
    EXPECT_TRUE(checked);
}

// Three windows, each in English and Swedish; each case is named by its label.
INSTANTIATE_TEST_SUITE_P(
    Dialogs, AccessibleNames,
    ::testing::Values(
        NamesCase{"ParametersEnglish", true, [] () -> ui::Form& { return parameterDialog(); }, insideParameterDialog,
                  parameterNames("Other in")},
        NamesCase{"ParametersSwedish", false, [] () -> ui::Form& { return parameterDialog(); }, insideParameterDialog,
                  parameterNames("Annan:")},
        NamesCase{"SubMeasuresEnglish", true, [] () -> ui::Form& { return subMeasuresDialog(); }, inSubMeasuresDialog,
                  subMeasureNames("Speaker measures")},
        NamesCase{"SubMeasuresSwedish", false, [] () -> ui::Form& { return subMeasuresDialog(); }, inSubMeasuresDialog,
                  subMeasureNames("Submått")},
        NamesCase{"AboutEnglish", true, [] () -> ui::Form& { return splashWindow(); },
                  [](const std::function<void()>& check) { inAboutBox(true, check); }, {{nullptr, "About Quarnel"}}},
        NamesCase{"AboutSwedish", false, [] () -> ui::Form& { return splashWindow(); },
                  [](const std::function<void()>& check) { inAboutBox(false, check); }, {{nullptr, "om"}}}),
    [](const ::testing::TestParamInfo<NamesCase>& info) { return std::string(info.param.label); });

}  // namespace
}  // namespace q2k
