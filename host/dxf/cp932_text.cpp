#include "host/dxf/cp932_text.h"

#include "host/base/encoding.h"

#include <cstring>
#include <span>
#include <vector>

namespace host::dxf {
namespace {

// A line of the text: [begin, end) without its "\n".
struct LineSpan {
    std::size_t begin, end;
};

}  // namespace

Result<std::string> Cp932Text(std::string text)
{
    // The lines that are not plain ASCII, joined by "\n" (a line end is never part of a
    // character in either encoding, so the converted lines split where these do).
    std::vector<LineSpan> converted;
    std::string joined;
    const std::string_view all(text);
    // From each byte above ASCII to the line round it; from is always a line's start.
    for (std::size_t from = 0; from < all.size();) {
        const std::size_t high = host::FirstNonAsciiByte(all, from);
        if (high == std::string_view::npos)
            break;
        const std::size_t before = all.rfind('\n', high);
        const std::size_t begin = before == std::string_view::npos ? 0 : before + 1;
        std::size_t end = all.find('\n', high);
        if (end == std::string_view::npos)
            end = all.size();
        converted.push_back({begin, end});
        joined.append(all.substr(begin, end - begin)).push_back('\n');
        from = end + 1;
    }
    if (converted.empty())
        return text;
    auto wide = DecodeAs(std::as_bytes(std::span(joined.data(), joined.size())),
                         TextEncoding::Utf8);
    if (!wide)
        return wide.error();
    auto encoded = Encode(*wide, TextEncoding::Cp932);
    if (!encoded)
        return encoded.error();
    // Each line is moved down over the room its longer UTF-8 left, so the write position
    // never passes the read position.
    char* data = text.data();
    std::size_t written = 0, copied = 0, encodedAt = 0;
    for (const LineSpan& line : converted) {
        std::memmove(data + written, data + copied, line.begin - copied);
        written += line.begin - copied;
        const std::size_t lineEnd = encoded->find('\n', encodedAt);
        const std::size_t width = lineEnd - encodedAt;
        if (width > line.end - line.begin)
            return Error{Status::Error, L"a line is longer in CP932 than in UTF-8"};
        std::memcpy(data + written, encoded->data() + encodedAt, width);
        written += width;
        encodedAt = lineEnd + 1;
        copied = line.end;
    }
    std::memmove(data + written, data + copied, text.size() - copied);
    written += text.size() - copied;
    text.resize(written);
    return text;
}

}  // namespace host::dxf
