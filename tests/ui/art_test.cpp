#include "picture_sheet.h"
#include "support/faulty_disk.h"
#include "ui/art.h"
#include "ui/picture_store.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <vector>

namespace sw::ui {
namespace {

// Every picture the rules tell apart must look different; the sheet is kept for a reviewer.
TEST(ArtTest, EveryPictureTheRulesTellApartLooksDifferent) {
    const QSize cell(100, 120);
    std::vector<Picture> pictures;
    for (int i = 0; i < 4; ++i)
        for (int v = 0; v < 6; ++v) pictures.push_back(Picture::icon(i, v));
    for (int f = 1; f <= 6; ++f) pictures.push_back(Picture::dieFace(f));
    pictures.push_back(Picture::vacated());
    for (std::int8_t k = 0; k <= 9; ++k) pictures.push_back({PicKind::CardFace, k, 0});
    for (std::int8_t v = -9; v <= 9; ++v) pictures.push_back({PicKind::CardNumber, v, 0});
    for (std::int8_t b = 0; b <= 1; ++b) pictures.push_back({PicKind::CardBlank, b, 0});

    expectDistinctPictures(pictures, cell, 6, QStringLiteral("art-sheet.png"));
}

TEST(ArtTest, CachedPicturesAreDrawnAtTheScreensPixelSize) {
    const QPixmap sharp = art::cachedPicture(Picture::icon(2, 3), QSize(60, 72), 2.0);
    EXPECT_EQ(sharp.size(), QSize(120, 144));
    EXPECT_EQ(sharp.devicePixelRatio(), 2.0);
    EXPECT_EQ(art::cachedPicture(Picture::icon(2, 3), QSize(60, 72), 2.0).cacheKey(), sharp.cacheKey());
}

// The board kept between starts comes back only for the same size and pixel ratio, whole; anything
// else in the file is a miss that draws the board again.
TEST(ArtTest, TheKeptBoardComesBackOnlyWhenItFitsExactly) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const PictureStore store(dir.filePath(QStringLiteral("cache/board.bin")));
    const QSize size(90, 80);
    EXPECT_TRUE(store.load(size, 1.0).isNull()); // nothing kept yet

    const QImage board = art::renderBoard(size, 2.0).toImage();
    ASSERT_TRUE(store.save(board));
    const QImage back = store.load(size, 2.0);
    EXPECT_EQ(back.devicePixelRatio(), 2.0);
    EXPECT_EQ(back, board.convertToFormat(QImage::Format_ARGB32_Premultiplied));
    EXPECT_TRUE(store.load(QSize(91, 80), 2.0).isNull());
    EXPECT_TRUE(store.load(size, 1.0).isNull());

    QFile f(store.file());
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    const QByteArray whole = f.readAll();
    const auto rewrite = [&](const QByteArray& bytes) {
        f.resize(0);
        f.seek(0);
        f.write(bytes);
        f.flush();
    };
    QByteArray otherBuild = whole;
    otherBuild[9] = static_cast<char>(otherBuild[9] ^ 0x55); // the program that drew it
    QByteArray wideLines = whole;
    wideLines[39] = static_cast<char>(wideLines[39] + 4); // bytes per line
    for (const QByteArray& broken :
         {whole.left(20), whole.left(whole.size() - 1), whole + "x", otherBuild, wideLines, QByteArray()}) {
        rewrite(broken);
        EXPECT_TRUE(store.load(size, 2.0).isNull()) << broken.size();
    }
    rewrite(whole);
    EXPECT_FALSE(store.load(size, 2.0).isNull());
    EXPECT_TRUE(PictureStore(QString()).load(size, 1.0).isNull());
    EXPECT_FALSE(PictureStore(QString()).save(board));
}

// The kept board is written through the game's one writer: a disk that fills up, or a folder that
// may not be written to, leave the picture kept before as it was.
TEST(ArtTest, AKeptBoardThatCannotBeWrittenLeavesTheOldOneWhole) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const PictureStore store(dir.filePath(QStringLiteral("board.bin")));
    const QSize size(40, 30);
    ASSERT_TRUE(store.save(art::renderBoard(size, 1.0).toImage()));
    QFile f(store.file());
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray kept = f.readAll();
    f.close();
    for (const auto fault : {test::FaultyDisk::Fault::NoSpace, test::FaultyDisk::Fault::ReadOnlyFolder,
                             test::FaultyDisk::Fault::RenameFails}) {
        test::FaultyDisk disk(fault);
        EXPECT_FALSE(store.save(art::renderBoard(size, 2.0).toImage()));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        EXPECT_EQ(f.readAll(), kept);
        f.close();
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("board.bin")});
    }
    EXPECT_FALSE(store.load(size, 1.0).isNull());
}

} // namespace
} // namespace sw::ui
