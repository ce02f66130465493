/*
 * Fills a BeamInfo from the user's nested picks. KxTa_PickBeam tries the entity as a girder
 * object, then as a line or polyline segment, then as a girder of the external reference around
 * it, and asks again when none fits. PickBeamLines works from two parallel lines or an AEC beam
 * object. PickBeamWithBothEdges chains the two, and the edge kind left by the first tells whether
 * the second is needed. Picked lines give no depth or bottom level.
 */
#include "AddIn/KXTA/checks/beam_pick.h"

#include "AddIn/KXTA/app/main_plugin.h"
#include "AddIn/KXTA/app/strings.h"
#include "AddIn/KXTA/geom/plan_geometry.h"
#include "AddIn/KXTA/members/custom_girders.h"
#include "AddIn/KXTA/members/girders.h"
#include "AddIn/KXTA/util/drawing_utilities.h"
#include "AddIn/shared/main_plugin_binder.h"
#include "aecutil/aec_objects_core.h"

#include "host/base/modules.h"
#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entity.h"
#include "host/db/open.h"
#include "host/dxf/dxf_file.h"
#include "host/editor/command_line.h"
#include "host/editor/prompts.h"

#include <cmath>
#include <numbers>
#include <optional>

namespace kxta {

namespace {

constexpr double kSegmentTolerance = 1e-5;
constexpr double kLinesParallelTolerance = 1e-5;

using IniNameFn = const wchar_t* (*)() noexcept;

// The path and transform are filled only when external is true.
struct OuterReference {
    bool external = false;
    std::wstring path;
    host::Matrix3d transform;
};

// The outermost container of a nested pick, when it is a reference to another drawing.
OuterReference OutermostReference(const host::NestedPick& pick)
{
    OuterReference outer;
    if (pick.containers.empty())
        return outer;
    // The containers run from the innermost outwards, so the last one is the outermost reference.
    auto reference = host::OpenForRead<host::BlockReference>(pick.containers.back());
    if (!reference)
        return outer;
    auto block = host::OpenForRead<host::BlockRecord>(reference->BlockRecordId());
    if (block && block->IsFromExternalReference()) {
        outer.external = true;
        outer.path = block->PathName();
        outer.transform = reference->BlockTransform();
    }
    return outer;
}

// A girder object picked directly: nullopt when a query failed (the pick goes on as a segment),
// else whether it was taken.
std::optional<bool> TakeGirderObject(host::ObjectId id, int kind, int material, BeamInfo& beam)
{
    // Another kind of custom object is refused with false, so KxTa_PickBeam asks again instead of
    // trying it as a segment.
    if (kind != 1)
        return false;
    GirderAttributes attributes;
    GirderOutline outline;
    if (!GetGirderAttributes(id, attributes) || !GetGirderOutline(id, outline))
        return std::nullopt;
    const double width = attributes.values[0];
    const double depth = attributes.values[1];
    // Filled as a copy, so a girder whose edges cannot be set leaves the caller's record as it
    // was.
    BeamInfo taken = beam;
    if (!SetGirderEdges(outline, host::Matrix3d::Identity(), width, taken))
        return false;
    taken.id = host::ObjectId{};
    taken.secondId = host::ObjectId{};
    taken.edgeKind = beam_kind::kGirderObject;
    taken.material = material;
    taken.width = width;
    taken.depth = depth;
    // values[4] plus the floor height is the girder's top, so the depth comes off: -50, 4000 and
    // 600 give 3350.
    taken.bottomLevel = attributes.values[4] + attributes.floorHeight - depth;
    taken.outwardAngle = 0.0;
    beam = taken;
    return true;
}

// The girder of the referenced drawing under the picked point.
bool TakeReferencedGirder(const OuterReference& outer, const host::Point3d& point, BeamInfo& beam)
{
    host::Database* db = host::WorkingDatabase();
    if (db == nullptr)
        return false;
    const auto file = host::FindXrefFile(outer.path, db->FileName());
    if (!file)
        return false;
    // The referenced drawing is read from its file into a database that lives only until this
    // function returns.
    auto read = host::dxf::Read(*file);
    if (!read)
        return false;
    SideDatabases sides;
    BeamInfo found = beam;
    // 0 means no girder at the point; the search fills a copy, so beam is still unchanged then.
    if (KxTa_FindGirderAt(read->db, point, outer.transform, true, found, sides) == 0)
        return false;
    // The side databases go with this pick: the record keeps no pointer into them.
    found.sourceDatabase = nullptr;
    beam = found;
    return true;
}

std::wstring MainSettingsFileName()
{
    // Both a missing export and a null name end as an empty string, because a wstring must not be
    // built from a null pointer.
    const auto get = kxaddin::MainExportAs<IniNameFn>(L"KXAddinGetIniFile");
    const wchar_t* name = get != nullptr ? get() : nullptr;
    return name != nullptr ? name : L"";
}

double HalfTurnDirection(const host::Point3d& a, const host::Point3d& b)
{
    // Lines drawn in opposite directions must compare as parallel: 30 and 210 degrees both become
    // 30.
    double angle = PlanDirection(a, b);
    ReduceToHalfTurn(angle);
    return angle;
}

}  // namespace

int KxTa_PickBeam(BeamInfo& beam)
{
    for (;;) {
        // Only a taken beam or Cancel leaves the loop; any other outcome asks again.
        const host::Answer<host::NestedPick> pick =
            host::PickNested({.prompt = LoadText(res::kPickBeamShape), .flags = host::kNoNull});
        if (pick.status == host::Status::Cancel)
            return kPickCancel;
        if (pick.status != host::Status::Normal)
            continue;
        const host::NestedPick& picked = pick.value;
        const OuterReference outer = OutermostReference(picked);
        if (!host::OpenForRead<host::Entity>(picked.entity))
            continue;
        int kind = 0, material = 0;
        // Only an object outside any container is taken as a girder object, since its outline is
        // used with the identity transform. A failed query gives no value and falls through to the
        // segment test.
        if (picked.containers.empty() && KxTa_CheckCustomObject(picked.entity, kind, material)) {
            const std::optional<bool> taken = TakeGirderObject(picked.entity, kind, material, beam);
            if (taken.has_value()) {
                if (*taken)
                    return kPickNormal;
                continue;
            }
        }
        // The segment test comes before the reference search, so a line inside an external
        // reference is taken as a beam edge. A segment shorter than the tolerance has no usable
        // direction.
        PlanSegment segment;
        if (SegmentOfPickedEntity(kPickLines | kPickPolylines, picked.entity, picked.point,
                                  picked.xform, segment) == 1 &&
            Distance3D(segment.start, segment.end) >= kSegmentTolerance) {
            // aec is not written here, yet PickBeamLines reads it to decide whether edge 1 is
            // already known; a reused record could mislead it.
            beam.id = picked.entity;
            beam.edgeKind = beam_kind::kSingleEdge;
            beam.edge1Start = segment.start;
            beam.edge1End = segment.end;
            return kPickNormal;
        }
        if (picked.containers.empty() || !outer.external)
            continue;
        if (TakeReferencedGirder(outer, picked.point, beam))
            return kPickNormal;
    }
}

int PickBeamLines(BeamInfo& beam)
{
    // With edge 1 already in the record the loop starts at the second line, and lines[0] holds the
    // stored edge.
    const bool onlySecond = beam.edgeKind == beam_kind::kSingleEdge && beam.aec == 0;
    PlanSegment lines[2] = {{beam.edge1Start, beam.edge1End}, {}};
    for (int which = onlySecond ? 1 : 0; which < 2; ++which) {
        const unsigned prompt = which == 1 ? res::kSecondBeamLineOnly
                                : MainSettingsFileName() == LoadText(res::kAecSettingsName)
                                    ? res::kFirstBeamOrObject
                                    : res::kFirstBeamLine;
        for (;;) {
            const host::Answer<host::NestedPick> pick =
                host::PickNested({.prompt = LoadText(prompt)});
            if (pick.status == host::Status::Cancel)
                return kPickCancel;
            if (pick.status != host::Status::Normal)
                continue;  // a miss asks again
            (which == 0 ? beam.id : beam.secondId) = pick.value.entity;
            PlanSegment segment;
            const int result = SegmentOfPickedEntity(kPickLines | kPickPolylines, pick.value.entity,
                                                     pick.value.point, pick.value.xform, segment);
            // An AEC beam object ends the picking at either prompt, and a first line already
            // picked is dropped. No edges are set here; TestBeamCrossing takes them from its
            // crossing query.
            if (result == 3) {
                beam.aec = 1;
                beam.id = pick.value.entity;
                beam.secondId = host::ObjectId{};
                beam.edgeKind = beam_kind::kSingleEdge;
                aecutil::GirderInfo info;
                if (aecutil::MeasureGirder(pick.value.entity, info) == 0) {
                    beam.width = info.width;
                    beam.depth = info.depth;
                } else {
                    host::Print(L"\nERROR:ＡＤＴオブジェクト梁情報取得関数エラー\n");
                }
                return 1;
            }
            // The same prompt comes again, and the id stored above is overwritten by the next
            // pick.
            if (result != 1) {
                host::Print(LoadText(res::kPickLinePlease));
                continue;
            }
            lines[which] = segment;
            break;
        }
    }
    const PlanSegment& first = lines[0];
    const PlanSegment& second = lines[1];
    if (std::fabs(HalfTurnDirection(first.start, first.end) -
                  HalfTurnDirection(second.start, second.end)) > kLinesParallelTolerance) {
        host::Print(LoadText(res::kNotParallel));
        return 0;
    }
    // Edge 2 is edge 1 moved across by the width, not the second line as drawn, so both edges have
    // the same length. With a first line from (0,0) to (6000,0) and a second starting at
    // (1000,400), the foot is (1000,0), the width 400, and edge 2 runs from (0,400) to (6000,400).
    host::Point3d foot;
    (void)FootOnLine(first.start, first.end, second.start, foot);
    const host::Point3d secondStart{second.start.x, second.start.y, 0.0};
    beam.width = std::hypot(secondStart.x - foot.x, secondStart.y - foot.y);
    const double across = PlanDirection(foot, secondStart);
    beam.edge1Start = first.start;
    beam.edge1End = first.end;
    PolarPoint(first.start, across, beam.width, beam.edge2Start);
    PolarPoint(first.end, across, beam.width, beam.edge2End);
    beam.edgeKind = beam_kind::kTwoLines;
    return 1;
}

int PickBeamWithBothEdges(BeamInfo& beam)
{
    const int picked = KxTa_PickBeam(beam);
    if (picked != kPickNormal)
        return picked;
    if (beam.edgeKind != beam_kind::kSingleEdge)
        return kPickNormal;
    // PickBeamLines reports success as 1, which becomes kPickNormal; 0 and kPickCancel pass
    // through unchanged.
    const int lines = PickBeamLines(beam);
    return lines == 1 ? kPickNormal : lines;
}

}  // namespace kxta
