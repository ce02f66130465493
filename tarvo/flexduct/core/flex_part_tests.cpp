// Part and parameter tests of the flexible-duct engine.
#include "tarvo/flexduct/core/flex_part_tests.h"

#include "kxcomn/data/attribute_data.h"
#include "kxcomn/data/layer_names.h"
#include "kxcomn/data/points_angles.h"
#include "tarvo/common/section/plan_links.h"
#include "tarvo/common/routines/part_reads.h"
#include "tarvo/duct/core/part_classification.h"
#include "tarvo/duct/core/part_entity_readers.h"
#include "tarvo/flexduct/core/flex_part_classes.h"
#include "tarvo/flexduct/core/flex_part_readers.h"

#include "host/base/numbers.h"
#include "host/base/text.h"
#include "host/db/block_record.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/intersections.h"
#include "host/db/entities/line.h"
#include "host/db/group.h"
#include "host/db/open.h"
#include "host/geom/angles.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace {

// Angles closer than this count as the same direction.
constexpr double kSameAngleDeg = 1e-6;

// fmod keeps the sign of the angle, so a negative rest is lifted by one turn: -450 gives -90 and
// then 270, while 720 gives 0.
double Normalised(double angleDeg)
{
    const double turned = std::fmod(angleDeg, 360.0);
    return turned < 0 ? turned + 360.0 : turned;
}

// The reader empties the value when the item is missing, so the dropped result shows up as an
// empty program that matches none of the names compared below.
std::wstring ProgramOf(host::ObjectId id)
{
    std::wstring program;
    (void)KDuctCore_GetPartParaValue(id, L"複線PG:", program);
    return program;
}

}  // namespace

int KDuctCore_GetHopperKind(host::ObjectId id)
{
    const std::wstring name = tarvo::duct::PartNameOf(id);
    // The longer prefixes are tested first, since the plain "RBHP" at the end would match them as
    // well. Case counts here.
    if (name.starts_with(L"RBHPRR"))
        return 2;
    if (name.starts_with(L"RBHPHI"))
        return 4;
    return name.starts_with(L"RBHP") ? 1 : 0;
}

int KDuctCore_IsReducerPart(host::ObjectId id, int& round, int& rectangular)
{
    const std::wstring program = ProgramOf(id);
    // A flag is set here but never cleared, so one that comes in non-zero makes the result 1
    // whatever the program is. Both must come in as 0 for the result to speak of this part alone.
    if (program == L"LJD111")
        rectangular = 1;
    else if (program == L"LJD411")
        round = 1;
    return round != 0 || rectangular != 0 ? 1 : 0;
}

int KDuctCore_GetTeeCode(host::ObjectId id)
{
    const std::wstring program = ProgramOf(id);
    if (program == L"LJD140")
        return 1;
    return program == L"LJD14A" ? 2 : 0;
}

int KDuctCore_VizA3(host::ObjectId id)
{
    std::wstring value;
    (void)KDuctCore_GetPartParaValue(id, L"S3:", value);
    return host::WtoF(value) != 0 ? 1 : 0;
}

int KDuctCore_GetPlaneLinkPoint(host::ObjectId id, host::Document& document, host::Point3d* point,
                                host::ObjectId* linked, int mode)
{
    const int result = KxceComn_GetPlaneLink(id, document, point, linked);
    constexpr int kRoutePiece = 1;
    // The null tests stand before the record reads because both reads dereference linked. The
    // point is changed in place: with y 1000 and an S122 of 300 it comes out at 850.
    if (result == 0 && mode == 1 && point != nullptr && linked != nullptr &&
        KDuctCore_GetPartKind(*linked) == kRoutePiece && KDuctCore_IsRoundShape(*linked) == 0) {
        CAttributeData attributes;
        point->y -= host::WtoF(attributes.GetValueAttID(*linked, L"S122")) / 2.0;
    }
    return result;
}

int KDuctCore_IsPointOutsideBlock(host::ObjectId id, const host::Point3d& point)
{
    if (id.IsNull())
        return -1;
    auto entity = host::OpenForRead<host::Entity>(id);
    if (!entity)
        return -1;
    if (host::Cast<host::BlockReference>(&*entity) == nullptr)
        return 0;
    const auto placed = tarvo::duct::PlacedBlockOf(id);
    if (!placed)
        return -1;
    auto block = host::OpenForRead<host::BlockRecord>(placed->definition);
    if (!block)
        return -1;
    std::vector<host::ObjectId> outline;
    // The outline is gathered once, ahead of the rays, so the layer tests are not repeated for
    // each ray. One member that cannot be opened ends the whole test with -1.
    for (const host::ObjectId member : block->EntityIds()) {
        auto part = host::OpenForRead<host::Entity>(member);
        if (!part)
            return -1;
        // Entities on these two layers would otherwise stop rays as if they were edges.
        if (host::EqualCaseless(part->Layer(), KXCONECT_LAYER) ||
            host::EqualCaseless(part->Layer(), KXHIDE_LAYER))
            continue;
        outline.push_back(member);
    }
    // Up to 72 rays are cast and the first free one settles the answer, so a point within an
    // outline that is open towards one of these directions counts as outside. With no outline
    // entity left, the ray at 0 degrees is already free.
    for (int angle = 0; angle < 360; angle += 5) {
        host::Point3d far;
        RootComn_PointRotation4(point, 100000.0, angle, far);
        const host::Line ray(point, far);
        bool met = false;
        for (const host::ObjectId member : outline) {
            auto part = host::OpenForRead<host::Entity>(member);
            std::vector<host::Point3d> hits;
            // An entity that does not open or intersect here counts as not met by this ray; the
            // other entities can still stop it.
            if (!part || host::IntersectWith(ray, *part, host::Intersect::OnBothOperands, hits) !=
                             host::Status::Ok)
                continue;
            // A meeting at the point itself is no outline beyond it.
            met |= std::any_of(hits.begin(), hits.end(), [&](const host::Point3d& hit) {
                return hit.DistanceTo(point) >= 1.0;
            });
            if (met)
                break;
        }
        if (!met)
            return 1;
    }
    return 0;
}

int KDuctCore_IsAlignedWithPart(host::ObjectId first, host::ObjectId second)
{
    const std::vector<host::Point3d> points = tarvo::MarksOn(first, KXCONECT_LAYER);
    if (points.size() < 2)
        return -1;
    const int vsNo = KDuctCore_GetVsNo(second);
    if (vsNo != 1 && vsNo != 2)
        return -1;
    const host::Point3d origin = DuctCore_GetBlockPosition(second);
    // The direction runs from the nearer mark to the farther one; equal distances take the first
    // mark as the nearer.
    const bool firstNearer = points[0].DistanceTo(origin) <= points[1].DistanceTo(origin);
    const host::Point3d& from = firstNearer ? points[0] : points[1];
    const host::Point3d& to = firstNearer ? points[1] : points[0];
    std::wstring angleText;
    (void)KDuctCore_GetPartParaValue(second, L"複線角度:", angleText);
    const double angle = Normalised(host::WtoF(angleText));
    const double direction =
        Normalised(host::RadToDeg(std::atan2(to.y - from.y, to.x - from.x)));
    const double apart = std::fabs(angle - direction);
    // The difference is taken the short way round: 359.9999999 and 0 are 359.9999999 apart, and
    // 360 less that is 0.0000001, which is within the limit.
    return std::min(apart, 360.0 - apart) < kSameAngleDeg ? 0 : -1;
}

int KDuctCore_GetGroupName(host::ObjectId group, std::wstring& name)
{
    auto opened = host::OpenForRead<host::Group>(group);
    if (!opened)
        return -1;
    name = opened->Name();
    return 0;
}
