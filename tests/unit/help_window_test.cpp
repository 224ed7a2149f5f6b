#include "core/help_window.h"
#include "support/boxes.h"
#include "turn_fixture.h"

namespace sw {
namespace {

using test::TurnTest;

class HelpWindowTest : public TurnTest {
  protected:
    HelpWindowTest() { game.helpFolder = "/data/help/"; }
    std::string page(const char* title) { return helpPageAddress(game, title); }
    test::FakeHelp& help = platform.help;
};

TEST_F(HelpWindowTest, ContextPageFollowsTheTurnIconsSpace) {
    EXPECT_EQ(contextHelpPage(game), "To Begin"); // nobody in the order of play
    seat(1, 0, 1);
    giveTurn(1);
    const std::pair<int, const char*> cases[] = {
        {0, "To Begin"},        {50, "Turns"},        {44, "Curved Space"},   {56, "Curved Space"},
        {12, "Curved Space"},   {33, "Curved Space"}, {39, "End of Journey"}, {41, "End of Journey"},
        {43, "End of Journey"}, {1, "Green Space"},   {26, "Green Space"},    {3, "Orange Space"},
        {37, "Orange Space"},   {2, "Turns"},         {21, "Turns"},          {15, "Turns"}};
    for (const auto& [space, title] : cases) {
        game.players[1].position = static_cast<std::int16_t>(space);
        EXPECT_EQ(contextHelpPage(game), title) << "space " << space;
    }
}

// The first context help loads the window, places it behind the board, minimised at the standard
// size, and goes to the page; later ones only bring it forward, until the user gives it another
// size.
TEST_F(HelpWindowTest, ContextHelpPlacesTheWindowOnceUntilItIsResized) {
    seat(0, 41, 1);
    giveTurn(0);
    help = test::FakeHelp{};
    game.hep = false;
    showContextHelp(game);
    EXPECT_EQ(help.log,
              (std::vector<std::string>{"show", "addresses 23", "navigate " + page("Philosophy of Game"),
                                        "back of the windows", "restore", "size 8550x6825", "minimise",
                                        "front of the windows", "navigate " + page("End of Journey")}));
    EXPECT_EQ(help.addresses.front(), "file:///data/help/Philosophy of Game.htm");
    EXPECT_EQ(help.addresses.back(), page("Weak force"));
    EXPECT_TRUE(platform.timers.isEnabled(TimerId::HelpPoll));
    EXPECT_TRUE(help.minimised);
    EXPECT_TRUE(game.hep);

    help.log.clear();
    helpWindowSized(game, helpWindowWidth, helpWindowHeight);
    showContextHelp(game);
    EXPECT_EQ(help.log,
              (std::vector<std::string>{"front of the windows", "navigate " + page("End of Journey")}));

    help.restore();
    helpWindowSized(game, 9000, helpWindowHeight);
    EXPECT_FALSE(game.hep);
    help.log.clear();
    showContextHelp(game);
    EXPECT_EQ(help.log,
              (std::vector<std::string>{"back of the windows", "restore", "size 8550x6825", "minimise",
                                        "front of the windows", "navigate " + page("End of Journey")}));
    EXPECT_TRUE(game.hep);
}

// The change of turn and the mouse let go over the window both bring the page of the turn icon;
// with nobody in the order the mouse leaves the help window alone.
TEST_F(HelpWindowTest, TurnChangeAndMouseReleaseShowTheContextPage) {
    mouseUpOverWindow(game);
    EXPECT_FALSE(help.isLoaded());
    seat(0, 20, 1);
    seat(1, 27, 2);
    giveTurn(0);
    nxt(game);
    EXPECT_EQ(help.pages.back(), page("Orange Space"));
    help.pages.clear();
    mouseUpOverWindow(game);
    EXPECT_EQ(help.pages, std::vector<std::string>{page("Orange Space")});
}

TEST_F(HelpWindowTest, DeckCardOnTheBoardOpensToJump) {
    seat(2, 20, 1);
    giveTurn(2);
    help.pages.clear();
    platform.dialogs.expect(
        {"TO DRAW CARD OR JUMP", std::nullopt, Buttons::OK, Answer::OK, BoxIcon::Information, Answer::OK});
    dropOnSpace(game, 20, DragSource{DragSource::DeckCard, 0});
    EXPECT_EQ(help.pages, std::vector<std::string>{page("To Jump")});
}

// Pressing the turn icon in the players' area, off the board, opens the page on beginning.
TEST_F(HelpWindowTest, PressingTheTurnIconOffTheBoardOpensToBegin) {
    seat(1, 0, 1);
    giveTurn(1);
    setFigure(game, 0, Picture::vacated());
    help.pages.clear();
    pressIcon(game, 1);
    EXPECT_EQ(help.pages, std::vector<std::string>{page("To Begin")});
}

// While the browser is busy the caption says so; once it is done the poll stops and the caption is
// the page's title.
TEST_F(HelpWindowTest, PollShowsWorkingUntilThePageIsThere) {
    showRules(game);
    EXPECT_TRUE(help.shown);
    EXPECT_FALSE(help.minimised);
    help.loading = true;
    onTimer(game, TimerId::HelpPoll);
    EXPECT_EQ(help.caption(), "Working...");
    EXPECT_TRUE(platform.timers.isEnabled(TimerId::HelpPoll));
    help.loading = false;
    onTimer(game, TimerId::HelpPoll);
    EXPECT_EQ(help.caption(), "Philosophy of Game");
    EXPECT_FALSE(platform.timers.isEnabled(TimerId::HelpPoll));
    // A stale tick after the poll stopped changes nothing.
    help.setCaption("kept");
    onTimer(game, TimerId::HelpPoll);
    EXPECT_EQ(help.caption(), "kept");
}

TEST_F(HelpWindowTest, ToolbarAddressListAndLoadedPage) {
    loadHelpWindow(game);
    const std::pair<HelpButton, const char*> buttons[] = {{HelpButton::Back, "back"},
                                                          {HelpButton::Forward, "forward"},
                                                          {HelpButton::Refresh, "reload"},
                                                          {HelpButton::Home, "home"}};
    for (const auto& [button, step] : buttons) {
        platform.timers.setEnabled(TimerId::HelpPoll, false);
        pressHelpButton(game, button);
        EXPECT_EQ(help.log.back(), step);
        EXPECT_TRUE(platform.timers.isEnabled(TimerId::HelpPoll)) << step;
    }
    pressHelpButton(game, HelpButton::Stop);
    EXPECT_EQ(help.log.back(), "stop");
    EXPECT_FALSE(platform.timers.isEnabled(TimerId::HelpPoll));
    EXPECT_EQ(help.caption(), "Philosophy of Game");

    chooseHelpAddress(game, page("Black Holes"));
    EXPECT_EQ(help.pages.back(), page("Black Holes"));
    EXPECT_TRUE(platform.timers.isEnabled(TimerId::HelpPoll));
    helpPageDownloaded(game);
    EXPECT_EQ(help.caption(), "Black Holes");
}

} // namespace
} // namespace sw
