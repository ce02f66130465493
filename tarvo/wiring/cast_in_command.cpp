// KX_WIRING_PIPE: the pick, the drag set-up, the cuts at the placed parts and the re-typing.
#include "tarvo/wiring/cast_in_command.h"

#include "hostutil/drag/drag.h"
#include "kxcomn/data/attribute_data.h"
#include "kxcomn/data/layer_names.h"
#include "kxcomn/data/part_blocks.h"
#include "kxcomn/data/route/connect_points.h"
#include "kxcomn/data/route/part_groups.h"
#include "kxcomn/data/route/route_geometry_rules.h"
#include "kxcomn/data/route_block_display.h"
#include "tarvo/common/hide/layer_locks.h"
#include "tarvo/common/routines/pick_routines.h"
#include "tarvo/wiring/wiring_kind.h"
#include "tarvo/duct/core/dialog_controls.h"
#include "tarvo/duct/parts/connected_parts.h"
#include "tarvo/common/routines/pipe_common.h"
#include "tarvo/common/routines/route_part_geometry.h"
#include "tarvo/wiring/cast_in_cut.h"
#include "tarvo/wiring/cast_in_drag.h"
#include "tarvo/wiring/wiring_cast_in.h"
#include "tarvo/wiring/wiring_palette_host.h"
#include "tarvo/wiring/wiring_rework_commands.h"
#include "tarvo/wiring/wiring_view.h"
#include "tarvo/wiring/wiring_view_ids.h"

#include "host/base/numbers.h"
#include "host/base/text.h"
#include "host/db/database.h"
#include "host/db/entities/block_reference.h"
#include "host/db/group.h"
#include "host/db/layer_record.h"
#include "host/db/open.h"
#include "host/editor/command_line.h"
#include "host/geom/angles.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

namespace tarvo::wiring {
namespace {

namespace ids = view_ids;
namespace ctl = tarvo::duct::controls;

// Has to equal kCutRouteKind of the cut: the part is added to the group of that kind there, and
// the re-typing looks the group up by it here.
constexpr int kCastInRouteKind = 3;
constexpr int kCastInStraightPiece = 1;
// A distance in drawing units. It lets a probe point lie slightly beside a piece, while
// kCastInMeets asks for practically the same point.
constexpr double kCastInOnPiece = 0.1;
constexpr double kCastInMeets = 1e-8;
// How far behind a part the side to be re-typed is probed, against the part's own direction.
constexpr double kCastInRearOffset = 100.0;
constexpr wchar_t kCastInPickPrompt[] = L"\n配線を選択:";
constexpr wchar_t kCastInDragPrompt[] = L"打込配管配置";
constexpr wchar_t kCastInFlipText[] = L"反転(R)";  // 1297
constexpr wchar_t kCastInUse[] = L"天井隠ぺい";    // 1295

// The result of the call is dropped, so a piece that yields nothing comes back as a short or empty
// list; callers check the size before they index it.
std::vector<host::Point3d> PiecePointsOfCastIn(host::ObjectId piece)
{
    std::vector<host::Point3d> points;
    (void)KxComn_GetConnectPoint(piece, points, KXCONECT_LAYER.c_str(), nullptr);
    return points;
}

// Measures against the segment, not its endless line. A piece from (0,0) to (1000,0) holds
// (500,0.05) and (1000.05,0), but not (500,0.2). A null or erased piece and one with fewer than
// two points hold nothing.
bool CastInPieceHolds(host::ObjectId piece, const host::Point3d& point)
{
    if (piece.IsNull() || piece.IsErased())
        return false;
    const std::vector<host::Point3d> ends = PiecePointsOfCastIn(piece);
    return ends.size() >= 2 && SegmentHolds(ends[0], ends[1], point, kCastInOnPiece);
}

bool IsStraightCastInPiece(host::ObjectId id)
{
    return !id.IsNull() && !id.IsErased() && PipeComn_PgetPartsType(id) == kCastInStraightPiece;
}

// The last straight piece of the candidates holding the point, else the first holding one of the
// alternatives; null when none does.
host::ObjectId CastInPieceAt(const host::ObjectIdList& candidates, const host::Point3d& point,
                             const std::vector<host::Point3d>& alternatives)
{
    // Backwards, because a cut appends its second new piece at the end of the candidates, so that
    // one is tried before older pieces.
    for (auto it = candidates.rbegin(); it != candidates.rend(); ++it)
        if (IsStraightCastInPiece(*it) && CastInPieceHolds(*it, point))
            return *it;
    // The point lies on no piece: the alternatives, here the part's own connection points, are
    // tried from the front.
    for (const host::ObjectId id : candidates)
        if (IsStraightCastInPiece(id))
            for (const host::Point3d& alternative : alternatives)
                if (CastInPieceHolds(id, alternative))
                    return id;
    return {};
}

// The part's position, rotation and connection points.
struct PlacedCastIn {
    host::Point3d position;
    // In radians, as the block reference gives it; CastInOffset feeds it straight to cos and sin.
    double rotationRad = 0.0;
    std::vector<host::Point3d> ends;
};

// Reads the part back from the drawing after the drag, so later steps work with where it really
// ended up.
std::optional<PlacedCastIn> PlacedCastInOf(host::ObjectId part)
{
    PlacedCastIn placed;
    {
        auto reference = host::OpenForRead<host::BlockReference>(part);
        if (!reference)
            return std::nullopt;
        placed.position = reference->Position();
        placed.rotationRad = reference->RotationRad();
    }
    placed.ends = PiecePointsOfCastIn(part);
    // A result is given only with two connection points, so its users index ends[0] and ends[1]
    // without a check.
    if (placed.ends.size() < 2)
        return std::nullopt;
    return placed;
}

// A negative distance goes behind the part: at (1000,0) with rotation 0 and -100 the result is
// (900,0). At rotation pi it is (1100,0). The height of the position is kept.
host::Point3d CastInOffset(const PlacedCastIn& part, double distance)
{
    return part.position + host::Vector3d(std::cos(part.rotationRad) * distance,
                                          std::sin(part.rotationRad) * distance, 0.0);
}

bool CastInMeets(const host::Point3d& a, const host::Point3d& b)
{
    return a.DistanceTo(b) < kCastInMeets;
}

// The new piece on the first part's rear side.
host::ObjectId RearPieceOfFirstCut(const host::ObjectIdList& made, const PlacedCastIn& part)
{
    const host::Point3d rear = CastInOffset(part, -kCastInRearOffset);
    // The guess when no other test decides. The caller has made sure that there is at least one
    // new piece.
    host::ObjectId chosen = made.size() > 1 ? made[1] : made[0];
    // The first new piece that holds the probe point replaces the guess; the connection point
    // tests below may still overrule it.
    for (const host::ObjectId id : made)
        if (CastInPieceHolds(id, rear)) {
            chosen = id;
            break;
        }
    const host::Point3d& c0 = part.ends[0];
    // True when the piece begins at the part's first connection point; the order of the piece's
    // own points matters here.
    const auto starts = [&](host::ObjectId id) {
        const std::vector<host::Point3d> ends = PiecePointsOfCastIn(id);
        return !ends.empty() && CastInMeets(c0, ends[0]);
    };
    // Looser than the test above: either end of the piece may lie at the part's first connection
    // point.
    const auto touches = [&](host::ObjectId id) {
        const std::vector<host::Point3d> ends = PiecePointsOfCastIn(id);
        return ends.size() >= 2 && (CastInMeets(c0, ends[0]) || CastInMeets(c0, ends[1]));
    };
    // With one new piece there is nothing to choose, and made[1] must not be read.
    if (made.size() == 1) {
        if (starts(made[0]))
            chosen = made[0];
        return chosen;
    }
    // The distances of the part's two connection points from its position tell which new piece to
    // test. With 20 and 30 both are away and the first is nearer, so made[0] is tested; with 0 and
    // 50 one is at the position, so made[1] is. If the tested piece does not meet the first
    // connection point, the choice of the probe stands.
    const double i = part.position.DistanceTo(part.ends[0]);
    const double j = part.position.DistanceTo(part.ends[1]);
    const bool apart = i > kCastInMeets && j > kCastInMeets;
    // Both ends away from the position: the nearer connection point decides; one at it: the other.
    const bool secondSide = apart ? j <= i : i <= j;
    if (secondSide) {
        if (starts(made[1]))
            chosen = made[1];
    } else if (touches(made[0])) {
        chosen = made[0];
    }
    return chosen;
}

// The new piece behind the second part along its own direction, else the last new piece.
host::ObjectId RearPieceOfSecondCut(const host::ObjectIdList& made, const PlacedCastIn& part)
{
    // Uses the second part's own rotation. Its preview starts turned by 180 degrees against the
    // first, so the rear is normally the other way along the wire.
    const host::Point3d rear = CastInOffset(part, -kCastInRearOffset);
    for (const host::ObjectId id : made)
        if (CastInPieceHolds(id, rear))
            return id;
    return made.back();
}

// Returns a copy of the ids, so the group is closed again before its members are worked on; a
// group that cannot be opened gives an empty list.
host::ObjectIdList CastInGroupMembers(host::ObjectId group)
{
    auto opened = host::OpenForRead<host::Group>(group);
    return opened ? opened->AllEntityIds() : host::ObjectIdList{};
}

// The wiring of the marked side: the group members connected to the rear pieces, re-typed with
// the palette's kind against the first.
void RetypeCastInSide(host::ObjectId rear, host::ObjectId secondRear)
{
    CWiringView* palette = WiringPalette();
    if (palette == nullptr || rear.IsNull())
        return;
    // The first rear piece leads. If it is in no route group, the second takes over as the
    // reference and is emptied, so that it is not collected twice.
    host::ObjectId group = RootComn_GetRootGroups2(rear, kCastInRouteKind);
    if (group.IsNull() && !secondRear.IsNull()) {
        rear = secondRear;
        secondRear = {};
        group = RootComn_GetRootGroups2(rear, kCastInRouteKind);
    }
    if (group.IsNull())
        return;
    const host::ObjectIdList members = CastInGroupMembers(group);
    // The list goes in holding all members of the group and comes back as those connected to the
    // rear piece. It therefore has to start as a copy, since the second collection needs the full
    // list again.
    host::ObjectIdList side = members;
    DuctView_CollectConnectedParts(rear, side);
    if (!secondRear.IsNull()) {
        host::ObjectIdList more = members;
        DuctView_CollectConnectedParts(secondRear, more);
        // The two sides may overlap; a piece reached from both is entered once, so it is re-typed
        // once.
        for (const host::ObjectId id : more)
            if (std::find(side.begin(), side.end(), id) == side.end())
                side.push_back(id);
    }
    // The specification, height and radius are read from the palette now, after the drag, so a
    // change made while dragging counts.
    RetypeWiringPieces(rear, side, palette->m_strSpecCsv, palette->Item(ids::kHeight).Text(),
                       host::WtoF(palette->Item(ids::kRadius).Text()));
}

// The cuts at the placed parts and the re-typing of the marked side.
void FinishCastIn(CastInPlacement& record, host::ObjectId picked)
{
    // Needs at least one placed part, which WiringPipeCommand checks before the call.
    const std::optional<PlacedCastIn> first = PlacedCastInOf(record.placed[0]);
    if (!first)
        return;
    // The picked piece is cut only if it holds the point 100 behind the part. The drag may have
    // snapped the part to another piece of the wire, and then the candidates are searched at the
    // part itself.
    const host::Point3d rear = CastInOffset(*first, -kCastInRearOffset);
    host::ObjectId cut;
    if (IsStraightCastInPiece(picked) && CastInPieceHolds(picked, rear))
        cut = picked;
    else
        cut = CastInPieceAt(record.candidates, first->position, first->ends);
    if (cut.IsNull())
        return;
    // The cut also brings the candidates up to date: the old piece gives way to the new ones,
    // which the search for the second part relies on.
    const host::ObjectIdList made = CutWireAtCastInPart(cut, record.placed[0], record.candidates);
    if (made.empty())
        return;
    const host::ObjectId firstRear = RearPieceOfFirstCut(made, *first);

    // Stays null when only one part was placed, and RetypeCastInSide then works from the first
    // side alone.
    host::ObjectId secondRear;
    if (record.placed.size() > 1) {
        const std::optional<PlacedCastIn> second = PlacedCastInOf(record.placed[1]);
        if (!second)
            return;
        host::ObjectId secondCut;
        // The pieces of the first cut come first, newest first, since the second part may stand on
        // one of them; only then is the rest of the wire searched.
        for (auto it = made.rbegin(); it != made.rend() && secondCut.IsNull(); ++it)
            if (CastInPieceHolds(*it, second->position))
                secondCut = *it;
        if (secondCut.IsNull())
            secondCut = CastInPieceAt(record.candidates, second->position, second->ends);
        if (secondCut.IsNull())
            return;
        const host::ObjectIdList madeSecond =
            CutWireAtCastInPart(secondCut, record.placed[1], record.candidates);
        // When the second cut makes nothing, the work ends here: the first cut remains and no
        // wiring is re-typed.
        if (madeSecond.empty())
            return;
        secondRear = RearPieceOfSecondCut(madeSecond, *second);
    }
    // A piece the second cut replaced is gone; its side is found from the second part.
    RetypeCastInSide(firstRear.IsErased() ? secondRear : firstRear,
                     firstRear.IsErased() ? host::ObjectId{} : secondRear);
}

// The picked piece's first two connection points turned into the part's direction.
double CastInStartAngleRad(const std::vector<host::Point3d>& points)
{
    // RuleComn_getIntAngle gives degrees and the preview wants radians; without two points the
    // part starts unrotated.
    return points.size() < 2 ? 0.0 : host::DegToRad(RuleComn_getIntAngle(points[0], points[1]));
}

std::wstring CurrentCastInLayer()
{
    host::Database* db = host::WorkingDatabase();
    // Layer "0" exists in every drawing, so it serves when the current layer cannot be read.
    if (db == nullptr)
        return L"0";
    auto layer = host::OpenForRead<host::LayerRecord>(db->CurrentLayer());
    return layer ? layer->Name() : std::wstring(L"0");
}

// The preview part made from the part drawing at the pick point; null when it cannot be made.
std::unique_ptr<host::BlockReference> MakeCastInPreview(const std::wstring& drawing,
                                                        const host::Point3d& at, double angleRad)
{
    host::Entity* made = nullptr;
    if (KxComn_makeDxfEntity2(&made, drawing.c_str(), L"KK", at, 0) != 0 || made == nullptr)
        return nullptr;
    // Owned from here on, so each early return below disposes of the entity.
    std::unique_ptr<host::Entity> owned(made);
    // The type is tested before the ownership is released; the cast below relies on it.
    if (host::Cast<host::BlockReference>(owned.get()) == nullptr)
        return nullptr;
    std::unique_ptr<host::BlockReference> reference(
        static_cast<host::BlockReference*>(owned.release()));
    (void)reference->SetLinetype(L"CONTINUOUS");
    (void)reference->SetLayer(CurrentCastInLayer());
    host::Entity* shown = reference.get();
    (void)KxComn_UpDateSingleDoubleEntity(shown, 0);
    (void)reference->SetRotationRad(angleRad);
    (void)reference->SetScaleFactors(host::Scale3d(CastInDisplayScale()));
    return reference;
}

// Selects the first entry equal to the text, ignoring case. An empty text or one not in the list
// leaves the selection alone. With always set, an entry that is already selected is selected and
// announced again.
void ChooseCastInEntry(CWiringView& palette, int listId, const std::wstring& text, bool always)
{
    if (text.empty())
        return;
    const host::WindowHandle list = palette.Item(listId);
    for (int i = 0; i < ctl::Count(list); ++i) {
        if (!host::EqualCaseless(ctl::ItemText(list, i), text))
            continue;
        if (always || ctl::Selection(list) != i) {
            ctl::Select(list, i);
            ctl::AnnounceSelection(palette.Handle(), listId, list);
        }
        return;
    }
}

}  // namespace

// Runs inside the pick, so accepting a piece already changes the palette, before the command goes
// on. Without a palette a straight piece is still accepted.
int PickCastInConduitWire(host::ObjectId object, const host::Point3d& /*pick*/, void* /*data*/)
{
    if (!IsStraightCastInPiece(object))
        return 1;
    CWiringView* palette = WiringPalette();
    if (palette == nullptr)
        return 0;
    // Fields 1 and 2 of the link record are the category and division. They are chosen and
    // announced in that order, ahead of the use, so each list is searched only after the choices
    // before it were announced.
    const auto fields = routeedit::LinkFields(object);
    if (fields && fields->size() > 2) {
        ChooseCastInEntry(*palette, ids::kCategory, (*fields)[1], false);
        ChooseCastInEntry(*palette, ids::kDivision, (*fields)[2], false);
    }
    // Announced even when this use is already selected, so the palette handles it after the
    // category and division in any case.
    ChooseCastInEntry(*palette, ids::kUse, kCastInUse, true);
    const std::wstring note = CAttributeData().GetValueAttID(object, L"S002");
    const host::WindowHandle notes = palette->Item(ids::kNote);
    if (!note.empty() && note != notes.Text()) {
        // A note missing from the list is added and then selected. The placeholder "-" is selected
        // if the list has it, but never added.
        int index = ctl::FindExact(notes, note);
        if (index < 0 && note != L"-")
            index = ctl::Add(notes, note);
        if (index >= 0) {
            ctl::Select(notes, index);
            ctl::AnnounceSelection(palette->Handle(), ids::kNote, notes);
        }
    }
    return 0;
}

// Checks everything that can fail (pick, conduit table, layer lock, part drawing, preview) before
// the drag starts, so an early return leaves the drawing uncut. The cuts and the re-typing come
// only after the drag is over.
void WiringPipeCommand()
{
    (void)EnsureWiringPalette();
    CWiringView* palette = WiringPalette();
    if (palette == nullptr)
        return;
    host::ObjectIdList picked;
    std::vector<host::Point3d> pickPoints;
    if (KxceComn_PickLinkedObjects(kCastInPickPrompt, picked, {kCastInRouteKind}, 1, true, 1,
                                   &PickCastInConduitWire, nullptr,
                                   &pickPoints) != host::Status::Normal ||
        picked.empty() || picked[0].IsNull() || picked[0].IsErased())
        return;
    const host::ObjectId piece = picked[0];
    const host::Point3d pickPoint = pickPoints.empty() ? host::Point3d{} : pickPoints[0];
    host::ObjectIdList wire = WireOf(piece);

    const std::optional<std::wstring> table = CastInConduitTable();
    if (!table || KxceComn_CheckEntityLayerLock(piece, false) != 0)
        return;
    const std::optional<std::wstring> drawing = CastInDrawingOfTable(*table);
    if (!drawing)
        return;
    const std::vector<host::Point3d> ends = PiecePointsOfCastIn(piece);
    std::unique_ptr<host::BlockReference> preview =
        MakeCastInPreview(*drawing, pickPoint, CastInStartAngleRad(ends));
    if (!preview)
        return;

    // Shared with the drag callbacks through the user data pointer, so it has to outlive the drag.
    // They fill in the placed parts and move piece and piecePoints on to the piece under the
    // cursor.
    CastInPlacement record;
    record.piecePoints = ends;
    record.piece = piece;
    record.partTable = *table;
    // Each piece is entered once. The cut replaces only the first match of the old piece, so a
    // second entry would remain and name a piece that is gone.
    for (const host::ObjectId id : wire)
        if (std::find(record.candidates.begin(), record.candidates.end(), id) ==
            record.candidates.end())
            record.candidates.push_back(id);
    // Made equal to the record's table, so the first cursor movement does not take the palette for
    // changed and swap the preview.
    palette->m_strConduitCsv = *table;

    {
        // The block ends the drag object's life before the cuts below begin.
        CDrag drag;
        drag.DistEnabled(1, 1.0, 1, 0.0, 0.0, 0, nullptr, 1);
        (void)drag.Append(preview.release());
        drag.AddOption(L"R", kCastInFlipText);
        drag.SetOptionFunc(&ConduitPartOption);
        // Raised just around the drag loop, so CastInDragRunning answers true only while the loop
        // runs.
        SetCastInDragRunning(true);
        (void)drag.Dynamic(kCastInDragPrompt, &PlaceConduitPart, &CancelConduitPart,
                           &SnapConduitPart, nullptr, &record, nullptr);
        SetCastInDragRunning(false);
    }
    // The drag ended with nothing placed: the wire stays uncut.
    if (record.placed.empty())
        return;
    FinishCastIn(record, piece);
}

}  // namespace tarvo::wiring
