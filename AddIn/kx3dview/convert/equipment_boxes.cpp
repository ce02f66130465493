// Equipment as a box: a piece of equipment that no part drawing, figure table or parametric row
// gives a 3D shape (a generated equipment part among them, whose parameter table names only its
// sizes) stands in the model as the box of its sizes: width, depth and height from its own
// attributes (SSW0, SSL0, SSH0, as the variable equipment writes them) or its parameters (W, D,
// H), else the width and depth of its plan outline and, for want of a height, the smaller of
// the two. The box stands on the part's height, over its plan outline.
#include "AddIn/kx3dview/parts/part_record.h"

#include "AddIn/kx3dview/convert/conversion_support.h"
#include "AddIn/kx3dview/settings/env3d.h"

#include "host/base/numbers.h"
#include "host/db/block_record.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/mtext.h"
#include "host/db/entities/point_entity.h"
#include "host/db/entities/text.h"
#include "host/geom/extents.h"

#include <algorithm>
#include <optional>

namespace kx3d {

namespace {

constexpr double kSmallestSide = 1.0;

// The first positive number among the part's attribute of that ID and its shape parameter key.
std::optional<double> GivenSize(const Ckx2dparts& part, const wchar_t* id, const wchar_t* key)
{
    if (const double value = part.attributeNumber(id); value > 0)
        return value;
    if (const auto found = part.shapeParameters.find(key); found != part.shapeParameters.end())
        if (const double value = host::WtoF(found->second); value > 0)
            return value;
    return std::nullopt;
}

// The plan outline's extents in the block's own coordinates, scaled as the reference scales
// them: its drawing without texts and points. None for a definition without such drawing.
std::optional<host::Extents3d> PlanOutline(const Ckx2dparts& part)
{
    host::Scale3d scale{1.0, 1.0, 1.0};
    if (auto reference = part.openReference())
        scale = reference->ScaleFactors();
    auto definition = part.openDefinition();
    if (!definition)
        return std::nullopt;
    host::Extents3d box;
    for (const host::ObjectId id : definition->EntityIds()) {
        auto entity = host::OpenForRead<host::Entity>(id);
        if (!entity || host::Cast<host::Text>(entity.get()) ||
            host::Cast<host::MText>(entity.get()) || host::Cast<host::PointEntity>(entity.get()))
            continue;
        if (auto extents = entity->GeomExtents())
            box.AddExtents(*extents);
    }
    if (!box.IsValid())
        return std::nullopt;
    const host::Point3d low(box.Min().x * scale.sx, box.Min().y * scale.sy, 0);
    const host::Point3d high(box.Max().x * scale.sx, box.Max().y * scale.sy, 0);
    host::Extents3d scaled;
    scaled.AddPoint({std::min(low.x, high.x), std::min(low.y, high.y), 0});
    scaled.AddPoint({std::max(low.x, high.x), std::max(low.y, high.y), 0});
    return scaled;
}

}  // namespace

bool Ckx2dparts::convEquipmentBox()
{
    const Cenv3d& env = Env();
    if (!isEquipmentPart() || attribute(env.z).empty())
        return false;
    const std::optional<host::Extents3d> outline = PlanOutline(*this);
    std::optional<double> width = GivenSize(*this, L"SSW0", L"W");
    std::optional<double> depth = GivenSize(*this, L"SSL0", L"D");
    if (outline) {
        width = width.value_or(outline->Max().x - outline->Min().x);
        depth = depth.value_or(outline->Max().y - outline->Min().y);
    }
    if (!width || !depth || *width < kSmallestSide || *depth < kSmallestSide)
        return false;
    const double height = GivenSize(*this, L"SSH0", L"H").value_or(std::min(*width, *depth));
    // Centred on the outline's centre; on the insertion point without an outline.
    const double centreX = outline ? (outline->Min().x + outline->Max().x) / 2 : 0.0;
    const double centreY = outline ? (outline->Min().y + outline->Max().y) / 2 : 0.0;

    position.z = attributeNumber(env.z);
    tilt = 0.0;
    version = 1;
    shapeParameters[L"BoxWidth"] = NumberText(*width);
    shapeParameters[L"BoxDepth"] = NumberText(*depth);
    shapeParameters[L"BoxHeight"] = NumberText(height);
    shapeParameters[L"BoxX"] = NumberText(centreX - *width / 2);
    shapeParameters[L"BoxY"] = NumberText(centreY - *depth / 2);
    shapeName = L"equipment_box.kxx";
    modelFileName.clear();
    return true;
}

}  // namespace kx3d
