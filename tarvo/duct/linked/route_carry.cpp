// The carry-over of a drawn duct route into the linked plan or section drawing.
#include "tarvo/duct/linked/route_carry.h"

#include "hostutil/drag/drag.h"
#include "hostutil/xdata_core.h"
#include "kxcomn/data/layer_names.h"
#include "kxcomn/data/route/connect_points.h"
#include "kxcomn/data/route/connected_parts.h"
#include "kxcomn/data/route/part_properties.h"
#include "kxcomn/data/route/route_groups.h"
#include "kxcomn/data/route/route_line_blocks.h"
#include "kxcomn/data/route/route_upkeep.h"
#include "tarvo/common/section/partner_document.h"
#include "tarvo/common/section/plan_links.h"
#include "tarvo/common/section/section_levels.h"
#include "tarvo/common/routines/display_routines.h"
#include "tarvo/duct/core/duct_view_record.h"
#include "tarvo/duct/core/para_readers.h"
#include "tarvo/duct/core/part_classification.h"
#include "tarvo/duct/fitting/fitting_length_estimates.h"
#include "tarvo/duct/linked/linked_carry_state.h"
#include "tarvo/duct/linked/linked_direction.h"
#include "tarvo/duct/linked/linked_records.h"
#include "tarvo/duct/linked/linked_seams.h"
#include "tarvo/duct/linked/section_branch_carry.h"
#include "tarvo/duct/linked/section_link_helpers.h"
#include "tarvo/duct/linked/section_mirror_common.h"
#include "tarvo/duct/linked/section_mirror_link.h"
#include "tarvo/duct/linked/section_mirror_pieces.h"
#include "tarvo/duct/linked/section_piece_carry.h"
#include "tarvo/duct/preview/route_end_stands.h"
#include "tarvo/duct/state/duct_engine_state.h"
#include "tarvo/duct/core/fitting_para_reads.h"
#include "tarvo/common/section/section_control.h"
#include "tarvo/duct/state/duct_palette_model.h"

#include "host/base/numbers.h"
#include "host/base/text.h"
#include "host/db/database.h"
#include "host/db/entities/line.h"
#include "host/editor/document.h"
#include "host/editor/document_manager.h"
#include "host/editor/view.h"
#include "host/geom/point_vector.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

namespace {

using tarvo::duct::LinkedCarry;

constexpr int kCarryEquipmentKind = 0;
constexpr int kCarryPieceKind = 1;
constexpr int kCarryTeeKind = 3;
constexpr int kCarryStandKind = 5;
constexpr int kCarryElbowStandKind = 51;
// Counts route groups rather than parts: it goes to FirstRouteGroupOfKind, while the other kind
// constants are compared with DuctCore_GetPartKindDetail results. The two number ranges must not
// be mixed.
constexpr int kCarryRouteGroupKind = 2;
constexpr int kLevelIntervalEdit = 269;  // 基準線間隔
constexpr double kStandStartSwitchHeight = 1400.0;
constexpr double kStandLowerFromHigh = -1200.0;
constexpr double kStandLowerFromLow = 4000.0;

// Kind 5 counts here but not in IsRiserStandKind below. PlanObjectsToCarry relies on the
// difference: any of these kinds at the route's end selects by the carry flags, while on the walk
// back a kind 5 is passed over and a 51 to 53 is taken.
bool IsStandSymbolKind(int kind)
{
    return kind == kCarryStandKind || (kind >= 51 && kind <= 53);
}
bool IsRiserStandKind(int kind)
{
    return kind >= 51 && kind <= 53;
}

// The drag line of the palette's drag: its last preview entity when that is a line.
struct DragLine {
    // In a section drawing y is the height, so start.y and end.y serve as levels further down.
    host::Point3d start, end;
};

// Copies the two points out, so the result stays valid when the preview entity goes. Without a
// palette, a drag, a preview entity or a line in last place there is no value, and the callers
// fall back to a height of 0, to the origin or to the newest object's height.
std::optional<DragLine> DragLineOf(const tarvo::duct::DuctPaletteModel* palette)
{
    if (palette == nullptr || palette->m_pDrag == nullptr || palette->m_pDrag->Length() <= 0)
        return std::nullopt;
    const auto* line = host::Cast<host::Line>(palette->m_pDrag->At(palette->m_pDrag->Length() - 1));
    if (line == nullptr)
        return std::nullopt;
    return DragLine{line->Start(), line->End()};
}

// What the handle text names in the linked drawing and what the carry-over keeps of it.
struct ReplacedObject {
    // Mode decides how CarrySectionToPlan goes on. It leaves None only when the drawing is done in
    // a section and the replaced plan object is a straight piece (kind 1) or a stand symbol (kind
    // 5).
    enum class Mode { None, Piece, Stand } mode = Mode::None;
    host::ObjectId group;
    tarvo::duct::ReplacedPlanPiece piece;
    host::Point3d insertion;
    double rotationDeg = 0.0;
    bool singlePlaced = false;
    // Set for Stand mode only, as piece is for Piece mode; the other keeps its defaults.
    tarvo::duct::StandSpan span;
};

// Erases the neighbours that pass the kind test. Both callers erase the part itself afterwards,
// because the neighbours are looked up through it and its group.
void EraseConnectedOfKinds(host::ObjectId group, host::ObjectId part, bool (*wanted)(int kind))
{
    for (host::ObjectId id : tarvo::duct::ConnectedInGroup(group, part))
        if (wanted(DuctCore_GetPartKindDetail(id)))
            (void)RuleComn_eraseAll(id);
}

bool IsPieceOrStand(int kind)
{
    return kind == kCarryPieceKind || kind == kCarryStandKind;
}
bool IsPiece(int kind)
{
    return kind == kCarryPieceKind;
}

// Step of the carry-over in the linked drawing (current): notes the replaced object and erases it.
ReplacedObject TakeReplacedObject(host::Document& linked, const std::wstring* handle,
                                  bool inSection, std::size_t drawnCount,
                                  const std::optional<DragLine>& dragLine)
{
    // Returned with mode None when there is no handle text or it names nothing, and then nothing
    // is erased.
    ReplacedObject replaced;
    if (handle == nullptr || handle->empty())
        return replaced;
    const host::ObjectId id = tarvo::IdOfHandleText(linked.GetDatabase(), *handle);
    if (id.IsNull())
        return replaced;
    // Everything the new counterpart needs is read here, ahead of the erase at the end of the
    // function. When the drawing is done in a plan nothing is kept and the section object is just
    // erased.
    if (inSection) {
        replaced.group = tarvo::duct::FirstRouteGroupOfKind(id, kCarryRouteGroupKind);
        const int kind = DuctCore_GetPartKindDetail(id);
        if (kind == kCarryStandKind) {
            // With two or more drawn objects the pieces and kind 5 symbols touching the old stand
            // go too; a single drawn object leaves them in place.
            if (drawnCount > 1)
                EraseConnectedOfKinds(replaced.group, id, IsPieceOrStand);
            (void)RootComn_GetOriginPoint(id, replaced.insertion);
            replaced.rotationDeg = GetBlockRotationDegrees(id);
            replaced.singlePlaced = DuctCore_IsSinglePlaced(id) != 0;
            // Without a drag line both heights are 0, so a stand with no S304 gets a span of no
            // length: S401 of 2500 gives 2500 to 2500.
            const double start = dragLine ? dragLine->start.y : 0.0;
            const double end = dragLine ? dragLine->end.y : 0.0;
            // S401 of 2500 with S304 of 300 gives 2500 to 2800, whatever the drag line says.
            replaced.span = tarvo::duct::ReplacedStandSpan(
                tarvo::duct::AttrText(id, L"S401"), tarvo::duct::AttrText(id, L"S304"), start, end);
            replaced.mode = ReplacedObject::Mode::Stand;
        } else if (kind == kCarryPieceKind) {
            replaced.piece.group = replaced.group;
            replaced.piece.connectPoints = tarvo::duct::ConnectPointsOf(id);
            replaced.piece.lengthPoints = tarvo::duct::LengthPointsOf(id);
            // S122 is read as the depth for a rectangular piece; any other piece leaves the field
            // at its default.
            if (DuctCore_IsRectangularPiece(id) != 0)
                replaced.piece.depth = host::WtoF(tarvo::duct::AttrText(id, L"S122"));
            replaced.mode = ReplacedObject::Mode::Piece;
        }
    }
    (void)RuleComn_eraseAll(id);
    // The object is erased by now, so callers must work from the values kept here and not read it
    // again through its id.
    return replaced;
}

// One or two drawn section objects replacing a plan stand symbol: a new stand at its place
// spanning from the newest object's height to the far end of the old one.
void ReplaceStandInPlan(const host::ObjectIdList& drawn, const ReplacedObject& replaced,
                        const std::optional<DragLine>& dragLine, const std::wstring& code)
{
    // Needs a non-empty list, which DuctCore_CarryRouteToLinkedDrawing checks before it gets here.
    const host::ObjectId newest = drawn.back();
    const std::vector<host::Point3d> lengthPoints = tarvo::duct::LengthPointsOf(newest);
    // The height is the y of the second length point, the end the drag reached, or 0 when the
    // object has fewer than two length points.
    const double height = lengthPoints.size() >= 2 ? lengthPoints[1].y : 0.0;
    const double start = dragLine ? dragLine->start.y : height;
    // The end of the old span nearer to the drag start is where the new duct joins, so that end
    // moves to the new height and the other stays. With a span of 2500 to 2800 and a height of
    // 2000, a start at 2500 gives 2000 to 2800. With a height of 3200, a start at 2800 gives 2500
    // to 3200. At equal distance the upper end moves.
    const bool nearerLower =
        std::abs(start - replaced.span.lower) < std::abs(start - replaced.span.upper);
    const double lower = nearerLower ? height : replaced.span.lower;
    const double upper = nearerLower ? replaced.span.upper : height;
    host::ObjectId stand;
    // The replacement is made in the same form as the old stand, block or symbol. Both calls take
    // the same arguments and return the new id through the last one.
    const int made = replaced.singlePlaced
                         ? DuctCore_InsertStandBlock(replaced.rotationDeg, replaced.insertion,
                                                     newest, lower, upper, L"01", stand)
                         : DuctCore_InsertStandSymbol(replaced.rotationDeg, replaced.insertion,
                                                      newest, lower, upper, L"01", stand);
    // Either sign of failure ends the step before grouping and linking, so no link to a null id is
    // written.
    if (made != 0 || stand.IsNull())
        return;
    std::wstring groupName;
    // The new stand takes the old one's place in its route group, so later lookups of connected
    // parts in that group can find it.
    if (!replaced.group.IsNull())
        (void)RootComn_AddGroupMember(replaced.group, stand, groupName);
    // The link is written in both directions, but the direction items go only into the one from
    // the section object to the stand.
    const host::StringList items = tarvo::duct::DirectionLinkItems(code);
    (void)KxceComn_SetPlane(newest, stand, &items, tarvo::kPlaneLinkApp);
    (void)KxceComn_SetPlane(stand, newest, nullptr, tarvo::kPlaneLinkApp);
    // The section object takes over the stand's whole KX_DUCTPARA record, replacing its own; a
    // stand without that record leaves it as it was.
    if (auto para = hostutil::XDataStrings(stand, L"KX_DUCTPARA"))
        (void)hostutil::WriteXDataStrings(newest, L"KX_DUCTPARA", *para);
}

// How the section route began in the plan: on a plan straight piece (kind 1), on a plan stand
// symbol (kind 5, at its plan position) or freely.
tarvo::duct::MirrorStart MirrorStartOf(const ReplacedObject& replaced)
{
    // A replaced object of mode None leaves the start at its defaults, which stands for a free
    // start.
    tarvo::duct::MirrorStart start;
    if (replaced.mode == ReplacedObject::Mode::Piece) {
        start.kind = 1;
    } else if (replaced.mode == ReplacedObject::Mode::Stand) {
        start.kind = 5;
        start.point = replaced.insertion;
    }
    return start;
}

// Chooses by the number of drawn objects first and by the replaced object second: three or more
// are mirrored as a route, and the mode then affects only where that route starts. One or two
// replace the noted piece or stand, or without one are carried as a branch.
void CarrySectionToPlan(const host::ObjectIdList& drawn, const ReplacedObject& replaced,
                        host::ObjectId replacedId, const std::optional<DragLine>& dragLine,
                        host::ViewParams savedView, const std::wstring& code,
                        tarvo::duct::DuctPaletteModel* palette, host::Document& plan,
                        dragdata* drag)
{
    // A reference into the shared engine state, raised around the mirroring and the piece
    // replacement and reset to 0 after them. A return or a new step put between the two
    // assignments has to keep them paired.
    int& busy = tarvo::duct::DuctEngine().pieceEnd.linkedDrawingBusy;
    if (drawn.size() >= 3) {
        if (LinkedCarry().sizeChange)
            return;
        busy = 1;
        const tarvo::duct::MirrorStart start = MirrorStartOf(replaced);
        DuctCore_MirrorSectionPieces(drag, drawn, plan, code, &savedView, replacedId, nullptr,
                                     &start);
        busy = 0;
    } else if (replaced.mode == ReplacedObject::Mode::Piece) {
        busy = 1;
        const host::Point3d base = dragLine ? dragLine->start : host::Point3d();
        tarvo::duct::ReplacePieceInPlan(drawn, replaced.piece, base, code, plan);
        busy = 0;
    } else if (replaced.mode == ReplacedObject::Mode::Stand) {
        ReplaceStandInPlan(drawn, replaced, dragLine, code);
    } else {
        tarvo::duct::CarryBranchToPlan(drawn, dragLine ? dragLine->start : host::Point3d(), code,
                                       palette, plan);
    }
}

// Reads kind and VsNo once from the drawing into plain values, so that PlanObjectsToCarry can
// decide without touching the database.
std::vector<tarvo::duct::DrawnPlanObject> DescribeDrawn(const host::ObjectIdList& drawn)
{
    std::vector<tarvo::duct::DrawnPlanObject> described;
    for (host::ObjectId id : drawn)
        described.push_back({id, DuctCore_GetPartKindDetail(id), DuctCore_GetVsNo(id)});
    return described;
}

bool IsListed(const host::ObjectIdList& ids, host::ObjectId id)
{
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

// The members of the part's own route group that touch it. Group lookups search the working
// drawing, which is the linked one while the carry works there: the part's own drawing is the
// working one for the lookup.
host::ObjectIdList TouchingInOwnDrawing(host::ObjectId part)
{
    // The working database is process-wide state, so it has to be put back before returning; the
    // rest of the carry expects the linked drawing there.
    host::Database* working = host::WorkingDatabase();
    if (host::Database* own = part.GetDatabase())
        host::SetWorkingDatabase(own);
    host::ObjectIdList touching = tarvo::duct::ConnectedInGroup(
        tarvo::duct::FirstRouteGroupOfKind(part, kCarryRouteGroupKind), part);
    host::SetWorkingDatabase(working);
    return touching;
}

// Adds the parts connected to each collected part that is no straight piece, erasing their old
// section counterparts in the section drawing.
void AddConnectedParts(host::ObjectIdList& collected, host::Document& section)
{
    // A copy, because collected grows inside the loop. It also limits the search to one step: a
    // tee brings in the two pieces that touch it, but the neighbours of those pieces are not
    // visited.
    const host::ObjectIdList first = collected;
    for (host::ObjectId part : first) {
        // A straight piece brings in no neighbours; it can itself be added as the neighbour of a
        // fitting.
        if (DuctCore_GetPartKindDetail(part) == kCarryPieceKind)
            continue;
        const host::ObjectIdList touching = TouchingInOwnDrawing(part);
        for (host::ObjectId other : touching) {
            // Keeps a part from entering twice when two collected parts touch it, and leaves the
            // counterparts of parts already listed alone.
            if (IsListed(collected, other))
                continue;
            collected.push_back(other);
            host::ObjectId old;
            // The added part is drawn into the section again with the rest, so its former
            // counterpart would otherwise remain beside the new one.
            if (KxceComn_GetPlaneLink(other, section, nullptr, &old) == 0 && !old.IsNull())
                (void)RuleComn_eraseAll(old);
        }
    }
}

// A collected object running in the viewing direction ("奥行ﾀﾞｸﾄ") whose section counterpart is
// a straight piece: that piece is rebuilt against the section counterpart of each plan part it
// meets that was not carried, and the rebuilt piece names the plan object again. Each rebuild
// works on the piece the one before made.
void RebuildDepthDuctCounterparts(const host::ObjectIdList& collected, host::Document& section)
{
    bool rebuilt = false;
    for (host::ObjectId object : collected) {
        std::wstring view;
        if (DuctCore_GetDuctParaItem(object, L"断面:", view) != 0 || view != L"奥行ﾀﾞｸﾄ")
            continue;
        host::ObjectId counterpart;
        if (KxceComn_GetPlaneLink(object, section, nullptr, &counterpart) != 0 ||
            counterpart.IsNull() || DuctCore_GetPartKindDetail(counterpart) != kCarryPieceKind)
            continue;
        const host::ObjectIdList touching = TouchingInOwnDrawing(object);
        // Carried neighbours are skipped, since their section objects have just been made together
        // with this one; neighbours without a counterpart give nothing to rebuild against.
        for (host::ObjectId other : touching) {
            host::ObjectId against;
            if (IsListed(collected, other) ||
                KxceComn_GetPlaneLink(other, section, nullptr, &against) != 0 || against.IsNull())
                continue;
            host::ObjectIdList made;
            {
                // Lives just for the rebuild call: the inner braces end it before the link is
                // written, and a failed rebuild leaves through the same scope.
                const tarvo::duct::PieceModeCleared modeCleared;
                if (!tarvo::duct::ReplacePieceInSection(counterpart, against, made) || made.empty())
                    continue;
            }
            (void)KxceComn_SetPlane(object, made.front(), nullptr, tarvo::kPlaneLinkApp);
            // The next neighbour must work on the new piece. With two uncarried neighbours the
            // first rebuild turns c0 into c1 and the second turns c1 into c2, and the plan object
            // ends up linked to c2.
            counterpart = made.front();
            rebuilt = true;
        }
    }
    if (rebuilt)
        KxceComn_RefreshWorkingDocDisplay();
}

void CarryPlanToSection(const host::ObjectIdList& drawn, host::Document& section,
                        const tarvo::duct::DuctPaletteModel* palette, const std::wstring& code)
{
    host::ObjectIdList collected =
        tarvo::duct::PlanObjectsToCarry(DescribeDrawn(drawn), LinkedCarry());
    // An ordinary result and no failure: a route of several objects ending in a stand symbol with
    // none of the carry flags set selects nothing.
    if (collected.empty())
        return;
    AddConnectedParts(collected, section);
    // Runs after the neighbours are added, so it filters them as well. On a stand join, fittings,
    // equipment and kinds 51 to 53 that already hold a plane handle drop out; pieces and kind 5
    // symbols stay in any case.
    if (LinkedCarry().standJoin)
        std::erase_if(collected, [](host::ObjectId id) {
            const int kind = DuctCore_GetPartKindDetail(id);
            return kind != kCarryPieceKind && kind != kCarryStandKind &&
                   !tarvo::PlaneHandleOf(id).empty();
        });
    const tarvo::duct::CarriedDirection direction =
        tarvo::duct::SectionDirectionOfPlanRoute(code, tarvo::duct::DuctEngine().baseAngleDeg);
    tarvo::duct::MakeDuctSectionFromPlan(collected, direction.code, direction.angleDeg);
    RebuildDepthDuctCounterparts(collected, section);
    // Tested again after the list has been handed on, because front() below needs an element.
    if (collected.empty())
        return;
    // A whole-route carry keeps the last linked point it found and centres on that, without
    // choosing an object to show or drawing a level line.
    if (LinkedCarry().wholeRoute) {
        (void)host::CentreCurrentViewOn(LinkedCarry().lastLinkedPoint);
        return;
    }
    // The first collected object is the fallback; the first straight piece, or kind 10 part whose
    // name begins with RBHPRR-, takes precedence.
    host::ObjectId shown = collected.front();
    for (host::ObjectId id : collected) {
        const int kind = DuctCore_GetPartKindDetail(id);
        if (kind == kCarryPieceKind ||
            (kind == 10 && host::StartsWithCaseless(tarvo::duct::PartNameOf(id), L"RBHPRR-"))) {
            shown = id;
            break;
        }
    }
    host::Point3d point;
    host::ObjectId counterpart;
    // Both fields change together and only when the link is found. DuctCore_SyncLinkedDrawing
    // reads them after the carry when the current drawing is a section.
    if (KxceComn_GetPlaneLink(shown, section, &point, &counterpart) == 0) {
        LinkedCarry().lastLinkedObject = counterpart;
        LinkedCarry().lastLinkedPoint = point;
    }
    (void)host::CentreCurrentViewOn(point);
    const double interval =
        palette != nullptr
            ? host::WtoF(palette->FieldText(tarvo::duct::DuctPaletteField::LevelInterval))
            : 0.0;
    // The cast drops the fraction of the route height: 2450.7 becomes 2450.
    KxceComn_DrawSectionLevelLine(point, static_cast<int>(tarvo::duct::DuctEngine().routeHeight),
                                  interval, &section);
}

}  // namespace

namespace tarvo::duct {

StandSpan ReplacedStandSpan(const std::wstring& levelText, const std::wstring& riseText,
                            double dragStartHeight, double dragEndHeight)
{
    StandSpan span;
    if (!levelText.empty())
        span.lower = host::WtoF(levelText);
    else
        span.lower =
            dragStartHeight >= kStandStartSwitchHeight ? kStandLowerFromHigh : kStandLowerFromLow;
    const double rise = host::WtoF(riseText);
    // With neither text present, a drag from 2000 to 500 gives a lower end of -1200 and an upper
    // end of -1200 + 2000 - 500 = 300. A drag from 1000 to 400 gives 4000 and 4600.
    span.upper = rise != 0.0 ? span.lower + rise : span.lower + dragStartHeight - dragEndHeight;
    return span;
}

CarriedDirection SectionDirectionOfPlanRoute(const std::wstring& code, double baseAngleDeg)
{
    // Code A at 30 degrees becomes F at -30, while A at 0 stays A and B at 30 stays B at 0.
    if ((code == L"A" || code == L"F") && baseAngleDeg != 0.0)
        return {L"F", -baseAngleDeg};
    return {code, 0.0};
}

host::ObjectIdList PlanObjectsToCarry(const std::vector<DrawnPlanObject>& drawn,
                                      const LinkedCarryState& flags)
{
    host::ObjectIdList collected;
    if (drawn.empty())
        return collected;
    const DrawnPlanObject& newest = drawn.back();
    // Comes before the stand symbol test, so a lone stand symbol is carried even with no flag set.
    if (drawn.size() == 1)
        return {newest.id};
    if (IsStandSymbolKind(newest.kind)) {
        if (flags.wholeRoute) {
            for (const DrawnPlanObject& object : drawn)
                collected.push_back(object.id);
        } else if (flags.equipmentRiserCommit) {
            // Searched from the end, so with several equipment parts the one nearest the stand is
            // taken; it goes to the front of the result.
            for (auto it = drawn.rbegin(); it != drawn.rend(); ++it)
                if (it->kind == kCarryEquipmentKind) {
                    collected.push_back(it->id);
                    break;
                }
            const std::size_t count = newest.kind == kCarryElbowStandKind ? 3 : 2;
            // Guards the unsigned subtraction: two objects with a count of 3 start at 0 instead of
            // wrapping round. For kinds 0, 1, 1, 1, 51 the start is 2, and the result is the
            // equipment followed by the last three.
            const std::size_t first = drawn.size() > count ? drawn.size() - count : 0;
            // The equipment may lie among the newest objects as well, as in kinds 0, 1, 51, so ids
            // already collected are left out.
            for (std::size_t i = first; i < drawn.size(); ++i)
                if (std::find(collected.begin(), collected.end(), drawn[i].id) == collected.end())
                    collected.push_back(drawn[i].id);
        } else if (flags.reconstructCommit || flags.standJoin) {
            collected.push_back(newest.id);
        }
        return collected;
    }
    // The test uses i before lowering it, so the body starts at the second newest object and ends
    // at index 0 without wrapping. For kinds 1, 0, 5, 3 (VsNo 5), 1 it takes the tee, passes the
    // 5, takes the equipment and stops at the first piece; the result is tee, equipment, newest.
    for (std::size_t i = drawn.size() - 1; i-- > 0;) {
        const DrawnPlanObject& object = drawn[i];
        if (object.kind == kCarryStandKind)
            continue;
        const bool taken = object.kind == kCarryEquipmentKind || IsRiserStandKind(object.kind) ||
                           (object.kind == kCarryTeeKind && (object.vsNo == 5 || object.vsNo == 6));
        if (!taken)
            break;
        collected.push_back(object.id);
    }
    collected.push_back(newest.id);
    return collected;
}

}  // namespace tarvo::duct

void DuctCore_SyncLinkedDrawing(const host::ObjectIdList& drawn,
                                tarvo::duct::DuctPaletteModel* palette, const std::wstring* handle,
                                int mode, host::ObjectIdList* out)
{
    using tarvo::duct::LinkedCarry;
    if (palette != nullptr &&
        (palette->m_stored3dRotation[0] != 0.0 || palette->m_stored3dRotation[1] != 0.0))
        return;
    // Taken before the carry, which makes the other drawing current for its duration; the role
    // test after it must refer to the drawing the user draws in.
    host::Document* current = host::DocumentManager::Get().Current();
    if (CSecCtrl::FindPlanOfDocument(nullptr, current) == 0)
        return;
    DuctCore_CarryRouteToLinkedDrawing(drawn, palette, handle, mode, out);
    // The linked fields are copied even when the carry ended early. Unless the whole-route flag is
    // set they then hold a null object, because the carry clears it first.
    if (CSecCtrl::IsSectionDocument(current)) {
        LinkedCarry().pairLastObject = LinkedCarry().lastLinkedObject;
        LinkedCarry().pairLastPoint = LinkedCarry().lastLinkedPoint;
        return;
    }
    if (drawn.empty())
        return;
    const host::ObjectId newest = drawn.back();
    host::Point3d point;
    if (DuctCore_GetPartKindDetail(newest) == kCarryPieceKind) {
        host::Point3d start;
        (void)RuleComn_rootPoint(newest, start, point, false);
    } else {
        (void)RootComn_GetOriginPoint(newest, point);
    }
    LinkedCarry().pairLastObject = newest;
    LinkedCarry().pairLastPoint = point;
}

void DuctCore_CarryRouteToLinkedDrawing(const host::ObjectIdList& drawn,
                                        tarvo::duct::DuctPaletteModel* palette,
                                        const std::wstring* handle, int mode,
                                        host::ObjectIdList* out)
{
    using tarvo::duct::LinkedCarry;
    // A whole-route carry must not change which object counts as last linked, so the id is kept
    // here and put back at the end. Any other carry starts from null, so a result from an earlier
    // route cannot be mistaken for this one's.
    const host::ObjectId keptLinked = LinkedCarry().lastLinkedObject;
    if (!LinkedCarry().wholeRoute)
        LinkedCarry().lastLinkedObject = host::ObjectId();
    host::Document* current = host::DocumentManager::Get().Current();
    host::Document* linked = nullptr;
    if (drawn.empty() || !CSecCtrl::GetPlanRecord(current, linked))
        return;
    const bool inSection = CSecCtrl::GetDocumentRole(current) == CSecCtrl::kSectionDrawingRole;
    const std::optional<DragLine> dragLine = DragLineOf(palette);
    // Drawn before the partner scope opens, while the section is still the current drawing.
    if (inSection && dragLine && palette != nullptr)
        KxceComn_DrawSectionLevelLine(
            dragLine->start, static_cast<int>(dragLine->start.y),
            host::WtoF(palette->FieldText(tarvo::duct::DuctPaletteField::LevelInterval)), current);
    const std::wstring code = tarvo::duct::PaletteDirectionCode();

    // Makes the linked drawing current and locks it until the function returns, so every return
    // below also ends the scope. Role, drag line and direction code are read above it for that
    // reason.
    tarvo::PartnerDocumentScope scope(*linked);
    if (!scope.IsOpen())
        return;
    host::ObjectId replacedId;
    // Resolved before TakeReplacedObject erases the object, because the mirroring still takes the
    // id as an argument.
    if (handle != nullptr)
        replacedId = tarvo::IdOfHandleText(linked->GetDatabase(), *handle);
    const ReplacedObject replaced =
        TakeReplacedObject(*linked, handle, inSection, drawn.size(), dragLine);
    // The view of the linked drawing, since the scope has already made that one current.
    host::ViewParams savedView = host::CurrentView();
    DuctCore_SetViewRecord(savedView);
    // Borrowed from the palette's drag, which keeps ownership; null without a palette or a drag.
    dragdata* drag =
        palette != nullptr && palette->m_pDrag != nullptr ? &palette->m_pDrag->Data() : nullptr;
    // The one path that hands on out; the others leave the caller's list untouched. The object the
    // handle names has already been erased by this point.
    if (inSection && mode == 2) {
        DuctCore_LinkSectionRouteToPlan(drag, drawn, palette, *linked, code, out);
        return;
    }
    if (inSection)
        CarrySectionToPlan(drawn, replaced, replacedId, dragLine, savedView, code, palette, *linked,
                           drag);
    else
        CarryPlanToSection(drawn, *linked, palette, code);
    if (LinkedCarry().wholeRoute)
        LinkedCarry().lastLinkedObject = keptLinked;
}

void DuctCore_EraseLinkedCounterpart(host::ObjectId object)
{
    tarvo::PartnerDocumentScope scope;
    if (!scope.IsOpen())
        return;
    host::ObjectId counterpart;
    if (KxceComn_GetPlaneLink(object, *scope.Partner(), nullptr, &counterpart) != 0 ||
        counterpart.IsNull())
        return;
    // Neighbours first: they are found through the counterpart and its group, so erasing the
    // counterpart earlier would lose them.
    EraseConnectedOfKinds(tarvo::duct::FirstRouteGroupOfKind(counterpart, kCarryRouteGroupKind),
                          counterpart, IsPiece);
    (void)RuleComn_eraseAll(counterpart);
    // Done while the scope is still open, so the erased objects disappear from the partner's
    // window before the previous drawing is current again.
    scope.Partner()->FlushGraphics();
    scope.Partner()->UpdateDisplay();
}
