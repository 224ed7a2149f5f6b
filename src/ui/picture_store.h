#pragma once
#include <QImage>
#include <QString>

namespace sw::ui {

// A drawn picture kept on disk between runs, so that a start shows the board without drawing it
// again. The file names the build of the game that drew it: a new build draws the picture anew.
// Anything that does not match exactly (size, pixel ratio, build, length) is a miss, never an error.
class PictureStore {
  public:
    // `file` is the full path of the store; an empty path stores nothing.
    explicit PictureStore(QString file);

    // The picture kept for this size and pixel ratio, or a null image.
    QImage load(QSize pixels, qreal devicePixelRatio) const;
    // Keeps the picture in place of what was kept; false when it could not be written.
    bool save(const QImage& picture) const;

    const QString& file() const { return file_; }

    // The store of the board picture in the user's cache folder.
    static PictureStore board();

  private:
    QString file_;
};

} // namespace sw::ui
