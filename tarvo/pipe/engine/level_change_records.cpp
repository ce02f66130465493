// The record step's heights for level-change and slope parts.
#include "tarvo/pipe/engine/level_change_records.h"

#include "hostutil/xdata_core.h"
#include "kxcomn/data/attribute_data.h"
#include "kxcomn/data/route/route_groups.h"
#include "tarvo/common/files/floor_wiring_readers.h"
#include "tarvo/common/records/frame_records.h"
#include "tarvo/common/routines/block_routines.h"
#include "tarvo/common/routines/pipe_common.h"
#include "tarvo/pipe/common/special_parts.h"
#include "tarvo/pipe/engine/committed_part_records.h"
#include "tarvo/pipe/engine/committed_part_rows.h"
#include "tarvo/pipe/engine/drag_preview_set.h"
#include "tarvo/pipe/engine/fittings/pipe_drag_state.h"
#include "tarvo/pipe/engine/part_kinds.h"
#include "tarvo/pipe/engine/pipe_palette_reads.h"
#include "tarvo/pipe/engine/preview_moves.h"
#include "tarvo/pipe/engine/route_texts.h"

#include "host/base/format.h"
#include "host/base/numbers.h"
#include "host/base/text.h"
#include "host/db/database.h"

#include <vector>

namespace tarvo::pipe {
namespace {

// Compared both with the last placed part's kind and with the new part's kind.
constexpr int kLevelSymbol = 7;

bool ReadRows(host::ObjectId part, host::StringList& rows)
{
    // Any other read result counts as no rows, which sends ApplyLevelChangeHeights on to its
    // general path.
    return hostutil::ReadXDataStrings(part, kxcomn::kAttributeApp, rows) ==
           hostutil::XDataRead::Found;
}

void WriteRows(host::ObjectId part, const host::StringList& rows)
{
    (void)hostutil::WriteXDataStrings(part, kxcomn::kAttributeApp, rows);
}

// The first group of the part; null when none.
host::ObjectId FirstGroup(host::ObjectId part)
{
    int count = 0;
    host::ObjectIdList groups;
    host::StringList names;
    std::vector<int> kinds;
    // A nonzero return is a failure and is treated like a part without groups.
    if (part.IsNull() || RootComn_GetRootGroups5(part, count, groups, names, kinds, 0, 0) != 0 ||
        groups.empty())
        return {};
    return groups.front();
}

// The riser tee's partner: a copy of the symbol that joins the new part's group, or the route's,
// or a new anonymous group that becomes the route's.
host::ObjectId MakeRiserTeePartner(host::ObjectId symbol, host::ObjectId newPart,
                                   CPipeView& palette, const host::StringList& copyRows)
{
    const host::ObjectId copy = KxceComn_DuplicatePartBlock(symbol);
    if (copy.IsNull())
        return {};
    WriteRows(copy, copyRows);
    PipeDragState& state = PipeDrag();
    std::wstring name;
    // The new part's own group comes first; the route's group is only the fallback.
    host::ObjectId group = FirstGroup(newPart);
    if (group.IsNull())
        group = state.m_routeGroupID;
    // A new group is made only if the copy isn't already in one. A copy that has a group, with no
    // other group found, stays where it is.
    if (group.IsNull() && FirstGroup(copy).IsNull()) {
        std::wstring fresh = L"*";
        (void)RootComn_CreateNewGroup(fresh, copy, state.m_routeGroupID, false);
        // The id is tested after the creation call, so a null group never enters the palette's
        // list.
        if (const auto* reads = PaletteReads(); reads != nullptr && !state.m_routeGroupID.IsNull())
            reads->RouteGroups(palette).push_back(state.m_routeGroupID);
    } else if (!group.IsNull()) {
        (void)RootComn_AddGroupMember(group, copy, name);
    }
    PipeComn_Draw3DOne(copy, 0, 1);
    return copy;
}

// The first floor's level of the drawing's project for the customer variant; 0 without one.
double FirstFloorLevel()
{
    std::wstring project;
    if (KxceComn_GetProject(&project, host::WorkingDatabase()) != 0 || project.empty())
        return 0.0;
    std::wstring level;
    if (!KxPrj_GetFloorHeight(project.c_str(), L"1F", &level, nullptr))
        return 0.0;
    // 0 also stands for "no level", so a floor level of exactly 0 is handled by the caller as if
    // none were found.
    return host::WtoF(level);
}

}  // namespace

bool IsLevelChangeKind(int kind)
{
    return kind == 5 || kind == 6 || kind == 7 || kind == 10 || kind == 11;
}

// Takes one of three ways. A lone level symbol without S401 gets its height and direction; one
// with S401 on a 3D route gets a new run length; both rewrite the symbol and return with heights
// untouched. Every other case leaves the placed parts alone and only fills heights for the new
// part. The partner is set only for a riser tee in the first two ways, and may be null after a
// failed copy.
void ApplyLevelChangeHeights(const CommittedPart& part, int kind, const host::ObjectIdList& placed,
                             CPipeView& palette, LevelChangeHeights& heights,
                             host::ObjectId* partner)
{
    const auto* reads = PaletteReads();
    if (reads == nullptr || !IsLevelChangeKind(kind) || placed.empty())
        return;
    const host::ObjectId last = placed.back();
    const std::wstring newName = PartNameOfId(part.id);
    const bool riserTee = newName.starts_with(L"RBSTU");
    const double paletteHeight = host::WtoF(reads->HeightText(palette));
    host::StringList rows;
    // The rows are read last, only for a single placed level symbol; if that read fails, the
    // general path below applies.
    if (PipeComn_GetPartKind(last) == kLevelSymbol && placed.size() == 1 && ReadRows(last, rows)) {
        const std::wstring lastHeight = PipeComn_RowValue(rows, L"S401");
        const PaletteRecordValues values = reads->RecordValues(palette);
        if (lastHeight.empty()) {
            // The lone symbol the route began at stands at the route's height and rises or
            // drops by the new part's way.
            const double offset = reads->SetHeightOffsetByReference(palette);
            PipeComn_SetRow(rows, L"S401", host::Format(L"%.2f", paletteHeight + offset));
            // Only a sign is stored here, not a length, so S304 may hold either a direction or a
            // number.
            PipeComn_SetRow(rows, L"S304", newName.starts_with(L"RBSLU") ? L"-" : L"+");
            if (values.partsStandard == L"MV") {
                // Replaces the sign by a run: floor level 4000 and palette height 200 give -(2000
                // + 200), stored as "-2200.00".
                if (const double floor = FirstFloorLevel(); floor != 0.0)
                    PipeComn_SetRow(rows, L"S304",
                                    host::Format(L"%.2f", -(floor / 2.0 + paletteHeight)));
                PipeComn_SetRow(rows, L"SPNO", values.spnoText + L"," + values.specNumber);
            }
            // The rows are stored before the symbol is drawn again, so that the drawing call finds
            // the new values on the part.
            WriteRows(last, rows);
            PipeComn_Draw3DOne(last, 2, 1);
            if (riserTee) {
                host::StringList copyRows = rows;
                // The partner shares the symbol's height but takes "-", whatever S304 the symbol
                // itself has just received.
                PipeComn_SetRow(copyRows, L"S304", L"-");
                const host::ObjectId copy = MakeRiserTeePartner(last, part.id, palette, copyRows);
                if (partner != nullptr)
                    *partner = copy;
            }
            return;
        }
        if (reads->Route3D(palette)) {
            const double oldHeight = host::WtoF(lastHeight);
            // Has to be read before S304 is overwritten, since the partner's run is worked out
            // from it.
            const std::wstring oldLength = PipeComn_RowValue(rows, L"S304");
            PipeComn_SetRow(rows, L"S304", host::Format(L"%.2f", paletteHeight - oldHeight));
            WriteRows(last, rows);
            PipeComn_Draw3DOne(last, 2, 1);
            if (riserTee) {
                host::StringList copyRows = rows;
                PipeComn_SetRow(copyRows, L"S401", host::Format(L"%.2f", paletteHeight));
                // The old run is split at the palette height. With S401 2000, run 1000 and palette
                // height 2600, the symbol keeps 600.00 and the partner starts at 2600.00 with
                // 400.00, so the end stays at 3000. A run that reads as 0 is passed on as its old
                // text.
                const double oldRun = host::WtoF(oldLength);
                PipeComn_SetRow(copyRows, L"S304",
                                oldRun != 0.0
                                    ? host::Format(L"%.2f", oldHeight + oldRun - paletteHeight)
                                    : oldLength);
                const host::ObjectId copy = MakeRiserTeePartner(last, part.id, palette, copyRows);
                if (partner != nullptr)
                    *partner = copy;
            }
            return;
        }
    }
    // The new part goes on at the height of the part it follows; the port height the commit
    // found wins.
    std::wstring height;
    PipeComn_FormatSizeText(height, last, nullptr);
    heights.offset = host::WtoF(PartAttribute(last, L"$P04"));
    // The palette's height stands in when the part followed yields no text.
    if (height.empty())
        height = reads->HeightText(palette);
    if (part.heightText.empty())
        heights.height = height;
    const PipeDragState& state = PipeDrag();
    // A first riser on a kind 0 part with a nozzle text starts above that part. S401 2000 and
    // nozzle 150 give height 2150; with palette height 2600 and offset 0 the length is 450. This
    // overrides the height chosen above, even where the part brought its own height text.
    if (!state.m_nozzleText.empty() && placed.size() == 1 && kind == kLevelSymbol &&
        reads->RiserSelection(palette) == 1 && PipeComn_GetPartKind(last) == 0) {
        const double nozzle = host::WtoF(PartAttribute(last, L"S401")) +
                              host::WtoF(state.m_nozzleText);
        heights.height = PipeComn_FormatNumber2(nozzle);
        const double offset = reads->SetHeightOffsetByReference(palette);
        heights.length = PipeComn_FormatNumber2(paletteHeight + offset - nozzle);
    }
}

}  // namespace tarvo::pipe
