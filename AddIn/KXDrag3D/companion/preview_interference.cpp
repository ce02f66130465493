#include "AddIn/KXDrag3D/companion/preview_interference.h"

#include "AddIn/KXDrag3D/companion/companion.h"
#include "AddIn/KXDrag3D/companion/preview_pieces.h"

#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/opaque_entity.h"
#include "host/db/open.h"
#include "host/geom/extents.h"
#include "host/geom/matrix.h"
#include "host/solid/solid_model.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <vector>

namespace kxdrag3d {
namespace preview_interference {

// A solid under the cursor: its model, the entity it is or belongs to, which solid of that
// entity it is (0 for the entity itself, else its place in its block's explosion) and its box.
struct Obstacle {
    host::SolidModel model;
    host::ObjectId source;
    int part = 0;
    host::Extents3d box;
};

// One interference mark and what made it: the piece's cylinder (its ends and radius) and the
// obstacle it met (as its source, part and box tell it); null when they share no volume.
struct Mark {
    host::Point3d start;
    host::Point3d end;
    double radius = 0.0;
    host::ObjectId source;
    int part = 0;
    host::Extents3d obstacleBox;
    std::shared_ptr<const host::SolidModel> mark;
};

}  // namespace preview_interference

// The solids under the cursor as the last sample read them, with the drawing's change count
// then, and the marks it made; both stand while the cursor's entities and the drawing stay as
// they were.
struct InterferenceCache {
    host::ObjectIdList underCursor;
    const host::Database* database = nullptr;
    std::uint64_t changeCount = 0;
    std::vector<preview_interference::Obstacle> solids;
    std::vector<preview_interference::Mark> marks;
};

bool SameMarkAlongThePiece(const host::Point3d& s, const host::Point3d& keptEnd,
                           const host::Point3d& e, const host::Extents3d& obstacleBox)
{
    const host::Vector3d kept = keptEnd - s;
    const host::Vector3d now = e - s;
    const double keptLength = kept.Length();
    const double length = now.Length();
    if (keptLength <= 0.0 || length <= 0.0)
        return false;
    // The same direction to the last bit, as a drag along one line gives it.
    const host::Vector3d axis = now / length;
    const host::Vector3d keptAxis = kept / keptLength;
    if (axis.x != keptAxis.x || axis.y != keptAxis.y || axis.z != keptAxis.z)
        return false;
    const double shorter = std::min(length, keptLength);
    const host::Point3d& low = obstacleBox.Min();
    const host::Point3d& high = obstacleBox.Max();
    for (int corner = 0; corner < 8; ++corner) {
        const host::Point3d at((corner & 1) ? high.x : low.x, (corner & 2) ? high.y : low.y,
                               (corner & 4) ? high.z : low.z);
        const double along = (at - s).DotProduct(axis);
        if (along <= 0.0 || along >= shorter)
            return false;
    }
    return true;
}

namespace preview_interference {

// Whether two boxes share a point; solids whose boxes are apart share no volume.
bool BoxesMeet(const host::Extents3d& a, const host::Extents3d& b)
{
    return a.Min().x <= b.Max().x && b.Min().x <= a.Max().x && a.Min().y <= b.Max().y &&
           b.Min().y <= a.Max().y && a.Min().z <= b.Max().z && b.Min().z <= a.Max().z;
}

void Keep(const host::Solid3d* solid, host::ObjectId source, int part, std::vector<Obstacle>& kept)
{
    if (solid != nullptr && solid->Model() != nullptr)
        kept.push_back({*solid->Model(), source, part, solid->Model()->GetExtents()});
}

// The solids under the cursor: those of the drawing read as they are, those inside blocks from
// the blocks' exploded copies (whatever else an explosion gives is dropped at once).
std::vector<Obstacle> SolidsUnder(const host::ObjectIdList& underCursor)
{
    std::vector<Obstacle> solids;
    for (host::ObjectId id : underCursor) {
        auto entity = host::OpenForRead<host::Entity>(id);
        if (!entity)
            continue;
        if (const auto* solid = host::Cast<host::Solid3d>(entity.get())) {
            Keep(solid, id, 0, solids);
            continue;
        }
        const auto* reference = host::Cast<host::BlockReference>(entity.get());
        std::vector<std::unique_ptr<host::Entity>> parts;
        if (reference == nullptr || reference->Explode(parts) != host::Status::Ok)
            continue;
        for (std::size_t i = 0; i < parts.size(); ++i)
            Keep(host::Cast<host::Solid3d>(parts[i].get()), id, static_cast<int>(i) + 1, solids);
    }
    return solids;
}

// The cache brought up to the cursor's entities and the drawing: read again, its marks
// dropped, when either changed since the last sample (or there was none).
InterferenceCache& CurrentCache(CKxDrag3D& companion)
{
    std::shared_ptr<InterferenceCache>& cache = companion.step3d.interference;
    const host::Database* db = host::WorkingDatabase();
    const std::uint64_t changeCount = db != nullptr ? db->ChangeCount() : 0;
    if (cache != nullptr && cache->underCursor == companion.cursorEntities &&
        cache->database == db && cache->changeCount == changeCount)
        return *cache;
    cache = std::make_shared<InterferenceCache>();
    cache->underCursor = companion.cursorEntities;
    cache->database = db;
    cache->changeCount = changeCount;
    cache->solids = SolidsUnder(companion.cursorEntities);
    return *cache;
}

// The same point to the last bit: nothing moved.
bool SamePoint(const host::Point3d& a, const host::Point3d& b)
{
    return a.x == b.x && a.y == b.y && a.z == b.z;
}

bool SameBox(const host::Extents3d& a, const host::Extents3d& b)
{
    return SamePoint(a.Min(), b.Min()) && SamePoint(a.Max(), b.Max());
}

// Whether the kept mark was made of this cylinder and obstacle, or of one that differs only in
// a length its ends never reached the obstacle by.
bool MadeOf(const Mark& kept, const host::Point3d& s, const host::Point3d& e, double radius,
            const Obstacle& obstacle)
{
    return SamePoint(kept.start, s) && kept.radius == radius && kept.source == obstacle.source &&
           kept.part == obstacle.part && SameBox(kept.obstacleBox, obstacle.box) &&
           (SamePoint(kept.end, e) || SameMarkAlongThePiece(s, kept.end, e, obstacle.box));
}

// The mark the last sample made of this cylinder and obstacle; null when it made none. Samples
// meet the obstacles in the same order: the one at the same place is looked at first.
const Mark* KeptMark(const std::vector<Mark>& kept, std::size_t at, const host::Point3d& s,
                     const host::Point3d& e, double radius, const Obstacle& obstacle)
{
    if (at < kept.size() && MadeOf(kept[at], s, e, radius, obstacle))
        return &kept[at];
    for (const Mark& mark : kept)
        if (MadeOf(mark, s, e, radius, obstacle))
            return &mark;
    return nullptr;
}

// The shared volume of the obstacle and the cylinder, enlarged about its centre; null when they
// share none.
std::shared_ptr<const host::SolidModel> MarkOf(const host::SolidModel& obstacle,
                                               const host::SolidModel& cylinder)
{
    const auto common = host::SolidModel::CommonVolume(obstacle, cylinder);
    if (!common)
        return nullptr;
    const host::Extents3d box = common->GetExtents();
    const host::Point3d centre = box.Min() + (box.Max() - box.Min()) / 2.0;
    auto enlarged = common->Transformed(host::Matrix3d::Scaling(kInterferenceMarkScale, centre));
    if (!enlarged)
        return nullptr;
    return std::make_shared<const host::SolidModel>(std::move(*enlarged));
}

int SolidsIn(host::ObjectId definition)
{
    auto block = host::OpenForRead<host::BlockRecord>(definition);
    if (!block)
        return 0;
    int count = 0;
    for (host::ObjectId id : block->EntityIds())
        if (host::OpenForRead<host::Solid3d>(id))
            ++count;
    return count;
}

}  // namespace preview_interference

int DrawInterferenceMarks(CKxDrag3D& companion, const dragdata& data, host::ObjectId templ,
                          const host::Point3d& s, const host::Point3d& e, double firstSize)
{
    using namespace preview_interference;
    if (companion.InterferenceFlag() == 0 || companion.cursorEntities.empty() || templ.IsNull() ||
        s.IsEqualTo(e))
        return 0;
    // One cylinder stands for each solid of the template: all alike, so one is built, and the
    // mark of its shared volume with an obstacle is drawn as often as the template has solids.
    // A template without solids marks nothing: nothing is built for it.
    const int cylinders = SolidsIn(templ);
    if (cylinders == 0)
        return 0;
    const double radius = firstSize / 2.0;
    const auto disc = host::SolidRegion::FromCircle(s, e - s, radius);
    if (!disc)
        return 0;
    const auto cylinder = host::SolidModel::Extrude(*disc, s.DistanceTo(e));
    if (!cylinder)
        return 0;
    // The solids whose boxes are apart from the cylinder's share nothing with it. The marks are
    // drawn only, never kept in the drawing: while the piece and an obstacle stay where they
    // were (and the drawing as it was), the last sample's mark of them is drawn again.
    InterferenceCache& cache = CurrentCache(companion);
    const host::Extents3d reach = cylinder->GetExtents();
    std::vector<Mark> made;
    int marks = 0;
    for (const Obstacle& obstacle : cache.solids) {
        if (!BoxesMeet(reach, obstacle.box))
            continue;
        const Mark* before = KeptMark(cache.marks, made.size(), s, e, radius, obstacle);
        made.push_back({s, e, radius, obstacle.source, obstacle.part, obstacle.box,
                        before != nullptr ? before->mark : MarkOf(obstacle.model, *cylinder)});
        if (made.back().mark == nullptr)
            continue;
        host::Solid3d mark(*made.back().mark);
        DressPreviewEntity(mark, companion, kInterferenceColour);
        for (int i = 0; i < cylinders; ++i) {
            DrawIntoPreview(data, mark);
            ++marks;
        }
    }
    cache.marks = std::move(made);
    return marks;
}

}  // namespace kxdrag3d
