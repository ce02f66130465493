// DXF REGION: a planar area with its boundary. A region this host made (from a solid's face, or
// given one) carries its model and explodes into its boundary curves; a region of another
// program keeps its groups unread, as it came, and explodes into nothing.
#pragma once

#include "host/db/entities/opaque_entity.h"
#include "host/export.h"
#include "host/solid/solid_model.h"

#include <memory>
#include <optional>
#include <vector>

namespace host {

class HOST_API Region final : public KeptGroupsEntity {
public:
    Region();
    explicit Region(SolidRegion model);
    ~Region() override;
    static const ClassInfo& Type();
    const ClassInfo& Class() const override { return Type(); }
    std::unique_ptr<DbObject> Clone() const override;

    // The model; null for a region of another program.
    const SolidRegion* Model() const { return m_model ? &*m_model : nullptr; }

    // The box of the boundary curves, else the kept groups'.
    Result<Extents3d> GeomExtents() const override;
    // NotApplicable for a region without a model or a matrix that flattens it.
    Status TransformBy(const Matrix3d& m) override;
    // The boundary curves (RegionCurves) on the region's layer and colour; NotApplicable
    // without a model.
    Status Explode(std::vector<std::unique_ptr<Entity>>& parts) const override;

private:
    Region(const Region&) = default;
    std::optional<SolidRegion> m_model;
};

class Solid3d;

// A modelled solid's planar faces as regions on its layer and colour; NotApplicable for a solid
// without a model.
HOST_API Status ExplodeSolid(const Solid3d& solid, std::vector<std::unique_ptr<Entity>>& parts);

// Explode that knows solids: a solid by ExplodeSolid, any other entity by its own Explode.
HOST_API Status ExplodeEntity(const Entity& entity, std::vector<std::unique_ptr<Entity>>& parts);

}  // namespace host
