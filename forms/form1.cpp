// The main window's controls: creation, design texts, design state of the controls and layout.
#include "forms/form1.h"

#include <string>
#include <string_view>

#include "model/enums.h"
#include "model/state.h"
#include "model/upcalls.h"
#include "platform/system.h"
#include "forms/form1_layout.h"
#include "forms/windows.h"

namespace q2k {

namespace {

ui::MenuItem* findChildItem(ui::Control& menu, std::string_view name) {
    for (ui::Control* c : menu.children())
        if (c->name() == name) return dynamic_cast<ui::MenuItem*>(c);
    return nullptr;
}

void setItemCaption(ui::Control& menu, std::string_view name, std::string_view caption) {
    if (ui::MenuItem* item = findChildItem(menu, name)) item->setCaption(std::string(caption));
}

// Places a control and everything inside it at its design rectangle.
void applyDesignLayout(ui::Control& c) {
    if (const DesignRect* r = form1DesignRect(c.name(), c.index()))
        c.setGeometry({r->left, r->top, r->width, r->height});
    for (ui::Control* child : c.children()) applyDesignLayout(*child);
}

// The accessible names of the controls that show no caption of their own: each toolbar button
// is named by its command (the caption of the menu item that runs the same command, where there
// is one), the graph's check box by the label beside it.
void nameUncaptionedControls(Form1& f, bool english) {
    f.Image15.setAccessibleName(english ? "Box types" : "Lådtyper");
    f.Image1.setAccessibleName(f.getpar.caption());
    f.Image16.setAccessibleName(f.OPENBOX.caption());
    f.Image17.setAccessibleName(f.sparabox.caption());
    f.Image19.setAccessibleName(f.newpar.caption());
    f.Image20.setAccessibleName(english ? "Drawing preview" : "Visa ritning");
    f.Image21.setAccessibleName(f.skriv2.caption());
    f.Image25.setAccessibleName(english ? "Crossover" : "Delningsfilter");
    f.Check3d1.setAccessibleName(f.Label28.caption());
    // The filter types of the crossover palette: the crossover panels are Swedish in both languages.
    static constexpr const char* kFilterTypeNames[6] = {"Högpassfilter", "Lågpassfilter", "Bandpassfilter",
                                                        "Tvåvägsfilter", "Trevägsfilter", "Fyrvägsfilter"};
    for (int i = 0; i < 6; ++i) f.Image22[i].setAccessibleName(kFilterTypeNames[i]);
    // The filter view's controls say which section or driver slot they belong to; the visible
    // captions stay as they are.
    const std::string section = english ? "Section " : "Sektion ";
    for (auto& caption : f.orderCaption) {
        const int row = caption->index() / 3 + 1;
        f.Option2[caption->index()].setAccessibleName(section + std::to_string(row) + ": " + caption->caption() +
                                                     " dB");
    }
    nameDimensionBoxes(f);
    for (int k = 0; k < 4; ++k) {
        const std::string slot = std::to_string(k + 1);
        f.Command1[k].setAccessibleName(english ? "Impedance of driver " + slot : "Impedans för element " + slot);
        f.Image27[k].setAccessibleName(english ? "Schematic of driver " + slot
                                               : "Kopplingsschema för element " + slot);
        f.Picture14[k].setAccessibleName(english ? "Values of driver " + slot : "Värden för element " + slot);
    }
    f.HScroll3.setAccessibleName(english ? "L-pad attenuation (dB)" : "L-pad dämpning (dB)");
    f.HScroll1.setAccessibleName(english ? "Number of woofers" : "Antal element");
    f.hscroll2.setAccessibleName(english ? "Board thickness (mm)" : "Materialtjocklek (mm)");
    f.Picture3.setAccessibleName(english ? "Graph" : "Kurva");
    // The type icons of the rating panel (index 100 is the small closed box), after the type each
    // stands for.
    for (const BoxTypeInfo& t : kBoxTypes) {
        const int index = t.code == -1 ? 100 : t.code;
        if (f.Picture6.has(index) && !t.swedish.empty())
            f.Picture6[index].setAccessibleName(std::string(english ? t.english : t.swedish));
    }
}

std::string trimmed(const std::string& s) {
    const auto b = s.find_first_not_of(' ');
    if (b == std::string::npos) return {};
    return s.substr(b, s.find_last_not_of(' ') - b + 1);
}

void setDimensionRange(ui::Spinner& s, int larger, int smaller, int step, int value) {
    // The larger value is the minimum and the smaller the maximum (the arrows step the other way).
    s.setMin(larger);
    s.setMax(smaller);
    s.setSmallChange(step);
    s.setLargeChange(step);
    s.setValue(value);
}

}  // namespace

Form1::Form1() : ui::Form("Form1", "Quarnel 2000") {
    // ---- Menu captions from the vocabularies' tables.
    for (const BoxTypeInfo& t : kBoxTypes)
        if (!t.menuItem.empty()) setItemCaption(typ, t.menuItem, t.swedish);
    for (const MusicCharacterInfo& m : kMusicCharacters) setItemCaption(kara, m.menuItem, m.swedish);
    for (const ListeningSpaceInfo& l : kListeningSpaces) setItemCaption(f3, l.menuItem, l.swedish);
    for (const BafflePlacementInfo& b : kBafflePlacements) setItemCaption(baff, b.menuItem, b.swedish);
    for (const PortPresetInfo& p : kPortPresets) {
        setItemCaption(rör1, p.port1Item, p.swedish);
        setItemCaption(rör2, p.port2Item, p.swedish);
    }
    for (const LengthUnitInfo& u : kLengthUnits) setItemCaption(egen, u.menuItem, u.swedish);

    // ---- Control arrays.
    for (int i = 0; i <= 22; ++i)
        if (i != 18 && i != 19) Image26.add(this, "Image26", i).setVisible(false);

    for (int i : {100, 0, 1, 8, 6, 2, 4, 3, 5, 7, 15, 13, 14}) Picture6.add(&Frame1, "Picture6", i);
    for (int k = 1; k <= 52; ++k) ProgressBar1.add(&Frame1, "ProgressBar1", k).setRange(0, 100);

    for (int i = 0; i < 6; ++i) Image22.add(&Frame2, "Image22", i).setStretch(true);

    // Order rows: each row's three buttons and their captions; the "6" button starts chosen.
    ui::PictureBox* rows[6] = {&Picture7, &Picture9, &Picture10, &Picture11, &Picture12, &Picture13};
    const char* orderTexts[3] = {"6", "12", "18"};
    for (int row = 0; row < 6; ++row) {
        rows[row]->setBorderStyle(0);
        rows[row]->setVisible(false);
        for (int order = 0; order < 3; ++order) {
            const int index = row == 0 ? order : row * 3 + 2 - order;
            Option2.add(rows[row], "Option2", index, "");
            orderCaption.add(rows[row], "orderCaption", index, orderTexts[order]);
        }
    }
    for (int row = 0; row < 6; ++row) Option2[row == 0 ? 0 : row * 3 + 2].setValue(true);

    // Driver slots of the filter view (hidden in the box view).
    for (int k = 0; k < 4; ++k) {
        ui::ImageBox& schematic = Image27.add(&Picture4, "Image27", k);
        schematic.setStretch(true);
        schematic.setVisible(false);
        ui::PictureBox& panel = Picture14.add(&Picture4, "Picture14", k);
        panel.setVisible(false);
        ui::CommandButton& button = Command1.add(&panel, "Command1", k, "Impedans");
        ui::Font f = button.font();
        f.name = "Arial";
        f.size = 6;
        button.setFont(f);
    }

    // Driver sizes of the crossover palette; 6,5" is chosen at start.
    Option5.add(&Frame2, "Option5", 5, "5\"");
    Option5.add(&Frame2, "Option5", 6, "6,5\"");
    Option5.add(&Frame2, "Option5", 8, "8\"");
    Option5.add(&Frame2, "Option5", 10, "10\"");
    Option5.add(&Frame2, "Option5", 12, "12\"");
    Option5.add(&Frame2, "Option5", 15, "15\"");
    Option5[6].setValue(true);

    // ---- Controls hidden at design.
    for (ui::ImageBox* holder : {&Image2, &Image3, &Image4, &Image5, &Image6, &Image7, &Image8, &Image9,
                                 &Image10, &Image11, &Image12, &Image13, &Image14, &Image18, &Image23,
                                 &Image24, &Image28})
        holder->setVisible(false);
    Picture4.setVisible(false);  // shown the first time a redraw request is served
    Frame2.setVisible(false);
    Text6.setVisible(false);
    vscroll6.setVisible(false);
    Check1.setVisible(false);

    // ---- Design properties.
    for (ui::ImageBox* button : {&Image15, &Image1, &Image16, &Image17, &Image19, &Image20, &Image21, &Image25})
        button->setStretch(true);
    // Captions sit on the window's own background.
    for (ui::Label* caption : {&Label13, &Label27, &Label26, &Label16, &Label6, &Label1, &Label28, &Label2, &Label30})
        caption->setTransparent(true);
    for (auto& caption : orderCaption) caption->setTransparent(true);
    Label5.setTransparent(true);
    Label5.setAlignment(ui::Label::Align::Centre);
    Label13.setAutoSize(false);
    Picture5.setBorderStyle(1);
    Picture4.setBorderStyle(0);
    for (ui::Label* graphLabel : {&Label14, &Label19, &Label22, &Label23, &Label24, &Label7, &Label9, &Label11})
        graphLabel->setTransparent(true);
    Label14.setAutoSize(true);

    // Dimension boxes: five characters at most; millimetre steps and ranges of the spinners.
    for (ui::TextBox* t : {&Text1, &Text2, &Text3, &Text4, &Text5, &Text6}) t->setMaxLength(5);
    Text1.setText("480");
    Text2.setText("800");
    Text3.setText("500");
    Text4.setText("100");
    Text5.setText("78");
    setDimensionRange(VScroll4, 1000, 100, 10, 500);
    setDimensionRange(vscroll3, 1000, 100, 10, 800);
    setDimensionRange(vscroll2, 1000, 100, 10, 480);
    setDimensionRange(vscroll1, 1000, 0, 10, 100);
    setDimensionRange(vscroll5, 90, 10, 1, 78);
    setDimensionRange(vscroll6, 20000, 20, 10, 5000);
    // No computed dimension is chosen at design: the load chooses the depth (Option1), which runs
    // its click handler.

    // Driver count and board thickness.
    // The thickness spinner starts at its minimum, so that the load's write of the stored
    // thickness runs its handler (label, thickness text, redraw request).
    HScroll1.setMin(1);
    HScroll1.setMax(40);
    HScroll1.setValue(2);
    hscroll2.setMin(1);
    hscroll2.setMax(100);
    hscroll2.setValue(1);

    // L-pad attenuation of the crossover palette.
    HScroll3.setMin(1);
    HScroll3.setMax(24);
    HScroll3.setLargeChange(3);
    HScroll3.setSmallChange(1);
    HScroll3.setValue(1);

    Timer3.setInterval(50);

    nameUncaptionedControls(*this, false);

    // ---- Geometry: the window, then every control from the design table.
    move(0, 0, kForm1DesignWidth, kForm1DesignHeight);
    applyDesignLayout(*this);

    // Exit: "Avsluta" or the close box unloads the window; the unload (bound by the shell with
    // the load, bindLoadAndExitHandlers) writes the settings and ends the program. Nothing asks
    // for confirmation.
    sluta.onClick = [this] { unload(); };
}

ui::MenuItem* Form1::boxTypeItem(int code) {
    const BoxTypeInfo* t = findBoxType(code);
    if (!t || t->menuItem.empty()) return nullptr;
    return findChildItem(typ, t->menuItem);
}

ui::MenuItem* Form1::portItem(int portSet, int preset) {
    if (preset < 0 || preset >= static_cast<int>(kPortPresets.size())) return nullptr;
    const PortPresetInfo& p = kPortPresets[static_cast<std::size_t>(preset)];
    return portSet == 1 ? findChildItem(rör1, p.port1Item) : portSet == 2 ? findChildItem(rör2, p.port2Item)
                                                                          : nullptr;
}

void Form1::applyEnglishCaptions() {
    ark.setCaption("File");
    typ.setCaption(std::string(kBoxTypeMenuEnglish));
    kara.setCaption(std::string(kMusicMenuEnglish));
    f3.setCaption(std::string(kListeningSpaceMenuEnglish));
    baff.setCaption(std::string(kBaffleMenuEnglish));
    rör1.setCaption(std::string(kPort1MenuEnglish));
    rör2.setCaption(std::string(kPort2MenuEnglish));
    egen.setCaption(std::string(kOptionsMenuEnglish));

    OPENBOX.setCaption("Open");
    sparabox.setCaption("Save As...");
    getpar.setCaption("Get parameters");
    newpar.setCaption("Change/save param.");
    nylev.setCaption("New brand");
    subbm.setCaption("Give speak. measure");
    ägaruppg.setCaption("Owner details...");
    skrivinst.setCaption("Printer Setup...");
    skriv2.setCaption("Print...");
    expdxf.setCaption("Export to DXF");
    tippsa.setCaption("Show knowledge");
    sluta.setCaption("Exit");
    omprog.setCaption("About Quarnel");

    for (const BoxTypeInfo& t : kBoxTypes)
        if (!t.menuItem.empty()) setItemCaption(typ, t.menuItem, t.english);
    for (const MusicCharacterInfo& m : kMusicCharacters) setItemCaption(kara, m.menuItem, m.english);
    for (const ListeningSpaceInfo& l : kListeningSpaces) setItemCaption(f3, l.menuItem, l.english);
    for (const BafflePlacementInfo& b : kBafflePlacements) setItemCaption(baff, b.menuItem, b.english);
    for (const LengthUnitInfo& u : kLengthUnits) setItemCaption(egen, u.menuItem, u.english);
    const PortPresetInfo& custom = kPortPresets[code(PortPreset::CustomCount)];
    setItemCaption(rör1, custom.port1Item, custom.english);
    setItemCaption(rör2, custom.port2Item, custom.english);

    Label27.setCaption(" Depth");
    Label26.setCaption(" Width");
    Label16.setCaption(" Height");
    Label6.setCaption(" Extra in mm");
    Label1.setCaption(" Extra in °");
    Label28.setCaption("Adj. curve");
    Label2.setCaption("# of woofers");
    Check3.setCaption("Impedance eq");
    // The option buttons that choose the computed dimension carry their labels' words.
    Option1.setCaption("Depth");
    Option3.setCaption("Width");
    Option4.setCaption("Height");
    nameUncaptionedControls(*this, true);
}

void Form1::applyInchCaptions() {
    const bool english = shell().englishUi != 0;
    Label27.setCaption(english ? "Depth in in" : "Djup i tum");
    Label26.setCaption(english ? "Width in in" : "Bredd i tum");
    Label16.setCaption(english ? "Height in in" : "Höjd i tum");
    Label6.setCaption(english ? "Extra in in" : "Extra i tum");
    for (const PortPresetInfo& p : kPortPresets) {
        if (p.inchCaption.empty()) continue;  // "Ange antal" keeps its caption
        setItemCaption(rör1, p.port1Item, p.inchCaption);
        setItemCaption(rör2, p.port2Item, p.inchCaption);
    }
    nameDimensionBoxes(*this);
}

Form1& form1() {
    // Lives for the whole run (never destroyed, so no window outlives the desktop layer). The
    // handlers reach the window through form1() themselves, so they are bound after it exists.
    return programWindow<Form1>([](Form1&) { callUp(upcalls().bindMainWindowHandlers); });
}

namespace {

// Each box's spinner is named by what the box holds.
void nameSpinners(Form1& f) {
    ui::TextBox* boxes[6] = {&f.Text3, &f.Text2, &f.Text1, &f.Text4, &f.Text5, &f.Text6};
    ui::Spinner* spinners[6] = {&f.VScroll4, &f.vscroll3, &f.vscroll2, &f.vscroll1, &f.vscroll5, &f.vscroll6};
    for (int s = 0; s < 6; ++s) spinners[s]->setAccessibleName(boxes[s]->accessibleName());
}

}  // namespace

void nameDimensionBoxes(Form1& f) {
    ui::TextBox* boxes[6] = {&f.Text3, &f.Text2, &f.Text1, &f.Text4, &f.Text5, &f.Text6};
    if (f.Check1.value() == 1) {
        // The filter view: each box holds a section frequency.
        const bool english = shell().englishUi != 0;
        for (int s = 0; s < 6; ++s)
            boxes[s]->setAccessibleName((english ? "Section " : "Sektion ") + std::to_string(s + 1) +
                                        (english ? " frequency (Hz)" : " frekvens (Hz)"));
        nameSpinners(f);
        return;
    }
    // The box view: each box is named by the label above it.
    ui::Label* labels[6] = {&f.Label27, &f.Label26, &f.Label16, &f.Label6, &f.Label1, nullptr};
    for (int s = 0; s < 6; ++s) boxes[s]->setAccessibleName(labels[s] ? trimmed(labels[s]->caption()) : "");
    nameSpinners(f);
}

void disableComputedDimensionBox(Form1& f) {
    if (f.Option1.value()) f.Text3.setEnabled(false);
    if (f.Option3.value()) f.Text2.setEnabled(false);
    if (f.Option4.value()) f.Text1.setEnabled(false);
    f.VScroll4.setEnabled(!f.Option1.value());
    f.vscroll3.setEnabled(!f.Option3.value());
    f.vscroll2.setEnabled(!f.Option4.value());
}

}  // namespace q2k
