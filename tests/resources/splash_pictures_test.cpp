// The splash pictures: the program's name is drawn in Arial's face, as the splash's labels are.
#include <gtest/gtest.h>

#include <regex>
#include <string>

#include <QFont>
#include <QFontInfo>

#include "platform/canvas.h"
#include "resources/splash_pictures.h"
#include "tests/support/gui_app.h"

using namespace q2k;

namespace {

bool samePixels(const ui::Picture& a, const ui::Picture& b) {
    if (a.width() != b.width() || a.height() != b.height()) return false;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (!(a.pixel(x, y) == b.pixel(x, y))) return false;
    return true;
}

// The picture with every text set in one face by its name.
ui::Picture inFace(const std::string& svg, const std::string& face, int w, int h) {
    const std::string set = std::regex_replace(svg, std::regex("font-family='[^']*'"), "font-family='" + face + "'");
    return ui::Picture::fromSvg(set, w, h);
}

// Both pictures, at their design size and scaled, show "Quarnel" and "2000" in the face the
// system gives for Arial (Liberation Sans where installed), and not in its default face.
TEST(SplashPictures, TheNameIsDrawnInArialsFace) {
    q2k::testing::ensureGuiApplication("resources_tests");
    QFont arial;
    arial.setFamilies({QStringLiteral("Arial")});
    const std::string arialFace = QFontInfo(arial).family().toStdString();
    for (auto picture : {&splashFullColourSvg, &splashFewColoursSvg}) {
        for (const auto& [w, h] : {std::pair{499, 299}, std::pair{624, 374}}) {
            SCOPED_TRACE(std::to_string(w));
            const std::string svg = picture(w, h);
            ASSERT_NE(svg.find(">Quarnel<"), std::string::npos);
            const ui::Picture shown = ui::Picture::fromSvg(svg, w, h);
            ASSERT_FALSE(shown.isNull());
            EXPECT_TRUE(samePixels(shown, inFace(svg, arialFace, w, h))) << "in " << arialFace;
            if (arialFace != "DejaVu Sans") {
                EXPECT_FALSE(samePixels(shown, inFace(svg, "DejaVu Sans", w, h)));
            }
        }
    }
}

}  // namespace
