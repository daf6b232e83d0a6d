// Pictures: drawn from SVG text or read from files, and painted scaled into a rectangle.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFile>
#include <QImage>
#include <QSize>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include <sys/stat.h>

#include "draw_support.h"
#include "platform/qt_internal_canvas.h"

using namespace ui;

namespace {

const char* kSvg =
    "<svg xmlns='http://www.w3.org/2000/svg' width='20' height='10'>"
    "<rect x='0' y='0' width='10' height='10' fill='#ff0000'/>"
    "<rect x='10' y='0' width='10' height='10' fill='#0000ff'/></svg>";

TEST(PictureImage, FromSvgAtItsOwnOrAGivenSize) {
    const Picture own = Picture::fromSvg(kSvg);
    ASSERT_FALSE(own.isNull());
    EXPECT_EQ(own.width(), 20);
    EXPECT_EQ(own.height(), 10);
    EXPECT_EQ(own.pixel(2, 5), Color(255, 0, 0));
    EXPECT_EQ(own.pixel(17, 5), Color(0, 0, 255));

    const Picture big = Picture::fromSvg(kSvg, 40, 20);
    EXPECT_EQ(big.width(), 40);
    EXPECT_EQ(big.pixel(35, 15), Color(0, 0, 255));
    const Picture byWidth = Picture::fromSvg(kSvg, 60);
    EXPECT_EQ(byWidth.height(), 30);

    EXPECT_TRUE(Picture::fromSvg("not svg at all").isNull());
    EXPECT_TRUE(Picture().isNull());
    EXPECT_EQ(Picture().width(), 0);
}

// Text that is no SVG gives a null picture whichever size is asked for, though with both sides
// given it is only parsed when the picture is looked at.
TEST(PictureImage, NoSvgIsANullPictureAtAnySize) {
    for (const QSize asked : {QSize(0, 0), QSize(20, 0), QSize(0, 10), QSize(20, 10)}) {
        const Picture p = Picture::fromSvg("<svg", asked.width(), asked.height());
        EXPECT_TRUE(p.isNull()) << asked.width() << "x" << asked.height();
        EXPECT_EQ(p.width(), 0);
        EXPECT_EQ(p.height(), 0);
        EXPECT_TRUE(qt::imageOf(p).isNull());
        ImageSurface s(30, 30);
        s.g.setScaleMode(ScaleMode::Pixels);
        s.g.paintPicture(p, 0, 0, 30, 30);
        EXPECT_EQ(drawtest::inked(s.visible()).count, 0);
    }
}

// The same SVG text at the same size is one picture, however often it is asked for (its pixels
// are made once for every control that shows it); another size is a picture of its own, drawn
// from the same text; and a picture made again after every copy of it is gone is whole.
TEST(PictureImage, TheSameSvgAtTheSameSizeIsOnePicture) {
    const Picture a = Picture::fromSvg(kSvg, 40, 20);
    const Picture b = Picture::fromSvg(kSvg, 40, 20);
    EXPECT_EQ(a.data, b.data);
    EXPECT_EQ(a.pixel(35, 15), Color(0, 0, 255));
    EXPECT_EQ(b.pixel(5, 15), Color(255, 0, 0));

    const Picture small = Picture::fromSvg(kSvg, 10, 5);
    EXPECT_NE(small.data, a.data);
    EXPECT_EQ(small.width(), 10);
    EXPECT_EQ(small.pixel(1, 2), Color(255, 0, 0));
    EXPECT_EQ(small.pixel(8, 2), Color(0, 0, 255));
    const Picture own = Picture::fromSvg(kSvg);
    EXPECT_NE(own.data, a.data);
    EXPECT_EQ(own.width(), 20);

    { const Picture gone = Picture::fromSvg(kSvg, 6, 6); }
    const Picture again = Picture::fromSvg(kSvg, 6, 6);
    EXPECT_EQ(again.width(), 6);
    EXPECT_EQ(again.pixel(1, 3), Color(255, 0, 0));
    EXPECT_EQ(again.pixel(4, 3), Color(0, 0, 255));
}

// A picture whose text is written when it is first needed: held and handed on it writes
// nothing; its size, its pixels and a paint at another size are those of the same text given at
// once, for one writing of the text. Without both sides the text is written at once.
TEST(PictureImage, SvgWrittenWhenNeededIsThePictureOfItsText) {
    int written = 0;
    const Picture p = Picture::fromSvgWrittenWhenNeeded([&written] {
        ++written;
        return std::string(kSvg);
    }, 40, 20);
    const Picture shown = p;
    EXPECT_EQ(written, 0);
    EXPECT_EQ(shown.width(), 40);
    EXPECT_EQ(shown.height(), 20);
    EXPECT_EQ(qt::imageOf(shown), qt::imageOf(Picture::fromSvg(kSvg, 40, 20)));
    auto paintedLarger = [](const Picture& picture) {
        ImageSurface s(100, 60);
        s.g.setScaleMode(ScaleMode::Pixels);
        s.g.paintPicture(picture, 5, 5, 90, 45);
        return qt::imageOf(s.visible());
    };
    EXPECT_EQ(paintedLarger(p), paintedLarger(Picture::fromSvg(kSvg, 40, 20)));
    EXPECT_EQ(written, 1);

    EXPECT_TRUE(Picture::fromSvgWrittenWhenNeeded([] { return std::string("<svg"); }, 20, 10).isNull());
    int now = 0;
    const Picture byWidth = Picture::fromSvgWrittenWhenNeeded([&now] {
        ++now;
        return std::string(kSvg);
    }, 60, 0);
    EXPECT_EQ(now, 1);
    EXPECT_EQ(byWidth.height(), 30);
}

TEST(PictureImage, SvgTextWithoutAGuiApplicationKeepsTheSizeOnly) {
    if (QCoreApplication::instance()) GTEST_SKIP() << "needs a process without a GUI application";
    const Picture p = Picture::fromSvg(
        "<svg xmlns='http://www.w3.org/2000/svg' width='40' height='20'><text x='2' y='15'>Hi</text></svg>");
    ASSERT_FALSE(p.isNull());
    EXPECT_EQ(p.width(), 40);
    EXPECT_EQ(p.pixel(5, 10), Color(255, 255, 255));
}

TEST(PictureImage, FilesAndCopiesShareTheirPixels) {
    const auto dir = std::filesystem::temp_directory_path() / "q2k_platform_draw_picture";
    std::filesystem::create_directories(dir);
    ImageCanvas canvas(8, 6);
    canvas.drawPoint({3, 2}, Pen{Color(0, 128, 0)});
    const auto png = (dir / "dot.png").string();
    ASSERT_TRUE(canvas.savePng(png));
    const Picture read = Picture::fromFile(png);
    ASSERT_FALSE(read.isNull());
    EXPECT_EQ(read.width(), 8);
    EXPECT_EQ(read.pixel(3, 2), Color(0, 128, 0));
    EXPECT_EQ(read.pixel(4, 2), Color(255, 255, 255));

    const auto svg = (dir / "two.svg").string();
    QFile f(QString::fromStdString(svg));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(kSvg);
    f.close();
    EXPECT_EQ(Picture::fromFile(svg).pixel(15, 5), Color(0, 0, 255));
    EXPECT_TRUE(Picture::fromFile((dir / "missing.png").string()).isNull());

    const Picture copy = read;
    EXPECT_EQ(copy.data, read.data);
    EXPECT_EQ(qt::imageOf(canvas.toPicture()), qt::imageOf(canvas));

    // A pipe with no writer, named as a picture, reads as a missing file (at once).
    for (const char* name : {"pipe.svg", "pipe.png"}) {
        const auto pipe = dir / name;
        std::filesystem::remove(pipe);
        ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
        EXPECT_TRUE(Picture::fromFile(pipe.string()).isNull()) << name;
        // Nor is a picture saved into it: the save fails at once and the pipe stays.
        EXPECT_FALSE(canvas.savePng(pipe.string())) << name;
        EXPECT_EQ(std::filesystem::status(pipe).type(), std::filesystem::file_type::fifo) << name;
    }
    EXPECT_TRUE(Picture::fromFile("/dev/zero").isNull());
    std::filesystem::remove_all(dir);
}

TEST(PictureImage, PaintedScaledIntoAUserRectangle) {
    ImageSurface s(100, 100);
    s.g.scale(0, 100, 100, 0);  // y upwards: the picture still stands upright
    s.g.paintPicture(Picture::fromSvg(kSvg), 10, 90, 80, -40);
    const ImageCanvas& img = s.visible();
    EXPECT_EQ(img.pixel(20, 20), Color(255, 0, 0));
    EXPECT_EQ(img.pixel(80, 40), Color(0, 0, 255));
    EXPECT_EQ(img.pixel(5, 20), Color(255, 255, 255));
    EXPECT_EQ(img.pixel(50, 55), Color(255, 255, 255));
    const auto b = drawtest::inked(img);
    EXPECT_EQ(b.left, 10);
    EXPECT_EQ(b.right, 89);
    EXPECT_EQ(b.top, 10);
    EXPECT_EQ(b.bottom, 49);
}

// A picture drawn from SVG keeps its vector form: painted larger than its pixels it is drawn
// anew at that size, so its edges stay sharp on screen and on paper instead of being blurred.
TEST(PictureImage, SvgPicturePaintedLargerStaysSharp) {
    const char* halfBlack =
        "<svg xmlns='http://www.w3.org/2000/svg' width='4' height='4' viewBox='0 0 4 4'>"
        "<rect x='0' y='0' width='4' height='4' fill='#ffffff'/>"
        "<rect x='0' y='0' width='2' height='4' fill='#000000'/></svg>";
    const Picture tiny = Picture::fromSvg(halfBlack, 2, 2);
    ASSERT_EQ(tiny.width(), 2);
    ImageSurface s(100, 100);
    s.g.setScaleMode(ScaleMode::Pixels);
    s.g.paintPicture(tiny, 0, 0, 100, 100);
    const ImageCanvas& img = s.visible();
    EXPECT_EQ(img.pixel(40, 50), Color(0, 0, 0));
    EXPECT_EQ(img.pixel(60, 50), Color(255, 255, 255));

    // A picture made from pixels is scaled as pixels (smoothly, so in between it is grey).
    ImageCanvas pixels(2, 2);
    pixels.drawPoint({0, 0}, Pen{Color(0, 0, 0)});
    pixels.drawPoint({0, 1}, Pen{Color(0, 0, 0)});
    ImageSurface t(100, 100);
    t.g.setScaleMode(ScaleMode::Pixels);
    t.g.paintPicture(pixels.toPicture(), 0, 0, 100, 100);
    const Color grey = t.visible().pixel(40, 50);
    EXPECT_GT(grey.r, 10);
    EXPECT_LT(grey.r, 245);
}

TEST(ImageCanvasCopy, CopyFromTakesTheOverlapOfTwoSizes) {
    ImageCanvas small(10, 10), big(20, 20);
    small.clear(Color(1, 2, 3));
    big.copyFrom(small);
    EXPECT_EQ(big.pixel(9, 9), Color(1, 2, 3));
    EXPECT_EQ(big.pixel(10, 10), Color(255, 255, 255));
    ImageCanvas none(0, 0);
    none.drawLine({0, 0}, {5, 5}, Pen{});
    none.copyFrom(big);
    EXPECT_EQ(none.width(), 0);
    EXPECT_EQ(none.pixel(0, 0), Color());
}

// A canvas of one colour (new, cleared, resized or copied from one such) holds no pixels of its
// own until it is drawn on or its image is taken: each way of reading it sees the same canvas as
// one drawn in that colour, and drawing on it afterwards keeps the colour around the drawing.
TEST(ImageCanvasOneColour, ReadsAsItsColourEveryWay) {
    const Color white(255, 255, 255), grey(128, 128, 128), blue(0, 0, 200);
    auto drawnOn = [&] {
        auto c = std::make_unique<ImageCanvas>(30, 20);
        c->clear(grey);
        c->drawLine({0, 0}, {29, 19}, Pen{});
        return c;
    };
    struct Case {
        const char* name;
        Color colour;
        std::function<std::unique_ptr<ImageCanvas>()> make;
    };
    const Case cases[] = {
        {"new", white, [] { return std::make_unique<ImageCanvas>(30, 20); }},
        {"cleared white", white, [&] {
             auto c = drawnOn();
             c->clear(white);
             return c;
         }},
        {"cleared blue", blue, [&] {
             auto c = drawnOn();
             c->clear(blue);
             return c;
         }},
        {"resized", white, [&] {
             auto c = drawnOn();
             c->resize(30, 20);
             return c;
         }},
        {"copied from a blue one", blue, [&] {
             auto c = drawnOn();
             ImageCanvas source(30, 20);
             source.clear(blue);
             c->copyFrom(source);
             return c;
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::unique_ptr<ImageCanvas> canvas = c.make();
        QImage expected(30, 20, QImage::Format_RGB32);
        expected.fill(QColor(c.colour.r, c.colour.g, c.colour.b));
        EXPECT_EQ(canvas->width(), 30);
        EXPECT_EQ(canvas->height(), 20);
        EXPECT_EQ(canvas->pixel(0, 0), c.colour);
        EXPECT_EQ(canvas->pixel(29, 19), c.colour);
        EXPECT_EQ(canvas->pixel(30, 0), Color());
        EXPECT_EQ(canvas->toPicture().pixel(15, 10), c.colour);
        ImageCanvas onto(40, 30);
        onto.clear(grey);
        onto.copyFrom(*canvas);  // another size: the overlap is taken
        EXPECT_EQ(onto.pixel(29, 19), c.colour);
        EXPECT_EQ(onto.pixel(35, 25), grey);
        EXPECT_EQ(qt::imageOf(*canvas), expected);
        canvas->drawLine({0, 0}, {29, 0}, Pen{});
        EXPECT_EQ(canvas->pixel(10, 0), Color(0, 0, 0));
        EXPECT_EQ(canvas->pixel(10, 10), c.colour);
    }
}

}  // namespace
