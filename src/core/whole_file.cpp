#include "core/whole_file.h"

#include "ports/disk.h"

#include <cctype>
#include <cerrno>
#include <fstream>
#include <system_error>

namespace sw {

namespace {

std::string reasonFor(int error) {
    switch (error) {
    case ENOSPC:
    case EDQUOT: return "NO SPACE IS LEFT ON THE DISK";
    case EROFS: return "THE DISK MAY ONLY BE READ";
    case EACCES:
    case EPERM: return "THE FOLDER MAY NOT BE WRITTEN TO";
    case ENOENT:
    case ENOTDIR: return "THE FOLDER OR THE FILE WAS NOT FOUND";
    default: break;
    }
    std::string text = std::generic_category().message(error);
    for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

WriteResult failure(const std::filesystem::path& file, int error) {
    return WriteResult{false, file, reasonFor(error)};
}

// The names beside the target while it is written: odd enough that no file of the user's has them.
constexpr const char* newSuffix = ".starweft-new";
constexpr const char* oldSuffix = ".starweft-old";

std::string withSuffix(const std::filesystem::path& p, const char* suffix) {
    return p.string() + suffix;
}

// The bytes into a new file, flushed to the disk; 0 or the error that stopped it.
int writeTemporary(Disk& d, const std::string& temp, std::span<const std::uint8_t> bytes) {
    int handle = -1;
    if (const int e = d.create(temp, handle)) return e;
    int error = 0;
    std::size_t done = 0;
    while (error == 0 && done < bytes.size()) {
        std::size_t written = 0;
        error = d.write(handle, bytes.data() + done, bytes.size() - done, written);
        if (error == 0 && written == 0) error = EIO; // a disk that takes nothing would loop for ever
        done += written;
    }
    if (error == 0) error = d.sync(handle);
    const int closed = d.close(handle);
    if (error == 0) error = closed;
    if (error != 0) d.remove(temp);
    return error;
}

bool isThere(const std::filesystem::path& p) {
    std::error_code ec;
    return std::filesystem::exists(p, ec);
}

} // namespace

WriteResult writeFileWhole(const std::filesystem::path& path, std::span<const std::uint8_t> bytes) {
    const FileContent one{path, bytes};
    return writeFilesWhole(std::span(&one, 1));
}

WriteResult writeFilesWhole(std::span<const FileContent> files) {
    Disk& d = disk();
    const std::size_t n = files.size();
    std::vector<std::string> temps(n);
    auto removeTemps = [&](std::size_t from) {
        for (std::size_t k = from; k < n; ++k) d.remove(temps[k]);
    };
    // Every new content is whole on the disk before any old file is touched.
    for (std::size_t k = 0; k < n; ++k) {
        temps[k] = withSuffix(files[k].path, newSuffix);
        if (const int e = writeTemporary(d, temps[k], files[k].bytes)) {
            removeTemps(0);
            return failure(files[k].path, e);
        }
    }
    // With more than one file the old ones keep a second name until all the new ones are in place.
    std::vector<std::string> kept(n);
    std::vector<bool> hadOld(n, false);
    for (std::size_t k = 0; k < n; ++k) {
        const std::string target = files[k].path.string();
        hadOld[k] = isThere(files[k].path);
        if (n > 1 && hadOld[k]) {
            kept[k] = withSuffix(files[k].path, oldSuffix);
            d.remove(kept[k]);
            // A disk without second names (a memory stick's) still takes the files one by one.
            if (d.link(target, kept[k]) != 0) kept[k].clear();
        }
    }
    for (std::size_t k = 0; k < n; ++k) {
        if (const int e = d.rename(temps[k], files[k].path.string())) {
            // The files already renamed go back to what they were.
            for (std::size_t j = 0; j < k; ++j) {
                if (!kept[j].empty())
                    d.rename(kept[j], files[j].path.string());
                else if (!hadOld[j])
                    d.remove(files[j].path.string());
            }
            for (std::size_t j = k; j < n; ++j)
                if (!kept[j].empty()) d.remove(kept[j]);
            removeTemps(k);
            return failure(files[k].path, e);
        }
    }
    for (const auto& k : kept)
        if (!k.empty()) d.remove(k);
    // The renames themselves reach the disk; the files are already whole, so a failure here loses
    // nothing that was written.
    for (std::size_t k = 0; k < n; ++k) {
        const std::filesystem::path folder = files[k].path.parent_path();
        d.syncFolder(folder.empty() ? std::string(".") : folder.string());
    }
    return {};
}

std::string notSavedText(const std::string& what, const std::vector<std::filesystem::path>& files,
                         const WriteResult& result) {
    std::string text = what + " COULD NOT BE SAVED IN";
    for (const auto& f : files) text += "\n" + f.string();
    text += "\n" + result.reason + ".";
    text += files.size() > 1 ? "\nANY FILES SAVED THERE BEFORE ARE KEPT AS THEY WERE."
                             : "\nANY FILE SAVED THERE BEFORE IS KEPT AS IT WAS.";
    return text;
}

std::optional<std::vector<std::uint8_t>> readFileWhole(const std::filesystem::path& path, std::size_t limit) {
    std::error_code ec;
    const auto size = std::filesystem::file_size(path, ec);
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
