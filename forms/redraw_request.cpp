// The request words of the deferred redraw, in the Tags of the main window and its redrawTimer.
#include "forms/redraw_request.h"

#include <string>
#include <string_view>

#include "forms/main_window.h"
#include "model/enums.h"

namespace q2k {

namespace {

// The Tag that carries the request, and the word it is posted as.
std::string& carrier(RedrawRequest request) {
    MainWindow& f = mainWindow();
    return request == RedrawRequest::ViewsAndGraph ? f.redrawTimer.tag : f.tag;
}

bool g_heldForLoad = false;

std::string_view word(RedrawRequest request) {
    return request == RedrawRequest::Hold ? MainWindowTag::Loading : MainWindowTag::RedrawRequested;
}

}  // namespace

void requestRedraw(RedrawRequest request) { carrier(request) = std::string(word(request)); }

void clearRedrawRequest(RedrawRequest request) { carrier(request) = std::string(MainWindowTag::NoRequest); }

bool redrawRequested(RedrawRequest request) {
    if (request == RedrawRequest::Hold && g_heldForLoad) return true;
    return carrier(request) == word(request);
}

void holdRedrawsForLoad(bool on) { g_heldForLoad = on; }

}  // namespace q2k
