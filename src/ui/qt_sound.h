#pragma once
#include "ports/sound.h"

#include <QSoundEffect>

namespace sw::ui {

// One WAV file at a time through QSoundEffect.
class QtSound : public SoundPlayer {
  public:
    static constexpr int stoppedMode = 525;
    void setFileName(const std::string& path) override { fileName_ = path; }
    void command(SoundCommand c) override;
    int mode() const override { return effect_.isPlaying() ? playingMode : stoppedMode; }
    void beep() override;

  private:
    std::string fileName_;
    QSoundEffect effect_;
};

} // namespace sw::ui
