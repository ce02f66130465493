// Material numbers and fitting sizes read from part records.
#include "tarvo/routeedit/rework/part_record_values.h"

#include "kxcomn/data/attribute_data.h"
#include "tarvo/common/settings_access.h"
#include "tarvo/duct/core/para_record.h"
#include "tarvo/duct/core/part_classification.h"
#include "tarvo/routeedit/rework/part_size_text.h"

#include "host/base/numbers.h"

#include <string>

namespace {

constexpr int kDuctRouteKindForSize = 2;

bool IsSkippedForFittingSize(int partKind)
{
    return partKind == 0 || partKind == 1 || partKind == 5;
}

}  // namespace

int GetDebugSetting()
{
    return host::WtoI(tarvo::ReadSetting(L"環境設定", L"ﾃﾞﾊﾞｯｸ"));
}

void GetPartSizeTexts(host::ObjectId part, int routeKind, int rectangular, std::wstring& width,
                      std::wstring& height, std::wstring& diameter)
{
    CAttributeData attributes;
    if (routeKind == 1) {
        diameter = attributes.GetValueAttID(part, L"S120");
    } else if (routeKind == kDuctRouteKindForSize) {
        if (rectangular != 0) {
            width = attributes.GetValueAttID(part, L"S121");
            height = attributes.GetValueAttID(part, L"S122");
        } else {
            diameter = attributes.GetValueAttID(part, L"S120");
        }
    }
}

int GetDuctMaterialNo(host::ObjectId part)
{
    std::wstring value;
    if (DuctCore_GetPartParaValue(part, L"材質:", value) != 0)
        return 0;
    return host::WtoI(value);
}

int GetFirstFittingSize(const host::ObjectIdList& ids, int& size)
{
    for (host::ObjectId id : ids) {
        if (IsSkippedForFittingSize(DuctCore_GetPartKindDetail(id)))
            continue;
        std::wstring text;
        (void)GetPartSizeText(id, kDuctRouteKindForSize, text);
        if (text.empty())
            continue;
        size = host::WtoI(text);
        if (size != 0)
            break;
    }
    return size;
}
