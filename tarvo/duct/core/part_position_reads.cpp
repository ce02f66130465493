// Block moves and attribute reads of duct parts.
#include "tarvo/duct/core/part_position_reads.h"

#include "kxcomn/data/attribute_data.h"
#include "tarvo/duct/core/duct_record_readers.h"
#include "tarvo/duct/core/part_entity_readers.h"

#include "host/base/numbers.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entity.h"
#include "host/db/open.h"
#include "host/geom/point_vector.h"

void DuctCore_SetOpenRefPosition(host::Entity& entity, const host::Point3d& point)
{
    if (auto* reference = host::Cast<host::BlockReference>(&entity))
        (void)reference->SetPosition(point);
}

void DuctCore_MoveBlockTo(host::ObjectId id, const host::Point3d& point)
{
    // Only a block reference is opened for write: any other entity is left without a change
    // notice.
    DuctCore_SetBlockPosition(id, point);
}

int DuctCore_GetSoltValue(host::ObjectId id)
{
    CAttributeData attributes;
    return host::WtoI(attributes.GetValueAttID(id, L"SOLT"));
}

double DuctCore_GetDuctCenterHeight(host::ObjectId id)
{
    CAttributeData attributes;
    double height = host::WtoF(attributes.GetValueAttID(id, L"S401"));
    if (DuctCore_IsRoundShape(id) == 0)
        height += host::WtoF(attributes.GetValueAttID(id, L"S122")) / 2.0;
    return height;
}
