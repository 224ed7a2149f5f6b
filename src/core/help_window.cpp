/*
 * Drives the help window through its port: page addresses come from the help folder and the rule
 * page titles, the window is loaded once and later calls navigate it, and the page for context
 * help is chosen from the turn icon's space. The HelpPoll timer runs while a page loads, showing a
 * working caption until the window is idle, then the page title. The hep flag records that context
 * help has placed the window, and a resize away from that size clears it.
 */
#include "core/help_window.h"

#include "core/board.h"
#include "core/game.h"
#include "core/queries.h"

#include <algorithm>
#include <initializer_list>

namespace sw {

std::string helpPageAddress(const Game& g, std::string_view title) {
    return "file://" + g.helpFolder + std::string(title) + ".htm";
}

std::vector<std::string> helpPageAddresses(const Game& g) {
    std::vector<std::string> out;
    out.reserve(helpPageTitles.size());
    for (const char* title : helpPageTitles) out.push_back(helpPageAddress(g, title));
    return out;
}

void loadHelpWindow(Game& g) {
    HelpWindow& help = g.io.help;
    // Only the first call fills the list; later calls leave the window as it is.
    if (help.isLoaded()) return;
    help.show();
    help.setAddresses(helpPageAddresses(g));
    const std::string startingAddress = help.addressText();
    // With no starting address, neither the poll timer nor navigation starts.
    if (startingAddress.empty()) return;
    g.io.timers.setEnabled(TimerId::HelpPoll, true);
    help.navigate(startingAddress);
}

void showHelpPage(Game& g, std::string_view title) {
    loadHelpWindow(g);
    g.io.help.navigate(helpPageAddress(g, title));
}

std::string contextHelpPage(const GameState& g) {
    if (playersInOrder(g) == 0) return "To Begin";
    const int t = turnIcon(g);
    if (!validPlayer(t)) return "To Begin";
    const int p = g.players[static_cast<std::size_t>(t)].position;
    if (p == 0) return "To Begin";
    if (p == wormHole) return "Turns";
    // This test comes before the 39..43 range, so 44 gives Curved Space and 40 gives End of
    // Journey.
    if (p > 43 || among({12, 14, 31, 33}, p)) return "Curved Space";
    // The green spaces 39 and 41 are already on the way to the end of the journey.
    if (p >= 39 && p <= 43) return "End of Journey";
    if (isGreen(p)) return "Green Space";
    if (isOrange(p)) return "Orange Space";
    return "Turns";
}

void showContextHelp(Game& g) {
    HelpWindow& help = g.io.help;
    // The placement happens once until helpWindowResized clears hep.
    if (!g.hep) {
        loadHelpWindow(g);
        help.sendToBack();
        help.restore();
        help.setSize(helpWindowWidth, helpWindowHeight);
        help.minimise();
        g.hep = true;
    }
    help.bringToFront();
    showHelpPage(g, contextHelpPage(g));
}

void showRules(Game& g) {
    loadHelpWindow(g);
    g.io.help.show();
    g.io.help.restore();
}

void showHelpAddress(Game& g, const std::string& address) {
    loadHelpWindow(g);
    g.io.help.navigate(address);
    g.io.help.show();
    g.io.help.restore();
}

void helpPoll(Game& g) {
    HelpWindow& help = g.io.help;
    // Each tick while loading keeps the working caption; the first idle tick stops polling and
    // shows the title.
    if (help.busy()) {
        help.setCaption(helpWorkingCaption);
        return;
    }
    g.io.timers.setEnabled(TimerId::HelpPoll, false);
    help.setCaption(help.title());
}

void helpToolbar(Game& g, HelpButton b) {
    HelpWindow& help = g.io.help;
    g.io.timers.setEnabled(TimerId::HelpPoll, true);
    switch (b) {
    case HelpButton::Back: help.back(); break;
    case HelpButton::Forward: help.forward(); break;
    case HelpButton::Refresh: help.reload(); break;
    case HelpButton::Home: help.home(); break;
    case HelpButton::Search:
        // The rule pages have no search page to go to; the button stays disabled in the window.
        break;
    case HelpButton::Stop:
        // The poll stops first so that no later tick replaces the title set below.
        g.io.timers.setEnabled(TimerId::HelpPoll, false);
        help.stop();
        help.setCaption(help.title());
        break;
    }
}

void helpAddressChosen(Game& g, const std::string& address) {
    g.io.timers.setEnabled(TimerId::HelpPoll, true);
    g.io.help.navigate(address);
}

void helpPageLoaded(Game& g) {
    g.io.help.setCaption(g.io.help.title());
}

void helpWindowResized(Game& g, int outerWidthTwips, int outerHeightTwips) {
    // Any outer size other than the standard one makes the next context help place the window
    // again.
    if (outerWidthTwips != helpWindowWidth || outerHeightTwips != helpWindowHeight) g.hep = false;
}

void addHelpVars(VarTable& t) {
    addFlag(t, "hep", [](Game& g) -> bool& { return g.hep; });
    addText(t, "qc", [](Game& g) -> std::string& { return g.qc; });
    addQuery(t, "contextHelpPage()", [](const Game& g) { return contextHelpPage(g); });
}

} // namespace sw
