#include "ui/qt_sound.h"

#include <QApplication>
#include <QUrl>

namespace sw::ui {

void QtSound::command(SoundCommand c) {
    switch (c) {
    case SoundCommand::Open: effect_.setSource(QUrl::fromLocalFile(QString::fromStdString(fileName_))); break;
    case SoundCommand::Play: effect_.play(); break;
    case SoundCommand::Stop: effect_.stop(); break;
    case SoundCommand::Close:
        effect_.stop();
        effect_.setSource(QUrl());
        break;
    }
}

void QtSound::beep() {
    QApplication::beep();
}

} // namespace sw::ui
