// The main window: every control and menu item under its own name, with the Swedish texts the
// window is designed with. The load routine (form1Load, shell/shell.h) brings it to life.
//
// Control arrays keep their own indices: ProgressBar1[1..52], Picture6[0..8, 13, 14, 15, 100],
// Image22[0..5], Image26[0..17, 20..22], Image27[0..3], Picture14[0..3], Command1[0..3] (each
// inside its Picture14 of the same index), Option2[0..17] (three in each order row Picture7,
// Picture9..Picture13), Option5[5, 6, 8, 10, 12, 15].
#pragma once

#include "platform/controls.h"

namespace q2k {

class Form1 : public ui::Form {
public:
    Form1();

    // ---- Menu bar (menus and their items, in menu order)
    ui::MenuItem ark{this, "ark", "Arkiv"};
    ui::MenuItem OPENBOX{&ark, "OPENBOX", "Hämta låda"};
    ui::MenuItem sparabox{&ark, "sparabox", "Spara låda"};
    ui::MenuItem arkSep1{&ark, "arkSep1", "-"};
    ui::MenuItem getpar{&ark, "getpar", "Hämta parametrar"};
    ui::MenuItem newpar{&ark, "newpar", "Ändra/spara param."};
    ui::MenuItem nylev{&ark, "nylev", "Nytt märke"};
    ui::MenuItem subbm{&ark, "subbm", "Ange subbmått"};
    ui::MenuItem ägaruppg{&ark, "ägaruppg", "Ägaruppgifter..."};  // the owner details of the printouts
    ui::MenuItem arkSep2{&ark, "arkSep2", "-"};
    ui::MenuItem skrivinst{&ark, "skrivinst", "Skrivarinställning..."};
    ui::MenuItem skriv2{&ark, "skriv2", "Skriv ut..."};
    ui::MenuItem expdxf{&ark, "expdxf", "Exportera DXF-fil"};
    ui::MenuItem arkSep3{&ark, "arkSep3", "-"};
    ui::MenuItem tippsa{&ark, "tippsa", "Visa tips"};
    ui::MenuItem arkSep4{&ark, "arkSep4", "-"};
    ui::MenuItem sluta{&ark, "sluta", "Avsluta"};

    // Box types (captions from the box-type table).
    ui::MenuItem typ{this, "typ", "Lådtyp"};
    ui::MenuItem litslut{&typ, "litslut"};
    ui::MenuItem slut{&typ, "slut"};
    ui::MenuItem slutiso{&typ, "slutiso"};
    ui::MenuItem typSep1{&typ, "typSep1", "-"};
    ui::MenuItem reflex{&typ, "reflex"};
    ui::MenuItem isorflex{&typ, "isorflex"};
    ui::MenuItem typSep2{&typ, "typSep2", "-"};
    ui::MenuItem tvåkammare{&typ, "tvåkammare"};
    ui::MenuItem tvåkammarsiso{&typ, "tvåkammarsiso"};
    ui::MenuItem trekam{&typ, "trekam"};
    ui::MenuItem trekammarsiso{&typ, "trekammarsiso"};
    ui::MenuItem typSep3{&typ, "typSep3", "-"};
    ui::MenuItem ord5{&typ, "ord5"};
    ui::MenuItem ord5iso{&typ, "ord5iso"};
    ui::MenuItem ord5trekam{&typ, "ord5trekam"};
    ui::MenuItem ordtrekamiso{&typ, "ordtrekamiso"};
    ui::MenuItem hifi{&typ, "hifi"};
    ui::MenuItem isohifi{&typ, "isohifi"};

    // Music character.
    ui::MenuItem kara{this, "kara", "Karaktär"};
    ui::MenuItem hård{&kara, "hård"};
    ui::MenuItem disc{&kara, "disc"};
    ui::MenuItem all{&kara, "all"};
    ui::MenuItem djup1{&kara, "djup1"};

    // Listening space and the two design targets.
    ui::MenuItem f3{this, "f3", "Biltyp"};
    ui::MenuItem hög{&f3, "hög"};
    ui::MenuItem stand{&f3, "stand"};
    ui::MenuItem halvbil{&f3, "halvbil"};
    ui::MenuItem låg{&f3, "låg"};
    ui::MenuItem storvan{&f3, "storvan"};
    ui::MenuItem f3Sep1{&f3, "f3Sep1", "-"};
    ui::MenuItem litetrum{&f3, "litetrum"};
    ui::MenuItem stortrum{&f3, "stortrum"};
    ui::MenuItem f3Sep2{&f3, "f3Sep2", "-"};
    ui::MenuItem literlås{&f3, "literlås"};
    ui::MenuItem ange{&f3, "ange"};

    // Baffle placement.
    ui::MenuItem baff{this, "baff", "Baffel"};
    ui::MenuItem typ1{&baff, "typ1"};
    ui::MenuItem typ2{&baff, "typ2"};
    ui::MenuItem typ3{&baff, "typ3"};

    // Port set 1.
    ui::MenuItem rör1{this, "rör1", "Rör 1"};
    ui::MenuItem e1x7{&rör1, "e1x7"};
    ui::MenuItem e1x10{&rör1, "e1x10"};
    ui::MenuItem e2x7{&rör1, "e2x7"};
    ui::MenuItem e2x10{&rör1, "e2x10"};
    ui::MenuItem e3x7{&rör1, "e3x7"};
    ui::MenuItem e3x10{&rör1, "e3x10"};
    ui::MenuItem e4x7{&rör1, "e4x7"};
    ui::MenuItem e1x16{&rör1, "e1x16"};
    ui::MenuItem e2x16{&rör1, "e2x16"};
    ui::MenuItem e1x20{&rör1, "e1x20"};
    ui::MenuItem rör1Sep{&rör1, "rör1Sep", "-"};
    ui::MenuItem ant1{&rör1, "ant1"};

    // Port set 2.
    ui::MenuItem rör2{this, "rör2", "Rör 2"};
    ui::MenuItem r1x7{&rör2, "r1x7"};
    ui::MenuItem r1x10{&rör2, "r1x10"};
    ui::MenuItem r2x7{&rör2, "r2x7"};
    ui::MenuItem r2x10{&rör2, "r2x10"};
    ui::MenuItem r3x7{&rör2, "r3x7"};
    ui::MenuItem r3x10{&rör2, "r3x10"};
    ui::MenuItem r4x7{&rör2, "r4x7"};
    ui::MenuItem r1x16{&rör2, "r1x16"};
    ui::MenuItem r2x16{&rör2, "r2x16"};
    ui::MenuItem r1x20{&rör2, "r1x20"};
    ui::MenuItem rör2Sep{&rör2, "rör2Sep", "-"};
    ui::MenuItem ant2{&rör2, "ant2"};

    // Length unit.
    ui::MenuItem egen{this, "egen", "Egenskaper"};
    ui::MenuItem milimeter{&egen, "milimeter", "Mm"};
    ui::MenuItem tummeny{&egen, "tummeny", "Tum"};

    // About (a menu-bar entry of its own, clicked directly).
    ui::MenuItem omprog{this, "omprog", "om"};

    // ---- Toolbar (visible buttons, left to right)
    ui::ImageBox Image15{this, "Image15"};  // box-type gallery
    ui::ImageBox Image1{this, "Image1"};    // get parameters
    ui::ImageBox Image16{this, "Image16"};  // open box
    ui::ImageBox Image17{this, "Image17"};  // save box
    ui::ImageBox Image19{this, "Image19"};  // parameter dialog
    ui::ImageBox Image20{this, "Image20"};  // drawing preview
    ui::ImageBox Image21{this, "Image21"};  // print
    ui::ImageBox Image25{this, "Image25"};  // filter view
    // Hidden picture holders: normal looks, hover looks, filter-view switch looks.
    ui::ImageBox Image2{this, "Image2"};
    ui::ImageBox Image3{this, "Image3"};
    ui::ImageBox Image4{this, "Image4"};
    ui::ImageBox Image5{this, "Image5"};
    ui::ImageBox Image6{this, "Image6"};
    ui::ImageBox Image7{this, "Image7"};
    ui::ImageBox Image8{this, "Image8"};
    ui::ImageBox Image9{this, "Image9"};
    ui::ImageBox Image10{this, "Image10"};
    ui::ImageBox Image11{this, "Image11"};
    ui::ImageBox Image12{this, "Image12"};
    ui::ImageBox Image13{this, "Image13"};
    ui::ImageBox Image14{this, "Image14"};
    ui::ImageBox Image18{this, "Image18"};
    ui::ImageBox Image23{this, "Image23"};  // filter-view switch, on
    ui::ImageBox Image24{this, "Image24"};  // filter-view switch, off
    ui::ImageBox Image28{this, "Image28"};  // empty picture that blanks a schematic slot
    ui::ControlArray<ui::ImageBox> Image26;  // schematic pictures 0..17, 20..22 (hidden)

    // Volume text right of the toolbar, and the rating box with its percentage.
    ui::Label Label13{this, "Label13", " Vbtot:"};
    ui::PictureBox Picture5{this, "Picture5"};
    ui::Label Label5{&Picture5, "Label5", "%"};

    // ---- Left column: dimensions, computed dimension, driver count, board thickness
    ui::OptionButton Option1{this, "Option1", "Djup"};
    ui::Label Label27{this, "Label27", " Djup"};
    ui::TextBox Text3{this, "Text3"};
    ui::Spinner VScroll4{this, "VScroll4", ui::Spinner::Orientation::Vertical};
    ui::OptionButton Option3{this, "Option3", "Bredd"};
    ui::Label Label26{this, "Label26", " Bredd"};
    ui::TextBox Text2{this, "Text2"};
    ui::Spinner vscroll3{this, "vscroll3", ui::Spinner::Orientation::Vertical};
    ui::OptionButton Option4{this, "Option4", "Höjd"};
    ui::Label Label16{this, "Label16", " Höjd"};
    ui::TextBox Text1{this, "Text1"};
    ui::Spinner vscroll2{this, "vscroll2", ui::Spinner::Orientation::Vertical};
    ui::Label Label6{this, "Label6", "Extra i mm"};
    ui::TextBox Text4{this, "Text4"};
    ui::Spinner vscroll1{this, "vscroll1", ui::Spinner::Orientation::Vertical};
    ui::Label Label1{this, "Label1", "Extra i °"};
    ui::TextBox Text5{this, "Text5"};
    ui::Spinner vscroll5{this, "vscroll5", ui::Spinner::Orientation::Vertical};
    ui::CheckBox Check3d1{this, "Check3d1"};  // cabin or room gain in the graph
    ui::Label Label28{this, "Label28", "Kurvjust"};
    ui::TextBox Text6{this, "Text6"};  // section 6 of the filter view only
    ui::Spinner vscroll6{this, "vscroll6", ui::Spinner::Orientation::Vertical};
    ui::Label Label2{this, "Label2", "Element:"};
    ui::Spinner HScroll1{this, "HScroll1", ui::Spinner::Orientation::Horizontal};  // driver count
    ui::Label Label30{this, "Label30", "Material:"};
    ui::Spinner hscroll2{this, "hscroll2", ui::Spinner::Orientation::Horizontal};  // board thickness
    // Order rows of the filter view (three option buttons "6", "12", "18" each), over the left column.
    ui::PictureBox Picture7{this, "Picture7"};
    ui::PictureBox Picture9{this, "Picture9"};
    ui::PictureBox Picture10{this, "Picture10"};
    ui::PictureBox Picture11{this, "Picture11"};
    ui::PictureBox Picture12{this, "Picture12"};
    ui::PictureBox Picture13{this, "Picture13"};
    ui::ControlArray<ui::OptionButton> Option2;
    ui::ControlArray<ui::Label> orderCaption;  // the "6", "12", "18" beside each Option2, same index
    ui::CheckBox Check1{this, "Check1"};        // hidden: ticked while the filter view is on

    // ---- Work area
    ui::PictureBox Picture4{this, "Picture4"};
    ui::PictureBox Picture1{&Picture4, "Picture1"};  // front view
    ui::PictureBox Picture2{&Picture4, "Picture2"};  // side view
    ui::PictureBox Picture3{&Picture4, "Picture3"};  // response graph / crossover graph
    ui::Label Label14{&Picture3, "Label14", "F-3dB"};
    ui::Label Label19{&Picture3, "Label19", "Hz"};
    ui::Label Label22{&Picture3, "Label22", "20Hz"};
    ui::Label Label23{&Picture3, "Label23", "120Hz"};
    ui::Label Label24{&Picture3, "Label24", "0"};
    ui::Label Label7{&Picture3, "Label7", "-15"};
    ui::Label Label9{&Picture3, "Label9", "15"};
    ui::Label Label11{&Picture3, "Label11", "dB"};
    ui::ControlArray<ui::ImageBox> Image27;      // schematic slots 0..3
    ui::ControlArray<ui::PictureBox> Picture14;  // value panels 0..3
    ui::ControlArray<ui::CommandButton> Command1;  // "Impedans", inside Picture14 of the same index

    // ---- Right column: rating panel (box view) and crossover palette (filter view)
    ui::Frame Frame1{this, "Frame1"};
    ui::ControlArray<ui::PictureBox> Picture6;    // row icons, index = box-type code (100 = -1)
    ui::ControlArray<ui::ProgressBar> ProgressBar1;  // 1..52, four per row
    ui::Frame Frame2{this, "Frame2"};
    ui::ControlArray<ui::ImageBox> Image22;       // filter-type buttons 0..5
    ui::CheckBox Check2{&Frame2, "Check2", "Lpad -dB:"};
    ui::ScrollBar HScroll3{&Frame2, "HScroll3"};  // L-pad attenuation
    ui::CheckBox Check3{&Frame2, "Check3", "Konjugatlänk"};
    ui::ControlArray<ui::OptionButton> Option5;   // filter driver sizes 5, 6, 8, 10, 12, 15

    // ---- Status bar and the redraw timer
    ui::StatusBar panel3d2{this, "panel3d2"};
    ui::Timer Timer3{this, "Timer3", 50};

    // Texts of the other language and unit.
    void applyEnglishCaptions();
    // Inch captions of the dimension labels (current language) and of the port preset items.
    void applyInchCaptions();

    // The box-type item of a code (nullptr for codes without an item) and the port preset items.
    ui::MenuItem* boxTypeItem(int code);
    ui::MenuItem* portItem(int portSet, int preset);  // portSet 1 or 2, preset 0..9
};

// The one main window (made on first use; headless until shown). On first use it runs the hook
// that binds every subsystem's handlers (Upcalls::bindMainWindowHandlers, model/upcalls.h).
Form1& form1();

// The box and the spinner of the computed dimension (Option1 depth, Option3 width, Option4
// height) are disabled: the solver writes that box.
void disableComputedDimensionBox(Form1& f);

// Names the six dimension boxes for a screen reader after what they hold in the current view and
// language: the box view's dimensions, or the filter view's section frequencies.
void nameDimensionBoxes(Form1& f);
}  // namespace q2k
