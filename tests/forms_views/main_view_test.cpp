// The view showing in the main window: setMainView from every view to every view leaves the four
// flags telling the same view, and mainView reads either sign of the filter view.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "forms/form1.h"
#include "forms/main_view.h"
#include "model/enums.h"
#include "model/state.h"
#include "tests/support/view_flags.h"

namespace q2k {
namespace {

using testing::viewFlagsAgree;

constexpr MainView kViews[] = {MainView::BoxView, MainView::FilterView, MainView::DrawingPreview,
                               MainView::EnlargedGraph};

struct Switch {
    MainView from;
    MainView to;
    bool enlargedBefore;  // the graph enlarged before the switch
    friend std::ostream& operator<<(std::ostream& os, const Switch& s) {
        return os << static_cast<int>(s.from) << " to " << static_cast<int>(s.to)
                  << (s.enlargedBefore ? " (enlarged)" : "");
    }
};

class ViewSwitch : public ::testing::TestWithParam<Switch> {};

TEST_P(ViewSwitch, TheFlagsAgreeAfterIt) {
    const Switch s = GetParam();
    setMainView(s.from);
    if (s.from == MainView::FilterView || s.from == MainView::DrawingPreview) setGraphEnlarged(s.enlargedBefore);
    const bool enlarged = graphEnlarged();
    ASSERT_TRUE(viewFlagsAgree(s.from, enlarged));

    setMainView(s.to);
    // The filter view and the preview keep the enlarged flag the view had.
    EXPECT_TRUE(viewFlagsAgree(s.to, enlarged));
}

std::vector<Switch> allSwitches() {
    std::vector<Switch> all;
    for (MainView from : kViews)
        for (MainView to : kViews)
            for (bool enlarged : {false, true}) all.push_back({from, to, enlarged});
    return all;
}

INSTANTIATE_TEST_SUITE_P(EveryPair, ViewSwitch, ::testing::ValuesIn(allSwitches()));

struct Flags {
    const char* name;
    int check1;
    int image25Border;
    int drawingViewShown;
    const char* tag;
    MainView view;
    bool enlarged;
    friend std::ostream& operator<<(std::ostream& os, const Flags& c) { return os << c.name; }
};

class ViewFromFlags : public ::testing::TestWithParam<Flags> {};

TEST_P(ViewFromFlags, ReadsTheViewTheFlagsTell) {
    const Flags c = GetParam();
    Form1& f = form1();
    f.Check1.setValue(c.check1);
    f.Image25.setBorderStyle(c.image25Border);
    drawing().drawingViewShown = static_cast<std::int16_t>(c.drawingViewShown);
    f.Picture1.tag = c.tag;
    EXPECT_EQ(mainView(), c.view);
    EXPECT_EQ(graphEnlarged(), c.enlarged);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ViewFromFlags,
    ::testing::Values(Flags{"Box", 0, 0, 0, "", MainView::BoxView, false},
                      Flags{"Enlarged", 0, 0, 0, "stor", MainView::EnlargedGraph, true},
                      Flags{"Preview", 0, 0, -1, "", MainView::DrawingPreview, false},
                      Flags{"PreviewOverEnlarged", 0, 0, -1, "stor", MainView::DrawingPreview, true},
                      Flags{"Filter", 1, 1, 0, "", MainView::FilterView, false},
                      Flags{"FilterByCheck1Alone", 1, 0, 0, "", MainView::FilterView, false},
                      Flags{"FilterByBorderAlone", 0, 1, 0, "", MainView::FilterView, false},
                      Flags{"FilterEnlarged", 1, 1, 0, "stor", MainView::FilterView, true},
                      Flags{"OtherTagIsNotEnlarged", 0, 0, 0, "Stor", MainView::BoxView, false}),
    [](const ::testing::TestParamInfo<Flags>& i) { return std::string(i.param.name); });

}  // namespace
}  // namespace q2k
