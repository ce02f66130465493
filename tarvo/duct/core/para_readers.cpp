// Single-item readers of a part's KX_DUCTPARA record.
#include "tarvo/duct/core/para_readers.h"

#include "tarvo/app/resources.h"
#include "tarvo/duct/core/para_record.h"

#include "host/base/numbers.h"
#include "host/base/text.h"

namespace {

constexpr wchar_t kSinglePlacedKey[] = L"単独配置:";

// The value of the first item beginning with key (case as keyCase says); false when the part
// has no such item.
bool PartItem(host::ObjectId id, const std::wstring& key, tarvo::duct::KeyCase keyCase,
              std::wstring& value)
{
    host::StringList list;
    if (!tarvo::duct::ReadDuctParaRecord(id, list))
        return false;
    const auto index = tarvo::duct::FindParaItem(list, key, keyCase);
    if (!index)
        return false;
    value = list[*index].substr(key.size());
    return true;
}

}  // namespace

int DuctCore_GetDuctParaItem(host::ObjectId id, const std::wstring& key, std::wstring& value)
{
    return PartItem(id, key, tarvo::duct::KeyCase::Ignored, value) ? 0 : -1;
}

int DuctCore_GetMaterialNo(host::ObjectId id)
{
    std::wstring value;
    if (!PartItem(id, tarvo::LoadText(tarvo::res::kMaterialKey), tarvo::duct::KeyCase::Exact,
                  value))
        return 0;
    return host::WtoI(value);
}

int DuctCore_GetDoubleLineAngle(host::ObjectId id, double& angleDeg)
{
    std::wstring value;
    if (!PartItem(id, tarvo::LoadText(tarvo::res::kDoubleLineAngleKey),
                  tarvo::duct::KeyCase::Exact, value))
        return -1;
    angleDeg = host::WtoF(value);
    return 0;
}

int DuctCore_IsSinglePlaced(host::ObjectId id)
{
    std::wstring value;
    if (!PartItem(id, kSinglePlacedKey, tarvo::duct::KeyCase::Exact, value))
        return 0;
    return host::WtoI(value);
}
