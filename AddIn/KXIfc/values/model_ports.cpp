/*
 * Moves a piece's connection points onto the port positions found in its 3D model. The model is
 * exploded down to its regions, the regions give candidate points, and the wanted points in turn
 * take the nearest candidate left. When the model can't be found or opened, -1 is returned before
 * the output is touched.
 */
#include "AddIn/KXIfc/routines/entity_records.h"
#include "AddIn/KXIfc/values/route_point_parts.h"
#include "AddIn/KXIfc/values/route_points.h"

#include "host/db/entities/circle.h"
#include "host/db/open.h"
#include "host/solid/region_entity.h"

namespace kxifc {

namespace model_port_steps {

// The port candidates of one region: its circles' centres, else the centre of its curves' box.
void AppendRegionPorts(const host::Entity& region, PointList& candidates)
{
    std::vector<std::unique_ptr<host::Entity>> curves;
    if (host::ExplodeEntity(region, curves) != host::Status::Ok)
        return;
    bool circles = false;
    host::Extents3d box;
    bool boxed = false;
    for (const auto& curve : curves) {
        if (const auto* circle = host::Cast<host::Circle>(curve.get())) {
            candidates.push_back(circle->Center());
            circles = true;
        } else if (auto extents = curve->GeomExtents()) {
            box.AddExtents(*extents);
            boxed = true;
        }
    }
    // One circle is enough to leave the box unused, whatever other curves the region has. Without
    // one, curves spanning 0 to 400 in x and 0 to 200 in y give a centre at 200, 100.
    if (!circles && boxed)
        candidates.push_back(host::Point3d((box.Min().x + box.Max().x) / 2,
                                           (box.Min().y + box.Max().y) / 2,
                                           (box.Min().z + box.Max().z) / 2));
}
}  // namespace model_port_steps

int SnapToModelPorts(host::ObjectId piece, PointList& output, const PointList* input)
{
    host::ObjectId modelId;
    if (FindModelReference(piece, modelId) != 0)
        return -1;
    auto model = host::OpenForRead<host::Entity>(modelId);
    if (!model)
        return -1;
    // Copied before the output is cleared, since CheckFittingPoints passes the same list as input
    // and output.
    const PointList toMatch = input != nullptr ? *input : route_parts::PieceConnectPoints(piece);
    std::vector<std::unique_ptr<host::Entity>> regions;
    CollectModelRegions(*model, regions);
    model.Close();
    PointList candidates;
    for (const auto& region : regions)
        model_port_steps::AppendRegionPorts(*region, candidates);

    output.clear();
    for (const host::Point3d& p : toMatch) {
        // With fewer candidates than points the output ends early, so it can be shorter than the
        // input, even empty, while the result is still 0.
        if (candidates.empty())
            break;
        std::size_t nearest = 0;
        for (std::size_t i = 1; i < candidates.size(); ++i)
            if (p.DistanceTo(candidates[i]) < p.DistanceTo(candidates[nearest]))
                nearest = i;
        output.push_back(candidates[nearest]);
        // A taken candidate is removed so that no later point can take it again; points earlier in
        // the list choose first.
        candidates.erase(candidates.begin() + static_cast<std::ptrdiff_t>(nearest));
    }
    return 0;
}

void CollectModelRegions(const host::Entity& entity,
                         std::vector<std::unique_ptr<host::Entity>>& regions)
{
    std::vector<std::unique_ptr<host::Entity>> parts;
    if (host::ExplodeEntity(entity, parts) != host::Status::Ok)
        return;
    for (std::unique_ptr<host::Entity>& part : parts) {
        // A region is kept whole and changes owner; anything else is exploded further. A part that
        // can't be exploded ends its branch and is freed with the local list.
        if (host::Cast<host::Region>(part.get()) != nullptr)
            regions.push_back(std::move(part));
        else
            CollectModelRegions(*part, regions);
    }
}
}  // namespace kxifc
