/*
 * Writes and reads files as a whole. writeFileWhole writes the bytes into a sibling file with
 * ".tmp" appended and renames it over the target, removing the temporary on any failure;
 * readFileWhole sizes its buffer from the file's measured size and refuses a file above the limit,
 * one that reads short, or one that holds more than was measured.
 */
#include "persistence/whole_file.h"

#include <fstream>
#include <system_error>

namespace sw {

bool writeFileWhole(const std::filesystem::path& path, std::span<const std::uint8_t> bytes) {
    std::filesystem::path temp = path;
    // Appended to the whole name, so "game.dat" gives "game.dat.tmp".
    temp += ".tmp";
    {
        // Opened in its own block so the stream is closed before the rename below.
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        if (!out) return false;
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        out.flush();
        if (!out) {
            out.close();
            std::error_code ignored;
            std::filesystem::remove(temp, ignored);
            return false;
        }
    }
    std::error_code ec;
    std::filesystem::rename(temp, path, ec);
    if (ec) {
        std::error_code ignored;
        std::filesystem::remove(temp, ignored);
        return false;
    }
    return true;
}

std::optional<std::vector<std::uint8_t>> readFileWhole(const std::filesystem::path& path, std::size_t limit) {
    std::error_code ec;
    const auto size = std::filesystem::file_size(path, ec);
    // The limit is checked before anything is allocated for the content.
    if (ec || size > limit) return std::nullopt;
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(size));
    in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    if (in.gcount() != static_cast<std::streamsize>(bytes.size())) return std::nullopt;
    // A file that grew while we read it is not the file we measured.
    if (in.peek() != std::ifstream::traits_type::eof()) return std::nullopt;
    return bytes;
}

} // namespace sw
