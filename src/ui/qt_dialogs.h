#pragma once
#include "ports/dialogs.h"

namespace sw::ui {

// The game's boxes as Qt's modal dialogs, parented to whichever window is active.
class QtDialogs : public Dialogs {
  public:
    Answer message(const std::string& title, const std::string& text, Buttons buttons, Answer defaultButton,
                   BoxIcon icon) override;
    std::string input(const std::string& prompt, const std::string& title,
                      const std::string& defaultText) override;
    std::string openFile(const std::string& title, const std::string& extension) override;
    std::string saveFile(const std::string& title, const std::string& extension,
                         const std::string& proposedName) override;
};

} // namespace sw::ui
