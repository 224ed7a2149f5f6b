#pragma once
#include <string>

namespace sw {

enum class Buttons { OK, OKCancel, YesNo, YesNoCancel };
enum class Answer { OK, Cancel, Yes, No };
enum class BoxIcon { None, Information, Exclamation, Warning, Question, Critical };

const char* toString(Buttons b);
const char* toString(Answer a);
const char* toString(BoxIcon i);
bool parseButtons(const std::string& s, Buttons& out);
bool parseAnswer(const std::string& s, Answer& out);
bool parseBoxIcon(const std::string& s, BoxIcon& out);

// Modal questions. Each call blocks until the user answers, like the boxes of the game always did.
class Dialogs {
  public:
    virtual ~Dialogs() = default;
    virtual Answer message(const std::string& title, const std::string& text, Buttons buttons,
                           Answer defaultButton, BoxIcon icon) = 0;
    // Empty on cancel.
    virtual std::string input(const std::string& prompt, const std::string& title,
                              const std::string& defaultText) = 0;
    // Empty when the user cancels.
    virtual std::string openFile(const std::string& title, const std::string& extension) = 0;
    virtual std::string saveFile(const std::string& title, const std::string& extension,
                                 const std::string& proposedName) = 0;
};

} // namespace sw
