// Moves of preview entities for the fitting placements.
#include "tarvo/pipe/engine/preview_moves.h"

#include "hostutil/drag/drag.h"
#include "kxcomn/data/part_blocks.h"
#include "kxcomn/data/route/route_geometry_rules.h"
#include "kxcomn/data/route/route_line_blocks.h"
#include "kxcomn/data/route/route_upkeep.h"
#include "tarvo/pipe/common/piece_refit.h"
#include "tarvo/pipe/engine/fittings/pipe_drag_state.h"
#include "tarvo/pipe/engine/pipe_palette_reads.h"

#include "host/base/format.h"
#include "host/base/numbers.h"
#include "host/db/entities/block_reference.h"
#include "host/geom/angles.h"
#include "host/geom/matrix.h"

#include <array>
#include <cmath>

namespace tarvo::pipe {

// Takes a preview block back to its own frame, turns or mirrors it there and gives it scale and
// position again; ReorientBlockRef runs that sequence in one call. The name and tag readers turn a
// bad index, a failed lookup or an entity of another class into null or empty text, so a caller
// need only test the result. The angle helpers reduce directions to values that can be compared,
// and the palette questions answer false while no palette or no table of palette reads exists.
host::BlockReference* PreviewBlock(CDrag& set, int index)
{
    if (index < 0 || index >= set.Length())
        return nullptr;
    return dynamic_cast<host::BlockReference*>(set.At(index));
}

std::wstring PreviewPartName(CDrag& set, int index)
{
    const host::BlockReference* block = PreviewBlock(set, index);
    return block == nullptr ? std::wstring() : EntityPartName(*block);
}

std::wstring EntityPartName(const host::Entity& entity)
{
    std::array<wchar_t, 1024> name{};
    if (KxComn_GetEntityByBlockName(&entity, name.data()) != 0)
        return {};
    return name.data();
}

std::wstring PartNameOfId(host::ObjectId part)
{
    std::array<wchar_t, 1024> name{};
    if (KxComn_GetIDByBlockName(part, name.data()) != 0)
        return {};
    return name.data();
}

std::wstring PreviewTag(CDrag& set, int index)
{
    std::wstring tag;
    if (index < 0 || index >= set.Length() || !RuleComn_getDragAtt(&set, index, &tag, nullptr))
        return {};
    return tag;
}

std::wstring PreviewRest(CDrag& set, int index)
{
    std::wstring tag;
    std::wstring rest;
    if (index < 0 || index >= set.Length() || !RuleComn_getDragAtt(&set, index, &tag, &rest))
        return {};
    return rest;
}

bool HasTag(CDrag& set, const wchar_t* tag)
{
    return RuleComn_isDragFind(tag, &set) >= 0;
}

host::Point3d ClearBlockTransform(host::BlockReference& reference)
{
    // Read before the inverse is applied, which moves the block to the origin. A transform that
    // cannot be inverted leaves the block as it was, and the position is returned all the same.
    const host::Point3d position = reference.Position();
    if (const auto inverse = reference.BlockTransform().Inverse())
        (void)reference.TransformBy(*inverse);
    return position;
}

void TurnInPlace(host::BlockReference& reference, double angle)
{
    (void)reference.TransformBy(
        host::Matrix3d::Rotation(angle, host::Vector3d::kZAxis, reference.Position()));
}

void MirrorInPlace(host::BlockReference& reference, double angle)
{
    // The mirror line lies at z 0 and its length of 100 only fixes the direction. Setting the full
    // position afterwards brings back the block's own z.
    const host::Point3d at = reference.Position();
    const host::Point3d base(at.x, at.y, 0.0);
    (void)reference.TransformBy(
        host::Matrix3d::Mirroring(base, host::PolarPoint(base, angle, 100.0)));
    (void)reference.SetPosition(at);
}

void Settle(host::BlockReference& reference, const host::Point3d& position, double scale)
{
    // A negative x scale marks a mirrored block, so scale 2 gives (-2, 2, 2) for it. A mirror made
    // between ClearBlockTransform and this call survives; one made earlier went with the cleared
    // transform.
    const double sign = reference.ScaleFactors().sx < 0.0 ? -1.0 : 1.0;
    (void)reference.SetScaleFactors(host::Scale3d(sign * scale, scale, scale));
    (void)reference.SetPosition(position);
}

void ReorientBlockRef(host::BlockReference& reference, double angle)
{
    const host::Point3d position = ClearBlockTransform(reference);
    TurnInPlace(reference, angle);
    Settle(reference, position, PipeDrag().m_displayScale);
}

double Cut2(double degrees)
{
    return host::WtoF(host::Format(L"%.2lf", degrees));
}

double Degrees2(const host::Point3d& a, const host::Point3d& b)
{
    // Printing rounds to the nearest hundredth, so 359.997 becomes 360.00. The loop below must
    // therefore follow Cut2, and turns that value into 0.
    double degrees = Cut2(host::RadToDeg(host::AngleOf(a, b)));
    while (degrees >= 360.0)
        degrees -= 360.0;
    return degrees;
}

int LineDegrees(const host::Point3d& a, const host::Point3d& b)
{
    int degrees = RuleComn_getIntAngle(a, b);
    // Both ways along a line give the same value: 270 becomes 90 and 180 becomes 0.
    if (degrees > 179)
        degrees -= 180;
    return degrees;
}

void ShowTags(CDrag& set, host::StringList& tags)
{
    RuleComn_dragDrawEnable(tags, &set);
}

bool FittingsSuspended(CPipeView* palette)
{
    const PipePaletteReads* reads = PaletteReads();
    return palette != nullptr && reads != nullptr && reads->FittingsSuspended(*palette);
}

bool JointDirectionChecked(CPipeView* palette)
{
    const PipePaletteReads* reads = PaletteReads();
    return palette != nullptr && reads != nullptr && reads->JointDirection(*palette);
}

bool RoutePieceEnds(host::ObjectId piece, host::Point3d& a, host::Point3d& b)
{
    return RuleComn_rootPoint(piece, a, b, false) == 0;
}

int FitPreviewRouteMark(host::BlockReference& mark, const host::Point3d& start,
                        const host::Point3d& end)
{
    const double length = start.DistanceTo(end);
    if (length <= 0.5)
        return 0;
    // For start (0, 0) and end (30, 40) the length is 50: the block is stretched to (50, 0) and
    // then turned by atan2(40, 30), about 53.13 degrees.
    const host::Point3d along(start.x + length, start.y, start.z);
    if (PipeComn_UpdateSizeHeightNotes({start, along, start, along}, mark, 1, nullptr, nullptr,
                                       nullptr, -1, nullptr) != 0)
        return -1;
    (void)mark.SetRotationRad(std::atan2(end.y - start.y, end.x - start.x));
    return 0;
}

}  // namespace tarvo::pipe
