#include "AddIn/KXDrag3D/companion/preview_interference.h"

#include "AddIn/KXDrag3D/companion/companion.h"
#include "AddIn/KXDrag3D/companion/preview_pieces.h"

#include "host/db/block_record.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/opaque_entity.h"
#include "host/db/open.h"
#include "host/geom/matrix.h"
#include "host/solid/solid_model.h"

#include <memory>
#include <vector>

namespace kxdrag3d {
namespace preview_interference {

// Whether two boxes share a point; solids whose boxes are apart share no volume.
bool BoxesMeet(const host::Extents3d& a, const host::Extents3d& b)
{
    return a.Min().x <= b.Max().x && b.Min().x <= a.Max().x && a.Min().y <= b.Max().y &&
           b.Min().y <= a.Max().y && a.Min().z <= b.Max().z && b.Min().z <= a.Max().z;
}

// Keeps a copy of the solid's model when its box meets reach: the others share nothing with the
// piece, and are left uncopied.
void KeepWithin(const host::Solid3d* solid, const host::Extents3d& reach,
                std::vector<host::SolidModel>& kept)
{
    if (solid != nullptr && solid->Model() != nullptr &&
        BoxesMeet(reach, solid->Model()->GetExtents()))
        kept.push_back(*solid->Model());
}

// The solids under the cursor that may meet the piece (their boxes meet reach): those of the
// drawing read as they are, those inside blocks from the blocks' exploded copies (whatever else
// an explosion gives is dropped at once).
std::vector<host::SolidModel> Obstacles(const host::ObjectIdList& underCursor,
                                        const host::Extents3d& reach)
{
    std::vector<host::SolidModel> obstacles;
    for (host::ObjectId id : underCursor) {
        auto entity = host::OpenForRead<host::Entity>(id);
        if (!entity)
            continue;
        if (const auto* solid = host::Cast<host::Solid3d>(entity.get())) {
            KeepWithin(solid, reach, obstacles);
            continue;
        }
        const auto* reference = host::Cast<host::BlockReference>(entity.get());
        std::vector<std::unique_ptr<host::Entity>> parts;
        if (reference == nullptr || reference->Explode(parts) != host::Status::Ok)
            continue;
        for (const auto& part : parts)
            KeepWithin(host::Cast<host::Solid3d>(part.get()), reach, obstacles);
    }
    return obstacles;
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
    const auto disc = host::SolidRegion::FromCircle(s, e - s, firstSize / 2.0);
    if (!disc)
        return 0;
    const auto cylinder = host::SolidModel::Extrude(*disc, s.DistanceTo(e));
    if (!cylinder)
        return 0;
    int marks = 0;
    for (const host::SolidModel& obstacle :
         Obstacles(companion.cursorEntities, cylinder->GetExtents())) {
        const auto common = host::SolidModel::CommonVolume(obstacle, *cylinder);
        if (!common)
            continue;
        const host::Extents3d box = common->GetExtents();
        const host::Point3d centre = box.Min() + (box.Max() - box.Min()) / 2.0;
        const auto enlarged =
            common->Transformed(host::Matrix3d::Scaling(kInterferenceMarkScale, centre));
        if (!enlarged)
            continue;
        host::Solid3d mark(*enlarged);
        DressPreviewEntity(mark, companion, kInterferenceColour);
        for (int i = 0; i < cylinders; ++i) {
            DrawIntoPreview(data, mark);
            ++marks;
        }
    }
    return marks;
}

}  // namespace kxdrag3d
