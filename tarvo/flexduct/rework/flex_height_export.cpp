// The flexible-duct height change's export.
#include "tarvo/flexduct/rework/flex_height_export.h"

#include "tarvo/flexduct/rework/flex_height_change.h"

namespace {
// Puts a C-linkage boundary around KDuctCore_ChangeHeight: a null list pointer is turned away with
// -2, a null point list becomes an empty one, and exceptions end here.
constexpr int kFlexExportBadList = -2;
}

extern "C" int KxFlexDuct_ChangeHeight(int singlePart, double newHeight,
                                       const host::ObjectIdList* picked,
                                       const std::vector<host::Point3d>* points,
                                       host::ObjectIdList* routeList,
                                       host::ObjectIdList* otherList) noexcept
{
    if (picked == nullptr || routeList == nullptr || otherList == nullptr)
        return kFlexExportBadList;
    try {
        return KDuctCore_ChangeHeight(singlePart, newHeight, *picked,
                                      points != nullptr ? *points
                                                        : std::vector<host::Point3d>{},
                                      *routeList, *otherList);
    } catch (...) {
        // The function is noexcept, so an exception that got past this handler would end the
        // process; the caller gets -1 instead.
        return -1;
    }
}
