/*
 * Gives an entity a material found by the colour in its name, making it on first use. The name is
 * built from the colour, the material is made or found under it, and its id is then set on the
 * entity.
 */
#include "AddIn/Steel3D/stage/stage_materials.h"

#include "AddIn/Steel3D/solids.h"

#include "host/db/database.h"
#include "host/db/entity.h"
#include "host/db/material.h"
#include "host/db/open.h"
#include "host/ui/aci_colors.h"

#include <cwchar>

std::wstring Steel3D_StageMaterialName(int red, int green, int blue)
{
    wchar_t name[32];
    (void)std::swprintf(name, std::size(name), L"mat%03d%03d%03d", red, green, blue);
    return name;
}

bool Steel3D_AssignStageMaterial(host::ObjectId entity, int colorIndex, int transparency)
{
    host::Database* db = host::WorkingDatabase();
    if (db == nullptr)
        return false;
    const host::Rgb rgb = host::AciToRgb(colorIndex);
    const std::wstring name = Steel3D_StageMaterialName(rgb.r, rgb.g, rgb.b);
    // Transparency 30 gives opacity 0.7. The name carries no transparency, so a colour already in
    // the drawing keeps the opacity it has.
    if (!Steel3D_CreateMaterial(name, 1.0 - transparency / 100.0, rgb.r, rgb.g, rgb.b))
        return false;
    const auto material = host::FindMaterial(*db, name);
    auto opened = host::OpenForWrite<host::Entity>(entity);
    if (!material || !opened)
        return false;
    return opened->SetMaterialId(*material) == host::Status::Ok;
}
