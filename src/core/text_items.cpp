/*
 * Splits a notes file into items and hands them out one at a time. open reads the whole file under
 * a size limit and splits it with splitTextItems; next walks the stored list with a cursor that
 * close resets.
 */
#include "core/text_items.h"

#include "core/whole_file.h"

namespace sw {

namespace {
// Far above any notes text; a larger file is not one of ours.
constexpr std::size_t notesFileLimit = 256 * 1024;

bool isBlank(char c) {
    return c == ' ' || c == '\t';
}
bool isLineEnd(char c) {
    return c == '\n' || c == '\r';
}
} // namespace

std::vector<std::string> splitTextItems(std::string_view text) {
    std::vector<std::string> items;
    std::size_t i = 0;
    const std::size_t n = text.size();
    while (i < n) {
        while (i < n && isBlank(text[i])) ++i;
        // A line end met before any other character is skipped without making an item, so "a,\nb"
        // gives two items, not three.
        if (i < n && isLineEnd(text[i])) {
            ++i;
            continue;
        }
        if (i >= n) break;
        std::string item;
        if (text[i] == '"') {
            // With no closing quote the item runs to the end of the text. Carriage returns inside
            // the quotes are dropped, so a quoted line break is kept as a bare newline.
            const std::size_t close = text.find('"', i + 1);
            const std::size_t end = close == std::string_view::npos ? n : close;
            for (std::size_t k = i + 1; k < end; ++k)
                if (text[k] != '\r') item += text[k];
            i = close == std::string_view::npos ? n : close + 1;
            // Whatever follows the closing quote up to the next separator is not part of the item.
            while (i < n && text[i] != ',' && !isLineEnd(text[i])) ++i;
        } else {
            const std::size_t start = i;
            while (i < n && text[i] != ',' && !isLineEnd(text[i])) ++i;
            std::size_t end = i;
            while (end > start && isBlank(text[end - 1])) --end;
            item.assign(text.substr(start, end - start));
        }
        // Only a comma is consumed here; a line end is left for the next pass, which skips it. So
        // "a,,b" yields "a", "", "b".
        if (i < n && text[i] == ',') ++i;
        items.push_back(std::move(item));
    }
    return items;
}

bool TextItemFile::open(const std::string& path) {
    close();
    // A failed or oversized read leaves the file closed, because close has already run.
    const auto bytes = readFileWhole(path, notesFileLimit);
    if (!bytes) return false;
    items_ = splitTextItems(std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->size()));
    open_ = true;
    return true;
}

void TextItemFile::close() {
    items_.clear();
    next_ = 0;
    open_ = false;
}

std::optional<std::string> TextItemFile::next() {
    // After the last item this keeps returning nothing until the file is opened again.
    if (!open_ || next_ >= items_.size()) return std::nullopt;
    return items_[next_++];
}

} // namespace sw
