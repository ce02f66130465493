#include "AddIn/KxDim/edit/xline_align.h"

#include "AddIn/KxDim/app/dim_texts.h"
#include "AddIn/KxDim/chain/chain_geometry.h"
#include "AddIn/KxDim/edit/dimension_picks.h"

#include "host/db/entities/dimension_kinds.h"
#include "host/db/open.h"
#include "host/editor/prompts.h"
#include "host/geom/angles.h"

#include <numbers>

namespace kxdim {

bool AlignExtensionOrigins(host::ObjectId id, const host::Point3d& base)
{
    auto dimension = host::OpenForWrite<host::RotatedDimension>(id);
    if (!dimension)
        return false;
    // The extension lines run across the dimension line, so the foot of each origin on the base
    // line in the dimension's direction lies on its extension line.
    const double angleDeg = dimension->RotationRad() * 180.0 / std::numbers::pi;
    (void)dimension->SetXLine1Point(FootOnLine(dimension->XLine1Point(), base, angleDeg));
    (void)dimension->SetXLine2Point(FootOnLine(dimension->XLine2Point(), base, angleDeg));
    return true;
}

void DimEditXLine_Command()
{
    const host::ObjectIdList dimensions = PickRotatedDimensions();
    if (dimensions.empty())
        return;
    const auto base = host::PromptPoint({.prompt = DimText(122)});
    if (base.status != host::Status::Normal)
        return;
    for (host::ObjectId id : dimensions)
        (void)AlignExtensionOrigins(id, base.value);
}

}  // namespace kxdim
