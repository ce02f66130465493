// The flexible-duct size change's export.
#include "tarvo/flexduct/rework/flex_size_export.h"

#include "tarvo/flexduct/rework/flex_size_change.h"

namespace {
// Adapts the by-address lists to the references KDuctCore_ChangeSize takes and passes its result
// back unchanged; -2 and -1 are added here for a null list and for an exception.
constexpr int kFlexSizeExportBadList = -2;
}

extern "C" int KxFlexDuct_ChangeSize(int skip, double newDiameter,
                                     const host::ObjectIdList* picked,
                                     const std::vector<host::Point3d>* points,
                                     host::ObjectIdList* routeList, host::ObjectIdList* otherList,
                                     int bothEnds) noexcept
{
    if (picked == nullptr || routeList == nullptr || otherList == nullptr)
        return kFlexSizeExportBadList;
    // The function is noexcept, so an exception escaping from here would terminate the host
    // process.
    try {
        return KDuctCore_ChangeSize(skip, newDiameter, *picked,
                                    points != nullptr ? *points : std::vector<host::Point3d>{},
                                    *routeList, *otherList, bothEnds);
    } catch (...) {
        return -1;
    }
}
