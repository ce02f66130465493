// Reading the point records of a solid body (see body_points.h). Only the vertex points are
// read: every other record is stepped over by the format's value kinds.
#include "host/solid/body_points.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace host {

namespace body_points_steps {

constexpr std::string_view kPointRecord = "point";

// The text form: words apart by spaces, "@n" before a text of n characters, "#" after a record.
class TextWords {
public:
    explicit TextWords(std::string_view text) : m_text(text) {}
    // The next word; empty at the end.
    std::string_view Next()
    {
        while (m_at < m_text.size() && IsSpace(m_text[m_at]))
            ++m_at;
        const std::size_t from = m_at;
        while (m_at < m_text.size() && !IsSpace(m_text[m_at]) && m_text[m_at] != '#')
            ++m_at;
        if (m_at == from && m_at < m_text.size())
            ++m_at;  // the record end is a word of its own
        std::string_view word = m_text.substr(from, m_at - from);
        if (word.size() > 1 && word[0] == '@' && IsNumber(word.substr(1))) {
            // A counted text: stepped over whole, whatever it holds.
            const std::size_t length = std::strtoul(std::string(word.substr(1)).c_str(), nullptr, 10);
            m_at = std::min(m_text.size(), m_at + 1 + length);
        }
        return word;
    }

private:
    static bool IsSpace(char c) { return c == ' ' || c == '\n' || c == '\r' || c == '\t'; }
    static bool IsNumber(std::string_view s)
    {
        return !s.empty() && s.find_first_not_of("0123456789") == std::string_view::npos;
    }
    std::string_view m_text;
    std::size_t m_at = 0;
};

bool ToReal(std::string_view word, double& value)
{
    const std::string text(word);
    char* end = nullptr;
    value = std::strtod(text.c_str(), &end);
    return !text.empty() && end == text.c_str() + text.size();
}

// The body's placement: the rows of a transform record's matrix, the last its move (its scale
// and kind words only describe the matrix). A body without one is in place.
struct Placement {
    double rows[12] = {1, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0};
    bool read = false;

    // From the record's leading values; false when there are not twelve.
    bool Take(const std::vector<std::string_view>& words)
    {
        if (words.size() < 12)
            return false;
        for (int i = 0; i < 12; ++i) {
            if (!ToReal(words[i], rows[i]))
                return false;
        }
        read = true;
        return true;
    }
    std::vector<Point3d> Placed(std::vector<Point3d> points) const
    {
        if (!read)
            return points;
        const double* r = rows;
        for (Point3d& p : points)
            p = {p.x * r[0] + p.y * r[3] + p.z * r[6] + r[9],
                 p.x * r[1] + p.y * r[4] + p.z * r[7] + r[10],
                 p.x * r[2] + p.y * r[5] + p.z * r[8] + r[11]};
        return points;
    }
};

constexpr std::string_view kTransformRecord = "transform";
// After a transform's matrix: its scale and three words of what kind it is.
constexpr std::size_t kTransformTail = 4;

std::vector<std::string_view> SpacedWords(std::string_view text)
{
    std::vector<std::string_view> words;
    for (std::size_t from = 0; from < text.size();) {
        const std::size_t end = std::min(text.find(' ', from), text.size());
        if (end > from)
            words.push_back(text.substr(from, end - from));
        from = end + 1;
    }
    return words;
}

// The binary form: little-endian values behind a one-byte kind.
enum Kind : std::uint8_t {
    Int = 0x04,
    Double = 0x06,
    Str = 0x07,
    True = 0x0A,
    False = 0x0B,
    Pointer = 0x0C,
    TypeName = 0x0D,
    TypeNamePart = 0x0E,
    SubtypeStart = 0x0F,
    SubtypeEnd = 0x10,
    RecordEnd = 0x11,
    LongStr = 0x12,
    Location = 0x13,
    Direction = 0x14,
    Enum = 0x15,
    Real17 = 0x17,
};

constexpr std::string_view kBinaryStart = "ACIS BinaryFile";
constexpr std::string_view kBinaryStartAsm = "ASM BinaryFile4";

}  // namespace body_points_steps

std::string DecodedBodyLine(std::wstring_view line)
{
    std::string out;
    out.reserve(line.size());
    for (std::size_t i = 0; i < line.size(); ++i) {
        const wchar_t c = line[i];
        if (c == L' ')
            out += ' ';
        else if (c == L'@')
            out += '_';
        else if (c == L'_')
            out += '@';
        else if (c >= 0x41 && c <= 0x5E) {
            out += static_cast<char>(0x41 + (0x5E - c));
            if (c == 0x5E && i + 1 < line.size() && line[i + 1] == L' ')
                ++i;  // an 'A' is written with a space after it
        } else {
            out += static_cast<char>((c ^ 0x5F) & 0x7F);
        }
    }
    return out;
}

std::vector<Point3d> TextBodyPoints(std::string_view text)
{
    using namespace body_points_steps;
    // The header: version, record and entity counts, flags (4 words); the three names of
    // product, version and date (counted texts, each read as one word); units and two
    // tolerances. What follows are records.
    TextWords words(text);
    for (int i = 0; i < 10; ++i) {
        if (words.Next().empty())
            return {};
    }
    std::vector<Point3d> points;
    Placement placement;
    std::vector<std::string_view> record;
    for (std::string_view word = words.Next(); !word.empty(); word = words.Next()) {
        if (word != "#") {
            record.push_back(word);
            continue;
        }
        // A record: its type (after a "-n" index where the file numbers them), then its
        // values; a point's are its three coordinates, the last three before the end.
        std::size_t type = 0;
        if (!record.empty() && record[0].size() > 1 && record[0][0] == '-' &&
            record[0].find_first_not_of("0123456789", 1) == std::string_view::npos)
            type = 1;
        double xyz[3];
        if (record.size() >= type + 4 && record[type] == kPointRecord &&
            ToReal(record[record.size() - 3], xyz[0]) &&
            ToReal(record[record.size() - 2], xyz[1]) && ToReal(record[record.size() - 1], xyz[2]))
            points.push_back({xyz[0], xyz[1], xyz[2]});
        if (!placement.read && record.size() >= type + 1 + 12 + kTransformTail &&
            record[type] == kTransformRecord)
            placement.Take({record.end() - 12 - kTransformTail, record.end() - kTransformTail});
        record.clear();
    }
    return placement.Placed(std::move(points));
}

std::vector<Point3d> BinaryBodyPoints(std::string_view body)
{
    using namespace body_points_steps;
    if (!body.starts_with(kBinaryStart) && !body.starts_with(kBinaryStartAsm))
        return {};
    // After the opening words: version, record and entity counts and flags, bare.
    std::size_t at = kBinaryStart.size() + 16;
    auto has = [&](std::size_t bytes) { return at + bytes <= body.size(); };
    auto int32 = [&] {
        std::int32_t v;
        std::memcpy(&v, body.data() + at, 4);
        at += 4;
        return v;
    };
    std::vector<Point3d> points;
    Placement placement;
    std::vector<double> transformValues;  // of the first transform record, as it is read
    std::string_view type;  // the record's, empty before its first type word
    bool composite = false;  // a type of parts ("xxx-point") is none of the point's
    bool pointDone = false;
    while (has(1)) {
        const auto kind = static_cast<std::uint8_t>(body[at++]);
        switch (kind) {
        case Int:
        case Pointer:
        case Enum:
            if (!has(4))
                return placement.Placed(std::move(points));
            at += 4;
            break;
        case Double:
        case Real17:
            if (!has(8))
                return placement.Placed(std::move(points));
            if (kind == Double && type == kTransformRecord && !placement.read) {
                double v;
                std::memcpy(&v, body.data() + at, 8);
                transformValues.push_back(v);
            }
            at += 8;
            break;
        case Str:
        case TypeNamePart:
        case TypeName: {
            if (!has(1))
                return placement.Placed(std::move(points));
            const std::size_t length = static_cast<std::uint8_t>(body[at++]);
            if (!has(length))
                return placement.Placed(std::move(points));
            if (kind == TypeNamePart && type.empty())
                composite = true;
            if (kind == TypeName && type.empty()) {
                type = composite ? std::string_view("-") : body.substr(at, length);
                pointDone = false;
            }
            at += length;
            break;
        }
        case LongStr: {
            if (!has(4))
                return placement.Placed(std::move(points));
            const auto length = static_cast<std::uint32_t>(int32());
            if (!has(length))
                return placement.Placed(std::move(points));
            // A transform's values may be one text, spelt as in the text form.
            if (type == kTransformRecord && !placement.read)
                placement.Take(SpacedWords(body.substr(at, length)));
            at += length;
            break;
        }
        case Location:
        case Direction: {
            if (!has(24))
                return placement.Placed(std::move(points));
            if (kind == Location && type == kPointRecord && !pointDone) {
                double xyz[3];
                std::memcpy(xyz, body.data() + at, sizeof xyz);
                points.push_back({xyz[0], xyz[1], xyz[2]});
                pointDone = true;
            }
            at += 24;
            break;
        }
        case RecordEnd:
            if (type == kTransformRecord && !placement.read && transformValues.size() >= 12) {
                std::copy_n(transformValues.begin(), 12, placement.rows);
                placement.read = true;
            }
            type = {};
            composite = false;
            break;
        case True:
        case False:
        case SubtypeStart:
        case SubtypeEnd:
            break;
        default:
            return placement.Placed(std::move(points));  // a kind the format does not have
        }
    }
    return placement.Placed(std::move(points));
}

}  // namespace host
