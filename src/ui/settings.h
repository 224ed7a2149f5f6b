#pragma once
#include <QByteArray>
#include <QString>

namespace sw::ui::settings {

// What the program remembers of the desktop between runs, in the user's configuration folder: the
// board window's size and place, and the folder of the last game or score file chosen. The game's
// own switches (music, battles, modes) are not among them: every new window starts as the rules say.

// The folder the file dialogs open in: the last one used, else the user's home folder.
QString lastFolder();
// The folder of a file just chosen in a dialog.
void rememberFolder(const QString& chosenFile);

QByteArray boardGeometry();
void rememberBoardGeometry(const QByteArray& geometry);

} // namespace sw::ui::settings
