/*
 * Wraps the host's region, solid and material calls so that a failure comes back as false and an
 * output argument, where there is one, is written only on success. A caller first turns a closed
 * curve into a region, then revolves or extrudes that region into a solid it owns through the
 * unique_ptr. Materials are the one part that touches the working drawing; they are looked up
 * there by name before one is made.
 */
#include "AddIn/Steel3D/solids.h"

#include "host/db/curve.h"
#include "host/db/database.h"
#include "host/db/entities/opaque_entity.h"
#include "host/db/entity.h"
#include "host/db/material.h"
#include "host/solid/curve_regions.h"
#include "host/solid/solid_model.h"

namespace {

constexpr double kSteelPi = 3.141592653589793;

// Packs with red in the high byte: 255, 128, 0 gives 0xFF8000. The masks keep the low byte, so 256
// counts as 0.
std::uint32_t RgbOfLowBytes(int red, int green, int blue)
{
    return (static_cast<std::uint32_t>(red & 0xFF) << 16) |
           (static_cast<std::uint32_t>(green & 0xFF) << 8) |
           static_cast<std::uint32_t>(blue & 0xFF);
}

}  // namespace

bool Steel3D_RegionFromCurve(const host::Entity& entity, std::optional<host::SolidRegion>& region)
{
    const auto* curve = host::Cast<host::Curve>(&entity);
    if (curve == nullptr)
        return false;
    // The list holds this one curve, and just the first region made from it is handed on.
    auto regions = host::RegionsFromCurves({curve});
    if (!regions || regions->empty())
        return false;
    region = std::move(regions->front());
    return true;
}

bool Steel3D_RevolveRegion(const host::SolidRegion& region, const host::Point3d& axisPoint,
                           const host::Vector3d& axisDirection, double angleDeg,
                           std::unique_ptr<host::Solid3d>& solid)
{
    // The host takes radians: 90 degrees goes in as about 1.5708.
    auto model =
        host::SolidModel::Revolve(region, axisPoint, axisDirection, angleDeg * kSteelPi / 180.0);
    if (!model)
        return false;
    solid = std::make_unique<host::Solid3d>(std::move(*model));
    return true;
}

bool Steel3D_ExtrudeRegion(const host::SolidRegion& region, double height,
                           std::unique_ptr<host::Solid3d>& solid)
{
    auto model = host::SolidModel::Extrude(region, height, 0.0);
    if (!model)
        return false;
    solid = std::make_unique<host::Solid3d>(std::move(*model));
    return true;
}

bool Steel3D_CreateMaterial(const std::wstring& name, double opacity, int red, int green, int blue)
{
    host::Database* db = host::WorkingDatabase();
    if (db == nullptr || !host::MaterialDictionaryId(*db, true))
        return false;
    if (host::FindMaterial(*db, name))
        return true;
    auto material = std::make_unique<host::Material>(name);
    if (material->SetDiffuse({host::MaterialColorMethod::Override, 1.0,
                              RgbOfLowBytes(red, green, blue)}) != host::Status::Ok ||
        material->SetOpacity(opacity) != host::Status::Ok)
        return false;  // the new material is dropped
    return static_cast<bool>(host::AddMaterial(*db, std::move(material)));
}

host::Entity* Steel3D_AsEntity(host::DbObject* object)
{
    return host::Cast<host::Entity>(object);
}
