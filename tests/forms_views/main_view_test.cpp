// The view showing in the main window: a switch from every view to every view shows the user
// that view, and mainView reads either sign of the filter view.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "forms/main_window.h"
#include "forms/main_view.h"
#include "model/enums.h"
#include "model/state.h"

namespace q2k {
namespace {

constexpr MainView kViews[] = {MainView::BoxView, MainView::FilterView, MainView::DrawingPreview,
                               MainView::EnlargedGraph};

struct Switch {
    MainView from;
    MainView to;
    bool enlargedBefore;  // the graph enlarged before the switch (in the filter view or the preview)
    friend std::ostream& operator<<(std::ostream& os, const Switch& s) {
        return os << static_cast<int>(s.from) << " to " << static_cast<int>(s.to)
                  << (s.enlargedBefore ? " (enlarged)" : "");
    }
};

class ViewSwitch : public ::testing::TestWithParam<Switch> {};

// What the user meets after a switch: the filter check box ticked and the filter icon pressed
// only in the filter view, where the dimension boxes (and their spinners) are named as section
// frequencies, elsewhere by the labels above them; the view asked for is the one showing, and
// the enlarged graph goes with the box view, comes with the enlarged graph, and is kept through
// the filter view and the preview.
TEST_P(ViewSwitch, ShowsTheViewSwitchedTo) {
    const Switch s = GetParam();
    MainWindow& f = mainWindow();
    shell().englishUi = 0;
    setMainView(s.from);
    if (s.from == MainView::FilterView || s.from == MainView::DrawingPreview) setGraphEnlarged(s.enlargedBefore);
    ASSERT_EQ(mainView(), s.from);

    setMainView(s.to);
    const bool filter = s.to == MainView::FilterView;
    EXPECT_EQ(mainView(), s.to);
    EXPECT_EQ(f.filterViewCheck.value(), filter ? 1 : 0);
    EXPECT_EQ(f.filterViewButton.borderStyle(), filter ? 1 : 0);
    EXPECT_EQ(f.depthBox.accessibleName(), filter ? "Sektion 1 frekvens (Hz)" : "Djup");
    EXPECT_EQ(f.extraLengthBox.accessibleName(), filter ? "Sektion 4 frekvens (Hz)" : "Extra i mm");
    EXPECT_EQ(f.depthSpinner.accessibleName(), f.depthBox.accessibleName());
    const bool keeps = s.to == MainView::FilterView || s.to == MainView::DrawingPreview;
    const bool enlargedAfter = s.to == MainView::EnlargedGraph || (keeps && s.enlargedBefore);
    EXPECT_EQ(graphEnlarged(), enlargedAfter);
}

// Every switch from every view; the enlarged flag before it only where a view keeps it.
std::vector<Switch> allSwitches() {
    std::vector<Switch> all;
    for (MainView from : kViews) {
        const bool keeps = from == MainView::FilterView || from == MainView::DrawingPreview;
        for (MainView to : kViews) {
            if (keeps) {
                all.push_back({from, to, false});
                all.push_back({from, to, true});
            } else {
                all.push_back({from, to, from == MainView::EnlargedGraph});
            }
        }
    }
    return all;
}

INSTANTIATE_TEST_SUITE_P(EveryPair, ViewSwitch, ::testing::ValuesIn(allSwitches()));

struct Flags {
    const char* name;
    int check1;
    int image25Border;
    int drawingViewShown;
    bool enlargedFlag;
    MainView view;
    bool enlarged;
    friend std::ostream& operator<<(std::ostream& os, const Flags& c) { return os << c.name; }
};

class ViewFromFlags : public ::testing::TestWithParam<Flags> {};

TEST_P(ViewFromFlags, ReadsTheViewTheFlagsTell) {
    const Flags c = GetParam();
    MainWindow& f = mainWindow();
    f.filterViewCheck.setValue(c.check1);
    f.filterViewButton.setBorderStyle(c.image25Border);
    drawing().drawingViewShown = static_cast<std::int16_t>(c.drawingViewShown);
    f.enlargedGraph = c.enlargedFlag;
    EXPECT_EQ(mainView(), c.view);
    EXPECT_EQ(graphEnlarged(), c.enlarged);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ViewFromFlags,
    ::testing::Values(Flags{"Box", 0, 0, 0, false, MainView::BoxView, false},
                      Flags{"Enlarged", 0, 0, 0, true, MainView::EnlargedGraph, true},
                      Flags{"Preview", 0, 0, -1, false, MainView::DrawingPreview, false},
                      Flags{"PreviewOverEnlarged", 0, 0, -1, true, MainView::DrawingPreview, true},
                      Flags{"Filter", 1, 1, 0, false, MainView::FilterView, false},
                      Flags{"FilterByCheck1Alone", 1, 0, 0, false, MainView::FilterView, false},
                      Flags{"FilterByBorderAlone", 0, 1, 0, false, MainView::FilterView, false},
                      Flags{"FilterEnlarged", 1, 1, 0, true, MainView::FilterView, true}),
    [](const ::testing::TestParamInfo<Flags>& i) { return std::string(i.param.name); });

}  // namespace
}  // namespace q2k
