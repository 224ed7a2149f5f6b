#pragma once
#include "ports/help.h"

#include <QPointer>
#include <QWidget>
#include <functional>

class QPlainTextEdit;

namespace sw::ui {

// The text viewer: the text, and under it the buttons BEGIN, NEXT and CLOSE.
class ViewerWindow : public QWidget {
  public:
    ViewerWindow();
    QPlainTextEdit& text() { return *text_; }
    std::function<void(ViewerButton)> onButton;
    std::function<void()> onClosed;

  protected:
    void closeEvent(QCloseEvent* event) override;

  private:
    QPlainTextEdit* text_ = nullptr;
};

// The notes reader, made the first time it is wanted. Its buttons and its closing by the user reach
// the game through the handlers below.
class QtTextViewer : public TextViewer {
  public:
    QtTextViewer() = default;
    ~QtTextViewer() override;
    QtTextViewer(const QtTextViewer&) = delete;
    QtTextViewer& operator=(const QtTextViewer&) = delete;

    void show() override;
    void hide() override;
    void setCaption(const std::string& caption) override;
    void setText(const std::string& text) override;

    ViewerWindow* window() const { return window_.data(); }

    std::function<void(ViewerButton)> onButton;
    std::function<void()> onClosed;

  private:
    ViewerWindow& make();
    QPointer<ViewerWindow> window_;
};

} // namespace sw::ui
