/*
 * Joins a dragged route to an existing straight piece and shows the distances and angles that help
 * to place it. RunJoint lets the user pick the piece and stores it in the companion's join list;
 * DrawJoinPreview then finds the foot on that piece at each drawing and keeps it as
 * step3d.jointPoint, and FinishJoinAtStep ends the drag's step there. RunEjoin resets the shared
 * state. The join state ties them together: 0 is no join, 1 a join with a usable foot, -1 a join
 * whose foot was not found. SampleDistanceReadout is separate and slides the start of a branch
 * along the newest piece while Shift is held.
 */
#include "AddIn/KXDrag3D/companion/joins.h"

#include "AddIn/KXDrag3D/companion/companion.h"
#include "AddIn/KXDrag3D/companion/preview_3d.h"

#include "hostutil/commands.h"
#include "hostutil/drag/drag.h"
#include "hostutil/entities.h"
#include "hostutil/files.h"
#include "hostutil/xdata_core.h"
#include "kxcomn/data/attribute_data.h"
#include "kxcomn/data/layer_names.h"
#include "kxcomn/data/route/connect_points.h"
#include "kxcomn/data/route/link_kinds.h"
#include "kxcomn/data/route/part_lookups.h"
#include "kxcomn/data/route/route_geometry_rules.h"

#include "host/base/format.h"
#include "host/db/coded_value.h"
#include "host/db/entities/arc.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/dimension_kinds.h"
#include "host/db/entities/line.h"
#include "host/db/world_draw.h"
#include "host/editor/selection.h"
#include "host/editor/sysvars.h"
#include "host/geom/lines.h"
#include "host/ui/key_state.h"
#include "host/ui/message.h"

#include <cmath>
#include <numbers>
#include <vector>

namespace kxdrag3d {
namespace joins {

constexpr int kSegmentKind = 1;
constexpr int kRiserSymbolKind = 7;
constexpr int kMarkColour = 7;
constexpr int kNoFootColour = 1;
constexpr double kProbeLength = 1000.0;
// Multiplied by the drag scale before it is added to the offset.
constexpr double kSteepExtra = 1.8;
constexpr wchar_t kDimensionMark[] = L"DIM";
// The drag's flags that leave the branch foot where it falls, off the length steps.
constexpr int kUnsnappedFootFlags = 0x80 | 0x400;
// The palette's drawing states of a 45-degree rising or dropping piece: a placement step of its
// own, in which neither the readout nor the branch snapping helps.
constexpr int kRisingPieceState = 1;
constexpr int kDroppingPieceState = 2;

bool PlacesSlopedPiece(const PaletteRefs& palette)
{
    return palette.drawingState == kRisingPieceState || palette.drawingState == kDroppingPieceState;
}

bool IsPipeRow(int row)
{
    return row == 0 || row == 1;
}

bool IsDuctRow(int row)
{
    return row == 2 || row == 3;
}

// Whether the picked 3D block stands for a straight route piece of the command's route kind;
// its 2D source into source.
bool Joinable(const CKxDrag3D& companion, host::ObjectId picked, host::ObjectId& source)
{
    // KXComn_isKX3DID fills source, so it has to run before the tests that read it.
    if (KXComn_isKX3DID(picked, &source, nullptr) != 0 || source.IsNull() ||
        !hostutil::HasXData(source, kxcomn::kLinkApp))
        return false;
    int kind = -1;
    (void)RootComn_GetBlockRootKind(source, kind);
    if (IsPipeRow(companion.Row()) && kind != kxcomn::route::kPipeRouteKind)
        return false;
    // Rows other than 0 to 3 are not held to a route kind; for them the straight-piece test below
    // decides.
    if (IsDuctRow(companion.Row()) && kind != kxcomn::route::kDuctRouteKind)
        return false;
    return KxComn_GetRootType(source, nullptr) == kSegmentKind;
}

// The drag's readout dimension copied and marked, when it is an aligned one.
void TakeDimensionCopy(CKxDrag3D& companion)
{
    Drag3dStepState& state = companion.step3d;
    // A copy that already exists is kept, so a second pick in the same drag does not replace it.
    if (state.dimensionCopy)
        return;
    const host::Entity* readout = CDrag::GetXDimension();
    if (readout == nullptr || host::Cast<host::AlignedDimension>(readout) == nullptr)
        return;
    // The clone's ownership passes to the shared pointer. The mark written next is what RunEjoin
    // looks for before it drops the copy.
    std::shared_ptr<host::Entity> copy(static_cast<host::Entity*>(readout->Clone().release()));
    (void)hostutil::WriteXDataStrings(*copy, kJointDimensionApp, {kDimensionMark});
    state.dimensionCopy = std::move(copy);
}

bool RouteEnds(host::ObjectId piece, host::Point3d& p0, host::Point3d& p1)
{
    std::vector<host::Point3d> ends;
    (void)KxComn_GetConnectPoint(piece, ends, KXLENGTH_LAYER.c_str(), nullptr);
    // Without two connect points p0 and p1 are left untouched, so callers must test the result
    // before using them.
    if (ends.size() < 2)
        return false;
    p0 = ends[0];
    p1 = ends[1];
    return true;
}

double Direction(const host::Point3d& a, const host::Point3d& b)
{
    // In plan, as radians from -pi to pi; callers that need 0 to 360 degrees add a full turn to
    // negative values.
    return std::atan2(b.y - a.y, b.x - a.x);
}

// The foot of point on the axis p0-p1 in plan; none when the axis has no length.
std::optional<host::Point3d> FootOn(const host::Point3d& p0, const host::Point3d& p1,
                                    const host::Point3d& point)
{
    // The perpendicular is given by point and a second point at a right angle to the axis. For an
    // axis along +X on y = 0 and point (3, 5), probe is (3, 1005) and the foot is (3, 0).
    const double across = Direction(p0, p1) + std::numbers::pi / 2.0;
    const host::Point3d probe =
        point + host::Vector3d(std::cos(across), std::sin(across), 0.0) * kProbeLength;
    return host::IntersectLines2d(p0, p1, point, probe, true);
}

void Draw(const dragdata& data, const host::Entity& entity)
{
    // The world draw has precedence; the viewport draw serves when it is absent, and with neither
    // nothing is drawn.
    if (data.worldDraw != nullptr)
        (void)data.worldDraw->Geometry().Draw(entity);
    else if (data.viewportDraw != nullptr)
        (void)data.viewportDraw->Geometry().Draw(entity);
}

void DressMark(host::Entity& entity, const CKxDrag3D& companion)
{
    // Defaults go first because they would overwrite the colour, layer and linetype set after
    // them. An empty name in step3d leaves the default in place.
    entity.SetDatabaseDefaults();
    (void)entity.SetColorIndex(kMarkColour);
    if (!companion.step3d.layerName.empty())
        (void)entity.SetLayer(companion.step3d.layerName);
    if (!companion.step3d.linetype.empty())
        (void)entity.SetLinetype(companion.step3d.linetype);
}

// The angle of the segment from +X at the base point: a line along +X and the arc to the
// segment, both at the drag's elevation.
void DrawAngleMarks(const CKxDrag3D& companion, const dragdata& data, const host::Point3d& a,
                    const host::Point3d& b, double h)
{
    const double t = Direction(a, b);
    const double c = host::Point2d(a.x, a.y).DistanceTo(host::Point2d(b.x, b.y));
    const double degrees = ApiComn_ConvToAngle(t < 0.0 ? t + 2.0 * std::numbers::pi : t);
    // The cast cuts off decimals, so an angle below one degree gets no marks. A zero length would
    // give an arc without radius.
    if (static_cast<int>(degrees) == 0 || c == 0.0)
        return;
    const host::Point3d centre(a.x, a.y, h);
    // The line is as long as the segment in plan, and the arc has the same radius, so the arc
    // begins or ends at the tip of this line.
    host::Line line(centre, host::Point3d(a.x + c, a.y, h));
    DressMark(line, companion);
    Draw(data, line);
    const double sweepEnd = t < 0.0 ? t + 2.0 * std::numbers::pi : t;
    // The arc runs counterclockwise, so swapping its ends from 180 degrees on keeps it on the
    // shorter side: a segment at 270 degrees gets the quarter from 270 to 360, not the three
    // quarters from 0.
    host::Arc arc = degrees < 180.0 ? host::Arc(centre, host::Vector3d(0, 0, 1), c, 0.0, sweepEnd)
                                    : host::Arc(centre, host::Vector3d(0, 0, 1), c, sweepEnd, 0.0);
    DressMark(arc, companion);
    Draw(data, arc);
}

// Turns from the measured direction that put two dimensions on opposite sides of a piece.
constexpr double kFirstSide = 270.0;
constexpr double kSecondSide = 90.0;
constexpr double kTextScale = 1.5;
// Ties the text gap to the zoom: a view 6000 units high gives a gap of 100.
constexpr double kGapPerViewSize = 1.0 / 60.0;

double DirectionDegrees(const host::Point3d& a, const host::Point3d& b)
{
    double t = Direction(a, b);
    if (t < 0.0)
        t += 2.0 * std::numbers::pi;
    return CDrag::convToAngle(t);
}

}  // namespace joins

void DrawReadoutDimension(CKxDrag3D& companion, const dragdata& data, const host::Point3d& a,
                          const host::Point3d& b, double turnDeg, double elevation,
                          bool centredText)
{
    using namespace joins;
    // Without an aligned copy nothing is drawn, so callers need not check for one. The same copy
    // is reshaped and drawn for each dimension.
    auto* dimension = host::Cast<host::AlignedDimension>(companion.step3d.dimensionCopy.get());
    if (dimension == nullptr)
        return;
    const double scale = CDrag::scale();
    const double g = DirectionDegrees(a, b);
    const double s = DimensionOffset(g, scale, companion.step3d.dimensionOffset);
    // Adding the turn below 180 degrees and subtracting it from there on keeps a dimension on one
    // side whichever way it is measured. With a turn of 270, directions 0 and 180 give 270 and
    // -90, the same angle; away then points down and the dimension line, at the point minus away,
    // lies above.
    const double side = (g < 180.0 ? g + turnDeg : g - turnDeg) * std::numbers::pi / 180.0;
    const host::Vector3d away = host::Vector3d(std::cos(side), std::sin(side), 0.0) * s;
    // Flattened to plan so that the dimension measures plan length; its height is set as the
    // elevation before drawing.
    const host::Point3d a0(a.x, a.y, 0.0), b0(b.x, b.y, 0.0);
    const host::Point3d lineA = a0 - away, lineB = b0 - away;
    (void)dimension->SetXLine1Point(a0);
    (void)dimension->SetXLine2Point(b0);
    (void)dimension->SetDimLinePoint(host::Point3d((lineA.x + lineB.x) / 2.0,
                                                   (lineA.y + lineB.y) / 2.0, 0.0));
    for (const wchar_t* colour : {L"DIMCLRD", L"DIMCLRE", L"DIMCLRT"})
        (void)dimension->SetDimVar(colour, std::int16_t{kMarkColour});
    (void)dimension->SetDimVar(L"DIMTXT", kTextScale * scale);
    (void)dimension->SetDimVar(L"DIMGAP", host::GetVarReal(L"VIEWSIZE") * kGapPerViewSize);
    (void)dimension->SetDimVar(L"DIMSE1", std::int16_t{0});
    (void)dimension->SetDimVar(L"DIMSE2", std::int16_t{0});
    if (centredText)
        (void)dimension->SetDimVar(L"DIMTAD", std::int16_t{0});
    if (!companion.step3d.layerName.empty())
        (void)dimension->SetLayer(companion.step3d.layerName);
    if (!companion.step3d.linetype.empty())
        (void)dimension->SetLinetype(companion.step3d.linetype);
    (void)dimension->SetElevation(elevation);
    Draw(data, *dimension);
}

void DrawRouteEndDimensions(CKxDrag3D& companion, const dragdata& data, host::ObjectId piece,
                            const host::Point3d& point)
{
    using namespace joins;
    host::Point3d p0, p1;
    // Needs both the stored copy and a readout dimension currently held by the drag.
    if (!companion.step3d.dimensionCopy || CDrag::GetXDimension() == nullptr ||
        !RouteEnds(piece, p0, p1))
        return;
    CAttributeData attributes;
    const double height = ApiComn_atof(attributes.GetValueAttID(piece, L"S401").c_str());
    // For a piece from (0, 0) to (100, 0) and a point at (40, 0), the 40 is drawn above the piece
    // and the 60 below, so the two do not overlap.
    DrawReadoutDimension(companion, data, point, p0, kFirstSide, height, true);
    DrawReadoutDimension(companion, data, point, p1, kSecondSide, height, true);
}

int RunJoint(CKxDrag3D& companion)
{
    using namespace joins;
    // Group code 0 is the entity type, so the selection accepts block references alone.
    const host::CodedList filter{{0, std::wstring(L"INSERT")}};
    host::SelectionPrompts prompts;
    prompts.select = kJoinPickPrompt;
    prompts.remove = L" ";
    // Repeats until a joinable block is picked or the user cancels; a refused pick changes nothing
    // in the companion.
    for (;;) {
        host::SelectionSetName name{};
        const host::Status status =
            host::SelectionGet(L"_:$:S", nullptr, nullptr, &filter, name, &prompts);
        if (status == host::Status::Cancel)
            return static_cast<int>(status);
        if (status != host::Status::Normal)
            continue;
        const host::SelectionSet picked(name);
        // Just the first selected block counts, even if the user selects several.
        host::ObjectId first;
        (void)host::SelectionMember(picked.Name(), 0, first);
        if (first.IsNull())
            continue;
        host::ObjectId source;
        if (!Joinable(companion, first, source))
            continue;
        TakeDimensionCopy(companion);
        // The order matters: the 2D source is first because DrawJoinPreview reads the ends and
        // height of the list's front entry. The picked 3D block follows.
        companion.JoinList() = {source, first};
        companion.JoinState() = 1;
        return static_cast<int>(status);
    }
}

int RunEjoin(CKxDrag3D& companion)
{
    Drag3dStepState& state = companion.step3d;
    // Only a copy carrying the joint mark is dropped; an unmarked one in the same field stays.
    if (state.dimensionCopy && hostutil::HasXData(*state.dimensionCopy, kJointDimensionApp))
        state.dimensionCopy.reset();
    companion.JoinState() = 0;
    state.joinColour = 0;
    companion.JoinList().clear();
    return static_cast<int>(host::Status::Normal);
}

host::Point3d SnapFoot(const host::Point3d& p0, const host::Point3d& p1, const host::Point3d& foot,
                       double step)
{
    // Also keeps the divisions below from dividing by zero.
    if (step == 0.0)
        return foot;
    const double t0 = joins::Direction(p0, p1);
    const host::Vector3d along(std::cos(t0), std::sin(t0), 0.0);
    const double o = host::Point2d(foot.x, foot.y).DistanceTo(host::Point2d(p0.x, p0.y));
    const double v = host::Point2d(foot.x, foot.y).DistanceTo(host::Point2d(p1.x, p1.y));
    // Rounds to whole steps with halves going up: at step 50, a distance of 120 gives 2 steps and
    // 125 gives 3.
    const auto steps = [step](double distance) {
        const double n = std::floor(distance / step);
        return distance / step - n >= 0.5 ? n + 1.0 : n;
    };
    // Steps are counted from the nearer end, so that the distance to that end comes out whole. On
    // a piece 1010 long with step 50, a foot at 120 moves to 100, while one at 900 is 110 from the
    // far end and moves to 910. At equal distances p1 is used.
    host::Point3d snapped = o < v ? p0 + along * (steps(o) * step) : p1 - along * (steps(v) * step);
    // The sum above carries the end's height, so the foot's own is put back.
    snapped.z = foot.z;
    return snapped;
}

double DimensionOffset(double degrees, double dragScale, double sizeOffset)
{
    // Decimals are cut before the ranges are tested, so 90.5 counts as 90 and gets no extra. With
    // a scale of 10 and a size offset of 5, direction 45 gives 15 and direction 135 gives 33.
    const int whole = static_cast<int>(degrees);
    const bool steep = (whole >= 91 && whole <= 179) || (whole >= 271 && whole <= 359);
    return dragScale + sizeOffset + (steep ? joins::kSteepExtra * dragScale : 0.0);
}

void DrawJoinPreview(CKxDrag3D& companion, dragdata& data)
{
    using namespace joins;
    CDrag* drag = data.drag;
    if (drag == nullptr)
        return;
    const host::Point3d a = drag->GetBasePoint();
    const host::Point3d b = data.point;
    const double h = host::GetVarReal(L"ELEVATION");
    // Angle marks and the segment's own dimension do not depend on a join, so they come before the
    // join state is tested.
    DrawAngleMarks(companion, data, a, b, h);
    if (CDrag::GetXDimension() != nullptr)
        DrawReadoutDimension(companion, data, a, b, kFirstSide, h, false);
    const int state = companion.JoinState();
    // State -1 passes as well, so a join that lost its foot recovers at the next drawing that
    // finds one.
    if ((state != 1 && state != -1) || companion.JoinList().empty() || data.entities.empty())
        return;
    const auto* segment = host::Cast<host::Line>(data.entities.back());
    host::Point3d p0, p1;
    if (segment == nullptr || !RouteEnds(companion.JoinList().front(), p0, p1))
        return;
    const host::Point3d e = *segment->EndPoint();
    const auto foot = FootOn(p0, p1, e);
    // The colour left for the preview is 1, or 7 if the current colour is already 1, so that it
    // differs from what is being drawn.
    if (!foot) {
        const int current = host::GetVarInt(L"CECOLOR");
        companion.step3d.joinColour = current == kNoFootColour ? kMarkColour : kNoFootColour;
        companion.JoinState() = -1;
        return;
    }
    companion.step3d.joinColour = 0;
    host::Point3d f = *foot;
    // The foot is found in plan and then raised to the drag's elevation.
    f.z = h;
    // FinishJoinAtStep reads this later, so it must hold the foot that was last shown.
    companion.step3d.jointPoint = f;
    CAttributeData attributes;
    const double u =
        ApiComn_atof(attributes.GetValueAttID(companion.JoinList().front(), L"S401").c_str());
    // The connection is shown as a level leg at the drag's elevation, then a vertical one at the
    // foot. With elevation 3000 and the piece at 2500, the second runs from 3000 to 2500; at equal
    // heights it would have no length and is left out.
    DrawStraightPiece(companion, data, host::Point3d(e.x, e.y, h), f);
    if (f.z != u)
        DrawStraightPiece(companion, data, f, host::Point3d(f.x, f.y, u));
    DrawRouteEndDimensions(companion, data, companion.JoinList().front(), f);
    companion.JoinState() = 1;
}

void FinishJoinAtStep(CKxDrag3D& companion, dragdata& data)
{
    const host::Point3d at = companion.step3d.jointPoint;
    // Copied before the closing command is sent, because RunEjoin empties the join list.
    data.locate.ids = companion.JoinList();
    data.locate.points.push_back(at);
    data.point = at;
    if (data.drag != nullptr) {
        // The base point moves before the owner gets its message, so its handler already sees the
        // joint as base. The message carries the address of data, which is the caller's object.
        data.drag->SetBasePoint(at);
        if (host::Window* owner = data.drag->GetWnd())
            (void)host::Send(owner->Handle(), DRAGMSG_MOVE, 1,
                             reinterpret_cast<host::LParam>(&data));
    }
    (void)ApiComn_sendCommand(host::Format(L"%lf,%lf", at.x, at.y).c_str(), false, false, false);
    (void)ApiComn_sendCommand(L"'ejoin", false, false, false);
}

void SampleDistanceReadout(CKxDrag3D& companion, dragdata& data)
{
    using namespace joins;
    Drag3dStepState& state = companion.step3d;
    CDrag* drag = data.drag;
    const host::ObjectId last = companion.Palette().Newest();
    // Bit 2 of the 3D mode turns the readout off unless a rise is active.
    const bool rotated =
        drag != nullptr && (drag->Get3DMode() & 2) != 0 && !companion.Rise().active;
    if (drag == nullptr || rotated || last.IsNull() || data.entities.empty() ||
        host::Cast<host::Line>(data.entities.back()) == nullptr) {
        // Every early return clears the flag; otherwise SampleHeight and DrawRouteEndDimensions
        // would go on as if the distances still showed.
        state.readoutShownAtPrevious = false;
        return;
    }
    const int kind = KxComn_GetRootType(last, nullptr);
    if ((kind != kSegmentKind && kind != kRiserSymbolKind) ||
        PlacesSlopedPiece(companion.Palette())) {
        state.readoutShownAtPrevious = false;
        return;
    }
    // A riser symbol has no run in plan to slide along, so Shift has no effect on it.
    const bool on = host::KeyState(host::kVirtualKeyShift) < 0 && kind != kRiserSymbolKind;
    host::Point3d p0, p1;
    if (on && RouteEnds(last, p0, p1)) {
        // Branch snapping: the start slides along the piece the route goes on from.
        const host::Point3d raw(data.samplePoint.x, data.samplePoint.y, 0.0);
        if (const auto foot =
                FootOn(host::Point3d(p0.x, p0.y, 0.0), host::Point3d(p1.x, p1.y, 0.0), raw)) {
            // Either flag keeps the exact foot; otherwise it goes to the nearest length step from
            // the closer end.
            const host::Point3d f = (drag->Get3DMode() & kUnsnappedFootFlags) != 0
                                        ? *foot
                                        : SnapFoot(p0, p1, *foot, drag->m_deltaX);
            const double t0 = Direction(p0, p1);
            const double across = t0 + std::numbers::pi / 2.0;
            // Marks the side of the piece that across points to, as a reference for judging where
            // each line ends.
            const host::Point3d probe =
                f + host::Vector3d(std::cos(across), std::sin(across), 0.0) * kProbeLength;
            for (host::Entity* entity : data.entities) {
                if (auto* block = host::Cast<host::BlockReference>(entity)) {
                    (void)block->SetPosition(f);
                } else if (auto* line = host::Cast<host::Line>(entity)) {
                    // End and length are read before SetStart, which would change the length
                    // measured afterwards.
                    const host::Point3d end = *line->EndPoint();
                    const double length = line->StartPoint()->DistanceTo(end);
                    const bool sameSide =
                        RuleComn_isSide(p0, p1, end) == RuleComn_isSide(p0, p1, probe);
                    // The line becomes perpendicular to the piece on the side where it already
                    // ended. For a piece along +X, a line of length 500 ending above it runs from
                    // f 500 along +Y, and one ending below runs 500 along -Y.
                    const double p = sameSide ? across : t0 + 3.0 * std::numbers::pi / 2.0;
                    (void)line->SetStart(f);
                    (void)line->SetEnd(f + host::Vector3d(std::cos(p), std::sin(p), 0.0) * length);
                }
            }
            drag->SetBasePoint(f);
        }
        // Read back from the drag: it is the moved start if a foot was found, otherwise the former
        // base point.
        const host::Point3d base = drag->GetBasePoint();
        drag->m_readout = host::Format(L"(%.2lf ⇔ %.2lf)", std::abs(base.DistanceTo(p0)),
                                       std::abs(base.DistanceTo(p1)));
    }
    // Kept for the height sample that follows in the same step and for the end dimensions drawn
    // later.
    state.readoutShownAtPrevious = on;
}

}  // namespace kxdrag3d
