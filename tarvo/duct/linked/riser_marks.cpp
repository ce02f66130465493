// The riser marks and riser symbols at the end of a flexible-duct route.
#include "tarvo/duct/linked/riser_marks.h"

#include "tarvo/duct/core/attr_items.h"
#include "tarvo/duct/core/part_classification.h"
#include "tarvo/duct/core/piece_record_reads.h"
#include "tarvo/duct/core/route_group_ops.h"

#include <cstddef>
#include <string>

namespace {

constexpr int kMarkRiserKind = 5;
constexpr int kMarkOtherRiserSymbolKind = 53;
constexpr int kMarksCounted = 3;

}  // namespace

void KDuctCore_SetRiserHeights(int flag, const host::ObjectIdList& route,
                               const std::wstring& height, const std::wstring* secondHeight)
{
    int counted = 0;
    for (std::size_t i = route.size(); i-- > 0 && counted < kMarksCounted;) {
        const int kind = DuctCore_GetPartKindDetail(route[i]);
        if (kind != kMarkRiserKind && DuctCore_IsRiserSymbol(route[i]) == 0)
            continue;
        ++counted;
        if (flag != 0 || kind == kMarkOtherRiserSymbolKind)
            (void)DuctCore_SetEntityAttr(route[i], L"S401", height);
        else if (secondHeight != nullptr)
            (void)DuctCore_SetEntityAttr(route[i], L"S401", *secondHeight);
    }
}

void KDuctCore_InsertAtLastRiserSymbol(host::ObjectIdList& route, host::ObjectId id)
{
    DuctCore_InsertBeforeLastRiserSymbol(route, id);
}
