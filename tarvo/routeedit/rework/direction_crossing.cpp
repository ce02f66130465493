// Crossing directions of two route parts.
#include "tarvo/routeedit/rework/direction_crossing.h"

#include "kxcomn/data/numeric_helpers.h"
#include "tarvo/duct/core/para_record.h"
#include "tarvo/duct/core/part_queries.h"

#include "host/base/format.h"
#include "host/base/numbers.h"

#include <string>

namespace {

constexpr int kDuctRouteKindForCrossing = 2;

double CrossingWholeDegree(double angleDeg)
{
    return KXComn_AngleAptitude(KxComn_C4O5I(angleDeg));
}

}  // namespace

int AreDirectionsCrossing(int routeKind, host::ObjectId partA, host::ObjectId partB,
                          double* angleA, double* angleB)
{
    std::wstring textA;
    std::wstring textB;
    if (routeKind == kDuctRouteKindForCrossing) {
        if (DuctCore_GetPartParaValue(partA, L"複線角度:", textA) != 0 ||
            DuctCore_GetPartParaValue(partB, L"複線角度:", textB) != 0)
            return -1;
    } else {
        textA = host::Format(L"%f", CrossingWholeDegree(GetBlockRotationDegrees(partA)));
        textB = host::Format(L"%f", CrossingWholeDegree(GetBlockRotationDegrees(partB)));
    }
    const double a1 = CrossingWholeDegree(host::WtoF(textA));
    const double a2 = CrossingWholeDegree(host::WtoF(textB));
    const double b1 = CrossingWholeDegree(a1 + 180.0);
    if (angleA != nullptr)
        *angleA = a1;
    if (angleB != nullptr)
        *angleB = a2;
    return a1 != a2 && b1 != a2 ? 1 : 0;
}
