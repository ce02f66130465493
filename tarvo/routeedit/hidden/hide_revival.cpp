// Deleting hidden-line marks and reviving hidden lines.
#include "tarvo/routeedit/hidden/hide_revival.h"

#include "tarvo/annotation/annotation_selection.h"
#include "tarvo/common/hide/hide_settings.h"
#include "tarvo/common/hide/hide_undo.h"
#include "tarvo/common/resources.h"
#include "tarvo/common/settings_access.h"
#include "tarvo/common/routines/document_focus.h"
#include "tarvo/common/routines/pipe_common.h"

#include "kxcomn/data/layer_names.h"
#include "kxcomn/data/route/route_upkeep.h"

#include "host/base/text.h"
#include "host/db/block_record.h"
#include "host/db/coded_value.h"
#include "host/db/entities/arc.h"
#include "host/db/entities/block_reference.h"
#include "host/db/open.h"
#include "host/editor/command_loop.h"
#include "host/editor/selection.h"
#include "host/ui/dialogs.h"
#include "host/ui/messages.h"
#include "host/ui/status_progress.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

namespace {

// Takes hidden-line marks out of route blocks and undoes hidden-line breaks. Both commands turn a
// selection into block references, step from each reference to its block record, and erase
// entities inside that block, refreshing the reference afterwards. Deleting marks stops there,
// while reviving also calls KxceComn_UndoHide on each reference. A cancelled selection and an
// empty one are kept apart throughout, because reviving reads an empty one as a request for the
// whole drawing.
constexpr int kRevivalRoutePiece = 1;
constexpr wchar_t kWholeDrawingQuestion[] = L"図面全体で宜しいですか";
constexpr wchar_t kRevivalProgress[] = L"隠線回復中...";
constexpr wchar_t kPickMarksPrompt[] = L"\n削除する破断記号を選択:";

const host::CodedList& ProgramEntityFilter()
{
    // Group -3 opens the extended-data part of the filter and 1001 names the applications; the
    // comma lets an object with either one through.
    static const host::CodedList filter{{-3, {}}, {1001, std::wstring(L"KX_LINK,KX_ATTR")}};
    return filter;
}

bool OnHideMarkLayer(const host::Entity& entity)
{
    return host::EqualCaseless(entity.Layer(), KXHIDEMARK_LAYER);
}

std::optional<host::ObjectId> BlockOfReference(host::ObjectId reference)
{
    auto opened = host::OpenForRead<host::BlockReference>(reference);
    if (!opened)
        return std::nullopt;
    return opened->BlockRecordId();
}

host::ObjectIdList MembersOf(host::ObjectId block)
{
    auto record = host::OpenForRead<host::BlockRecord>(block);
    // The ids are returned by value, so the record is no longer open when callers open its members
    // for writing. A block that cannot be opened looks the same as an empty one here, so callers
    // that must tell them apart test the record first.
    return record ? record->EntityIds() : host::ObjectIdList{};
}

bool SamePlanPoint(const host::Point3d& a, const host::Point3d& b)
{
    // Each axis is tested separately and z is ignored: points 0.009 apart in both x and y match,
    // though their distance is about 0.013, while a clear 0.02 in x alone does not.
    return std::fabs(a.x - b.x) < 0.01 && std::fabs(a.y - b.y) < 0.01;
}

// The ids of the selection, or nullopt when the user cancelled; an empty list when nothing was
// selected.
std::optional<host::ObjectIdList> SelectProgramEntities(std::wstring_view mode)
{
    auto set = host::SelectionSet::Select(mode, &ProgramEntityFilter());
    // Only Cancel gives nullopt. Every other failure becomes an empty list, which callers treat as
    // nothing selected.
    if (!set)
        return set.status() == host::Status::Cancel ? std::nullopt
                                                    : std::optional(host::ObjectIdList{});
    return set->Ids();
}

}  // namespace

int EraseRouteHideMarks(host::ObjectId reference)
{
    const std::optional<host::ObjectId> block = BlockOfReference(reference);
    // This opening is only a test: without it MembersOf would return an empty list and the result
    // would be 0 instead of -1.
    if (!block || !host::OpenForRead<host::BlockRecord>(*block))
        return -1;
    int erased = 0;
    for (const host::ObjectId id : MembersOf(*block)) {
        auto entity = host::OpenForWrite<host::Entity>(id);
        // A member that cannot be opened or erased is passed over and not counted; the loop still
        // goes on to the rest.
        if (entity && OnHideMarkLayer(*entity) && entity->Erase() == host::Status::Ok)
            ++erased;
    }
    (void)RuleComn_blockRefresh(reference);
    return erased;
}

int IsOnHideMarkLayer(host::ObjectId entity, const host::Point3d&, void*)
{
    auto opened = host::OpenForRead<host::Entity>(entity);
    return opened && OnHideMarkLayer(*opened) ? 0 : -1;
}

int ErasePickedHideMarks(host::ObjectId holder, const host::ObjectIdList& picked)
{
    const std::optional<host::ObjectId> block = BlockOfReference(holder);
    if (!block || !host::OpenForRead<host::BlockRecord>(*block))
        return -1;
    // One snapshot of the members serves both passes, so erasing in the first does not disturb the
    // second.
    const host::ObjectIdList members = MembersOf(*block);
    std::vector<host::Point3d> arcEnds;
    int erased = 0;
    for (const host::ObjectId id : members) {
        // The picks may belong to several holders, since the command passes its full list for each
        // one; this keeps only those in the present block. The layer is not tested here, so the
        // caller must have filtered the picks with IsOnHideMarkLayer.
        if (std::find(picked.begin(), picked.end(), id) == picked.end())
            continue;
        auto entity = host::OpenForWrite<host::Entity>(id);
        if (!entity)
            continue;
        // The end points have to be read before the arc is erased, as the second pass finds the
        // partner arcs by them.
        if (const auto* arc = dynamic_cast<const host::Arc*>(entity.get())) {
            if (auto start = arc->StartPoint())
                arcEnds.push_back(*start);
            if (auto end = arc->EndPoint())
                arcEnds.push_back(*end);
        }
        if (entity->Erase() == host::Status::Ok)
            ++erased;
    }
    // Only ends of picked arcs are compared, so erasing does not spread along a chain. With arcs
    // from 0 to 5, 5 to 10 and 10 to 15 on the x axis and the first picked, the second goes and
    // the third stays. The layer test spares arcs of the route itself that touch a mark.
    for (const host::ObjectId id : members) {
        auto arc = host::OpenForWrite<host::Arc>(id);
        if (!arc || !OnHideMarkLayer(*arc))
            continue;
        const auto start = arc->StartPoint();
        const auto end = arc->EndPoint();
        const bool touches = std::any_of(arcEnds.begin(), arcEnds.end(), [&](const host::Point3d& p) {
            return (start && SamePlanPoint(*start, p)) || (end && SamePlanPoint(*end, p));
        });
        if (touches && arc->Erase() == host::Status::Ok)
            ++erased;
    }
    (void)RuleComn_blockRefresh(holder);
    return erased;
}

void DeleteBreakMarksCommand()
{
    if (tarvo::ReadOption(L"HIDE_STAMP").starts_with(L"ON")) {
        // Picking repeats until a round yields no holder, so the user can clear marks in several
        // goes.
        for (;;) {
            host::ObjectIdList entities, holders;
            (void)SelectNestedEntities(kPickMarksPrompt, entities, holders, &IsOnHideMarkLayer);
            if (holders.empty())
                return;
            for (const host::ObjectId holder : holders)
                if (ErasePickedHideMarks(holder, entities) < 0)
                    return;
            PipeComn_UpdateDisplay();
        }
    }
    const std::optional<host::ObjectIdList> selected = SelectProgramEntities(L"");
    if (!selected)
        return;
    // The selection filter also admits other program objects; only route pieces may lose their
    // marks here.
    for (const host::ObjectId id : *selected)
        if (PipeComn_PgetPartsType(id) == kRevivalRoutePiece)
            (void)EraseRouteHideMarks(id);
    PipeComn_UpdateDisplay();
}

void ReviveHiddenLines()
{
    for (;;) {
        tarvo::PostActivateToDocument();
        // Read anew in each round, so a changed scope takes effect at the next one.
        const bool picking = tarvo::HideConfig().revivalScope == 1;
        host::ObjectIdList objects;
        if (picking) {
            const std::optional<host::ObjectIdList> selected = SelectProgramEntities(L"");
            if (!selected)
                return;
            objects = *selected;
        }
        // The list is empty either because the scope is not 1 or because nothing was selected. In
        // the second case the loop asks for parts again once the whole drawing is done.
        if (objects.empty()) {
            if (host::ShowMessageBox({}, kWholeDrawingQuestion,
                                     tarvo::LoadText(tarvo::res::kCaption), host::MessageBoxButtons::YesNo,
                                     host::MessageBoxIcon::Question) != host::kIdYes)
                return;
            const std::optional<host::ObjectIdList> all = SelectProgramEntities(L"X");
            if (!all)
                return;
            objects = *all;
        }
        // Leaving here, before the undo group is opened, avoids an empty undo step.
        if (objects.empty())
            return;
        (void)host::RunCommandTokens(std::vector<std::wstring>{L".UNDO", L"BE"});
        host::ProgressMeter& meter = host::StatusProgress();
        (void)meter.Start(kRevivalProgress, 0, static_cast<int>(objects.size()));
        // Nothing in this loop may return: the meter's Restore and the closing .UNDO E below have
        // to be reached, or the undo group would stay open. Objects that are no block references
        // are therefore skipped with continue.
        for (std::size_t i = 0; i < objects.size(); ++i) {
            (void)meter.SetPosition(static_cast<int>(i));
            if (!host::OpenForRead<host::BlockReference>(objects[i]))
                continue;
            (void)EraseRouteHideMarks(objects[i]);
            // EraseRouteHideMarks refreshed the reference before the breaks were undone, so a
            // nonzero result here needs a second refresh.
            if (KxceComn_UndoHide(objects[i]) != 0) {
                (void)RuleComn_blockRefresh(objects[i]);
                PipeComn_UpdateDisplay();
            }
        }
        (void)meter.Restore();
        (void)host::RunCommandTokens(std::vector<std::wstring>{L".UNDO", L"E"});
        if (!picking)
            return;
    }
}
