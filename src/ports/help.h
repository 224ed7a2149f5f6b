#pragma once
#include <string>
#include <vector>

namespace sw {

// The buttons of the help window's toolbar, left to right.
enum class HelpButton { Back, Forward, Stop, Refresh, Home, Search };

// The rule pages browser. It is made the first time the game wants it and lives as long as the
// program; sizes are in twips, as the board's layout is.
class HelpWindow {
  public:
    virtual ~HelpWindow() = default;
    // True once the window has been made; the game's loading steps run only before that.
    virtual bool isLoaded() const = 0;
    // Makes the window when needed and shows it, not modal, in front of the other windows.
    virtual void show() = 0;
    virtual void hide() = 0;
    // The address list, in order; its text is the first entry.
    virtual void setAddresses(const std::vector<std::string>& addresses) = 0;
    virtual std::string addressText() const = 0;
    virtual void navigate(const std::string& address) = 0;
    virtual void back() = 0;
    virtual void forward() = 0;
    virtual void reload() = 0;
    virtual void home() = 0;
    virtual void stop() = 0;
    // True while a page is still loading.
    virtual bool busy() const = 0;
    // The title of the page shown.
    virtual std::string title() const = 0;
    virtual void setCaption(const std::string& caption) = 0;
    virtual std::string caption() const = 0;
    // Window order and state: behind or in front of the other windows, normal or minimised.
    virtual void sendToBack() = 0;
    virtual void bringToFront() = 0;
    virtual void restore() = 0;
    virtual void minimise() = 0;
    virtual void setSize(int widthTwips, int heightTwips) = 0;
};

// The buttons of the text viewer, by their index in its button row.
enum class ViewerButton { Next = 0, Close = 1, Begin = 2 };

// The notes reader for strategy and physics texts: one item of a text file at a time.
class TextViewer {
  public:
    virtual ~TextViewer() = default;
    // Makes the window when needed and shows it, not modal.
    virtual void show() = 0;
    virtual void hide() = 0;
    virtual void setCaption(const std::string& caption) = 0;
    virtual void setText(const std::string& text) = 0;
};

} // namespace sw
