#include "ui/art.h"

#include <QDir>
#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>
#include <vector>

namespace sw::ui {
namespace {

QImage render(const Picture& picture, QSize size) {
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    art::paintPicture(p, QRectF(QPointF(0, 0), QSizeF(size)), picture);
    return image;
}

// Every picture the rules tell apart must look different; the sheet is kept for a reviewer.
TEST(ArtTest, EveryIconVariantAndDieFaceIsADifferentPicture) {
    const QSize cell(100, 120);
    std::vector<Picture> pictures;
    for (int i = 0; i < 4; ++i)
        for (int v = 0; v < 6; ++v) pictures.push_back(Picture::icon(i, v));
    for (int f = 1; f <= 6; ++f) pictures.push_back(Picture::dieFace(f));
    pictures.push_back(Picture::vacated());

    QImage sheet(cell.width() * 6, cell.height() * 6, QImage::Format_ARGB32_Premultiplied);
    sheet.fill(QColor(20, 16, 48));
    QPainter p(&sheet);
    std::vector<QImage> images;
    for (std::size_t k = 0; k < pictures.size(); ++k) {
        images.push_back(render(pictures[k], cell));
        EXPECT_NE(images.back(), render(Picture{}, cell)) << "picture " << k << " is empty";
        p.drawImage(QPoint(static_cast<int>(k % 6) * cell.width(), static_cast<int>(k / 6) * cell.height()),
                    images.back());
    }
    p.end();
    for (std::size_t a = 0; a < images.size(); ++a)
        for (std::size_t b = a + 1; b < images.size(); ++b)
            EXPECT_NE(images[a], images[b]) << "pictures " << a << " and " << b << " look the same";
    QDir().mkpath(QStringLiteral(STARWEFT_SCREENSHOT_DIR));
    EXPECT_TRUE(sheet.save(QStringLiteral(STARWEFT_SCREENSHOT_DIR "/art-sheet.png")));
}

TEST(ArtTest, CachedPicturesAreDrawnAtTheScreensPixelSize) {
    const QPixmap sharp = art::cachedPicture(Picture::icon(2, 3), QSize(60, 72), 2.0);
    EXPECT_EQ(sharp.size(), QSize(120, 144));
    EXPECT_EQ(sharp.devicePixelRatio(), 2.0);
    EXPECT_EQ(art::cachedPicture(Picture::icon(2, 3), QSize(60, 72), 2.0).cacheKey(), sharp.cacheKey());
}

} // namespace
} // namespace sw::ui
