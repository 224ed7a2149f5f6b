#include "core/board_picture.h"
#include "picture_sheet.h"
#include "play/input.h"
#include "ui/art.h"
#include "window_fixture.h"

#include <QPainter>

namespace sw::ui {
namespace {

// The shows' frames, the beasts' turns, the figures and the weapon's angles can all be told apart;
// the sheet is kept for a reviewer.
TEST(BattleArtTest, EveryBattlePictureLooksDifferent) {
    const QSize cell(100, 100);
    std::vector<Picture> pictures;
    for (int k = 0; k < 4; ++k) pictures.push_back(Picture::of(PicKind::Show, k));
    for (int f = 0; f < 8; ++f) pictures.push_back(Picture::of(PicKind::Intro, f));
    for (int f = 0; f < 8; ++f) pictures.push_back(Picture::of(PicKind::Whirl, f));
    for (int k = 0; k < 2; ++k)
        for (int f = 0; f < 4; ++f) pictures.push_back(Picture::of(PicKind::Beast, k, f));
    for (int i = 0; i < 4; ++i)
        for (int f = 0; f < 6; ++f) pictures.push_back(Picture::of(PicKind::Figure, i, f));
    for (int f = 0; f < 6; ++f) pictures.push_back(Picture::of(PicKind::Weapon, f));
    expectDistinctPictures(pictures, cell, 8, QStringLiteral("battle-sheet.png"));
}

// The beasts, the figure and the zooming show stand on the board where the rules place them; the
// weapon is the pointer over the figure, and the pointer over a beast touches it.
TEST_F(BoardWindowTest, BattlePicturesStandWhereTheRulesPlaceThem) {
    Game& g = window.game();
    DisplayModel& d = g.display;
    Placed& dragon = d.Image23[0];
    dragon.visible = true;
    dragon.left = 1000;
    dragon.top = 2000;
    d.Image26.visible = true;
    d.Image26.left = d.Image26.top = 3000;
    d.Image26.pointer = Picture::of(PicKind::Weapon, 2);
    g.changed();
    const QPointF origin = layout::board().topLeft();
    const PlacedItem* beast = window.scene().beastItem(0);
    ASSERT_TRUE(beast);
    EXPECT_TRUE(beast->isVisible());
    EXPECT_EQ(beast->sceneBoundingRect(), QRectF(origin + QPointF(1000, 2000), QSizeF(beastSize, beastSize)));
    EXPECT_FALSE(window.scene().beastItem(1)->isVisible());
    EXPECT_EQ(window.scene().figureItem()->cursor().shape(), Qt::BitmapCursor);
    EXPECT_EQ(window.scene().beastItem(0)->toolTip(), QStringLiteral("THIS DRAGON LOVES FRUITCAKE !"));

    d.Image22[0].visible = true;
    d.Image22[0].picture = Picture::of(PicKind::Intro, 3);
    d.Image22[0].width = boardPictureWidth / 2;
    d.Image22[0].height = boardPictureHeight / 2;
    d.Image22[0].left = boardPictureWidth / 4;
    d.Image22[0].top = boardPictureHeight / 4;
    g.changed();
    EXPECT_EQ(window.scene().showItem(0)->sceneBoundingRect().center(), layout::board().center());
    screenshot(QStringLiteral("battle.png"));

    // The pointer over the dragon slays it when the tiger's friend has just moved.
    g.players[0].orderPos = 1;
    g.players[0].position = 30;
    g.turnSlot = 1;
    d.Image22[0].visible = false;
    g.changed();
    platform.random.push(0.5); // the dragon's new like
    QWidget* viewport = window.view().viewport();
    QTest::mouseMove(viewport, window.view().mapFromScene(origin + QPointF(300, 300)));
    QTest::mouseMove(viewport, window.view().mapFromScene(beast->sceneBoundingRect().center()));
    QCoreApplication::processEvents();
    EXPECT_EQ(g.event.pickedBeast, 0);
    EXPECT_EQ(window.scene().beastItem(0)->toolTip(), QStringLiteral("THIS DRAGON IS FROM OUTER SPACE!"));
}

} // namespace
} // namespace sw::ui
