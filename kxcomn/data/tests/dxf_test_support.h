// Fixture paths and a readable summary of loaded records for the part-drawing reader's tests.
#pragma once

#include "kxcomn/data/dxf/dxf_reader.h"

#include "host/base/paths.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>

namespace kxcomn_test {

// Turns fixture files or compact text into input for the part-drawing reader, and turns the loaded
// records back into text, so a test can compare a whole drawing with one string. Compact pairs
// expand to code and value lines, the reader parses those bytes while it is being constructed, and
// the record table flattens to one line per record. Fixture names resolve under the directory that
// KX_TEST_DATA_DIR gives at compile time.
inline std::wstring DxfFixture(const char* name)
{
    return host::PathToText(std::filesystem::path(KX_TEST_DATA_DIR) / "dxf" / name);
}

inline std::string FileBytes(const std::wstring& path)
{
    // Binary mode keeps line endings exactly as stored. A file that cannot be opened yields an
    // empty string here, not an error.
    std::ifstream in(std::filesystem::path(host::ToPath(path)), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// One line per record: kind, layer, space, colour, line weight and the kind's own fields.
inline std::string Summary(const CTable<CEnt>& records)
{
    std::ostringstream out;
    for (const auto& item : records) {
        const CEnt& r = *item;
        // Floating values use the stream's default six significant digits, so 0.1234567 would
        // print as 0.123457 and smaller differences do not show in the summary.
        out << r.type << " " << host::ToUtf8(r.layer) << " s" << r.space << " c" << r.colour << " w"
            << r.lineWeight << " (" << r.x << "," << r.y << ")";
        // The type tag alone picks the unchecked downcast, so it must agree with the record's real
        // class. A kind without a case still gets its common fields and a line end.
        switch (r.type) {
            case DXF_LINE: {
                const auto& l = static_cast<const CLine&>(r);
                out << " to (" << l.endX << "," << l.endY << ")";
                break;
            }
            case DXF_LWPOLYLINE: {
                const auto& p = static_cast<const CLwPline&>(r);
                out << " f" << p.flags;
                for (const auto& v : p.vertices)
                    out << " (" << v->x << "," << v->y << ")";
                break;
            }
            case DXF_POLYLINE: {
                const auto& p = static_cast<const CPline&>(r);
                out << " f" << p.flags;
                for (const auto& v : p.vertices)
                    out << " (" << v->x << "," << v->y << " b" << v->bulge << ")";
                break;
            }
            case DXF_CIRCLE:
                out << " r" << static_cast<const CCircle&>(r).radius;
                break;
            case DXF_ARC: {
                const auto& a = static_cast<const CArc&>(r);
                out << " r" << a.radius << " " << a.startAngle << ".." << a.endAngle;
                break;
            }
            case DXF_ELLIPSE: {
                const auto& e = static_cast<const CEllipse&>(r);
                out << " major (" << e.majorX << "," << e.majorY << ") ratio " << e.ratio << " "
                    << e.startParam << ".." << e.endParam;
                break;
            }
            case DXF_INSERT: {
                const auto& i = static_cast<const CInsert&>(r);
                out << " " << host::ToUtf8(i.blockName) << " " << i.scaleX << "x" << i.scaleY
                    << " rot " << i.rotation;
                break;
            }
            case DXF_DIMENSION:
                out << " " << host::ToUtf8(static_cast<const CDim&>(r).blockName);
                break;
            case DXF_TEXT: {
                const auto& t = static_cast<const CText&>(r);
                out << " '" << host::ToUtf8(t.text) << "' h" << t.height << " j" << t.hJust << "/"
                    << t.vJust << " at (" << t.alignX << "," << t.alignY << ")";
                break;
            }
            case DXF_MTEXT: {
                const auto& t = static_cast<const CMtext&>(r);
                out << " '" << host::ToUtf8(t.text) << "' h" << t.height << " a" << t.attachment;
                break;
            }
            default:
                break;
        }
        out << "\n";
    }
    return out.str();
}

// A reader loaded from bytes in memory.
class BytesReader : public kxcomn::DxfFileReader {
public:
    explicit BytesReader(std::string_view bytes, bool figure = false, int layer13 = 0,
                         int layer15 = 0)
    {
        // Both layer values are set before LoadBytes runs, so they are in place for the whole
        // load.
        m_layer13 = layer13;
        m_layer15 = layer15;
        LoadBytes(bytes, figure, L"test.dxf");
    }
};

// "code\nvalue\n" pairs from a compact "code value|code value" text.
inline std::string Pairs(std::string_view compact)
{
    std::string out;
    std::size_t start = 0;
    // The bound includes the end position: empty text still gives one pair of empty lines, and so
    // does a trailing bar.
    while (start <= compact.size()) {
        std::size_t end = compact.find('|', start);
        if (end == std::string_view::npos)
            end = compact.size();
        const std::string_view pair = compact.substr(start, end - start);
        // Only the first blank separates code from value, so "1 two words" becomes "1" and "two
        // words". Without a blank the whole piece is the code and the value line is empty.
        const std::size_t blank = pair.find(' ');
        out += std::string(pair.substr(0, blank)) + "\n" +
               std::string(blank == std::string_view::npos ? "" : pair.substr(blank + 1)) + "\n";
        start = end + 1;
    }
    return out;
}

}  // namespace kxcomn_test
