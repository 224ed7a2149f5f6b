#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace sw {

// The items of a text file read item by item: items end at a comma or a line end, blanks around an
// item are dropped, and an item in double quotes keeps its commas and line ends (the quotes are not
// part of it). A line with nothing on it holds no item.
std::vector<std::string> splitTextItems(std::string_view text);

// A notes file as the text viewer reads it: the file is read and split whole when it is opened.
class TextItemFile {
  public:
    // False when the file cannot be read or is too large for a notes file; the file is then closed.
    bool open(const std::string& path);
    void close();
    bool isOpen() const { return open_; }
    // The next item; nothing when the file is closed or every item has been read.
    std::optional<std::string> next();

  private:
    std::vector<std::string> items_;
    std::size_t next_ = 0;
    bool open_ = false;
};

} // namespace sw
