/*
 * Gives a planar region its behaviour as a drawing entity and breaks solids and regions down into
 * simpler entities. A Region with a model answers from that model or its boundary curves; without
 * one it falls back to KeptGroupsEntity for extents and answers NotApplicable elsewhere.
 * ExplodeEntity takes mixed input: a solid gives regions, and exploding those in turn gives their
 * curves.
 */
#include "host/solid/region_entity.h"

#include "host/solid/solid_faces.h"

namespace host {

namespace region_entity_steps {

void TakeLook(const Entity& from, Entity& to)
{
    (void)to.SetLayer(from.Layer());
    (void)to.SetColor(from.GetColor());
}

}  // namespace region_entity_steps

Region::Region() = default;
Region::Region(SolidRegion model) : m_model(std::move(model)) {}
Region::~Region() = default;

const ClassInfo& Region::Type()
{
    static const ClassInfo& info = ClassInfo::Register(
        {L"AcDbRegion", L"REGION", &KeptGroupsEntity::Type(), &CreateInstance<Region>});
    return info;
}

std::unique_ptr<DbObject> Region::Clone() const
{
    // make_unique cannot reach the private copy constructor, hence the plain new.
    return std::unique_ptr<DbObject>(new Region(*this));
}

Result<Extents3d> Region::GeomExtents() const
{
    if (!m_model)
        return KeptGroupsEntity::GeomExtents();
    // A curve that reports no extents is left out of the box.
    Extents3d box;
    for (const std::unique_ptr<Entity>& curve : RegionCurves(*m_model))
        if (auto extents = curve->GeomExtents())
            box.AddExtents(*extents);
    return box;
}

Status Region::TransformBy(const Matrix3d& m)
{
    if (!m_model)
        return Status::NotApplicable;
    // The moved model is made before PrepareToModify, so a matrix it cannot follow leaves the
    // entity untouched.
    auto moved = TransformedRegion(*m_model, m);
    if (!moved)
        return Status::NotApplicable;
    if (Status s = PrepareToModify(); s != Status::Ok)
        return s;
    m_model = std::move(*moved);
    return Status::Ok;
}

Status Region::Explode(std::vector<std::unique_ptr<Entity>>& parts) const
{
    if (!m_model)
        return Status::NotApplicable;
    // The curves are appended; what parts already holds stays.
    for (std::unique_ptr<Entity>& curve : RegionCurves(*m_model)) {
        region_entity_steps::TakeLook(*this, *curve);
        parts.push_back(std::move(curve));
    }
    return Status::Ok;
}

Status ExplodeSolid(const Solid3d& solid, std::vector<std::unique_ptr<Entity>>& parts)
{
    const SolidModel* model = solid.Model();
    if (model == nullptr)
        return Status::NotApplicable;
    for (SolidRegion& face : PlanarFaceRegions(*model)) {
        auto region = std::make_unique<Region>(std::move(face));
        region_entity_steps::TakeLook(solid, *region);
        parts.push_back(std::move(region));
    }
    return Status::Ok;
}

Status ExplodeEntity(const Entity& entity, std::vector<std::unique_ptr<Entity>>& parts)
{
    if (const auto* solid = Cast<Solid3d>(&entity))
        return ExplodeSolid(*solid, parts);
    return entity.Explode(parts);
}

}  // namespace host
