// Selection, exclusion, classification and the equipment lines of the take-off.
#include "tarvo/ui/takeoff/gathering.h"

#include "tarvo/ui/takeoff/box_counting.h"
#include "tarvo/ui/takeoff/insulation_joints.h"
#include "tarvo/ui/takeoff/member_definition.h"
#include "tarvo/ui/takeoff/part_reads.h"
#include "tarvo/ui/takeoff/report_writer.h"
#include "tarvo/ui/takeoff/route_rules.h"
#include "tarvo/ui/takeoff/takeoff_tables.h"
#include "tarvo/ui/takeoff/wiring_rules.h"

#include "kxcomn/data/attribute_data.h"
#include "kxcomn/data/route/link_kinds.h"

#include "hostutil/xdata_core.h"

#include "host/base/format.h"
#include "host/base/numbers.h"
#include "host/editor/command_loop.h"
#include "host/editor/selection.h"
#include "host/ui/status_progress.h"

#include <optional>

namespace {

// The mode chosen in Report_AddPart and handed on to the measuring rules. The two route modes lead
// to rules chosen by link kind, and kEquipment leads to lines that are counted by piece.
constexpr int kRoutePiece = 1;
constexpr int kRiserSymbol = 2;
constexpr int kEquipment = 0;

// How a block name steers a part. JointOnly is not final: joint counting must be switched on, and
// then the link kind decides between a joint, a wiring part and an equipment line. Uncounted parts
// end with 0, so the tally does not list them as left out.
enum class BlockClass { RoutePiece, JointOnly, Riser, Equipment, Uncounted };

// The prefixes overlap, so the order of the tests matters and the longer ones come first. "RBSLU1"
// also starts with "RBS" and "RB"; tested later, it would be taken for a riser. "RBS1" is a riser,
// and "RB1" falls through to JointOnly.
BlockClass ClassOf(const std::wstring& name)
{
    if (name.starts_with(L"RT"))
        return BlockClass::RoutePiece;
    for (const wchar_t* slope : {L"RBSLU", L"RBSLD", L"RBSTU", L"RBSTD"})
        if (name.starts_with(slope))
            return BlockClass::JointOnly;
    if (name.starts_with(L"RBS"))
        return BlockClass::Riser;
    if (name.starts_with(L"RB"))
        return BlockClass::JointOnly;
    if (name.starts_with(L"KK"))
        return BlockClass::Equipment;
    return BlockClass::Uncounted;
}

std::wstring GatherAttr(host::ObjectId part, const wchar_t* id)
{
    return tarvo::TakeOffAttrValue(part, id);
}

// Wraps the status code: nullopt means the kind could not be read, which callers must keep apart
// from a kind they merely do not handle.
std::optional<int> LinkKind(host::ObjectId part)
{
    int kind = -1;
    if (RootComn_GetBlockRootKind(part, kind) != 0)
        return std::nullopt;
    return kind;
}

// The selection of the run: the pick-first set, else every part of the drawing; nullopt when
// neither gives a set.
std::optional<host::ObjectIdList> SelectParts()
{
    const host::CodedList filter{{-3, std::wstring(L"KX_LINK,KX_ATTR")}};
    if (auto implied = host::SelectionSet::Select(L"I", &filter))
        return implied->Ids();
    if (auto all = host::SelectionSet::Select(L"A", &filter))
        return all->Ids();
    return std::nullopt;
}

// The equipment line of a part: from its definition row, or under its bare estimate name with
// sort order 9999 when the row is missing.
std::unique_ptr<StQuantityItem> EquipmentLine(host::ObjectId part, const std::wstring& code,
                                              const std::wstring& estimateName)
{
    auto line = std::make_unique<StQuantityItem>();
    line->kind = takeoff_kind::kPlainLength;
    line->count = 1;
    line->quantityMode = 0;
    line->owner = part;
    host::StringList row;
    // A missing definition row does not lose the part. The problem is logged, and the line goes
    // out with a count of 1 but without unit, columns or remark.
    if (Report_ReadMemberDefinition(code, estimateName, row) != 0) {
        tarvo::TakeOffLog(host::Format(L"積算名称[%s]が部材別出力項目定義ファイルに登録されていません。",
                                       estimateName),
                          2);
        line->name = estimateName;
        line->sortOrder = 9999;
        return line;
    }
    line->name = row[0];
    // The row may be short: a missing second field gives sort order 0 and a missing third an empty
    // unit.
    line->sortOrder = row.size() > 1 ? host::WtoI(row[1]) : 0;
    line->unit = row.size() > 2 ? row[2] : std::wstring();
    Report_FillColumns(*line, part, row, 0, true);
    line->remark = GatherAttr(part, L"S315");
    return line;
}

}  // namespace

bool Report_IsExcluded(host::ObjectId part, const std::wstring& blockName)
{
    // An unreadable kind compares unequal to 1, so it only switches off the first rule; the tests
    // on S502, the block name and KX_REPORT still apply.
    const std::optional<int> kind = LinkKind(part);
    if (kind == 1 && GatherAttr(part, L"$P02") == L"2" &&
        (blockName.empty() || blockName.starts_with(L"RB")))
        return true;
    return GatherAttr(part, L"S502") == L"Z999" || blockName.starts_with(L"KUKAKU") ||
           hostutil::HasXData(part, L"KX_REPORT");
}

int Report_Gather(const std::wstring& reportPath, TakeOffTally* tally)
{
    // Declared first so that it lives until the function returns, after the last part is handled
    // and the tree is freed.
    const tarvo::TakeOffPartReadsKept partReads;
    const std::optional<host::ObjectIdList> parts = SelectParts();
    if (!parts)
        return 1;
    const int n = static_cast<int>(parts->size());
    if (tally != nullptr)
        tally->selected = n;
    if (n <= 0)
        return 0;
    host::ProgressMeter& meter = host::StatusProgress();
    (void)meter.Start(L"集計処理中…", 0, n);
    bool broken = false;
    for (int i = 0; i < n; ++i) {
        // Breaking off only leaves the loop. The tree is still merged, sorted and freed below, but
        // no report is written and the result stays 1.
        if (host::UserBreak()) {
            broken = true;
            break;
        }
        const host::ObjectId part = (*parts)[static_cast<std::size_t>(i)];
        if (part.IsNull())
            continue;
        bool read = false;
        const std::wstring blockName = Report_BlockName(part, read);
        if (Report_IsExcluded(part, blockName))
            continue;
        tarvo::TakeOffTables& run = tarvo::TakeOff();
        // These fields are shared by the whole run and describe one part, so they are reset before
        // each. Report_AddPart sets plainLength and does not clear it; without the reset, it would
        // carry over to the next part.
        run.plainLength = false;
        run.partProblem.clear();
        run.partProblemType = 0;
        // A nonzero result marks the part as left out, and the run goes on with the next one. The
        // reason is read from partProblem at once, before the next part clears it.
        if (Report_AddToArea(part) != 0 && tally != nullptr)
            tally->leftOut.Add(part, run.partProblem.empty() ? std::wstring(kTakeOffPartUnread)
                                                             : run.partProblem);
        (void)meter.SetPosition(i);
    }
    (void)Report_MergeBoxes(ReportAreaList());
    // Comes after the box lines have been moved, so that a group made for them is already in the
    // tree when it is sorted.
    Report_SortAll();
    int result = 1;
    if (!broken) {
        if (tarvo::TakeOffTracing())
            Report_DumpTree();
        result = Report_WriteCsv(reportPath);
    }
    (void)meter.Restore();
    // Runs on success and on a break alike. The tree is reached through ReportAreaList and is not
    // local, so lines left in it would outlast this run.
    Report_FreeTree();
    return result;
}

// Each level from here to Report_AddPart works the same way: find or insert the node, pass the
// part down, and remove the node again if the part failed and the node was made for it. Nodes that
// existed before are left alone. A part that ends with 0 without giving a line keeps the nodes it
// opened.
int Report_AddToArea(host::ObjectId part)
{
    const std::wstring name = GatherAttr(part, L"S966");
    tarvo::TakeOffTrace(host::Format(L"csAName=[%s]\n", name));
    bool created = false;
    StReportArea& area = Report_FindOrInsertArea(ReportAreaList(), name, created);
    const int result = Report_AddToCategory(area, part);
    if (result != 0 && created)
        Report_RemoveArea(ReportAreaList(), &area);
    return result;
}

int Report_AddToCategory(StReportArea& area, host::ObjectId part)
{
    const std::wstring code = GatherAttr(part, L"S501");
    tarvo::TakeOffTrace(host::Format(L"      工事区分=[%s]\n", code));
    // Slot 3 collects the codes that start with none of the three letters. Such a part is logged
    // but still counted.
    std::size_t slot = 3;
    if (code.starts_with(L"A"))
        slot = 1;
    else if (code.starts_with(L"E"))
        slot = 0;
    else if (code.starts_with(L"P"))
        slot = 2;
    else
        tarvo::TakeOffLog(host::Format(L"工事区分コード[%s]が適切ではありません", code), 1);
    return Report_AddToWorkGroups(area.categories[slot], part);
}

int Report_AddToWorkGroups(WorkGroups& list, host::ObjectId part)
{
    bool created = false;
    StWorkGroup& entry = Report_FindOrInsertWorkGroup(list, GatherAttr(part, L"S501"), created);
    // The box list belongs to the same entry as the groups. Boxes gather there until
    // Report_MergeBoxes files them, after the last part.
    const int result = Report_AddPart(entry.groups, part, entry.boxes);
    if (result != 0 && created)
        Report_RemoveWorkGroup(list, &entry);
    return result;
}

// Decides by block name first, then by link kind and category, which rule measures the part.
// Joints and wiring go to rules that find their own group; the rest get a middle group here and a
// line from Report_AddPartItem. Returns 0 for a part that is deliberately not counted and nonzero
// for one that could not be.
int Report_AddPart(MidGroups& groups, host::ObjectId part, QuantityItems& boxes)
{
    bool read = false;
    const std::wstring blockName = Report_BlockName(part, read);
    if (!read) {
        tarvo::TakeOffLog(L"System Error", 2);
        return 1;
    }
    int mode = kEquipment;
    switch (ClassOf(blockName)) {
        case BlockClass::Uncounted: return 0;
        case BlockClass::RoutePiece: mode = kRoutePiece; break;
        case BlockClass::Riser: mode = kRiserSymbol; break;
        case BlockClass::Equipment: mode = kEquipment; break;
        case BlockClass::JointOnly: {
            // With joint counting off, the part is skipped on purpose, so it returns 0 and is not
            // listed as left out.
            if (tarvo::TakeOff().jointCounting == 0)
                return 0;
            const std::optional<int> kind = LinkKind(part);
            if (!kind)
                return 1;
            if (*kind == 1 || *kind == 4)
                return Report_AddJoint(groups, part);
            // A duct joint needs a readable shape; one without it is passed over with 0, not
            // reported as a failure.
            if (*kind == 2)
                return Report_DuctShape(part) >= 0 ? Report_AddJoint(groups, part) : 0;
            mode = kEquipment;  // any other kind is counted as an equipment part
            break;
        }
    }
    const std::wstring category = GatherAttr(part, L"S501");
    const std::wstring code = GatherAttr(part, L"S502");
    tarvo::TakeOffTrace(host::Format(L"            中分類コード=[%s]\n", code));
    const std::optional<int> kind = LinkKind(part);
    if (!kind)
        return 1;
    const bool routeMode = mode == kRoutePiece || mode == kRiserSymbol;
    // Catches JointOnly blocks of kind 3 and also risers, since "RBS" begins with "RB". Of the
    // kind 3 route parts, only "RT" pieces get past this line to Report_AddWiringPiece.
    if (*kind == 3 && blockName.starts_with(L"RB"))
        return Report_AddWiringPart(groups, part);
    // Stays true except for route parts of kind 1 or 4 under an "E" category, which get neither a
    // box count nor insulation.
    bool full = true;
    if (category.starts_with(L"E") && routeMode) {
        if (*kind == 1)
            tarvo::TakeOff().plainLength = true;
        if (*kind != 1 && *kind != 4)
            return Report_AddWiringPiece(groups, part, mode);
        full = false;
    } else if (*kind == 3 && routeMode) {
        return Report_AddWiringPiece(groups, part, mode);
    }
    bool created = false;
    StMidGroup& group = Report_FindOrInsertMidGroup(groups, code, created);
    // The name is looked up only for a new group, since an existing one already passed this check.
    // An unknown code takes the empty group out again and fails the part.
    if (created) {
        std::wstring name;
        if (Report_LookupMidName(code, name) != 0) {
            Report_RemoveMidGroup(groups, &group);
            tarvo::TakeOffLog(
                host::Format(L"中分類コード=[%s]が定義ファイルに定義されていません。", code), 2);
            return 1;
        }
        group.name = name;
    }
    const int added = Report_AddPartItem(group.items, part, code, mode);
    if (added != 0 && created)
        Report_RemoveMidGroup(groups, &group);
    // A box is counted only when the part itself was added. Insulation is tried even when it was
    // not, and its result does not change the part's.
    if (full) {
        if (added == 0 && code == L"E030")
            (void)Report_AddBoxItem(boxes, part);
        (void)Report_AddInsulation(groups, part, mode);
    }
    return added;
}

int Report_AddPartItem(QuantityItems& items, host::ObjectId part, const std::wstring& code,
                       int mode)
{
    const std::wstring estimateName = Report_EstimateName(part, code);
    if (estimateName.empty())
        return 1;
    const std::optional<int> kind = LinkKind(part);
    if (!kind)
        return 1;
    if (mode == kRoutePiece || mode == kRiserSymbol) {
        if (*kind == 1)
            return Report_AddPipeItem(items, part, code, mode);
        if (*kind == 2) {
            const int shape = Report_DuctShape(part);
            return shape < 0 ? 1 : Report_AddDuctItem(items, part, code, shape, mode);
        }
        if (*kind == 4)
            return Report_AddRackItem(items, part, code, mode);
        // A route part of any other kind gives no line and is not treated as a failure.
        return 0;
    }
    // A return of 1 means that an existing line took the part in; otherwise a new line is needed.
    // It goes to the end because TakeOffFirstAlikeLine requires lines with a first part to be
    // added only there.
    if (Report_MergeIntoExisting(items, part, 0) == 1)
        return 0;
    items.push_back(EquipmentLine(part, code, estimateName));
    return 0;
}
