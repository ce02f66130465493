/*
 * Works out the codes and display texts for the fields a take-off row leaves empty, and updates
 * the selected list line when its member changes. DeriveListValues picks an A or a B route from
 * field 3 and fills the line from the loaded tables. For a selected line, MemberChoicesOf comes
 * first: it reads the member list that ChooseMember and TypeMember then search, before they fall
 * back on the B-material settings. The tables are only read; in the row itself only fields 18 and
 * 24 are ever written.
 */
#include "AddIn/KXOStdInfo/takeoff/code_assignment.h"

#include "AddIn/KXOStdInfo/takeoff/code_template.h"

#include "host/base/numbers.h"
#include "host/base/text.h"

namespace kxostd {

namespace {

// The list columns of the class codes, their code list and their B-material settings column.
struct ClassColumn {
    int column;
    const wchar_t* list;
    int setting;
};
// Each setting indexes the twelve columns BMaterialSettingOf returns, so it must stay below 12.
// {19, SC03, 7} fills list column 19 with the SC03 display text of the code in settings column 7.
constexpr ClassColumn kClassColumns[] = {
    {19, L"SC03", 7}, {20, L"SC04", 9}, {21, L"SC05", 10}, {22, L"SC06", 11}};

constexpr int kMaterialColumn = 12;
constexpr int kGradeColumn = 13;
constexpr int kCinetColumn = 17;
constexpr int kUseColumn = 18;

std::wstring DisplayOf(const TakeoffCodeTables& tables, const wchar_t* list,
                       const std::wstring& code)
{
    return FindValue(tables.CodeList(list), code, 1, 2);
}

// The use of a non-A row: its B-material use code's display text, else the use its work item is
// assigned, else "-".
std::wstring UseOfBRow(const TakeoffCodeTables& tables, const std::array<std::wstring, 12>& setting,
                       const std::wstring& workItem)
{
    std::wstring use = DisplayOf(tables, L"SC01", setting[6]);
    // A display text of "-" counts as no use, so the work item's assignment still gets its chance.
    if (use.empty() || use == L"-")
        use = FindValue(tables.useAssignments, workItem, 1, 3);
    return use.empty() ? std::wstring(L"-") : use;
}

// The code a member gives without a list line: from its B-material template, for a line whose
// column 3 is empty.
std::wstring CodeOfSettings(const TakeoffCodeTables& tables, const std::wstring& member,
                            const TakeoffLine& line)
{
    if (!line[3].empty())
        return {};
    return ExpandCodeTemplate(BMaterialSettingOf(tables, member)[5], {nullptr, &line});
}

// Takes the member's list line into the line; true when its template gave column 17.
bool TakeListLine(const MemberList& list, const std::wstring& member, TakeoffLine& line,
                  std::wstring& code)
{
    for (std::size_t i = 0; i < list.members.size(); ++i) {
        if (!host::EqualCaseless(list.members[i], member))
            continue;
        if (!list.materials[i].empty())
            line[kMaterialColumn] = list.materials[i];
        if (!list.grades[i].empty())
            line[kGradeColumn] = list.grades[i];
        // The material and grade taken above stay in the line; false only sends the caller to the
        // B-material settings for the code.
        if (list.templates[i].empty())
            return false;
        code = ExpandCodeTemplate(list.templates[i], {nullptr, &line});
        line[kCinetColumn] = code;
        return true;
    }
    return false;
}

}  // namespace

bool IsAMaterial(const std::wstring& field3)
{
    return host::EqualCaseless(field3, L"A") || field3 == L"1";
}

void DeriveListValues(const TakeoffCodeTables& tables, TakeoffRow& row, TakeoffLine& line)
{
    const InfoRecord& f = row.fields;
    const bool aMaterial = IsAMaterial(f[3]);
    const auto setting = BMaterialSettingOf(tables, f[5]);
    if (f[12].empty())
        line[kMaterialColumn] = aMaterial ? L"" : FindValue(tables.bMaterialSettings, f[5], 0, 2);
    if (f[13].empty())
        line[kGradeColumn] =
            aMaterial ? L"" : FindValue(tables.bMaterialSettings, f[5], 0, 3);
    if (f[18].empty()) {
        // Only the B route uses this key; an A row is looked up by field 5 alone. If no template
        // is found, the 14-character placeholder passes through ExpandCodeTemplate unchanged,
        // being too short for a template.
        const std::wstring& key = f[24].empty() ? f[5] : f[24];
        row.fields[18] = aMaterial
                             ? CodeOfAMember(tables, f[5])
                             : ExpandCodeTemplate(TemplateOfBMember(tables, key), {&f, nullptr});
        // Since field 18 is now filled, a later call skips this lookup; an empty result is worked
        // out again.
        line[kCinetColumn] = row.fields[18];
    }
    if (f[19].empty())
        line[kUseColumn] =
            aMaterial ? DisplayOf(tables, L"SC01", L"0") : UseOfBRow(tables, setting, f[2]);
    for (const ClassColumn& c : kClassColumns)
        if (f[kFieldOfColumn[c.column]].empty())
            line[c.column] = DisplayOf(tables, c.list, aMaterial ? L"0" : setting[c.setting]);
}

ListValueDeriver ListValuesFrom(const TakeoffCodeTables& tables)
{
    // The tables are captured by reference, so they must outlive the returned deriver.
    return [&tables](TakeoffRow& row, TakeoffLine& line) { DeriveListValues(tables, row, line); };
}

MemberChoices MemberChoicesOf(const TakeoffCodeTables& tables, const TakeoffLine& line,
                              TakeoffRow& row)
{
    MemberChoices choices;
    const std::wstring& member = line[5];
    if (row.fields[24].empty())
        row.fields[24] = member;
    // The key names the list file, while the member serves the fallback inside ReadMemberList.
    // Choosing another member changes only line[5], so field 24 keeps leading to the same list.
    const std::wstring key = row.fields[24];
    if (!line[3].empty() || host::WtoF(BMaterialSettingOf(tables, member)[1]) != 0.0) {
        choices.items = {L""};
        return choices;
    }
    choices.list = ReadMemberList(tables, tables.folders.stdFolder + L"\\" + key + L".csv", member);
    choices.items = choices.list.members;
    if (choices.items.empty())
        choices.items = {L""};
    return choices;
}

std::wstring ChooseMember(const TakeoffCodeTables& tables, const MemberList& list,
                          const std::wstring& member, TakeoffLine& line)
{
    line[5] = member;
    std::wstring code;
    if (TakeListLine(list, member, line, code))
        return code;
    // On a line whose column 3 is filled this gives an empty code, which clears column 17.
    code = CodeOfSettings(tables, member, line);
    line[kCinetColumn] = code;
    return code;
}

std::optional<std::wstring> TypeMember(const TakeoffCodeTables& tables, const MemberList& list,
                                       const std::wstring& member, TakeoffLine& line)
{
    line[5] = member;
    // Unlike ChooseMember, typing on such a line changes the name only; nullopt tells the caller
    // that column 17 was not touched.
    if (!line[3].empty())
        return std::nullopt;
    std::wstring code;
    if (TakeListLine(list, member, line, code))
        return code;
    code = CodeOfSettings(tables, member, line);
    // Column 17 must be tested here, before the assignment below overwrites it.
    if (code.empty() && line[kCinetColumn].empty())
        code = kNoCinetCode;
    line[kCinetColumn] = code;
    return code;
}

host::StringList CodeComboItems(const TakeoffCodeTables& tables, const std::wstring& id)
{
    host::StringList items;
    const CodeTable& list = tables.CodeList(id);
    // A line without column 2 still adds an empty item, which keeps item n on line n of the code
    // list.
    for (std::size_t line = 0; line < list.Size(); ++line)
        items.push_back(list.Field(line, 2));
    if (items.empty())
        items.push_back(L"");
    return items;
}

}  // namespace kxostd
