#pragma once
#include <QString>

namespace sw::ui {

// The folder of the game's read-only data: share/starweft beside an installed program, or the build
// tree's data/ folder when the program runs from the build. Empty when neither exists.
QString dataDirectory();
// A file in that folder; empty when the folder or the file is missing.
QString dataFile(const QString& relativePath);

} // namespace sw::ui
