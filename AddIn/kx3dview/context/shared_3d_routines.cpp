// Materials, shape kinds and extruded solids of the 3D builders.
#include "AddIn/kx3dview/context/shared_3d_routines.h"

#include "host/base/format.h"
#include "host/base/text.h"
#include "host/db/database.h"
#include "host/db/entities/opaque_entity.h"
#include "host/db/material.h"
#include "host/solid/curve_regions.h"
#include "host/solid/solid_model.h"
#include "kxcomn/data/attribute_data.h"

namespace kx3d {

namespace {

// Supplies the 3D builders with a named transparent material, the shape kind of a part and solids
// extruded from curves. EnsureTransparentMaterial works on the working drawing and takes name and
// colour separately, so a caller has to pass the same colour that TransparentMaterialName was
// given. The solids returned belong to the caller and are in no drawing yet.
bool IsColourValue(int value)
{
    return value >= 0 && value <= 255;
}

}  // namespace

std::wstring TransparentMaterialName(int red, int green, int blue)
{
    // Padding to three digits keeps colours apart: 1, 23, 4 gives mat001023004, while 12, 3, 4
    // gives mat012003004.
    return host::Format(L"mat%03d%03d%03d", red, green, blue);
}

int EnsureTransparentMaterial(const std::wstring& name, double opacity, int red, int green,
                              int blue)
{
    host::Database* db = host::WorkingDatabase();
    if (db == nullptr || name.empty())
        return 0;
    // This comes before the colour check, so an existing name returns 1 whatever colour and
    // opacity are passed.
    if (host::FindMaterial(*db, name))
        return 1;
    if (!IsColourValue(red) || !IsColourValue(green) || !IsColourValue(blue))
        return 0;
    auto material = std::make_unique<host::Material>(name);
    // Red 255, green 128, blue 0 pack to 0xFF8000; the range check above keeps a channel from
    // spilling into its neighbour.
    const auto rgb = static_cast<std::uint32_t>((red << 16) | (green << 8) | blue);
    if (material->SetDiffuse({host::MaterialColorMethod::Override, 1.0, rgb}) != host::Status::Ok ||
        material->SetOpacity(opacity) != host::Status::Ok)
        return 0;
    return host::AddMaterial(*db, std::move(material)) ? 1 : 0;
}

int ShapeKindOfPart(host::ObjectId part)
{
    CAttributeData attributes;
    std::wstring shape = attributes.GetValueAttID(part, L"S016");
    // S041 counts only when S016 is empty. An S016 with some other text gives -1 even if S041 says
    // KAKU.
    if (shape.empty())
        shape = attributes.GetValueAttID(part, L"S041");
    if (host::EqualCaseless(shape, L"KAKU"))
        return 1;
    if (host::EqualCaseless(shape, L"MARU"))
        return 0;
    return -1;
}

host::Solid3d* AsSolid(host::Entity* entity)
{
    return host::Cast<host::Solid3d>(entity);
}

bool ExtrudeCurves(const std::vector<const host::Curve*>& curves, double height,
                   std::unique_ptr<host::Solid3d>& solid)
{
    auto regions = host::RegionsFromCurves(curves);
    if (!regions || regions->empty())
        return false;
    // Only the first region is extruded; further ones are dropped. The caller's solid is replaced
    // only after the extrusion has succeeded.
    auto model = host::SolidModel::Extrude(regions->front(), height, 0.0);
    if (!model)
        return false;
    solid = std::make_unique<host::Solid3d>(std::move(*model));
    return true;
}

bool ExtrudeCurve(const host::Curve& curve, double height, std::unique_ptr<host::Solid3d>& solid)
{
    return ExtrudeCurves({&curve}, height, solid);
}

}  // namespace kx3d
