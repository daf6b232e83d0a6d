// Forms and controls of the desktop layer.
//
// A control's state lives in the control object, so forms and their handlers work without any
// window (tests build forms and drive them headless). When a form is shown in a running
// Application it gets real widgets ("peers") that mirror the state; user input comes back through
// the user*() entry points, which update the state and run the handlers.
//
// The rules the program relies on:
// - Writing a text box's text, an option button's or check box's value or a spinner's value from
//   code runs its handler at once when the value changes, and nothing when it stays the same.
//   Handlers may write other controls (cascades run re-entrantly, depth first).
// - A menu click runs the click handler only; it never toggles the check mark: only code does.
// - A spinner accepts min above max; a value outside the range is refused (setValue returns false,
//   nothing changes, no handler runs).
// - A timer's tick never re-enters its own handler.
// - Stacking: a windowless control (a label, an image) is drawn on its holder's surface, beneath
//   every windowed sibling (buttons, boxes, pictures, frames ...), so it never covers one nor
//   takes its clicks; among windowless controls, and among windowed ones, a control made later
//   lies above those made before it.
// Geometry is in twips relative to the parent's client area (15 twips a pixel).
#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/graphics.h"
#include "platform/types.h"

namespace ui {

class Form;
class Spinner;

// The keys that step a spinner or move a scroll bar.
enum class Key { Left, Right, Up, Down, PageUp, PageDown, Home, End };

// The widget side of a control; made by the window system when a form is shown.
class Peer {
public:
    virtual ~Peer() = default;
    // The control's state changed: bring the widget up to date.
    virtual void sync() = 0;
};

using MouseHandler = std::function<void(int button, int shift, double x, double y)>;

class Control {
public:
    Control(Control* parent, std::string name, int index = -1);
    virtual ~Control();
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;

    const std::string& name() const { return name_; }
    int index() const { return index_; }  // -1 unless the control is part of a control array
    Control* parent() const { return parent_; }
    Form* form();  // the form that holds this control (itself for a form)
    const std::vector<Control*>& children() const { return children_; }

    std::string tag;  // free text the program keeps on the control

    bool enabled() const { return enabled_; }
    void setEnabled(bool on);
    bool visible() const { return visible_; }
    void setVisible(bool on);
    // True when the control and everything that holds it (its menu, frame, picture, form) are
    // enabled: a control inside a disabled one answers no click, by any path.
    bool enabledInTree() const;
    // True when the control and everything that holds it are visible (a form counts as visible
    // here: whether its window is on screen is the window system's side).
    bool visibleInTree() const;
    // True when user input may reach the control: enabled and visible in its tree. A hidden
    // control, or one inside a hidden holder, does nothing by any path, as a disabled one.
    bool answersUser() const { return enabledInTree() && visibleInTree(); }
    // True when a visible sibling that lies above the control or above one of its holders (see
    // Stacking) covers it whole: it is out of sight and out of reach of the mouse.
    bool obscured() const;
    // True for a control drawn on its holder's surface rather than in a window of its own.
    virtual bool windowless() const { return false; }

    // The keyboard: a control that takes the focus is in its form's Tab order unless its tab
    // stop is cleared (see Form::tabOrder).
    virtual bool takesFocus() const { return false; }
    bool tabStop() const { return tabStop_; }
    void setTabStop(bool on);

    // The name a screen reader gives the control: the name set here, or else its caption (for
    // a picture button, set its command); a text box's is the caption of the label beside it at
    // its left (or of the option button or check box there).
    std::string accessibleName() const;
    void setAccessibleName(const std::string& n);
    // Text a screen reader reads out besides the name (a panel's lines, one per line): the text
    // set, or the one its source makes when it is asked for.
    std::string accessibleText() const { return accessibleTextSource_ ? accessibleTextSource_() : accessibleText_; }
    void setAccessibleText(const std::string& t);
    // A source makes the text from the control's state only when a screen reader (or a caller)
    // asks for it, so that a control whose state changes often formats nothing meanwhile.
    void setAccessibleTextSource(std::function<std::string()> source) { accessibleTextSource_ = std::move(source); }
    bool hasAccessibleTextSource() const { return static_cast<bool>(accessibleTextSource_); }

    Rect geometry() const { return geom_; }
    void setGeometry(Rect r);
    void move(int left, int top, int width, int height) { setGeometry({left, top, width, height}); }
    int left() const { return geom_.left; }
    int top() const { return geom_.top; }
    int width() const { return geom_.width; }
    int height() const { return geom_.height; }
    void setLeft(int v);
    void setTop(int v);
    void setWidth(int v);   // negative sizes are taken as 0
    void setHeight(int v);

    // Window-system side.
    Peer* peer() const { return peer_.get(); }
    void attachPeer(std::unique_ptr<Peer> p);
    void detachPeers();  // this control and all children
    virtual const char* kind() const = 0;

protected:
    void changed();  // state changed: sync the peer
    // The caption changed: sync the peer, and those of the text boxes it names (see accessibleName).
    void captionChanged();
    // The caption the control shows (empty for controls without one).
    virtual std::string visibleCaption() const { return {}; }
    // Geometry changed (forms and pictures resize their images).
    virtual void geometryChanged() {}

private:
    friend class Form;
    Control* parent_;
    std::string name_;
    int index_;
    std::vector<Control*> children_;
    bool enabled_ = true;
    bool visible_ = true;
    bool tabStop_ = true;
    Rect geom_;
    std::string accessibleName_;
    std::string accessibleText_;
    std::function<std::string()> accessibleTextSource_;
    std::unique_ptr<Peer> peer_;
};

class Label : public Control {
public:
    enum class Align { Left = 0, Right = 1, Centre = 2 };
    Label(Control* parent, std::string name, std::string caption = "", int index = -1);
    const char* kind() const override { return "Label"; }
    bool windowless() const override { return true; }

    const std::string& caption() const { return caption_; }
    void setCaption(const std::string& c);
    const Font& font() const { return font_; }
    void setFont(const Font& f);
    void setFontName(const std::string& n);
    void setFontSize(double pt);
    void setFontBold(bool b);
    Color foreColor() const { return fore_; }
    void setForeColor(Color c);
    Color backColor() const { return back_; }
    void setBackColor(Color c);
    bool transparent() const { return transparent_; }
    void setTransparent(bool t);
    Align alignment() const { return align_; }
    void setAlignment(Align a);
    bool autoSize() const { return autoSize_; }
    void setAutoSize(bool a);
    bool wordWrap() const { return wordWrap_; }
    void setWordWrap(bool w);
    bool border() const { return border_; }
    void setBorder(bool b);

    std::function<void()> onClick;
    std::function<void()> onDblClick;
    MouseHandler onMouseDown, onMouseMove, onMouseUp;  // twips within the label
    void userClick() { if (answersUser() && onClick) onClick(); }
    void userDblClick() { if (answersUser() && onDblClick) onDblClick(); }

protected:
    std::string visibleCaption() const override { return caption_; }

private:
    std::string caption_;
    Font font_;
    Color fore_{0, 0, 0};
    Color back_{192, 192, 192};
    bool transparent_ = false;
    Align align_ = Align::Left;
    bool autoSize_ = false;
    bool wordWrap_ = false;
    bool border_ = false;
};

class TextBox : public Control {
public:
    TextBox(Control* parent, std::string name, std::string text = "", int index = -1);
    ~TextBox() override;
    const char* kind() const override { return "TextBox"; }
    bool takesFocus() const override { return true; }

    const std::string& text() const { return text_; }
    // Runs onChange at once when the text changes; an equal text runs nothing.
    void setText(const std::string& t);
    int maxLength() const { return maxLength_; }  // 0 = no limit; limits typing only
    void setMaxLength(int n);
    const Font& font() const { return font_; }
    void setFont(const Font& f);
    Color foreColor() const { return fore_; }
    void setForeColor(Color c);
    Color backColor() const { return back_; }
    void setBackColor(Color c);
    bool multiLine() const { return multiLine_; }
    void setMultiLine(bool m);
    bool locked() const { return locked_; }
    void setLocked(bool l);
    Label::Align alignment() const { return align_; }
    void setAlignment(Label::Align a);
    int selStart() const { return selStart_; }
    int selLength() const { return selLength_; }
    void setSelection(int start, int length);
    void setFocus();
    bool hasFocus() const { return focused_; }

    std::function<void()> onChange;
    std::function<void()> onGotFocus;
    std::function<void()> onLostFocus;
    // Typed character (its code; set it to 0 to drop the key).
    std::function<void(int& keyAscii)> onKeyPress;
    std::function<void()> onDblClick;

    // Window-system entry points.
    void userSetText(const std::string& t);  // typing: the text as it now stands
    void userSelect(int start, int length);  // the caret or selection moved (runs nothing)
    void userFocus(bool gained);
    // A key in the box: Up and Down press the arrows of the spinner bound to the box (see
    // Spinner::bindBox). True when the key was taken; other keys are the editor's.
    bool userKey(Key k);

    // The spinner bound to the box, or nullptr.
    Spinner* boundSpinner() const { return spinner_; }

private:
    friend class Spinner;
    Spinner* spinner_ = nullptr;
    std::string text_;
    int maxLength_ = 0;
    Font font_;
    Color fore_{0, 0, 0};
    Color back_{255, 255, 255};
    bool multiLine_ = false;
    bool locked_ = false;
    Label::Align align_ = Label::Align::Left;
    int selStart_ = 0, selLength_ = 0;
    bool focused_ = false;
};

class CommandButton : public Control {
public:
    CommandButton(Control* parent, std::string name, std::string caption = "", int index = -1);
    const char* kind() const override { return "CommandButton"; }
    bool takesFocus() const override { return true; }
    const std::string& caption() const { return caption_; }
    void setCaption(const std::string& c);
    const Font& font() const { return font_; }
    void setFont(const Font& f);
    bool isDefault() const { return default_; }
    void setDefault(bool d);
    bool isCancel() const { return cancel_; }
    void setCancel(bool c);
    std::function<void()> onClick;
    void userClick() { if (answersUser() && onClick) onClick(); }

protected:
    std::string visibleCaption() const override { return caption_; }

private:
    std::string caption_;
    Font font_;
    bool default_ = false;
    bool cancel_ = false;
};

// A captioned group box; holds other controls.
class Frame : public Control {
public:
    Frame(Control* parent, std::string name, std::string caption = "", int index = -1);
    const char* kind() const override { return "Frame"; }
    const std::string& caption() const { return caption_; }
    void setCaption(const std::string& c);
    const Font& font() const { return font_; }
    void setFont(const Font& f);

protected:
    std::string visibleCaption() const override { return caption_; }

private:
    std::string caption_;
    Font font_;
};

// Option buttons with the same parent form one group: choosing one clears the others.
class OptionButton : public Control {
public:
    OptionButton(Control* parent, std::string name, std::string caption = "", int index = -1);
    const char* kind() const override { return "OptionButton"; }
    bool takesFocus() const override { return true; }
    const std::string& caption() const { return caption_; }
    void setCaption(const std::string& c);
    const Font& font() const { return font_; }
    void setFont(const Font& f);
    bool value() const { return value_; }
    // true: clears the group's other buttons (their handlers do not run) and runs onClick when
    // this button was not chosen before. false: clears this button, runs nothing.
    void setValue(bool v);
    std::function<void()> onClick;
    void userClick() {
        if (answersUser()) setValue(true);
    }

protected:
    std::string visibleCaption() const override { return caption_; }

private:
    std::string caption_;
    Font font_;
    bool value_ = false;
};

class CheckBox : public Control {
public:
    CheckBox(Control* parent, std::string name, std::string caption = "", int index = -1);
    const char* kind() const override { return "CheckBox"; }
    bool takesFocus() const override { return true; }
    const std::string& caption() const { return caption_; }
    void setCaption(const std::string& c);
    const Font& font() const { return font_; }
    void setFont(const Font& f);
    int value() const { return value_; }  // 0 unticked, 1 ticked, 2 greyed
    // Runs onClick when the value changes.
    void setValue(int v);
    std::function<void()> onClick;
    void userClick() {
        if (answersUser()) setValue(value_ == 1 ? 0 : 1);
    }

protected:
    std::string visibleCaption() const override { return caption_; }

private:
    std::string caption_;
    Font font_;
    int value_ = 0;
};

// A menu on the form's menu bar (parent = the form) or an item of a menu (parent = the menu).
// A caption of "-" makes a separator.
class MenuItem : public Control {
public:
    MenuItem(Control* parent, std::string name, std::string caption = "", int index = -1);
    const char* kind() const override { return "MenuItem"; }
    const std::string& caption() const { return caption_; }
    void setCaption(const std::string& c);
    bool checked() const { return checked_; }
    void setChecked(bool c);
    std::function<void()> onClick;
    // A click by the user runs onClick only; the check mark stays as it is. An item of a
    // disabled menu does nothing.
    void userClick() { if (answersUser() && onClick) onClick(); }

protected:
    std::string visibleCaption() const override { return caption_; }

private:
    std::string caption_;
    bool checked_ = false;
};

// A value kept between min and max (min may be above max: the control then runs the other way),
// shared by the spinner and the scroll bar.
class RangeControl : public Control {
public:
    int value() const { return value_; }
    // Refused (false, nothing changes, no handler) when v lies outside [min, max]; otherwise runs
    // onChange when the value changes.
    bool setValue(int v);
    int min() const { return min_; }
    int max() const { return max_; }
    // A new limit that leaves the value outside the range moves the value to the nearest limit
    // and runs onChange.
    void setMin(int v);
    void setMax(int v);
    int smallChange() const { return small_; }
    void setSmallChange(int v);
    int largeChange() const { return large_; }
    void setLargeChange(int v);
    std::function<void()> onChange;
    // The direction (+1 towards max, -1 towards min) that raises the value: towards the larger
    // of the two limits.
    int raisingDirection() const { return max_ >= min_ ? +1 : -1; }

protected:
    using Control::Control;
    // A user's step of `amount` towards max (+1) or min (-1), held within the range.
    void stepBy(int direction, int amount);
    int low() const { return std::min(min_, max_); }
    int high() const { return std::max(min_, max_); }

private:
    void clampAfterLimits();
    int value_ = 0, min_ = 0, max_ = 32767, small_ = 1, large_ = 1;
};

// Up-down buttons stepping a value between min and max. The arrow towards min is the upper one
// of a vertical spinner and the left one of a horizontal spinner.
//
// A spinner bound to a text box is worked from that box: Up and Down in the box press its arrows,
// and the box is the Tab stop. A spinner without a box is a Tab stop of its own.
class Spinner : public RangeControl {
public:
    enum class Orientation { Horizontal, Vertical };
    Spinner(Control* parent, std::string name, Orientation o = Orientation::Horizontal, int index = -1);
    ~Spinner() override;
    const char* kind() const override { return "Spinner"; }
    bool takesFocus() const override { return box_ == nullptr; }
    Orientation orientation() const { return orientation_; }
    // Binds the spinner to its box (nullptr: no box); a box has one spinner at most.
    void bindBox(TextBox* box);
    TextBox* boundBox() const { return box_; }
    // An arrow press, handed to the program first (+1 towards max, -1 towards min). Returning
    // true takes the press: the spinner then does not step its value itself.
    std::function<bool(int direction)> onUserStep;
    // Window-system entry points: one step towards max (+1) or towards min (-1); a key on the
    // focused spinner or in its box, which presses the arrow it points at (on a horizontal
    // spinner Up presses the right arrow and Down the left one). True when the key is the
    // spinner's, whether or not it steps.
    void userStep(int direction);
    bool userKey(Key k);

private:
    friend class TextBox;
    Orientation orientation_;
    TextBox* box_ = nullptr;
};

// A horizontal scroll bar: arrows that step by the small change, a track that steps by the
// large change towards the side clicked, and a thumb whose drag counts when it is released.
class ScrollBar : public RangeControl {
public:
    ScrollBar(Control* parent, std::string name, int index = -1);
    const char* kind() const override { return "ScrollBar"; }
    bool takesFocus() const override { return true; }
    // Window-system entry points (+1 towards max, -1 towards min): an arrow, a click on the
    // track, and the thumb released at a value (taken into the range).
    void userStep(int direction);
    void userPage(int direction);
    void userRelease(int v);
    // The bar runs from the smaller number at its left end to the larger at its right end: the
    // right arrow and the track right of the thumb step in the raising direction.
    // A key on the focused bar, in the same direction: Right and Up step as the right arrow,
    // Left and Down as the left arrow, Page Up and Page Down as the track right and left of the
    // thumb, Home and End go to the left and the right end. Every key listed is the bar's.
    bool userKey(Key k);
};

class ProgressBar : public Control {
public:
    ProgressBar(Control* parent, std::string name, int index = -1);
    const char* kind() const override { return "ProgressBar"; }
    bool takesFocus() const override { return static_cast<bool>(onClick); }
    double value() const { return value_; }
    void setValue(double v);  // clamped into [min, max]
    double min() const { return min_; }
    double max() const { return max_; }
    void setRange(double mn, double mx);
    std::function<void()> onClick;
    void userClick() { if (answersUser() && onClick) onClick(); }

private:
    double value_ = 0, min_ = 0, max_ = 100;
};

// A status bar showing one simple text.
class StatusBar : public Control {
public:
    StatusBar(Control* parent, std::string name, int index = -1);
    const char* kind() const override { return "StatusBar"; }
    const std::string& text() const { return text_; }
    void setText(const std::string& t);
    const Font& font() const { return font_; }
    void setFont(const Font& f);

private:
    std::string text_;
    Font font_;
};

// A picture without drawing methods: toolbar buttons, gallery pictures, schematics.
class ImageBox : public Control {
public:
    ImageBox(Control* parent, std::string name, int index = -1);
    const char* kind() const override { return "ImageBox"; }
    bool windowless() const override { return true; }
    // A picture that runs a command (a click or a double-click) is a keyboard stop too.
    bool takesFocus() const override { return onClick || onDblClick; }
    const Picture& picture() const { return picture_; }
    void setPicture(const Picture& p);
    bool stretch() const { return stretch_; }
    void setStretch(bool s);
    int borderStyle() const { return border_; }  // 0 none, 1 fixed single (a pressed look)
    void setBorderStyle(int b);
    std::function<void()> onClick;
    std::function<void()> onDblClick;
    MouseHandler onMouseDown, onMouseMove, onMouseUp;  // twips within the image
    void userClick() { if (answersUser() && onClick) onClick(); }
    void userDblClick() { if (answersUser() && onDblClick) onDblClick(); }
    // The key that presses a focused picture (Space or Enter): its click, or else its double-click.
    void userKeyPress() {
        if (onClick) userClick();
        else userDblClick();
    }

private:
    Picture picture_;
    bool stretch_ = false;
    int border_ = 0;
};

enum class MousePointer { Default = 0, SizeWE = 9 };

// A picture box: a drawing surface (see Graphics) that can also hold other controls.
class PictureBox : public Control, public SurfaceTarget {
public:
    PictureBox(Control* parent, std::string name, int index = -1);
    ~PictureBox() override;
    const char* kind() const override { return "PictureBox"; }
    bool takesFocus() const override { return onClick || onDblClick; }

    Graphics graphics{*this};

    // A background picture shown at the top-left corner under the drawing.
    const Picture& picture() const { return picture_; }
    void setPicture(const Picture& p);
    // What is on view now, as a picture (to print or copy).
    Picture image() const;
    int borderStyle() const { return border_; }  // 0 none, 1 fixed single
    void setBorderStyle(int b);
    Color backColor() const { return graphics.backColor; }
    void setBackColor(Color c);
    MousePointer mousePointer() const { return pointer_; }
    void setMousePointer(MousePointer p);

    std::function<void()> onClick;
    std::function<void()> onDblClick;
    MouseHandler onMouseDown, onMouseMove, onMouseUp;  // in the picture's user units
    std::function<void()> onResize;
    void userClick() { if (answersUser() && onClick) onClick(); }
    void userDblClick() { if (answersUser() && onDblClick) onDblClick(); }
    void userKeyPress() {
        if (onClick) userClick();
        else userDblClick();
    }

    // SurfaceTarget
    Canvas& drawTarget(bool retained) override;
    void clearTarget(bool retained, Color background) override;
    void targetChanged() override;
    int pixelWidth() const override;
    int pixelHeight() const override;
    const ImageCanvas& visibleImage() const;

    // Window-system entry points: mouse positions in pixels within the client area.
    void userMouse(int event /*0 down, 1 move, 2 up*/, int button, int shift, double px, double py);

protected:
    void geometryChanged() override;

private:
    Picture picture_;
    int border_ = 1;
    MousePointer pointer_ = MousePointer::Default;
    std::unique_ptr<LayeredImages> images_;
};

class Timer : public Control {
public:
    Timer(Control* parent, std::string name, int intervalMs = 0);
    ~Timer() override;
    const char* kind() const override { return "Timer"; }
    int interval() const { return interval_; }
    void setInterval(int ms);  // 0 stops the timer
    bool timerEnabled() const { return enabled(); }
    std::function<void()> onTimer;
    // One tick (the window system calls it; tests may too). Ignored while the handler runs.
    void tick();

private:
    int interval_;
    bool inTick_ = false;
};

enum class BorderStyle { None = 0, FixedSingle = 1, Sizable = 2, FixedDialog = 3, FixedToolWindow = 4 };
enum class WindowState { Normal = 0, Minimized = 1, Maximized = 2 };

// A top-level window. Its geometry is the outer frame in screen twips; the client area is
// scaleWidth() x scaleHeight() of its graphics (twips by default).
class Form : public Control, public SurfaceTarget {
public:
    Form(std::string name, std::string caption = "");
    ~Form() override;
    const char* kind() const override { return "Form"; }

    Graphics graphics{*this};

    const std::string& caption() const { return caption_; }
    void setCaption(const std::string& c);

    // Runs onLoad the first time (or again after unload).
    void load();
    bool loaded() const { return loaded_; }
    // Loads and shows the form. Modal: returns when the form is hidden or unloaded (headless: at once).
    void show(bool modal = false, Form* owner = nullptr);
    void hide();
    // Runs onQueryUnload and onUnload (either may cancel), hides the form and drops its widgets.
    // Returns false when cancelled.
    bool unload();
    bool isVisible() const { return visible() && loaded_ && shown_; }
    bool isModalShown() const { return modal_; }

    WindowState windowState() const { return state_; }
    void setWindowState(WindowState s);
    BorderStyle borderStyle() const { return borderStyle_; }
    void setBorderStyle(BorderStyle b);
    bool controlBox = true;
    bool minButton = true;
    bool maxButton = true;
    bool showInTaskbar = true;
    void setTopmost(bool on);
    bool topmost() const { return topmost_; }
    Color backColor() const { return graphics.backColor; }
    void setBackColor(Color c);
    const Font& font() const { return font_; }
    void setFont(const Font& f);  // default font of controls made after this call
    const Picture& picture() const { return picture_; }
    void setPicture(const Picture& p);  // background picture at the top-left corner

    // Inner (client) size in twips.
    int clientWidth() const;
    int clientHeight() const;
    void centreOnScreen();
    // Places this form `dx`, `dy` twips from the top-left corner of `other`.
    void placeRelativeTo(const Form& other, int dx, int dy);

    // The controls the Tab key visits, in order: every control that takes the focus, has its tab
    // stop set, answers the user and is not obscured, depth first in the order the controls were
    // made (a holder's controls where the holder stands).
    std::vector<Control*> tabOrder();
    // The control after (forward) or before `from` in the Tab order, round the end; the first
    // (or last) when `from` is not in it; nullptr when the order is empty.
    Control* nextInTabOrder(const Control* from, bool forward);

    std::function<void()> onLoad;
    std::function<void()> onResize;
    std::function<void()> onActivate;
    std::function<void()> onPaint;
    std::function<void()> onClick;
    std::function<void()> onDblClick;
    MouseHandler onMouseDown, onMouseMove, onMouseUp;
    // mode 0: closed by the close box, 1: by code. Set cancel to non-zero to keep the form.
    std::function<void(int& cancel, int mode)> onQueryUnload;
    std::function<void(int& cancel)> onUnload;

    // SurfaceTarget
    Canvas& drawTarget(bool retained) override;
    void clearTarget(bool retained, Color background) override;
    void targetChanged() override;
    int pixelWidth() const override;
    int pixelHeight() const override;
    const ImageCanvas& visibleImage() const;

    // Window-system entry points.
    void userResized(Rect outer, int clientWidthTwips, int clientHeightTwips, WindowState s);
    void userActivated();
    void userClose();  // the close box: unload as mode 0
    void userMouse(int event, int button, int shift, double px, double py);
    // Screenshot of the whole window (real widgets only; empty picture when headless).
    Picture grab() const;

protected:
    void geometryChanged() override;
    std::string visibleCaption() const override { return caption_; }

private:
    std::string caption_;
    bool loaded_ = false;
    bool shown_ = false;
    bool modal_ = false;
    bool topmost_ = false;
    WindowState state_ = WindowState::Normal;
    BorderStyle borderStyle_ = BorderStyle::Sizable;
    Font font_;
    Picture picture_;
    int clientW_ = -1, clientH_ = -1;  // known once shown; otherwise derived from the outer size
    std::unique_ptr<LayeredImages> images_;
};

// A control array: controls of one kind sharing a name, reached by their index (the indices
// need not start at 0 or be contiguous).
template <class T>
class ControlArray {
public:
    // Makes element `index` with the given constructor arguments after the parent and name.
    template <class... Args>
    T& add(Control* parent, const std::string& name, int index, Args&&... args) {
        items_.push_back(std::make_unique<T>(parent, name, std::forward<Args>(args)..., index));
        return *items_.back();
    }
    T& operator[](int index) {
        for (auto& p : items_)
            if (p->index() == index) return *p;
        return *items_.at(static_cast<std::size_t>(-1));  // out of range: throws
    }
    bool has(int index) const {
        for (auto& p : items_)
            if (p->index() == index) return true;
        return false;
    }
    std::size_t size() const { return items_.size(); }
    auto begin() { return items_.begin(); }
    auto end() { return items_.end(); }

private:
    std::vector<std::unique_ptr<T>> items_;
};

}  // namespace ui
