#include "ui/qt_help.h"

#include <QFileInfo>
#include <QUrl>

namespace sw::ui {

QtHelpWindow::QtHelpWindow() : browser_(new QTextBrowser) {
    browser_->setOpenExternalLinks(true);
    browser_->resize(720, 600);
    QObject::connect(browser_, &QTextBrowser::sourceChanged, browser_,
                     [b = browser_.data()] { b->setWindowTitle(b->documentTitle()); });
}

QtHelpWindow::~QtHelpWindow() {
    delete browser_.data();
}

void QtHelpWindow::show() {
    browser_->show();
    browser_->raise();
}

void QtHelpWindow::hide() {
    browser_->hide();
}

void QtHelpWindow::navigate(const std::string& address) {
    const QString a = QString::fromStdString(address);
    browser_->setSource(QFileInfo::exists(a) ? QUrl::fromLocalFile(a) : QUrl(a));
}

QtTextViewer::QtTextViewer() : viewer_(new QTextBrowser) {
    viewer_->resize(640, 520);
}

QtTextViewer::~QtTextViewer() {
    delete viewer_.data();
}

void QtTextViewer::showText(const std::string& title, const std::string& text) {
    viewer_->setWindowTitle(QString::fromStdString(title));
    viewer_->setPlainText(QString::fromStdString(text));
    viewer_->show();
    viewer_->raise();
}

} // namespace sw::ui
