#pragma once
#include <string>

namespace sw {

// The rule pages browser.
class HelpWindow {
  public:
    virtual ~HelpWindow() = default;
    virtual void show() = 0;
    virtual void hide() = 0;
    virtual void navigate(const std::string& address) = 0;
    virtual void back() = 0;
    virtual void forward() = 0;
    virtual void reload() = 0;
    virtual void stop() = 0;
    virtual bool busy() const = 0;
    virtual std::string title() const = 0;
};

// The notes reader for strategy and physics texts.
class TextViewer {
  public:
    virtual ~TextViewer() = default;
    virtual void showText(const std::string& title, const std::string& text) = 0;
    virtual void hide() = 0;
};

} // namespace sw
