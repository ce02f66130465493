// DXF records into handles, fields and extended data.
#include "host/dxf/record_input.h"

#include <charconv>
#include <limits>

namespace host::dxf {

namespace {

// Splits the groups a GroupReader delivers into the parts of a RawRecord. NextType finds a 0
// group, ReadRecord takes the groups after it and pushes the next 0 back, where the following
// NextType call meets it again. Handle, owner and 102 groups go to members of their own, codes
// from 1000 on to ReadXData, and the rest becomes typed values in fields through ReadValueOfKind.
// Values are read over those of the record before, so each path has to cut or clear what it did
// not fill.
std::string_view Trim(std::string_view s)
{
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t'))
        s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r'))
        s.remove_suffix(1);
    return s;
}

// A value's text to read into: the string it holds already keeps its storage.
std::wstring& TextIn(CodedValue& value)
{
    if (auto* text = std::get_if<std::wstring>(&value.value))
        return *text;
    // Whatever type the record before left in this place gives way to an empty string.
    return value.value.emplace<std::wstring>();
}

// Each byte's value as a hex digit, kNoHexDigit for every other byte.
constexpr unsigned char kNoHexDigit = 0xFF;

// A struct because a function cannot return a plain array, and the table is built by one at
// compile time.
struct HexDigitTable {
    unsigned char values[256];
};

// All 256 entries start as kNoHexDigit, which no digit value from 0 to 15 can equal; then the
// digits of both cases are filled in, so 'b' and 'B' both give 11.
constexpr HexDigitTable MakeHexDigitTable()
{
    HexDigitTable table{};
    for (unsigned char& value : table.values)
        value = kNoHexDigit;
    for (int d = 0; d < 10; ++d)
        table.values['0' + d] = static_cast<unsigned char>(d);
    for (int d = 0; d < 6; ++d) {
        table.values['a' + d] = static_cast<unsigned char>(10 + d);
        table.values['A' + d] = static_cast<unsigned char>(10 + d);
    }
    return table;
}

constexpr HexDigitTable kHexDigits = MakeHexDigitTable();

// Hex digits alone, at most 16 of them; false for anything else.
bool ParseHexDigits(std::string_view hex, std::uint64_t& out)
{
    // Sixteen digits fill the 64 bits; a seventeenth would push the first one out.
    if (hex.empty() || hex.size() > 16)
        return false;
    std::uint64_t value = 0;
    for (char c : hex) {
        // char may be signed: without the cast a byte above 0x7F would index before the table.
        const unsigned char d = kHexDigits.values[static_cast<unsigned char>(c)];
        if (d == kNoHexDigit)
            return false;
        // "2F3" goes 2, then 2 * 16 + 15 = 47, then 47 * 16 + 3 = 755.
        value = value << 4 | d;
    }
    // Set only after the last digit, so text that fails halfway leaves out as it was.
    out = value;
    return true;
}

}  // namespace

bool ParseHandleInto(std::string_view hex, std::uint64_t& out)
{
    // Most handles stand alone on their line; only the others are trimmed.
    return ParseHexDigits(hex, out) || ParseHexDigits(Trim(hex), out);
}

std::optional<std::uint64_t> ParseHandle(std::string_view hex)
{
    std::uint64_t value = 0;
    if (ParseHandleInto(hex, value))
        return value;
    return std::nullopt;
}

std::optional<std::uint64_t> ParseHandle(std::wstring_view hex)
{
    std::string narrow;
    for (wchar_t c : hex) {
        // Tested before narrowing: U+0130 would otherwise lose its high byte and pass as the digit
        // '0' (0x30).
        if (c > 0x7F)
            return std::nullopt;
        narrow.push_back(static_cast<char>(c));
    }
    return ParseHandle(std::string_view(narrow));
}

bool RecordInput::NextType(Group& group)
{
    // Groups of other codes are passed over, so the rest of a record left half read does no harm
    // to finding the next one.
    while (m_reader.Next(group)) {
        if (group.code == 0)
            return true;
    }
    return false;
}

bool RecordInput::ReadHandle(const Group& g, std::uint64_t& out)
{
    if (!ParseHandleInto(g.text, out)) {
        m_reader.FailValue(g, "not a handle");
        return false;
    }
    return true;
}

bool RecordInput::ReadValue(const Group& g, CodedValue& out)
{
    return ReadValueOfKind(g, KindOfGroupCode(g.code), out);
}

bool RecordInput::ReadValueOfKind(const Group& g, GroupKind kind, CodedValue& out)
{
    // Set before the value is read: after a failure out has the new code but may still hold an
    // older value.
    out.code = g.code;
    switch (kind) {
    case GroupKind::Point: {
        double x = 0.0, y = 0.0, z = 0.0;
        if (!m_reader.ReadReal(g, x))
            return false;
        Group next;
        if (m_reader.Next(next)) {
            // The y comes under the x code plus 10 and the z under plus 20: an x under 11 takes 21
            // and 31. A coordinate that is absent stays 0.
            if (next.code == g.code + 10) {
                if (!m_reader.ReadReal(next, y))
                    return false;
                if (m_reader.Next(next)) {
                    if (next.code == g.code + 20) {
                        if (!m_reader.ReadReal(next, z))
                            return false;
                    } else {
                        m_reader.PushBack(next);
                    }
                }
            } else {
                // Not the y, so it belongs to the next value. No z is looked for then, and the
                // point is (x, 0, 0).
                m_reader.PushBack(next);
            }
        }
        // Next is false at the end of the input as well as on an error; only the error refuses the
        // point.
        if (m_reader.Failed())
            return false;
        out.value = Point3d(x, y, z);
        return true;
    }
    case GroupKind::Real: {
        double v = 0.0;
        if (!m_reader.ReadReal(g, v))
            return false;
        out.value = v;
        return true;
    }
    case GroupKind::Int16: {
        std::int64_t v = 0;
        if (!m_reader.ReadInt(g, v))
            return false;
        out.value = static_cast<std::int16_t>(v);  // ReadInt keeps it to the code's range
        return true;
    }
    case GroupKind::Int32: {
        std::int64_t v = 0;
        if (!m_reader.ReadInt(g, v))
            return false;
        out.value = static_cast<std::int32_t>(v);  // in range, as above
        return true;
    }
    case GroupKind::Int64: {
        std::int64_t v = 0;
        if (!m_reader.ReadInt(g, v))
            return false;
        out.value = v;
        return true;
    }
    case GroupKind::Binary: {
        std::vector<std::uint8_t> bytes;
        // Binary files carry the bytes themselves, text files two hex digits for each.
        if (m_reader.IsBinary()) {
            bytes.assign(g.text.begin(), g.text.end());
        } else {
            const std::string_view hex = Trim(g.text);
            // The loop below reads digits in pairs and would run past the end on an odd count.
            if (hex.size() % 2 != 0) {
                m_reader.FailValue(g, "odd number of hex digits");
                return false;
            }
            bytes.reserve(hex.size() / 2);
            for (std::size_t i = 0; i < hex.size(); i += 2) {
                const unsigned char hi = kHexDigits.values[static_cast<unsigned char>(hex[i])];
                const unsigned char lo =
                    kHexDigits.values[static_cast<unsigned char>(hex[i + 1])];
                if (hi == kNoHexDigit || lo == kNoHexDigit) {
                    m_reader.FailValue(g, "not hex digits");
                    return false;
                }
                // "3F" gives 3 * 16 + 15 = 63.
                bytes.push_back(static_cast<std::uint8_t>(hi * 16 + lo));
            }
        }
        out.value = std::move(bytes);
        return true;
    }
    case GroupKind::Id: {
        // Kept as text here; the reader turns it into an id once the object exists.
        const std::string_view hex = Trim(g.text);
        // Characters are widened one by one, and whether they are hex digits is not checked here.
        TextIn(out).assign(hex.begin(), hex.end());
        return true;
    }
    case GroupKind::Text:
    case GroupKind::HandleText:
    case GroupKind::Unknown:
        // A number met under a text code of a binary file is kept as its decimal digits, so 70
        // becomes "70".
        if (m_reader.IsBinary() && g.isBinaryNumber) {
            out.value = std::to_wstring(g.integer);
            return true;
        }
        if (!DecodeDxfText(g.text, m_page, TextIn(out))) {
            m_reader.FailValue(g, m_page == CodePage::Utf8 ? "not valid UTF-8 text"
                                                           : "not valid text in code page 932");
            return false;
        }
        return true;
    }
    return true;
}

void RecordInput::Recycle(RawRecord& record)
{
    // The lists keep their values: the next record's values are read over them.
    record.reactors.clear();
    record.line = 0;
    // Has to be 0 again: ReadRecord takes a handle group as the handle only while this is 0.
    record.handle = 0;
    record.owner = 0;
    record.extensionDictionary = 0;
    record.hasReferences = false;
}

bool RecordInput::ReadRecord(const Group& typeGroup, RawRecord& out)
{
    Recycle(out);
    out.fields.reserve(24);  // most records fit: one allocation, kept when the record is reused
    // Cuts out.fields to the values read on every return below, the failing ones too, so no value
    // of the record before stays behind.
    ReusedValues fields(out.fields);
    (void)DecodeDxfText(Trim(typeGroup.text), m_page, out.type);  // invalid bytes as U+FFFD
    out.line = typeGroup.line;
    // Set by the first 100 group. Up to there 5, 105 and 330 can be the record's own handle and
    // owner; after it they are fields of the class.
    bool sawMarker = false;
    bool sawOwner = false;
    Group g;
    while (m_reader.Next(g)) {
        if (g.code == 0) {
            m_reader.PushBack(g);
            // No extended data came, and the list still holds that of the record before, which
            // only ReadXData would have cut.
            out.xdata.clear();
            return true;
        }
        // Extended data runs to the end of the record, so its result is the result of the whole
        // record.
        if (g.code >= 1000)
            return ReadXData(g, out.xdata);
        // Once a handle is set, another 5 or 105 falls through and is kept as a field.
        if ((g.code == 5 || g.code == 105) && out.handle == 0 && !sawMarker) {
            if (!ReadHandle(g, out.handle))
                return false;
            continue;
        }
        // Application groups are common to every record; some writers put them after a marker.
        if (g.code == 102 && (!sawMarker || Trim(g.text).starts_with("{"))) {
            const std::string_view tag = Trim(g.text);
            // Both comparisons are made before the loop, because its Next(g) replaces the group
            // that tag was taken from.
            const bool reactors = tag == "{ACAD_REACTORS";
            const bool xdict = tag == "{ACAD_XDICTIONARY";
            // Application groups "{NAME ... }": reactors and the extension dictionary are ours,
            // others are skipped whole.
            while (m_reader.Next(g) && !(g.code == 102 && Trim(g.text) == "}")) {
                // The group has no closing brace; reading on would swallow the next record.
                if (g.code == 0) {
                    m_reader.Fail(g, "the record ends inside a 102 group");
                    return false;
                }
                std::uint64_t h = 0;
                // A handle of 0 names no object and is not kept as a reactor.
                if (reactors && g.code == 330 && ReadHandle(g, h) && h != 0)
                    out.reactors.push_back(h);
                else if (xdict && g.code == 360 && ReadHandle(g, h))
                    out.extensionDictionary = h;
                if (m_reader.Failed())
                    return false;
            }
            if (m_reader.Failed())
                return false;
            continue;
        }
        // Only the first 330 before the marker is the owner; a second one becomes a field. The
        // flag is needed because an owner of 0 is a valid value and cannot show that one was read.
        if (g.code == 330 && !sawMarker && !sawOwner) {
            sawOwner = true;
            if (!ReadHandle(g, out.owner))
                return false;
            continue;
        }
        // The marker is stored as a field too, so the class names stay in their places among the
        // values.
        if (g.code == 100)
            sawMarker = true;
        const GroupKind kind = KindOfGroupCode(g.code);
        if (!ReadValueOfKind(g, kind, fields.Next()))
            return false;
        // Tells the user of the record that fields holds handles still to be resolved; references
        // in the extended data do not set it.
        if (kind == GroupKind::Id)
            out.hasReferences = true;
    }
    // The input ended without another 0 group: the record counts unless the reader failed.
    out.xdata.clear();
    return !m_reader.Failed();
}

bool RecordInput::ReadXData(const Group& first, CodedList& out)
{
    ReusedValues xdata(out);
    Group g = first;
    // The first group was read by the caller already, so the loop works on it before asking for
    // the next.
    do {
        if (g.code == 0) {
            m_reader.PushBack(g);
            return true;
        }
        if (g.code < 1000) {
            m_reader.Fail(g, "a group below 1000 inside extended data");
            return false;
        }
        // Read in place: a value moved into the list would cost a move and a destruction.
        if (!ReadValue(g, xdata.Next()))
            return false;
    } while (m_reader.Next(g));
    return !m_reader.Failed();
}

}  // namespace host::dxf
