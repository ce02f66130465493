// Insulation and joints.
#include "tarvo/ui/takeoff/insulation_joints.h"

#include "tarvo/ui/takeoff/member_definition.h"
#include "tarvo/ui/takeoff/part_reads.h"
#include "tarvo/ui/takeoff/route_rules.h"
#include "tarvo/ui/takeoff/takeoff_tables.h"

#include "kxcomn/data/attribute_data.h"
#include "kxcomn/data/route/link_kinds.h"

#include "host/base/format.h"
#include "host/base/numbers.h"

namespace {

constexpr wchar_t kInsulationGroupName[] = L"断熱工事";

std::wstring JointAttr(host::ObjectId part, const wchar_t* id)
{
    return tarvo::TakeOffAttrValue(part, id);
}

// Turns a size such as "100 50" into "100x50". Every blank becomes an x, so blanks at the ends or
// in pairs would show up as extra ones unless the caller removes them first.
std::wstring BlanksToX(std::wstring text)
{
    for (wchar_t& c : text)
        if (c == L' ')
            c = L'x';
    return text;
}

std::wstring SingleBlanks(std::wstring text)
{
    for (std::size_t at = text.find(L"  "); at != std::wstring::npos; at = text.find(L"  ", at + 1))
        text.replace(at, 2, L" ");
    return text;
}

}  // namespace

// Adds the insulation of a part as a line of its own, beside the part's line: an area for a shape
// of 1, otherwise a length. A part with no S475 or only a dash there has none and returns 0.
int Report_AddInsulation(MidGroups& groups, host::ObjectId part, int mode)
{
    const std::wstring kindText = JointAttr(part, L"S475");
    tarvo::TakeOffTrace(host::Format(L"保温材 csAdia=[%s]\n", kindText));
    if (kindText.empty() || kindText == L"-" || kindText == L"－")
        return 0;
    const std::wstring mid = JointAttr(part, L"S502");
    // One insulation group per leading letter: "A123" and "A456" both give "A999".
    const std::wstring code = mid.substr(0, 1) + L"999";
    tarvo::TakeOffTrace(host::Format(L"adiaDivi=[%s]\n", code));
    const double length = Report_CorrectedLength(part, mode);
    int square = 0;
    // Only codes starting with "A" have a shape to read. The others keep 0 and are measured by
    // length with the S120 size.
    if (mid.starts_with(L"A")) {
        square = Report_DuctShape(part);
        if (square < 0)
            return 1;
    }
    StQuantityItem line;
    if (square == 1) {
        const double width = host::WtoF(JointAttr(part, L"S121"));
        const double height = host::WtoF(JointAttr(part, L"S122"));
        line.columns[takeoff_column::kValue][0] = host::Format(L"%.1lfx%.1lf", width, height);
        line.columns[takeoff_column::kUnit][0] = Report_UnitText(L"S122");
        line.unit = L"㎡";
        // The perimeter times the length, divided by 1000. Width 500, height 300 and length 10
        // give (300 + 500) * 2 * 10 / 1000 = 16 ㎡.
        line.quantity = (height + width) * 2 * length / 1000;
    } else {
        line.columns[takeoff_column::kValue][0] =
            host::Format(L"%.1lf", host::WtoF(JointAttr(part, L"S120")));
        line.columns[takeoff_column::kUnit][0] = Report_UnitText(L"S120");
        line.unit = L"m";
        line.quantity = length;
    }
    line.kind = takeoff_kind::kSlopedOrArea;
    line.name = kindText;
    line.sortOrder = 0;
    // Insulation is carried by its quantity, so the count stays 0. Joints do the reverse, with
    // mode 0 and a count of 1.
    line.quantityMode = 1;
    line.count = 0;
    line.remark = JointAttr(part, L"S315");
    line.owner = part;
    if (tarvo::TakeOffTracing())
        for (const auto& group : groups)
            tarvo::TakeOffTrace(host::Format(L"m_Code=[%s]\n", group->code));
    bool created = false;
    // A new group takes the fixed name with no lookup in the definitions, so unlike in
    // Report_AddPart there is nothing to undo here.
    StMidGroup& group = Report_FindOrInsertMidGroup(groups, code, created);
    if (created)
        group.name = kInsulationGroupName;
    (void)line.AddOrMerge(group.items, 1);
    return 0;
}

// Counts one joint under the part's own S502 group. All the checks that can fail come before the
// group is searched for or made, so a failure leaves no empty group behind.
int Report_AddJoint(MidGroups& groups, host::ObjectId part)
{
    int kind = -1;
    if (RootComn_GetBlockRootKind(part, kind) != 0)
        return 1;
    std::wstring size = JointAttr(part, L"SSP1");
    const wchar_t* unitId = L"S120";
    if (kind == 1) {
        size = BlanksToX(size);
    } else if (kind == 2) {
        // Either of the two attributes is enough; a kind 2 joint with both empty fails.
        if (JointAttr(part, L"S016").empty() && JointAttr(part, L"S041").empty())
            return 1;
        // The ends are trimmed before the blanks are replaced: " 300 200 " becomes "300x200",
        // where the reverse order would leave an x at each end.
        size = BlanksToX(host::Trim(size, L" "));
    } else if (kind == 4) {
        // Here double blanks are reduced as well: "200  100 " is trimmed to "200  100", then "200
        // 100", then "200x100".
        size = BlanksToX(SingleBlanks(host::TrimRight(size, L" ")));
        unitId = L"S121";
    } else {
        // Any other kind is no joint for this rule and adds nothing. Report_AddPart sends only
        // kinds 1, 2 and 4.
        return 0;
    }
    const std::wstring mid = JointAttr(part, L"S502");
    std::wstring midName;
    if (Report_LookupMidName(mid, midName) != 0) {
        tarvo::TakeOffLog(host::Format(L"中分類コード=[%s]が定義ファイルに定義されていません。", mid), 2);
        return 1;
    }
    tarvo::TakeOffTrace(host::Format(L"      継手-中分類コード=[%s]:[%s]\n", mid, midName));
    std::wstring name = JointAttr(part, L"SNAM");
    tarvo::TakeOffTrace(host::Format(L"      継手-積算名称=[%s]\n", name));
    // The estimate name takes precedence and the component name stands in for it; with neither,
    // the line would have no name, so the part fails.
    if (name.empty()) {
        name = JointAttr(part, L"SBNM");
        tarvo::TakeOffTrace(host::Format(L"      継手-部品名称=[%s]\n", name));
    }
    if (name.empty())
        return 1;
    StQuantityItem line;
    line.kind = takeoff_kind::kPlainLength;
    line.name = name;
    line.sortOrder = 0;
    line.quantityMode = 0;
    line.count = 1;
    line.unit = L"個";
    line.columns[takeoff_column::kValue][0] = size;
    line.columns[takeoff_column::kUnit][0] = Report_UnitText(unitId);
    line.remark = JointAttr(part, L"S315");
    line.owner = part;
    tarvo::TakeOffTrace(host::Format(L"        csJoin=[%s]\n", size));
    (void)Report_FillFromDefinition(line, part, mid, 1);
    bool created = false;
    // Reached whatever Report_FillFromDefinition returned, so a joint without a definition is
    // still counted.
    StMidGroup& group = Report_FindOrInsertMidGroup(groups, mid, created);
    tarvo::TakeOffTrace(host::Format(L"        m_Code=[%s], attDivi2=[%s]\n", group.code, mid));
    if (created)
        group.name = midName;
    (void)line.AddOrMerge(group.items, 0);
    return 0;
}
