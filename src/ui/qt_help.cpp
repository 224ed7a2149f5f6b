#include "ui/qt_help.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QUrl>

namespace sw::ui {

QtHelpWindow::~QtHelpWindow() {
    delete browser_.data();
}

QTextBrowser& QtHelpWindow::browser() {
    if (!browser_) {
        browser_ = new QTextBrowser;
        browser_->setOpenExternalLinks(true);
        browser_->resize(720, 600);
        QObject::connect(browser_, &QTextBrowser::sourceChanged, browser_,
                         [b = browser_.data()] { b->setWindowTitle(b->documentTitle()); });
    }
    return *browser_;
}

void QtHelpWindow::show() {
    browser().show();
    browser_->raise();
}

void QtHelpWindow::hide() {
    if (browser_) browser_->hide();
}

void QtHelpWindow::navigate(const std::string& address) {
    const QString a = QString::fromStdString(address);
    const QUrl url(a);
    if (url.scheme() == QLatin1String("http") || url.scheme() == QLatin1String("https")) {
        // The rule pages' browser shows no pages from the web: those open in the user's browser, and
        // this window keeps the link to them.
        QDesktopServices::openUrl(url);
        browser().setHtml(QStringLiteral("<p><a href=\"%1\">%1</a></p>").arg(url.toString().toHtmlEscaped()));
        browser_->setWindowTitle(url.host());
        return;
    }
    browser().setSource(QFileInfo::exists(a) ? QUrl::fromLocalFile(a) : url);
}

void QtHelpWindow::back() {
    if (browser_) browser_->backward();
}

void QtHelpWindow::forward() {
    if (browser_) browser_->forward();
}

void QtHelpWindow::reload() {
    if (browser_) browser_->reload();
}

std::string QtHelpWindow::title() const {
    return browser_ ? browser_->documentTitle().toStdString() : std::string();
}

QtTextViewer::~QtTextViewer() {
    delete viewer_.data();
}

void QtTextViewer::showText(const std::string& title, const std::string& text) {
    if (!viewer_) {
        viewer_ = new QTextBrowser;
        viewer_->resize(640, 520);
    }
    viewer_->setWindowTitle(QString::fromStdString(title));
    viewer_->setPlainText(QString::fromStdString(text));
    viewer_->show();
    viewer_->raise();
}

void QtTextViewer::hide() {
    if (viewer_) viewer_->hide();
}

} // namespace sw::ui
