/*
 * Shows the relay's window model in its own top-level window and feeds the user's edits back into
 * it. Typing and picking a client write straight into the model, while the two buttons go through
 * onSendAll and onSend. refresh draws the model at once, and also when the window is shown or the
 * single-shot timer started by scheduleRefresh fires. drawn_ counts the log characters already on
 * screen, so each refresh adds only the newer text.
 */
#include "ui/relay_window.h"

#include "net/relay.h"

#include <QHBoxLayout>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QStringList>
#include <QVBoxLayout>

namespace sw::ui {

RelayWindow::RelayWindow(Relay& relay, QWidget* parent) : QWidget(parent, Qt::Window), relay_(relay) {
    setWindowTitle(QStringLiteral("Starweft Connections"));
    setObjectName(QStringLiteral("frmRelay"));
    log_ = new QPlainTextEdit(this);
    log_->setObjectName(QStringLiteral("txtDebug"));
    log_->setReadOnly(true);
    // Once the log holds keptLines blocks, the oldest lines are dropped from the top.
    log_->setMaximumBlockCount(keptLines);
    clients_ = new QComboBox(this);
    clients_->setObjectName(QStringLiteral("cmbClients"));
    clients_->setToolTip(QString::fromLatin1(RelayWindowModel::clientsHint));
    text_ = new QLineEdit(this);
    text_->setObjectName(QStringLiteral("txtSendData"));
    text_->setToolTip(QString::fromLatin1(RelayWindowModel::typedHint));
    sendAll_ = new QPushButton(QStringLiteral("Send &all"), this);
    sendAll_->setObjectName(QStringLiteral("cmdSendAll"));
    send_ = new QPushButton(QStringLiteral("&Send"), this);
    send_->setObjectName(QStringLiteral("cmdSendData"));

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(clients_, 1);
    buttons->addWidget(sendAll_);
    buttons->addWidget(send_);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(log_, 1);
    layout->addWidget(text_);
    layout->addLayout(buttons);
    resize(480, 360);

    // textEdited fires only for user edits, not for setText, so refresh writing the model's text
    // back does not loop into the model.
    connect(text_, &QLineEdit::textEdited, this,
            [this](const QString& t) { relay_.window.typed = t.toStdString(); });
    connect(clients_, &QComboBox::currentTextChanged, this,
            [this](const QString& t) { relay_.window.selected = t.toStdString(); });
    connect(sendAll_, &QPushButton::clicked, this, [this] {
        if (onSendAll) onSendAll();
    });
    connect(send_, &QPushButton::clicked, this, [this] {
        if (onSend) onSend();
    });
    redraw_.setSingleShot(true);
    redraw_.setInterval(redrawMs);
    connect(&redraw_, &QTimer::timeout, this, &RelayWindow::refresh);
    refresh();
}

void RelayWindow::scheduleRefresh() {
    // While the timer runs, further calls do nothing, so a burst of changes gives one redraw per
    // redrawMs. A hidden window is left to showEvent.
    if (isVisible() && !redraw_.isActive()) redraw_.start();
}

void RelayWindow::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    refresh();
}

void RelayWindow::refresh() {
    const RelayWindowModel& m = relay_.window;
    // logAppended counts every character ever appended. For example, 500 appended with 420 drawn
    // gives 80 fresh characters, which are taken from the end of the kept log.
    const std::uint64_t fresh = m.logAppended - drawn_;
    if (fresh > 0) {
        // Only what came since the last drawing is added; when more came than the model keeps, the
        // window starts again from what it keeps.
        const bool whole = drawn_ == 0 || fresh > m.log.size();
        std::string text = whole ? m.log : m.log.substr(m.log.size() - static_cast<std::size_t>(fresh));
        // appendPlainText starts a new paragraph by itself, so a trailing newline would leave an
        // empty line.
        if (!text.empty() && text.back() == '\n') text.pop_back();
        if (whole)
            log_->setPlainText(QString::fromStdString(text));
        else
            log_->appendPlainText(QString::fromStdString(text));
        drawn_ = m.logAppended;
        // The last line in view.
        log_->verticalScrollBar()->setValue(log_->verticalScrollBar()->maximum());
    }
    QStringList items;
    for (const auto& c : m.clients) items << QString::fromStdString(c);
    // The blocker silences currentTextChanged while the list is rebuilt and reselected, so
    // clearing the box does not overwrite the model's selection.
    const QSignalBlocker blocker(clients_);
    QStringList shown;
    for (int k = 0; k < clients_->count(); ++k) shown << clients_->itemText(k);
    if (shown != items) {
        clients_->clear();
        clients_->addItems(items);
    }
    // A selection no longer in the list gives index -1, which leaves the box blank.
    clients_->setCurrentIndex(clients_->findText(QString::fromStdString(m.selected)));
    const QString typed = QString::fromStdString(m.typed);
    if (text_->text() != typed) text_->setText(typed);
}

} // namespace sw::ui
