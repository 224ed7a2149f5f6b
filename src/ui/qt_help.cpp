#include "ui/qt_help.h"

#include "core/help_window.h"
#include "ui/board_layout.h"

#include <QAction>
#include <QComboBox>
#include <QDesktopServices>
#include <QFileInfo>
#include <QLabel>
#include <QStyle>
#include <QTextBrowser>
#include <QTimer>
#include <QToolBar>
#include <QUrl>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

namespace sw::ui {

namespace {
int toPixels(int twips) {
    return static_cast<int>(std::lround(twips / layout::twipsPerPixel));
}
int toTwips(int pixels) {
    return static_cast<int>(std::lround(pixels * layout::twipsPerPixel));
}
// The page's title, which is its file name without ".htm", for an address of a rule page; the
// address as it stands for any other.
QString pageTitle(const QString& address) {
    QString name = address.mid(
        std::max(address.lastIndexOf(QLatin1Char('/')), address.lastIndexOf(QLatin1Char('\\'))) + 1);
    if (name.endsWith(QLatin1String(".htm"), Qt::CaseInsensitive)) return name.chopped(4);
    return address;
}
// The file an address of ours names.
QString addressFile(const QString& address) {
    const QLatin1String filePrefix("file://");
    return address.startsWith(filePrefix, Qt::CaseInsensitive) ? address.mid(filePrefix.size()) : address;
}
// Runs f from the event loop, while the window is still there.
template <typename F> void later(QObject* context, F f) {
    QTimer::singleShot(0, context, std::move(f));
}
} // namespace

HelpBrowserWindow::HelpBrowserWindow() {
    setWindowTitle(QStringLiteral("Minimize Help Box To View Game"));
    // The program ends with the board window, whatever the help window shows.
    setAttribute(Qt::WA_QuitOnClose, false);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(3, 0, 3, 3);
    column->setSpacing(2);
    auto* toolbar = new QToolBar(this);
    toolbar->setObjectName(QStringLiteral("tbToolBar"));
    column->addWidget(toolbar);
    auto* strip = new QWidget(this);
    strip->setObjectName(QStringLiteral("picAddress"));
    auto* stripLayout = new QVBoxLayout(strip);
    stripLayout->setContentsMargins(0, 0, 0, 0);
    auto* label = new QLabel(
        QStringLiteral("&Address: Click Arrow of Address Bar to View And Select Instructions"), strip);
    label->setObjectName(QStringLiteral("lblAddress"));
    address_ = new QComboBox(strip);
    address_->setObjectName(QStringLiteral("cboAddress"));
    label->setBuddy(address_);
    stripLayout->addWidget(label);
    stripLayout->addWidget(address_);
    column->addWidget(strip);
    page_ = new QTextBrowser(this);
    page_->setObjectName(QStringLiteral("WebBrowser1"));
    page_->setOpenExternalLinks(true);
    column->addWidget(page_, 1);
}

void HelpBrowserWindow::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    if (onResized) onResized();
}

QtHelpWindow::~QtHelpWindow() {
    delete window_.data();
}

HelpBrowserWindow& QtHelpWindow::make() {
    if (window_) return *window_;
    window_ = new HelpBrowserWindow;
    HelpBrowserWindow* w = window_.data();
    w->resize(toPixels(helpWindowWidth), toPixels(helpWindowHeight));
    auto* toolbar = w->findChild<QToolBar*>(QStringLiteral("tbToolBar"));
    const std::pair<const char*, QStyle::StandardPixmap> buttons[] = {
        {"Back", QStyle::SP_ArrowBack},   {"Forward", QStyle::SP_ArrowForward},
        {"Stop", QStyle::SP_BrowserStop}, {"Refresh", QStyle::SP_BrowserReload},
        {"Home", QStyle::SP_DirHomeIcon}, {"Search", QStyle::SP_FileDialogContentsView}};
    for (int i = 0; i < 6; ++i) {
        const QString key = QString::fromLatin1(buttons[i].first);
        QAction* action = toolbar->addAction(w->style()->standardIcon(buttons[i].second), key);
        action->setObjectName(key);
        action->setToolTip(key);
        const auto b = static_cast<HelpButton>(i);
        // The rule pages have no search page: the button is there, but not in use.
        action->setEnabled(b != HelpButton::Search);
        QObject::connect(action, &QAction::triggered, w, [this, b] {
            if (onButton) onButton(b);
        });
    }
    QObject::connect(&w->addressList(), &QComboBox::activated, w, [this, w](int index) {
        if (onAddressChosen) onAddressChosen(w->addressList().itemData(index).toString().toStdString());
    });
    // Every page shown, by the game, a link or the history, tells the game once the event is over;
    // the address list shows the page, wherever it came from.
    QObject::connect(&w->page(), &QTextBrowser::sourceChanged, w, [this, w](const QUrl& source) {
        QComboBox& list = w->addressList();
        const QFileInfo shown(source.toLocalFile());
        for (int i = 0; i < list.count(); ++i)
            if (QFileInfo(addressFile(list.itemData(i).toString())) == shown) list.setCurrentIndex(i);
        later(w, [this] {
            if (onPageLoaded) onPageLoaded();
        });
    });
    // Minimised, the window has no size of its own to report.
    w->onResized = [this, w] {
        later(w, [this, w] {
            if (onResized && !w->isMinimized()) onResized(toTwips(w->width()), toTwips(w->height()));
        });
    };
    return *w;
}

void QtHelpWindow::show() {
    // Shown means seen: a window already open behind the board comes forward.
    HelpBrowserWindow& w = make();
    w.show();
    w.raise();
}

void QtHelpWindow::hide() {
    if (window_) window_->hide();
}

void QtHelpWindow::setAddresses(const std::vector<std::string>& addresses) {
    QComboBox& list = make().addressList();
    list.clear();
    // The list shows the pages by their titles and keeps their addresses.
    for (const std::string& a : addresses) {
        const QString address = QString::fromStdString(a);
        list.addItem(pageTitle(address), address);
    }
}

std::string QtHelpWindow::addressText() const {
    return window_ ? window_->addressList().currentData().toString().toStdString() : std::string();
}

void QtHelpWindow::navigate(const std::string& address) {
    HelpBrowserWindow& w = make();
    const bool queued = pending_;
    pendingAddress_ = address;
    pending_ = true;
    if (!queued) later(&w, [this] { load(); });
}

void QtHelpWindow::load() {
    if (!pending_ || !window_) return;
    pending_ = false;
    QTextBrowser& page = window_->page();
    const QString address = QString::fromStdString(pendingAddress_);
    const QUrl url(address, QUrl::TolerantMode);
    if (url.scheme() == QLatin1String("http") || url.scheme() == QLatin1String("https")) {
        // The rule pages' browser shows no pages from the web: those open in the user's browser, and
        // this window keeps the link to them.
        QDesktopServices::openUrl(url);
        page.setHtml(QStringLiteral("<html><head><title>%1</title></head><body><p><a href=\"%2\">%2</a></p>"
                                    "</body></html>")
                         .arg(url.host().toHtmlEscaped(), url.toString().toHtmlEscaped()));
        if (onPageLoaded) onPageLoaded();
        return;
    }
    // Our pages' addresses are the folder and the file name as they stand, blanks and all: the path
    // is read as it is written, never decoded as a web address would be.
    const QString file = addressFile(address);
    if (QFileInfo(file).isFile()) {
        page.setSource(QUrl::fromLocalFile(file));
        return;
    }
    page.setHtml(QStringLiteral("<html><head><title>Page not found</title></head><body>"
                                "<h3>Page not found</h3><p>%1</p></body></html>")
                     .arg(address.toHtmlEscaped()));
    if (onPageLoaded) onPageLoaded();
}

void QtHelpWindow::back() {
    if (window_) window_->page().backward();
}

void QtHelpWindow::forward() {
    if (window_) window_->page().forward();
}

void QtHelpWindow::reload() {
    if (window_) window_->page().reload();
}

void QtHelpWindow::home() {
    if (window_) window_->page().home();
}

void QtHelpWindow::stop() {
    pending_ = false;
}

std::string QtHelpWindow::title() const {
    return window_ ? window_->page().documentTitle().toStdString() : std::string();
}

void QtHelpWindow::setCaption(const std::string& caption) {
    make().setWindowTitle(QString::fromStdString(caption));
}

std::string QtHelpWindow::caption() const {
    return window_ ? window_->windowTitle().toStdString() : std::string();
}

void QtHelpWindow::sendToBack() {
    make().lower();
}

void QtHelpWindow::bringToFront() {
    make().raise();
}

void QtHelpWindow::restore() {
    make().showNormal();
}

void QtHelpWindow::minimise() {
    make().showMinimized();
}

void QtHelpWindow::setSize(int widthTwips, int heightTwips) {
    make().resize(toPixels(widthTwips), toPixels(heightTwips));
}

} // namespace sw::ui
