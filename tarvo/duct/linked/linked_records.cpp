// Record readers of the linked-drawing code.
#include "tarvo/duct/linked/linked_records.h"

#include "hostutil/xdata_core.h"
#include "tarvo/duct/core/attr_items.h"

namespace tarvo::duct {

std::wstring AttrText(host::ObjectId part, const wchar_t* attributeId)
{
    std::wstring value;
    DuctCore_GetAttrValue(part, attributeId, value);
    return value;
}

host::StringList RecordStrings(host::ObjectId part, const wchar_t* app)
{
    return hostutil::XDataStrings(part, app).value_or(host::StringList{});
}

}  // namespace tarvo::duct
