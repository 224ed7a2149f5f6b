/*
 * Builds and writes mono 16-bit PCM WAV files, and reads the header of any WAV file. wavBytes lays
 * out a fixed 44-byte RIFF header followed by the samples, and writeWav checks that the sizes fit
 * the header's 32-bit fields before handing those bytes to writeFileWhole. readWavInfo walks the
 * RIFF chunks from byte 12, takes the format fields from the "fmt " chunk and stops at the "data"
 * chunk. The small put and get helpers fix the little-endian byte order of RIFF whatever the
 * host's order is.
 */
#include "persistence/wav_file.h"

#include "core/whole_file.h"

#include <algorithm>
#include <array>
#include <fstream>
#include <string_view>

namespace sw {

namespace {

// Low byte first, as RIFF is little-endian: 0x1234 goes out as 0x34 then 0x12.
void put16(std::vector<std::uint8_t>& out, std::uint16_t v) {
    out.push_back(static_cast<std::uint8_t>(v & 0xff));
    out.push_back(static_cast<std::uint8_t>(v >> 8));
}

void put32(std::vector<std::uint8_t>& out, std::uint32_t v) {
    for (int k = 0; k < 4; ++k) out.push_back(static_cast<std::uint8_t>((v >> (8 * k)) & 0xff));
}

void putTag(std::vector<std::uint8_t>& out, std::string_view tag) {
    out.insert(out.end(), tag.begin(), tag.end());
}

// The reverse of put16: the bytes 0x34, 0x12 give 0x1234.
std::uint16_t get16(const std::uint8_t* p) {
    return static_cast<std::uint16_t>(p[0] | (p[1] << 8));
}

std::uint32_t get32(const std::uint8_t* p) {
    return static_cast<std::uint32_t>(p[0]) | (static_cast<std::uint32_t>(p[1]) << 8) |
           (static_cast<std::uint32_t>(p[2]) << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
}

// Compares exactly four bytes, so the caller must have four readable bytes at p.
bool isTag(const std::uint8_t* p, std::string_view tag) {
    return std::string_view(reinterpret_cast<const char*>(p), 4) == tag;
}

} // namespace

std::vector<std::uint8_t> wavBytes(std::span<const std::int16_t> samples, std::uint32_t sampleRate) {
    // Two bytes per sample: 1000 samples make 2000 data bytes.
    const auto dataBytes = static_cast<std::uint32_t>(samples.size() * 2);
    std::vector<std::uint8_t> out;
    out.reserve(44 + dataBytes);
    putTag(out, "RIFF");
    // The RIFF size counts everything after this field: "WAVE" (4), the fmt chunk (8 + 16) and the
    // data chunk's head (8), which is 36, plus the data. For 2000 data bytes that is 2036, in a
    // file of 2044 bytes.
    put32(out, 36 + dataBytes);
    putTag(out, "WAVE");
    putTag(out, "fmt ");
    put32(out, 16);
    put16(out, 1); // PCM
    put16(out, 1); // mono
    put32(out, sampleRate);
    // Byte rate is the rate times 2 bytes per mono frame (44100 gives 88200); then the block size
    // 2 and 16 bits per sample.
    put32(out, sampleRate * 2);
    put16(out, 2);
    put16(out, 16);
    putTag(out, "data");
    put32(out, dataBytes);
    // The cast keeps the two's complement bits: -1 becomes 0xffff and is written as ff ff.
    for (std::int16_t s : samples) put16(out, static_cast<std::uint16_t>(s));
    return out;
}

bool writeWav(const std::filesystem::path& path, std::span<const std::int16_t> samples,
              std::uint32_t sampleRate) {
    // A whole file's sizes must fit the header's 32-bit fields.
    if (samples.size() > (0xffffffffu - 36) / 2) return false;
    return writeFileWhole(path, wavBytes(samples, sampleRate)).ok;
}

std::optional<WavInfo> readWavInfo(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    // The size is measured first so that every chunk read below can be bounded by what the file
    // really holds.
    in.seekg(0, std::ios::end);
    const std::streamoff fileSize = in.tellg();
    in.seekg(0);
    std::array<std::uint8_t, 12> riff{};
    if (fileSize < 12 || !in.read(reinterpret_cast<char*>(riff.data()), riff.size())) return std::nullopt;
    if (!isTag(riff.data(), "RIFF") || !isTag(riff.data() + 8, "WAVE")) return std::nullopt;

    WavInfo info;
    bool haveFormat = false;
    std::streamoff at = 12;
    // The chunks in turn, each an id, a 32-bit size and that many bytes (padded to even); a bounded
    // walk, so that a file of endless tiny chunks cannot keep the reader busy.
    for (int chunk = 0; chunk < 64 && at + 8 <= fileSize; ++chunk) {
        std::array<std::uint8_t, 8> head{};
        in.seekg(at);
        if (!in.read(reinterpret_cast<char*>(head.data()), head.size())) return std::nullopt;
        const std::uint32_t size = get32(head.data() + 4);
        const std::streamoff body = at + 8;
        if (isTag(head.data(), "fmt ")) {
            std::array<std::uint8_t, 16> fmt{};
            // A format chunk shorter than 16 bytes is refused; a longer one is read only for its
            // first 16 bytes. Offsets 0 format, 2 channels, 4 rate, 8 byte rate, 14 bits; the
            // block size at 12 is skipped.
            if (size < fmt.size() || !in.read(reinterpret_cast<char*>(fmt.data()), fmt.size()))
                return std::nullopt;
            info.format = get16(fmt.data());
            info.channels = get16(fmt.data() + 2);
            info.sampleRate = get32(fmt.data() + 4);
            info.byteRate = get32(fmt.data() + 8);
            info.bitsPerSample = get16(fmt.data() + 14);
            haveFormat = true;
        } else if (isTag(head.data(), "data")) {
            // A data chunk met before any format chunk, or with no channels, no rate or no byte
            // rate, is refused.
            if (!haveFormat || info.channels == 0 || info.sampleRate == 0 || info.byteRate == 0)
                return std::nullopt;
            const std::streamoff held = fileSize - body;
            // A truncated file is cut to what follows the head: a size of 1000000 with 500 bytes
            // left gives 500.
            info.dataBytes = static_cast<std::uint32_t>(std::min<std::streamoff>(size, held));
            return info;
        }
        // Odd sizes are padded to even: a chunk of size 5 at offset 12 puts the next one at 12 + 8
        // + 5 + 1 = 26.
        at = body + size + (size & 1);
    }
    // Reached when the file ends, or 64 chunks pass, without a data chunk.
    return std::nullopt;
}

} // namespace sw
