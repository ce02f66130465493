/*
 * Turns a project file's wiring sections into rows and merges them with the rows the parts folders
 * offer. The caller hands the result of ReadStoredWires to BuildWiringRows, which lists the uses
 * and then the raceways, and copies heights and base from a stored row of the same name. A use
 * without a stored row falls back to the value in its table file. Stored rows whose name is in
 * neither list do not reach the result.
 */
#include "AddIn/KXProject/project/wiring_rows.h"

#include "AddIn/KXProject/project/project_file.h"
#include "kxcomn/data/route/folder_lists.h"

#include "host/base/encoding.h"
#include "host/base/numbers.h"
#include "host/base/text.h"

namespace kxproject {

namespace {

// The first match wins when a name is stored twice. The pointer leads into the caller's vector, so
// it is good only while that vector is unchanged.
const WiringRow* FindStored(const std::vector<WiringRow>& stored, const std::wstring& name)
{
    for (const WiringRow& row : stored)
        if (host::EqualCaseless(row.name, name))
            return &row;
    return nullptr;
}

// The file name without folder and extension.
std::wstring Stem(const std::wstring& path)
{
    // The folder goes first, so a dot in a folder name is not taken for the extension:
    // "a.b\x.y.csv" gives "x.y.csv", then "x.y".
    const std::size_t slash = path.find_last_of(L"\\/");
    std::wstring name = slash == std::wstring::npos ? path : path.substr(slash + 1);
    const std::size_t dot = name.rfind(L'.');
    return dot == std::wstring::npos ? name : name.substr(0, dot);
}

host::StringList UseTables()
{
    host::StringList divisions, subDivisions, tables;
    std::wstring first, unused;
    if (!RootComn_DivisionComboboxDataSetting(L"\\経路\\配線", divisions, first) ||
        divisions.empty())
        return {};
    const std::wstring subFolder = L"\\経路\\配線\\" + divisions.front();
    if (!RootComn_DivisionComboboxDataSetting(subFolder.c_str(), subDivisions, first) ||
        subDivisions.empty())
        return {};
    // The second call has refilled first, so the tables come from the sub-division and not from
    // the division.
    RootComn_KindComboboxDataSetting(first.c_str(), tables, unused);
    return tables;
}

}  // namespace

std::vector<WiringRow> ReadStoredWires(const std::wstring& projectFile)
{
    std::vector<WiringRow> rows;
    for (const ProjectRow& section :
         LoadRows(projectFile, SectionKind::Wiring, Variant::Standard)) {
        WiringRow row;
        row.name = section[0];
        row.base = section[1] == L"天井"   ? LevelBase::Ceiling
                   : section[1] == L"上階" ? LevelBase::UpperFloor
                                           : LevelBase::OwnFloor;
        for (int k = 0; k < 3; ++k)
            row.heights[k] = host::WtoI(section[2 + k]);
        rows.push_back(std::move(row));
        if (rows.size() == kWiringRows)
            break;
    }
    return rows;
}

int TableMountingHeight(const std::wstring& table)
{
    auto decoded = host::ReadTextFile(table);
    if (!decoded)
        return 0;
    for (const std::wstring& line : host::Split(decoded->text, L"\n")) {
        const host::StringList fields = host::Split(line, L"|");
        // The bound i + 1 keeps the value's index valid and also holds for a line without fields,
        // where size() - 1 would wrap. "A|S401|300" gives 300; a closing S401 is passed over.
        for (std::size_t i = 0; i + 1 < fields.size(); ++i)
            if (fields[i] == L"S401")
                return host::WtoI(fields[i + 1]);
    }
    return 0;
}

std::vector<WiringRow> BuildWiringRows(const std::vector<WiringRow>& stored)
{
    std::vector<WiringRow> rows;
    for (const std::wstring& table : UseTables()) {
        if (rows.size() == kWiringUses)
            break;
        WiringRow row;
        row.name = Stem(table);
        // A stored row wins even when its heights are all 0; the table is read only when the name
        // is not stored.
        if (const WiringRow* found = FindStored(stored, row.name)) {
            row.heights = found->heights;
            row.base = found->base;
        } else {
            row.heights = {TableMountingHeight(table), 0, 0};
        }
        rows.push_back(std::move(row));
    }
    host::StringList divisions;
    std::wstring first;
    host::StringList raceways = {L"フロアダクト", L"レースウエイ"};
    // Both names are replaced together or not at all: with a single division the two defaults
    // stay.
    if (RootComn_DivisionComboboxDataSetting(L"\\経路\\電路", divisions, first) &&
        divisions.size() >= 2)
        raceways = {divisions[0], divisions[1]};
    raceways.push_back(L"ケーブルラック");
    for (const std::wstring& name : raceways) {
        WiringRow row{.name = name, .raceway = true};
        if (const WiringRow* found = FindStored(stored, name)) {
            row.heights = found->heights;
            row.base = found->base;
        }
        rows.push_back(std::move(row));
    }
    return rows;
}

std::wstring BaseName(LevelBase base)
{
    // None and values outside the enum end at 不明, which ReadStoredWires would read back as the own
    // floor.
    switch (base) {
        case LevelBase::OwnFloor:
            return L"自階";
        case LevelBase::Ceiling:
            return L"天井";
        case LevelBase::UpperFloor:
            return L"上階";
        case LevelBase::None:
            break;
    }
    return L"不明";
}

}  // namespace kxproject
