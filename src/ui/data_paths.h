#pragma once
#include <QString>

namespace sw::ui {

// The folder of the game's read-only data: share/starweft beside an installed program, or the build
// tree's data/ folder when the program runs from the build. Empty when neither exists.
QString dataDirectory();
// A file in that folder; empty when the folder or the file is missing.
QString dataFile(const QString& relativePath);
// The folder of the music and sounds, sounds/ in the data folder, ending in its separator; empty
// when there is no data folder.
QString soundFolder();
// The folder of the help pages and the notes texts, help/ in the data folder, ending in its
// separator; empty when there is no data folder.
QString helpFolder();

} // namespace sw::ui
