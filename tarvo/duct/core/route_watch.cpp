// Derived attributes of route pieces from their route-group roots.
#include "tarvo/duct/core/route_watch.h"

#include "tarvo/common/records/attribute_values.h"
#include "tarvo/common/routines/part_reads.h"
#include "tarvo/duct/core/support_heights.h"

#include "kxcomn/data/route/route_connection_queries.h"

#include "host/base/numbers.h"

#include <cmath>

namespace tarvo {

// The query's result code is dropped, so callers see only the list it filled; an empty list makes
// both sums below 0.
host::ObjectIdList GroupRootsOf(host::ObjectId piece)
{
    host::ObjectIdList roots;
    (void)RuleComn_getGroupRootIDs(piece, roots, 5, 0);
    return roots;
}

double SumOfRootValues(const host::ObjectIdList& roots, const std::wstring& attributeId)
{
    double sum = 0;
    // A root without the attribute is read as empty text and does not end the sum.
    for (host::ObjectId root : roots)
        sum += host::WtoF(AttributeValue(AttributesOf(root), attributeId).value_or(L""));
    return sum;
}

double SumOfRootRises(host::ObjectId piece, double height, const host::ObjectIdList& roots)
{
    double sum = 0;
    // Absolute differences keep rises and drops from cancelling out: a height of 2500 against
    // roots at 2300 and 2700 gives 400. The root's height comes back as a whole number, while the
    // piece's height keeps its fraction.
    for (host::ObjectId root : roots)
        sum += std::fabs(height - KxceComn_UpdateSupportAtEnd(piece, root, 5));
    return sum;
}

}  // namespace tarvo
