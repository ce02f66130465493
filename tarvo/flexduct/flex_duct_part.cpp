// The flexible-duct mark of a part.
#include "tarvo/flexduct/flex_duct_part.h"

#include "kxcomn/data/attribute_data.h"

#include "host/base/text.h"

int IsFlexibleDuctPart(host::ObjectId id)
{
    CAttributeData attributes;
    return host::EqualCaseless(attributes.GetValueAttID(id, L"$P0K"), L"1") ? 1 : 0;
}
