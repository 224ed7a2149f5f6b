#pragma once
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <vector>

namespace sw {

// The sound files: RIFF WAVE, uncompressed PCM.

// A whole mono 16-bit PCM WAV file holding the samples.
std::vector<std::uint8_t> wavBytes(std::span<const std::int16_t> samples, std::uint32_t sampleRate);
// Writes it whole (see writeFileWhole); false when anything failed.
bool writeWav(const std::filesystem::path& path, std::span<const std::int16_t> samples,
              std::uint32_t sampleRate);

// What a WAV file's header says.
struct WavInfo {
    std::uint16_t format = 0; // 1 for PCM
    std::uint16_t channels = 0;
    std::uint32_t sampleRate = 0;
    std::uint32_t byteRate = 0;
    std::uint16_t bitsPerSample = 0;
    std::uint32_t dataBytes = 0; // as much of the data chunk as the file really holds
    double seconds() const { return byteRate == 0 ? 0.0 : static_cast<double>(dataBytes) / byteRate; }
};
// The header of a WAV file: nothing when the file is missing, not RIFF WAVE, lacks its format or
// data chunk, or states a format that cannot be played (no channels, no rate).
std::optional<WavInfo> readWavInfo(const std::filesystem::path& path);

} // namespace sw
