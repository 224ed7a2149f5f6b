/*
 * Implements the game's dialog calls with Qt: message boxes, a line of text input, and open and
 * save file choosers. Each dialog is modal and parented on the active window. Small helpers
 * translate the game's button, answer and icon enums into QMessageBox values and back. The file
 * dialogs start in the folder remembered through settings and store the folder of each choice.
 */
#include "ui/qt_dialogs.h"

#include "ui/qt_text.h"
#include "ui/settings.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QInputDialog>
#include <QMessageBox>

namespace sw::ui {

namespace {

QMessageBox::Icon boxIcon(BoxIcon i) {
    // QMessageBox has no separate exclamation icon, so Exclamation and Warning both show the
    // warning icon. None and any value outside the enum show no icon.
    switch (i) {
    case BoxIcon::Information: return QMessageBox::Information;
    case BoxIcon::Exclamation:
    case BoxIcon::Warning: return QMessageBox::Warning;
    case BoxIcon::Question: return QMessageBox::Question;
    case BoxIcon::Critical: return QMessageBox::Critical;
    case BoxIcon::None: break;
    }
    return QMessageBox::NoIcon;
}

QMessageBox::StandardButton standard(Answer a) {
    switch (a) {
    case Answer::OK: return QMessageBox::Ok;
    case Answer::Cancel: return QMessageBox::Cancel;
    case Answer::Yes: return QMessageBox::Yes;
    case Answer::No: return QMessageBox::No;
    }
    // This is reached only for a value outside the enum.
    return QMessageBox::Ok;
}

QMessageBox::StandardButtons standardSet(Buttons b) {
    switch (b) {
    case Buttons::OK: return QMessageBox::Ok;
    case Buttons::OKCancel: return QMessageBox::Ok | QMessageBox::Cancel;
    case Buttons::YesNo: return QMessageBox::Yes | QMessageBox::No;
    case Buttons::YesNoCancel: return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    }
    return QMessageBox::Ok;
}

// Closing a box without a click gives the answer a player who backs out means.
Answer escapeAnswer(Buttons b) {
    // A YesNo box has no Cancel button, so closing it counts as No.
    switch (b) {
    case Buttons::OK: return Answer::OK;
    case Buttons::YesNo: return Answer::No;
    case Buttons::OKCancel:
    case Buttons::YesNoCancel: return Answer::Cancel;
    }
    return Answer::OK;
}

QString filterFor(const std::string& extension) {
    // No extension gives no filter, and the dialog then lists every file.
    if (extension.empty()) return {};
    const QString ext = q(extension).remove(QLatin1Char('.'));
    // An extension of ".sav" gives "*.sav (*.sav);;* (*)". Every dot is removed, not just the
    // leading one.
    return QStringLiteral("*.%1 (*.%1);;* (*)").arg(ext);
}

} // namespace

Answer QtDialogs::message(const std::string& title, const std::string& text, Buttons buttons,
                          Answer defaultButton, BoxIcon icon) {
    QMessageBox box(boxIcon(icon), q(title), q(text), standardSet(buttons), QApplication::activeWindow());
    // Plain text makes game texts containing '<' or '&' show exactly as written, instead of being
    // read as rich text.
    box.setTextFormat(Qt::PlainText);
    // A default that is not among the buttons, such as No on an OK box, is ignored and the box
    // keeps its own default.
    if (box.button(standard(defaultButton))) box.setDefaultButton(standard(defaultButton));
    // Escape and the window's close button then give the same answer that escapeAnswer gives for
    // this set.
    box.setEscapeButton(box.button(standard(escapeAnswer(buttons))));
    switch (box.exec()) {
    case QMessageBox::Ok: return Answer::OK;
    case QMessageBox::Cancel: return Answer::Cancel;
    case QMessageBox::Yes: return Answer::Yes;
    case QMessageBox::No: return Answer::No;
    // Any other result of exec is treated as backing out.
    default: return escapeAnswer(buttons);
    }
}

std::string QtDialogs::input(const std::string& prompt, const std::string& title,
                             const std::string& defaultText) {
    bool ok = false;
    const QString s = QInputDialog::getText(QApplication::activeWindow(), q(title), q(prompt),
                                            QLineEdit::Normal, q(defaultText), &ok);
    // Cancelling gives an empty string, the same as an accepted empty entry.
    return ok ? s.toStdString() : std::string{};
}

// The dialogs open in the folder the player used last.
std::string QtDialogs::openFile(const std::string& title, const std::string& extension) {
    const QString chosen = QFileDialog::getOpenFileName(QApplication::activeWindow(), q(title),
                                                        settings::lastFolder(), filterFor(extension));
    settings::rememberFolder(chosen);
    // A cancelled dialog gives an empty name.
    return chosen.toStdString();
}

std::string QtDialogs::saveFile(const std::string& title, const std::string& extension,
                                const std::string& proposedName) {
    QFileDialog dialog(QApplication::activeWindow(), q(title),
                       QDir(settings::lastFolder()).filePath(q(proposedName)), filterFor(extension));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    // A name typed without an extension gets this one added, for example "game" becomes
    // "game.sav".
    if (!extension.empty()) dialog.setDefaultSuffix(q(extension).remove(QLatin1Char('.')));
    // A rejected dialog, or one with nothing selected, gives an empty string, and the folder is
    // not remembered.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
    const QString chosen = dialog.selectedFiles().constFirst();
    settings::rememberFolder(chosen);
    return chosen.toStdString();
}

} // namespace sw::ui
