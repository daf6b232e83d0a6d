// The widgets that mirror forms and controls while an Application runs. Every widget only shows
// the state of its control; user input goes back through the control's user*() entry points,
// and the widget is then brought back in line with the state (which may have refused the input).
// Writes from the state into a widget never run the user path: signals are blocked meanwhile.
#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QEventLoop>
#include <QFocusEvent>
#include <QGroupBox>
#include <QHash>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QStyleOptionProgressBar>
#include <QPen>
#include <QTextBlock>
#include <QTimer>
#include <QToolButton>
#include <QWidget>
#include <QWindow>
#include <qdrawutil.h>

#include "platform/qt_internal_accessible.h"
#include "platform/qt_internal_bars.h"
#include "platform/qt_internal_canvas.h"
#include "platform/qt_peers_internal.h"
#include "platform/system.h"

namespace ui::detail {

namespace {

constexpr int kTpp = 15;  // twips per pixel

int px(int twips) { return static_cast<int>(std::lround(static_cast<double>(twips) / kTpp)); }
QString qs(const std::string& s) { return QString::fromStdString(s); }
QColor qc(Color c) { return QColor(c.r, c.g, c.b); }

int buttonsOf(Qt::MouseButtons b) {
    int r = 0;
    if (b & Qt::LeftButton) r |= LeftButton;
    if (b & Qt::RightButton) r |= RightButton;
    if (b & Qt::MiddleButton) r |= MiddleButton;
    return r;
}

int buttonOf(const QMouseEvent* e) {
    // Down and up report the button that changed; a move reports those held.
    return e->type() == QEvent::MouseMove ? buttonsOf(e->buttons()) : buttonsOf(e->button());
}

int shiftOf(Qt::KeyboardModifiers m) {
    int r = 0;
    if (m & Qt::ShiftModifier) r |= ShiftKey;
    if (m & Qt::ControlModifier) r |= CtrlKey;
    if (m & Qt::AltModifier) r |= AltKey;
    return r;
}

Qt::Alignment alignOf(Label::Align a) {
    switch (a) {
    case Label::Align::Right: return Qt::AlignRight;
    case Label::Align::Centre: return Qt::AlignHCenter;
    default: return Qt::AlignLeft;
    }
}

// Multi-line texts keep CR LF line ends; the widget uses LF.
QString toWidgetText(const std::string& s) {
    QString t = qs(s);
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    t.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return t;
}
std::string fromWidgetText(QString t) {
    t.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    return t.toStdString();
}

// Mouse events of a control, in twips within it (labels, images).
void sendTwipsMouse(const MouseHandler& h, const QMouseEvent* e) {
    if (!h) return;
    const QPointF p = e->position();
    h(buttonOf(e), shiftOf(e->modifiers()), p.x() * kTpp, p.y() * kTpp);
}
const MouseHandler& handlerFor(QEvent::Type t, const MouseHandler& down, const MouseHandler& move,
                               const MouseHandler& up) {
    return t == QEvent::MouseButtonPress || t == QEvent::MouseButtonDblClick ? down
           : t == QEvent::MouseMove                                          ? move
                                                                             : up;
}

// ---------------------------------------------------------------- the peer base

class QtPeer : public PeerOps {
public:
    explicit QtPeer(Control& c) : ctl_(c), alive_(std::make_shared<bool>(true)) {}
    ~QtPeer() override { *alive_ = false; }

    // Where child widgets go, and the origin of the child coordinates within it.
    virtual QWidget* container() { return nullptr; }
    virtual QPoint childOrigin() const { return {0, 0}; }
    // Where child menu items go.
    virtual QMenu* submenu() { return nullptr; }

    Control& control() { return ctl_; }
    std::shared_ptr<bool> token() const { return alive_; }

protected:
    Control& ctl_;
    std::shared_ptr<bool> alive_;  // false once the peer is gone; callbacks test it
    bool syncing_ = false;
};

QtPeer* peerOf(Control* c) { return c ? dynamic_cast<QtPeer*>(c->peer()) : nullptr; }

// Runs a user callback and then, when the peer survived it, brings the widget back to the state.
template <class F>
void userThenSync(const std::shared_ptr<bool>& alive, QtPeer* peer, F&& f) {
    f();
    if (*alive) peer->sync();
}

// A new widget comes on top of its siblings; a windowless control's goes down beneath every
// windowed sibling (and so above the windowless ones made before it).
void stackInPlace(QWidget* w, const Control& c) {
    if (!c.windowless()) return;
    for (QObject* o : w->parentWidget()->children()) {
        auto* sibling = qobject_cast<QWidget*>(o);
        if (sibling == nullptr || sibling == w) continue;
        if (const Control* k = qt::accessibleControl(sibling); k != nullptr && !k->windowless()) {
            w->stackUnder(sibling);
            return;
        }
    }
}

// The widget that a control's widget goes in: its parent's container (none for a window).
QWidget* containerFor(const Control& c) {
    QtPeer* p = peerOf(c.parent());
    return p ? p->container() : nullptr;
}

// A peer that owns one child widget of its parent's container.
template <class W>
class WidgetPeer : public QtPeer {
public:
    WidgetPeer(Control& c, W* w) : QtPeer(c), w_(w) {
        // Tied to its control before it joins the window, so that a screen reader asking about it
        // gets the control's own interface.
        qt::bindAccessible(w, &c);
        w->setObjectName(qs(c.name()));
        if (QWidget* box = containerFor(c)) {
            if (w->parentWidget() != box) w->setParent(box);
            stackInPlace(w, c);
        }
    }
    ~WidgetPeer() override {
        if (w_) {
            qt::unbindAccessible(w_);
            // Only the peer's own connections (their context is the widget): others listen for
            // the widget's end too, the accessibility cache among them, which must forget the
            // widget's interface before a new widget may take the same address.
            QObject::disconnect(w_, nullptr, w_, nullptr);
            w_->hide();
            w_->deleteLater();
        }
    }
    QWidget* widget() const { return w_; }
    void focus() override {
        if (w_) w_->setFocus(Qt::OtherFocusReason);
    }

protected:
    // Position, size, enabled and visible state from the control.
    void syncBase() {
        if (!w_) return;
        QPoint o;
        if (QtPeer* p = peerOf(ctl_.parent())) o = p->childOrigin();
        const Rect g = ctl_.geometry();
        w_->setGeometry(o.x() + px(g.left), o.y() + px(g.top), std::max(0, px(g.width)),
                        std::max(0, px(g.height)));
        w_->setEnabled(ctl_.enabled());
        w_->setVisible(ctl_.visible());
        // Out of the Tab order, a control still takes the focus by a click (a picture never does).
        const Qt::FocusPolicy outOfTabOrder = focusPolicy_ == Qt::TabFocus ? Qt::NoFocus : Qt::ClickFocus;
        const Qt::FocusPolicy focus =
            !ctl_.takesFocus() ? Qt::NoFocus : ctl_.tabStop() ? focusPolicy_ : outOfTabOrder;
        if (w_->focusPolicy() != focus) w_->setFocusPolicy(focus);
        const QString name = qs(ctl_.accessibleName());
        if (w_->accessibleName() != name) w_->setAccessibleName(name);
    }
    QPointer<W> w_;
    // How the widget takes the focus when its control is a tab stop (pictures: by Tab only, so
    // that a click on a toolbar picture leaves the focus where it was).
    Qt::FocusPolicy focusPolicy_ = Qt::StrongFocus;
};

// ---------------------------------------------------------------- forms

class FormPeer;

class ClientArea : public QWidget {
public:
    ClientArea(QWidget* parent, Form* f) : QWidget(parent), form(f) {
        setMouseTracking(true);
        setAttribute(Qt::WA_OpaquePaintEvent);
    }
    Form* form;

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        if (!form) return;
        p.fillRect(rect(), qc(form->backColor()));
        p.drawImage(0, 0, qt::imageOf(form->visibleImage()));
    }
    void mouseEvent(QMouseEvent* e, int kind) {
        if (!form) return;
        const QPointF pos = e->position();
        form->userMouse(kind, buttonOf(e), shiftOf(e->modifiers()), pos.x(), pos.y());
    }
    void mousePressEvent(QMouseEvent* e) override { mouseEvent(e, 0); }
    void mouseMoveEvent(QMouseEvent* e) override { mouseEvent(e, 1); }
    void mouseReleaseEvent(QMouseEvent* e) override {
        // The release that ends a double-click is no click.
        const bool afterDouble = std::exchange(afterDouble_, false);
        QPointer<ClientArea> self(this);
        mouseEvent(e, 2);
        if (self && !afterDouble && form && rect().contains(e->position().toPoint()) && form->onClick)
            form->onClick();
    }
    void mouseDoubleClickEvent(QMouseEvent*) override {
        afterDouble_ = true;
        if (form && form->onDblClick) form->onDblClick();
    }

private:
    bool afterDouble_ = false;
};

const Control* controlOfWidget(const QWidget* w);

class FormWindow : public QWidget {
public:
    FormWindow(Form* f, FormPeer* p) : QWidget(nullptr, Qt::Window), form(f), peer(p) {
        client = new ClientArea(this, f);
    }
    Form* form;
    FormPeer* peer;
    ClientArea* client;
    QPointer<QMenuBar> bar;

    // The menu bar's height while the form has a visible menu (taken from the state, so that it
    // is right before the bar itself is brought up to date).
    bool hasMenu() const {
        if (!bar || !form) return false;
        for (Control* c : form->children())
            if (auto* m = dynamic_cast<MenuItem*>(c); m && m->visible()) return true;
        return false;
    }
    int barHeight() const { return hasMenu() ? bar->sizeHint().height() : 0; }
    void layoutInside() {
        const int bh = barHeight();
        if (bar) bar->setGeometry(0, 0, width(), bh);
        client->setGeometry(0, bh, width(), std::max(0, height() - bh));
    }
    // A window comes on screen with its first control in the Tab order focused, unless one of its
    // controls that can take the focus has it already.
    void focusFirstControl() {
        if (const QWidget* f = focusWidget(); f != nullptr && f != this && f->isVisible() && f->isEnabled() &&
                                               f->focusPolicy() != Qt::NoFocus && controlOfWidget(f) != nullptr)
            return;
        focusInTabOrder(nullptr, true);
    }

protected:
    void closeEvent(QCloseEvent* e) override;
    void resizeEvent(QResizeEvent*) override;
    void moveEvent(QMoveEvent*) override;
    void hideEvent(QHideEvent*) override;
    void changeEvent(QEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    bool focusNextPrevChild(bool next) override;

private:
    bool focusInTabOrder(const Control* from, bool next);
};

// The command button of the form marked default (Enter) or cancel (Escape).
CommandButton* findButton(Control& root, bool cancel) {
    for (Control* c : root.children()) {
        if (auto* b = dynamic_cast<CommandButton*>(c))
            if ((cancel ? b->isCancel() : b->isDefault()) && b->visible() && b->enabled()) return b;
        if (CommandButton* b = findButton(*c, cancel)) return b;
    }
    return nullptr;
}

// Tests: the frame every window gets after its show, in place of the window system's own.
std::optional<FrameMargins> g_simulatedFrame;

// The frames seen around the windows of each kind, kept with the application object (under this
// name).
const QString kFrameMemoryName = QStringLiteral("q2k-window-frames");
class FrameMemory : public QObject {
public:
    using QObject::QObject;
    QHash<int, QMargins> frames;
};

class FormPeer : public QtPeer {
public:
    explicit FormPeer(Form& f) : QtPeer(f), form_(f), win_(new FormWindow(&f, this)) {
        win_->setAttribute(Qt::WA_DeleteOnClose, false);
        win_->setObjectName(qs(f.name()));
        win_->setFont(qt::toQFont(f.font()));
    }
    ~FormPeer() override {
        if (loop_) loop_->quit();
        if (win_) {
            win_->form = nullptr;
            win_->peer = nullptr;
            win_->client->form = nullptr;
            win_->hide();
            win_->deleteLater();
        }
    }

    QWidget* container() override { return win_ ? win_->client : nullptr; }
    QWidget* window() const { return win_; }

    QMenuBar* menuBar() {
        if (!win_) return nullptr;
        if (!win_->bar) {
            win_->bar = new QMenuBar(win_);
            win_->bar->setNativeMenuBar(false);
            win_->bar->show();
            win_->layoutInside();
        }
        return win_->bar;
    }

    void sync() override {
        if (!win_) return;
        syncing_ = true;
        win_->setWindowTitle(qs(form_.caption()));
        // A window is named by its caption, or by the name set for one without a caption.
        if (const QString name = qs(form_.accessibleName()); win_->accessibleName() != name)
            win_->setAccessibleName(name);
        applyFlags();
        // Menu bar: shown while the form has a visible menu.
        if (win_->bar) win_->bar->setVisible(win_->hasMenu());
        applyGeometry();
        win_->setEnabled(form_.enabled());
        if (!form_.isVisible() && win_->isVisible()) win_->hide();
        if (form_.isVisible() && win_->isVisible()) applyState();
        win_->layoutInside();
        win_->client->update();
        syncing_ = false;
    }

    void repaint() override {
        if (win_) win_->client->update();
    }

    void showWindow(bool modal, Form* owner) override {
        if (!win_) return;
        sync();
        if (!win_->isVisible()) {
            FormWindow* ownerWin = nullptr;
            if (owner && owner != &form_)
                if (auto* op = dynamic_cast<FormPeer*>(owner->peer())) ownerWin = op->win_;
            // A modal window stands over the window it is opened from (another dialog that opens
            // it, or its owner), and gives that one the activation back when it closes.
            returnTo_ = modal ? openingWindow(ownerWin) : nullptr;
            QWidget* over = returnTo_ ? returnTo_.data() : ownerWin;
            // An owned window stays above its owner; a modal one blocks it (or, without an
            // owner, every other window of the program).
            win_->setWindowModality(modal ? (over ? Qt::WindowModal : Qt::ApplicationModal) : Qt::NonModal);
            win_->winId();  // makes the native window, so that it can have a transient parent
            if (QWindow* wh = win_->windowHandle()) {
                QWindow* parent = nullptr;
                if (over) {
                    over->winId();
                    parent = over->windowHandle();
                }
                wh->setTransientParent(parent);
            }
            syncing_ = true;
            switch (form_.windowState()) {
            case WindowState::Minimized: win_->showMinimized(); break;
            case WindowState::Maximized: win_->showMaximized(); break;
            default: win_->show(); break;
            }
            win_->layoutInside();
            syncing_ = false;
            // The window manager may have placed its frame: report the geometry as it now is.
            QTimer::singleShot(0, win_, [alive = alive_, this] {
                if (*alive) report(true);
            });
        }
        win_->focusFirstControl();
        if (QGuiApplication::platformName() != QLatin1String("offscreen")) win_->raise();
        win_->activateWindow();
    }

    void runModal() override {
        if (!win_ || !win_->isVisible()) return;
        QEventLoop loop;
        loop_ = &loop;
        auto alive = alive_;
        QObject::connect(win_, &QObject::destroyed, &loop, &QEventLoop::quit);
        loop.exec(QEventLoop::DialogExec);
        if (*alive) loop_ = nullptr;
    }

    void hideWindow() override {
        if (loop_) loop_->quit();
        if (win_ && win_->isVisible()) {
            syncing_ = true;
            win_->hide();
            syncing_ = false;
            if (QPointer<QWidget> back = std::exchange(returnTo_, nullptr); back && back->isVisible())
                back->activateWindow();
        }
    }

    bool clientSizeFor(Rect outer, int& w, int& h) const override {
        if (!win_) return false;
        const int bar = win_->barHeight();
        const WindowRect r = windowRectFor(outer, bar, toFrame(placementFrame()), toFrame(sizingFrame()));
        w = r.width * kTpp;
        h = (r.height - bar) * kTpp;
        return true;
    }

    Picture grabWindow() const override {
        if (!win_) return {};
        return qt::pictureFromImage(win_->grab().toImage());
    }

    // The window moved or changed size or state, or the window system framed it: tell the form.
    void report(bool force = false) {
        if (!win_ || !win_->form || (syncing_ && !force)) return;
        if (!win_->isVisible()) return;
        if (g_simulatedFrame) simulatedFramed_ = true;  // the frame comes after the show
        if (takeLateFrame()) return;  // laid out anew, and reported from there
        const QRect r = win_->geometry();
        const Rect outer = outerRectFor({r.x(), r.y(), r.width(), r.height()}, toFrame(placementFrame()),
                                        toFrame(sizingFrame()));
        const WindowState s = win_->isMinimized()   ? WindowState::Minimized
                              : win_->isMaximized() ? WindowState::Maximized
                                                    : WindowState::Normal;
        applied_ = outer;
        appliedState_ = s;
        win_->form->userResized(outer, win_->client->width() * kTpp, win_->client->height() * kTpp, s);
    }

    // The window was hidden: shown again, it is framed anew.
    void windowHidden() { simulatedFramed_ = false; }

private:
    static FrameMargins toFrame(const QMargins& m) { return {m.left(), m.top(), m.right(), m.bottom()}; }

    // The frame the window system reports around the window now: none until a window manager has
    // framed it (which it does after the show, without the program being told).
    QMargins reportedFrame() const {
        QMargins m;
        if (g_simulatedFrame) {
            const FrameMargins& f = *g_simulatedFrame;
            if (simulatedFramed_) m = QMargins(f.left, f.top, f.right, f.bottom);
        } else if (QWindow* wh = win_->windowHandle()) {
            m = wh->frameMargins();
        }
        // While the window manager is still putting its frame together, the window system may tell
        // a frame measured against half of it (with sides below zero): no frame yet.
        if (m.left() < 0 || m.top() < 0 || m.right() < 0 || m.bottom() < 0) return {};
        return m;
    }

    // The frame around the window on the screen, which its place is taken with: the one the window
    // system reports or, until it has framed the window, the one the last window of its kind got
    // (none before the first), so that a window shown again opens where its frame will be.
    QMargins placementFrame() const {
        if (placement_) return *placement_;
        const QMargins reported = reportedFrame();
        if (!reported.isNull()) return reported;
        return frameMemory().value(static_cast<int>(flags_));
    }

    // The frame the window's client area is made for (see windowFrame). A fixed window keeps the
    // frame its size was first taken with, so that a frame the window system adds later (or gives
    // it at a later show) goes round the client area instead of being taken off it; a sizable
    // window and one without a border keep their outer size, inside the frame they have.
    QMargins sizingFrame() const {
        const BorderStyle b = form_.borderStyle();
        if (b == BorderStyle::Sizable || b == BorderStyle::None) return placementFrame();
        if (fixedSizing_) return *fixedSizing_;
        const FrameMargins f = windowFrame(form_, toFrame(reportedFrame()));
        return {f.left, f.top, f.right, f.bottom};
    }

    // A frame that came after the window was laid out (the window manager framed it after the
    // show): the window is laid out anew so that its outer frame is where the form's geometry puts
    // it, keeping the client size of a fixed window and the outer size of any other. True when it
    // was laid out anew (and reported).
    bool takeLateFrame() {
        const QMargins now = reportedFrame();
        if (now.isNull() || !placement_ || now == *placement_) return false;
        frameMemory().insert(static_cast<int>(flags_), now);
        placement_ = now;
        if (form_.windowState() != WindowState::Normal) return false;
        syncing_ = true;
        applyGeometry();
        win_->layoutInside();
        syncing_ = false;
        report(true);
        return true;
    }

    // The frames seen around the windows of each kind (window flags) while the application runs.
    static QHash<int, QMargins>& frameMemory() {
        auto* memory = static_cast<FrameMemory*>(qApp->findChild<QObject*>(kFrameMemoryName, Qt::FindDirectChildrenOnly));
        if (!memory) {
            memory = new FrameMemory(qApp);
            memory->setObjectName(kFrameMemoryName);
        }
        return memory->frames;
    }

    void applyFlags() {
        Qt::WindowFlags f = Qt::Window;
        const BorderStyle b = form_.borderStyle();
        if (!form_.showInTaskbar || b == BorderStyle::FixedToolWindow) f = Qt::Tool;
        if (b == BorderStyle::None) {
            f |= Qt::FramelessWindowHint;
        } else {
            f |= Qt::CustomizeWindowHint | Qt::WindowTitleHint;
            if (form_.controlBox) {
                f |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
                if (b == BorderStyle::Sizable || b == BorderStyle::FixedSingle) {
                    if (form_.minButton) f |= Qt::WindowMinimizeButtonHint;
                    if (form_.maxButton) f |= Qt::WindowMaximizeButtonHint;
                }
            }
        }
        if (form_.topmost()) f |= Qt::WindowStaysOnTopHint;
        if (!flagsSet_ || f != flags_) {
            flagsSet_ = true;
            flags_ = f;
            const bool vis = win_->isVisible();
            win_->setWindowFlags(f);  // hides the window
            if (vis) win_->show();
        }
        // The native window tells the frame's size (where the platform knows it before showing).
        if (!win_->windowHandle()) win_->winId();
    }

    void applyGeometry() {
        // The frames the window is laid out with from its first layout on.
        if (!placement_) placement_ = placementFrame();
        if (!fixedSizing_) fixedSizing_ = sizingFrame();
        const Rect g = form_.geometry();
        const WindowRect r = windowRectFor(g, win_->barHeight(), toFrame(placementFrame()), toFrame(sizingFrame()));
        const QRect rect(r.x, r.y, r.width, r.height);
        if (form_.borderStyle() == BorderStyle::Sizable) {
            win_->setMinimumSize(0, 0);
            win_->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        }
        if (g == applied_ && rect == win_->geometry()) return;
        applied_ = g;
        if (form_.windowState() == WindowState::Normal || !win_->isVisible()) {
            if (form_.borderStyle() != BorderStyle::Sizable) win_->setFixedSize(rect.size());
            // The window's own rectangle, inside the frame: where the frame goes does not depend
            // on whether the window system has framed the window yet.
            win_->setGeometry(rect);
        }
    }

    void applyState() {
        const WindowState s = form_.windowState();
        if (s == appliedState_) return;
        appliedState_ = s;
        switch (s) {
        case WindowState::Minimized: win_->showMinimized(); break;
        case WindowState::Maximized: win_->showMaximized(); break;
        default: win_->showNormal(); break;
        }
    }

    // The window a modal window is opened from: the modal window on top (another dialog that
    // opens this one), else its owner; never one that is being closed.
    QWidget* openingWindow(QWidget* ownerWin) const {
        if (QWidget* m = QApplication::activeModalWidget(); m != nullptr && m != win_ && m->isVisible()) return m;
        return ownerWin != nullptr && ownerWin->isVisible() ? ownerWin : nullptr;
    }

    Form& form_;
    QPointer<FormWindow> win_;
    QPointer<QWidget> returnTo_;  // while shown modally: the window that gets the activation back
    QEventLoop* loop_ = nullptr;
    Qt::WindowFlags flags_;
    bool flagsSet_ = false;
    Rect applied_{-1, -1, -1, -1};
    std::optional<QMargins> placement_;    // the frame the window's place is taken with
    std::optional<QMargins> fixedSizing_;  // the frame a fixed window's client size is made for
    bool simulatedFramed_ = false;
    WindowState appliedState_ = WindowState::Normal;
};

void FormWindow::closeEvent(QCloseEvent* e) {
    // The window stays unless the form unloads (which hides it and drops the widgets).
    e->ignore();
    if (form && form->controlBox) form->userClose();
}

void FormWindow::resizeEvent(QResizeEvent*) {
    layoutInside();
    if (peer) peer->report();
}

void FormWindow::moveEvent(QMoveEvent*) {
    if (peer) peer->report();
}

void FormWindow::hideEvent(QHideEvent*) {
    if (peer) peer->windowHidden();
}

void FormWindow::changeEvent(QEvent* e) {
    QWidget::changeEvent(e);
    if (!form) return;
    // The window manager activates a window once it has framed it (the frame comes with no event
    // of its own): the window takes a frame that came after its show.
    if (e->type() == QEvent::ActivationChange && peer) peer->report();
    if (e->type() == QEvent::WindowStateChange) {
        if (peer) peer->report();
    } else if (e->type() == QEvent::ActivationChange && isActiveWindow() && isVisible()) {
        // A window that a modal one blocks (given the activation by the window manager, or by the
        // toolkit passing it on from a dialog's owner) hands it on to the modal window on top,
        // which answers the keys.
        if (QWidget* modal = QApplication::activeModalWidget();
            modal != nullptr && modal != this && modal->isVisible() && qt::blockedByModalWindow(this))
            modal->activateWindow();
        form->userActivated();
    }
}

// Return, or Enter on the number pad, without other modifiers.
bool isEnterKey(const QKeyEvent* e) {
    return (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) &&
           (e->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
}

// Keys that no control took: Escape presses the cancel button, and Enter the default button
// (a focused button takes Enter itself).
void FormWindow::keyPressEvent(QKeyEvent* e) {
    if (form) {
        const bool escape = e->key() == Qt::Key_Escape && e->modifiers() == Qt::NoModifier;
        CommandButton* b = nullptr;
        if (escape) b = findButton(*form, true);
        if (isEnterKey(e)) b = findButton(*form, false);
        if (b) {
            e->accept();
            b->userClick();
            return;
        }
        // A modal window without a cancel button (a chooser) closes on Escape as by its close box,
        // without a choice.
        if (escape && form->isModalShown() && form->controlBox) {
            e->accept();
            form->userClose();
            return;
        }
    }
    QWidget::keyPressEvent(e);
}

// Tab and Shift+Tab walk the form's own Tab order (which leaves out hidden, disabled and covered
// controls) rather than the widgets' chain.
bool FormWindow::focusNextPrevChild(bool next) {
    if (!form) return QWidget::focusNextPrevChild(next);
    const Control* current = nullptr;
    for (QWidget* w = focusWidget(); w != nullptr && w != this && current == nullptr; w = w->parentWidget())
        current = qt::accessibleControl(w);
    return focusInTabOrder(current, next);
}

// Gives the focus to the control after (or before) `from` in the form's Tab order, the first (or
// last) when `from` is none.
bool FormWindow::focusInTabOrder(const Control* from, bool next) {
    if (!form) return false;
    const Control* first = form->nextInTabOrder(from, next);
    // A control whose widget cannot take the focus now is passed over (at most once round).
    for (const Control* c = first; c != nullptr;) {
        if (auto* ops = dynamic_cast<PeerOps*>(c->peer())) {
            ops->focus();
            if (QWidget* fw = focusWidget(); fw != nullptr && qt::accessibleControl(fw) == c) return true;
        }
        c = form->nextInTabOrder(c, next);
        if (c == first) break;
    }
    return false;
}

// Space or Enter presses a focused picture or bar, as a click does.
bool isPressKey(const QKeyEvent* e) {
    return (e->key() == Qt::Key_Space && e->modifiers() == Qt::NoModifier) || isEnterKey(e);
}

// The keys that step a spinner or move a scroll bar (alone, or from the keypad).
bool navigationKey(const QKeyEvent* e, Key& k) {
    if ((e->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) return false;
    switch (e->key()) {
    case Qt::Key_Left: k = Key::Left; return true;
    case Qt::Key_Right: k = Key::Right; return true;
    case Qt::Key_Up: k = Key::Up; return true;
    case Qt::Key_Down: k = Key::Down; return true;
    case Qt::Key_PageUp: k = Key::PageUp; return true;
    case Qt::Key_PageDown: k = Key::PageDown; return true;
    case Qt::Key_Home: k = Key::Home; return true;
    case Qt::Key_End: k = Key::End; return true;
    default: return false;
    }
}

// Offers a navigation key to the control behind a widget (a text box, a spinner, a scroll bar):
// true, with the key accepted, when the control took it.
template <class C>
bool offerNavigationKey(C* control, QKeyEvent* e) {
    Key k{};
    if (control == nullptr || !navigationKey(e, k) || !control->userKey(k)) return false;
    e->accept();
    return true;
}

// ---------------------------------------------------------------- the focus mark

// The control a widget belongs to: its own, or that of the nearest widget holding it that shows
// a control (the arrows of a spinner belong to the spinner).
const Control* controlOfWidget(const QWidget* w) {
    for (; w != nullptr; w = w->isWindow() ? nullptr : w->parentWidget())
        if (const Control* c = qt::accessibleControl(w)) return c;
    return nullptr;
}

// The widget of a program's window that holds the focus and shows the focus mark: every kind of
// control but the text boxes, which show the focus with their caret and highlighted frame.
QWidget* markedFocusWidget() {
    QWidget* f = QApplication::focusWidget();
    if (f == nullptr || f->focusPolicy() == Qt::NoFocus || dynamic_cast<FormWindow*>(f->window()) == nullptr)
        return nullptr;
    const Control* c = controlOfWidget(f);
    if (c == nullptr || dynamic_cast<const TextBox*>(c) != nullptr) return nullptr;
    return f;
}

// The mark: a dotted rectangle just inside the focused widget's edge, black dots on white so
// that it shows on any background. `w` is the focused widget or a part of its control that
// lies over it (the mark is drawn on each, in its place).
void paintFocusMark(QWidget* w, const QWidget* focused) {
    const QRect all = focused->rect();
    const QRect mark = all.width() > 6 && all.height() > 6 ? all.adjusted(1, 1, -2, -2) : all.adjusted(0, 0, -1, -1);
    QPainter p(w);
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setBrush(Qt::NoBrush);
    if (w != focused) p.translate(w->mapFrom(focused, QPoint(0, 0)));
    p.setPen(QPen(Qt::white, 1));
    p.drawRect(mark);
    p.setPen(QPen(Qt::black, 1, Qt::DotLine));
    p.drawRect(mark);
}

// Every control that holds the focus shows it, whatever the style draws (which shows it only
// once a key has moved the focus, and not on a box without a caption): the widget paints itself
// first, then the mark goes over it. A change of focus repaints the control's widgets.
class FocusMarks : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        const QEvent::Type t = e->type();
        if (!o->isWidgetType() || (t != QEvent::Paint && t != QEvent::FocusIn && t != QEvent::FocusOut)) return false;
        auto* w = static_cast<QWidget*>(o);
        if (t != QEvent::Paint) {
            repaintControl(w);
            return false;
        }
        QWidget* focused = markedFocusWidget();
        if (focused == nullptr || (w != focused && !(focused->isAncestorOf(w) &&
                                                     controlOfWidget(w) == controlOfWidget(focused))))
            return false;
        static_cast<QObject*>(w)->event(e);
        paintFocusMark(w, focused);
        return true;
    }

private:
    static void repaintControl(QWidget* w) {
        if (dynamic_cast<FormWindow*>(w->window()) == nullptr) return;
        w->update();
        const Control* c = controlOfWidget(w);
        for (QWidget* part : w->findChildren<QWidget*>())
            if (controlOfWidget(part) == c) part->update();
    }
};

// The focus marks of the running application (made with its first window).
void ensureFocusMarks() {
    static QPointer<FocusMarks> marks;
    if (marks || QApplication::instance() == nullptr) return;
    marks = new FocusMarks(QApplication::instance());
    QApplication::instance()->installEventFilter(marks);
}

// ---------------------------------------------------------------- labels

// Mouse presses, moves and releases in twips, and the click that a release inside the control
// makes, for a widget whose control has mouse handlers and click handlers (labels and images).
template <class Base, class Control>
class MouseClicks : public Base {
protected:
    virtual Control* mouseTarget() const = 0;

    void mouse(QMouseEvent* e) {
        Control* c = mouseTarget();
        if (!c) return;
        sendTwipsMouse(handlerFor(e->type(), c->onMouseDown, c->onMouseMove, c->onMouseUp), e);
    }
    void mousePressEvent(QMouseEvent* e) override { mouse(e); }
    void mouseMoveEvent(QMouseEvent* e) override { mouse(e); }
    void mouseReleaseEvent(QMouseEvent* e) override {
        // The release that ends a double-click is no click.
        const bool afterDouble = std::exchange(afterDouble_, false);
        QPointer<QWidget> self(this);
        mouse(e);
        if (!self || afterDouble) return;
        Control* c = mouseTarget();
        if (c && this->rect().contains(e->position().toPoint())) c->userClick();
    }
    void mouseDoubleClickEvent(QMouseEvent*) override {
        afterDouble_ = true;
        if (Control* c = mouseTarget()) c->userDblClick();
    }

private:
    bool afterDouble_ = false;
};

class LabelWidget : public MouseClicks<QLabel, Label> {
public:
    Label* label = nullptr;
    LabelWidget() { setMouseTracking(true); }

protected:
    Label* mouseTarget() const override { return label; }
};

class LabelPeer : public WidgetPeer<LabelWidget> {
public:
    explicit LabelPeer(Label& l) : WidgetPeer(l, new LabelWidget), l_(l) {
        w_->label = &l;
        w_->setTextFormat(Qt::PlainText);
    }
    ~LabelPeer() override {
        if (w_) w_->label = nullptr;
    }
    void sync() override {
        if (!w_) return;
        w_->setText(qs(l_.caption()));
        w_->setFont(qt::toQFont(l_.font()));
        QPalette pal = w_->palette();
        pal.setColor(QPalette::WindowText, qc(l_.foreColor()));
        pal.setColor(QPalette::Window, qc(l_.backColor()));
        w_->setPalette(pal);
        w_->setAutoFillBackground(!l_.transparent());
        w_->setAlignment(alignOf(l_.alignment()) | Qt::AlignTop);
        w_->setWordWrap(l_.wordWrap());
        w_->setFrameStyle(l_.border() ? (QFrame::StyledPanel | QFrame::Sunken) : QFrame::NoFrame);
        syncBase();
        if (l_.autoSize()) w_->resize(w_->sizeHint());
    }

private:
    Label& l_;
};

// ---------------------------------------------------------------- text boxes

// Offers a typed character to the box's key handler: true when the key is dropped; `replaced`
// gets another character when the handler changed it.
bool offerKey(TextBox* tb, QKeyEvent* e, int& replaced) {
    replaced = -1;
    if (!tb || !tb->onKeyPress) return false;
    int code = -1;
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter)
        code = 13;
    else if (e->key() == Qt::Key_Backspace)
        code = 8;
    else if (e->key() == Qt::Key_Escape)
        code = 27;
    else if (!e->text().isEmpty() && e->text().size() <= 2 && !(e->modifiers() & Qt::ControlModifier)) {
        const uint cp = e->text().toUcs4().value(0);
        if (cp >= 32) code = static_cast<int>(cp);
    }
    if (code < 0) return false;
    int k = code;
    tb->onKeyPress(k);
    if (k == 0) return true;
    if (k != code) replaced = k;
    return false;
}

// The key event that types `code` in place of the original key.
QKeyEvent replacementKey(const QKeyEvent* e, int code) {
    if (code == 8) return QKeyEvent(QEvent::KeyPress, Qt::Key_Backspace, e->modifiers());
    if (code == 13) return QKeyEvent(QEvent::KeyPress, Qt::Key_Return, e->modifiers());
    const char32_t cp = static_cast<char32_t>(code);
    return QKeyEvent(QEvent::KeyPress, Qt::Key_unknown, e->modifiers(), QString::fromUcs4(&cp, 1));
}

// A text box's editor, one line or many: keys go to the box's key handlers first (which may eat
// a key or put another in its place), focus and double-clicks are told to the box.
template <class Editor>
class TextBoxWidget : public Editor {
public:
    using Editor::Editor;
    TextBox* box = nullptr;

protected:
    void keyPressEvent(QKeyEvent* e) override {
        // Up and Down step the box's spinner, as its arrows do.
        if (offerNavigationKey(box, e)) return;
        QPointer<QWidget> self(this);
        int replaced = -1;
        if (offerKey(box, e, replaced)) {
            e->accept();
            return;
        }
        if (!self) return;
        if (replaced >= 0) {
            QKeyEvent k = replacementKey(e, replaced);
            Editor::keyPressEvent(&k);
            // A one-line box passes a replacement key it leaves unused on to its window, as any key.
            if constexpr (std::is_same_v<Editor, QLineEdit>) e->setAccepted(k.isAccepted());
            return;
        }
        Editor::keyPressEvent(e);
    }
    void focusInEvent(QFocusEvent* e) override {
        Editor::focusInEvent(e);
        if (box) box->userFocus(true);
    }
    void focusOutEvent(QFocusEvent* e) override {
        Editor::focusOutEvent(e);
        if (box) box->userFocus(false);
    }
    void mouseDoubleClickEvent(QMouseEvent* e) override {
        QPointer<QWidget> self(this);
        Editor::mouseDoubleClickEvent(e);
        if (self && box && box->onDblClick) box->onDblClick();
    }
};

using LineWidget = TextBoxWidget<QLineEdit>;
using PlainWidget = TextBoxWidget<QPlainTextEdit>;

class LinePeer : public WidgetPeer<LineWidget> {
public:
    // Made in its container, so that it lays out its text in the window's font from the start.
    explicit LinePeer(TextBox& t) : WidgetPeer(t, new LineWidget(containerFor(t))), t_(t) {
        w_->box = &t;
        auto alive = alive_;
        QObject::connect(w_, &QLineEdit::textEdited, w_, [this, alive](const QString& text) {
            if (!*alive) return;
            t_.userSelect(w_->cursorPosition(), 0);
            userThenSync(alive, this, [&] { t_.userSetText(text.toStdString()); });
        });
        auto selMoved = [this, alive] {
            if (!*alive || syncing_ || !w_) return;
            if (w_->hasSelectedText())
                t_.userSelect(w_->selectionStart(), w_->selectedText().size());
            else
                t_.userSelect(w_->cursorPosition(), 0);
        };
        QObject::connect(w_, &QLineEdit::cursorPositionChanged, w_, selMoved);
        QObject::connect(w_, &QLineEdit::selectionChanged, w_, selMoved);
    }
    ~LinePeer() override {
        if (w_) w_->box = nullptr;
    }
    void sync() override {
        if (!w_) return;
        syncing_ = true;
        const QSignalBlocker block(w_.data());
        const QString text = qs(t_.text());
        if (w_->text() != text) w_->setText(text);
        const int ws = w_->hasSelectedText() ? w_->selectionStart() : w_->cursorPosition();
        const int wl = w_->hasSelectedText() ? static_cast<int>(w_->selectedText().size()) : 0;
        if (ws != t_.selStart() || wl != t_.selLength()) {
            if (t_.selLength() > 0)
                w_->setSelection(t_.selStart(), t_.selLength());
            else
                w_->setCursorPosition(t_.selStart());
        }
        w_->setReadOnly(t_.locked());
        w_->setFont(qt::toQFont(t_.font()));
        QPalette pal = w_->palette();
        pal.setColor(QPalette::Text, qc(t_.foreColor()));
        pal.setColor(QPalette::Base, qc(t_.backColor()));
        w_->setPalette(pal);
        w_->setAlignment(alignOf(t_.alignment()) | Qt::AlignVCenter);
        syncBase();
        syncing_ = false;
    }

private:
    TextBox& t_;
};

class PlainPeer : public WidgetPeer<PlainWidget> {
public:
    explicit PlainPeer(TextBox& t) : WidgetPeer(t, new PlainWidget(containerFor(t))), t_(t) {
        w_->box = &t;
        w_->setLineWrapMode(QPlainTextEdit::WidgetWidth);
        auto alive = alive_;
        QObject::connect(w_, &QPlainTextEdit::textChanged, w_, [this, alive] {
            if (!*alive || syncing_ || !w_) return;
            userThenSync(alive, this, [&] { t_.userSetText(fromWidgetText(w_->toPlainText())); });
        });
    }
    ~PlainPeer() override {
        if (w_) w_->box = nullptr;
    }
    void sync() override {
        if (!w_) return;
        syncing_ = true;
        const QSignalBlocker block(w_.data());
        const QString text = toWidgetText(t_.text());
        if (w_->toPlainText() != text) w_->setPlainText(text);
        w_->setReadOnly(t_.locked());
        w_->setFont(qt::toQFont(t_.font()));
        QPalette pal = w_->palette();
        pal.setColor(QPalette::Text, qc(t_.foreColor()));
        pal.setColor(QPalette::Base, qc(t_.backColor()));
        w_->setPalette(pal);
        syncBase();
        syncing_ = false;
    }

private:
    TextBox& t_;
};

// ---------------------------------------------------------------- buttons, frames, choices

// A command button: Enter presses the button that holds the focus (the form's default button
// takes Enter only while the focus is on a control that is not a button). The default button's
// look goes with that: it is on the default button while no other button holds the focus, and on
// the focused button while one does.
class ButtonWidget : public QPushButton {
public:
    CommandButton* button = nullptr;

    // The default button's look for every button of the window; `losing` is losing the focus.
    static void showDefaultLooks(QWidget* window, const QWidget* losing = nullptr) {
        QWidget* f = window->focusWidget();
        const bool buttonFocused = f != losing && dynamic_cast<ButtonWidget*>(f) != nullptr;
        for (QPushButton* p : window->findChildren<QPushButton*>())
            if (auto* b = dynamic_cast<ButtonWidget*>(p))
                b->setDefault(buttonFocused ? b == f : b->button != nullptr && b->button->isDefault());
    }

protected:
    void keyPressEvent(QKeyEvent* e) override {
        if (isEnterKey(e)) {
            e->accept();
            click();
            return;
        }
        QPushButton::keyPressEvent(e);
    }
    void focusInEvent(QFocusEvent* e) override {
        QPushButton::focusInEvent(e);
        showDefaultLooks(window());
    }
    void focusOutEvent(QFocusEvent* e) override {
        QPushButton::focusOutEvent(e);
        showDefaultLooks(window(), this);
    }
};

class ButtonPeer : public WidgetPeer<ButtonWidget> {
public:
    explicit ButtonPeer(CommandButton& b) : WidgetPeer(b, new ButtonWidget), b_(b) {
        w_->button = &b;
        w_->setAutoDefault(false);
        auto alive = alive_;
        QObject::connect(w_, &QPushButton::clicked, w_, [this, alive] {
            if (*alive) b_.userClick();
        });
    }
    ~ButtonPeer() override {
        if (w_) w_->button = nullptr;
    }
    void sync() override {
        if (!w_) return;
        w_->setText(qs(b_.caption()));
        w_->setFont(qt::toQFont(b_.font()));
        syncBase();
        ButtonWidget::showDefaultLooks(w_->window());
    }

private:
    CommandButton& b_;
};

class FramePeer : public WidgetPeer<QGroupBox> {
public:
    explicit FramePeer(Frame& f) : WidgetPeer(f, new QGroupBox), f_(f) {}
    QWidget* container() override { return w_; }
    void sync() override {
        if (!w_) return;
        w_->setTitle(qs(f_.caption()));
        w_->setFont(qt::toQFont(f_.font()));
        syncBase();
    }

private:
    Frame& f_;
};

// An option button or check box takes a click anywhere on its rectangle, as the window system
// the program was made for has it (the style's own would take it on the mark and caption only).
template <class Box>
class WholeRectButton : public Box {
protected:
    bool hitButton(const QPoint& pos) const override { return this->rect().contains(pos); }
};

class OptionPeer : public WidgetPeer<WholeRectButton<QRadioButton>> {
public:
    explicit OptionPeer(OptionButton& o) : WidgetPeer(o, new WholeRectButton<QRadioButton>), o_(o) {
        w_->setAutoExclusive(false);  // the group's rule is ours
        auto alive = alive_;
        QObject::connect(w_, &QRadioButton::clicked, w_, [this, alive] {
            if (*alive) userThenSync(alive, this, [&] { o_.userClick(); });
        });
    }
    void sync() override {
        if (!w_) return;
        const QSignalBlocker block(w_.data());
        w_->setText(qs(o_.caption()));
        w_->setFont(qt::toQFont(o_.font()));
        w_->setChecked(o_.value());
        syncBase();
    }

private:
    OptionButton& o_;
};

class CheckPeer : public WidgetPeer<WholeRectButton<QCheckBox>> {
public:
    explicit CheckPeer(CheckBox& c) : WidgetPeer(c, new WholeRectButton<QCheckBox>), c_(c) {
        auto alive = alive_;
        // A click, a key and the accessibility toggle action all toggle the box (the last one
        // without a click signal); the peer's own updates are blocked in sync().
        QObject::connect(w_, &QCheckBox::toggled, w_, [this, alive] {
            if (*alive) userThenSync(alive, this, [&] { c_.userClick(); });
        });
    }
    void sync() override {
        if (!w_) return;
        const QSignalBlocker block(w_.data());
        w_->setText(qs(c_.caption()));
        w_->setFont(qt::toQFont(c_.font()));
        w_->setTristate(c_.value() == 2);
        w_->setCheckState(c_.value() == 2 ? Qt::PartiallyChecked : c_.value() == 1 ? Qt::Checked : Qt::Unchecked);
        syncBase();
    }

private:
    CheckBox& c_;
};

// ---------------------------------------------------------------- menus

class MenuPeer : public QtPeer {
public:
    explicit MenuPeer(MenuItem& m) : QtPeer(m), m_(m) {
        const bool hasChildren = !m.children().empty();
        QtPeer* parentPeer = peerOf(m.parent());
        auto* formPeer = dynamic_cast<FormPeer*>(parentPeer);
        QWidget* host = nullptr;
        if (formPeer)
            host = formPeer->menuBar();
        else if (parentPeer)
            host = parentPeer->submenu();
        if (hasChildren) {
            menu_ = new QMenu(host);
            action_ = menu_->menuAction();
        } else {
            action_ = new QAction(host);
        }
        action_->setObjectName(qs(m.name()));
        if (menu_) menu_->setObjectName(qs(m.name()));
        if (host) host->addAction(action_);
        wire();
    }
    ~MenuPeer() override {
        if (action_) {
            QObject::disconnect(action_, nullptr, action_, nullptr);  // the peer's own connections only
            action_->setVisible(false);
        }
        if (menu_)
            menu_->deleteLater();  // its action goes with it
        else if (action_)
            action_->deleteLater();
    }

    QMenu* submenu() override {
        if (!menu_ && action_) {
            // A leaf that got items of its own becomes a submenu.
            menu_ = new QMenu(qobject_cast<QWidget*>(action_->parent()));
            action_->setMenu(menu_.data());
            QObject::connect(menu_, &QMenu::aboutToShow, menu_, [this, alive = alive_] {
                if (*alive) m_.userClick();
            });
        }
        return menu_;
    }

    void sync() override {
        if (!action_) return;
        syncing_ = true;
        const QSignalBlocker block(action_.data());
        if (m_.caption() == "-") {
            action_->setSeparator(true);
        } else {
            action_->setSeparator(false);
            action_->setText(qs(m_.caption()));
        }
        // The mark is only ever set from the state: a click that toggles it is put back.
        action_->setCheckable(m_.checked() && !menu_);
        action_->setChecked(m_.checked() && !menu_);
        // An item of a disabled menu is disabled too, so that no path (the keyboard, a screen
        // reader) can trigger it.
        action_->setEnabled(m_.enabledInTree());
        action_->setVisible(m_.visible());
        syncing_ = false;
        for (Control* item : m_.children())
            if (Peer* p = item->peer()) p->sync();
    }

    QAction* action() const { return action_; }

private:
    // The window of the form the menu belongs to.
    QWidget* formWindow() {
        Form* f = m_.form();
        auto* fp = f ? dynamic_cast<FormPeer*>(f->peer()) : nullptr;
        return fp ? fp->window() : nullptr;
    }

    void wire() {
        auto alive = alive_;
        if (menu_) {
            // Opening a menu is its click.
            QObject::connect(menu_, &QMenu::aboutToShow, menu_, [this, alive] {
                if (*alive) m_.userClick();
            });
        } else {
            QObject::connect(action_, &QAction::triggered, action_, [this, alive] {
                if (!*alive) return;
                // A menu of a window that a modal one blocks answers no path (a screen reader's
                // included), as it answers no click.
                if (qt::blockedByModalWindow(formWindow())) return;
                // Nor does one of a window that is not on screen.
                if (Form* f = m_.form(); f != nullptr && !f->isVisible()) return;
                userThenSync(alive, this, [&] { m_.userClick(); });
            });
        }
    }

    MenuItem& m_;
    QPointer<QAction> action_;
    QPointer<QMenu> menu_;
};

// ---------------------------------------------------------------- spinners

class SpinnerWidget : public QWidget {
public:
    explicit SpinnerWidget(bool horizontal) : horizontal_(horizontal) {
        towardsMin = new QToolButton(this);
        towardsMax = new QToolButton(this);
        towardsMin->setArrowType(horizontal ? Qt::LeftArrow : Qt::UpArrow);
        towardsMax->setArrowType(horizontal ? Qt::RightArrow : Qt::DownArrow);
        for (QToolButton* b : {towardsMin, towardsMax}) {
            b->setAutoRepeat(true);
            b->setAutoRepeatDelay(400);
            b->setAutoRepeatInterval(60);
            b->setFocusPolicy(Qt::NoFocus);
        }
    }
    QToolButton* towardsMin;
    QToolButton* towardsMax;
    Spinner* spinner = nullptr;

protected:
    void resizeEvent(QResizeEvent*) override {
        const int w = width(), h = height();
        if (horizontal_) {
            towardsMin->setGeometry(0, 0, w / 2, h);
            towardsMax->setGeometry(w / 2, 0, w - w / 2, h);
        } else {
            towardsMin->setGeometry(0, 0, w, h / 2);
            towardsMax->setGeometry(0, h / 2, w, h - h / 2);
        }
    }
    // A spinner that has the focus (one without a box) steps with the arrow keys.
    void keyPressEvent(QKeyEvent* e) override {
        if (offerNavigationKey(spinner, e)) return;
        QWidget::keyPressEvent(e);
    }

private:
    bool horizontal_;
};

class SpinnerPeer : public WidgetPeer<SpinnerWidget> {
public:
    explicit SpinnerPeer(Spinner& s)
        : WidgetPeer(s, new SpinnerWidget(s.orientation() == Spinner::Orientation::Horizontal)), s_(s) {
        w_->spinner = &s;
        auto alive = alive_;
        QObject::connect(w_->towardsMin, &QToolButton::clicked, w_, [this, alive] {
            if (*alive) s_.userStep(-1);
        });
        QObject::connect(w_->towardsMax, &QToolButton::clicked, w_, [this, alive] {
            if (*alive) s_.userStep(+1);
        });
    }
    ~SpinnerPeer() override {
        if (w_) w_->spinner = nullptr;
    }
    void sync() override {
        if (!w_) return;
        // Each arrow is named by the spinner and its arrow, so that a screen reader tells them
        // apart and knows what they step.
        const QString name = qs(s_.accessibleName());
        const bool horizontal = s_.orientation() == Spinner::Orientation::Horizontal;
        const QString minArrow = horizontal ? QStringLiteral(u" \u25C0") : QStringLiteral(u" \u25B2");
        const QString maxArrow = horizontal ? QStringLiteral(u" \u25B6") : QStringLiteral(u" \u25BC");
        const QString towardsMin = name.isEmpty() ? QString() : name + minArrow;
        const QString towardsMax = name.isEmpty() ? QString() : name + maxArrow;
        if (w_->towardsMin->accessibleName() != towardsMin) w_->towardsMin->setAccessibleName(towardsMin);
        if (w_->towardsMax->accessibleName() != towardsMax) w_->towardsMax->setAccessibleName(towardsMax);
        syncBase();
    }

private:
    Spinner& s_;
};

// ---------------------------------------------------------------- scroll bars

// A scroll bar whose keys go to the control, which moves them the way its arrows go (the
// toolkit's own keys run against the arrows).
class ScrollWidget : public QScrollBar {
public:
    ScrollWidget() : QScrollBar(Qt::Horizontal) {}
    ScrollBar* bar = nullptr;

protected:
    void keyPressEvent(QKeyEvent* e) override {
        if (offerNavigationKey(bar, e)) return;
        QScrollBar::keyPressEvent(e);
    }
};

// The widget shows the control's value; every move the user makes (an arrow, the track, a key,
// the thumb released) goes to the control, which takes it or not. Dragging does not track: the
// thumb's place counts once it is released.
class ScrollPeer : public WidgetPeer<ScrollWidget> {
public:
    explicit ScrollPeer(ScrollBar& s) : WidgetPeer(s, new ScrollWidget), s_(s) {
        w_->bar = &s;
        w_->setTracking(false);
        auto alive = alive_;
        QObject::connect(w_, &QAbstractSlider::actionTriggered, w_, [this, alive](int action) {
            if (!*alive || syncing_) return;
            // The widget's "add" raises its value, as the control's right arrow does.
            const int up = s_.raisingDirection();
            switch (action) {
            case QAbstractSlider::SliderSingleStepAdd: pending_ = [this, up] { s_.userStep(up); }; break;
            case QAbstractSlider::SliderSingleStepSub: pending_ = [this, up] { s_.userStep(-up); }; break;
            case QAbstractSlider::SliderPageStepAdd: pending_ = [this, up] { s_.userPage(up); }; break;
            case QAbstractSlider::SliderPageStepSub: pending_ = [this, up] { s_.userPage(-up); }; break;
            default: pending_ = nullptr; break;
            }
        });
        // The widget has moved its own value by then; the control's rule decides what it becomes.
        QObject::connect(w_, &QAbstractSlider::valueChanged, w_, [this, alive](int v) {
            if (!*alive || syncing_) return;
            auto step = std::exchange(pending_, nullptr);
            userThenSync(alive, this, [&] {
                if (step)
                    step();
                else
                    s_.userRelease(v);
            });
        });
    }
    ~ScrollPeer() override {
        if (w_) w_->bar = nullptr;
    }
    void sync() override {
        if (!w_) return;
        syncing_ = true;
        const QSignalBlocker block(w_.data());
        w_->setRange(std::min(s_.min(), s_.max()), std::max(s_.min(), s_.max()));
        w_->setSingleStep(std::max(1, s_.smallChange()));
        w_->setPageStep(std::max(1, s_.largeChange()));
        w_->setValue(s_.value());
        w_->setSliderPosition(s_.value());
        syncBase();
        syncing_ = false;
    }

private:
    ScrollBar& s_;
    std::function<void()> pending_;
};

// ---------------------------------------------------------------- progress and status bars

// A progress bar that answers a click (the rating bars choose a type and character).
class ProgressWidget : public QProgressBar {
public:
    ProgressBar* bar = nullptr;

protected:
    void mouseReleaseEvent(QMouseEvent* e) override {
        QPointer<ProgressWidget> self(this);
        QProgressBar::mouseReleaseEvent(e);
        if (self && bar && e->button() == Qt::LeftButton && rect().contains(e->position().toPoint()))
            bar->userClick();
    }
    void keyPressEvent(QKeyEvent* e) override {
        if (bar && isPressKey(e)) {
            e->accept();
            bar->userClick();
            return;
        }
        QProgressBar::keyPressEvent(e);
    }
    // As the toolkit paints it, from the kept image of the bar's look.
    void paintEvent(QPaintEvent*) override {
        QStyleOptionProgressBar option;
        initStyleOption(&option);
        QPainter p(this);
        qt::paintProgressBar(*this, p, option);
    }
};

class ProgressPeer : public WidgetPeer<ProgressWidget> {
public:
    explicit ProgressPeer(ProgressBar& p) : WidgetPeer(p, new ProgressWidget), p_(p) {
        w_->bar = &p;
        focusPolicy_ = Qt::TabFocus;
        w_->setRange(0, 1000);
        w_->setTextVisible(false);
    }
    void sync() override {
        if (!w_) return;
        const double span = p_.max() - p_.min();
        const double f = span != 0 ? (p_.value() - p_.min()) / span : 0.0;
        w_->setValue(static_cast<int>(std::lround(std::clamp(f, 0.0, 1.0) * 1000)));
        syncBase();
    }

private:
    ProgressBar& p_;
};

class StatusPeer : public WidgetPeer<QLabel> {
public:
    explicit StatusPeer(StatusBar& s) : WidgetPeer(s, new QLabel), s_(s) {
        w_->setTextFormat(Qt::PlainText);
        w_->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
        w_->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        w_->setMargin(2);
        w_->setIndent(4);
    }
    void sync() override {
        if (!w_) return;
        w_->setText(qs(s_.text()));
        w_->setFont(qt::toQFont(s_.font()));
        syncBase();
        w_->raise();
    }

private:
    StatusBar& s_;
};

// ---------------------------------------------------------------- pictures

// A picture that Space or Enter presses as a click does; its focus mark (see FocusMarks) comes
// and goes with the focus.
template <class Box>
class PressablePicture : public QWidget {
public:
    Box* box = nullptr;

protected:
    void keyPressEvent(QKeyEvent* e) override {
        if (box && isPressKey(e)) {
            e->accept();
            box->userKeyPress();
            return;
        }
        QWidget::keyPressEvent(e);
    }
    void focusInEvent(QFocusEvent*) override { update(); }
    void focusOutEvent(QFocusEvent*) override { update(); }
};

// The picture is rendered to pixels when the widget is first painted at its size (a hidden
// holder never is); stretched to another size it is drawn anew from its vector form.
class ImageWidget : public MouseClicks<PressablePicture<ImageBox>, ImageBox> {
public:
    Picture picture;
    ImageWidget() { setMouseTracking(true); }

protected:
    void paintEvent(QPaintEvent*) override {
        if (!box) return;
        QPainter p(this);
        if (!picture.isNull()) {
            if (box->stretch()) {
                p.setRenderHint(QPainter::SmoothPixmapTransform);
                if (!qt::paintVectorPicture(p, picture, QRectF(rect()))) p.drawImage(rect(), qt::imageOf(picture));
            } else {
                p.drawImage(0, 0, qt::imageOf(picture));
            }
        }
        if (box->borderStyle() == 1) qDrawShadePanel(&p, rect(), palette(), true, 1);
    }
    ImageBox* mouseTarget() const override { return box; }
};

class ImagePeer : public WidgetPeer<ImageWidget> {
public:
    explicit ImagePeer(ImageBox& b) : WidgetPeer(b, new ImageWidget), b_(b) {
        w_->box = &b;
        focusPolicy_ = Qt::TabFocus;
    }
    ~ImagePeer() override {
        if (w_) w_->box = nullptr;
    }
    void sync() override {
        if (!w_) return;
        w_->picture = b_.picture();
        syncBase();
        w_->update();
    }

private:
    ImageBox& b_;
};

class PictureWidget : public PressablePicture<PictureBox> {
public:
    PictureWidget() {
        setMouseTracking(true);
        setAttribute(Qt::WA_OpaquePaintEvent);
    }
    int border() const { return box && box->borderStyle() == 1 ? 2 : 0; }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        if (!box) return;
        const int b = border();
        p.fillRect(rect(), qc(box->backColor()));
        p.drawImage(b, b, qt::imageOf(box->visibleImage()));
        if (b) qDrawShadePanel(&p, rect(), palette(), true, 2);
    }
    void mouse(QMouseEvent* e, int kind) {
        if (!box) return;
        const QPointF pos = e->position();
        box->userMouse(kind, buttonOf(e), shiftOf(e->modifiers()), pos.x() - border(), pos.y() - border());
    }
    void mousePressEvent(QMouseEvent* e) override { mouse(e, 0); }
    void mouseMoveEvent(QMouseEvent* e) override { mouse(e, 1); }
    void mouseReleaseEvent(QMouseEvent* e) override {
        // The release that ends a double-click is no click.
        const bool afterDouble = std::exchange(afterDouble_, false);
        QPointer<PictureWidget> self(this);
        mouse(e, 2);
        if (self && !afterDouble && box && rect().contains(e->position().toPoint())) box->userClick();
    }
    void mouseDoubleClickEvent(QMouseEvent*) override {
        afterDouble_ = true;
        if (box) box->userDblClick();
    }

private:
    bool afterDouble_ = false;
};

class PicturePeer : public WidgetPeer<PictureWidget> {
public:
    explicit PicturePeer(PictureBox& b) : WidgetPeer(b, new PictureWidget), b_(b) {
        w_->box = &b;
        focusPolicy_ = Qt::TabFocus;
    }
    ~PicturePeer() override {
        if (w_) w_->box = nullptr;
    }
    QWidget* container() override { return w_; }
    QPoint childOrigin() const override { return w_ ? QPoint(w_->border(), w_->border()) : QPoint(); }
    void repaint() override {
        if (w_) w_->update();
    }
    void sync() override {
        if (!w_) return;
        w_->setCursor(b_.mousePointer() == MousePointer::SizeWE ? Qt::SizeHorCursor : Qt::ArrowCursor);
        syncBase();
        w_->update();
    }

private:
    PictureBox& b_;
};

// ---------------------------------------------------------------- timers

class TimerPeer : public QtPeer {
public:
    explicit TimerPeer(Timer& t) : QtPeer(t), t_(t), timer_(new QTimer) {
        timer_->setObjectName(qs(t.name()));
        auto alive = alive_;
        QObject::connect(timer_, &QTimer::timeout, timer_, [this, alive] {
            if (*alive) t_.tick();
        });
    }
    ~TimerPeer() override {
        if (timer_) {
            timer_->stop();
            timer_->deleteLater();
        }
    }
    void sync() override {
        if (!timer_) return;
        const bool run = t_.enabled() && t_.interval() > 0;
        if (!run) {
            timer_->stop();
        } else if (!timer_->isActive() || timer_->interval() != t_.interval()) {
            timer_->start(t_.interval());
        }
    }

private:
    Timer& t_;
    QPointer<QTimer> timer_;
};

// ---------------------------------------------------------------- the factory

std::unique_ptr<QtPeer> makePeer(Control& c) {
    if (auto* f = dynamic_cast<Form*>(&c)) return std::make_unique<FormPeer>(*f);
    if (auto* x = dynamic_cast<Label*>(&c)) return std::make_unique<LabelPeer>(*x);
    if (auto* x = dynamic_cast<TextBox*>(&c)) {
        if (x->multiLine()) return std::make_unique<PlainPeer>(*x);
        return std::make_unique<LinePeer>(*x);
    }
    if (auto* x = dynamic_cast<CommandButton*>(&c)) return std::make_unique<ButtonPeer>(*x);
    if (auto* x = dynamic_cast<Frame*>(&c)) return std::make_unique<FramePeer>(*x);
    if (auto* x = dynamic_cast<OptionButton*>(&c)) return std::make_unique<OptionPeer>(*x);
    if (auto* x = dynamic_cast<CheckBox*>(&c)) return std::make_unique<CheckPeer>(*x);
    if (auto* x = dynamic_cast<MenuItem*>(&c)) return std::make_unique<MenuPeer>(*x);
    if (auto* x = dynamic_cast<Spinner*>(&c)) return std::make_unique<SpinnerPeer>(*x);
    if (auto* x = dynamic_cast<ScrollBar*>(&c)) return std::make_unique<ScrollPeer>(*x);
    if (auto* x = dynamic_cast<ProgressBar*>(&c)) return std::make_unique<ProgressPeer>(*x);
    if (auto* x = dynamic_cast<StatusBar*>(&c)) return std::make_unique<StatusPeer>(*x);
    if (auto* x = dynamic_cast<ImageBox*>(&c)) return std::make_unique<ImagePeer>(*x);
    if (auto* x = dynamic_cast<PictureBox*>(&c)) return std::make_unique<PicturePeer>(*x);
    if (auto* x = dynamic_cast<Timer*>(&c)) return std::make_unique<TimerPeer>(*x);
    return nullptr;
}

}  // namespace

void attachPeerTree(Control& c) {
    if (!Application::exists()) return;
    ensureFocusMarks();
    if (!c.peer()) {
        if (!dynamic_cast<Form*>(&c) && !peerOf(c.parent())) return;
        std::unique_ptr<QtPeer> p = makePeer(c);
        if (!p) return;
        c.attachPeer(std::move(p));
    }
    // A copy: a child's peer may not change the list, but be safe against it.
    const std::vector<Control*> kids = c.children();
    for (Control* k : kids) attachPeerTree(*k);
    if (dynamic_cast<Form*>(&c)) c.peer()->sync();  // with the menu bar in place
}

void adoptNewControl(Control& c) {
    if (!Application::exists()) return;
    if (peerOf(c.parent())) attachPeerTree(c);
}

WindowRect windowRectFor(Rect outer, int menuBar, FrameMargins placement, FrameMargins sizing) {
    const int width = std::max(0, px(outer.width) - sizing.left - sizing.right);
    const int client = std::max(0, px(outer.height) - sizing.top - sizing.bottom - menuBar);
    return {px(outer.left) + placement.left, px(outer.top) + placement.top, width, client + menuBar};
}

Rect outerRectFor(WindowRect window, FrameMargins placement, FrameMargins sizing) {
    return {(window.x - placement.left) * kTpp, (window.y - placement.top) * kTpp,
            (window.width + sizing.left + sizing.right) * kTpp, (window.height + sizing.top + sizing.bottom) * kTpp};
}

void simulateLateWindowFrames(std::optional<FrameMargins> frame) {
    g_simulatedFrame = frame;
    if (qApp)
        if (QObject* memory = qApp->findChild<QObject*>(kFrameMemoryName, Qt::FindDirectChildrenOnly))
            delete memory;
}

}  // namespace ui::detail
