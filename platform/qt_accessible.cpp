// Accessibility of the controls. The toolkit's own interfaces act on the widget alone (a toggle
// flips the widget's mark without telling the control, a press clicks later by a timer, a picture
// has no action at all), so the controls that answer clicks get interfaces of ours: their name is
// the control's accessible name, their state comes from the control, and their action runs the
// control's click, the very path a mouse click takes, and then brings the widget up to date.
#include "platform/qt_internal_accessible.h"

#include <algorithm>

#include <QAccessible>
#include <QAccessibleValueInterface>
#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QHash>
#include <QSet>
#include <QPointer>
#include <QRegularExpression>
#include <QVariant>
#include <QWidget>
#include <QWindow>

#include "platform/controls.h"
#include "platform/qt_peers_internal.h"

namespace ui::qt {

namespace {

// The controls by their widgets: an entry whose widget has gone, and another been made at its
// address, is told by its guard.
struct Binding {
    QPointer<QWidget> widget;
    Control* control = nullptr;
};
QHash<const QWidget*, Binding>& bindings() {
    static QHash<const QWidget*, Binding> table;
    return table;
}

// The widgets the toolkit asked for an interface before they were tied to their controls (a
// screen reader that listens may ask while a widget is being made): only these can have an
// interface of the toolkit's own that must give way to ours.
QSet<const QObject*>& askedBeforeTie() {
    static QSet<const QObject*> asked;
    return asked;
}

QString qs(const std::string& s) { return QString::fromStdString(s); }

// The kinds of control whose widgets get our interface.
enum class Kind { None, Option, Check, Button, Image, Picture, Progress, Scroll, Spinner };

Kind kindOf(const Control* c) {
    if (dynamic_cast<const OptionButton*>(c)) return Kind::Option;
    if (dynamic_cast<const CheckBox*>(c)) return Kind::Check;
    if (dynamic_cast<const CommandButton*>(c)) return Kind::Button;
    if (dynamic_cast<const ImageBox*>(c)) return Kind::Image;
    if (dynamic_cast<const PictureBox*>(c)) return Kind::Picture;
    if (dynamic_cast<const ProgressBar*>(c)) return Kind::Progress;
    if (dynamic_cast<const ScrollBar*>(c)) return Kind::Scroll;
    if (dynamic_cast<const Spinner*>(c)) return Kind::Spinner;
    return Kind::None;
}

// Whether the control answers a click at all (a picture or a bar only when it has a handler).
bool clickable(Control* c) {
    switch (kindOf(c)) {
    case Kind::Option:
    case Kind::Check:
    case Kind::Button: return true;
    case Kind::Image: return static_cast<bool>(static_cast<ImageBox*>(c)->onClick);
    case Kind::Picture: return static_cast<bool>(static_cast<PictureBox*>(c)->onClick);
    case Kind::Progress: return static_cast<bool>(static_cast<ProgressBar*>(c)->onClick);
    case Kind::Scroll:
    case Kind::Spinner:
    case Kind::None: break;
    }
    return false;
}

// Scroll bars and spinners: a value between two limits, stepped by arrows.
bool ranged(Control* c) { return kindOf(c) == Kind::Scroll || kindOf(c) == Kind::Spinner; }

// The arrow press that raises (+1) or lowers (-1) the value of a scroll bar or a spinner.
void stepArrow(Control& c, int sign) {
    if (auto* s = dynamic_cast<ScrollBar*>(&c)) s->userStep(sign * s->raisingDirection());
    if (auto* s = dynamic_cast<Spinner*>(&c)) s->userStep(sign * s->raisingDirection());
}

// Whether the control answers a double-click (pictures only).
bool doubleClickable(Control* c) {
    if (auto* i = dynamic_cast<ImageBox*>(c)) return static_cast<bool>(i->onDblClick);
    if (auto* p = dynamic_cast<PictureBox*>(c)) return static_cast<bool>(p->onDblClick);
    return false;
}

void click(Control& c) {
    switch (kindOf(&c)) {
    case Kind::Option: static_cast<OptionButton&>(c).userClick(); break;
    case Kind::Check: static_cast<CheckBox&>(c).userClick(); break;
    case Kind::Button: static_cast<CommandButton&>(c).userClick(); break;
    case Kind::Image: static_cast<ImageBox&>(c).userClick(); break;
    case Kind::Picture: static_cast<PictureBox&>(c).userClick(); break;
    case Kind::Progress: static_cast<ProgressBar&>(c).userClick(); break;
    case Kind::Scroll:
    case Kind::Spinner:
    case Kind::None: break;
    }
}

void doubleClick(Control& c) {
    if (auto* i = dynamic_cast<ImageBox*>(&c)) i->userDblClick();
    if (auto* p = dynamic_cast<PictureBox*>(&c)) p->userDblClick();
}

// The action of a picture that only answers a double-click (its press runs the double-click),
// and of one that answers both (a second action beside the press).
const QString& doubleClickAction() {
    static const QString name = QStringLiteral("Double-click");
    return name;
}

// True when user input can reach the control behind the widget: the control answers the user
// (enabled and visible with all that holds it), nothing lies over it, and its window is on screen.
bool reachable(Control* c) {
    if (c == nullptr || !c->answersUser() || c->obscured()) return false;
    Form* f = c->form();
    return f == nullptr || f->isVisible();
}

// The panel's lines as one line, for the name a screen reader says first.
QString oneLine(const std::string& text) {
    QStringList lines = QString::fromStdString(text).split(QRegularExpression(QStringLiteral("[\\r\\n]+")),
                                                          Qt::SkipEmptyParts);
    for (QString& l : lines) l = l.simplified();
    return lines.join(QStringLiteral("; "));
}

// Runs the click of the control behind the widget. While the program yields to pending events
// in the middle of its work, no user input is served: the action waits, as a mouse click does,
// until the work is over.
void runAction(const QPointer<QWidget>& widget, void (*what)(Control&)) {
    if (detail::yieldingToEvents()) {
        QMetaObject::invokeMethod(
            QCoreApplication::instance(), [widget, what] { runAction(widget, what); }, Qt::QueuedConnection);
        return;
    }
    Control* c = accessibleControl(widget.data());
    if (!reachable(c) || blockedByModalWindow(widget.data())) return;
    what(*c);
    // The click may have unloaded the form: sync only a widget that still shows its control.
    if (Control* still = accessibleControl(widget.data()))
        if (Peer* p = still->peer()) p->sync();
}

class ControlAccessible : public QAccessibleWidget, public QAccessibleValueInterface {
public:
    explicit ControlAccessible(QWidget* w) : QAccessibleWidget(w) {}

    QAccessible::Role role() const override {
        Control* c = control();
        switch (kindOf(c)) {
        case Kind::Option: return QAccessible::RadioButton;
        case Kind::Check: return QAccessible::CheckBox;
        case Kind::Button: return QAccessible::Button;
        case Kind::Image: return clickable(c) || doubleClickable(c) ? QAccessible::Button : QAccessible::Graphic;
        case Kind::Picture: return clickable(c) || doubleClickable(c) ? QAccessible::Button : QAccessible::Client;
        case Kind::Progress: return QAccessible::ProgressBar;
        case Kind::Scroll: return QAccessible::ScrollBar;
        case Kind::Spinner: return QAccessible::SpinBox;
        case Kind::None: break;
        }
        return QAccessibleWidget::role();
    }

    QString text(QAccessible::Text t) const override {
        Control* c = control();
        if (c == nullptr) return QAccessibleWidget::text(t);
        if (t == QAccessible::Name) {
            // A control with text of its own (a value panel) is named with it, so that the
            // reader says the lines at once.
            const std::string text = c->accessibleText();
            if (text.empty()) return qs(c->accessibleName());
            const QString lines = oneLine(text);
            return c->accessibleName().empty() ? lines : qs(c->accessibleName()) + QStringLiteral(": ") + lines;
        }
        if (t == QAccessible::Description) {
            const std::string text = c->accessibleText();
            if (!text.empty()) return qs(text);
        }
        if (t == QAccessible::Value && kindOf(c) == Kind::Progress)
            return QString::number(static_cast<ProgressBar*>(c)->value());
        if (t == QAccessible::Value && ranged(c))
            return QString::number(static_cast<RangeControl*>(c)->value());
        return QAccessibleWidget::text(t);
    }

    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        Control* c = control();
        if (c == nullptr) return s;
        if (!c->enabledInTree()) {
            s.disabled = true;
            s.focusable = false;
        }
        if (!c->visibleInTree() || c->obscured() || (c->form() != nullptr && !c->form()->isVisible())) {
            s.invisible = true;
            s.focusable = false;
        }
        if (auto* o = dynamic_cast<OptionButton*>(c)) {
            s.checkable = true;
            s.checked = o->value();
        } else if (auto* k = dynamic_cast<CheckBox*>(c)) {
            s.checkable = true;
            s.checked = k->value() == 1;
            s.checkStateMixed = k->value() == 2;
        }
        return s;
    }

    void* interface_cast(QAccessible::InterfaceType t) override {
        if (t == QAccessible::ValueInterface && (kindOf(control()) == Kind::Progress || ranged(control())))
            return static_cast<QAccessibleValueInterface*>(this);
        return QAccessibleWidget::interface_cast(t);
    }

    // Actions: a toggle for option buttons and check boxes, a press for the rest; either runs
    // the click.
    QStringList actionNames() const override {
        QStringList names;
        Control* c = control();
        if (reachable(c)) {
            const Kind k = kindOf(c);
            if (clickable(c)) names << (k == Kind::Option || k == Kind::Check ? toggleAction() : pressAction());
            if (doubleClickable(c)) names << (clickable(c) ? doubleClickAction() : pressAction());
            if (ranged(c)) names << increaseAction() << decreaseAction();
        }
        names << QAccessibleWidget::actionNames();
        return names;
    }

    void doAction(const QString& name) override {
        Control* c = control();
        const QPointer<QWidget> w(widget());
        if (name == pressAction() || name == toggleAction()) {
            if (c != nullptr && clickable(c))
                runAction(w, click);
            else if (c != nullptr && doubleClickable(c))
                runAction(w, doubleClick);
            return;
        }
        if (name == doubleClickAction()) {
            if (c != nullptr && doubleClickable(c)) runAction(w, doubleClick);
            return;
        }
        if ((name == increaseAction() || name == decreaseAction()) && ranged(c)) {
            if (name == increaseAction())
                runAction(w, [](Control& x) { stepArrow(x, +1); });
            else
                runAction(w, [](Control& x) { stepArrow(x, -1); });
            return;
        }
        QAccessibleWidget::doAction(name);
    }

    QStringList keyBindingsForAction(const QString& name) const override {
        return QAccessibleWidget::keyBindingsForAction(name);
    }

    // A progress bar's and a spinner's value, read only; a scroll bar's, which a screen reader
    // may also set (as a released drag sets it).
    QVariant currentValue() const override {
        if (auto* s = dynamic_cast<RangeControl*>(control())) return QVariant(s->value());
        auto* p = dynamic_cast<ProgressBar*>(control());
        return p ? QVariant(p->value()) : QVariant();
    }
    void setCurrentValue(const QVariant& v) override {
        Control* c = control();
        if (kindOf(c) != Kind::Scroll || !v.canConvert<int>() || !reachable(c) || blockedByModalWindow(widget()))
            return;
        static_cast<ScrollBar*>(c)->userRelease(v.toInt());
        if (Control* still = accessibleControl(widget()))
            if (Peer* p = still->peer()) p->sync();
    }
    QVariant maximumValue() const override {
        if (auto* s = dynamic_cast<RangeControl*>(control())) return QVariant(std::max(s->min(), s->max()));
        auto* p = dynamic_cast<ProgressBar*>(control());
        return p ? QVariant(p->max()) : QVariant();
    }
    QVariant minimumValue() const override {
        if (auto* s = dynamic_cast<RangeControl*>(control())) return QVariant(std::min(s->min(), s->max()));
        auto* p = dynamic_cast<ProgressBar*>(control());
        return p ? QVariant(p->min()) : QVariant();
    }
    QVariant minimumStepSize() const override {
        if (auto* s = dynamic_cast<RangeControl*>(control())) return QVariant(s->smallChange());
        return QVariant();
    }

private:
    Control* control() const { return accessibleControl(widget()); }
};

QAccessibleInterface* controlFactory(const QString&, QObject* object) {
    if (object == nullptr || !object->isWidgetType()) return nullptr;
    auto* w = static_cast<QWidget*>(object);
    Control* c = accessibleControl(w);
    if (c == nullptr) askedBeforeTie().insert(object);
    if (c == nullptr || kindOf(c) == Kind::None) return nullptr;
    return new ControlAccessible(w);
}

}  // namespace

bool blockedByModalWindow(const QWidget* widget) {
    if (widget == nullptr) return false;
    const QWindow* own = widget->window()->windowHandle();
    if (own == nullptr) return false;
    for (const QWindow* m : QGuiApplication::topLevelWindows()) {
        if (m == own || !m->isVisible() || m->modality() == Qt::NonModal) continue;
        // A window that the modal one belongs to (directly or further up) is blocked by it.
        bool ownerOfModal = false;
        for (const QWindow* p = m->transientParent(); p != nullptr; p = p->transientParent())
            if (p == own) ownerOfModal = true;
        if (ownerOfModal) return true;
        if (m->modality() == Qt::ApplicationModal) {
            // Unless this window belongs to the modal one (its own dialogs).
            bool ownedByModal = false;
            for (const QWindow* p = own->transientParent(); p != nullptr; p = p->transientParent())
                if (p == m) ownedByModal = true;
            if (!ownedByModal) return true;
        }
    }
    return false;
}

void installAccessibility() {
    // The toolkit forgets its factories with each application object; a second install of the
    // same one is ignored.
    QAccessible::installFactory(controlFactory);
}

void bindAccessible(QWidget* widget, Control* control) {
    if (widget == nullptr) return;
    bindings().insert(widget, Binding{widget, control});
    // An interface the toolkit made before the tie is dropped, so that the next question gets
    // ours. (Asking whether a screen reader listens would start the toolkit's accessibility
    // service, which connects to the session's message bus: only a question already asked
    // makes that worth its time.)
    if (askedBeforeTie().remove(widget) && kindOf(control) != Kind::None)
        if (QAccessibleInterface* i = QAccessible::queryAccessibleInterface(widget);
            i != nullptr && dynamic_cast<ControlAccessible*>(i) == nullptr)
            QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(i));
}

void unbindAccessible(QWidget* widget) {
    if (widget == nullptr) return;
    bindings().remove(widget);
    askedBeforeTie().remove(widget);
}

Control* accessibleControl(const QWidget* widget) {
    if (widget == nullptr) return nullptr;
    const auto it = bindings().constFind(widget);
    if (it == bindings().constEnd() || it->widget.data() != widget) return nullptr;
    return it->control;
}

}  // namespace ui::qt
