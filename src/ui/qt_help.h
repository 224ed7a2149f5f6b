#pragma once
#include "ports/help.h"

#include <QPointer>
#include <QTextBrowser>

namespace sw::ui {

// The rule pages in a plain browser window of their own, made the first time it is wanted.
class QtHelpWindow : public HelpWindow {
  public:
    QtHelpWindow() = default;
    ~QtHelpWindow() override;
    void show() override;
    void hide() override;
    void navigate(const std::string& address) override;
    void back() override;
    void forward() override;
    void reload() override;
    void stop() override {} // pages load at once; there is nothing to stop
    bool busy() const override { return false; }
    std::string title() const override;

  private:
    QTextBrowser& browser();
    QPointer<QTextBrowser> browser_;
};

// The notes reader, made the first time it is wanted.
class QtTextViewer : public TextViewer {
  public:
    QtTextViewer() = default;
    ~QtTextViewer() override;
    void showText(const std::string& title, const std::string& text) override;
    void hide() override;

  private:
    QPointer<QTextBrowser> viewer_;
};

} // namespace sw::ui
