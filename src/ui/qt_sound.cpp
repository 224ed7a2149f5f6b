/*
 * Drives one sound effect by command: Open checks the WAV file named by fileName_ and reads its
 * length, Play starts the effect along with a clock, and Stop and Close silence it. mode reports
 * playing from that clock and the file's length.
 */
#include "ui/qt_sound.h"

#include "persistence/wav_file.h"

#include <QApplication>
#include <QFileInfo>
#include <QUrl>

namespace sw::ui {

void QtSound::command(SoundCommand c) {
    switch (c) {
    case SoundCommand::Open: {
        effect_.stop();
        started_ = false;
        length_.reset();
        const QString path = QString::fromStdString(fileName_);
        // Only a WAV file given by its full path opens; anything else stays silent.
        if (!QFileInfo(path).isAbsolute() || !QFileInfo(path).isFile()) return;
        const auto info = readWavInfo(fileName_);
        if (!info) return;
        length_ = info->seconds();
        effect_.setSource(QUrl::fromLocalFile(path));
        break;
    }
    case SoundCommand::Play:
        // Nothing plays unless the last Open passed all its checks.
        if (!length_) return;
        effect_.play();
        clock_.start();
        started_ = true;
        break;
    case SoundCommand::Stop:
        effect_.stop();
        started_ = false;
        break;
    case SoundCommand::Close:
        effect_.stop();
        effect_.setSource(QUrl());
        started_ = false;
        length_.reset();
        break;
    }
}

int QtSound::mode() const {
    // For example, a 2.5-second file counts as playing until 2500 ms after Play.
    const bool playing = started_ && length_ && static_cast<double>(clock_.elapsed()) < *length_ * 1000.0;
    return playing ? playingMode : stoppedMode;
}

void QtSound::beep() {
    QApplication::beep();
}

} // namespace sw::ui
