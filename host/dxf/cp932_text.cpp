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
        for (std::size_t from = 0; from < piece.size();) {
            std::size_t end = piece.find('\n', from);
            if (end == std::string_view::npos)
                end = piece.size();
            const std::string_view line = piece.substr(from, end - from);
            if (!IsAscii(line)) {
                converted.push_back({pieceIndex, from, end});
                joined.append(line).push_back('\n');
            }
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
