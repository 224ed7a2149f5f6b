/*
 * Shows the rule texts of the menus as message boxes, each text in its own box with a single OK
 * button. Every public function opens two boxes, one after the other, through the one helper, so
 * each box has the same buttons and no icon.
 */
#include "core/rule_boxes.h"

#include "core/game.h"

namespace sw {

namespace {
// The message call's answer is not read: every box only informs, and the next box opens once this
// one is closed.
void ruleBox(Game& g, const char* title, const char* text) {
    g.io.dialogs.message(title, text, Buttons::OK, Answer::OK, BoxIcon::None);
}
} // namespace

// Two boxes in turn: the arrows and buttons of plain moves first, then the card jumps and the
// hypercosmic zero-sum jump.
void showNavigation(Game& g) {
    ruleBox(
        g, "HOW TO NAVIGATE",
        "Above curved space to move forward, click the mousebutton that would take you across the\n"
        "arrows you want to follow: the left button takes the left arrows, the right button the right ones.\n"
        "From spaces 45 and 52 either button crosses the worm hole; leaving the worm hole the right\n"
        "button takes you to the region of spaces 51 to 56, the left button to the region of 44 to 49.\n"
        "Horizontal arrows carry you across a region, vertical arrows back down to the track.\n"
        "Only the last player to land on the Anthropic Principle may move backwards:\n"
        "on spaces 4 to 30 with the left button, on spaces 32 to 43 with the right button.");
    // The leading space before "See Rules." is part of the shown text.
    ruleBox(g, "HOW TO NAVIGATE",
            "A card you have drawn allows you to jump to the closest space your card represents.\n"
            "Drag your face-up card onto your number-side stack, then drag your icon to the space\n"
            "that lights up. The die rolls by itself for the move that follows.\n"
            "In the hypercosmic game double click your number-side stack to see its zero sum,\n"
            "and press it with the right button to jump with a zero-sum pair.\n"
            " See Rules.");
}

// The first box lists each space kind by its number with its consequence; the second tells how a
// bounce passes the bouncer's penalties on.
void showConsequences(Game& g) {
    ruleBox(g, "STARWEFT",
            "0 BIG BANG: Must roll number > 3 to leave!\n"
            "1 BLACK HOLE: Stuck here until you roll same number that stuck you here! \n"
            "1 WHITE HOLE: You will bounce back to where you are!\n"
            "2 EMF: Multiplies top number times bottom number of die\n"
            "3 STRONG FORCE: Must Roll 3 or 6 to move!\n"
            "4 WEAK FORCE: Must move back the difference of top number and bottom number.\n"
            "5 CURVED SPACE: Must follow path of arrows!\n"
            "6 INTERGALACTIC SPACE: Miss the number of turns shown on die!\n"
            "7 HIDDEN DIMENSION: May skip up to ten turns until you roll desired number.\n"
            "To skip click die again!\n"
            "8 WORM HOLE: Same as intergalactic space except when you leave the worm hole,\n"
            "you may go to the left or right curved space regions\n"
            "9 ANTHROPIC PRINCIPLE: You may move forward or backward, but may not enter first 3 min.!");
    // Shown after the consequences box has been closed, so the two read as one sequence.
    ruleBox(g, "BOUNCED PENALTIES",
            "PENALTIES: When a player is bounced to a space by another player the bounced player\n"
            "inherits penalties acquired by the bouncer.\n"
            "In the black hole the bounced player must roll the same\n"
            "number the bouncer was required to roll to leave.\n"
            "In intergalactic space the bounced player will miss the penalty turns left by the bouncer.\n"
            "In the anthropic space the bounced player will inherit the anthropic state of the bouncer.");
}

// The first box names the three powers and the square each one shows beside the icon; the second
// tells which landings take each power away.
void showPowers(Game& g) {
    ruleBox(g, "SPECIAL POWERS",
            "* If you complete your journey to the first three\n"
            "minutes with a sum of cards above zero, you gain\n"
            "the capacity to fold space, and one of these powers:\n"
            "1 Journey completed within level six: your turns are\n"
            "no longer counted (a white square beside your icon).\n"
            "2 Journey completed before level three: you may skip\n"
            "moving by clicking the die again (a gray square).\n"
            "3 Journey completed before level one: you may move\n"
            "forward or backward (a black square).");
    // Each numbered loss here matches the power of the same number in the box before.
    ruleBox(g, "LOSS OF POWERS",
            "1 If you land on INTERGALACTIC SPACE or the WORMHOLE\n"
            "you will lose POWER 1.\n"
            "2 If you land on HIDDEN DIMENSIONS you will lose POWER 2.\n"
            "3 If you land on ANTHROPIC PRINCIPLE you will lose POWER 3.");
}

} // namespace sw
