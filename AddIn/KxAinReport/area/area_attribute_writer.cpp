#include "AddIn/KxAinReport/area/area_attribute_writer.h"

#include "host/base/text.h"
#include "hostutil/xdata_core.h"
#include "kxcomn/data/attribute_data.h"

namespace kxreport {

int WriteAreaAttribute(host::ObjectId part, const std::wstring& id, const std::wstring& value)
{
    CAttributeData attributes;
    host::StringList record;
    if (attributes.GetExtensionElementData(part, record) != 0 || record.empty())
        return -1;
    if (attributes.SetAtAtt(&record, id, value) != 0)
        return 0;  // no item of that ID: the record stays as it was
    (void)hostutil::WriteXDataStrings(part, L"KX_ATTR", record);
    return 0;
}

}  // namespace kxreport
