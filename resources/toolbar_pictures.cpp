// The toolbar pictures: flat icons on a 32 x 32 grid, drawn for this program.
#include "resources/toolbar_pictures.h"

#include <string_view>

namespace q2k {

namespace {

// Grounds of the three looks: none at rest, a light tile under the mouse, a warm tile when on.
constexpr std::string_view kHoverGround =
    R"(<rect x="0.75" y="0.75" width="30.5" height="30.5" rx="5" fill="#dcebf8" stroke="#6f9fd3" stroke-width="1"/>)";
constexpr std::string_view kActiveGround =
    R"(<rect x="0.75" y="0.75" width="30.5" height="30.5" rx="5" fill="#fbe7b5" stroke="#d09a32" stroke-width="1"/>)";

// Four cabinets, each with its own driver and port layout.
constexpr std::string_view kBoxTypeGallery = R"(
<g stroke="#5a3b1e" stroke-width="1" stroke-linejoin="round">
  <rect x="3.5" y="3.5" width="11.5" height="11.5" rx="1.5" fill="#c98b4f"/>
  <rect x="17" y="3.5" width="11.5" height="11.5" rx="1.5" fill="#d9a066"/>
  <rect x="3.5" y="17" width="11.5" height="11.5" rx="1.5" fill="#d9a066"/>
  <rect x="17" y="17" width="11.5" height="11.5" rx="1.5" fill="#c98b4f"/>
</g>
<g fill="#2b333c">
  <circle cx="9.25" cy="9.25" r="3.6"/>
  <circle cx="21.2" cy="9.25" r="3"/>
  <circle cx="26" cy="12.4" r="1.2"/>
  <circle cx="9.25" cy="20.6" r="2.2"/>
  <circle cx="9.25" cy="25.2" r="2.2"/>
  <circle cx="22.75" cy="21.6" r="3"/>
  <rect x="19" y="25.6" width="7.5" height="1.6" rx="0.8"/>
</g>
<g fill="#8c96a0">
  <circle cx="9.25" cy="9.25" r="1.3"/>
  <circle cx="21.2" cy="9.25" r="1.1"/>
  <circle cx="22.75" cy="21.6" r="1.1"/>
</g>)";

// A bass driver from the front: frame with screws, surround, cone and dust cap.
constexpr std::string_view kSpeakerParameters = R"(
<circle cx="16" cy="16" r="13" fill="#9aa5b1" stroke="#4a5561" stroke-width="1"/>
<g fill="#4a5561">
  <circle cx="16" cy="4.8" r="1"/>
  <circle cx="16" cy="27.2" r="1"/>
  <circle cx="4.8" cy="16" r="1"/>
  <circle cx="27.2" cy="16" r="1"/>
</g>
<circle cx="16" cy="16" r="9.8" fill="#2b333c"/>
<circle cx="16" cy="16" r="8" fill="#55606b"/>
<circle cx="16" cy="16" r="5.6" fill="#46505a"/>
<circle cx="16" cy="16" r="3.2" fill="#b7c0c9"/>
<path d="M13.2 13.8a3.4 3.4 0 0 1 2.4-1.4" fill="none" stroke="#ffffff" stroke-width="0.9" stroke-linecap="round" opacity="0.8"/>)";

// An open folder with a sheet inside.
constexpr std::string_view kOpenBox = R"(
<path d="M2.5 8a1.5 1.5 0 0 1 1.5-1.5h7l2.5 2.5h12a1.5 1.5 0 0 1 1.5 1.5v14H2.5z" fill="#d8951f"/>
<rect x="6" y="10.5" width="18" height="9" fill="#ffffff" stroke="#aeb8c2" stroke-width="0.8"/>
<path d="M9 13.5h12M9 16h9" stroke="#9fb3c8" stroke-width="1"/>
<path d="M2.5 24.5l4-10.5h23l-4 10.5z" fill="#f5c445" stroke="#c68816" stroke-width="1" stroke-linejoin="round"/>)";

// A diskette.
constexpr std::string_view kSaveBox = R"(
<path d="M5.5 3.5h18l5 5v18a2 2 0 0 1-2 2h-21a2 2 0 0 1-2-2v-21a2 2 0 0 1 2-2z" fill="#2f6db5" stroke="#1d4a80" stroke-width="1" stroke-linejoin="round"/>
<rect x="9" y="3.5" width="12.5" height="8.5" fill="#dfe6ee"/>
<rect x="17.2" y="5" width="2.6" height="5.5" rx="0.5" fill="#2f6db5"/>
<rect x="7.5" y="15.5" width="17" height="11" rx="1" fill="#ffffff"/>
<path d="M10 19h12M10 22.5h12" stroke="#9fb3c8" stroke-width="1.2"/>)";

// A panel of three sliders.
constexpr std::string_view kParameterDialog = R"(
<rect x="3.5" y="3.5" width="25" height="25" rx="3" fill="#f4f6f8" stroke="#5b6b7b" stroke-width="1.2"/>
<g stroke="#8795a3" stroke-width="1.8" stroke-linecap="round">
  <path d="M8 10h16M8 16h16M8 22h16"/>
</g>
<g stroke="#ffffff" stroke-width="1">
  <circle cx="13" cy="10" r="2.9" fill="#e4572e"/>
  <circle cx="20" cy="16" r="2.9" fill="#2f9e6e"/>
  <circle cx="11" cy="22" r="2.9" fill="#2f6db5"/>
</g>)";

// A drawing sheet with a box and its dimension line, under a magnifier.
constexpr std::string_view kDrawingPreview = R"(
<path d="M5.5 2.5h14l6 6v21h-20z" fill="#ffffff" stroke="#5b6b7b" stroke-width="1.1" stroke-linejoin="round"/>
<path d="M19.5 2.5v6h6" fill="#dfe6ee" stroke="#5b6b7b" stroke-width="1.1" stroke-linejoin="round"/>
<rect x="8.5" y="10.5" width="9" height="7" fill="none" stroke="#2f6db5" stroke-width="1.2"/>
<circle cx="13" cy="14" r="2.1" fill="none" stroke="#2f6db5" stroke-width="1"/>
<path d="M8.5 21h9M8.5 20v2M17.5 20v2" stroke="#e4572e" stroke-width="0.9"/>
<circle cx="21" cy="21" r="4.6" fill="#dcebf8" fill-opacity="0.75" stroke="#2d3640" stroke-width="1.8"/>
<path d="M24.4 24.4l4.3 4.3" stroke="#2d3640" stroke-width="2.8" stroke-linecap="round"/>)";

// A printer with a printed sheet.
constexpr std::string_view kPrint = R"(
<rect x="8.5" y="3" width="15" height="9" fill="#ffffff" stroke="#5b6b7b" stroke-width="1.1"/>
<rect x="3" y="10.5" width="26" height="11.5" rx="2" fill="#6b7885" stroke="#46515c" stroke-width="1"/>
<circle cx="25" cy="14" r="1.3" fill="#3fcf6e"/>
<rect x="6.5" y="17.5" width="19" height="2.2" rx="0.8" fill="#2f3840"/>
<path d="M8.5 18.6h15v10.4h-15z" fill="#ffffff" stroke="#5b6b7b" stroke-width="1.1" stroke-linejoin="round"/>
<path d="M11 22.5h10M11 25.5h7" stroke="#9fb3c8" stroke-width="1.1"/>)";

// Two response curves crossing over: the low-pass and the high-pass branch of a filter.
constexpr std::string_view kFilterView = R"(
<path d="M4.5 3.5v24h24" fill="none" stroke="#5b6b7b" stroke-width="1.3" stroke-linecap="round" stroke-linejoin="round"/>
<path d="M5.5 9.5h6.5c4 0 6 4 7.5 8s3.5 8.5 6 9.5" fill="none" stroke="#2f6db5" stroke-width="2.3" stroke-linecap="round"/>
<path d="M28 9.5h-6.5c-4 0-6 4-7.5 8s-3.5 8.5-6 9.5" fill="none" stroke="#e4572e" stroke-width="2.3" stroke-linecap="round"/>)";

// Maps a picture to its drawing fragment, which holds only child elements without an svg root;
// toolbarPictureSvg supplies the root and the ground around it. The returned view refers to the
// constexpr string literals above, which have static storage, so it stays valid after the call
// returns.
std::string_view body(ToolbarPicture picture) {
    // There is no default case, so every enumerator is named here. A new ToolbarPicture needs its
    // own case and fragment, or it falls through to the empty result below.
    switch (picture) {
        case ToolbarPicture::BoxTypeGallery: return kBoxTypeGallery;
        case ToolbarPicture::SpeakerParameters: return kSpeakerParameters;
        case ToolbarPicture::OpenBox: return kOpenBox;
        case ToolbarPicture::SaveBox: return kSaveBox;
        case ToolbarPicture::ParameterDialog: return kParameterDialog;
        case ToolbarPicture::DrawingPreview: return kDrawingPreview;
        case ToolbarPicture::Print: return kPrint;
        case ToolbarPicture::FilterView: return kFilterView;
    }
    // Reached only for a value outside the named enumerators, such as one made by casting the
    // integer 8. The empty view then yields a bare 32 x 32 svg, holding just the ground in the
    // hover or active look.
    return {};
}

}  // namespace

// Builds the picture by concatenation in a fixed order: the root element, the ground for the look,
// the body, then the closing tag. SVG paints in document order, so the ground must come before the
// body to lie beneath the icon; reversing them would cover the icon with the opaque tile.
std::string toolbarPictureSvg(ToolbarPicture picture, ToolbarLook look) {
    // The root's width, height and viewBox all use the 32-unit grid, so the fragments' coordinates
    // map one to one at design size. The shell renders the result at each button's own pixel size.
    std::string svg = R"(<svg xmlns="http://www.w3.org/2000/svg" width="32" height="32" viewBox="0 0 32 32">)";
    // Hover and Active are tested separately, but a look holds only one value, so at most one
    // ground is added. Normal matches neither test and adds nothing, which leaves the ground
    // transparent at rest.
    if (look == ToolbarLook::Hover) svg += kHoverGround;
    if (look == ToolbarLook::Active) svg += kActiveGround;
    // The body is appended after the ground whatever the look, so one fragment serves all three
    // looks of a picture.
    svg += body(picture);
    // The closing tag ends the root opened on the first line. Without it the text would not be a
    // well-formed document, even when the body is the empty view.
    svg += "</svg>";
    return svg;
}

}  // namespace q2k
