// The main window's frame: the layout of the work area and the panels around it when the window
// changes size, the system colours, the deferred redraw (the request words in the window's and
// redrawTimer's tags, served by the timer and on activation) and the toolbar of picture buttons.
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
#include "forms/main_window.h"
#include "forms/main_view.h"
#include "forms/box_type_gallery.h"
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
bool redrawHeld(const MainWindow& f) {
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
void layoutFilterView(MainWindow& f, double W, double H) {
    for (int k = 0; k < 4; ++k) f.schematicSlots[k].setVisible(false);
    placeDriverSlots(W, H);
    placeCrossoverGraph();
}

// Work area in the box view: front view on top, side view and graph below; or the enlarged graph.
void layoutBoxView(MainWindow& f, double W, double H) {
    ui::PictureBox& graph = f.responseGraph;
    ui::PictureBox& side = f.sideView;
    setTop(graph, side.top());
    setHeight(graph, side.height());
    setWidth(graph, side.width() - side.left());
    setLeft(graph, W / 2 + 300);
    if (!graphEnlarged()) return;

    graph.graphics.setAutoRedraw(false);
    f.sideView.setVisible(false);
    f.frontView.setVisible(false);
    setLeft(graph, 100);
    setTop(graph, 100);
    setWidth(graph, W - 200);
    setHeight(graph, H - 200);
    // Redrawn at once, unless a redraw or a drawing file is in progress: then the request
    // posted below redraws it when that is over.
    if (!g_serving && !redrawHeld(f)) drawResponseGraph();
}

void onFormResize() {
    MainWindow& f = mainWindow();
    const int width = f.width();
    const int height = f.height();

    // The volume text and the rating box follow the width even when nothing else is laid out
    // (the filter view keeps both hidden: they belong to the box view).
    if (mainView() != MainView::FilterView) {
        f.totalVolumeLabel.setVisible(width >= kVolumeTextMinWidth);
        f.ratingBox.setVisible(width >= kRatingBoxMinWidth);
    }

    // A minimised, hidden or too small window keeps its layout.
    if (f.windowState() == ui::WindowState::Minimized) return;
    if (!f.isVisible()) return;
    if (height < kLayoutMinHeight) return;
    if (width < kLayoutMinWidth) return;

    // The work area measures in twips from its top-left corner.
    ui::PictureBox& work = f.workArea;
    stmt([&] { work.graphics.scale(0, 0, work.width(), work.height()); });

    // The three views are cleared (retained drawing on).
    for (ui::PictureBox* view : {&f.responseGraph, &f.sideView, &f.frontView}) {
        view->graphics.setAutoRedraw(true);
        view->graphics.cls();
    }

    // The work area between the left column and the right-hand panels, down to the status bar.
    const double t = shell().twipsPerPixel;
    const double B = f.ratingBars[1].width();
    const double I = f.ratingTypeIcons[0].width();
    const double G = f.ratingBars[1].left() - f.ratingTypeIcons[0].left() - I;
    setWidth(work, width - work.left() - 11 * t - B - I - 2 * G);
    stmt([&] {
        const int panelLeft = posTwips(work.width() + work.left() + G - t);
        f.crossoverPalette.setLeft(panelLeft);
        f.ratingPanel.setLeft(panelLeft);
    });
    f.statusBar.setVisible(false);
    f.statusBar.setVisible(true);
    setHeight(work, f.statusBar.top() - work.top() - 5 * t);

    // Front view and side view, from the work area's new size.
    const double W = work.width();
    const double H = work.height();
    setWidth(f.frontView, W - 300);
    setHeight(f.frontView, H / 2 - 300);
    setTop(f.sideView, H / 2);
    setWidth(f.sideView, W / 2 - 300);
    setHeight(f.sideView, H / 2 - 300);

    // The rest of the work area by view.
    if (mainView() == MainView::FilterView)
        layoutFilterView(f, W, H);
    else
        layoutBoxView(f, W, H);

    // The views are redrawn by the timer.
    requestRedraw(RedrawRequest::ViewsAndGraph);

    // The rating box at the top right, the volume text up to it.
    setLeft(f.ratingBox, width - f.ratingBox.width() - 12 * t - f.ratingPanel.width());
    setWidth(f.totalVolumeLabel, width - f.totalVolumeLabel.left() - 1.2 * f.ratingBox.width() - f.ratingPanel.width());
}

// ---------------------------------------------------------------------------------------
// Activation and the redraw timer.

// Sets a background colour only when it changes (a new background erases the drawing).
template <class C>
void keepBackColor(C& c, ui::Color colour) {
    if (!(c.backColor() == colour)) c.setBackColor(colour);
}

void onFormActivate() {
    MainWindow& f = mainWindow();
    keepBackColor(f, ui::systemColor(ui::kButtonFaceColour));
    keepBackColor(f.workArea, ui::systemColor(ui::kWindowBackgroundColour));
    // The window's request is served and stays posted (the next tick serves it again).
    if (redrawRequested(RedrawRequest::Views) && !g_serving) {
        ServingScope serving;
        redrawViews();
    }
}

void serveRedrawRequests() {
    MainWindow& f = mainWindow();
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
    f.workArea.setVisible(true);
}

// ---------------------------------------------------------------------------------------
// Toolbar.

// A picture button with the hidden holders of its normal and hover looks.
struct ToolButton {
    ui::ImageBox MainWindow::*button;
    ui::ImageBox MainWindow::*normal;
    ui::ImageBox MainWindow::*hover;
    ToolbarPicture picture;
};

constexpr std::array<ToolButton, 7> kToolButtons = {{
    {&MainWindow::galleryButton, &MainWindow::galleryNormalLook, &MainWindow::galleryHoverLook,
     ToolbarPicture::BoxTypeGallery},
    {&MainWindow::getParametersButton, &MainWindow::getParametersNormalLook, &MainWindow::getParametersHoverLook,
     ToolbarPicture::SpeakerParameters},
    {&MainWindow::openBoxButton, &MainWindow::openBoxNormalLook, &MainWindow::openBoxHoverLook, ToolbarPicture::OpenBox},
    {&MainWindow::saveBoxButton, &MainWindow::saveBoxNormalLook, &MainWindow::saveBoxHoverLook, ToolbarPicture::SaveBox},
    {&MainWindow::parameterDialogButton, &MainWindow::parameterDialogNormalLook, &MainWindow::parameterDialogHoverLook,
     ToolbarPicture::ParameterDialog},
    {&MainWindow::drawingPreviewButton, &MainWindow::drawingPreviewNormalLook, &MainWindow::drawingPreviewHoverLook,
     ToolbarPicture::DrawingPreview},
    {&MainWindow::printButton, &MainWindow::printNormalLook, &MainWindow::printHoverLook, ToolbarPicture::Print},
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
void loadToolbarPictures(MainWindow& f) {
    for (const ToolButton& b : kToolButtons) {
        const ui::ImageBox& button = f.*b.button;
        (f.*b.normal).setPicture(renderFor(button, b.picture, ToolbarLook::Normal));
        (f.*b.hover).setPicture(renderFor(button, b.picture, ToolbarLook::Hover));
    }
    const ui::Picture filterOff = renderFor(f.filterViewButton, ToolbarPicture::FilterView, ToolbarLook::Normal);
    f.filterViewButton.setPicture(filterOff);
    f.filterViewOffLook.setPicture(filterOff);
    f.filterViewOnLook.setPicture(renderFor(f.filterViewButton, ToolbarPicture::FilterView, ToolbarLook::Active));
}

// Every button in its normal look, or the one under the mouse in its hover look.
void showToolbarLooks(const ToolButton* hovered) {
    MainWindow& f = mainWindow();
    for (const ToolButton& b : kToolButtons)
        showPicture(f.*b.button, (f.*(&b == hovered ? b.hover : b.normal)).picture());
}

// Moving over the window's background, the work area or the volume text leaves the toolbar;
// on a slow machine the hover look stays (no picture swaps while it is busy).
void leaveToolbar() {
    if (shell().slowMachine == -1) return;
    showToolbarLooks(nullptr);
}

void bindToolbar(MainWindow& f) {
    for (const ToolButton& b : kToolButtons) {
        ui::ImageBox& button = f.*b.button;
        const ToolButton* self = &b;
        button.onMouseDown = [&button](int, int, double, double) { button.setBorderStyle(1); };
        button.onMouseUp = [&button](int, int, double, double) { button.setBorderStyle(0); };
        button.onMouseMove = [self](int, int, double, double) { showToolbarLooks(self); };
    }
    f.onMouseMove = [](int, int, double, double) { leaveToolbar(); };
    f.workArea.onMouseMove = [](int, int, double, double) { leaveToolbar(); };
    f.totalVolumeLabel.onMouseMove = [](int, int, double, double) { leaveToolbar(); };

    f.galleryButton.onClick = [] { showBoxTypeGallery(); };
    f.getParametersButton.onClick = [] { loadSpeakerParameters(); };
    f.openBoxButton.onClick = [] { openBox(); };
    f.saveBoxButton.onClick = [] { saveBox(); };
    f.parameterDialogButton.onClick = [] {
        showParameterDialog();
        redrawViews();
    };
    f.drawingPreviewButton.onClick = [] { togglePreview(); };
    f.printButton.onClick = [] { runPrintCommand(); };
    f.filterViewButton.onClick = [] { toggleFilterView(); };
}

}  // namespace


namespace {

// The program ended from outside while it runs (the display went away): the settings are saved
// as at a normal exit, once the main window's load has read them (before that, saving would
// replace the user's settings with the defaults). With no display left, nothing can be said.
void saveSettingsWhenEndedFromOutside() {
    MainWindow& f = mainWindow();
    if (f.loaded() && shell().loadingDone != 0) writeSettingsFile();
}

}  // namespace

void bindFrameHandlers() {
    MainWindow& f = mainWindow();
    loadToolbarPictures(f);
    f.onResize = [] { onFormResize(); };
    f.onActivate = [] { onFormActivate(); };
    f.redrawTimer.onTimer = [] { serveRedrawRequests(); };
    bindToolbar(f);
    ui::Application::setEndedFromOutside([] { saveSettingsWhenEndedFromOutside(); });
}

}  // namespace q2k
