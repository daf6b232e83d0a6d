// The building-tips page: fixed advice on building the box, in the interface language, and the
// owner's details under it, in "Courier New" 12 points, one line under the other from the top.
#include <string>
#include <vector>

#include "model/checked.h"
#include "model/state.h"
#include "platform/printer.h"
#include "printing/page_support.h"
#include "printing/printing.h"

namespace q2k {

namespace {

// The page's scale: x from -10 at the left edge to 100 at the right edge, y from 0 to 100.
constexpr double kScaleLeft = -10, kScaleRight = 100, kScaleBottom = 100;
// The lines must end this far above the bottom edge; a smaller font is used when they would not.
constexpr double kBottomMargin = 3;
constexpr double kPoints = 12;
// The lines end this far left of the right edge.
constexpr double kRightMargin = 2;

const std::vector<std::string> kEnglish = {
    "",
    "",
    "Some god advice to think abaout when building a box",
    "",
    "The box must be stable and completely sealed. A board that is",
    "softer than MDF is recommended: the material resonance of MDF",
    "lies at about 400 Hz. With perfectly cut boards, put the screws",
    "30 cm apart centre to centre, otherwise 15 cm apart. Use screws",
    "three times as long as the material is thick, and plenty of",
    "glue in every joint. A box with the drivers mounted inside gets",
    "one side that can be opened: fasten that side with twice as",
    "many screws and seal it with a rubber strip, so that the box",
    "stays completely tight.",
    "",
    "A port that becomes too long for the box can be bent: saw the",
    "tube in two pieces at 45 degrees and glue them together again;",
    "the joint must be completely sealed.",
    "",
    "Keep the inner opening of the tube away from every wall, no",
    "closer to it than the diameter of the tube.",
    "",
    "Nothing, no mat or anything else, may block the ports.",
};

const std::vector<std::string> kSwedish = {
    "",
    "",
    "DIVERSE TÄNKBARA TIPS FRÅN TREGOLT INNAN BYGGET!",
    "",
    "   Baslådan måste vara stabil och helt tät. Bygg den gärna i",
    "22 mm spånskiva, vars egenresonans ligger kring 14 Hz. MDF går",
    "också bra, men dess resonans kring 400 Hz kan ge ett knackande",
    "ljud om lådan inte stagas invändigt. Sätt då en eller ett par",
    "reglar tvärs över de största sidorna.",
    "   Ska lådan fräsas mycket med handöverfräs är MDF att föredra,",
    "eftersom spånskivan sliter hårt på fräsarna, och kanterna blir",
    "renare i MDF.",
    "   Med perfekt sågade delar limmas och skruvas varje sida med",
    "ungefär 15 cm per skruv, annars med dubbelt så många skruvar.",
    "Skruvarna ska vara lite längre än två gånger skivans tjocklek.",
    "Täta lådan invändigt med silikon eller monteringslim. En snett",
    "ställd skiva behöver längre skruvar.",
    "   En bandpasslåda får en vägg som kan tas bort, så att",
    "elementen kan bytas. Täta den med en bra tätningslist och",
    "skruva fast den med skruvar ungefär tre gånger skivans tjocklek",
    "långa, med ungefär 6 cm mellan skruvarna.",
    "   Portar med utsvängd mynning ger bäst resultat. Med Tregolts",
    "egna rör behöver den beräknade portlängden inte rättas; för",
    "andra rör får du fråga leverantören. Den utsvängda mynningen",
    "sitter på lådans utsida.",
    "   Blir porten för lång för lådan kan den vinklas: såga röret,",
    "limma ihop delarna och mät längden längs rörets mitt. Skarvarna",
    "måste vara täta och fria från lim på insidan, eftersom",
    "limrester ger blåsljud.",
    "   Färdiga böjar från brädgårdar och rörfirmor är att föredra",
    "framför egna skarvar.",
    "   Rörets mynning får inte sitta närmare väggen bakom än rörets",
    "egen diameter, annars stryps luftflödet och porten stämmer",
    "inte längre.",
    "   De flesta lådor dämpas invändigt med syntetvadd på väggen",
    "mitt emot elementet och porten.",
    "   I en basreflexlåda sitter elementet och porten på samma",
    "vägg, annars tar vissa frekvenser ut varandra.",
    "   I de flesta biltyper utom sedaner riktas elementet och",
    "porten bakåt.",
    "   En låda som inte kläs med mattan eller konstläder tätas",
    "bakom elementet innan elementet monteras, så att ingen luft",
    "läcker ut genom skivornas kanter.",
    "   Isobariska element dras ihop med genomgående bultar, muttrar",
    "och låsbrickor. Täta skruvhålen så att de inte ger blåsljud,",
    "och koppla paret rätt: båda elementen ska röra sig åt samma",
    "håll när de spelar.",
    "   Ingen matta eller något annat får täcka portarna, särskilt",
    "inte i bandpasslådor. Lycka till med bygget!",
    "Dina ritningar kommer från:",
};

}  // namespace

const std::vector<std::string>& buildingTipsAdvice(bool english) { return english ? kEnglish : kSwedish; }

std::vector<std::string> buildingTipsLines(bool english, const OwnerDetails& o) {
    std::vector<std::string> lines = buildingTipsAdvice(english);
    lines.push_back("");
    lines.push_back("");
    for (const std::string* value : {&o.userCompany, &o.userName, &o.userStreet, &o.userPostal})
        lines.push_back("    " + *value);
    return lines;
}

void printBuildingTips() {
    ui::Graphics& g = printPage();
    const std::vector<std::string> given = buildingTipsLines(english(), owner());

    // The page's scale and a fixed-width font.
    g.scale(kScaleLeft, 0, kScaleRight, kScaleBottom);
    g.foreColor = ui::paletteColor(0);
    g.font.name = "Courier New";
    g.font.size = kPoints;
    g.font.bold = false;
    g.font.italic = false;
    g.font.underline = false;
    // A line wider than the page (a long owner detail) goes on over further lines, indented as
    // it began, so that nothing is lost at the edge.
    std::vector<std::string> lines;
    for (const std::string& line : given) {
        std::vector<std::string> parts = {line};
        stmt([&] {
            parts = wrapToWidth(line, kScaleRight - kRightMargin, [&](const std::string& t) { return g.textWidth(t); },
                                "    ");
        });
        lines.insert(lines.end(), parts.begin(), parts.end());
    }
    // Every line on the page: a printer whose page is shorter than A4 gets a smaller font.
    stmt([&] {
        const double needed = cfinite(g.textHeight() * static_cast<double>(lines.size()));
        const double room = kScaleBottom - kBottomMargin;
        if (needed > room) g.font.size = kPoints * room / needed;
    });
    g.currentY = 0;

    // The advice, two empty lines, then the owner's details, each from the left edge.
    for (const std::string& line : lines) {
        g.currentX = 0;
        g.print(line);
    }

    ui::Printer::instance().newPage();
}

}  // namespace q2k
