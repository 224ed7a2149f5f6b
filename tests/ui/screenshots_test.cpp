/*
 * Builds a mid-game board with the cards on and saves three screenshots of it: the start board,
 * the same board once the midGame lambda has filled the display model, and the board again at the
 * size the window opens with on a 1920 x 1080 screen. The fixture's screenshot grabs the window,
 * saves the picture and returns it. changedPixels then compares the start picture with the
 * mid-game one over each card area, so a card display that never draws fails the test.
 */
#include "cards/card_display.h"
#include "core/labels.h"
#include "core/queries.h"
#include "window_fixture.h"

#include <optional>

namespace sw::ui {
namespace {

// The board as a reviewer sees it in the middle of a game with the cards on: icons on their spaces,
// hands of cards, the deck card and the discard stack with their counts, and the powers won.
TEST_F(BoardWindowTest, MidGameWithCardsOn) {
    Game& g = window.game();
    DisplayModel& d = g.display;
    // Taken before any setup, so every card area drawn by midGame differs from this picture.
    const QImage before = screenshot(QStringLiteral("board-start.png"));
    const auto midGame = [&g, &d] {
        // Each pair holds an icon index and the space it stands on. Index i shows Picture::icon(i,
        // 2 + i), so index 2 stands on 45 with icon(2, 4).
        const std::array<std::pair<int, int>, 4> stands{{{0, 9}, {1, 27}, {2, 45}, {3, 17}}};
        for (const auto& [i, s] : stands) {
            setInView(g, s, true);
            setFigure(g, s, Picture::icon(i, 2 + i));
            d.Image1[static_cast<std::size_t>(i)].picture = Picture::icon(i, 2 + i);
            g.userNames[static_cast<std::size_t>(i)] =
                std::array{"Ada", "Max", "Lin", "Sol"}[static_cast<std::size_t>(i)];
        }
        // Index 2's two images and space 45, where icon 2 stands, are raised together.
        d.Image1[2].raised = true;
        d.Image5[2].raised = true;
        d.space[45].raised = true;
        // A nullopt leaves that seat's display unset, so seat 1 gets no face card and seat 2 no
        // number stack.
        const std::array<std::optional<int>, 4> faces{3, std::nullopt, 8, 5}, stacks{-4, 7, std::nullopt, -2};
        const std::array<const char*, 4> counts{"2", "1", "1", "3"}, points{"-1", "7", "8", "-9"};
        for (std::size_t i = 0; i < 4; ++i) {
            setFaceShown(g, static_cast<int>(i), faces[i]);
            setNumberShown(g, static_cast<int>(i), stacks[i]);
            d.Label21[i].text = counts[i];
            setPointsCaption(g, static_cast<int>(i), points[i]);
        }
        d.Image6.visible = true;
        d.Image6.picture = {PicKind::CardFace, 6, 0};
        d.Image13.visible = true;
        d.Image13.picture = {PicKind::CardNumber, 1, 0};
        d.Label30[0] = Control{};
        d.Label30[0].text = "31";
        d.Label30[1].text = "2";
        d.Label30[1].visible = true;
        setPowerShown(g, 0, PowerSquare::White, true);
        setPowerShown(g, 0, PowerSquare::Gray, true);
        setPowerShown(g, 3, PowerSquare::White, true);
        d.nxt.visible = true;
        d.Image9.visible = true;
        d.Image9.picture = Picture::icon(2, 1);
        d.Label[4].text = "KING'S TURN TO ROLL";
        d.Label[2].text = "4 PLAYERS";
        d.Label[8].text = "LEVEL 6";
        d.Label[25].text = "HUMAN";
        d.Label[26].text = "KING";
        d.Label[27].text = "KING'S KARMIC INNERGY 120 OMS";
        showCardPrompt(g, CardPrompt::Draw);
        d.Label[15].text = "MUST";
        d.Label[16].text = "BLACK HOLE 11";
        d.Image2.picture = Picture::dieFace(5);
        // Called last, so the window redraws once from the finished model.
        g.changed();
    };
    midGame();
    const QImage mid = screenshot(QStringLiteral("board-midgame.png"));
    // onScreen maps each scene rectangle to window pixels, so both grabs are indexed alike. Each
    // area must differ in more than 100 pixels.
    for (const QRectF& r : {layout::faceCard(0), layout::numberStack(1), layout::deckCard(),
                            layout::discardStack(), layout::powerSquare(1, 0)})
        EXPECT_GT(changedPixels(before, mid, onScreen(r)), 100) << "a card display is not drawn";

    // The same board as software centres show it: the window as it opens on a 1920 x 1080 screen.
    window.resize(window.openingSize(QRect(0, 0, 1920, 1048)));
    // Lets the resize reach the window before midGame refills whatever the resize reset.
    QTest::qWait(50);
    midGame();
    // screenshot creates only the base folder, so the appstream subfolder is made here.
    QDir().mkpath(QStringLiteral(STARWEFT_SCREENSHOT_DIR "/appstream"));
    screenshot(QStringLiteral("appstream/starweft.png"));
}

} // namespace
} // namespace sw::ui
