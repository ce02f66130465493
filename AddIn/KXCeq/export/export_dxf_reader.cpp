/*
 * Fills the export list from the lines of a DXF text in two passes. ReadEntities walks the
 * ENTITIES section, appends a record at each program block name and hands the line index to a
 * ReferenceReader, which takes that reference's placement and extended data and leaves the index
 * where the walk goes on. ReadConnectPoints then fills ports from the BLOCKS section; it looks
 * blocks up by the records of the first pass, so it must run second although BLOCKS stands earlier
 * in the text. The element counters and the cache of shape rows last for one read and are shared
 * by its references.
 */
#include "AddIn/KXCeq/export/export_dxf_reader.h"

#include "AddIn/KXCeq/exchange_state.h"
#include "AddIn/KXCeq/export/export_dxf_lines.h"
#include "AddIn/KXCeq/export/export_tables.h"
#include "AddIn/KXCeq/records/duct_size_keys.h"

#include "host/base/atomic_file.h"
#include "host/base/encoding.h"
#include "host/base/format.h"
#include "host/base/numbers.h"
#include "host/base/paths.h"

#include <map>
#include <optional>
#include <unordered_map>

namespace kxceq {
namespace {

constexpr char kConnectLayer[] = "_KX_CONNECT";

// One kind of equipment, recognised by key occurring anywhere in the link text behind "0|".
struct EquipmentEntry {
    const wchar_t* key;
    const wchar_t* partName;
    int lining;  // -1 no parameter line, 0 by "内貼" in the link, 1 always "FG=1"
};

// The 2 of the last entry passes the test for a parameter line but neither case of lining, so it
// gives "FG=0" whatever the link says.
const EquipmentEntry kEquipment[] = {
    {L"03制気口取付ボックス\\ラインボックス", L"ラインボックス", 0},
    {L"05.VAV・CAV\\可変風量ユニット（可変）.pat", L"変風量装置(VAV)", -1},
    {L"05.VAV・CAV\\定風量ユニット（可変）.pat", L"定風量装置(CAV)", -1},
    {L"消音チャンバー（可変）.pat", L"チャンバー内帖", 1},
    {L"分岐チャンバー（可変）.pat", L"チャンバー", 2},
};

// Reads one reference's lines; `at` indexes the line after its block name.
class ReferenceReader {
public:
    ReferenceReader(ExchangeState& state, ExportElementRecord& record, const ExportDxfLines& lines,
                    std::size_t& at, long& pipeCounter, long& ductCounter,
                    std::map<std::wstring, std::wstring>& shapeRows)
        : m_state(state), m_record(record), m_lines(lines), m_at(at), m_pipes(pipeCounter),
          m_ducts(ductCounter), m_shapeRows(shapeRows)
    {
    }

    // Attribute and parameter values are taken only while firstApplication is 1, because their
    // meaning depends on the kind and shape that ReadLink sets. When another application came
    // first, the values are passed over, the link is read on the way, and the end of the reference
    // sends the index back for a second round.
    void Read()
    {
        while (m_at < m_lines.Size()) {
            const std::size_t line = m_at++;
            if (m_lines.Is(line, " 10") || m_lines.Is(line, " 20") || m_lines.Is(line, " 30")) {
                TakeCoordinate(m_lines.Is(line, " 10") ? 0 : m_lines.Is(line, " 20") ? 1 : 2);
            } else if (m_lines.Is(line, " 41")) {
                TakeOnce(m_scaleTaken, m_record.xScale);
            } else if (m_lines.Is(line, " 50")) {
                TakeOnce(m_rotationTaken, m_record.rotation);
            } else if (m_lines.Is(line, "1001")) {
                ReadApplication();
            } else if (m_lines.Is(line, "1000")) {
                if (m_record.firstApplication == 1 && m_at < m_lines.Size())
                    ReadValue(m_lines.Text(m_at++));
            } else if (m_lines.Is(line, "INSERT") || m_lines.Is(line, "ENDSEC")) {
                // Extended data before KX_LINK is read again once the link gave the kind.
                if (m_record.firstApplication != 1 && m_record.linkRead != 0 && m_resumeSet) {
                    // Setting firstApplication to 1 makes the next INSERT or ENDSEC return, so
                    // there is one rewind at most. The taken flags and linkRead survive it: the
                    // placement stays as it was and the link does not draw a second element id.
                    m_at = m_resume;
                    m_record.firstApplication = 1;
                    continue;
                }
                return;
            }
        }
    }

private:
    // The index of the next line, passed; nullopt at the end.
    std::optional<std::size_t> Next()
    {
        if (m_at >= m_lines.Size())
            return std::nullopt;
        return m_at++;
    }

    // The first value of each axis counts. The value line is passed even when it is not kept, so
    // that it is not tested as a group code.
    void TakeCoordinate(int axis)
    {
        const auto value = Next();
        if (!value || m_pointTaken[axis])
            return;
        m_pointTaken[axis] = true;
        (axis == 0 ? m_record.x : axis == 1 ? m_record.y : m_record.z) =
            host::WtoF(m_lines.Text(*value));
    }

    // Takes the scale or the rotation from the groups before the extended data: once a 1001 was
    // seen, m_resumeSet blocks the field and the value line is just passed.
    void TakeOnce(bool& taken, double& field)
    {
        const auto value = Next();
        if (!value || taken || m_resumeSet)
            return;
        taken = true;
        field = host::WtoF(m_lines.Text(*value));
    }

    void ReadApplication()
    {
        if (!m_resumeSet) {
            m_resumeSet = true;
            m_resume = m_at - 1;
        }
        const auto app = Next();
        if (!app)
            return;
        if (m_lines.Is(*app, "KX_LINK")) {
            // Passes the group code between the application name and the link, so that the next
            // line is the link text. Both are passed in the second round too.
            Next();
            const auto value = Next();
            if (m_record.firstApplication == -1)
                m_record.firstApplication = 1;
            if (value && m_record.linkRead == 0)
                ReadLink(m_lines.Text(*value));
        } else if (m_lines.Is(*app, "KX_ATTR")) {
            if (m_record.firstApplication == -1)
                m_record.firstApplication = 3;
        } else if (m_lines.Is(*app, "KX_DUCTPARA")) {
            if (m_record.firstApplication == -1)
                m_record.firstApplication = 2;
        }
    }

    // Splits the link at its first bar: "2|丸ダクト|A" gives the kind "2|" and the fields "丸ダクト" and
    // "A". A link without a bar or of another kind leaves linkRead at 0, so a later KX_LINK of the
    // same reference is still tried.
    void ReadLink(const std::wstring& link)
    {
        const std::size_t bar = link.find(L'|');
        if (bar == std::wstring::npos)
            return;
        const std::wstring kind = link.substr(0, bar + 1);
        const host::StringList fields = host::Split(std::wstring_view(link).substr(bar + 1), L"|");
        auto field = [&](std::size_t n) -> std::wstring {
            return n < fields.size() ? fields[n] : std::wstring();
        };
        if (kind == L"1|") {
            m_record.kind = kPipeElement;
            // Raised before use, so the first pipe of a read is P00001. Five digits are the least
            // width; a larger number makes the id longer.
            m_record.elementId = host::Format(L"P%05ld", ++m_pipes);
            m_record.partName = field(0) + L"|" + field(1);
            std::wstring variant = field(4);
            if (fields.size() > 4 && !host::EqualCaseless(variant, L"CONTINUOUS")) {
                // Drops leading zeros: "007" becomes "7", and a field of zeros alone becomes
                // empty.
                variant.erase(0, variant.find_first_not_of(L'0'));
                m_record.variant = host::WtoI(variant);
            }
        } else if (kind == L"2|") {
            m_record.kind = kDuctElement;
            m_record.elementId = host::Format(L"D%05ld", ++m_ducts);
            m_record.rectangular = field(0) == L"丸ダクト" ? 0 : 1;
            m_record.partName += field(1);
        } else if (kind == L"0|") {
            const std::wstring rest = link.substr(bar + 1);
            for (const EquipmentEntry& entry : kEquipment) {
                if (rest.find(entry.key) == std::wstring::npos)
                    continue;
                // Equipment draws from the same counter as ducts, so their ids do not collide. The
                // loop does not stop at a match; this test keeps a second matching entry from
                // using up another number, while its part name replaces the first.
                if (m_record.kind != kDuctElement)
                    m_record.elementId = host::Format(L"D%05ld", ++m_ducts);
                m_record.kind = kDuctElement;
                m_record.partName = entry.partName;
                if (entry.lining >= 0) {
                    const bool lined =
                        entry.lining == 1 || (entry.lining == 0 && rest.find(L"内貼") != std::wstring::npos);
                    m_record.parameterLines = lined ? L"FG=1\n" : L"FG=0\n";
                    m_record.parameterLineCount = 1;
                }
            }
            // The variant is the first two characters of the third field. Equipment that matched
            // no entry keeps its kind, but its link still counts as read.
            if (m_record.kind == kDuctElement)
                m_record.variant = host::WtoI(field(2).substr(0, 2));
        } else {
            return;
        }
        m_record.linkRead = 1;
    }

    void ReadValue(const std::wstring& value)
    {
        // The bar is tested first, so an attribute whose value holds a colon is still read as an
        // attribute. A value with neither sign is ignored.
        if (value.find(L'|') != std::wstring::npos)
            ReadAttributeItem(value);
        else if (value.find(L':') != std::wstring::npos)
            ReadDuctParameter(value);
    }

    // Appends a line and counts it; inFront puts it before the lines already there. After "FG=1",
    // the items SSL0 and then SSW0 give the order WA, LA, FG.
    void AddLine(std::wstring& text, int& count, const std::wstring& line, bool inFront = false)
    {
        text = inFront ? line + L"\n" + text : text + line + L"\n";
        ++count;
    }

    void ReadAttributeItem(const std::wstring& item)
    {
        const std::size_t bar = item.find(L'|');
        const std::wstring id = item.substr(0, bar);
        const std::size_t end = item.find(L'|', bar + 1);
        // For "S121|600|x" the bars are at 4 and 8, so 8 - 4 - 1 = 3 characters from index 5 give
        // "600". Without a second bar the value runs to the end.
        const std::wstring value = item.substr(bar + 1, end == std::wstring::npos ? end : end - bar - 1);
        ExportElementRecord& r = m_record;
        if (id == L"SSL0" || id == L"SSW0" || id == L"SSH0") {
            const wchar_t* key = id == L"SSL0" ? L"LA=" : id == L"SSW0" ? L"WA=" : L"HA=";
            AddLine(r.parameterLines, r.parameterLineCount, key + value, true);
            (id == L"SSL0" ? r.la : id == L"SSW0" ? r.wa : r.ha) = host::WtoF(value);
        } else if (id == L"SBNM") {
            r.sbnm = value;
        } else if (id == L"SNAM") {
            r.snam = value;
            // Round elbows get the prefix because rectangular is already known from the link. The
            // resulting name is also the key of the shape table, so SNAM has to come before the
            // duct parameters that are looked up with it.
            if (r.rectangular == 0 &&
                (value == L"エルボ９０゜" || value == L"エルボ４５゜" || value == L"消音エルボ"))
                r.snam = L"丸ダクト" + value;
        } else if (id == L"S503") {
            r.s503 = value;
        } else if (id == L"SSP1") {
            if (!value.empty() && value != L"-")
                r.sizeText = value;
        } else if (id == L"S401") {
            // A bare sign or an empty value stands for a fixed height: "+" or nothing gives 4000,
            // "-" gives 0. S304 below does the same with other numbers, and there the empty value
            // goes with "-".
            r.heightText = value.empty() || value == L"+" ? L"4000" : value == L"-" ? L"0" : value;
        } else if (id == L"S304") {
            r.lengthText = value.empty() || value == L"-" ? L"-4000" : value == L"+" ? L"1000" : value;
        } else if (r.kind == kPipeElement) {
            // S120 has a different target for each kind: a field of its own for a pipe, a "DA="
            // line for a duct. The ids handled above apply to both.
            if (id == L"S120")
                r.s120 = value;
            else if (id == L"S040")
                r.s040 = value;
        } else if (r.kind == kDuctElement) {
            if (id == L"S120") {
                AddLine(r.sizeLines, r.sizeLineCount, L"DA=" + value);
            } else if (id == L"S121") {
                AddLine(r.sizeLines, r.sizeLineCount, L"WA=" + value);
                r.w1 = host::WtoF(value);
            } else if (id == L"S122") {
                AddLine(r.sizeLines, r.sizeLineCount, L"HA=" + value);
                r.h1 = host::WtoF(value);
            }
        }
    }

    void ReadDuctParameter(const std::wstring& item)
    {
        // Split at the first colon: "W1:600" gives W1 and "600", and further colons stay in the
        // value.
        const std::size_t colon = item.find(L':');
        const std::wstring key = item.substr(0, colon);
        const std::wstring value = item.substr(colon + 1);
        ExportElementRecord& r = m_record;
        const double number = host::WtoF(value);
        if (key == L"VsNo") {
            r.variant = host::WtoI(value);
        } else if (key == L"ARM1") {
            r.armAngle = number;
        } else if (key == L"複線PG") {
            if (value == L"立ﾀﾞｸﾄ")
                r.verticalDuct = 1;
        } else if (key == L"複線角度") {
            // Replaces the rotation of the INSERT. It stands, since TakeOnce accepts nothing after
            // the first 1001; the same holds for the scale below.
            r.rotation = number;
        } else if (key == L"複線倍率") {
            r.xScale = number;
        } else if (r.kind == kDuctElement) {
            SetDuctSize(key, number);
            // Keeps the value as text, in the order read and with repeats, where SetDuctSize keeps
            // just the last number.
            if (StandardDuctSizeKey(key) != nullptr)
                r.ductSizes.emplace_back(key, value);
            AddShapeParameters(key, value);
        }
    }

    // A diameter fills both sides: "D1:200" sets w1 and h1 to 200. Keys not named here change
    // nothing, and a later W1 overwrites what D1 set.
    void SetDuctSize(const std::wstring& key, double number)
    {
        ExportElementRecord& r = m_record;
        if (key == L"W1") r.w1 = number;
        else if (key == L"H1") r.h1 = number;
        else if (key == L"W2") r.w2 = number;
        else if (key == L"H2") r.h2 = number;
        else if (key == L"R2") r.r2 = number;
        else if (key == L"W3") r.w3 = number;
        else if (key == L"W4") r.w4 = number;
        else if (key == L"R4") r.r4 = number;
        else if (key == L"D1") r.w1 = r.h1 = number;
        else if (key == L"D2") r.w2 = r.h2 = number;
    }

    // The CEQ keys the duct shape table pairs with this parameter, each given the value.
    void AddShapeParameters(const std::wstring& key, const std::wstring& value)
    {
        // Each name is looked up in the table once per read; an empty pair list is cached as well.
        auto row = m_shapeRows.find(m_record.snam);
        if (row == m_shapeRows.end()) {
            std::wstring pairs;
            DuctShapeRow(m_record.snam, pairs);
            row = m_shapeRows.emplace(m_record.snam, pairs).first;
        }
        // Pairs have the form parameter/CEQ key: with "W1/WA|H1/HA" the parameter W1 gives a "WA="
        // line. The whole part before the slash must match, so W1 does not match W10, and one
        // parameter may give several lines.
        for (const std::wstring& pair : host::Split(row->second, L"|", false)) {
            const std::size_t slash = pair.find(L'/');
            if (slash == std::wstring::npos || pair.compare(0, slash, key) != 0)
                continue;
            const std::wstring ceqKey = pair.substr(slash + 1);
            std::wstring cleaned = value;
            // Trailing zeros go only behind a decimal point: "12.50" becomes "12.5" and "100"
            // stays. "90.00" is cut to "90.", which becomes "90.0" for the four R keys and "90"
            // for the others.
            if (cleaned.find(L'.') != std::wstring::npos) {
                cleaned.erase(cleaned.find_last_not_of(L'0') + 1);
                if (!cleaned.empty() && cleaned.back() == L'.') {
                    if (ceqKey == L"RA" || ceqKey == L"RB" || ceqKey == L"RC" || ceqKey == L"RD")
                        cleaned += L'0';
                    else
                        cleaned.pop_back();
                }
            }
            AddLine(m_record.parameterLines, m_record.parameterLineCount, ceqKey + L"=" + cleaned);
        }
    }

    ExchangeState& m_state;
    ExportElementRecord& m_record;
    const ExportDxfLines& m_lines;
    // The index of ReadEntities itself, not a copy: what is read here is passed for the caller
    // too.
    std::size_t& m_at;
    long& m_pipes;
    long& m_ducts;
    std::map<std::wstring, std::wstring>& m_shapeRows;
    bool m_pointTaken[3] = {false, false, false};
    bool m_scaleTaken = false, m_rotationTaken = false;
    bool m_resumeSet = false;
    // Index of the first "1001" line; meaningful once m_resumeSet is true.
    std::size_t m_resume = 0;
};

}  // namespace

bool IsProgramBlockName(std::wstring_view line)
{
    // The length is tested before front(), which must not be called on an empty line.
    return line.starts_with(L"*U") ||
           (line.size() == 20 && (line.front() == L'D' || line.front() == L'P'));
}

namespace {

// IsProgramBlockName of line n. Both encodings keep ASCII as it is, so the bytes tell "*U" and
// the first letter; the length counts characters.
bool IsProgramBlockLine(const ExportDxfLines& lines, std::size_t n)
{
    const std::string_view bytes = lines.Bytes(n);
    // The first byte before the length: the length of a line not plain ASCII is looked up.
    return bytes.starts_with("*U") || ((bytes.starts_with('D') || bytes.starts_with('P')) &&
                                       lines.Length(n) == 20);
}

// The two passes over lines already read: the references in ENTITIES, then the ports from the
// blocks. ReadConnectPoints answers -1 for an empty list.
void ReadEntities(ExchangeState& state, const ExportDxfLines& lines)
{
    ExportList& list = state.exportList;
    list.Free();
    long pipes = 0, ducts = 0;
    std::map<std::wstring, std::wstring> shapeRows;  // SNAM to pair list, for this read
    bool inEntities = false;
    // No step in the loop head: the index moves here and inside ReferenceReader::Read.
    for (std::size_t at = 0; at < lines.Size();) {
        const std::size_t line = at++;
        if (!inEntities) {
            if (lines.Is(line, "OBJECTS"))
                return;
            inEntities = lines.Is(line, "ENTITIES");
            continue;
        }
        if (IsProgramBlockLine(lines, line)) {
            ExportElementRecord& record = list.Append(NewExportRecord());
            list.cursor = &record;
            record.blockName = lines.Text(line);
            ReferenceReader(state, record, lines, at, pipes, ducts, shapeRows).Read();
        } else if (lines.Is(line, "SECTION")) {
            // Leaves the section; the lines after it are searched for ENTITIES again, and OBJECTS
            // then ends the pass.
            inEntities = false;
        }
    }
}

int ReadConnectPoints(ExchangeState& state, const ExportDxfLines& lines)
{
    if (state.exportList.Empty())
        return -1;
    // The first record of each block, as a walk of the list from its head finds it: the BLOCKS
    // section names thousands of blocks.
    std::unordered_map<std::wstring, ExportElementRecord*> firstOfBlock;
    for (ExportElementRecord* r = state.exportList.Head(); r != nullptr; r = r->next)
        firstOfBlock.emplace(r->blockName, r);
    std::size_t at = 0;
    while (at < lines.Size() && !lines.Is(at, "BLOCKS"))
        ++at;
    while (at < lines.Size()) {
        const std::size_t line = at++;
        if (lines.Is(line, "ENTITIES") || lines.Is(line, "SECTION"))
            break;
        if (!IsProgramBlockLine(lines, line))
            continue;
        const auto first = firstOfBlock.find(lines.Text(line));
        if (first == firstOfBlock.end())
            continue;
        ExportElementRecord* record = first->second;
        int filled = 0;
        bool onPoint = false;  // inside a POINT on the connection layer
        int axis = 0;
        while (at < lines.Size()) {
            const std::size_t inner = at++;
            // A BLOCK gives its name twice, in groups 2 and 3, so the block's own name must not
            // end the walk; another program block's name does.
            if ((IsProgramBlockLine(lines, inner) && lines.Text(inner) != record->blockName) ||
                lines.Is(inner, "ENDSEC") || lines.Is(inner, "AcDbBlockEnd"))
                break;
            if (lines.Is(inner, "POINT")) {
                // A record has room for four ports. Further points are not entered, which keeps
                // the index into ports in range.
                onPoint = filled < 4;
                axis = 0;
            } else if (onPoint && lines.Is(inner, "  8")) {
                // The layer name is passed either way; a point on another layer is dropped until
                // the next POINT.
                onPoint = at < lines.Size() && lines.Is(at++, kConnectLayer);
            } else if (onPoint && at < lines.Size() &&
                       lines.Is(inner, axis == 0 ? " 10" : axis == 1 ? " 20" : " 30")) {
                ExportPort& port = record->ports[filled];
                const double value = host::WtoF(lines.Text(at++));
                (axis == 0 ? port.x : axis == 1 ? port.y : port.z) = value;
                // The coordinates are accepted in the order 10, 20, 30, and the port counts as
                // present after the third. A point cut short leaves filled alone, so the next
                // point overwrites the same port.
                if (++axis == 3) {
                    port.present = 1;
                    ++filled;
                    onPoint = false;
                }
            }
        }
    }
    return 0;
}

}  // namespace

int ReadExportText(ExchangeState& state, std::string_view text)
{
    return ReadExportText(state, std::span<const std::string_view>(&text, 1));
}

int ReadExportText(ExchangeState& state, std::span<const std::string_view> pieces)
{
    // Emptied before decoding, so a text that cannot be decoded leaves no records of an earlier
    // read.
    state.exportList.Free();
    const auto lines = ExportDxfLines::Of(pieces);
    if (!lines)
        return -1;
    ReadEntities(state, *lines);
    ReadConnectPoints(state, *lines);  // -1 for a drawing without program parts: not a failure
    // The first pass left the cursor on the last record it appended.
    state.exportList.cursor = nullptr;
    return 0;
}

int ReadExportDxf(ExchangeState& state, const std::wstring& path)
{
    state.exportList.Free();
    const auto text = host::ReadFileBytes(host::NormalizePath(path));
    if (!text || ReadExportText(state, *text) != 0)
        return -1;
    // Stored only after a successful read: on failure the list is empty but the earlier path
    // remains. CeqExport_RewriteDxf reads the source again from this path.
    state.exportSourcePath = path;
    return 0;
}

}  // namespace kxceq
