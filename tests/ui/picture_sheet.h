#pragma once
// Pictures the rules tell apart must look different: each is drawn into a cell, none may be blank
// or look like another, and the sheet of them all is kept for a reviewer.
#include "core/display.h"
#include "ui/art.h"

#include <QDir>
#include <QImage>
#include <QPainter>
#include <QString>
#include <gtest/gtest.h>
#include <vector>

namespace sw::ui {

inline QImage renderPicture(const Picture& picture, QSize size) {
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    art::paintPicture(p, QRectF(QPointF(0, 0), QSizeF(size)), picture);
    return image;
}

inline void expectDistinctPictures(const std::vector<Picture>& pictures, QSize cell, int columns,
                                   const QString& sheetName) {
    const int rows = (static_cast<int>(pictures.size()) + columns - 1) / columns;
    QImage sheet(cell.width() * columns, cell.height() * rows, QImage::Format_ARGB32_Premultiplied);
    sheet.fill(QColor(20, 16, 48));
    QPainter p(&sheet);
    const QImage blank = renderPicture(Picture{}, cell);
    std::vector<QImage> images;
    const auto n = static_cast<std::size_t>(columns);
    for (std::size_t k = 0; k < pictures.size(); ++k) {
        images.push_back(renderPicture(pictures[k], cell));
        EXPECT_NE(images.back(), blank) << "picture " << k << " is empty";
        p.drawImage(QPoint(static_cast<int>(k % n) * cell.width(), static_cast<int>(k / n) * cell.height()),
                    images.back());
    }
    p.end();
    for (std::size_t a = 0; a < images.size(); ++a)
        for (std::size_t b = a + 1; b < images.size(); ++b)
            EXPECT_NE(images[a], images[b]) << "pictures " << a << " and " << b << " look the same";
    QDir().mkpath(QStringLiteral(STARWEFT_SCREENSHOT_DIR));
    EXPECT_TRUE(sheet.save(QStringLiteral(STARWEFT_SCREENSHOT_DIR "/") + sheetName));
}

} // namespace sw::ui
