// The route stretch preview: the connection tree of the picked piece, its temporary copies and
// the drag that moves them. The drawing's own objects are only hidden and shown again.
#include "tarvo/app/route_stretch.h"
#include "tarvo/common/routines/part_reads.h"
#include "tarvo/app/route_stretch_preview.h"

#include "tarvo/common/records/program_blocks.h"
#include "tarvo/common/routines/shared_routines.h"
#include "tarvo/common/routines/pipe_common.h"

#include "hostutil/drag/drag.h"
#include "hostutil/xdata_core.h"
#include "kxcomn/data/layer_names.h"
#include "kxcomn/data/route/connected_parts.h"
#include "kxcomn/data/route/route_geometry_rules.h"
#include "kxcomn/data/route/route_line_blocks.h"

#include "host/db/entities/block_reference.h"
#include "host/db/group.h"
#include "host/db/entities/line.h"
#include "host/db/entities/point_entity.h"
#include "host/db/open.h"
#include "host/editor/document.h"
#include "host/editor/document_manager.h"
#include "host/editor/selection.h"
#include "host/editor/sysvars.h"
#include "host/db/world_draw.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>
#include <vector>

namespace tarvo {

namespace {

// Previews a sideways move of one route piece together with what is connected to it. BuildContext
// collects the members of the piece's groups, and Expand turns them into a tree of joints, each
// with temporary copies. For every cursor sample the move since the last sample is worked out and
// Place carries it down the tree from joint 0, shifting copies until it meets a piece not in line
// with the root, which PlaceStretched lengthens or shortens instead. All of this runs on one
// StretchContext, and the parts hidden on the way must be shown again by ShowAgain at the end.
constexpr int kRoutePiece = 1;

struct RtJoint {
    int side = -1;  // -1 undecided, 0 first end touches the parent, 1 second end
    host::ObjectId id;
    // Indices into StretchContext::joints rather than pointers, since that vector reallocates
    // while the tree is being built.
    std::vector<int> children;
    // Owned here and moved in place, so they carry the sum of all samples so far; the drawing's
    // part keeps its old position.
    std::vector<std::unique_ptr<host::Entity>> copies;
};

struct StretchContext {
    // Joint 0 is the picked piece, the root from which each sample starts.
    std::vector<RtJoint> joints;
    // Follows the drag: after each sample it is the point the copies have been moved to. The start
    // and end below stay as they were, since they serve only for the root's direction and the
    // first base.
    host::Point3d base;
    host::Point3d start;
    host::Point3d end;
};

// A part that cannot be opened for write is passed over without notice.
void SetPartVisible(host::ObjectId id, bool visible)
{
    if (auto entity = host::OpenForWrite<host::Entity>(id))
        (void)entity->SetVisible(visible);
}

// A route piece previews through its exploded geometry, any other part through one clone.
std::vector<std::unique_ptr<host::Entity>> CopiesOf(host::ObjectId id)
{
    std::vector<std::unique_ptr<host::Entity>> copies;
    auto reference = host::OpenForRead<host::BlockReference>(id);
    if (!reference)
        return copies;
    // Exploding gives the piece's lines and marker points as separate entities, which lets
    // PlaceStretched move one end and leave the other.
    if (PipeComn_PgetPartsType(id) == kRoutePiece) {
        (void)reference->Explode(copies);
    } else if (auto copy = reference->TransformedCopy(host::Matrix3d::Identity())) {
        copies.push_back(std::move(*copy));
    }
    return copies;
}

int JointOf(const StretchContext& context, host::ObjectId id)
{
    for (std::size_t i = 0; i < context.joints.size(); ++i)
        if (context.joints[i].id == id)
            return static_cast<int>(i);
    return -1;
}

// Makes no check for an id already present; Expand looks a part up with JointOf before it adds it.
int AppendJoint(StretchContext& context, host::ObjectId id)
{
    RtJoint joint;
    joint.id = id;
    joint.copies = CopiesOf(id);
    context.joints.push_back(std::move(joint));
    return static_cast<int>(context.joints.size()) - 1;
}

void Expand(StretchContext& context, host::ObjectId part, host::ObjectIdList& candidates)
{
    // The root is not in the tree yet and is added here; a child was already added by its parent's
    // call and is only looked up.
    int index = JointOf(context, part);
    if (index < 0)
        index = AppendJoint(context, part);
    host::ObjectIdList connected;
    (void)RootComn_GetConnectBlock4(candidates, part, connected, 0, 0);
    // Taking the part out of the shared list keeps its children from finding it again and leading
    // the recursion back. All occurrences go, as a part that is in several groups was collected
    // more than once.
    candidates.erase(std::remove(candidates.begin(), candidates.end(), part), candidates.end());
    for (const host::ObjectId next : connected) {
        // Appending may move the joints, so the parent is reached by index afterwards and no
        // reference to it is held across the call.
        const int child = AppendJoint(context, next);
        context.joints[static_cast<std::size_t>(index)].children.push_back(child);
    }
    // A second loop, so all direct children have their joints before any of them is expanded.
    for (const host::ObjectId next : connected)
        Expand(context, next, candidates);
}

bool EndPoints(host::ObjectId piece, host::Point3d& start, host::Point3d& end)
{
    // A result of 0 means the ends were found; otherwise the first two connection points stand in
    // for them.
    if (RuleComn_rootPoint(piece, start, end, false) == 0)
        return true;
    const std::vector<host::Point3d> marks = tarvo::ConnectPointsOf(piece);
    if (marks.size() < 2)
        return false;
    start = marks[0];
    end = marks[1];
    return true;
}

host::ObjectId PickedRoutePiece(host::Document& doc)
{
    // Objects already selected are used first; the prompt appears only when there are none, and
    // then accepts block references only.
    host::ObjectIdList picked = doc.PickFirst();
    if (picked.empty()) {
        const host::CodedList filter{{0, std::wstring(L"INSERT")}};
        if (auto set = host::SelectionSet::Select(L"", &filter))
            picked = set->Ids();
    }
    for (const host::ObjectId id : picked) {
        // The first object carrying both records decides. If it is another kind of part, nothing
        // is returned, even when a route piece follows it in the selection.
        if (!hostutil::HasXData(id, L"KX_LINK") || !hostutil::HasXData(id, L"KX_ATTR"))
            continue;
        return PipeComn_PgetPartsType(id) == kRoutePiece ? id : host::ObjectId();
    }
    return {};
}

host::Matrix3d Translation(const host::Point3d& from, const host::Point3d& to)
{
    return host::Matrix3d::Translation(to - from);
}

// The sideways-only base point: where the line through the cursor along the piece meets the
// normal of the piece through the old base point.
host::Point3d SidewaysPoint(const StretchContext& context, const host::Point3d& cursor)
{
    // Only the cursor's distance along the normal counts. For a piece along X with its base at
    // (50,0) and the cursor at (80,30), t is 30 and the result is (50,30); the 30 units along the
    // piece are dropped.
    const double a = std::atan2(context.end.y - context.start.y, context.end.x - context.start.x);
    const double dx = std::cos(a);
    const double dy = std::sin(a);
    // Along the normal from the base: base + t * (-dy, dx); along the piece from the cursor.
    const double t = (cursor.x - context.base.x) * -dy + (cursor.y - context.base.y) * dx;
    return host::Point3d(context.base.x - dy * t, context.base.y + dx * t, context.base.z);
}

// Compares with the root's ends as they were before the drag, so the answer for a piece does not
// change from sample to sample.
bool InLineWithRoot(const StretchContext& context, const host::Point3d& c0,
                    const host::Point3d& c1)
{
    return RuleComn_isDirection(c0, c1, context.start, context.end, true);
}

bool OnLayer(const host::Entity& entity, const std::wstring& layer)
{
    return host::EqualCaseless(entity.Layer(), layer);
}

// A parent reference counts as mirrored when its X scale or its Z axis is reversed.
bool IsMirrored(const host::BlockReference& reference)
{
    return reference.ScaleFactors().sx < 0 || reference.BlockTransform()(2, 2) < 0;
}

// The parent elbow or tee turned over about the line through its position square to the leg,
// its position kept where it was.
void MirrorParent(host::BlockReference& parent, const host::Point3d& legStart,
                  const host::Point3d& legEnd, host::WorldDraw* draw)
{
    const double legAngle = std::atan2(legEnd.y - legStart.y, legEnd.x - legStart.x);
    // The axis is square to the leg: for a leg along X it runs along Y through the parent's
    // position, so what pointed to +X then points to -X.
    const double axis = legAngle + std::numbers::pi / 2;
    const host::Point3d position = parent.Position();
    const host::Point3d along(position.x + std::cos(axis), position.y + std::sin(axis), position.z);
    (void)parent.TransformBy(host::Matrix3d::Mirroring(position, along));
    (void)parent.SetPosition(position);
    // Place drew the parent before going on to its children, so the turned fitting has to be drawn
    // again in this sample.
    if (draw != nullptr)
        (void)parent.Draw(*draw);
}

// The positions of the point copies on a layer, in order.
std::vector<host::Point3d> CopyMarksOn(const RtJoint& joint, const std::wstring& layer)
{
    std::vector<host::Point3d> points;
    for (const auto& copy : joint.copies)
        if (const auto* point = dynamic_cast<const host::PointEntity*>(copy.get()))
            if (OnLayer(*point, layer))
                points.push_back(point->Position());
    return points;
}

// A piece square to the root: the end that touches the parent follows the drag, the far end
// stays. Its connection point at that end lands on the moved length point (the length points
// mark where the piece's own geometry ends); the offsets are taken from the copies as they stand,
// so they apply once, not again at every sample. When the leg turns through its far end, the
// parent fitting is turned over so its leg points the new way.
void PlaceStretched(RtJoint& joint, const host::Matrix3d& move, host::WorldDraw* draw,
                    host::BlockReference* parent, const host::Extents3d& parentBox,
                    const StretchContext& context)
{
    // Read from the drawing's part, which does not move, so these points keep the leg's original
    // direction for the comparison further down.
    const std::vector<host::Point3d> length = MarksOn(joint.id, KXLENGTH_LAYER);
    const std::vector<host::Point3d> copyConnect = CopyMarksOn(joint, KXCONECT_LAYER);
    const std::vector<host::Point3d> copyLength = CopyMarksOn(joint, KXLENGTH_LAYER);
    const bool hasLength = length.size() >= 2;
    host::Vector3d toLength[2];
    // With a connection point at (0,0), its length point at (0,10) and a move of (0,30), both end
    // up at (0,40). At the next sample they coincide and the offset is zero.
    for (std::size_t end = 0; end < 2; ++end)
        if (end < copyConnect.size() && end < copyLength.size())
            toLength[end] = copyLength[end] - copyConnect[end];
    SetPartVisible(joint.id, false);
    const bool mirrored = parent != nullptr && IsMirrored(*parent);
    // Decided once and kept. The parent's box and this piece's copies are both still at their
    // positions before the move here, so they can be compared.
    if (joint.side < 0) {
        for (const auto& copy : joint.copies) {
            const auto* point = dynamic_cast<const host::PointEntity*>(copy.get());
            if (point == nullptr || !OnLayer(*point, KXLENGTH_LAYER))
                continue;
            joint.side = RuleComn_PtInRect(parentBox, point->Position()) == 1 ? 0 : 1;
            break;
        }
    }
    const int side = joint.side;
    // The counters number the points of each layer separately, 0 for the first and 1 for the
    // second, to match the values of side.
    int connectSeen = 0;
    int lengthSeen = 0;
    std::vector<host::Point3d> collected;
    for (auto& copy : joint.copies) {
        auto* point = dynamic_cast<host::PointEntity*>(copy.get());
        if (point == nullptr)
            continue;
        if (OnLayer(*point, KXCONECT_LAYER)) {
            if (connectSeen++ == side) {
                const host::Point3d moved = host::Point3d(point->Position()).TransformBy(move);
                (void)point->SetPosition(moved + toLength[side == 1 ? 1 : 0]);
            }
            continue;
        }
        if (!OnLayer(*point, KXLENGTH_LAYER))
            continue;
        if (lengthSeen++ == side)
            (void)point->SetPosition(host::Point3d(point->Position()).TransformBy(move));
        // Collected after any move, so the pair gives the leg's direction as it will be shown in
        // this sample.
        collected.push_back(point->Position());
        if (collected.size() == 2 && parent != nullptr && hasLength) {
            const bool same =
                RuleComn_isDirection(collected[0], collected[1], length[0], length[1], false);
            // The parent is turned when its state no longer fits the leg: the leg has reversed and
            // the parent is not yet mirrored, or the leg points its original way again and the
            // parent still is. In the other two cases it is left alone.
            if (same == mirrored)
                MirrorParent(*parent, collected[0], collected[1], draw);
        }
    }
    for (auto& copy : joint.copies) {
        auto* line = dynamic_cast<host::Line*>(copy.get());
        if (line == nullptr)
            continue;
        // A line running the root's way is moved whole, because moving one of its ends would tilt
        // it. Other lines keep one end and follow with the end that side names.
        if (RuleComn_isDirection(line->Start(), line->End(), context.start, context.end, true))
            (void)line->TransformBy(move);
        else if (side == 0)
            (void)line->SetStart(host::Point3d(line->Start()).TransformBy(move));
        else
            (void)line->SetEnd(host::Point3d(line->End()).TransformBy(move));
    }
    // Drawn only after all points and lines are in place; a null draw means PreviewStretch is
    // running and just wants the geometry.
    if (draw != nullptr)
        for (auto& copy : joint.copies)
            (void)copy->Draw(*draw);
}

// Moves one joint and then its children, handing each child this part's block copy and box so that
// a stretched child can find its touching end and turn the fitting over.
void Place(StretchContext& context, int index, const host::Matrix3d& move,
           host::WorldDraw* draw, host::BlockReference* parent, const host::Extents3d& parentBox)
{
    RtJoint& joint = context.joints.at(static_cast<std::size_t>(index));
    if (PipeComn_PgetPartsType(joint.id) == kRoutePiece) {
        const std::vector<host::Point3d> marks = tarvo::ConnectPointsOf(joint.id);
        // A piece at an angle to the root absorbs the move. Its far end stays put, so the
        // recursion stops here and the parts beyond it are neither moved nor hidden.
        if (marks.size() >= 2 && !InLineWithRoot(context, marks[0], marks[1])) {
            PlaceStretched(joint, move, draw, parent, parentBox, context);
            return;
        }
    }
    SetPartVisible(joint.id, false);
    host::Extents3d box;
    host::BlockReference* lastReference = nullptr;
    for (auto& copy : joint.copies) {
        if (auto* reference = dynamic_cast<host::BlockReference*>(copy.get())) {
            // Measured before the copy is moved, because the children's copies have not moved yet
            // either. The margin of 5 on each side, such as 10 to 20 becoming 5 to 25, takes in
            // marks lying just outside the fitting.
            if (auto extents = reference->GeomExtents()) {
                host::Extents3d grown = *extents;
                grown.AddPoint(host::Point3d(grown.Min().x - 5, grown.Min().y - 5, 0));
                grown.AddPoint(host::Point3d(grown.Max().x + 5, grown.Max().y + 5, 0));
                box.AddExtents(grown);
            }
            lastReference = reference;
        }
        (void)copy->TransformBy(move);
        if (draw != nullptr)
            (void)copy->Draw(*draw);
    }
    for (const int child : std::vector<int>(joint.children))
        Place(context, child, move, draw, lastReference, box);
}

// The context reaches the drag callbacks as the user data given to Dynamic. LASTPOINT is set to
// the base so that the drag starts from the middle of the piece.
void StretchStart(dragdata* data)
{
    auto* context = static_cast<StretchContext*>(data->userData);
    data->drag->lineOption(context->start, context->end);
    data->drag->SetDispMode(3);
    (void)host::SetVarPoint(L"LASTPOINT", context->base);
}

void StretchDraw(dragdata* data)
{
    auto* context = static_cast<StretchContext*>(data->userData);
    const host::Point3d moved = SidewaysPoint(*context, data->point);
    const host::Matrix3d move = Translation(context->base, moved);
    // The copies already hold the earlier moves, so each sample adds only the difference. From a
    // base at height 0, cursors at 30 and then 45 give moves of 30 and 15.
    context->base = moved;
    Place(*context, 0, move, data->worldDraw, nullptr, host::Extents3d());
}

// Only the geometry goes; the joints and their ids stay, because ShowAgain needs them afterwards.
void DropCopies(StretchContext& context)
{
    for (RtJoint& joint : context.joints)
        joint.copies.clear();
}

int StretchEnd(dragdata* data)
{
    DropCopies(*static_cast<StretchContext*>(data->userData));
    return 0;
}

}  // namespace

// For whole degrees from 0 to 359 the result is the direction square to the piece that lies in 180
// to 359. Pieces at 0 and 180 both give 270, and one at 300 gives 390, then 30, then 210.
int StretchSnapAngle(int pieceAngle)
{
    int snap = pieceAngle + 90;
    if (snap >= 360)
        snap -= 360;
    if (snap < 180)
        snap += 180;
    return snap;
}

namespace {

// The connection tree of the piece with the copies of its parts, and the drag's base point.
bool BuildContext(host::ObjectId piece, StretchContext& context)
{
    if (!EndPoints(piece, context.start, context.end))
        return false;
    // A piece without groups leaves this list empty, and the tree then holds the root alone.
    host::ObjectIdList candidates;
    host::ObjectIdList groups;
    if (KxceComn_GetObjectGroups(piece, groups, false))
        for (const host::ObjectId group : groups)
            if (auto open = host::OpenForRead<host::Group>(group))
                for (const host::ObjectId member : open->AllEntityIds())
                    candidates.push_back(member);
    Expand(context, piece, candidates);
    context.base = host::Point3d((context.start.x + context.end.x) / 2,
                                 (context.start.y + context.end.y) / 2,
                                 (context.start.z + context.end.z) / 2);
    return true;
}

void ShowAgain(const StretchContext& context)
{
    for (const RtJoint& joint : context.joints)
        SetPartVisible(joint.id, true);
}

}  // namespace

// Each early return comes before any part has been hidden, so only the path through the drag has
// to show parts again.
void EditStretch()
{
    host::Document* doc = host::DocumentManager::Get().Current();
    if (doc == nullptr)
        return;
    const host::ObjectId piece = PickedRoutePiece(*doc);
    if (piece.IsNull())
        return;
    StretchContext context;
    if (!BuildContext(piece, context))
        return;
    const int snap = StretchSnapAngle(RuleComn_getIntAngle(context.start, context.end));

    {
        // The inner scope ends the drag object's life before the copies are dropped and the
        // drawing's parts reappear.
        CDrag drag;
        drag.DistEnabled(1, snap, 3, 0.0, 0.0, 0, nullptr, 1);
        // A line without length; the visible preview comes from StretchDraw, which draws the
        // copies itself.
        drag.Append(new host::Line(host::Point3d(), host::Point3d()));
        drag.SetWorldDrawFunc(&StretchDraw);
        (void)drag.Dynamic(L"ｽﾄﾚｯﾁ", &StretchEnd, &StretchEnd, nullptr, nullptr, &context,
                           &StretchStart);
    }
    DropCopies(context);
    ShowAgain(context);
}

// Runs the drag's steps without a drag or drawing. The moves add up, so the root's copies end at
// the place given by the last cursor; without cursors the copies come back unmoved. The parts are
// returned in tree order, root first.
std::vector<StretchPreviewPart> PreviewStretch(host::ObjectId piece,
                                               const std::vector<host::Point3d>& cursors)
{
    StretchContext context;
    std::vector<StretchPreviewPart> parts;
    if (!BuildContext(piece, context))
        return parts;
    for (const host::Point3d& cursor : cursors) {
        const host::Point3d moved = SidewaysPoint(context, cursor);
        const host::Matrix3d move = Translation(context.base, moved);
        context.base = moved;
        Place(context, 0, move, nullptr, nullptr, host::Extents3d());
    }
    ShowAgain(context);
    // Ownership of the copies passes to the result, which leaves the context's lists empty.
    for (RtJoint& joint : context.joints)
        parts.push_back({joint.id, joint.side, std::move(joint.copies)});
    return parts;
}

}  // namespace tarvo
