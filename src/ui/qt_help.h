#pragma once
#include "ports/help.h"

#include <QPointer>
#include <QTextBrowser>

namespace sw::ui {

// The rule pages in a plain browser window of their own.
class QtHelpWindow : public HelpWindow {
  public:
    QtHelpWindow();
    ~QtHelpWindow() override;
    void show() override;
    void hide() override;
    void navigate(const std::string& address) override;
    void back() override { browser_->backward(); }
    void forward() override { browser_->forward(); }
    void reload() override { browser_->reload(); }
    void stop() override {} // pages load at once; there is nothing to stop
    bool busy() const override { return false; }
    std::string title() const override { return browser_->documentTitle().toStdString(); }

  private:
    QPointer<QTextBrowser> browser_;
};

// The notes reader.
class QtTextViewer : public TextViewer {
  public:
    QtTextViewer();
    ~QtTextViewer() override;
    void showText(const std::string& title, const std::string& text) override;
    void hide() override { viewer_->hide(); }

  private:
    QPointer<QTextBrowser> viewer_;
};

} // namespace sw::ui
