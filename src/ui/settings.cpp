/*
 * Keeps two desktop values in a QSettings store under the program's name, opening a new QSettings
 * object for each read or write.
 */
#include "ui/settings.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>

namespace sw::ui::settings {

namespace {
QSettings store() {
    return QSettings(QStringLiteral("starweft"), QStringLiteral("starweft"));
}
const QString folderKey = QStringLiteral("files/lastFolder");
const QString geometryKey = QStringLiteral("board/geometry");
} // namespace

QString lastFolder() {
    const QString folder = store().value(folderKey).toString();
    // A stored folder that is empty, removed, or no longer a directory falls back to the user's
    // home folder.
    return !folder.isEmpty() && QFileInfo(folder).isDir() ? folder : QDir::homePath();
}

void rememberFolder(const QString& chosenFile) {
    // An empty name, as a cancelled dialog gives, leaves the remembered folder unchanged.
    if (chosenFile.isEmpty()) return;
    store().setValue(folderKey, QFileInfo(chosenFile).absolutePath());
}

QByteArray boardGeometry() {
    return store().value(geometryKey).toByteArray();
}

void rememberBoardGeometry(const QByteArray& geometry) {
    store().setValue(geometryKey, geometry);
}

} // namespace sw::ui::settings
