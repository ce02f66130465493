// KX_WELBOW_DRAGMOVE: one fitting of a wiring route (bend, tee or hop arc; with
// PIPE_RSLIDE_MODIFY also a programmed pipe bend) dragged with the route lines attached to it,
// their directions held to whole multiples of the correction angle ("AA" sets it). The fitting
// and its lines are hidden while the preview lines follow the cursor and shown again on every
// path that does not rebuild them.
#include "tarvo/equipment/tools/routemove/wire_drag_command.h"

#include "tarvo/common/routines/part_reads.h"
#include "tarvo/equipment/tools/routemove/lump_move_state.h"
#include "tarvo/equipment/tools/routemove/route_piece_services.h"
#include "tarvo/equipment/tools/routemove/wire_drag_geometry.h"
#include "tarvo/equipment/tools/routemove/wire_drag_rebuild.h"
#include "tarvo/equipment/tools/routemove/wire_drag_state.h"

#include "tarvo/common/hide/layer_locks.h"
#include "tarvo/common/routines/plugin_lists.h"
#include "tarvo/common/windows/drawing_aid_dialog.h"
#include "tarvo/duct/state/duct_palette_state.h"
#include "tarvo/common/routines/pipe_common.h"

#include "hostutil/drag/drag.h"
#include "hostutil/xdata_core.h"
#include "kxcomn/data/attribute_data.h"
#include "kxcomn/data/layer_names.h"
#include "kxcomn/data/route/connected_parts.h"
#include "kxcomn/data/route/link_kinds.h"
#include "kxcomn/data/route/part_groups.h"
#include "kxcomn/data/route/part_properties.h"
#include "kxcomn/data/route/route_connection_queries.h"
#include "kxcomn/data/route/route_groups.h"
#include "kxcomn/data/route/route_upkeep.h"

#include "host/base/format.h"
#include "host/base/text.h"
#include "host/db/block_record.h"
#include "host/db/color.h"
#include "host/db/database.h"
#include "host/db/entities/arc.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/line.h"
#include "host/db/open.h"
#include "host/db/undo_history.h"
#include "host/editor/command_line.h"
#include "host/editor/document.h"
#include "host/editor/document_manager.h"
#include "host/editor/prompts.h"

#include <cmath>
#include <memory>
#include <numbers>
#include <string>

namespace tarvo::equipment {
namespace {

// Drags a wiring fitting by keeping one record per run and a short list of preview entities. The
// command chooses the fitting, fills the record, hides the originals and starts the drag; move and
// accept callbacks both pass through UpdateBendDrag, which picks the step for the fitting's kind.
// A step reshapes the previews and, on accept, also rebuilds the drawing and reports success. That
// result sets the committed flag, and the run guard's destructor reads it to decide which pieces
// stay. The callbacks find the record through CurrentWireDrag(), so it has to be set before the
// drag starts.
constexpr int kDragWiringKind = 3;
constexpr int kDragPipeKind = 1;
constexpr int kTeePartType = 3;
constexpr int kBendPartType = 2;

constexpr wchar_t kPickPrompt[] = L"\nｵﾌﾞｼﾞｪｸﾄを選択:";
constexpr wchar_t kNotWiring[] = L"ERROR:配線要素ではありません.";
constexpr wchar_t kNotWiringOrPipe[] = L"ERROR:配線又は配管要素ではありません.";
constexpr wchar_t kNotBend[] = L"ERROR:ｴﾙﾎﾞｰを選択して下さい.";
constexpr wchar_t kFarFittingFixed[] =
    L"ERROR:選択した要素につながる経路の先の継手が変形できません.";
constexpr wchar_t kNoGroup[] = L"ERROR:ｸﾞﾙｰﾌﾟIDが取得出来ません.\n";
constexpr wchar_t kNoMembers[] = L"ERROR:ｸﾞﾙｰﾌﾟ内の要素が取得出来ません.\n";
constexpr wchar_t kAnglePrompt[] = L"\n補正角度[1-90]: <%d>";
constexpr wchar_t kAngleRange[] = L"ERROR:1から90までの数値を入力して下さい.\n";
constexpr wchar_t kWireDragPrompt[] = L"配線引き摺り移動 または ";
constexpr wchar_t kAngleOption[] = L"補正角度(AA)";

// Opens the command to pipe bends. While it is off, picking accepts wiring only and the route
// groups are looked up for the wiring kind.
bool SlideModifyOn()
{
    return duct::DuctOptions().pipeSlideModify;
}

// Decides the starting angle, the extra preview entities and the drag step alike, so these three
// always agree on what a hop arc is.
bool IsHopArcFitting(host::ObjectId fitting)
{
    CAttributeData data;
    return host::EqualCaseless(data.GetValueAttID(fitting, L"$PAW"), L"1");
}

// The VsNo item of a programmed bend's KX_PROG_PARTS record; empty without one.
std::optional<std::wstring> ProgBendTurnCode(host::ObjectId part)
{
    host::ObjectId definition;
    {
        auto reference = host::OpenForRead<host::BlockReference>(part);
        if (!reference)
            return std::nullopt;
        definition = reference->BlockRecordId();
    }
    host::StringList record;
    // The record hangs on the block definition, so all references to one block share its turn
    // code. No record gives nullopt, a record without the item gives an empty string, and "VsNo:2"
    // gives "2".
    if (hostutil::ReadXDataStrings(definition, L"KX_PROG_PARTS", record) !=
        hostutil::XDataRead::Found)
        return std::nullopt;
    for (const std::wstring& element : record) {
        if (host::StartsWithCaseless(element, L"VsNo:"))
            return element.substr(5);
    }
    return std::wstring();
}

// The entity of the drag's preview list as a line; null for anything else.
host::Line* PreviewLine(dragdata& data, std::size_t index)
{
    // The index is the position in the preview list, not the leg number: a leg without a preview
    // is skipped when the list is made and the later ones move up.
    return index < data.entities.size() ? host::Cast<host::Line>(data.entities[index]) : nullptr;
}

void SetLine(host::Line& line, const host::Point3d& start, const host::Point3d& end)
{
    (void)line.SetStart(start);
    (void)line.SetEnd(end);
}

// Takes the entity over and hands it back, so it can wrap a make_unique call. If the source's line
// data cannot be read, the entity comes back with the style it had; the source's layer is not
// carried over.
std::unique_ptr<host::Entity> StyledLike(std::unique_ptr<host::Entity> entity,
                                         host::ObjectId source)
{
    std::wstring layer;
    std::wstring linetype;
    int lineWeight = 0;
    int colour = 0;
    if (RootComn_GetRootLineInfo(source, nullptr, layer, linetype, lineWeight, colour) == 0) {
        (void)entity->SetColorIndex(colour);
        (void)entity->SetLinetype(linetype);
        (void)entity->SetLineWeight(static_cast<host::LineWeight>(lineWeight));
    }
    return entity;
}

// The step of the plain bend: the legs from their fixed far ends to the new corner.
bool PlainBendPreviewStep(WireDragState& state, dragdata& data, const host::Point3d& cursor,
                          bool accept)
{
    host::Line* leg0 = PreviewLine(data, 0);
    host::Line* leg1 = PreviewLine(data, 1);
    if (leg0 == nullptr || leg1 == nullptr)
        return true;
    // The preview lines themselves hold the fixed ends: the first leg runs from far to near and
    // the second from near to far. Each step rewrites just the near ends, so swapping the
    // direction of a line in MakeLegPreviews would pin the drag at the wrong end.
    const host::Point3d farEnd0 = leg0->Start();
    const host::Point3d farEnd1 = leg1->End();
    const BendStep step = PlainBendStep(state.correctionAngle, farEnd0, farEnd1, cursor);
    SetLine(*leg0, farEnd0, step.corner);
    SetLine(*leg1, step.corner, farEnd1);
    if (!accept)
        return true;
    // A straight result no longer needs a corner, so only the two far ends are handed on. The
    // returned value decides whether the run is committed.
    return step.bent ? RebuildBentBend(state, farEnd0, step.corner, farEnd1)
                     : StraightenBend(state, farEnd0, farEnd1);
}

// The run's two outer ends stay fixed while the corner moves between them. The branch's start is
// the corner left by the step before, so each step builds on the last one, and the branch's far
// end can move as well, which is why both its ends are set again.
bool TeePreviewStep(WireDragState& state, dragdata& data, const host::Point3d& cursor,
                    bool accept)
{
    host::Line* leg0 = PreviewLine(data, 0);
    host::Line* branch = PreviewLine(data, 1);
    host::Line* leg2 = PreviewLine(data, 2);
    if (leg0 == nullptr || branch == nullptr || leg2 == nullptr)
        return true;
    if (tarvo::RouteKindOf(state.fitting) != kDragWiringKind)
        return false;
    const host::Point3d run0 = leg0->Start();
    const host::Point3d run2 = leg2->End();
    const std::optional<TeeStep> step = TeeBendStep(state.correctionAngle, run0, run2,
                                                    branch->Start(), branch->End(), cursor);
    if (!step)
        return false;
    SetLine(*leg0, run0, step->corner);
    SetLine(*branch, step->corner, step->branchFar);
    SetLine(*leg2, step->corner, run2);
    // Stored before the accept check, so that RebuildTee receives the pair index that belongs to
    // this very step.
    state.bendPairIndex = step->bendPairIndex;
    if (!accept)
        return true;
    return RebuildTee(state, run0, step->corner, step->branchFar, run2);
}

bool HopArcPreviewStep(WireDragState& state, dragdata& data, const host::Point3d& cursor,
                       bool accept)
{
    host::Line* leg0 = PreviewLine(data, 0);
    host::Line* leg1 = PreviewLine(data, 1);
    if (leg0 == nullptr || leg1 == nullptr)
        return true;
    // Accept does not work out the geometry again. RebuildHopArc gets only the record, so it
    // builds from what the last successful move step left in hopArc, not from the accept point.
    if (accept)
        return RebuildHopArc(state);
    const std::optional<HopArcStep> step =
        HopArcBendStep(state.correctionAngle, leg0->Start(), leg1->End(), cursor);
    // With the cursor too close to the middle there is no step; the previews and the recorded arc
    // stay as the last good step left them.
    if (!step)
        return false;
    state.hopArc = WireDragState::HopArcPreview{step->v,    step->o,      step->t,
                                                step->w,    step->cursor, step->radius,
                                                step->thetaDeg};
    SetLine(*leg0, step->v, step->o);
    SetLine(*leg1, step->t, step->w);
    // The third entity is there only if the fitting's definition held an arc with a positive
    // radius; the legs are dragged without it otherwise.
    if (data.entities.size() > 2) {
        if (auto* arc = host::Cast<host::Arc>(data.entities[2])) {
            // The step works in degrees and the arc takes radians. The half circle is centred on
            // thetaDeg: 90 gives a start of 360, folded to 0, and an end of 180, an arc that
            // bulges upwards. A radius of zero keeps the one the arc had.
            const double degToRad = std::numbers::pi / 180.0;
            (void)arc->SetCenter(step->centre);
            (void)arc->SetRadius(step->radius > 0 ? step->radius : arc->Radius());
            (void)arc->SetStartAngleRad(std::fmod(step->thetaDeg + 270, 360.0) * degToRad);
            (void)arc->SetEndAngleRad(std::fmod(step->thetaDeg + 90, 360.0) * degToRad);
        }
    }
    return true;
}

// One drag step at the point; with accept the drawing is rebuilt for the fitting's kind.
bool UpdateBendDrag(dragdata& data, const host::Point3d& point, bool accept)
{
    WireDragState* state = CurrentWireDrag();
    if (state == nullptr)
        return false;
    // The tee test comes first, so a tee is dragged as a tee whatever its $PAW says. What is
    // neither a tee nor a hop arc is treated as a plain bend.
    if (PipeComn_PgetPartsType(state->fitting) == kTeePartType)
        return TeePreviewStep(*state, data, point, accept);
    if (IsHopArcFitting(state->fitting))
        return HopArcPreviewStep(*state, data, point, accept);
    return PlainBendPreviewStep(*state, data, point, accept);
}

int WelbowAcceptCallback(dragdata* data)
{
    // Committed is set only when the rebuild reports success. After a failed rebuild it stays
    // false, and the guard brings back the old pieces and erases the new ones made so far.
    if (UpdateBendDrag(*data, data->point, true) && CurrentWireDrag() != nullptr)
        CurrentWireDrag()->committed = true;
    return 0;
}

int WelbowCancelCallback(dragdata*)
{
    // Nothing to undo here: committed is still false, and the guard restores the drawing when the
    // run ends.
    return 0;
}

int WelbowOptionCallback(dragdata* data)
{
    WireDragState* state = CurrentWireDrag();
    if (state == nullptr || !host::EqualCaseless(data->optionKeyword, L"AA"))
        return 1;
    for (;;) {
        host::PromptOptions options;
        options.prompt = host::Format(kAnglePrompt, state->correctionAngle);
        const host::Answer<int> answer = host::PromptInt(options);
        if (answer.status != host::Status::Normal)
            return 1;  // cancel or Enter keeps the angle
        // Values outside the range, such as 0 or 91, print the message and ask again; the loop is
        // left by a valid number, a cancel or Enter.
        if (answer.value >= 1 && answer.value <= 90) {
            state->correctionAngle = answer.value;
            // The record drives the steps of this drag and WireCorrectionAngle() holds the value
            // outside it. The command sets the two together at the start, so they are changed
            // together here too.
            WireCorrectionAngle() = answer.value;
            return 1;
        }
        host::Print(kAngleRange);
    }
}

int InitialCorrectionAngle(host::ObjectId fitting)
{
    if (!IsHopArcFitting(fitting))
        return 15;
    // A hop arc starts with the third angle of the drawing aid settings, cut to a whole number
    // (22.5 becomes 22), or with 15 if fewer than three are set.
    const auto& angles = DrawingAidValues().angles;
    return angles.size() >= 3 ? static_cast<int>(angles[2]) : 15;
}

// Whatever way the run ends: what was rebuilt replaces the old pieces, else everything hidden is
// shown again and every new piece erased; the record and the route-move flag are cleared. The
// run is one undo step.
class WireDragRunGuard {
public:
    // Keeps a reference to the record, which therefore has to outlive the guard. The undo group is
    // opened before anything is hidden, so that hiding, rebuilding and erasing fall into one step.
    WireDragRunGuard(WireDragState& state, host::Database* db) : m_state(state), m_db(db)
    {
        if (m_db != nullptr)
            host::BeginUndoGroup(*m_db);
        CurrentWireDrag() = &m_state;
    }
    ~WireDragRunGuard()
    {
        // Worked out first because the part type is read from the fitting, which the committed
        // branch erases just below.
        const int legs = PipeComn_PgetPartsType(m_state.fitting) == kTeePartType ? 3 : 2;
        if (m_state.committed) {
            if (!m_state.fitting.IsNull())
                (void)RuleComn_eraseAll(m_state.fitting);
            for (int leg = 0; leg < legs; ++leg) {
                for (int slot = 0; slot < kWireLegSlots; ++slot) {
                    const host::ObjectId made = m_state.newPieces[leg][slot];
                    const host::ObjectId old = m_state.oldPieces[leg][slot];
                    // Pieces are matched by leg and slot. A new piece replaces the old one in the
                    // same slot; an empty new slot means that the old piece is still in use, so it
                    // is shown again.
                    if (!made.IsNull())
                        (void)RuleComn_eraseAll(old);
                    else
                        ShowEntity(old, true);
                }
            }
        } else {
            ShowEntity(m_state.fitting, true);
            for (int leg = 0; leg < legs; ++leg) {
                // The command hides just the first slot of each leg, so that is the one to show.
                // New pieces can sit in other slots when a rebuild stopped halfway, so all slots
                // are searched for them.
                ShowEntity(m_state.oldPieces[leg][0], true);
                for (host::ObjectId made : m_state.newPieces[leg]) {
                    if (!made.IsNull())
                        (void)RuleComn_eraseAll(made);
                }
            }
        }
        // The record is a local of the command and is about to go; with the pointer cleared, a
        // late callback finds null and does nothing.
        CurrentWireDrag() = nullptr;
        gblLumpMove = false;
        // Closed last, so the erasing and showing above still belong to the run's undo step.
        if (m_db != nullptr)
            (void)host::EndUndoGroup(*m_db);
    }
    // A copy would run the destructor twice, erasing pieces and ending the undo group a second
    // time.
    WireDragRunGuard(const WireDragRunGuard&) = delete;
    WireDragRunGuard& operator=(const WireDragRunGuard&) = delete;

private:
    WireDragState& m_state;
    host::Database* m_db;
};

}  // namespace

// Runs a step without accept, so only the previews change. The result is dropped because a refused
// step simply leaves the last picture standing.
void WelbowMoveCallback(dragdata* data)
{
    if (data != nullptr)
        (void)UpdateBendDrag(*data, data->point, false);
}

// The preview lines of the legs, then for a hop arc its missing legs and its arc.
std::vector<std::unique_ptr<host::Entity>> MakeLegPreviews(const WireDragState& state)
{
    std::vector<std::unique_ptr<host::Entity>> previews;
    int lines = 0;
    for (int leg = 0; leg < kWireLegs; ++leg) {
        const host::ObjectId line = state.oldPieces[leg][0];
        if (line.IsNull())
            continue;
        const std::vector<host::Point3d> ends = PartMarksOnLayer(line, KXLENGTH_LAYER);
        if (ends.size() < 2)
            continue;
        const double d0 = ends[0].DistanceTo(state.position);
        const double d1 = ends[1].DistanceTo(state.position);
        host::Point3d start;
        host::Point3d end;
        if (leg == 0) {  // far end to near end; on a tie from the second point to the first
            // With the fitting at (0, 0) and a leg between (10, 0) and (100, 0), leg 0 runs from
            // 100 to 10 and a later leg from 10 to 100. The steps read their fixed ends by this
            // direction.
            start = d0 < d1 ? ends[1] : ends[0];
            end = d0 < d1 ? ends[0] : ends[1];
            // On a tie the two lines above would run from the first point to the second, as the
            // later legs do; leg 0 has to run the other way.
            if (d0 == d1) {
                start = ends[1];
                end = ends[0];
            }
        } else {  // near end to far end; on a tie from the first point to the second
            start = d1 < d0 ? ends[1] : ends[0];
            end = d1 < d0 ? ends[0] : ends[1];
        }
        previews.push_back(StyledLike(std::make_unique<host::Line>(start, end), line));
        ++lines;
    }
    if (!IsHopArcFitting(state.fitting))
        return previews;
    const std::vector<host::Point3d> points = PartMarksOnLayer(state.fitting, KXCONECT_LAYER);
    if (points.size() < 2)
        return previews;
    // The hop-arc step needs lines at index 0 and 1 and the arc at index 2. A side without a wire
    // gets a line of zero length at its connection point, which serves as that leg's fixed end.
    auto zeroLineAt = [&](const host::Point3d& at) {
        previews.push_back(StyledLike(std::make_unique<host::Line>(at, at), state.fitting));
    };
    if (lines == 0) {
        zeroLineAt(points[0]);
        zeroLineAt(points[1]);
    } else if (lines == 1) {
        const auto* only = host::Cast<host::Line>(previews.front().get());
        const double distances[4] = {
            points[0].DistanceTo(only->Start()), points[0].DistanceTo(only->End()),
            points[1].DistanceTo(only->Start()), points[1].DistanceTo(only->End())};
        int nearest = 0;
        for (int i = 1; i < 4; ++i) {
            if (distances[i] < distances[nearest])
                nearest = i;
        }
        zeroLineAt(nearest < 2 ? points[1] : points[0]);
    }
    host::Point3d centre;
    double radius = 0;
    double startAngle = 0;
    double endAngle = 0;
    // GetFittingArc also returns 0 when the definition has no arc and then leaves the radius at
    // its preset 0, so the radius has to be tested too.
    if (GetFittingArc(state.fitting, centre, radius, startAngle, endAngle) == 0 && radius > 0)
        previews.push_back(StyledLike(std::make_unique<host::Arc>(centre, host::Vector3d(0, 0, 1),
                                                                  radius, startAngle, endAngle),
                                      state.fitting));
    return previews;
}

namespace {

// The fitting handed over, the one pick-first entity or one picked in the loop; null to end.
host::ObjectId ChooseFitting(host::Document& doc)
{
    const host::ObjectId handed = HandedWiringFitting();
    // Cleared as soon as it is read, so that a later run started without a handed fitting does not
    // take this one again.
    HandedWiringFitting() = {};
    // A handed fitting on a locked layer ends the command; there is no fall-back to picking.
    if (!handed.IsNull())
        return KxceComn_CheckEntityLayerLock(handed, false) != 0 ? host::ObjectId{} : handed;
    const host::ObjectIdList picked = doc.PickFirst();
    if (picked.size() == 1) {
        const host::ObjectId id = picked[0];
        if (KxceComn_CheckEntityLayerLock(id, false) != 0) {
            doc.SetPickFirst({});
            return {};
        }
        const int kind = tarvo::RouteKindOf(id);
        const int partClass = GetPartClassByName(id);
        // A wiring tee is recognised here by its part type, whereas the picking loop below goes by
        // the part class alone.
        if (kind == kDragWiringKind &&
            (partClass == kClassBend || PipeComn_PgetPartsType(id) == kTeePartType))
            return id;
        if (kind == kDragPipeKind && SlideModifyOn() && partClass == kClassBend &&
            CheckFarBendsDeformable(id, kind) == 0)
            return id;
    }
    // An unsuitable selection, or one of several entities, is dropped and the user is asked to
    // pick instead.
    if (!picked.empty())
        doc.SetPickFirst({});
    host::PromptOptions options;
    options.prompt = kPickPrompt;
    for (;;) {
        const host::Answer<host::Pick> pick = host::PickEntity(options);
        host::Print(L"\n");
        // Only a cancel ends the loop. Other failed answers, entities that cannot be opened and
        // those on locked layers just bring the prompt back.
        if (pick.status == host::Status::Cancel)
            return {};
        if (pick.status != host::Status::Normal)
            continue;
        const host::ObjectId id = pick.value.entity;
        if (!host::OpenForRead<host::Entity>(id) || KxceComn_CheckEntityLayerLock(id, false) != 0)
            continue;
        const int kind = tarvo::RouteKindOf(id);
        // The order of the two kind checks chooses the message: with the slide option off a pipe
        // is told that only wiring is accepted, and the second check matters only with the option
        // on.
        if (kind != kDragWiringKind && !SlideModifyOn()) {
            host::Print(kNotWiring);
            continue;
        }
        if (kind != kDragWiringKind && kind != kDragPipeKind) {
            host::Print(kNotWiringOrPipe);
            continue;
        }
        if (GetPartClassByName(id) != kClassBend) {
            host::Print(kNotBend);
            continue;
        }
        if (kind == kDragWiringKind)
            return id;
        // Only pipes get this far, since wiring has returned above; a pipe bend is taken only if
        // the fittings beyond its lines can give way.
        if (CheckFarBendsDeformable(id, kind) == 0)
            return id;
        host::Print(kFarFittingFixed);
    }
}

}  // namespace

// Goes two steps along the route: from the fitting to its lines, then from each line to the parts
// connected to it. The first part that is not a programmed bend with turn code 1 or 2 gives -1. A
// fitting without connected lines passes with 0.
int CheckFarBendsDeformable(host::ObjectId fitting, int kind)
{
    const host::ObjectId group = RuleComn_getGroupID(fitting, kind);
    host::ObjectIdList lines;
    (void)RootComn_GetConnectBlock3(group, fitting, lines, nullptr, 1, 0);
    for (host::ObjectId line : lines) {
        host::ObjectIdList parts;
        (void)RootComn_GetConnectBlock3(group, line, parts, nullptr, 2, 0);
        for (host::ObjectId part : parts) {
            if (PipeComn_PgetPartsType(part) != kBendPartType)
                return -1;
            const std::optional<std::wstring> turn = ProgBendTurnCode(part);
            // A missing record and an empty turn code both fail here, as neither equals 1 or 2.
            if (!turn || (!host::EqualCaseless(*turn, L"1") && !host::EqualCaseless(*turn, L"2")))
                return -1;
        }
    }
    return 0;
}

// Returns -1 only when the fitting cannot be opened as a block reference. With no arc in the
// definition it returns 0 and leaves the outputs untouched, so the caller has to preset the radius
// to tell the two apart.
int GetFittingArc(host::ObjectId fitting, host::Point3d& centre, double& radius,
                  double& startAngle, double& endAngle)
{
    host::ObjectId definition;
    host::Point3d position;
    double scale = 1;
    {
        auto reference = host::OpenForRead<host::BlockReference>(fitting);
        if (!reference)
            return -1;
        definition = reference->BlockRecordId();
        position = reference->Position();
        scale = reference->ScaleFactors().sx;
    }
    auto block = host::OpenForRead<host::BlockRecord>(definition);
    if (!block)
        return 0;
    for (host::ObjectId id : block->EntityIds()) {
        auto arc = host::OpenForRead<host::Arc>(id);
        // Arcs on the hidden layer do not count; the first other arc in the definition is taken.
        if (!arc || host::EqualCaseless(arc->Layer(), KXHIDE_LAYER))
            continue;
        // An arc at the definition's origin with radius 50, inserted at (200, 100) with scale 2,
        // gives centre (200, 100) and radius 100. The angles are handed on as they stand in the
        // definition.
        centre = arc->Center() + (position - host::Point3d::kOrigin);
        radius = arc->Radius() * scale;
        startAngle = arc->StartAngleRad();
        endAngle = arc->EndAngleRad();
        return 0;
    }
    return 0;
}

void RunWireDragMoveCommand()
{
    gblLumpMove = false;
    CurrentWireDrag() = nullptr;  // each run's guard clears it; nothing is left to free
    host::Document* doc = host::DocumentManager::Get().Current();
    if (doc == nullptr)
        return;
    // All checks that can end the command come before the guard is made, so a refused fitting
    // leaves the drawing and the undo list alone.
    const host::ObjectId fitting = ChooseFitting(*doc);
    if (fitting.IsNull())
        return;
    WireDragState state;
    state.fitting = fitting;
    state.correctionAngle = InitialCorrectionAngle(fitting);
    WireCorrectionAngle() = state.correctionAngle;

    const int kind = tarvo::RouteKindOf(fitting);
    int count = 0;
    host::ObjectIdList groups;
    host::StringList names;
    std::vector<int> kinds;
    (void)RootComn_GetRootGroups(fitting, count, groups, names, kinds,
                                 SlideModifyOn() ? kind : kDragWiringKind, 0);
    if (groups.empty()) {
        host::Print(kNoGroup);
        return;
    }
    // If the fitting belongs to several groups, the first one found is used for the whole run.
    state.routeGroup = groups.front();
    if (RootComn_GetGroupMember(state.routeGroup, state.members) != 0) {
        host::Print(kNoMembers);
        return;
    }
    // From here on each way out passes through the guard's destructor. It has to exist before the
    // first entity is hidden, and the record is declared above it so that it is destroyed later.
    WireDragRunGuard guard(state, &doc->GetDatabase());
    (void)CollectFittingLegs(state, SlideModifyOn());
    // Hidden only after the legs are collected, since the loop below takes the lines to hide from
    // the record.
    ShowEntity(fitting, false);
    for (int leg = 0; leg < kWireLegs; ++leg)
        ShowEntity(state.oldPieces[leg][0], false);

    // Declared after the guard, so the drag and its previews go first and the guard settles the
    // real pieces afterwards.
    CDrag drag;
    // The order of appending matters, because the steps address the previews by index. release()
    // gives up ownership here, so the local list no longer frees them.
    for (std::unique_ptr<host::Entity>& preview : MakeLegPreviews(state))
        (void)drag.Append(preview.release(), nullptr, -1);
    drag.AddOption(L"AA", kAngleOption);
    drag.SetOptionFunc(&WelbowOptionCallback);
    (void)drag.Dynamic(kWireDragPrompt, &WelbowAcceptCallback, &WelbowCancelCallback,
                       &WelbowMoveCallback, nullptr, nullptr, nullptr, true, 0, 1, 1, 1);
}

}  // namespace tarvo::equipment
