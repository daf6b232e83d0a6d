// The main window's frame: the layout of the work area and the panels around it when the window
// changes size, the system colours, the deferred redraw (the request words in the window's and
// Timer3's tags, served by the timer and on activation) and the toolbar of picture buttons.
#include <algorithm>
#include <array>
#include <string>
#include <string_view>

#include "crossover/crossover.h"
#include "crossover/filter_view.h"
#include "design/design.h"
#include "design/response_graph.h"
#include "drawing/drawing.h"
#include "drawing/drawing_file.h"
#include "model/checked.h"
#include "model/enums.h"
#include "model/state.h"
#include "platform/canvas.h"
#include "platform/system.h"
#include "printing/printing.h"
#include "resources/toolbar_pictures.h"
#include "forms/form1.h"
#include "forms/main_view.h"
#include "forms/form2.h"
#include "forms/redraw_request.h"
#include "printing/printing.h"
#include "shell/shell.h"

namespace q2k {

namespace {

// Smallest window (outer size, twips) whose work area is laid out anew.
constexpr int kLayoutMinWidth = 4600;
constexpr int kLayoutMinHeight = 5100;
// Below these widths the volume text and the rating box give way.
constexpr int kVolumeTextMinWidth = 7920;
constexpr int kRatingBoxMinWidth = 6645;

// True while the timer or the activation serves a request: a redraw is running, and the
// events it yields to must not start another one.
bool g_serving = false;

struct ServingScope {
    ServingScope() { g_serving = true; }
    ~ServingScope() { g_serving = false; }
    ServingScope(const ServingScope&) = delete;
    ServingScope& operator=(const ServingScope&) = delete;
};

bool isWord(const std::string& tag, std::string_view word) { return tag == word; }

// A drawing file is being written or a box file read: no request is served meanwhile; the
// requests stay pending and are served once the word is cleared.
bool redrawHeld(const Form1& f) {
    // A drawing file being built (export, preview or printout) keeps requests pending: its
    // solids yield to pending events, and a redraw then would use the shared quadrilateral.
    return isWord(f.tag, MainWindowTag::DxfExport) || redrawRequested(RedrawRequest::Hold) || drawingFileBusy();
}

// A computed size in twips: rounded, never negative.
int sizeTwips(double v) { return std::max(0, toInt32(v)); }
int posTwips(double v) { return toInt32(v); }

void setWidth(ui::Control& c, double v) { stmt([&] { c.setWidth(sizeTwips(v)); }); }
void setHeight(ui::Control& c, double v) { stmt([&] { c.setHeight(sizeTwips(v)); }); }
void setLeft(ui::Control& c, double v) { stmt([&] { c.setLeft(posTwips(v)); }); }
void setTop(ui::Control& c, double v) { stmt([&] { c.setTop(posTwips(v)); }); }


// ---------------------------------------------------------------------------------------
// Resize.

// Work area in the filter view: the graph below four driver slots (schematic over value panel),
// or the enlarged graph over the whole work area with the slots hidden.
void layoutFilterView(Form1& f, double W, double H) {
    for (int k = 0; k < 4; ++k) f.Image27[k].setVisible(false);
    placeDriverSlots(W, H);
    placeCrossoverGraph();
}

// Work area in the box view: front view on top, side view and graph below; or the enlarged graph.
void layoutBoxView(Form1& f, double W, double H) {
    ui::PictureBox& graph = f.Picture3;
    ui::PictureBox& side = f.Picture2;
    setTop(graph, side.top());
    setHeight(graph, side.height());
    setWidth(graph, side.width() - side.left());
    setLeft(graph, W / 2 + 300);
    if (!graphEnlarged()) return;

    graph.graphics.setAutoRedraw(false);
    f.Picture2.setVisible(false);
    f.Picture1.setVisible(false);
    setLeft(graph, 100);
    setTop(graph, 100);
    setWidth(graph, W - 200);
    setHeight(graph, H - 200);
    // Redrawn at once, unless a redraw or a drawing file is in progress: then the request
    // posted below redraws it when that is over.
    if (!g_serving && !redrawHeld(f)) drawResponseGraph();
}

void onFormResize() {
    Form1& f = form1();
    const int width = f.width();
    const int height = f.height();

    // The volume text and the rating box follow the width even when nothing else is laid out
    // (the filter view keeps both hidden: they belong to the box view).
    if (mainView() != MainView::FilterView) {
        f.Label13.setVisible(width >= kVolumeTextMinWidth);
        f.Picture5.setVisible(width >= kRatingBoxMinWidth);
    }

    // A minimised, hidden or too small window keeps its layout.
    if (f.windowState() == ui::WindowState::Minimized) return;
    if (!f.isVisible()) return;
    if (height < kLayoutMinHeight) return;
    if (width < kLayoutMinWidth) return;

    // The work area measures in twips from its top-left corner.
    ui::PictureBox& work = f.Picture4;
    stmt([&] { work.graphics.scale(0, 0, work.width(), work.height()); });

    // The three views are cleared (retained drawing on).
    for (ui::PictureBox* view : {&f.Picture3, &f.Picture2, &f.Picture1}) {
        view->graphics.setAutoRedraw(true);
        view->graphics.cls();
    }

    // The work area between the left column and the right-hand panels, down to the status bar.
    const double t = shell().twipsPerPixel;
    const double B = f.ProgressBar1[1].width();
    const double I = f.Picture6[0].width();
    const double G = f.ProgressBar1[1].left() - f.Picture6[0].left() - I;
    setWidth(work, width - work.left() - 11 * t - B - I - 2 * G);
    stmt([&] {
        const int panelLeft = posTwips(work.width() + work.left() + G - t);
        f.Frame2.setLeft(panelLeft);
        f.Frame1.setLeft(panelLeft);
    });
    f.panel3d2.setVisible(false);
    f.panel3d2.setVisible(true);
    setHeight(work, f.panel3d2.top() - work.top() - 5 * t);

    // Front view and side view, from the work area's new size.
    const double W = work.width();
    const double H = work.height();
    setWidth(f.Picture1, W - 300);
    setHeight(f.Picture1, H / 2 - 300);
    setTop(f.Picture2, H / 2);
    setWidth(f.Picture2, W / 2 - 300);
    setHeight(f.Picture2, H / 2 - 300);

    // The rest of the work area by view.
    if (mainView() == MainView::FilterView)
        layoutFilterView(f, W, H);
    else
        layoutBoxView(f, W, H);

    // The views are redrawn by the timer.
    requestRedraw(RedrawRequest::ViewsAndGraph);

    // The rating box at the top right, the volume text up to it.
    setLeft(f.Picture5, width - f.Picture5.width() - 12 * t - f.Frame1.width());
    setWidth(f.Label13, width - f.Label13.left() - 1.2 * f.Picture5.width() - f.Frame1.width());
}

// ---------------------------------------------------------------------------------------
// Activation and the redraw timer.

// Sets a background colour only when it changes (a new background erases the drawing).
template <class C>
void keepBackColor(C& c, ui::Color colour) {
    if (!(c.backColor() == colour)) c.setBackColor(colour);
}

void onFormActivate() {
    Form1& f = form1();
    keepBackColor(f, ui::systemColor(15));
    keepBackColor(f.Picture4, ui::systemColor(5));
    // The window's request is served and stays posted (the next tick serves it again).
    if (redrawRequested(RedrawRequest::Views) && !g_serving) {
        ServingScope serving;
        redrawViews();
    }
}

void onTimer3() {
    Form1& f = form1();
    if (g_serving || redrawHeld(f)) return;
    // Each word is taken before the redraw runs, so that a request posted meanwhile (by a
    // resize while the graph yields, say) is served by the next tick instead of being lost.
    const bool windowRequest = redrawRequested(RedrawRequest::Views);
    const bool timerRequest = redrawRequested(RedrawRequest::ViewsAndGraph);
    if (windowRequest) clearRedrawRequest(RedrawRequest::Views);
    if (timerRequest) clearRedrawRequest(RedrawRequest::ViewsAndGraph);
    if (!windowRequest && !timerRequest) return;

    // The views once, whoever asked; the timer's request also redraws the graph, unless the
    // drawing preview is on view.
    ServingScope serving;
    redrawViews();
    if (!timerRequest) return;
    if (mainView() != MainView::DrawingPreview) drawResponseGraph();

    // The work area comes on view with the first redraw of the timer's request.
    f.Picture4.setVisible(true);
}

// ---------------------------------------------------------------------------------------
// Toolbar.

// A picture button with the hidden holders of its normal and hover looks.
struct ToolButton {
    ui::ImageBox Form1::*button;
    ui::ImageBox Form1::*normal;
    ui::ImageBox Form1::*hover;
    ToolbarPicture picture;
};

constexpr std::array<ToolButton, 7> kToolButtons = {{
    {&Form1::Image15, &Form1::Image7, &Form1::Image14, ToolbarPicture::BoxTypeGallery},
    {&Form1::Image1, &Form1::Image18, &Form1::Image11, ToolbarPicture::SpeakerParameters},
    {&Form1::Image16, &Form1::Image2, &Form1::Image8, ToolbarPicture::OpenBox},
    {&Form1::Image17, &Form1::Image3, &Form1::Image9, ToolbarPicture::SaveBox},
    {&Form1::Image19, &Form1::Image4, &Form1::Image10, ToolbarPicture::ParameterDialog},
    {&Form1::Image20, &Form1::Image5, &Form1::Image12, ToolbarPicture::DrawingPreview},
    {&Form1::Image21, &Form1::Image6, &Form1::Image13, ToolbarPicture::Print},
}};

void showPicture(ui::ImageBox& image, const ui::Picture& picture) {
    if (image.picture().data != picture.data) image.setPicture(picture);
}

// The SVG rendered at the pixel size of the button that shows it.
ui::Picture renderFor(const ui::ImageBox& button, ToolbarPicture picture, ToolbarLook look) {
    const int tpp = shell().twipsPerPixel > 0 ? shell().twipsPerPixel : 15;
    const int w = std::max(1, (button.width() + tpp / 2) / tpp);
    const int h = std::max(1, (button.height() + tpp / 2) / tpp);
    return ui::Picture::fromSvg(toolbarPictureSvg(picture, look), w, h);
}

// The holders get their pictures as the window is made (the load hands the normal looks to the
// buttons); the filter-view switch shows its own picture and has two holders of its own.
void loadToolbarPictures(Form1& f) {
    for (const ToolButton& b : kToolButtons) {
        const ui::ImageBox& button = f.*b.button;
        (f.*b.normal).setPicture(renderFor(button, b.picture, ToolbarLook::Normal));
        (f.*b.hover).setPicture(renderFor(button, b.picture, ToolbarLook::Hover));
    }
    const ui::Picture filterOff = renderFor(f.Image25, ToolbarPicture::FilterView, ToolbarLook::Normal);
    f.Image25.setPicture(filterOff);
    f.Image24.setPicture(filterOff);
    f.Image23.setPicture(renderFor(f.Image25, ToolbarPicture::FilterView, ToolbarLook::Active));
}

// Every button in its normal look, or the one under the mouse in its hover look.
void showToolbarLooks(const ToolButton* hovered) {
    Form1& f = form1();
    for (const ToolButton& b : kToolButtons)
        showPicture(f.*b.button, (f.*(&b == hovered ? b.hover : b.normal)).picture());
}

// Moving over the window's background, the work area or the volume text leaves the toolbar;
// on a slow machine the hover look stays (no picture swaps while it is busy).
void leaveToolbar() {
    if (shell().slowMachine == -1) return;
    showToolbarLooks(nullptr);
}

void bindToolbar(Form1& f) {
    for (const ToolButton& b : kToolButtons) {
        ui::ImageBox& button = f.*b.button;
        const ToolButton* self = &b;
        button.onMouseDown = [&button](int, int, double, double) { button.setBorderStyle(1); };
        button.onMouseUp = [&button](int, int, double, double) { button.setBorderStyle(0); };
        button.onMouseMove = [self](int, int, double, double) { showToolbarLooks(self); };
    }
    f.onMouseMove = [](int, int, double, double) { leaveToolbar(); };
    f.Picture4.onMouseMove = [](int, int, double, double) { leaveToolbar(); };
    f.Label13.onMouseMove = [](int, int, double, double) { leaveToolbar(); };

    f.Image15.onClick = [] { showBoxTypeGallery(); };
    f.Image1.onClick = [] { loadSpeakerParameters(); };
    f.Image16.onClick = [] { openBox(); };
    f.Image17.onClick = [] { saveBox(); };
    f.Image19.onClick = [] {
        showParameterDialog();
        redrawViews();
    };
    f.Image20.onClick = [] { togglePreview(); };
    f.Image21.onClick = [] { runPrintCommand(); };
    f.Image25.onClick = [] { toggleFilterView(); };
}

}  // namespace


namespace {

// The program ended from outside while it runs (the display went away): the settings are saved
// as at a normal exit, once the main window's load has read them (before that, saving would
// replace the user's settings with the defaults).
void saveSettingsWhenEndedFromOutside() {
    Form1& f = form1();
    if (f.loaded() && shell().loadingDone != 0) writeSettingsFile();
}

}  // namespace

void bindFrameHandlers() {
    Form1& f = form1();
    loadToolbarPictures(f);
    f.onResize = [] { onFormResize(); };
    f.onActivate = [] { onFormActivate(); };
    f.Timer3.onTimer = [] { onTimer3(); };
    bindToolbar(f);
    ui::Application::setEndedFromOutside([] { saveSettingsWhenEndedFromOutside(); });
}

}  // namespace q2k
