#include "AddIn/kx3dview/builders/solid_steps.h"

#include "host/db/entities/opaque_entity.h"

namespace kx3d {

ElementEntity SolidFromStep(host::Result<host::SolidModel> step)
{
    if (!step.HasValue())
        return nullptr;
    auto solid = std::make_unique<host::Solid3d>(std::move(step).value());
    if (solid->SetRecordsHistory(true) != host::Status::Ok)
        return nullptr;
    return solid;
}

const host::SolidModel* ModelOf(const host::Entity* entity)
{
    const auto* solid = dynamic_cast<const host::Solid3d*>(entity);
    return solid != nullptr ? solid->Model() : nullptr;
}

std::optional<host::SolidModel> PillarModel(const std::vector<host::Point3d>& bottom, double length,
                                            double taper)
{
    if (bottom.size() < 3)
        return std::nullopt;
    std::vector<host::Point3d> outline;
    outline.reserve(bottom.size());
    for (const host::Point3d& p : bottom)
        outline.emplace_back(p.x, p.y, 0.0);
    auto region = host::SolidRegion::FromClosedChain(outline);
    if (!region.HasValue())
        return std::nullopt;
    // The outline's normal follows its winding; the prism always rises along +z.
    const double height = region.value().Normal().z < 0 ? -length : length;
    auto prism = host::SolidModel::Extrude(region.value(), height, taper);
    if (!prism.HasValue())
        return std::nullopt;
    return std::move(prism).value();
}

}  // namespace kx3d
