// The box-type gallery: five sketches a row, three rows, each named below in the interface
// language. The window's title is "Lådtyper" in both languages.
#include "forms/box_type_gallery.h"

#include "forms/fixed_dialog.h"
#include <string>

#include "model/enums.h"
#include "model/state.h"
#include "resources/box_type_pictures.h"
#include "forms/main_window.h"
#include "forms/windows.h"

namespace q2k {

namespace {

// Layout (twips): sketches of 1500 x 1125 with their names below (two lines at most), 120 apart.
constexpr int kColumns = 5;
constexpr int kGap = 120;
constexpr int kSketchWidth = 1500, kSketchHeight = 1125;
constexpr int kNameHeight = 450;
constexpr int kRows = (static_cast<int>(kGalleryBoxTypes.size()) + kColumns - 1) / kColumns;
constexpr int kClientWidth = kColumns * kSketchWidth + (kColumns + 1) * kGap;
constexpr int kClientHeight = kRows * (kSketchHeight + kNameHeight + kGap) + kGap;
// The frame of a fixed dialog: 3-pixel borders and a 22-pixel title bar.
constexpr int kFrameWidth = 2 * 3 * 15, kFrameHeight = (2 * 3 + 22) * 15;

// The type's menu item; nullptr for a type without one.
ui::MenuItem* itemOf(BoxType type) { return mainWindow().boxTypeItem(type); }

// A sketch chosen: the gallery closes and the type is chosen as its menu item would choose it
// (nothing happens for a type the driver count does not allow, whose item is disabled).
void chooseFromGallery(int index) {
    ui::MenuItem* item = itemOf(kGalleryBoxTypes[static_cast<std::size_t>(index)]);
    if (!item || !item->enabled()) return;
    boxTypeGallery().hide();
    item->userClick();
}

}  // namespace

BoxTypeGallery::BoxTypeGallery() : ui::Form("Form2", "Lådtyper") {
    setUpFixedDialog(*this, {.width = kClientWidth + kFrameWidth, .height = kClientHeight + kFrameHeight,
                             .controlBox = true});

    for (std::size_t i = 0; i < kGalleryBoxTypes.size(); ++i) {
        const int index = static_cast<int>(i);
        const BoxType type = kGalleryBoxTypes[i];
        const int left = kGap + (index % kColumns) * (kSketchWidth + kGap);
        const int top = kGap + (index / kColumns) * (kSketchHeight + kNameHeight + kGap);

        ui::ImageBox& sketch = typeSketches.add(this, "Image1", index);
        sketch.move(left, top, kSketchWidth, kSketchHeight);
        sketch.setStretch(true);
        const int w = kSketchWidth / 15, h = kSketchHeight / 15;
        sketch.setPicture(ui::Picture::fromSvg(boxTypeSketchSvg(type, w, h), w, h));
        sketch.onClick = [index] { chooseFromGallery(index); };

        const BoxTypeInfo* info = findBoxType(type);
        ui::Label& name = typeNameLabels.add(this, "Label1", index, info ? std::string(info->swedish) : std::string());
        if (info) sketch.setAccessibleName(std::string(info->swedish));
        name.move(left, top + kSketchHeight, kSketchWidth, kNameHeight);
        name.setAlignment(ui::Label::Align::Centre);
        name.setWordWrap(true);
        name.setTransparent(true);
    }

    onLoad = [this] {
        for (std::size_t i = 0; i < kGalleryBoxTypes.size(); ++i)
            if (const BoxTypeInfo* info = findBoxType(kGalleryBoxTypes[i])) {
                const std::string name(english() ? info->english : info->swedish);
                typeNameLabels[static_cast<int>(i)].setCaption(name);
                // A sketch is a picture button: it is named after the type it chooses.
                typeSketches[static_cast<int>(i)].setAccessibleName(name);
            }
    };
}

BoxTypeGallery& boxTypeGallery() {
    // Lives for the whole run, as the main window does.
    return programWindow<BoxTypeGallery>();
}

void showBoxTypeGallery() {
    BoxTypeGallery& g = boxTypeGallery();
    // A type the driver count does not allow cannot be chosen here either.
    for (std::size_t i = 0; i < kGalleryBoxTypes.size(); ++i) {
        const ui::MenuItem* item = itemOf(kGalleryBoxTypes[i]);
        g.typeSketches[static_cast<int>(i)].setEnabled(item && item->enabled());
    }
    placeFixedDialog(g, DialogPlacement::CentredOnScreen);
    g.show(true, &mainWindow());
}

}  // namespace q2k
