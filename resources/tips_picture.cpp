// The welcome window's pictures, built as SVG text in their own user space and scaled to the
// pixel size asked for.
#include "resources/tips_picture.h"

namespace q2k {

std::string tipsBackgroundSvg(int widthPx, int heightPx) {
    const std::string w = std::to_string(widthPx > 0 ? widthPx : 477);
    const std::string h = std::to_string(heightPx > 0 ? heightPx : 336);
    // A 477 x 336 user space: a soft blue field, a box outline at the right with a driver and a
    // port, and a few sound rings fading to the left.
    return "<svg xmlns='http://www.w3.org/2000/svg' width='" + w + "' height='" + h +
           "' viewBox='0 0 477 336' preserveAspectRatio='none'>"
           "<rect x='0' y='0' width='477' height='336' fill='#dfe7f2'/>"
           "<rect x='0' y='0' width='477' height='48' fill='#c9d5e6'/>"
           "<g fill='none' stroke='#b7c6dc' stroke-width='3'>"
           "<circle cx='400' cy='170' r='120'/><circle cx='400' cy='170' r='170'/>"
           "<circle cx='400' cy='170' r='220'/><circle cx='400' cy='170' r='270'/></g>"
           "<rect x='360' y='90' width='100' height='170' rx='4' fill='#c2cede' stroke='#8fa3bf' "
           "stroke-width='3'/>"
           "<circle cx='410' cy='150' r='36' fill='#aebdd3' stroke='#8fa3bf' stroke-width='3'/>"
           "<circle cx='410' cy='150' r='12' fill='#8fa3bf'/>"
           "<circle cx='410' cy='225' r='14' fill='#dfe7f2' stroke='#8fa3bf' stroke-width='3'/>"
           "</svg>";
}

std::string tipsIconSvg(int sizePx) {
    const std::string s = std::to_string(sizePx > 0 ? sizePx : 32);
    // A 32 x 32 user space: the frame ring, the cone and the dust cap.
    return "<svg xmlns='http://www.w3.org/2000/svg' width='" + s + "' height='" + s +
           "' viewBox='0 0 32 32'>"
           "<circle cx='16' cy='16' r='15' fill='#404040'/>"
           "<circle cx='16' cy='16' r='12' fill='#9a9a9a' stroke='#202020' stroke-width='1'/>"
           "<circle cx='16' cy='16' r='8' fill='#7a7a7a'/>"
           "<circle cx='16' cy='16' r='4' fill='#303030'/>"
           "<circle cx='14.5' cy='14.5' r='1.2' fill='#c8c8c8'/>"
           "</svg>";
}

}  // namespace q2k
