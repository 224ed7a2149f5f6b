/*
 * Keeps the drawn board image in one binary file. The file holds a fixed-size header written with
 * QDataStream, then the raw premultiplied ARGB32 pixel bytes. save builds the whole file in memory
 * and writes it in one go. load checks every header field against the running program and the
 * requested size, then reads the pixels straight into a new QImage. Any mismatch or short read
 * gives a null image, which the caller treats as "draw it again".
 */
#include "ui/picture_store.h"

#include "core/whole_file.h"

#include <QCoreApplication>
#include <QDataStream>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <cmath>
#include <cstdint>
#include <span>
#include <utility>

namespace sw::ui {

namespace {

constexpr quint32 magic = 0x53574250; // "SWBP"
constexpr quint32 version = 1;
// Larger than any screen's board; a header claiming more is not read.
constexpr qint64 largestPicture = 16384LL * 16384LL * 4;

// The program that draws: its size and time of building.
std::pair<qint64, qint64> buildStamp() {
    // Rebuilding the program changes its size or modification time, so a file written by an older
    // build no longer matches.
    const QFileInfo program(QCoreApplication::applicationFilePath());
    return {program.size(), program.lastModified().toMSecsSinceEpoch()};
}

qint32 ratioKey(qreal dpr) {
    // The ratio is kept as whole thousandths so that it compares exactly: 1.25 gives 1250 and 2.0
    // gives 2000.
    return static_cast<qint32>(std::lround(dpr * 1000.0));
}

struct Header {
    quint32 magic = 0, version = 0;
    qint64 programSize = 0, programTime = 0;
    qint32 width = 0, height = 0, ratio = 0, bytesPerLine = 0;
};

// QDataStream writes these fields at fixed widths with no padding: two quint32, two qint64 and
// four qint32, which makes 40 bytes.
constexpr qint64 headerBytes = 4 + 4 + 8 + 8 + 4 * 4;

QDataStream& operator>>(QDataStream& in, Header& h) {
    return in >> h.magic >> h.version >> h.programSize >> h.programTime >> h.width >> h.height >> h.ratio >>
           h.bytesPerLine;
}

QDataStream& operator<<(QDataStream& out, const Header& h) {
    return out << h.magic << h.version << h.programSize << h.programTime << h.width << h.height << h.ratio
               << h.bytesPerLine;
}

} // namespace

PictureStore::PictureStore(QString file) : file_(std::move(file)) {}

PictureStore PictureStore::board() {
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::CacheLocation);
    // Without a cache folder the path is empty, and the store then loads and saves nothing.
    return PictureStore(folder.isEmpty() ? QString() : folder + QStringLiteral("/board-picture.bin"));
}

QImage PictureStore::load(QSize pixels, qreal dpr) const {
    if (file_.isEmpty() || pixels.isEmpty()) return {};
    QFile f(file_);
    if (!f.open(QIODevice::ReadOnly)) return {};
    QDataStream in(&f);
    Header h;
    in >> h;
    const auto [programSize, programTime] = buildStamp();
    // The requested size is logical. At ratio 1.5, 800x600 becomes 1200x900 device pixels, and the
    // stored width and height must equal that.
    const QSize device = pixels * dpr;
    // A file too short to hold a header leaves the stream status not Ok, so it counts as a miss.
    if (in.status() != QDataStream::Ok || h.magic != magic || h.version != version ||
        h.programSize != programSize || h.programTime != programTime || h.width != device.width() ||
        h.height != device.height() || h.ratio != ratioKey(dpr))
        return {};
    QImage picture(device, QImage::Format_ARGB32_Premultiplied);
    // The raw bytes are copied straight into the image memory, so the stored row stride must equal
    // this image's stride.
    if (picture.isNull() || h.bytesPerLine != picture.bytesPerLine()) return {};
    const qint64 length = picture.sizeInBytes();
    // The file must be exactly header plus pixels. For 1200x900 at 4 bytes per pixel that is 40 +
    // 4,320,000 bytes, so extra or missing bytes are a miss.
    if (length > largestPicture || f.size() != headerBytes + length) return {};
    if (f.read(reinterpret_cast<char*>(picture.bits()), length) != length) return {};
    // With the ratio set, the image paints at its logical size.
    picture.setDevicePixelRatio(dpr);
    return picture;
}

bool PictureStore::save(const QImage& picture) const {
    if (file_.isEmpty() || picture.isNull()) return false;
    // Converting gives the same pixel layout that load builds, whatever format the caller drew in.
    const QImage pixels = picture.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    if (pixels.sizeInBytes() > largestPicture) return false;
    // On a first run the cache folder may not exist yet.
    QDir().mkpath(QFileInfo(file_).absolutePath());
    const auto [programSize, programTime] = buildStamp();
    Header h{magic,
             version,
             programSize,
             programTime,
             pixels.width(),
             pixels.height(),
             ratioKey(picture.devicePixelRatio()),
             static_cast<qint32>(pixels.bytesPerLine())};
    QByteArray bytes;
    {
        QDataStream out(&bytes, QIODevice::WriteOnly);
        out << h;
        if (out.status() != QDataStream::Ok) return false;
    }
    // The pixels go in raw, not through QDataStream, so they carry no length prefix. load relies
    // on this when it reads exactly sizeInBytes after the header.
    bytes.append(reinterpret_cast<const char*>(pixels.constBits()), pixels.sizeInBytes());
    const WriteResult written = writeFileWhole(
        file_.toStdString(), std::span(reinterpret_cast<const std::uint8_t*>(bytes.constData()),
                                       static_cast<std::size_t>(bytes.size())));
    // The picture is drawn anew at the next start, so nothing is lost: a line for whoever looks.
    if (!written)
        qWarning("The board picture could not be kept in %s: %s", qPrintable(file_), written.reason.c_str());
    // False only means the file was not written. The caller can go on, since the picture is drawn
    // again at the next start.
    return written.ok;
}

} // namespace sw::ui
