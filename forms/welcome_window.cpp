// The welcome window and its tips. The window is 7155 x 5460 twips, centred on the screen, with
// our background picture; the white panel carries the icon, the heading and the tip; a grey
// band along the bottom carries the start-up choice and the three buttons.
#include "forms/welcome_window.h"

#include "forms/fixed_dialog.h"
#include <algorithm>
#include <array>
#include <cstdint>

#include "model/state.h"
#include "resources/tips_picture.h"
#include "forms/main_window.h"
#include "forms/windows.h"

namespace q2k {

namespace {

// Tip number n (kept in the settings file) is entry n - 1 of the list of the interface language.
const std::array<std::string, 3> kEnglishTips{
    "In a car without a hat rack, speakers and ports placed facing backwards usually sound better.",
    "Always place the speakers and the ports on the same side of the box.",
    "Sealed and vented boxes are to be damped.",
};

const std::array<std::string, 28> kSwedishTips{
    "I en bil utan fast hatthylla spelar portar och element som är vända bakåt bättre.",
    "Placera alltid alla portar och element på samma yta.",
    "Dämpa slutna lådor och basreflexlådor med syntetvadd. Andra dämpmaterial än syntetvadd och "
    "fårull kan skada lungorna genom det som blåser ut ur porten.",
    "Ställ inte F-3dB lägre än det rekommenderade värdet. Under det mättas kupén vid djupbas och "
    "basen försvinner, om inte en dörr eller bakluckan står öppen.",
    "Programmet samlar upphovsmännens erfarenheter, så att du som användare alltid får ett "
    "perfekt resultat.",
    "Resultaten blir bara rätt när de parametrar du anger är rätt.",
    "Använd portar med utsvängda öppningar. Oftast räcker det med den yttre öppningen.",
    "En rätt beräknad låda låter ändå illa med ett dåligt element.",
    "Välj inte djupbas om du inte är riktigt säker på att det är det du vill ha.",
    "Sätt ett högpassfilter före basförstärkaren, 30 Hz, eller 50 Hz för hårdrock. Enklast är den "
    "färdiga modulen Kelbo.",
    "Osäker på vilken låda som är bäst? Kör guiden till den perfekta lådan.",
    "Quarnel 2k ges ut av förlaget Tregolt.",
    "Skriv gärna till upphovsmännen och berätta vad du tycker om programmet.",
    "Ett element med Qts över 0,8 kräver att du kontrollerar uppgifterna. Är Vas dessutom låg är "
    "parametrarna med säkerhet fel.",
    "Sätt aldrig elementen i ryggstödet och porten i hatthyllan: basen tar ut sig själv i fas.",
    "Prova alla fasvändningar av frontsystemet mot bassystemet.",
    "En styvkondensator vid basförstärkaren ger snabbare och renare ljud.",
    "Höga ljudtryck kan skada hörseln.",
    "Flera mindre element låter oftast bättre i en bil än några få stora.",
    "Hellre en bas i bilen än tio i skogen.",
    "Ett element i en rätt låda låter bättre än flera i en fel låda.",
    "För smal port ger ett blåsljud. Använd de portar som programmet rekommenderar.",
    "Det bästa dämpmaterialet är Tystra.",
    "En låda med en sned vägg låter oftast bättre, eftersom stående vågor inte bildas lika lätt.",
    "En ny högtalare behöver köras in: ungefär 20 timmar, en friluftstyp ungefär 40.",
    "Högtalare går sällan sönder av för hög effekt, utan av distorsion från förstärkaren.",
    "Jaga inte en rak kurva. Sträva efter en så jämn kurva som möjligt.",
    "Med hårdrock eller slutna lådor: använd alltid ett högpassfilter före förstärkaren.",
};


// Layout (twips) inside the 7155 x 5460 window (client about 7065 x 5040).
constexpr int kWidth = 7155, kHeight = 5460;

// The texts of each language; the load sets them for the interface language.
void setTexts(WelcomeWindow& w, bool en) {
    w.setCaption(en ? "Welcome" : "Välkommen");
    w.titleLabel.setCaption(en ? "Welcome to Quarnel" : "Välkommen till Quarnel 2k");
    w.tipHeading.setCaption(en ? "Did you know..." : "Visste du att...");
    w.showAtStartCheck.setCaption(en ? "Show this the next time you start Quarnel 2k" : "Visa vid start");
    w.previousButton.setCaption(en ? "Previous" : "< Föregående");
    w.nextButton.setCaption(en ? "Next" : "Nästa >");
    w.closeButton.setCaption(en ? "Close" : "Stäng");
}

}  // namespace

int tipCount(bool en) { return static_cast<int>(en ? kEnglishTips.size() : kSwedishTips.size()); }

const std::string& tipText(bool en, int number) {
    const int i = std::clamp(number, 1, tipCount(en)) - 1;
    return en ? kEnglishTips[static_cast<std::size_t>(i)] : kSwedishTips[static_cast<std::size_t>(i)];
}

WelcomeWindow::WelcomeWindow() : ui::Form("Form5", "Välkommen") {
    setUpFixedDialog(*this, {.width = kWidth, .height = kHeight});

    titleLabel.move(240, 180, 6600, 420);
    titleLabel.setFont({"Times New Roman", 12, true});
    titleLabel.setTransparent(true);

    tipPanel.move(240, 720, 6600, 3000);
    tipPanel.setBackColor({255, 255, 255});
    tipIcon.move(180, 180, 480, 480);
    tipIcon.setStretch(true);
    tipHeading.move(840, 240, 5520, 360);
    tipHeading.setFontSize(12);
    tipHeading.setFontBold(true);
    tipHeading.setBackColor({255, 255, 255});
    tipTextLabel.move(840, 780, 5520, 2040);
    tipTextLabel.setWordWrap(true);
    tipTextLabel.setFontSize(10);
    tipTextLabel.setBackColor({255, 255, 255});

    bottomBand.move(0, 3960, kWidth, 1080);
    bottomBand.setBackColor({192, 192, 192});
    showAtStartCheck.move(240, 4140, 6600, 300);
    previousButton.move(2640, 4500, 1320, 375);
    nextButton.move(4020, 4500, 1320, 375);
    closeButton.move(5520, 4500, 1320, 375);
    closeButton.setCancel(true);
    nextButton.setDefault(true);

    onLoad = [this] {
        ShellState& sh = shell();
        // Centred on the screen.
        placeFixedDialog(*this, DialogPlacement::CentredOnScreen);
        // The pictures (ours), made at the first load.
        if (picture().isNull())
            setPicture(ui::Picture::fromSvg(tipsBackgroundSvg(kWidth / 15, kHeight / 15), kWidth / 15, kHeight / 15));
        if (tipIcon.picture().isNull()) tipIcon.setPicture(ui::Picture::fromSvg(tipsIconSvg(32), 32, 32));
        // Each opening steps on to the next tip (a number at the 16-bit limit starts the list again
        // in showTip).
        sh.tipNumber = static_cast<std::int16_t>(sh.tipNumber < INT16_MAX ? sh.tipNumber + 1 : 1);
        // The start-up choice as kept.
        showAtStartCheck.setValue(sh.showTipsAtStart != 0 ? 1 : 0);
        showTip();
        // The texts of the interface language.
        setTexts(*this, english());
    };

    nextButton.onClick = [this] {
        ShellState& sh = shell();
        sh.tipNumber = static_cast<std::int16_t>(sh.tipNumber < INT16_MAX ? sh.tipNumber + 1 : 1);
        showTip();
    };
    previousButton.onClick = [this] {
        ShellState& sh = shell();
        sh.tipNumber = static_cast<std::int16_t>(sh.tipNumber - 1 <= 0 ? 1 : sh.tipNumber - 1);
        showTip();
    };
    closeButton.onClick = [this] {
        shell().showTipsAtStart = showAtStartCheck.value() == 1 ? -1 : 0;
        // Unloaded, so that the next opening loads it afresh and steps on to the next tip.
        unload();
    };
}

void WelcomeWindow::showTip() {
    ShellState& sh = shell();
    const bool en = english();
    // Past the last tip the list starts again; a number below 1 (a damaged settings line)
    // starts it too.
    if (sh.tipNumber > tipCount(en) || sh.tipNumber < 1) sh.tipNumber = 1;
    tipTextLabel.setCaption(tipText(en, sh.tipNumber));
}

WelcomeWindow& welcomeWindow() {
    // Lives for the whole run, as the main window does.
    return programWindow<WelcomeWindow>();
}

void showTipsWindow() {
    WelcomeWindow& w = welcomeWindow();
    // Each opening is a fresh load (the window is unloaded by "Stäng").
    if (w.loaded()) w.unload();
    w.show(true, &mainWindow());
}

}  // namespace q2k
