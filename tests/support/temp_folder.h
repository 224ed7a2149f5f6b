/*
 * Gives each test a scratch folder under the system temp directory, created on construction and
 * removed on destruction, plus helpers that read a whole file as bytes and overwrite a file with
 * given bytes. The folder name joins the run's random seed, a process-wide counter and the current
 * test's name, so folders made in one process differ by their counter even when a test makes
 * several.
 */
#pragma once
#include <gtest/gtest.h>

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace sw::test {

// A folder of its own for one test, removed afterwards.
class TempFolder {
  public:
    TempFolder() {
        // Atomic, so folders made from several threads still take distinct numbers.
        static std::atomic<int> counter{0};
        path_ = std::filesystem::temp_directory_path() /
                ("starweft-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
                 std::to_string(counter++) + "-" +
                 ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Clears a leftover folder of the same name, so each test starts from an empty folder.
        std::filesystem::remove_all(path_);
        std::filesystem::create_directories(path_);
    }
    ~TempFolder() {
        std::error_code ignored;
        // The error_code overload is used because a destructor must not throw if the folder cannot
        // be removed.
        std::filesystem::remove_all(path_, ignored);
    }
    // Copies are forbidden, since two owners would both remove the same folder.
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    const std::filesystem::path& path() const { return path_; }

  private:
    std::filesystem::path path_;
};

// The bytes of a file, and a file written with exactly these bytes.
inline std::vector<std::uint8_t> readAll(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::vector<std::uint8_t>(std::istreambuf_iterator<char>(in), {});
}
inline void writeAll(const std::filesystem::path& p, const std::vector<std::uint8_t>& b) {
    // trunc drops any longer old content, so the file holds exactly the given bytes afterwards.
    std::ofstream out(p, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(b.data()), static_cast<std::streamsize>(b.size()));
}

} // namespace sw::test
