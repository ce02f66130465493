// The variable duct part's state, its size file and part table readers, and the part-code map.
#include "tarvo/duct/parts/duct_part_state.h"

#include "kxcomn/data/tables.h"

#include "host/base/numbers.h"
#include "host/base/text.h"

#include <array>
#include <string_view>

namespace tarvo::duct {
namespace {

constexpr wchar_t kTableSeparator = L'|';

// The part codes of the size files' header rows; each maps to its shape-program code below.
constexpr std::array<std::wstring_view, 62> kPartCodes{
    L"P110",  L"P111",  L"P119", L"P11A",   L"P11B",  L"P11C",  L"P11E",  L"P11T",  L"P112",
    L"P113",  L"P113D", L"P116", L"P117",   L"P118",  L"P120",  L"P121",  L"P126",  L"P127",
    L"P12B",  L"P140",  L"P141", L"P14A",   L"P150",  L"P151",  L"P170",  L"P410",  L"P411",
    L"P420",  L"P421",  L"P440", L"P450",   L"P461",  L"P470",  L"P12A",  L"P12D",  L"P001",
    L"P001SS", L"P001S", L"P011", L"P011S", L"PF10",  L"PF20",  L"PF21",  L"PF22",  L"PF29",
    L"PF2A",  L"PF2B",  L"PF2C", L"PF2Z",   L"PF50",  L"PF5A",  L"PF6A",  L"PF60",  L"PF7B",
    L"PF7C",  L"PF0",   L"PF1",  L"D001",   L"P121K", L"P12BK", L"P127K", L"P120T",
};

// Expects a non-empty code in the upper-case spelling of kPartCodes. The exact codes are tested
// before the general rules, which would otherwise catch them: P12A gives LMJD12A where P120 gives
// LJD120, and PF0 gives LRDF0 where PF2A gives LJDF2A. P001S gives LMDP001S.
std::wstring ProgramCodeOf(std::wstring_view partCode)
{
    const std::wstring rest(partCode.substr(1));
    if (partCode == L"D001")
        return L"D001";
    if (partCode == L"P12A" || partCode == L"P12D")
        return L"LMJD" + rest;
    if (partCode.starts_with(L"P0"))
        return L"LMDP" + rest;
    if (partCode == L"PF0" || partCode == L"PF1")
        return L"LRDF" + std::wstring(partCode.substr(2));
    if (partCode.starts_with(L"PF"))
        return L"LJDF" + std::wstring(partCode.substr(2));
    return L"LJD" + rest;
}

host::Result<std::vector<host::StringList>> ReadBarSeparatedFile(const std::wstring& path)
{
    return kxcomn::ReadTable(path, 0, kxcomn::ColumnSelection(), kTableSeparator);
}

}  // namespace

DuctPartState& PartState()
{
    static DuctPartState state;
    return state;
}

void ResetDuctPartState()
{
    // The object is assigned, not replaced, so references obtained from PartState earlier stay
    // valid and see the defaults.
    PartState() = DuctPartState{};
}

std::wstring SizeFilePathOf(const std::wstring& partPath)
{
    std::wstring path = partPath;
    // The dot and up to three characters after it go: "a.dxf" becomes "a.siz". A path without a
    // dot just gets ".siz" appended.
    if (const auto dot = path.rfind(L'.'); dot != std::wstring::npos)
        path.erase(dot, 4);
    return path + L".siz";
}

int LoadSizeTable(const std::wstring& partPath)
{
    DuctPartState& state = PartState();
    // Emptied before the read, so a failure leaves no rows of the previously chosen part behind.
    state.sizeTable.clear();
    auto rows = ReadBarSeparatedFile(SizeFilePathOf(partPath));
    if (!rows || rows->empty())
        return 1;
    state.sizeTable = std::move(*rows);
    return 0;
}

std::vector<std::size_t> OfferedSizeRows(const DuctPartSizeTable& table)
{
    std::vector<std::size_t> offered;
    // Starts at 1 to pass over the header; the limit counts offered rows, not rows read. Third
    // fields of 1, 0, 1 in rows 1 to 3 give {1, 3}: the results index the table itself, not the
    // shortened list.
    for (std::size_t i = 1; i < table.size() && offered.size() < kMaxOfferedSizes; ++i) {
        if (table[i].size() >= 3 && host::WtoI(table[i][2]) > 0)
            offered.push_back(i);
    }
    return offered;
}

void SetSilencerValues(DuctPartState& state)
{
    // programCode and sizeTable must be set before this call. For other codes both values keep
    // what an earlier part left in them.
    if (state.programCode != L"LJD421")
        return;
    const bool silencer = !state.sizeTable.empty() && state.sizeTable[0].size() >= 3 &&
                          state.sizeTable[0][2].starts_with(L"消音");
    state.silencerAllowance = silencer ? 50.0 : 0.0;
    state.materialFlag = silencer ? 2 : 1;
}

int ReadPartShapeFlag(const std::wstring& partTablePath)
{
    auto rows = ReadBarSeparatedFile(partTablePath);
    if (!rows)
        return 1;
    // The ids form the outer loop, so S016 takes precedence over S041 wherever the rows stand in
    // the file.
    for (const wchar_t* id : {L"S016", L"S041"}) {
        for (const host::StringList& row : *rows) {
            if (row.size() < 3 || row[2] != id)
                continue;
            // A matching row of three fields counts as an empty value and decides nothing: with
            // such an S016 row and an S041 row "MARU" the result is 0.
            const std::wstring value = row.size() >= 4 ? row[3] : std::wstring();
            if (value == L"KAKU")
                return 1;
            if (value == L"MARU")
                return 0;
            break;  // the first row of the id decides or passes on to the next id
        }
    }
    return 1;
}

std::wstring ReadPartTableValue(const std::wstring& partTablePath, std::wstring_view id)
{
    auto rows = ReadBarSeparatedFile(partTablePath);
    if (!rows)
        return {};
    for (const host::StringList& row : *rows) {
        // The first row with the id ends the search even if it has no fourth field. The caller
        // cannot tell that empty text from an unknown id or an unreadable file.
        if (row.size() >= 3 && row[2] == id)
            return row.size() >= 4 ? row[3] : std::wstring();
    }
    return {};
}

bool IsPartNameInsideLibrary(std::wstring_view partName)
{
    // A leading separator means a rooted or network path, and a colon is refused anywhere in the
    // name, not just after a drive letter.
    if (partName.empty() || partName.front() == L'\\' || partName.front() == L'/' ||
        partName.find(L':') != std::wstring_view::npos)
        return false;
    // Split at both separators, so ".." is also found in a mixed name such as "a/b\..\c". Just a
    // whole component counts: "a..b" passes.
    for (const std::wstring& part : host::Split(partName, L"\\")) {
        for (const std::wstring& piece : host::Split(part, L"/")) {
            if (piece == L"..")
                return false;
        }
    }
    return true;
}

}  // namespace tarvo::duct

int DuctParts_MapPartCode(const std::wstring& partCode, std::wstring& programCode)
{
    for (std::wstring_view known : tarvo::duct::kPartCodes) {
        if (host::EqualCaseless(partCode, known)) {
            // Given the table's spelling, not the caller's, because ProgramCodeOf compares
            // case-sensitively: "p113d" matches P113D and yields LJD113D.
            programCode = tarvo::duct::ProgramCodeOf(known);
            return 0;
        }
    }
    return 1;
}

void DuctParts_SetFittingKind(int kind)
{
    tarvo::duct::PartState().fittingKind = kind;
}

int DuctParts_GetCurrentFittingKind()
{
    return tarvo::duct::PartState().fittingKind;
}

int DuctParts_GetArmCount(std::wstring code)
{
    // Compares shape-program codes exactly as DuctParts_MapPartCode produces them; a part code
    // such as "P140" would fall through to 2.
    if (code == L"LJD140" || code == L"LJD14A" || code == L"LJD150" || code == L"LJD151")
        return 3;
    return code == L"LJD170" ? 4 : 2;
}

int DuctParts_IsRectShape()
{
    return tarvo::duct::PartState().shapeFlag;
}

void DuctParts_SetRectShape(int flag)
{
    tarvo::duct::PartState().shapeFlag = flag;
}
