/*
 * Passes each help window and text viewer event to its handler and then calls g.changed(), so held
 * network messages are taken and the observer hears of the change. addHelpMenus binds five help
 * menu entry names to the functions that show their texts.
 */
#include "core/game.h"
#include "core/help_window.h"
#include "core/notes.h"
#include "core/rule_boxes.h"
#include "play/input.h"

namespace sw {

void pressHelpButton(Game& g, HelpButton b) {
    helpToolbar(g, b);
    g.changed();
}

void chooseHelpAddress(Game& g, const std::string& address) {
    helpAddressChosen(g, address);
    g.changed();
}

void helpPageDownloaded(Game& g) {
    helpPageLoaded(g);
    g.changed();
}

void helpWindowSized(Game& g, int outerWidthTwips, int outerHeightTwips) {
    helpWindowResized(g, outerWidthTwips, outerHeightTwips);
    g.changed();
}

void pressViewerButton(Game& g, ViewerButton b) {
    viewerButton(g, b);
    g.changed();
}

void closeViewerWindow(Game& g) {
    viewerClosed(g);
    g.changed();
}

void addHelpMenus(MenuTable& t) {
    t["mnuweb"] = showRules;
    t["mnustrategy"] = showStrategy;
    t["mnunavigate"] = showNavigation;
    t["mnuconsequeces"] = showConsequences;
    t["mnupowers"] = showPowers;
}

} // namespace sw
