#include "host/dxf/cp932_text.h"

#include "host/base/encoding.h"

#include <span>
#include <vector>

namespace host::dxf {
namespace {

// A line of a piece: [begin, end) without its "\n".
struct LineSpan {
    std::size_t piece, begin, end;
};

}  // namespace

Result<std::string> Cp932Text(std::initializer_list<std::string_view> utf8Pieces)
{
    // The lines that are not plain ASCII, joined by "\n" (a line end is never part of a
    // character in either encoding, so the converted lines split where these do).
    std::vector<LineSpan> converted;
    std::string joined;
    std::size_t total = 0, pieceIndex = 0;
    for (std::string_view piece : utf8Pieces) {
        total += piece.size();
        // From each byte above ASCII to the line round it; from is always a line's start.
        for (std::size_t from = 0; from < piece.size();) {
            const std::size_t high = host::FirstNonAsciiByte(piece, from);
            if (high == std::string_view::npos)
                break;
            const std::size_t before = piece.rfind('\n', high);
            const std::size_t begin = before == std::string_view::npos ? 0 : before + 1;
            std::size_t end = piece.find('\n', high);
            if (end == std::string_view::npos)
                end = piece.size();
            converted.push_back({pieceIndex, begin, end});
            joined.append(piece.substr(begin, end - begin)).push_back('\n');
            from = end + 1;
        }
        ++pieceIndex;
    }
    std::string encoded;
    if (!converted.empty()) {
        auto wide = DecodeAs(std::as_bytes(std::span(joined.data(), joined.size())),
                             TextEncoding::Utf8);
        if (!wide)
            return wide.error();
        auto cp932 = Encode(*wide, TextEncoding::Cp932);
        if (!cp932)
            return cp932.error();
        encoded = std::move(*cp932);
    }
    std::string out;
    out.reserve(total);
    std::size_t next = 0, encodedAt = 0;
    pieceIndex = 0;
    for (std::string_view piece : utf8Pieces) {
        std::size_t copied = 0;
        for (; next < converted.size() && converted[next].piece == pieceIndex; ++next) {
            const LineSpan& line = converted[next];
            out.append(piece.substr(copied, line.begin - copied));
            const std::size_t lineEnd = encoded.find('\n', encodedAt);
            out.append(encoded, encodedAt, lineEnd - encodedAt);
            encodedAt = lineEnd + 1;
            copied = line.end;
        }
        out.append(piece.substr(copied));
        ++pieceIndex;
    }
    return out;
}

}  // namespace host::dxf
