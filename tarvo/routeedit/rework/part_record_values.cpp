// Material numbers and fitting sizes read from part records.
#include "tarvo/routeedit/rework/part_record_values.h"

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
