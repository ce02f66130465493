// A part's attribute as the round reworks read it.
#include "tarvo/duct/rework/rework_reads.h"

#include "tarvo/duct/core/attr_items.h"

#include <string>

namespace tarvo::duct {

std::wstring PartAttr(host::ObjectId part, const wchar_t* item)
{
    std::wstring value;
    if (!part.IsNull())
        DuctCore_GetAttrValue(part, item, value);
    return value;
}

}  // namespace tarvo::duct
