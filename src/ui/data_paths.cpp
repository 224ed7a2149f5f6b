/*
 * Finds the game's read-only data folder by probing fixed places relative to the running program,
 * then builds paths inside it. Each function calls dataDirectory afresh, so every call probes the
 * disk again.
 */
#include "ui/data_paths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace sw::ui {

QString dataDirectory() {
    // The candidates are tried in order, and the first one that exists wins. The canonical path
    // has no trailing separator and no "..", which the prefix test in dataFile relies on.
    const QDir bin(QCoreApplication::applicationDirPath());
    // Installed: <prefix>/bin/starweft and <prefix>/share/starweft. Built: build/src/app/starweft and
    // build/data.
    const QStringList candidates{bin.filePath(QStringLiteral("../share/starweft")),
                                 bin.filePath(QStringLiteral("../../data")),
                                 bin.filePath(QStringLiteral("../data"))};
    for (const QString& c : candidates)
        if (QFileInfo(c).isDir()) return QDir(c).canonicalPath();
    return {};
}

QString dataFile(const QString& relativePath) {
    const QString dir = dataDirectory();
    if (dir.isEmpty()) return {};
    // Only files inside the data folder are read.
    const QString path = QDir::cleanPath(QDir(dir).filePath(relativePath));
    // cleanPath folds "..", so "../x" ends outside the folder and fails this test. An absolute
    // relativePath is kept as it is by filePath and fails here too. An empty one yields the folder
    // itself, which lacks the trailing '/' and also fails.
    if (!path.startsWith(dir + QLatin1Char('/'))) return {};
    return QFileInfo::exists(path) ? path : QString();
}

QString soundFolder() {
    const QString dir = dataDirectory();
    return dir.isEmpty() ? QString() : QDir(dir).filePath(QStringLiteral("sounds")) + QLatin1Char('/');
}

QString helpFolder() {
    const QString dir = dataDirectory();
    return dir.isEmpty() ? QString() : QDir(dir).filePath(QStringLiteral("help")) + QLatin1Char('/');
}

} // namespace sw::ui
