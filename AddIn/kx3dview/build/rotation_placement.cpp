/*
 * Turns a part's rotation record into the final position of its 3D reference. PlaceByRotation
 * first works out a pivot, raised by half the centre height for rectangular parts, then hands
 * plan-connected parts to the air terminal placement or rotates the reference itself. Beside the
 * reference it moves a second, temporary one about a lower pivot. Straight pieces also get
 * connection points in their block, and these are finally mapped through both transforms and
 * written back to the plan part. The order matters: points are measured before anything moves, and
 * mapped only after the last transform.
 */
#include "AddIn/kx3dview/build/rotation_placement.h"

#include "AddIn/kx3dview/app/main_plugin.h"
#include "AddIn/kx3dview/blocks/part_blocks.h"
#include "AddIn/kx3dview/build/air_terminal.h"
#include "AddIn/kx3dview/build/placement_inputs.h"
#include "AddIn/kx3dview/context/part_context.h"
#include "AddIn/kx3dview/context/record_routines.h"
#include "AddIn/kx3dview/parts/part_record.h"
#include "AddIn/kx3dview/settings/env3d.h"

#include "kxcomn/data/layer_names.h"

#include "host/db/block_record.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/point_entity.h"
#include "host/db/layer_record.h"

#include <vector>

namespace kx3d {

namespace {

bool RotationOptionSaysBottom()
{
    // A missing setting counts as no. The comma is part of the match, so "A,Bottom" is found but
    // "Bottom" on its own is not.
    const auto option = ConfigData(L"ｵﾌﾟｼｮﾝ", L"ROUTE3D");
    return option && option->find(L",Bottom") != std::wstring::npos;
}

// Elements first to first + 3 of the rotation as angle and axis; false when one is not a number.
bool RotationAngleAndAxis(const host::StringList& rotation, std::size_t first, double& angle,
                  host::Vector3d& axis)
{
    // Starting at element 7, for example, the list needs at least 11 elements.
    if (rotation.size() < first + 4)
        return false;
    double v[4];
    for (std::size_t i = 0; i < 4; ++i) {
        const auto number = RecordNumber(rotation[first + i]);
        if (!number)
            return false;
        v[i] = *number;
    }
    // Written only once all four numbers have parsed, so a failed call leaves the caller's earlier
    // angle and axis intact.
    angle = v[0];
    axis = host::Vector3d(v[1], v[2], v[3]);
    return true;
}

// Step 2: the connection points of a straight piece in its block, from the block's extents.
std::vector<host::Point3d> PutStraightConnectionPoints(const C3dPartContext& context,
                                               const Ckx2dparts& part,
                                               const host::BlockReference& reference,
                                               bool rectangular)
{
    // A fresh reference at the origin carries none of the part's placement, so its extents are in
    // block coordinates and the largest x serves as the length. Without extents the length is 0.
    const host::BlockReference probe(host::Point3d::kOrigin, reference.BlockRecordId());
    const auto extents = probe.GeomExtents();
    const double x = extents ? extents->Max().x : 0.0;
    // The order is a contract with PlaceByRotation, which treats indices 0 and 1 differently. With
    // x 1000, h 300 and w 400 the added points are (0,0,150), (1000,0,150), (0,200,0) and
    // (1000,200,0).
    std::vector<host::Point3d> points{{0, 0, 0}, {x, 0, 0}};
    if (rectangular) {
        const Cenv3d& env = Env();
        const double h = part.attributeNumber(env.ductHeight);
        const double w = part.attributeNumber(env.ductWidth);
        points.insert(points.end(), {{0, 0, h / 2}, {x, 0, h / 2}, {0, w / 2, 0}, {x, w / 2, 0}});
    }
    if (context.database != nullptr)
        (void)host::FindOrAddLayer(*context.database, KXCONECT_LAYER);
    // The points join the definition after the extents were taken, so they cannot affect the
    // length. They are returned even when the block cannot be opened.
    if (auto block = openBlockRecord(reference.BlockRecordId(), host::OpenMode::Write)) {
        for (const host::Point3d& p : points) {
            auto point = std::make_unique<host::PointEntity>(p);
            (void)point->SetLayer(KXCONECT_LAYER);
            (void)block->AppendEntity(std::move(point));
        }
    }
    return points;
}

}  // namespace

void PlaceByRotation(C3dPartContext& context, const Ckx2dparts& part,
                     const PlanPartRecords& records, host::BlockReference& reference)
{
    const Cenv3d& env = Env();
    const bool rectangular = part.attribute(env.ductKakuMaru) == L"KAKU";
    const std::optional<double> centre = ReadCenter3dHeight(records.center3d);
    const bool straight = records.partType == 1;
    // c lifts the pivot of the reference; d is how far below that the temporary copy's pivot lies.
    double c = 0.0, d = 0.0;
    std::vector<host::Point3d> points;
    std::wstring h1;
    if (straight) {
        points = PutStraightConnectionPoints(context, part, reference, rectangular);
        if (rectangular) {
            // Height 300 gives c = 150 with d = 0. A centre height of 280 replaces that with c = d
            // = 140 and takes precedence over the connected part's H1.
            c = part.attributeNumber(env.ductHeight) / 2;
            if (centre)
                c = d = *centre / 2;
            else if (part.connectedParameter(0, L"H1", h1) && !h1.empty())
                c = d = RecordNumber(h1).value_or(0.0) / 2;
        }
    } else if (rectangular) {
        // There is no fallback to the duct height here: without a centre height or H1 both stay 0.
        if (centre)
            c = d = *centre / 2;
        else if (!(h1 = part.parameter(L"H1")).empty())
            c = d = RecordNumber(h1).value_or(0.0) / 2;
    }
    // Comes after every other source, so the option overrides them all.
    if (rectangular && RotationOptionSaysBottom())
        c = d = 0.0;

    double a = 0.0;
    host::Vector3d v;
    // Seven elements are needed: angle, three for the axis, three for the base point. With fewer
    // the reference is not moved.
    if (!RotationAngleAndAxis(records.rotation, 0, a, v) || records.rotation.size() < 7)
        return;
    const host::Point3d b0(RecordNumber(records.rotation[4]).value_or(0.0),
                           RecordNumber(records.rotation[5]).value_or(0.0),
                           RecordNumber(records.rotation[6]).value_or(0.0));
    host::Point3d b = b0 + host::Vector3d(0, 0, c);
    const bool sloped = !records.slope3d.empty();
    if (sloped) {
        // The rotations below are skipped for a sloped part, so this pivot matters only to the air
        // terminal placement.
        b = reference.Position();
        d = 0.0;
    } else if (!straight && !env.ductVersion.empty() && part.hasParameter(env.ductVersion)) {
        const int version = static_cast<int>(RecordNumber(part.parameter(env.ductVersion)).value_or(0));
        // A second angle and axis from element 7 on replace the first. The test on element 0
        // compares text, so "0.0" does not count as "0".
        if (version == 6 && records.rotation.size() >= 14 && records.rotation[0] != L"0")
            (void)RotationAngleAndAxis(records.rotation, 7, a, v);
        // These versions turn about the reference's own position, which discards the lift by c.
        if (version == 5 || version == 6) {
            b = reference.Position();
            d = 0.0;
        }
    }
    // Leaves before any transform is applied, passing both the lifted base b and the recorded base
    // b0.
    if (records.planConnect) {
        PlaceAirTerminal(context, part, records, TerminalRotation{a, v, b, b0}, reference);
        return;
    }
    const host::Matrix3d m1 = host::Matrix3d::Rotation(a, v, b);
    // With d = 140 this pivot lies 140 lower. Turning about a vertical axis gives the same result
    // as m1; about a tilted axis the two differ.
    const host::Matrix3d m2 = host::Matrix3d::Rotation(a, v, b - host::Vector3d(0, 0, d));
    // Done before the copy is made, so that the copy takes over the plan rotation as well.
    if (records.rotate2d)
        (void)reference.SetRotationRad(reference.RotationRad() + *records.rotate2d);
    // Never appended to the database; it exists only to yield a second block transform.
    host::BlockReference copy(reference.Position(), reference.BlockRecordId());
    (void)copy.SetRotationRad(reference.RotationRad());
    (void)copy.SetScaleFactors(reference.ScaleFactors());
    (void)copy.SetNormal(reference.Normal());
    if (!sloped) {
        (void)reference.TransformBy(m1);
        (void)copy.TransformBy(m2);
    }
    // Applied after the rotation, and also to sloped parts, which skipped it.
    if (const auto sp = ReadSp3dMatrix(records.sp3d)) {
        (void)reference.TransformBy(*sp);
        (void)copy.TransformBy(*sp);
    }
    if (points.empty() || !records.found)
        return;
    const host::Matrix3d placed = reference.BlockTransform();
    const host::Matrix3d lowered = copy.BlockTransform();
    std::vector<host::Point3d> world;
    // The two base-line end points follow the lowered copy, the half-height and half-width points
    // the real reference. For a part that is not rectangular d is 0, so both transforms agree.
    for (std::size_t i = 0; i < points.size(); ++i)
        world.push_back(i < 2 ? lowered * points[i] : placed * points[i]);
    (void)SetRecordOnObject(records.id, kConnect3dApp, Connect3dRecord(world), false);
}

}  // namespace kx3d
