#pragma once
#include <QString>
#include <string>

namespace sw::ui {

// The engine's text as Qt shows it.
inline QString q(const std::string& s) {
    return QString::fromStdString(s);
}

} // namespace sw::ui
