// The material change of a flexible-duct part's parameter list.
#include "tarvo/flexduct/params/flex_material_change.h"

#include "tarvo/duct/core/para_record.h"
#include "tarvo/duct/params/fitting_material_change.h"

#include "host/base/text.h"

// Reads the part's parameter list, has the shared duct routine change it under the flexible-duct
// rules, and stores it only when that routine reports a change; a true result from the read means
// failure.
void KDuctCore_ChangeMaterialPara(int material, host::ObjectId part)
{
    host::StringList items;
    if (!tarvo::duct::ReadDuctParaRecord(part, items))
        return;
    if (tarvo::duct::ChangeMaterialItems(items, material, tarvo::duct::kFlexMaterialRules))
        (void)tarvo::duct::StoreDuctParaRecord(part, items);
}
