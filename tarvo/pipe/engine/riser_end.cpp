// The riser tied into the route at a route end, and the drain part of the drain-part mode.
#include "tarvo/pipe/engine/riser_end.h"

#include "hostutil/drag/drag.h"
#include "hostutil/drag/drag_data.h"
#include "hostutil/xdata_core.h"
#include "kxcomn/data/attribute_data.h"
#include "kxcomn/data/route/connected_parts.h"
#include "kxcomn/data/route/part_groups.h"
#include "kxcomn/data/route/route_connection_queries.h"
#include "kxcomn/data/route/route_groups.h"
#include "kxcomn/data/route/route_line_blocks.h"
#include "kxcomn/data/route/route_replacement.h"
#include "kxcomn/data/route/route_upkeep.h"
#include "tarvo/common/hide/auto_hide.h"
#include "tarvo/common/routines/number_texts.h"
#include "tarvo/duct/core/plane_document_frame.h"
#include "tarvo/pipe/common/part_file_insert.h"
#include "tarvo/common/routines/pipe_common.h"
#include "tarvo/common/routines/pipe_root.h"
#include "tarvo/pipe/engine/commit_drag_parts.h"
#include "tarvo/pipe/engine/drag_preview_set.h"
#include "tarvo/pipe/engine/fitting_placements.h"
#include "tarvo/pipe/engine/fittings/part_drawings.h"
#include "tarvo/pipe/engine/fittings/part_picks.h"
#include "tarvo/pipe/engine/fittings/pipe_drag_state.h"
#include "tarvo/pipe/engine/linked_steps.h"
#include "tarvo/pipe/engine/part_kinds.h"
#include "tarvo/pipe/engine/pipe_palette_reads.h"
#include "tarvo/pipe/engine/preview_moves.h"
#include "tarvo/pipe/engine/route_makers.h"
#include "tarvo/common/section/section_control.h"

#include "host/base/format.h"
#include "host/base/numbers.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/line.h"
#include "host/db/group.h"
#include "host/db/open.h"
#include "host/editor/document_manager.h"
#include "host/geom/angles.h"

#include <algorithm>
#include <memory>
#include <utility>

namespace {

using namespace tarvo::pipe;

// Commits the fitting that ties a riser to the last piece of a route, then merges their route
// groups and carries the result to sections and the linked drawing. PipeComn_InsertRiserEnd drives
// all of it; for a drain request it first asks the installed lookup for a part and turns the
// request into 2 or 3. The palette's list of placed parts is shared by the steps: the riser is
// expected at its front and the newest fitting at its back. Height text, riser connection and
// symbol scale are changed only for the length of a commit and then put back.
constexpr int kEndPiece = 1;
constexpr int kEndFittingClass = 2;  // the "RB" parts of the group search
constexpr int kEndRiser = 7;
constexpr int kEndRiserFlat = 9;
constexpr int kEndGroupKind = 1;

DrainPartLookup& DrainLookupRoutine()
{
    // One routine serves the whole program and is null until SetDrainPartLookup stores one. The
    // reference returned lets that setter write to the static itself.
    static DrainPartLookup routine = nullptr;
    return routine;
}

// The part's KX_ATTR entry id set to value: replaced when present, else appended as a shown
// text entry.
void SetEndAttribute(host::ObjectId part, const wchar_t* id, const std::wstring& value)
{
    host::StringList rows;
    // A part without this record is left alone; no new record is started for it.
    if (hostutil::ReadXDataStrings(part, kxcomn::kAttributeApp, rows) != hostutil::XDataRead::Found)
        return;
    CAttributeData attributes;
    // A nonzero result means that no entry was replaced, so a row is added: id SI02 with value A
    // becomes "SI02|A|6|0|99|1|".
    if (attributes.SetAtAtt(&rows, id, value) != 0)
        rows.push_back(host::Format(L"%s|%s|6|0|99|1|", id, value));
    (void)hostutil::WriteXDataStrings(part, kxcomn::kAttributeApp, rows);
}

void SetVisible(host::ObjectId part, bool visible)
{
    if (auto entity = host::OpenForWrite<host::Entity>(part))
        (void)entity->SetVisible(visible);
}

void TurnHalf(host::ObjectId part)
{
    if (auto reference = host::OpenForWrite<host::BlockReference>(part))
        TurnInPlace(*reference, host::kPi);
}

// The drain part's drawing: its table's drawing base (the folder itself when the table gives
// none), the name added in real-size drawing, then the view of the riser's direction.
std::wstring DrainDrawing(CPipeView* palette, const DrainPartFound& found, bool realSize,
                          bool upward)
{
    std::wstring base;
    // A negative result and an empty base both fall back to the folder. With folder F and name N,
    // the fallback gives FN-03.dxf in real size and F-03.dxf otherwise, for the upward view.
    if (PipeComn_FindPartDrawing(palette, found.folder + L".csv", realSize, nullptr, 0, base,
                                 nullptr, host::ObjectId{}, nullptr) < 0 ||
        base.empty())
        base = found.folder;
    if (realSize)
        base += found.name;
    return base + (upward ? L"-03.dxf" : L"-04.dxf");
}

// The drain part inserted at the riser point as a preview entity and committed into the route
// at the drain height; false when its drawing cannot be inserted.
bool InsertDrainPart(dragdata* drag, CPipeView* palette, const DrainPartFound& found,
                     const host::Point3d& at, double direction, int request)
{
    // Used without a null test, so the caller must have checked both the palette and its reads.
    // PipeComn_InsertRiserEnd does so on entry.
    const PipePaletteReads* reads = PaletteReads();
    CDrag& set = *drag->drag;
    const bool realSize = reads->RealSize(*palette);
    const bool upward = request == 3;
    // The earlier candidates go first, so that the commit below finds just the drain part in the
    // set. They are gone even when the drawing then fails to insert.
    set.RemoveAll(1);
    std::unique_ptr<host::BlockReference> part;
    if (PipeComn_InsertPartFile(part, DrainDrawing(palette, found, realSize, upward), L"RBRD", at,
                                realSize, realSize ? 1 : 0, nullptr) != 0 ||
        part == nullptr)
        return false;
    (void)part->SetRotationRad(direction + (upward ? 0.0 : host::kPi));
    // The preview text carries the tag, the drawing and the part name for the commit. It names the
    // folder's drawing even when the block came from the table's base. Append then takes over the
    // block that release gives up.
    const std::wstring text = host::Format(
        L"RBRD %s %s 0", found.folder + (upward ? L"-03.dxf" : L"-04.dxf"), found.name);
    (void)set.Append(part.release(), text.c_str(), 1);
    host::ObjectIdList& list = reads->PlacedParts(*palette);
    const std::wstring savedHeight = reads->HeightText(*palette);
    // The drain height stands in the palette during the commit, the section copies and the 3D
    // drawing. The user's own text returns only after all three.
    reads->SetHeightText(*palette, found.height);
    (void)PipeComn_InsertFittings(drag, list, palette, nullptr, CommitFlags{}, nullptr, nullptr);
    if (!list.empty()) {
        const PaletteRecordValues values = reads->RecordValues(*palette);
        if (!found.pipeNumber.empty())
            SetEndAttribute(list.back(), L"SPNO", found.pipeNumber);
        SetEndAttribute(list.back(), L"SI02", values.si02Text);
        SetEndAttribute(list.back(), L"SDST", reads->RiserDestination(*palette));
    }
    PipeComn_PropagateToSections(list);
    // The 3D step gets a copy, so the shared list stays as it is whatever that step does to its
    // argument.
    host::ObjectIdList changed = list;
    PipeComn_Draw3DListOutsideSections(changed, 2, 1);
    reads->SetHeightText(*palette, savedHeight);
    // The list goes on to serve the riser's own fitting, so its last entry is taken off once the
    // steps above are done with it. FinishDrainParts later walks the same list.
    if (!list.empty())
        list.pop_back();
    return true;
}

// The parts the drain riser turned: fittings of the direction code "05" turned round, every
// fitting's hidden lines made again, and the parts at the former piece's far end given the
// riser's type and destination up to the first that ends the copying (SHDR 1).
void FinishDrainParts(CPipeView* palette, const host::ObjectIdList& list, host::ObjectId formerLast,
                      const host::Point3d& farEnd)
{
    const PipePaletteReads* reads = PaletteReads();
    host::ObjectIdList collected;
    const CPipeRoot root;
    for (const host::ObjectId part : list) {
        const int kind = PipeComn_GetPartKind(part);
        if (kind == kEndPiece || kind == kEndRiser)
            continue;
        // The half turn comes before the hidden lines are made, since these depend on how the part
        // lies. Turned parts are collected first and so get their attributes ahead of the
        // connected ones.
        if (root.GetLinkItem5(part) == L"05") {
            TurnHalf(part);
            collected.push_back(part);
        }
        (void)KxceComn_AutoHideEntity(part);
    }
    host::ObjectIdList connected;
    (void)PipeComn_CollectConnectedAt(formerLast, farEnd, connected);
    // A turned part may also be connected at that point; the search keeps it from being listed
    // twice.
    for (const host::ObjectId part : connected)
        if (std::find(collected.begin(), collected.end(), part) == collected.end())
            collected.push_back(part);
    const std::wstring si02 = reads->RecordValues(*palette).si02Text;
    const std::wstring destination = reads->RiserDestination(*palette);
    for (const host::ObjectId part : collected) {
        SetEndAttribute(part, L"SI02", si02);
        SetEndAttribute(part, L"SDST", destination);
        // Tested after writing, so the part that ends the copying still gets both values. With
        // parts A, B and C and SHDR 1 on B, A and B are written and C is not.
        if (host::WtoI(PartAttribute(part, L"SHDR")) == 1)
            break;
    }
}

// The riser the palette inserted is committed with no route group of its own: it joins that of
// the fitting it was tied to, so that the saved route holds it.
void JoinRiserToFittingGroup(host::ObjectId member, host::ObjectId part)
{
    // Looked up afresh, so the caller must merge the fitting's group with the former piece's group
    // first. A fitting without a group leaves the riser as it is.
    const host::ObjectId group = RuleComn_getGroupID(member, kEndGroupKind);
    if (group.IsNull())
        return;
    // A group that cannot be opened or already holds the part ends the work. The read handle
    // closes with this statement, before the group is changed below.
    if (auto opened = host::OpenForRead<host::Group>(group); !opened || opened->Has(part))
        return;
    std::wstring name;
    (void)RootComn_AddGroupMember(group, part, name);
}

// The counterparts of the two parts in the linked drawing made one route group there.
void GroupLinkedCounterparts(const std::optional<host::ObjectId>& former, host::ObjectId last)
{
    host::Document* linked = nullptr;
    if (!CSecCtrl::GetPlanRecord(host::DocumentManager::Get().Current(), linked) ||
        linked == nullptr)
        return;
    std::optional<host::ObjectId> lastTarget;
    std::optional<host::ObjectId> formerTarget = former;
    const tarvo::duct::PlaneDocumentFrame frame(linked,
                                                tarvo::duct::PlaneDocumentFrame::Mode::MakeCurrent);
    if (!frame.IsOpen())
        return;
    lastTarget = frame.LinkTargetOf(last);
    // Either counterpart may be missing, for instance when the former piece had none or its
    // drawing could not be opened earlier. Then no group is made.
    if (!formerTarget || !lastTarget || formerTarget->IsNull() || lastTarget->IsNull())
        return;
    const host::ObjectId a = RuleComn_getGroupID(*formerTarget, kEndGroupKind);
    const host::ObjectId b = RuleComn_getGroupID(*lastTarget, kEndGroupKind);
    if (a != b)
        (void)RootComn_MakeGroup({*formerTarget, *lastTarget}, {a, b});
}

// The linked counterpart of the former piece, read while the piece still stands.
std::optional<host::ObjectId> LinkedCounterpart(host::ObjectId part)
{
    host::Document* linked = nullptr;
    if (!CSecCtrl::GetPlanRecord(host::DocumentManager::Get().Current(), linked) ||
        linked == nullptr)
        return std::nullopt;
    const tarvo::duct::PlaneDocumentFrame frame(linked,
                                                tarvo::duct::PlaneDocumentFrame::Mode::LockOnly);
    return frame.IsOpen() ? frame.LinkTargetOf(part) : std::nullopt;
}

}  // namespace

int PipeComn_MakeFittingPreview(int shapeIndex, int partKind, int flag, dragdata* drag,
                                const host::Point3d& point, CPipeView* palette, host::ObjectId part,
                                bool lastFlag)
{
    return PipeComn_DragFittings(shapeIndex, partKind, flag, drag, point, palette, part,
                                 lastFlag ? 1 : 0, nullptr);
}

int PipeComn_PlaceRiserSymbolPreview(dragdata* drag, CPipeView* palette, host::Line* line,
                                     host::ObjectId part, int /*flag*/)
{
    if (drag == nullptr || drag->drag == nullptr || line == nullptr)
        return -1;
    CDrag& set = *drag->drag;
    const PipePaletteReads* reads = PaletteReads();
    const int mode = palette != nullptr && reads != nullptr ? reads->RiserConnection(*palette) : 0;
    // Connection 1 shows SPU and 2 shows SPD; any other value, or no palette, shows SPU1.
    const wchar_t* tag = mode == 1 ? L"SPU" : mode == 2 ? L"SPD" : L"SPU1";
    host::StringList tags{tag};
    const int index = RuleComn_isDragFind(tag, &set);
    // The tags are applied even when the symbol is missing, so that candidates of other tags do
    // not stay visible after the failure.
    if (index < 0) {
        ShowTags(set, tags);
        return -1;
    }
    PlacedPreview placed;
    const double along = host::AngleOf(line->Start(), line->End());
    if (host::BlockReference* symbol = PreviewBlock(set, index)) {
        // The symbol follows the line, and connection 2 adds a half turn: a line at 90 degrees
        // puts it at 270.
        ReorientBlockRef(*symbol, along + (mode == 2 ? host::kPi : 0.0));
        placed.push_back(symbol);
    }
    PipeComn_DragFinishFitting(drag, palette, line, part, placed, tags);
    ShowTags(set, tags);
    return 0;
}

int PipeComn_LookupDrainPart(CPipeView* palette, DrainPartFound& found)
{
    const DrainPartLookup routine = DrainLookupRoutine();
    // With no routine installed the answer is 1, which PipeComn_InsertRiserEnd treats like any
    // failed lookup.
    return routine != nullptr ? routine(palette, found) : 1;
}

void PipeComn_InsertRiserEnd(dragdata* drag, CPipeView* palette, const host::Point3d& riserPoint,
                             host::ObjectId riser, host::ObjectId formerLast)
{
    const PipePaletteReads* reads = PaletteReads();
    if (drag == nullptr || drag->drag == nullptr || palette == nullptr || reads == nullptr)
        return;
    CDrag& set = *drag->drag;
    PipeDragState& state = PipeDrag();
    host::ObjectIdList& list = reads->PlacedParts(*palette);
    const int shape = reads->ShapeIndex(*palette);
    host::Point3d first;
    host::Point3d second;
    if (RuleComn_rootPoint(formerLast, first, second, false) != 0)
        return;
    // A line at the end of the preview set decides the order: second becomes the piece end nearer
    // to the line's start. With the start at (0, 0) and ends (10, 0) and (100, 0), the ends are
    // swapped and the direction is 180 degrees. This must be read before InsertDrainPart empties
    // the set.
    if (set.Length() > 0)
        if (const auto* band = dynamic_cast<const host::Line*>(set.At(set.Length() - 1)))
            if (band->Start().DistanceTo(first) < band->Start().DistanceTo(second))
                std::swap(first, second);
    const double direction = host::AngleOf(first, second);
    int request = reads->RiserEndRequest(*palette);
    int riserKind = kEndRiser;
    bool drain = false;
    bool drainLength = false;
    if (request >= 800 && request <= 899) {
        DrainPartFound found;
        const bool riserFirst = !list.empty() && PipeComn_GetPartKind(list.front()) == kEndRiser;
        if (PipeComn_LookupDrainPart(palette, found) != 0) {
            // Without a drain part the riser already placed has no use, so it leaves both the
            // drawing and the list before the return.
            if (riserFirst) {
                (void)RuleComn_eraseAll(list.front());
                list.erase(list.begin());
            }
            return;
        }
        reads->SetDrainPart(*palette, found.name, found.folder);
        // Kept because request is rewritten to 2 or 3 below, while the test against 849 needs the
        // number first asked for.
        const int old = request;
        double t = 0.0;
        if (riserFirst) {
            const PaletteRecordValues values = reads->RecordValues(*palette);
            // The length left between the drag height and the drain height: 3000 and "2500" give
            // 500 and request 2. A zero or negative length gives request 3, which InsertDrainPart
            // takes as upward.
            t = state.m_height - host::WtoF(found.height);
            SetEndAttribute(list.front(), L"SDST", reads->RiserDestination(*palette));
            SetEndAttribute(list.front(), L"SI02", values.si02Text);
            SetEndAttribute(list.front(), L"S401", found.height);
            SetEndAttribute(list.front(), L"S304", KxceComn_FormatReal(t, 2));
            SetEndAttribute(list.front(), L"SPNO", values.spnoText + L"," + values.specNumber);
            request = t > 0.0 ? 2 : 3;
            reads->SetRiserEndRequest(*palette, request);
            drainLength = true;
        }
        if (old > 849) {
            // The cast drops the fraction, so a length between -1 and 1 counts as none. No drain
            // part is inserted then: the first part is hidden and the flat riser kind is previewed
            // instead.
            if (static_cast<int>(t) != 0) {
                (void)InsertDrainPart(drag, palette, found, riserPoint, direction, request);
            } else if (!list.empty()) {
                SetVisible(list.front(), false);
                riserKind = kEndRiserFlat;
            }
        }
        drain = true;
    }
    const double savedScale = state.m_symbolScale;
    // The symbol scale is 1 for real-size drawing through both previews and the commit, and is put
    // back right after them.
    if (reads->RealSize(*palette))
        state.m_symbolScale = 1.0;
    (void)PipeComn_MakeFittingPreview(shape, riserKind, 0, drag, riserPoint, palette, riser,
                                      request != 2 && request != 3);
    // Runs against the direction found above. Request 3 becomes connection 2, whose half turn
    // brings the SPD symbol back to that direction.
    host::Line back(second, first);
    const int savedConnection = reads->RiserConnection(*palette);
    // Requests 1, 2 and 3 map to connections 0, 1 and 2, and larger numbers are held at 2. The
    // palette's own setting returns once the symbol is placed.
    reads->SetRiserConnection(*palette, std::clamp(request - 1, 0, 2));
    (void)PipeComn_PlaceRiserSymbolPreview(drag, palette, &back, riser, 0);
    reads->SetRiserConnection(*palette, savedConnection);
    host::ObjectId extra;
    (void)PipeComn_InsertFittings(drag, list, palette, nullptr, CommitFlags{}, &extra, nullptr);
    state.m_symbolScale = savedScale;
    if (drain && drainLength)
        FinishDrainParts(palette, list, formerLast, second);
    // A single entry means there is no separate fitting to tie to the riser at the front, so no
    // groups are joined and nothing is replaced.
    if (list.size() > 1) {
        // Held by value, because list.back() changes as soon as the pieces made below are
        // appended.
        const host::ObjectId last = list.back();
        const host::ObjectId formerGroup = RuleComn_getGroupID(formerLast, kEndGroupKind);
        const host::ObjectId lastGroup = RuleComn_getGroupID(last, kEndGroupKind);
        // This merge comes before JoinRiserToFittingGroup, so that the riser enters the group that
        // already holds both the former piece and the fitting.
        if (formerGroup != lastGroup)
            (void)RootComn_MakeGroup({formerLast, last}, {formerGroup, lastGroup});
        JoinRiserToFittingGroup(last, list.front());
        // Must precede the replacement, after which formerLast may no longer stand. The fitting's
        // own counterpart is looked up only after the sections have been updated.
        const std::optional<host::ObjectId> formerLinked = LinkedCounterpart(formerLast);
        host::ObjectIdList made;
        // The new pieces join the list before the section copies and the 3D drawing, so both steps
        // cover them.
        if (RuleComn_rootReplace(&PipeComn_ReplaceMaker, formerLast, last, made, nullptr,
                                 kEndGroupKind, true, true, false) == 0)
            list.insert(list.end(), made.begin(), made.end());
        PipeComn_PropagateToSections(list);
        host::ObjectIdList changed = list;
        PipeComn_Draw3DListOutsideSections(changed, 2, 1);
        GroupLinkedCounterparts(formerLinked, last);
        // Fittings that touch the riser are listed only now, after the section and 3D steps, so
        // those steps do not run on them here. Parts already in the list are not added again.
        const host::ObjectId group = RootComn_GetRootGroups2(list.front(), kEndGroupKind);
        host::ObjectIdList touching;
        int count = 0;
        if (!group.IsNull() && RootComn_GetConnectBlock3(group, list.front(), touching, &count,
                                                         kEndFittingClass, 0) == 0)
            for (const host::ObjectId part : touching)
                if (std::find(list.begin(), list.end(), part) == list.end())
                    list.push_back(part);
        if (!extra.IsNull() && std::find(list.begin(), list.end(), extra) == list.end())
            list.push_back(extra);
    }
    // The flat riser was only hidden until now, because the grouping and the search above still
    // needed it at the front of the list. The kind test keeps any other first part from being
    // erased.
    if (drain && riserKind == kEndRiserFlat && !list.empty() &&
        PipeComn_GetPartKind(list.front()) == kEndRiser) {
        (void)RuleComn_eraseAll(list.front());
        list.erase(list.begin());
    }
}

namespace tarvo::pipe {

void SetDrainPartLookup(DrainPartLookup lookup)
{
    // Replaces the routine set before; null brings PipeComn_LookupDrainPart back to answering 1.
    DrainLookupRoutine() = lookup;
}

}  // namespace tarvo::pipe
