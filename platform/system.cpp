// The application object, the event loop and the system queries.
#include "platform/system.h"

#include <algorithm>
#include <chrono>
#include <ctime>
#include <functional>
#include <memory>
#include <optional>
#include <thread>

#include <QApplication>
#include <QCursor>
#include <QEventLoop>
#include <QFont>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QIcon>
#include <QIconEngine>
#include <QPainter>
#include <QPalette>
#include <QPointer>
#include <QProxyStyle>
#include <QScreen>
#include <QStyleFactory>
#include <QStyleOption>
#include <QThread>

#include "platform/qt_internal_accessible.h"
#include "platform/qt_internal_canvas.h"
#include "platform/qt_peers_internal.h"

namespace ui {

namespace {

// Made and deleted by the Application object only, never by the exit handlers: a process ended
// from outside (the display gone) must not tear down windows it can no longer reach.
QApplication* g_app = nullptr;
QtMessageHandler g_previousMessageHandler = nullptr;
std::function<void()> g_endedFromOutside;
// The event-loop level of the innermost yield to pending events; -1 when not yielding.
int g_yieldLevel = -1;
std::vector<std::string> g_arguments;
std::optional<double> g_fixedTime;
std::optional<Date> g_fixedDate;
bool g_busy = false;
bool g_exists = false;
std::function<void()> g_doEventsHook;
std::optional<int> g_quitCode;  // quit() was called before or while the event loop ran

Color fromQColor(const QColor& c) { return Color(c.red(), c.green(), c.blue()); }

// The system colours without a window system: the standard grey scheme.
Color headlessSystemColor(int index) {
    switch (index) {
    case 0: return {192, 192, 192};   // scroll bar
    case 1: return {0, 128, 128};     // desktop
    case 2: return {0, 0, 128};       // active caption
    case 3: return {128, 128, 128};   // inactive caption
    case 4: return {192, 192, 192};   // menu
    case 5: return {255, 255, 255};   // window background
    case 6: return {0, 0, 0};         // window frame
    case 7: return {0, 0, 0};         // menu text
    case 8: return {0, 0, 0};         // window text
    case 9: return {255, 255, 255};   // caption text
    case 10: return {192, 192, 192};  // active border
    case 11: return {192, 192, 192};  // inactive border
    case 12: return {128, 128, 128};  // application work space
    case 13: return {0, 0, 128};      // highlight
    case 14: return {255, 255, 255};  // highlighted text
    case 15: return {192, 192, 192};  // button face
    case 16: return {128, 128, 128};  // button shadow
    case 17: return {128, 128, 128};  // grey text
    case 18: return {0, 0, 0};        // button text
    case 19: return {192, 192, 192};  // inactive caption text
    case 20: return {255, 255, 255};  // button highlight
    case 21: return {0, 0, 0};        // dark shadow
    case 22: return {223, 223, 223};  // light
    case 23: return {0, 0, 0};        // tool tip text
    case 24: return {255, 255, 225};  // tool tip background
    default: return {192, 192, 192};
    }
}

Color paletteSystemColor(int index) {
    const QPalette p = QApplication::palette();
    switch (index) {
    case 0: return fromQColor(p.color(QPalette::Button));
    case 1: return fromQColor(p.color(QPalette::Dark));
    case 2: return fromQColor(p.color(QPalette::Highlight));
    case 3: return fromQColor(p.color(QPalette::Mid));
    case 4: return fromQColor(p.color(QPalette::Window));
    case 5: return fromQColor(p.color(QPalette::Base));
    case 6: return fromQColor(p.color(QPalette::Shadow));
    case 7: return fromQColor(p.color(QPalette::WindowText));
    case 8: return fromQColor(p.color(QPalette::Text));
    case 9: return fromQColor(p.color(QPalette::HighlightedText));
    case 10:
    case 11: return fromQColor(p.color(QPalette::Window));
    case 12: return fromQColor(p.color(QPalette::Mid));
    case 13: return fromQColor(p.color(QPalette::Highlight));
    case 14: return fromQColor(p.color(QPalette::HighlightedText));
    case 15: return fromQColor(p.color(QPalette::Button));
    case 16: return fromQColor(p.color(QPalette::Dark));
    case 17: return fromQColor(p.color(QPalette::Disabled, QPalette::Text));
    case 18: return fromQColor(p.color(QPalette::ButtonText));
    case 19: return fromQColor(p.color(QPalette::Inactive, QPalette::WindowText));
    case 20: return fromQColor(p.color(QPalette::Light));
    case 21: return fromQColor(p.color(QPalette::Shadow));
    case 22: return fromQColor(p.color(QPalette::Midlight));
    case 23: return fromQColor(p.color(QPalette::ToolTipText));
    case 24: return fromQColor(p.color(QPalette::ToolTipBase));
    default: return fromQColor(p.color(QPalette::Button));
    }
}

// The window system lost its display: it reports so and then ends the process at once (from
// inside whatever event loop runs). The report comes while the program's state is still whole,
// so the program's handler runs here; the application object is left alone from then on.
void displayLost() {
    if (!g_exists) return;
    g_exists = false;  // from here on the program works headless
    if (std::function<void()> handler = std::move(g_endedFromOutside)) handler();
}

void watchMessages(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    // "The X11 connection broke ...", "The Wayland connection broke ...": the display is gone.
    if (type == QtWarningMsg && message.contains(QLatin1String("connection broke"))) displayLost();
    if (g_previousMessageHandler)
        g_previousMessageHandler(type, context, message);
}

std::tm localNow(double* secondsSinceMidnight) {
    using namespace std::chrono;
    const auto now = system_clock::now();
    const std::time_t t = system_clock::to_time_t(now);
    std::tm tm{};
    localtime_r(&t, &tm);
    if (secondsSinceMidnight) {
        const double frac =
            duration<double>(now.time_since_epoch()).count() - static_cast<double>(t);
        *secondsSinceMidnight = tm.tm_hour * 3600.0 + tm.tm_min * 60.0 + tm.tm_sec + (frac > 0 ? frac : 0.0);
    }
    return tm;
}

// A picture of the look made when it is first painted or measured. The menu bar's extension
// button (shown only when the bar is too narrow for its menus) takes its picture from image
// files with every menu bar made, and reading the first such file loads every image reader
// the toolkit has.
class DeferredIcon : public QIconEngine {
public:
    explicit DeferredIcon(std::function<QIcon()> make) : make_(std::move(make)) {}
    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
        icon().paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return icon().pixmap(size, mode, state);
    }
    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state, qreal scale) override {
        return icon().pixmap(size, scale, mode, state);
    }
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return icon().actualSize(size, mode, state);
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override {
        return icon().availableSizes(mode, state);
    }
    bool isNull() override { return icon().isNull(); }
    QIconEngine* clone() const override { return new DeferredIcon(*this); }

private:
    const QIcon& icon() {
        if (!icon_) icon_ = make_();
        return *icon_;
    }
    std::function<QIcon()> make_;
    std::optional<QIcon> icon_;
};

// The toolkit's Fusion look, with the extension button's picture made when first needed.
class Look : public QProxyStyle {
public:
    explicit Look(QStyle* fusion) : QProxyStyle(fusion) {}
    QIcon standardIcon(StandardPixmap which, const QStyleOption* option, const QWidget* widget) const override {
        if (which != SP_ToolBarHorizontalExtensionButton && which != SP_ToolBarVerticalExtensionButton)
            return QProxyStyle::standardIcon(which, option, widget);
        // The picture depends only on the direction of the text.
        const Qt::LayoutDirection direction =
            option ? option->direction : (widget ? widget->layoutDirection() : QGuiApplication::layoutDirection());
        const QPointer<QStyle> base(baseStyle());
        return QIcon(new DeferredIcon([which, direction, base] {
            if (!base) return QIcon();
            QStyleOption o;
            o.direction = direction;
            return base->standardIcon(which, &o, nullptr);
        }));
    }
};

}  // namespace

// ---------------------------------------------------------------- Application

Application::Application(int& argc, char** argv) {
    g_arguments.clear();
    g_quitCode.reset();  // a quit asked for with no application ran no loop of this one
    for (int i = 1; i < argc; ++i) g_arguments.emplace_back(argv[i] ? argv[i] : "");
    if (!g_app) {
        if (QApplication::instance()) {
            // A test made the Qt application itself; use it.
        } else {
            // The font system reads its configuration and its list of faces, and matches the
            // names every start asks for, while the application connects to the display: the
            // first text needs them.
            std::thread fonts([] { qt::readFontSystem(); });
            g_app = new QApplication(argc, argv);
            fonts.join();
        }
    }
    static const QtMessageHandler previous = qInstallMessageHandler(watchMessages);
    g_previousMessageHandler = previous;
    qt::installAccessibility();
    QApplication::setApplicationName(QStringLiteral("Quarnel 2000"));
    // The default font (menus, dialogs) names the family it is drawn in, as the program's own
    // fonts do: the same face, found without the toolkit's search for stand-ins.
    QFont standard = QApplication::font();
    if (const QStringList families = standard.families(); families.size() == 1) {
        const QString drawn = qt::drawnFamily(families.first());
        if (drawn != families.first()) {
            standard.setFamilies({drawn});
            QApplication::setFont(standard);
        }
    }
    if (QStyle* fusion = QStyleFactory::create(QStringLiteral("Fusion"))) QApplication::setStyle(new Look(fusion));
    // Menu bars stay in their windows, as the windows are laid out (a desktop's own menu bar
    // would take the menus out of them; asking the session whether it has one costs a call on its
    // message bus with every window's menu bar).
    QCoreApplication::setAttribute(Qt::AA_DontUseNativeMenuBar);
    // The program ends itself (from its main window's unload), not when a window closes.
    QApplication::setQuitOnLastWindowClosed(false);
    detail::setDefaultHost(&detail::qtDialogHost());
    g_exists = true;
}

Application::~Application() {
    // Forms may outlive the application object: their widgets go first, while Qt still runs.
    detail::detachAllPeers();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    g_exists = false;
    g_quitCode.reset();
    g_arguments.clear();  // the arguments are the running application's
    detail::setDefaultHost(nullptr);
    if (g_busy) {
        QApplication::restoreOverrideCursor();
        g_busy = false;
    }
    qt::finishDrawingAhead();
    delete g_app;
    g_app = nullptr;
}

int Application::run() {
    // A quit asked for during the start-up (before the loop ran) ends the program at once.
    if (g_quitCode) return *g_quitCode;
    return QApplication::exec();
}

void Application::quit(int code) {
    g_quitCode = code;
    if (QCoreApplication::instance()) QCoreApplication::exit(code);  // also ends nested loops
}

bool Application::exists() { return g_exists; }

void Application::setEndedFromOutside(std::function<void()> handler) { g_endedFromOutside = std::move(handler); }

std::vector<std::string> Application::arguments() { return g_arguments; }

void setDoEventsHook(std::function<void()> hook) { g_doEventsHook = std::move(hook); }

bool fontFamilyInstalled(const std::string& family) {
    if (family.empty() || QGuiApplication::instance() == nullptr) return false;
    return QFontDatabase::hasFamily(QString::fromStdString(family));
}

void doEvents() {
    if (g_doEventsHook) {
        // A copy: the hook may remove itself.
        const std::function<void()> hook = g_doEventsHook;
        hook();
    }
    if (!Application::exists()) return;
    struct Level {
        int saved = g_yieldLevel;
        ~Level() { g_yieldLevel = saved; }
    } level;
    g_yieldLevel = QThread::currentThread()->loopLevel();
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

bool detail::yieldingToEvents() {
    // A dialog shown from inside the yield runs a loop of its own, where its user input is served.
    return g_yieldLevel >= 0 && QThread::currentThread()->loopLevel() == g_yieldLevel;
}

void setBusyPointer(bool on) {
    if (on == g_busy || !Application::exists()) return;
    g_busy = on;
    if (on)
        QApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
    else
        QApplication::restoreOverrideCursor();
}

// ---------------------------------------------------------------- system queries

Color systemColor(int index) {
    // A large colour number carries the index in its low byte.
    if (index < 0 || index > 0xFF) index &= 0xFF;
    return Application::exists() ? paletteSystemColor(index) : headlessSystemColor(index);
}

long long colorCount() {
    if (!Application::exists()) return 16777216;
    const QScreen* s = QGuiApplication::primaryScreen();
    if (!s) return 16777216;
    const int depth = s->depth();
    if (depth >= 24 || depth <= 0) return 16777216;
    return 1LL << depth;
}

int screenWidthTwips() {
    if (Application::exists())
        if (const QScreen* s = QGuiApplication::primaryScreen()) return s->geometry().width() * 15;
    return 1920 * 15;
}

int screenHeightTwips() {
    if (Application::exists())
        if (const QScreen* s = QGuiApplication::primaryScreen()) return s->geometry().height() * 15;
    return 1080 * 15;
}

std::vector<Rect> screenAreas() {
    std::vector<Rect> areas;
    if (Application::exists()) {
        const QScreen* primary = QGuiApplication::primaryScreen();
        auto add = [&](const QScreen* s) {
            const QRect g = s->availableGeometry();
            areas.push_back({g.x() * 15, g.y() * 15, g.width() * 15, g.height() * 15});
        };
        if (primary) add(primary);
        for (const QScreen* s : QGuiApplication::screens())
            if (s != primary) add(s);
    }
    if (areas.empty()) areas.push_back({0, 0, 1920 * 15, 1080 * 15});
    return areas;
}

Rect keepWindowOnScreen(Rect wanted, int designWidth, int designHeight, const std::vector<Rect>& screens) {
    if (screens.empty()) return wanted;
    const long long minW = designWidth / 3, minH = designHeight / 3;
    auto usableOn = [&](const Rect& s) {
        if (wanted.width < minW || wanted.height < minH) return false;
        if (wanted.width > s.width || wanted.height > s.height) return false;
        // The top edge (where the window is taken hold of) lies on the screen...
        const long long top = wanted.top, sTop = s.top, sBottom = sTop + s.height;
        if (top < sTop || top >= sBottom) return false;
        // ... and so does a usable part of the window.
        const long long left = std::max<long long>(wanted.left, s.left);
        const long long right = std::min<long long>(static_cast<long long>(wanted.left) + wanted.width,
                                                    static_cast<long long>(s.left) + s.width);
        const long long bottom = std::min<long long>(top + wanted.height, sBottom);
        return right - left >= minW && bottom - top >= minH;
    };
    if (std::any_of(screens.begin(), screens.end(), usableOn)) return wanted;
    const Rect& s = screens.front();
    const int w = std::min(designWidth, s.width), h = std::min(designHeight, s.height);
    return {s.left + (s.width - w) / 2, s.top + (s.height - h) / 2, w, h};
}

double timeOfDay() {
    if (g_fixedTime) return *g_fixedTime;
    double s = 0;
    localNow(&s);
    return s;
}

Date today() {
    if (g_fixedDate) return *g_fixedDate;
    const std::tm tm = localNow(nullptr);
    return Date{tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday};
}

void setFixedTimeOfDay(double seconds) {
    if (seconds < 0)
        g_fixedTime.reset();
    else
        g_fixedTime = seconds;
}

void setFixedToday(Date d) { g_fixedDate = d; }

void clearFixedClock() {
    g_fixedTime.reset();
    g_fixedDate.reset();
}

}  // namespace ui
