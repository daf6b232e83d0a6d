// Internal to the desktop layer: the accessibility side of the widgets. A screen reader (or a
// test driving the program through the accessibility interface) reaches the controls through
// our own interfaces, which name each control as the control names itself and run its click
// exactly as the mouse does.
#pragma once

class QWidget;

namespace ui {
class Control;
}

namespace ui::qt {

// Puts our interfaces in place of the toolkit's own for the widgets of controls (with every
// application object).
void installAccessibility();

// Ties a widget to the control it shows (before the widget is placed in its window), and unties
// it when the control's widget goes.
void bindAccessible(QWidget* widget, Control* control);
void unbindAccessible(QWidget* widget);

// The control a widget shows; nullptr for other widgets and once untied.
Control* accessibleControl(const QWidget* widget);

// True while a modal window blocks the widget's window (where a click cannot reach it, neither
// can any other path).
bool blockedByModalWindow(const QWidget* widget);

}  // namespace ui::qt
