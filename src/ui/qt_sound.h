#pragma once
#include "ports/sound.h"

#include <QElapsedTimer>
#include <QSoundEffect>
#include <optional>

namespace sw::ui {

// One WAV file at a time through QSoundEffect. The player counts as playing from "play" until the
// file's length has passed or it is stopped or closed, whether or not the computer has a speaker
// to hear it on; a file that is missing or no WAV file opens to nothing and plays nothing.
class QtSound : public SoundPlayer {
  public:
    static constexpr int stoppedMode = 525;
    void setFileName(const std::string& path) override { fileName_ = path; }
    std::string fileName() const override { return fileName_; }
    void command(SoundCommand c) override;
    int mode() const override;
    void beep() override;

  private:
    std::string fileName_;
    std::optional<double> length_; // seconds of the opened file
    bool started_ = false;
    QElapsedTimer clock_;
    QSoundEffect effect_;
};

} // namespace sw::ui
