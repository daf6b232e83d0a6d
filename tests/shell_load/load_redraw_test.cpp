// What a start with a box file on the command line leaves on screen and on disk comes from the
// load's own calculation: a redraw request that the timer finds due at a yield inside the load
// (the calculation and the graph yield to pending events) changes nothing, and the work area
// shows the views, drawn once, when the load is done.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <sstream>
#include <string>
#include <system_error>
#include <vector>

#include <QThreadPool>

#include "design/design.h"
#include "model/numbers.h"
#include "model/state.h"
#include "platform/canvas.h"
#include "platform/files.h"
#include "platform/system.h"
#include "forms/main_window.h"
#include "forms/redraw_request.h"
#include "shell/shell.h"
#include "shell/startup.h"
#include "tests/support/shown_program.h"
#include "tests/support/temp_folders.h"

namespace fs = std::filesystem;
using namespace q2k;

namespace {

// The pixels of a picture box as they are on view.
struct Pixels {
    int width = 0, height = 0;
    std::vector<std::uint32_t> rgb;
    friend bool operator==(const Pixels&, const Pixels&) = default;
};

Pixels pixelsOf(const ui::PictureBox& p) {
    const ui::ImageCanvas& img = p.visibleImage();
    Pixels out{img.width(), img.height(), {}};
    out.rgb.reserve(static_cast<std::size_t>(out.width) * static_cast<std::size_t>(out.height));
    for (int y = 0; y < out.height; ++y)
        for (int x = 0; x < out.width; ++x) {
            const ui::Color c = img.pixel(x, y);
            out.rgb.push_back(static_cast<std::uint32_t>(c.r) << 16 | static_cast<std::uint32_t>(c.g) << 8 | c.b);
        }
    return out;
}

std::string fileText(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// What a start left: the three views, whether the work area is on view, the mesh file.
struct Outcome {
    Pixels front, side, graph;
    bool workAreaShown = false;
    std::string mesh;
    std::string depth;
};

// How the timer meets the load.
enum class Tick {
    Never,        // not inside the load: only after it
    FirstYield,   // at the first yield inside the load, with a request posted
    EveryYield,   // at every yield inside the load, the request posted at the first
};

struct StoredBox {
    const char* name;
    std::string height, width;  // the dimension boxes the file stores
    bool tooSmallToDraw;        // the fresh calculation leaves a depth the views cannot draw
};

void PrintTo(const StoredBox& b, std::ostream* os) { *os << b.name; }

class LoadRedraw : public ::testing::TestWithParam<StoredBox> {
protected:
    void SetUp() override {
        folders_.create("q2k-load-redraw-");
        if (QThreadPool* pool = QThreadPool::globalInstance()) pool->waitForDone();
        ASSERT_TRUE(ui::writeLinesAtomic(folders_.config() / "quarnel2000.ini", q2k::testing::quietSettings()));
        boxFile_ = folders_.root() / "stored.box";
        writeStoredBox(GetParam());
    }
    void TearDown() override {
        ui::setDoEventsHook({});
        std::error_code ec;
        fs::current_path(fs::temp_directory_path(), ec);
        folders_.remove();
    }

    // A box file whose stored results are not the ones its design calculates to: a first run's
    // design with the dimension boxes of the case, a volume, a depth and port lengths of its own.
    void writeStoredBox(const StoredBox& b) {
        run({}, [&] {
            MainWindow& f = mainWindow();
            f.heightBox.setText(b.height);
            f.widthBox.setText(b.width);
            f.depthBox.setText("431");
            box().boxHeight = b.height;
            box().boxWidth = b.width;
            results().totalVolume = 143;
            results().port1Length = 31;
            results().fb1 = 52;
            ASSERT_TRUE(ui::writeLinesAtomic(boxFile_, composeBoxLines()));
        });
    }

    // One start: the splash's duties, the application with these arguments, the main window's
    // load with the timer meeting it as `tick` says, then one more tick as the event loop gives.
    Outcome start(Tick tick) {
        Outcome out;
        // The mesh file of an earlier start goes: what is left is this start's.
        std::error_code ec;
        fs::remove(folders_.data() / "quarnel.x", ec);
        run({boxFile_.string()},
            [&] {
                MainWindow& f = mainWindow();
                // The timer's next tick, as it comes after the load (whatever is still posted).
                f.redrawTimer.onTimer();
                out.front = pixelsOf(f.frontView);
                out.side = pixelsOf(f.sideView);
                out.graph = pixelsOf(f.responseGraph);
                out.workAreaShown = f.workArea.visible();
                out.mesh = fileText(ui::cDrive() / "quarnel.x");
                out.depth = f.depthBox.text();
            },
            tick);
        return out;
    }

    // Runs `body` after a load of the main window with `args` on the command line.
    void run(std::vector<std::string> args, const std::function<void()>& body, Tick tick = Tick::Never) {
        prepareSplash();
        prepareMainWindowLoad();
        std::vector<std::string> words{"quarnel2000"};
        words.insert(words.end(), args.begin(), args.end());
        std::vector<char*> argv;
        for (std::string& w : words) argv.push_back(w.data());
        argv.push_back(nullptr);
        int argc = static_cast<int>(words.size());
        std::optional<ui::Application> app;
        app.emplace(argc, argv.data());
        MainWindow& f = mainWindow();
        bool ticked = false;
        if (tick != Tick::Never) {
            // The timer is due at the yield: a request is posted and its tick served there, as
            // a 50 ms tick that falls due in the middle of the calculation is.
            // With EveryYield the timer ticks at each later yield as well, serving whatever is
            // posted then.
            ui::setDoEventsHook([&] {
                if (ticked && tick == Tick::FirstYield) return;
                if (!ticked) requestRedraw(RedrawRequest::ViewsAndGraph);
                ticked = true;
                f.redrawTimer.onTimer();
            });
        }
        f.load();
        ui::setDoEventsHook({});
        if (tick != Tick::Never) {
            EXPECT_TRUE(ticked) << "no yield inside the load";
        }
        ASSERT_TRUE(f.isVisible());
        body();
        f.unload();
        app.reset();
    }

    q2k::testing::TempFolders folders_;
    fs::path boxFile_;
};

TEST_P(LoadRedraw, ATimerDueInsideTheLoadChangesNothingThatIsDrawnOrWritten) {
    const Outcome quiet = start(Tick::Never);
    // The fresh calculation replaced the stored depth; a box too small to draw has no mesh.
    EXPECT_NE(quiet.depth, "431");
    EXPECT_EQ(leadingNumber(quiet.depth) < 10, GetParam().tooSmallToDraw) << quiet.depth;
    EXPECT_EQ(quiet.mesh.empty(), GetParam().tooSmallToDraw);
    EXPECT_TRUE(quiet.workAreaShown);
    for (Tick tick : {Tick::FirstYield, Tick::EveryYield}) {
        const Outcome met = start(tick);
        SCOPED_TRACE(tick == Tick::FirstYield ? "first yield" : "every yield");
        EXPECT_EQ(met.depth, quiet.depth);
        EXPECT_TRUE(met.front == quiet.front) << "front view";
        EXPECT_TRUE(met.side == quiet.side) << "side view";
        EXPECT_TRUE(met.graph == quiet.graph) << "response graph";
        EXPECT_EQ(met.workAreaShown, quiet.workAreaShown);
        EXPECT_EQ(met.mesh, quiet.mesh) << "quarnel.x";
    }
}

INSTANTIATE_TEST_SUITE_P(Boxes, LoadRedraw,
                         ::testing::Values(StoredBox{"Drawable", "480", "800", false},
                                           StoredBox{"TooSmallToDraw", "2500", "3000", true}),
                         [](const ::testing::TestParamInfo<StoredBox>& i) { return std::string(i.param.name); });

}  // namespace

namespace {

// A start with the settings restored and without a box file: when the load returns (before any
// tick of the timer) the work area is on view with the views drawn, as a later redraw of the same
// design draws them.
class LoadShowsTheWorkArea : public ::testing::Test {
protected:
    void SetUp() override {
        folders_.create("q2k-load-shows-");
        if (QThreadPool* pool = QThreadPool::globalInstance()) pool->waitForDone();
        ASSERT_TRUE(ui::writeLinesAtomic(folders_.config() / "quarnel2000.ini", q2k::testing::quietSettings()));
        prepareSplash();
        prepareMainWindowLoad();
        app_.emplace(argc_, argv_);
    }
    void TearDown() override {
        if (mainWindow().loaded()) mainWindow().unload();
        app_.reset();
        std::error_code ec;
        fs::current_path(fs::temp_directory_path(), ec);
        folders_.remove();
    }
    q2k::testing::TempFolders folders_;
    int argc_ = 1;
    char name_[16] = "quarnel2000";
    char* argv_[2] = {name_, nullptr};
    std::optional<ui::Application> app_;
};

TEST_F(LoadShowsTheWorkArea, WithTheViewsDrawnWhenTheLoadReturns) {
    MainWindow& f = mainWindow();
    f.load();
    ASSERT_TRUE(f.isVisible());
    EXPECT_TRUE(f.workArea.visible());
    // Nothing is left for the timer: the load served what the show posted.
    EXPECT_FALSE(redrawRequested(RedrawRequest::ViewsAndGraph));
    EXPECT_FALSE(redrawRequested(RedrawRequest::Views));
    EXPECT_FALSE(redrawRequested(RedrawRequest::Hold));
    const Pixels front = pixelsOf(f.frontView), side = pixelsOf(f.sideView);
    // Drawn: the views are not one colour.
    EXPECT_NE(std::count(front.rgb.begin(), front.rgb.end(), front.rgb.front()),
              static_cast<std::ptrdiff_t>(front.rgb.size()));
    EXPECT_NE(std::count(side.rgb.begin(), side.rgb.end(), side.rgb.front()), static_cast<std::ptrdiff_t>(side.rgb.size()));
    EXPECT_TRUE(fs::exists(folders_.data() / "quarnel.x"));
    // A redraw of the same design draws the same views.
    requestRedraw(RedrawRequest::ViewsAndGraph);
    f.redrawTimer.onTimer();
    EXPECT_TRUE(pixelsOf(f.frontView) == front);
    EXPECT_TRUE(pixelsOf(f.sideView) == side);
}

}  // namespace
