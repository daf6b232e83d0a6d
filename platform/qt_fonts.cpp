// The faces text is shown and drawn in. The font system (its configuration and its matcher)
// decides which face a family name gets; the toolkit draws a name it has no face of in the face
// the matcher puts first. Asking the matcher directly costs one match per name, where asking the
// toolkit (a font's info) would load a whole font with its list of stand-ins, and handing the
// toolkit the family it will draw anyway spares it that list at every first use of a size.
#include "platform/qt_internal_canvas.h"

#include <fontconfig/fontconfig.h>

#include <QHash>
#include <QSet>

#include <algorithm>
#include <iterator>
#include <mutex>
#include <optional>
#include <utility>
#include <vector>

namespace ui::qt {

namespace {

// A name that no font on any system has: the face it gets is the one every unknown name gets.
constexpr const char* kNoSuchFace = "Quarnel 2000 No Such Face";

// The families the matcher gives a name, best first, as `fc-match` would.
using Matched = std::vector<QString>;

Matched askFontSystem(const QByteArray& family) {
    Matched out;
    FcPattern* pattern = FcPatternCreate();
    if (!pattern) return out;
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family.constData()));
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    if (FcPattern* match = FcFontMatch(nullptr, pattern, &result)) {
        FcChar8* name = nullptr;
        for (int i = 0; FcPatternGetString(match, FC_FAMILY, i, &name) == FcResultMatch; ++i)
            out.push_back(QString::fromUtf8(reinterpret_cast<const char*>(name)));
        FcPatternDestroy(match);
    }
    FcPatternDestroy(pattern);
    return out;
}

// The families the system has faces of, case-folded (the toolkit's list also holds the generic
// names, "Sans Serif" among them, which have no faces of their own).
QSet<QString> askInstalled() {
    QSet<QString> out;
    for (FcSetName set : {FcSetSystem, FcSetApplication}) {
        const FcFontSet* fonts = FcConfigGetFonts(nullptr, set);
        for (int i = 0; fonts && i < fonts->nfont; ++i) {
            FcChar8* name = nullptr;
            if (FcPatternGetString(fonts->fonts[i], FC_FAMILY, 0, &name) == FcResultMatch)
                out.insert(QString::fromUtf8(reinterpret_cast<const char*>(name)).toCaseFolded());
        }
    }
    return out;
}

// What the font system was asked while the application connected to the display (see
// readFontSystem): written before that thread is joined, read only after.
std::vector<std::pair<QByteArray, Matched>> g_matchedAtStart;
std::optional<QSet<QString>> g_installedAtStart;

Matched matched(const QByteArray& family) {
    for (const auto& [name, families] : g_matchedAtStart)
        if (name == family) return families;
    return askFontSystem(family);
}

struct Faces {
    std::mutex guard;
    std::optional<QSet<QString>> installed;
    QHash<QString, QString> drawn;     // name -> the family the toolkit draws it in ("" unknown)
    QHash<QString, QString> resolved;  // name -> fontFamilyFor's answer
};

Faces& faces() {
    static Faces f;
    return f;
}

bool installed(Faces& f, const QString& family) {
    if (!f.installed) f.installed = g_installedAtStart ? *g_installedAtStart : askInstalled();
    return f.installed->contains(family.toCaseFolded());
}

// The family the toolkit draws `family` in: itself where it has faces of it, else the first of
// the matcher's families that it has; "" when the matcher has no answer.
QString drawnLocked(Faces& f, const QString& family) {
    if (const auto it = f.drawn.constFind(family); it != f.drawn.constEnd()) return it.value();
    QString out;
    if (installed(f, family)) {
        out = family;
    } else {
        for (const QString& name : matched(family.toUtf8()))
            if (installed(f, name)) {
                out = name;
                break;
            }
    }
    f.drawn.insert(family, out);
    return out;
}

}  // namespace

void readFontSystem() {
    FcInit();
    // A later application of the same process (tests make several) finds the answers made.
    if (!g_matchedAtStart.empty()) return;
    g_installedAtStart = askInstalled();
    // Arial (the face of names the system knows nothing closer to), the face of an unknown name,
    // and the toolkit's own default family on a desktop without a theme of its own.
    for (const char* name : {"Arial", kNoSuchFace, "Sans Serif"}) g_matchedAtStart.emplace_back(name, askFontSystem(name));
}

QString drawnFamily(const QString& family) {
    if (family.isEmpty() || !hasGuiApplication()) return family;
    Faces& f = faces();
    const std::lock_guard lock(f.guard);
    const QString drawn = drawnLocked(f, family);
    return drawn.isEmpty() ? family : drawn;
}

QString fontFamilyFor(const std::string& name) {
    const QString family = QString::fromStdString(name.empty() ? std::string("Arial") : name);
    if (!hasGuiApplication()) return family;
    Faces& f = faces();
    const std::lock_guard lock(f.guard);
    if (const auto it = f.resolved.constFind(family); it != f.resolved.constEnd()) return it.value();
    QString drawn = drawnLocked(f, family);
    if (drawn.isEmpty()) {
        drawn = family;  // the matcher has no answer: the toolkit decides
    } else if (!installed(f, family) &&
               drawn.compare(drawnLocked(f, QString::fromUtf8(kNoSuchFace)), Qt::CaseInsensitive) == 0) {
        // Nothing closer to the name than the face of an unknown name: Arial's face.
        const QString arial = drawnLocked(f, QStringLiteral("Arial"));
        drawn = arial.isEmpty() ? QStringLiteral("Arial") : arial;
    }
    f.resolved.insert(family, drawn);
    return drawn;
}

QByteArray withDrawnFamilies(const QByteArray& svg) {
    static const QByteArray attribute = "font-family=";
    QByteArray out;
    qsizetype copied = 0;
    for (qsizetype at = svg.indexOf(attribute); at >= 0;) {
        const qsizetype open = at + attribute.size();
        qsizetype next = open;
        if (open < svg.size() && (svg[open] == '\'' || svg[open] == '"')) {
            const qsizetype close = svg.indexOf(svg[open], open + 1);
            if (close < 0) break;
            // One family by its name; a list and the generic families are the renderer's.
            const QByteArray value = svg.mid(open + 1, close - open - 1);
            static const QByteArray generic[] = {"serif", "sans-serif", "monospace", "cursive", "fantasy"};
            const bool byName = !value.contains(',') &&
                                std::find(std::begin(generic), std::end(generic), value.trimmed().toLower()) ==
                                    std::end(generic);
            if (byName) {
                const QByteArray drawn = drawnFamily(QString::fromUtf8(value)).toUtf8();
                if (drawn != value) {
                    out += svg.mid(copied, open + 1 - copied);
                    out += drawn;
                    copied = close;
                }
            }
            next = close + 1;
        }
        at = svg.indexOf(attribute, next);
    }
    if (copied == 0) return svg;
    out += svg.mid(copied);
    return out;
}

}  // namespace ui::qt
