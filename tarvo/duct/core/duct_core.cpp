// The duct route core's small services used by the main plug-in's repairs.
#include "tarvo/duct/core/duct_core.h"

#include "kxcomn/data/attribute_data.h"

#include "host/base/numbers.h"

int DuctCore_GetBD1(host::ObjectId id)
{
    CAttributeData attributes;
    return host::WtoI(attributes.GetValueAttID(id, L"$BD1"));
}
