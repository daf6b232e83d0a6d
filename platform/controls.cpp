// State and rules of forms and controls. Nothing here needs a window system: widgets, when there
// are any, only mirror this state (see qt_peers.cpp) and report user input through user*().
#include "platform/controls.h"

#include <algorithm>
#include <cmath>
#include <set>

#include "model/text.h"
#include "platform/qt_peers_internal.h"
#include "platform/system.h"

namespace ui {

namespace {

// Twips per device pixel at 96 dpi: 1440 twips, one inch, is 96 pixels. Geometry is kept in twips,
// and images and the headless frame sizes are in pixels.
constexpr int kTwipsPerPixel = 15;

// Twips to whole pixels, rounded to the nearest.
int twipsToPixels(int twips) {
    // Rounds half away from zero, so 22 twips (1.47) gives 1 pixel and 23 twips (1.53) gives 2.
    return static_cast<int>(std::lround(static_cast<double>(twips) / kTwipsPerPixel));
}

// Null when the control has no peer, or when its peer is not a detail::PeerOps. Every caller
// treats null as headless and then works out the state itself.
detail::PeerOps* opsOf(const Control& c) { return dynamic_cast<detail::PeerOps*>(c.peer()); }

// Characters of a UTF-8 text, as a caret position.
int caretCount(const std::string& s) { return static_cast<int>(q2k::charCount(s)); }

// Set only by userActivated. Cleared by hide, unload and the destructor, so it never names a
// hidden, unloaded or destroyed form.
Form* g_activeForm = nullptr;
// The mode of the next unload: 0 from the close box, 1 from code.
int g_unloadMode = 1;
// Forms that have had their first resize since they were loaded.
std::set<const Form*> g_resizedSinceLoad;
// Every form in existence.
std::set<Form*> g_forms;

// Twips: 330 / 15 = 22 pixels of height given to a new status bar.
constexpr int kStatusBarHeight = 330;

// Standard frame sizes in pixels, used for a form's client area while it has no window.
void headlessFrame(const Form& f, int& border, int& caption, int& menu) {
    // Worked example: a Sizable form of 6000 x 4500 twips with a visible top-level menu gets
    // border 4, caption 22 and menu 20. clientWidth is then 6000 - 8*15 = 5880, and clientHeight
    // is 4500 - (8+22+20)*15 = 3750.
    switch (f.borderStyle()) {
    case BorderStyle::None: border = 0; caption = 0; break;
    case BorderStyle::Sizable: border = 4; caption = 22; break;
    case BorderStyle::FixedToolWindow: border = 3; caption = 17; break;
    default: border = 3; caption = 22; break;
    }
    menu = 0;
    // Only direct children of the form count, so a hidden menu bar or a submenu item leaves the
    // menu height at 0.
    for (Control* c : f.children())
        if (auto* m = dynamic_cast<MenuItem*>(c); m && m->visible()) {
            menu = 20;
            break;
        }
}

// Setting a status bar's own geometry again runs setGeometry's status-bar rule, which anchors it
// to the current client size. It does nothing when the bar already fits.
void alignStatusBars(Form& f) {
    for (Control* c : f.children())
        if (auto* sb = dynamic_cast<StatusBar*>(c)) sb->setGeometry(sb->geometry());
}

// Puts a surface's background picture at the top-left corner of its retained image.
void drawBasePicture(LayeredImages& images, const Picture& picture) {
    // A null picture draws nothing, so the background colour stays as cleared.
    if (picture.data) images.setBasePicture(picture);
}

// Resizes the images to the client size; true when the size changed.
bool fitImages(LayeredImages& images, int pw, int ph, const Picture& picture) {
    // A client area of zero or less still gets a 1 x 1 image, so the images never have an empty
    // size.
    const int w = std::max(1, pw), h = std::max(1, ph);
    if (w == images.width() && h == images.height()) return false;
    images.resize(w, h);
    drawBasePicture(images, picture);
    return true;
}

// Recomputes a form's client size (from its window when it has one, else derived) and fits the
// images and the status bars to it; true when the images changed size.
bool refitClient(Form& f, int& clientW, int& clientH, LayeredImages& images, const Picture& picture) {
    // The client size must be stored before fitImages, because pixelWidth and pixelHeight read
    // clientWidth and clientHeight. -1 makes those derive the size from headlessFrame.
    int w = 0, h = 0;
    if (auto* ops = opsOf(f); ops && ops->clientSizeFor(f.geometry(), w, h)) {
        clientW = w;
        clientH = h;
    } else {
        clientW = clientH = -1;
    }
    const bool resized = fitImages(images, f.pixelWidth(), f.pixelHeight(), picture);
    // The status bars are aligned after the client size is known, since setGeometry places them
    // against it.
    alignStatusBars(f);
    return resized;
}

}  // namespace

// ---------------------------------------------------------------- Control

Control::Control(Control* parent, std::string name, int index)
    : parent_(parent), name_(std::move(name)), index_(index) {
    // Children stay in creation order. obscured, captionBeside and the tab order all take later
    // siblings as lying above or after earlier ones.
    if (parent_) parent_->children_.push_back(this);
}

// The peer goes first, so no widget mirrors a control that is half torn down. Children are left
// without a parent but are not deleted, and this control leaves its parent's list.
Control::~Control() {
    peer_.reset();
    for (Control* c : children_) c->parent_ = nullptr;
    if (parent_) {
        auto& sib = parent_->children_;
        sib.erase(std::remove(sib.begin(), sib.end(), this), sib.end());
    }
}

// Starts at the control itself, so a Form returns itself. It is null for a tree with no form at
// its root.
Form* Control::form() {
    for (Control* c = this; c; c = c->parent_)
        if (auto* f = dynamic_cast<Form*>(c)) return f;
    return nullptr;
}

void Control::setEnabled(bool on) {
    if (enabled_ == on) return;
    enabled_ = on;
    changed();
}

void Control::setVisible(bool on) {
    // For a form, setVisible goes through show and hide, so showing it also loads it and may run
    // its handlers.
    if (auto* f = dynamic_cast<Form*>(this)) {
        // A form's visibility is its shown state.
        if (on)
            f->show();
        else
            f->hide();
        return;
    }
    if (visible_ == on) return;
    visible_ = on;
    changed();
    // A menu bar appears or goes: the form's client area changes.
    if (dynamic_cast<MenuItem*>(this) && dynamic_cast<Form*>(parent_)) {
        parent_->geometryChanged();
        parent_->changed();
    }
}

bool Control::enabledInTree() const {
    // Any disabled ancestor, the form included, disables the whole subtree.
    for (const Control* c = this; c; c = c->parent_)
        if (!c->enabled_) return false;
    return true;
}

bool Control::visibleInTree() const {
    // A form's own flag is its shown state, which the window system answers for.
    for (const Control* c = this; c && c->parent_; c = c->parent_)
        if (!c->visible_) return false;
    return true;
}

namespace {

// Whether a control draws over its place (timers and menu items do not).
bool coversItsPlace(const Control& c) {
    // Forms are left out as well: a form is never covered by its siblings in this sense.
    return !dynamic_cast<const Timer*>(&c) && !dynamic_cast<const MenuItem*>(&c) && !dynamic_cast<const Form*>(&c);
}

// The outer rectangle needs a positive size. An inner rectangle equal to it counts as contained,
// while zero-sized outer boxes contain nothing.
bool contains(const Rect& outer, const Rect& inner) {
    return outer.width > 0 && outer.height > 0 && inner.left >= outer.left && inner.top >= outer.top &&
           inner.left + inner.width <= outer.left + outer.width &&
           inner.top + inner.height <= outer.top + outer.height;
}

}  // namespace

// Also true when an ancestor is covered, since the walk goes up through the parents. Example:
// windowed siblings A then B, where B is visible and fully contains A: for A, `later` is true by
// the time B is reached, so A is obscured. If B were windowless, A being windowed would keep it on
// top.
bool Control::obscured() const {
    // Windowed controls lie above windowless ones; within each, later ones above earlier ones.
    for (const Control* c = this; c && c->parent_; c = c->parent_) {
        if (!coversItsPlace(*c)) continue;
        const auto& sib = c->parent_->children_;
        bool later = false;
        for (const Control* other : sib) {
            if (other == c) {
                later = true;
                continue;
            }
            // Same kind: a sibling after c in the list is above it. Different kinds: the other is
            // above only when c is the windowless one.
            const bool above = other->windowless() == c->windowless() ? later : c->windowless();
            if (above && other->visible_ && coversItsPlace(*other) && contains(other->geom_, c->geom_)) return true;
        }
    }
    return false;
}

// Only the flag; collectTabStops reads it together with takesFocus.
void Control::setTabStop(bool on) {
    if (tabStop_ == on) return;
    tabStop_ = on;
    changed();
}

namespace {

// Only spaces are trimmed: "  Name: " gives "Name:", and a caption of all spaces gives empty.
std::string trimmedCaption(std::string s) {
    const auto first = s.find_first_not_of(' ');
    if (first == std::string::npos) return {};
    return s.substr(first, s.find_last_not_of(' ') - first + 1);
}

// True when `k` stands beside `box` at its left: on the same row, at most a little way off (a
// pixel of overlap allowed).
bool besideAtLeft(const Control& k, const Control& box) {
    // 240 twips is a 16-pixel gap, and 15 twips is 1 pixel of overlap. For a box at left 1200, a
    // right edge from 960 to 1215 counts.
    constexpr int kMaxGap = 240, kOverlap = 15;
    const Rect b = box.geometry(), r = k.geometry();
    const int right = r.left + r.width;
    // The vertical spans must strictly overlap. Touching edges are not the same row.
    const bool sameRow = r.top < b.top + b.height && r.top + r.height > b.top;
    return sameRow && right <= b.left + kOverlap && right >= b.left - kMaxGap;
}

// The caption that names a text box: that of the label (or option button, or check box) beside
// it at its left, in the same holder, the nearest one. The frame that holds the box names the
// group, not the box.
std::string captionBeside(const Control& box) {
    // Only siblings in the same holder are searched, and a box with no parent has no derived name.
    const Control* holder = box.parent();
    if (holder == nullptr) return {};
    std::string caption;
    int nearestRight = 0;
    for (const Control* k : holder->children()) {
        if (k == &box || !k->visible() || !besideAtLeft(*k, box)) continue;
        std::string c;
        // Controls of other kinds leave c empty and are skipped below.
        if (auto* l = dynamic_cast<const Label*>(k)) c = l->caption();
        else if (auto* o = dynamic_cast<const OptionButton*>(k)) c = o->caption();
        else if (auto* x = dynamic_cast<const CheckBox*>(k)) c = x->caption();
        c = trimmedCaption(std::move(c));
        const int right = k->left() + k->width();
        // Of several candidates, the one whose right edge lies furthest right, so nearest to the
        // box, wins. On a tie, the first in creation order stays.
        if (c.empty() || (!caption.empty() && right <= nearestRight)) continue;
        caption = std::move(c);
        nearestRight = right;
    }
    return caption;
}

}  // namespace

std::string Control::accessibleName() const {
    // An explicit name always wins over a derived one.
    if (!accessibleName_.empty()) return accessibleName_;
    if (dynamic_cast<const TextBox*>(this) != nullptr) return captionBeside(*this);
    return visibleCaption();
}

// A text box's derived name comes from its neighbour's caption. Each box beside this control that
// has no explicit name is resynced so that its widget picks the new name up.
void Control::captionChanged() {
    changed();
    // A text box beside it that has no name of its own is named by this caption.
    if (parent_ == nullptr) return;
    for (Control* k : parent_->children())
        if (k != this && k->accessibleName_.empty() && dynamic_cast<TextBox*>(k) != nullptr && besideAtLeft(*this, *k))
            k->changed();
}

void Control::setAccessibleName(const std::string& n) {
    if (accessibleName_ == n) return;
    accessibleName_ = n;
    changed();
}

void Control::setAccessibleText(const std::string& t) {
    // The source is dropped even when the text is unchanged, so a set text always stays fixed.
    accessibleTextSource_ = nullptr;
    if (accessibleText_ == t) return;
    accessibleText_ = t;
    changed();
}

void Control::setGeometry(Rect r) {
    // Negative sizes become 0 before the comparison, so setWidth(-5) on a control of width 0
    // changes nothing.
    r.width = std::max(0, r.width);
    r.height = std::max(0, r.height);
    if (dynamic_cast<StatusBar*>(this)) {
        // A status bar lies along the bottom edge of its form's client area.
        if (auto* f = dynamic_cast<Form*>(parent_)) {
            r.left = 0;
            r.width = f->clientWidth();
            // Example: with client height 3750 and bar height 330, the bar's top is 3420 and its
            // width is the client width. Any left or top the caller gave is overridden.
            r.top = std::max(0, f->clientHeight() - r.height);
        }
    }
    // An unchanged rectangle skips both geometryChanged and the widget sync.
    if (r == geom_) return;
    geom_ = r;
    geometryChanged();
    changed();
}

void Control::setLeft(int v) { setGeometry({v, geom_.top, geom_.width, geom_.height}); }
void Control::setTop(int v) { setGeometry({geom_.left, v, geom_.width, geom_.height}); }
void Control::setWidth(int v) { setGeometry({geom_.left, geom_.top, v, geom_.height}); }
void Control::setHeight(int v) { setGeometry({geom_.left, geom_.top, geom_.width, v}); }

void Control::attachPeer(std::unique_ptr<Peer> p) {
    peer_ = std::move(p);
    // The new widget takes over the current state at once. Passing null just detaches.
    if (peer_) peer_->sync();
}

void Control::detachPeers() {
    // Children are detached before the control itself, depth first, so no child widget outlives
    // its parent's.
    for (Control* c : children_) c->detachPeers();
    peer_.reset();
}

void Control::changed() {
    // With no peer, a state change only updates the fields.
    if (peer_) peer_->sync();
}

// ---------------------------------------------------------------- Label

Label::Label(Control* parent, std::string name, std::string caption, int index)
    : Control(parent, std::move(name), index), caption_(std::move(caption)) {
    // The form's font is copied once, at construction. Later changes to the form's font do not
    // reach this label.
    if (Form* f = form(); f && f != static_cast<Control*>(this)) font_ = f->font();
    detail::adoptNewControl(*this);
}

void Label::setCaption(const std::string& c) {
    if (caption_ == c) return;
    caption_ = c;
    captionChanged();
}
void Label::setFont(const Font& f) { font_ = f; changed(); }
void Label::setFontName(const std::string& n) { font_.name = n; changed(); }
// A non-finite or non-positive size is ignored, but the widget is still synced.
void Label::setFontSize(double pt) { if (std::isfinite(pt) && pt > 0) font_.size = pt; changed(); }
void Label::setFontBold(bool b) { font_.bold = b; changed(); }
void Label::setForeColor(Color c) { fore_ = c; changed(); }
void Label::setBackColor(Color c) { back_ = c; changed(); }
void Label::setTransparent(bool t) { transparent_ = t; changed(); }
void Label::setAlignment(Align a) { align_ = a; changed(); }
void Label::setAutoSize(bool a) { autoSize_ = a; changed(); }
void Label::setWordWrap(bool w) { wordWrap_ = w; changed(); }
void Label::setBorder(bool b) { border_ = b; changed(); }

// ---------------------------------------------------------------- TextBox

TextBox::TextBox(Control* parent, std::string name, std::string text, int index)
    : Control(parent, std::move(name), index), text_(std::move(text)) {
    if (Form* f = form()) font_ = f->font();
    detail::adoptNewControl(*this);
}

TextBox::~TextBox() {
    // Unbinds the spinner so that its box_ does not point at a destroyed box.
    if (spinner_) spinner_->box_ = nullptr;
}

// Setting the same text does nothing, not even moving the caret. A new text from code also fires
// onChange.
void TextBox::setText(const std::string& t) {
    if (t == text_) return;
    text_ = t;
    // A text written from code puts the caret at the start.
    selStart_ = 0;
    selLength_ = 0;
    changed();
    if (onChange) onChange();
}

void TextBox::setMaxLength(int n) { maxLength_ = std::max(0, n); changed(); }
void TextBox::setFont(const Font& f) { font_ = f; changed(); }
void TextBox::setForeColor(Color c) { fore_ = c; changed(); }
void TextBox::setBackColor(Color c) { back_ = c; changed(); }
void TextBox::setMultiLine(bool m) { multiLine_ = m; changed(); }
void TextBox::setLocked(bool l) { locked_ = l; changed(); }
void TextBox::setAlignment(Label::Align a) { align_ = a; changed(); }

// Counts characters, not bytes. Example: for "héllo" (5 characters), setSelection(3, 10) gives
// start 3 and length 2, and setSelection(-1, 1) starts at 0.
void TextBox::setSelection(int start, int length) {
    const int n = caretCount(text_);
    selStart_ = std::clamp(start, 0, n);
    selLength_ = std::clamp(length, 0, n - selStart_);
    changed();
}

void TextBox::setFocus() {
    // With a widget, the widget takes the focus and reports it back through userFocus.
    if (auto* ops = opsOf(*this)) {
        ops->focus();
        return;
    }
    if (focused_) return;
    if (Form* f = form()) {
        // Headless: the form's other text boxes lose the focus first.
        std::vector<Control*> stack(f->children().begin(), f->children().end());
        while (!stack.empty()) {
            Control* c = stack.back();
            stack.pop_back();
            if (auto* tb = dynamic_cast<TextBox*>(c); tb && tb != this && tb->hasFocus()) tb->userFocus(false);
            stack.insert(stack.end(), c->children().begin(), c->children().end());
        }
    }
    userFocus(true);
}

void TextBox::userSetText(const std::string& t) {
    if (t == text_) return;
    const int n = caretCount(t);
    // Refused when locked, when the control does not answer the user, or when the text grows past
    // maxLength. Example: with maxLength 5 and a 7-character text set from code, the user may
    // shorten it to 6 (6 > 5, but 6 is not > 7), yet not lengthen it.
    if (locked_ || !answersUser() || (maxLength_ > 0 && n > maxLength_ && n > caretCount(text_))) {
        const int old = caretCount(text_);
        selStart_ = std::min(selStart_, old);
        selLength_ = std::min(selLength_, old - selStart_);
        changed();  // refused: the widget shows the text as it was
        return;
    }
    // Accepted: the widget already shows this text, so there is no changed() call. onChange still
    // runs.
    text_ = t;
    selStart_ = std::min(selStart_, n);
    selLength_ = std::min(selLength_, n - selStart_);
    if (onChange) onChange();
}

void TextBox::userSelect(int start, int length) {
    // Reported with the text the widget shows, which may be ahead of the state while typing;
    // userSetText clamps it to the new text.
    selStart_ = std::max(0, start);
    // Not synced back to the widget, since the widget reported it.
    selLength_ = std::max(0, length);
}

bool TextBox::userKey(Key k) {
    // Only Up and Down go to a bound spinner. The false return leaves every other key to the
    // widget.
    if (spinner_ == nullptr || !answersUser() || (k != Key::Up && k != Key::Down)) return false;
    return spinner_->userKey(k);
}

void TextBox::userFocus(bool gained) {
    // Handlers run only on a real change, so a repeated report fires nothing.
    if (focused_ == gained) return;
    focused_ = gained;
    if (gained) {
        if (onGotFocus) onGotFocus();
    } else {
        if (onLostFocus) onLostFocus();
    }
}

// ---------------------------------------------------------------- CommandButton, Frame

CommandButton::CommandButton(Control* parent, std::string name, std::string caption, int index)
    : Control(parent, std::move(name), index), caption_(std::move(caption)) {
    if (Form* f = form()) font_ = f->font();
    detail::adoptNewControl(*this);
}
void CommandButton::setCaption(const std::string& c) { caption_ = c; changed(); }
void CommandButton::setFont(const Font& f) { font_ = f; changed(); }
void CommandButton::setDefault(bool d) { default_ = d; changed(); }
void CommandButton::setCancel(bool c) { cancel_ = c; changed(); }

Frame::Frame(Control* parent, std::string name, std::string caption, int index)
    : Control(parent, std::move(name), index), caption_(std::move(caption)) {
    if (Form* f = form()) font_ = f->font();
    detail::adoptNewControl(*this);
}
void Frame::setCaption(const std::string& c) { caption_ = c; changed(); }
void Frame::setFont(const Font& f) { font_ = f; changed(); }

// ---------------------------------------------------------------- OptionButton, CheckBox

OptionButton::OptionButton(Control* parent, std::string name, std::string caption, int index)
    : Control(parent, std::move(name), index), caption_(std::move(caption)) {
    if (Form* f = form()) font_ = f->font();
    detail::adoptNewControl(*this);
}
void OptionButton::setCaption(const std::string& c) {
    caption_ = c;
    captionChanged();
}
void OptionButton::setFont(const Font& f) { font_ = f; changed(); }

void OptionButton::setValue(bool v) {
    // Clearing never fires onClick and never touches the siblings.
    if (!v) {
        if (!value_) return;
        value_ = false;
        changed();
        return;
    }
    if (value_) return;
    // The group is every option button under the same parent. Siblings that were on are cleared
    // and resynced, without their onClick.
    if (Control* p = parent()) {
        for (Control* c : p->children()) {
            auto* o = dynamic_cast<OptionButton*>(c);
            if (o && o != this && o->value_) {
                o->value_ = false;
                o->changed();
            }
        }
    }
    value_ = true;
    changed();
    // onClick fires only for the button that is turned on, and only when it was off before.
    if (onClick) onClick();
}

CheckBox::CheckBox(Control* parent, std::string name, std::string caption, int index)
    : Control(parent, std::move(name), index), caption_(std::move(caption)) {
    if (Form* f = form()) font_ = f->font();
    detail::adoptNewControl(*this);
}
void CheckBox::setCaption(const std::string& c) {
    caption_ = c;
    captionChanged();
}
void CheckBox::setFont(const Font& f) { font_ = f; changed(); }

void CheckBox::setValue(int v) {
    // Example: setValue(5) stores 2 and setValue(-1) stores 0. A value equal after clamping fires
    // nothing.
    v = std::clamp(v, 0, 2);
    if (v == value_) return;
    value_ = v;
    changed();
    if (onClick) onClick();
}

// ---------------------------------------------------------------- MenuItem

MenuItem::MenuItem(Control* parent, std::string name, std::string caption, int index)
    : Control(parent, std::move(name), index), caption_(std::move(caption)) {
    detail::adoptNewControl(*this);
}
void MenuItem::setCaption(const std::string& c) {
    if (caption_ == c) return;
    caption_ = c;
    changed();
}
void MenuItem::setChecked(bool c) {
    if (checked_ == c) return;
    checked_ = c;
    changed();
}

// ---------------------------------------------------------------- RangeControl

bool RangeControl::setValue(int v) {
    // Out of range is refused with false and changes nothing. An equal value returns true without
    // onChange.
    if (v < low() || v > high()) return false;
    if (v == value_) return true;
    value_ = v;
    changed();
    if (onChange) onChange();
    return true;
}

void RangeControl::setMin(int v) {
    // The widget learns the new limit before any clamp, and the clamp may then fire onChange.
    min_ = v;
    changed();
    clampAfterLimits();
}

void RangeControl::setMax(int v) {
    max_ = v;
    changed();
    clampAfterLimits();
}

void RangeControl::clampAfterLimits() {
    // Pulls the value into the new limits. onChange fires only if it moved.
    const int v = std::clamp(value_, low(), high());
    if (v == value_) return;
    value_ = v;
    changed();
    if (onChange) onChange();
}

void RangeControl::setSmallChange(int v) { small_ = v; changed(); }
void RangeControl::setLargeChange(int v) { large_ = v; changed(); }

void RangeControl::stepBy(int direction, int amount) {
    // With max below min the value moves the other way, so direction +1 always heads towards max.
    // Example: min 10 and max 0 with value 5, stepBy(+1, 2) gives 3.
    const long long towardsMax = max_ >= min_ ? 1 : -1;
    // Computed in long long so that a large amount added to value_ cannot overflow before the
    // clamp.
    const long long step = (direction > 0 ? 1 : -1) * towardsMax * static_cast<long long>(amount);
    setValue(static_cast<int>(std::clamp(static_cast<long long>(value_) + step,
                                         static_cast<long long>(low()), static_cast<long long>(high()))));
}

// ---------------------------------------------------------------- Spinner

Spinner::Spinner(Control* parent, std::string name, Orientation o, int index)
    : RangeControl(parent, std::move(name), index), orientation_(o) {
    detail::adoptNewControl(*this);
}

Spinner::~Spinner() {
    if (box_) box_->spinner_ = nullptr;
}

// Keeps the binding one to one in both directions. The old box is released first, then a box
// already bound to another spinner is taken from that spinner, which is resynced.
void Spinner::bindBox(TextBox* box) {
    if (box_ == box) return;
    if (box_) box_->spinner_ = nullptr;
    if (box && box->spinner_) box->spinner_->bindBox(nullptr);
    box_ = box;
    if (box_) box_->spinner_ = this;
    changed();  // no longer (or now) a Tab stop of its own
}

void Spinner::userStep(int direction) {
    if (!answersUser() || direction == 0) return;
    // A handler that returns true takes the step in place of the default one. Its argument is
    // always ±1.
    if (onUserStep && onUserStep(direction > 0 ? 1 : -1)) return;
    stepBy(direction, smallChange());
}

bool Spinner::userKey(Key k) {
    // The arrow the key points at: towards min is up or left.
    int arrow = 0;
    if (orientation_ == Orientation::Vertical) {
        if (k == Key::Up) arrow = -1;
        if (k == Key::Down) arrow = +1;
    } else {
        if (k == Key::Left || k == Key::Down) arrow = -1;
        if (k == Key::Right || k == Key::Up) arrow = +1;
    }
    // Vertical spinners ignore Left and Right. A false return leaves those keys to the widget.
    if (arrow == 0) return false;
    userStep(arrow);
    return true;
}

// ---------------------------------------------------------------- ScrollBar

ScrollBar::ScrollBar(Control* parent, std::string name, int index) : RangeControl(parent, std::move(name), index) {
    detail::adoptNewControl(*this);
}

void ScrollBar::userStep(int direction) {
    if (answersUser() && direction != 0) stepBy(direction, smallChange());
}

void ScrollBar::userPage(int direction) {
    if (answersUser() && direction != 0) stepBy(direction, largeChange());
}

void ScrollBar::userRelease(int v) {
    // A drag released out of range lands on the nearer limit rather than being refused as setValue
    // would.
    if (answersUser()) setValue(std::clamp(v, low(), high()));
}

bool ScrollBar::userKey(Key k) {
    // Keys not listed do nothing here.
    switch (k) {
    case Key::Right:
    case Key::Up: userStep(raisingDirection()); break;
    case Key::Left:
    case Key::Down: userStep(-raisingDirection()); break;
    case Key::PageUp: userPage(raisingDirection()); break;
    case Key::PageDown: userPage(-raisingDirection()); break;
    case Key::Home: userRelease(low()); break;
    case Key::End: userRelease(high()); break;
    }
    // Every key is reported as handled, even one that moved nothing.
    return true;
}

// ---------------------------------------------------------------- ProgressBar, StatusBar

ProgressBar::ProgressBar(Control* parent, std::string name, int index)
    : Control(parent, std::move(name), index) {
    detail::adoptNewControl(*this);
}

void ProgressBar::setValue(double v) {
    // NaN and infinities are ignored. The clamp takes min and max in either order: with min 100
    // and max 0, setValue(150) stores 100.
    if (!std::isfinite(v)) return;
    value_ = std::clamp(v, std::min(min_, max_), std::max(min_, max_));
    changed();
}

void ProgressBar::setRange(double mn, double mx) {
    if (!std::isfinite(mn) || !std::isfinite(mx)) return;
    min_ = mn;
    max_ = mx;
    // The current value is pulled inside the new range. The widget is synced even if nothing
    // moved.
    value_ = std::clamp(value_, std::min(min_, max_), std::max(min_, max_));
    changed();
}

StatusBar::StatusBar(Control* parent, std::string name, int index)
    : Control(parent, std::move(name), index) {
    if (Form* f = form()) font_ = f->font();
    // Under a form, setGeometry's status-bar rule anchors this 330-twip bar along the bottom of
    // the client area at once.
    setGeometry({0, 0, 0, kStatusBarHeight});
    detail::adoptNewControl(*this);
}
void StatusBar::setText(const std::string& t) {
    if (text_ == t) return;
    text_ = t;
    changed();
}
void StatusBar::setFont(const Font& f) { font_ = f; changed(); }

// ---------------------------------------------------------------- ImageBox

ImageBox::ImageBox(Control* parent, std::string name, int index)
    : Control(parent, std::move(name), index) {
    detail::adoptNewControl(*this);
}
void ImageBox::setPicture(const Picture& p) { picture_ = p; changed(); }
void ImageBox::setStretch(bool s) { stretch_ = s; changed(); }
void ImageBox::setBorderStyle(int b) {
    if (border_ == b) return;
    border_ = b;
    changed();
}

// ---------------------------------------------------------------- PictureBox

PictureBox::PictureBox(Control* parent, std::string name, int index)
    : Control(parent, std::move(name), index), images_(std::make_unique<LayeredImages>(1, 1)) {
    detail::adoptNewControl(*this);
}

PictureBox::~PictureBox() = default;

void PictureBox::setPicture(const Picture& p) {
    // A new picture replaces what was drawn.
    picture_ = p;
    images_->clearTarget(true, graphics.backColor);
    drawBasePicture(*images_, picture_);
    targetChanged();
}

// Built from the visible image, the layer that is shown.
Picture PictureBox::image() const { return images_->visible().toPicture(); }

void PictureBox::setBorderStyle(int b) {
    if (border_ == b) return;
    border_ = b;
    changed();
    // Border style 1 takes 4 pixels off the image size (see pixelWidth), so the images may need
    // refitting.
    geometryChanged();
}

void PictureBox::setBackColor(Color c) {
    // A new background erases the drawing.
    graphics.backColor = c;
    // Clears the retained image to the new colour, then redraws the background picture over it.
    images_->clearTarget(true, c);
    drawBasePicture(*images_, picture_);
    targetChanged();
}

void PictureBox::setMousePointer(MousePointer p) {
    if (pointer_ == p) return;
    pointer_ = p;
    changed();
}

Canvas& PictureBox::drawTarget(bool retained) { return images_->drawTarget(retained); }

void PictureBox::clearTarget(bool retained, Color background) {
    images_->clearTarget(retained, background);
    // Only the retained layer gets the background picture again after a clear.
    if (retained) drawBasePicture(*images_, picture_);
    targetChanged();
}

void PictureBox::targetChanged() {
    // Headless, nothing needs repainting. The images themselves are already updated.
    if (auto* ops = opsOf(*this)) ops->repaint();
}

int PictureBox::pixelWidth() const {
    // Example: width 1500 twips is 100 pixels, or 96 pixels with border style 1. The result is
    // never negative.
    return std::max(0, twipsToPixels(width()) - (border_ == 1 ? 4 : 0));
}

int PictureBox::pixelHeight() const {
    return std::max(0, twipsToPixels(height()) - (border_ == 1 ? 4 : 0));
}

const ImageCanvas& PictureBox::visibleImage() const { return images_->visible(); }

void PictureBox::userMouse(int event, int button, int shift, double px, double py) {
    const PointF u = graphics.fromPixels(px, py);
    // Event 0 is down, 1 is move, and any other value is up. The position is converted to the
    // drawing units by graphics.fromPixels before the handler sees it.
    const MouseHandler* h = event == 0 ? &onMouseDown : event == 1 ? &onMouseMove : &onMouseUp;
    if (*h) (*h)(button, shift, u.x, u.y);
}

void PictureBox::geometryChanged() {
    // Only a real change in image size repaints and runs onResize. A move with the same size fires
    // nothing.
    if (fitImages(*images_, pixelWidth(), pixelHeight(), picture_)) {
        targetChanged();
        if (onResize) onResize();
    }
}

// ---------------------------------------------------------------- Timer

Timer::Timer(Control* parent, std::string name, int intervalMs)
    : Control(parent, std::move(name)), interval_(std::max(0, intervalMs)) {
    detail::adoptNewControl(*this);
}

Timer::~Timer() = default;

void Timer::setInterval(int ms) {
    ms = std::max(0, ms);
    if (interval_ == ms) return;
    interval_ = ms;
    changed();
}

void Timer::tick() {
    // A stopped timer does not tick, and a tick never re-enters its own handler.
    if (inTick_ || !enabled() || interval_ <= 0) return;
    // The flag is put back on every way out, including an exception from the handler.
    struct Reset {
        bool& flag;
        ~Reset() { flag = false; }
    } reset{inTick_};
    inTick_ = true;
    if (onTimer) onTimer();
}

// ---------------------------------------------------------------- Form

Form::Form(std::string name, std::string caption)
    : Control(nullptr, std::move(name)), caption_(std::move(caption)),
      images_(std::make_unique<LayeredImages>(1, 1)) {
    // visible_ of a form mirrors its shown state, set by show.
    visible_ = false;  // until shown
    g_forms.insert(this);
    // The retained image starts filled with the system button-face colour.
    graphics.backColor = systemColor(kButtonFaceColour);
    images_->clearTarget(true, graphics.backColor);
}

Form::~Form() {
    // Removes every global reference to this form before its peers go, so no global pointer is
    // left dangling.
    g_forms.erase(this);
    if (g_activeForm == this) g_activeForm = nullptr;
    g_resizedSinceLoad.erase(this);
    detachPeers();
}

void Form::setCaption(const std::string& c) {
    if (caption_ == c) return;
    caption_ = c;
    changed();
}

void Form::load() {
    // Loading twice does nothing. unload puts loaded_ back to false.
    if (loaded_) return;
    loaded_ = true;
    // Widgets exist from the load on, so that the form's timers run while it is loaded.
    if (Application::exists() && !peer()) detail::attachPeerTree(*this);
    // The menus are all made by now: fit the images and the status bar to the client area.
    refitClient(*this, clientW_, clientH_, *images_, picture_);
    // onLoad runs after the refit, so it sees the real client size.
    if (onLoad) onLoad();
}

void Form::show(bool modal, Form* owner) {
    // show loads the form first. If onLoad unloads it, the show stops there.
    if (!loaded_) {
        load();
        if (!loaded_) return;  // unloaded by its own load
    }
    shown_ = true;
    visible_ = true;
    if (modal) modal_ = true;
    if (Application::exists() && !peer()) {
        // With no widget yet, for example after an unload, the widgets are made again. The refit
        // then reads the new window's client size.
        detail::attachPeerTree(*this);
        refitClient(*this, clientW_, clientH_, *images_, picture_);
    }
    auto* ops = opsOf(*this);
    if (ops) ops->showWindow(modal, owner);
    // showWindow may run handlers that hide or unload the form, so the state is checked again
    // after each step that can run them.
    if (!loaded_ || !shown_) return;
    // insert's second member is true only for the first show since load.
    if (g_resizedSinceLoad.insert(this).second) {
        // The first show sizes the window: its resize handler runs once.
        if (onResize) onResize();
        if (!loaded_ || !shown_) return;
    }
    userActivated();
    if (modal && loaded_ && shown_) {
        if (auto* p = opsOf(*this)) {
            // modal_ stays true while the loop runs and is cleared when it returns. Headless, a
            // modal show just returns.
            p->runModal();  // returns when the window is hidden or unloaded
            modal_ = false;
        }
    }
}

void Form::hide() {
    // Hiding keeps the form loaded and runs none of the unload handlers.
    if (!shown_ && !visible_) return;
    shown_ = false;
    visible_ = false;
    modal_ = false;
    if (auto* ops = opsOf(*this)) ops->hideWindow();
    if (g_activeForm == this) g_activeForm = nullptr;
}

bool Form::unload() {
    // The mode is taken and reset before the early return, so a userClose on a form that is not
    // loaded does not leak mode 0 to the next unload.
    const int mode = g_unloadMode;
    g_unloadMode = 1;
    // Unloading a form that was not loaded counts as success.
    if (!loaded_) return true;
    int cancel = 0;
    // Either handler can cancel by setting cancel to a nonzero value. The form then stays loaded
    // and shown, and false is returned.
    if (onQueryUnload) onQueryUnload(cancel, mode);
    if (cancel != 0) return false;
    if (onUnload) onUnload(cancel);
    if (cancel != 0) return false;
    loaded_ = false;
    shown_ = false;
    visible_ = false;
    modal_ = false;
    if (auto* ops = opsOf(*this)) ops->hideWindow();
    detachPeers();
    // Without a window the client size is derived again. The images are kept as drawn.
    clientW_ = clientH_ = -1;
    g_resizedSinceLoad.erase(this);
    if (g_activeForm == this) g_activeForm = nullptr;
    return true;
}

void Form::setWindowState(WindowState s) {
    if (state_ == s) return;
    state_ = s;
    changed();
    // Headless, onResize runs here directly. With a window, the widget reports the new size
    // through userResized instead.
    if (!opsOf(*this) && loaded_ && onResize) onResize();
}

void Form::setBorderStyle(BorderStyle b) {
    if (borderStyle_ == b) return;
    borderStyle_ = b;
    changed();
    // The headless frame sizes depend on the border style, so the client size and images are
    // refitted.
    geometryChanged();
}

void Form::setTopmost(bool on) {
    if (topmost_ == on) return;
    topmost_ = on;
    changed();
}

void Form::setBackColor(Color c) {
    graphics.backColor = c;
    images_->clearTarget(true, c);
    drawBasePicture(*images_, picture_);
    targetChanged();
}

// Not synced: controls copy the form's font when they are constructed, so only controls made
// afterwards get it.
void Form::setFont(const Font& f) { font_ = f; }

void Form::setPicture(const Picture& p) {
    picture_ = p;
    images_->clearTarget(true, graphics.backColor);
    drawBasePicture(*images_, picture_);
    targetChanged();
}

int Form::clientWidth() const {
    // The window's real client size is used when there is one, and the headless frame otherwise.
    // For the width only the border counts.
    if (clientW_ >= 0) return clientW_;
    int border = 0, caption = 0, menu = 0;
    headlessFrame(*this, border, caption, menu);
    return std::max(0, width() - 2 * border * kTwipsPerPixel);
}

int Form::clientHeight() const {
    if (clientH_ >= 0) return clientH_;
    int border = 0, caption = 0, menu = 0;
    headlessFrame(*this, border, caption, menu);
    return std::max(0, height() - (2 * border + caption + menu) * kTwipsPerPixel);
}

void Form::centreOnScreen() {
    // Integer division. A form larger than the screen gets a negative left or top.
    setGeometry({(screenWidthTwips() - width()) / 2, (screenHeightTwips() - height()) / 2, width(), height()});
}

void Form::placeRelativeTo(const Form& other, int dx, int dy) {
    setGeometry({other.left() + dx, other.top() + dy, width(), height()});
}

namespace {

void collectTabStops(Control& c, std::vector<Control*>& out) {
    for (Control* k : c.children()) {
        // A hidden or disabled control, or a menu item, is skipped together with its whole
        // subtree, because the recursion is skipped too.
        if (!k->visible() || !k->enabled() || dynamic_cast<MenuItem*>(k)) continue;
        // Visited depth first, in creation order. A container that takes focus comes before its
        // own children.
        if (k->takesFocus() && k->tabStop() && !k->obscured()) out.push_back(k);
        collectTabStops(*k, out);
    }
}

}  // namespace

std::vector<Control*> Form::tabOrder() {
    std::vector<Control*> out;
    collectTabStops(*this, out);
    return out;
}

Control* Form::nextInTabOrder(const Control* from, bool forward) {
    const std::vector<Control*> order = tabOrder();
    if (order.empty()) return nullptr;
    const auto it = std::find(order.begin(), order.end(), from);
    // A control that is not in the order (null, or not a tab stop) starts at the first stop going
    // forward, or at the last going back.
    if (it == order.end()) return forward ? order.front() : order.back();
    const auto i = static_cast<std::size_t>(it - order.begin());
    const std::size_t n = order.size();
    // Wraps around: with [A, B, C], forward from C gives A, and back from A gives (0+3-1)%3 = 2,
    // which is C.
    return order[forward ? (i + 1) % n : (i + n - 1) % n];
}

Canvas& Form::drawTarget(bool retained) { return images_->drawTarget(retained); }

void Form::clearTarget(bool retained, Color background) {
    images_->clearTarget(retained, background);
    // As in PictureBox::clearTarget, only the retained layer gets the picture again.
    if (retained) drawBasePicture(*images_, picture_);
    targetChanged();
}

void Form::targetChanged() {
    if (auto* ops = opsOf(*this)) ops->repaint();
}

// Based on the client area, unlike PictureBox, which uses its outer size minus the border.
int Form::pixelWidth() const { return std::max(0, twipsToPixels(clientWidth())); }
int Form::pixelHeight() const { return std::max(0, twipsToPixels(clientHeight())); }

const ImageCanvas& Form::visibleImage() const { return images_->visible(); }

void Form::userResized(Rect outer, int clientWidthTwips, int clientHeightTwips, WindowState s) {
    // Taken before the store, so a client size that was derived is compared with the one the
    // window reports.
    const int oldW = clientWidth(), oldH = clientHeight();
    outer.width = std::max(0, outer.width);
    outer.height = std::max(0, outer.height);
    // geom_ is written directly, without setGeometry, so no geometryChanged runs and the widget is
    // not synced back the size it reported.
    geom_ = outer;
    clientW_ = std::max(0, clientWidthTwips);
    clientH_ = std::max(0, clientHeightTwips);
    const bool stateChanged = s != state_;
    state_ = s;
    fitImages(*images_, pixelWidth(), pixelHeight(), picture_);
    alignStatusBars(*this);
    // onResize runs only for a loaded form, and only when the client size or the window state
    // changed. A move alone fires nothing.
    if ((oldW != clientW_ || oldH != clientH_ || stateChanged) && loaded_ && onResize) onResize();
}

void Form::userActivated() {
    // Activating the active form again fires nothing.
    if (g_activeForm == this) return;
    g_activeForm = this;
    if (onActivate) onActivate();
}

void Form::userClose() {
    // The mode is set just before the unload, which reads it and resets it to 1.
    g_unloadMode = 0;
    unload();
}

void Form::userMouse(int event, int button, int shift, double px, double py) {
    const PointF u = graphics.fromPixels(px, py);
    const MouseHandler* h = event == 0 ? &onMouseDown : event == 1 ? &onMouseMove : &onMouseUp;
    if (*h) (*h)(button, shift, u.x, u.y);
}

Picture Form::grab() const {
    // Headless, the result is a null picture.
    if (auto* ops = opsOf(*this)) return ops->grabWindow();
    return {};
}

void Form::geometryChanged() {
    // Repaints and runs onResize only when the image size changed. A form that is not loaded is
    // refitted silently.
    if (refitClient(*this, clientW_, clientH_, *images_, picture_)) {
        targetChanged();
        if (loaded_ && onResize) onResize();
    }
}

namespace detail {

FrameMargins windowFrame(const Form& f, FrameMargins reported) {
    const BorderStyle b = f.borderStyle();
    // Margins the window system reported are kept, as they are for None and Sizable. Only all-zero
    // margins on the other styles are replaced by the headless sizes. Example: for a fixed single
    // border, that gives border 3 with 3 + 22 = 25 at the top.
    if (!(reported == FrameMargins{}) || b == BorderStyle::None || b == BorderStyle::Sizable) return reported;
    int border = 0, caption = 0, menu = 0;
    headlessFrame(f, border, caption, menu);
    return {border, border + caption, border, border};
}

void detachAllPeers() {
    // Iterates over a copy, so forms created or destroyed while peers are released cannot disturb
    // the loop.
    const std::set<Form*> forms = g_forms;
    for (Form* f : forms) f->detachPeers();
}

}  // namespace detail

}  // namespace ui
