#pragma once
#include <string>

namespace sw {

enum class SoundCommand { Open, Play, Stop, Close };

// The WAV player: one file at a time, driven by commands; mode() answers 526 while it plays.
class SoundPlayer {
  public:
    static constexpr int playingMode = 526;
    virtual ~SoundPlayer() = default;
    virtual void setFileName(const std::string& path) = 0;
    virtual std::string fileName() const = 0;
    virtual void command(SoundCommand c) = 0;
    virtual int mode() const = 0;
    virtual void beep() = 0;
    bool isPlaying() const { return mode() == playingMode; }
};

} // namespace sw
