// The item reader of placed fittings' KX_DUCTPARA records.
#include "tarvo/duct/parts/duct_para_value.h"

#include "tarvo/duct/core/para_record.h"

#include "host/base/text.h"

int DuctParts_GetDuctParaValue(host::ObjectId entity, std::wstring& value, std::wstring key)
{
    value.clear();
    if (entity.IsNull())
        return 1;
    host::StringList list;
    if (!tarvo::duct::ReadDuctParaRecord(entity, list))
        return 1;
    const auto found = tarvo::duct::FindParaItem(list, key, tarvo::duct::KeyCase::Ignored);
    if (!found)
        return 1;
    // The match guarantees at least key.size() characters: "VsNo:12" with key "VsNo:" gives "12".
    // An item holding the key alone gives an empty value with 0, so test the return code.
    value = list[*found].substr(key.size());
    return 0;
}
