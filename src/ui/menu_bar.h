#pragma once
#include <QKeySequence>
#include <QString>
#include <vector>

class QMenuBar;
class QAction;

namespace sw::ui {

// One entry of the board window's menu bar: its parent's name (empty for the bar itself), its
// caption with the access key, its name and its shortcut. An entry that is a parent has no command.
struct MenuEntry {
    const char* parent;
    const char* caption;
    const char* name;
    QKeySequence shortcut{};
};
const std::vector<MenuEntry>& boardMenu();

} // namespace sw::ui
