#pragma once
#include "ports/help.h"

#include <QPointer>
#include <QWidget>
#include <functional>

class QComboBox;
class QTextBrowser;

namespace sw {
struct Game;
}

namespace sw::ui {

// The help window itself: the toolbar, the address strip and the page.
class HelpBrowserWindow : public QWidget {
  public:
    HelpBrowserWindow();
    QTextBrowser& page() { return *page_; }
    QComboBox& addressList() { return *address_; }
    std::function<void()> onResized;

  protected:
    void resizeEvent(QResizeEvent* event) override;

  private:
    QTextBrowser* page_ = nullptr;
    QComboBox* address_ = nullptr;
};

// The rule pages browser on a QTextBrowser. It reads our pages at once, so to give the game the
// browser it expects a navigation is carried out from the event loop: until then the window is
// busy, and a later navigation in the same event replaces an earlier one, as a browser drops a page
// it was still fetching. Sizes go to and from the game in twips; the window's events reach the game
// through the handlers below, from the event loop, never inside the game's own handler.
class QtHelpWindow : public HelpWindow {
  public:
    QtHelpWindow() = default;
    ~QtHelpWindow() override;
    QtHelpWindow(const QtHelpWindow&) = delete;
    QtHelpWindow& operator=(const QtHelpWindow&) = delete;

    bool isLoaded() const override { return !window_.isNull(); }
    void show() override;
    void hide() override;
    void setAddresses(const std::vector<std::string>& addresses) override;
    std::string addressText() const override;
    void navigate(const std::string& address) override;
    void back() override;
    void forward() override;
    void reload() override;
    void home() override;
    void stop() override;
    bool busy() const override { return pending_; }
    std::string title() const override;
    void setCaption(const std::string& caption) override;
    std::string caption() const override;
    void sendToBack() override;
    void bringToFront() override;
    void restore() override;
    void minimise() override;
    void setSize(int widthTwips, int heightTwips) override;

    // The window, once it has been made.
    HelpBrowserWindow* window() const { return window_.data(); }

    std::function<void(HelpButton)> onButton;
    std::function<void(const std::string&)> onAddressChosen;
    std::function<void()> onPageLoaded;
    // The window's size in twips, reported while it is not minimised.
    std::function<void(int, int)> onResized;

  private:
    HelpBrowserWindow& make();
    void load();
    QPointer<HelpBrowserWindow> window_;
    std::string pendingAddress_;
    bool pending_ = false;
};

} // namespace sw::ui
