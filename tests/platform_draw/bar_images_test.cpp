// A progress bar painted from the kept image of its look has the pixels of the bar that its
// style draws straight into the window, for bars of every value, size and state, the first time
// (the image is drawn) and the next (it is copied), and on the colours the window has under it.
#include <gtest/gtest.h>

#include <string>

#include <QApplication>
#include <QBackingStore>
#include <QImage>
#include <QPainter>
#include <QProgressBar>
#include <QStyleOptionProgressBar>
#include <QWidget>

#include "platform/qt_internal_bars.h"

namespace {

QApplication& app() {
    static int argc = 1;
    static std::string name = "platform_bars_tests";
    static char* argv[] = {name.data(), nullptr};
    static QApplication* a = new QApplication(argc, argv);
    return *a;
}

// A bar that paints either way.
class Bar : public QProgressBar {
public:
    using QProgressBar::QProgressBar;
    bool kept = false;

protected:
    void paintEvent(QPaintEvent*) override {
        QStyleOptionProgressBar option;
        initStyleOption(&option);
        QPainter p(this);
        if (kept)
            ui::qt::paintProgressBar(*this, p, option);
        else
            ui::qt::paintProgressBarDirect(*this, p, option);
    }
};

struct BarCase {
    int value;  // of 0..1000, as the rating bars hold their share
    int width, height;
    bool enabled;
    bool focused;
    QColor under;  // the window's background
};

void PrintTo(const BarCase& c, std::ostream* os) {
    *os << c.value << " in " << c.width << "x" << c.height << (c.enabled ? "" : " disabled")
        << (c.focused ? " focused" : "") << " on " << c.under.name().toStdString();
}

class BarImages : public ::testing::TestWithParam<BarCase> {
protected:
    void SetUp() override {
        app();
        ui::qt::forgetProgressBarLooks();
    }
    void TearDown() override { ui::qt::forgetProgressBarLooks(); }

    // The window's own pixels where the bar lies, after the bar painted itself.
    static QImage painted(QWidget& window, Bar& bar) {
        bar.repaint();
        auto* pixels = static_cast<QImage*>(window.backingStore()->paintDevice());
        const QPoint at = bar.mapTo(&window, QPoint(0, 0));
        return pixels->copy(QRect(at, bar.size())).convertToFormat(QImage::Format_ARGB32);
    }
};

TEST_P(BarImages, EqualTheStylesOwnDrawing) {
    const BarCase c = GetParam();
    QWidget window;
    QPalette palette = window.palette();
    palette.setColor(QPalette::Window, c.under);
    window.setPalette(palette);
    window.setAutoFillBackground(true);
    window.resize(260, 60);
    Bar bar(&window);
    bar.setGeometry(7, 9, c.width, c.height);
    bar.setRange(0, 1000);
    bar.setTextVisible(false);
    bar.setValue(c.value);
    bar.setEnabled(c.enabled);
    bar.setFocusPolicy(Qt::StrongFocus);
    window.show();
    if (c.focused) bar.setFocus();
    QApplication::processEvents();

    const QImage direct = painted(window, bar);
    bar.kept = true;
    const QImage first = painted(window, bar);
    ASSERT_EQ(ui::qt::keptProgressBarLooks(), 1) << "the bar was not drawn from a kept image";
    const QImage again = painted(window, bar);
    EXPECT_EQ(ui::qt::keptProgressBarLooks(), 1);
    EXPECT_TRUE(first == direct) << "drawn into the kept image";
    EXPECT_TRUE(again == direct) << "copied from the kept image";

    // Another value is another look; back at this one, the kept image is copied again.
    bar.setValue(c.value == 500 ? 501 : 500);
    const QImage other = painted(window, bar);
    EXPECT_EQ(ui::qt::keptProgressBarLooks(), 2);
    bar.kept = false;
    EXPECT_TRUE(other == painted(window, bar)) << "the other value";
    bar.kept = true;
    bar.setValue(c.value);
    EXPECT_TRUE(painted(window, bar) == direct) << "back at the first value";
}

INSTANTIATE_TEST_SUITE_P(
    Looks, BarImages,
    ::testing::Values(BarCase{0, 61, 11, true, false, QColor(240, 240, 240)},
                      BarCase{1, 61, 11, true, false, QColor(240, 240, 240)},
                      BarCase{370, 61, 11, true, false, QColor(240, 240, 240)},
                      BarCase{999, 61, 11, true, false, QColor(240, 240, 240)},
                      BarCase{1000, 61, 11, true, false, QColor(240, 240, 240)},
                      BarCase{630, 97, 13, true, true, QColor(240, 240, 240)},
                      BarCase{630, 97, 13, false, false, QColor(240, 240, 240)},
                      BarCase{500, 4, 4, true, false, QColor(240, 240, 240)},
                      BarCase{250, 200, 30, true, false, QColor(10, 80, 200)},
                      BarCase{750, 33, 17, true, false, QColor(255, 255, 255)}));

// A bar that does not lie on one colour (here half on a dark child) is drawn by the style.
TEST(BarImagesOnMixedGround, AreNotKept) {
    app();
    ui::qt::forgetProgressBarLooks();
    QWidget window;
    window.setAutoFillBackground(true);
    window.resize(200, 60);
    QWidget dark(&window);
    dark.setAutoFillBackground(true);
    QPalette p = dark.palette();
    p.setColor(QPalette::Window, Qt::darkBlue);
    dark.setPalette(p);
    dark.setGeometry(0, 0, 40, 60);
    Bar bar(&window);
    bar.setGeometry(20, 10, 80, 12);
    bar.setRange(0, 1000);
    bar.setTextVisible(false);
    bar.setValue(400);
    window.show();
    QApplication::processEvents();
    bar.kept = true;
    bar.repaint();
    EXPECT_EQ(ui::qt::keptProgressBarLooks(), 0);
}

}  // namespace
