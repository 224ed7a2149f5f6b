/*
 * Builds the notes reader on first use. QtTextViewer creates one ViewerWindow and passes its
 * button clicks and user closes on to its own handlers. The window is a read-only, wrapping text
 * area over a fixed-height row of three centred buttons, sized from twip measures at twice the
 * design scale.
 */
#include "ui/qt_viewer.h"

#include "ui/board_layout.h"

#include <QCloseEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace sw::ui {

namespace {
// The viewer's design client area in twips; the notes' lines are long, so it opens at twice that.
constexpr double designWidth = 4680, designHeight = 3120, openingScale = 2;
// This is the height of the button row in twips; the pixel conversion and the opening scale turn
// it into the row's fixed pixel height.
constexpr double frameHeight = 420;
} // namespace

ViewerWindow::ViewerWindow() {
    setWindowTitle(QStringLiteral(" "));
    // Closing the viewer does not count toward quitting the application, even when it is the last
    // window open.
    setAttribute(Qt::WA_QuitOnClose, false);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    text_ = new QPlainTextEdit(this);
    text_->setObjectName(QStringLiteral("Text1"));
    text_->setReadOnly(true);
    // Each paragraph wraps at the window's width.
    text_->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    text_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    column->addWidget(text_, 1);
    auto* frame = new QFrame(this);
    frame->setObjectName(QStringLiteral("Frame1"));
    frame->setFixedHeight(static_cast<int>(frameHeight / layout::twipsPerPixel * openingScale));
    auto* row = new QHBoxLayout(frame);
    row->setContentsMargins(0, 2, 0, 2);
    // The stretches on both sides keep the buttons centred in the row.
    row->addStretch();
    // Left to right BEGIN, NEXT, CLOSE; each button's index is its number in the row's control array.
    const std::pair<const char*, ViewerButton> buttons[] = {
        {"BEGIN", ViewerButton::Begin}, {"NEXT", ViewerButton::Next}, {"CLOSE", ViewerButton::Close}};
    for (const auto& [caption, b] : buttons) {
        auto* button = new QPushButton(QString::fromLatin1(caption), frame);
        button->setObjectName(QStringLiteral("Command2_%1").arg(static_cast<int>(b)));
        // Each button reports its ViewerButton value, not its caption, and a click before a
        // handler is set is dropped.
        connect(button, &QPushButton::clicked, this, [this, b = b] {
            if (onButton) onButton(b);
        });
        row->addWidget(button);
    }
    row->addStretch();
    column->addWidget(frame);
    resize(static_cast<int>(designWidth / layout::twipsPerPixel * openingScale),
           static_cast<int>(designHeight / layout::twipsPerPixel * openingScale));
}

void ViewerWindow::closeEvent(QCloseEvent* event) {
    if (onClosed) onClosed();
    // The close is always accepted: the handler is told first and has no way to refuse it.
    event->accept();
}

QtTextViewer::~QtTextViewer() {
    // QPointer turns null if Qt has already destroyed the window, and deleting null does nothing.
    delete window_.data();
}

ViewerWindow& QtTextViewer::make() {
    // The window is built only once. setCaption and setText called before show build it too, and
    // every later call reuses it.
    if (!window_) {
        window_ = new ViewerWindow;
        window_->onButton = [this](ViewerButton b) {
            if (onButton) onButton(b);
        };
        window_->onClosed = [this] {
            if (onClosed) onClosed();
        };
    }
    return *window_;
}

void QtTextViewer::show() {
    ViewerWindow& w = make();
    w.show();
    w.raise();
}

void QtTextViewer::hide() {
    if (window_) window_->hide();
}

void QtTextViewer::setCaption(const std::string& caption) {
    make().setWindowTitle(QString::fromStdString(caption));
}

void QtTextViewer::setText(const std::string& text) {
    make().text().setPlainText(QString::fromStdString(text));
}

} // namespace sw::ui
