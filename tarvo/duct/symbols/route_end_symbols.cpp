// The route-end plan symbols at a stand duct, built by the slope and riser symbol makers.
#include "tarvo/duct/symbols/route_end_symbols.h"

#include "tarvo/duct/core/route_table_names.h"
#include "tarvo/duct/symbols/level_symbol_builders.h"

#include "host/db/entities/block_reference.h"
#include "host/geom/point_vector.h"

namespace {

using tarvo::duct::RouteEndSymbolCall;

// Builds a route's end symbols by handing the call's data to the slope or riser maker and then, if
// the caller wants it, looking up the parts table name. The two face legs share one helper and
// differ only in its downward flag, while the through symbol calls the riser maker itself. A null
// result means there was no end point or the maker returned nonzero, and tableName is then left as
// it was.
constexpr int kWhiskers = 1;
constexpr double kRunLegDeg = 180.0;
constexpr double kStandLegDeg = 270.0;

std::unique_ptr<host::BlockReference> MakeStandElbow(const RouteEndSymbolCall& call, int downward,
                                                     std::wstring* tableName)
{
    if (call.at == nullptr)
        return nullptr;
    std::unique_ptr<host::BlockReference> symbol;
    host::Point3d armEnd1, armEnd2;
    // The connect shape is folded to 0 or 1 here, so a call with connectShape 2 reaches the maker
    // as 1. The two arm ends are required outputs that nobody reads afterwards.
    if (DuctCore_MakeSlopeSymbol(symbol, call.rectangular, 0, call.connectShape != 0 ? 1 : 0,
                                 kWhiskers, downward, call.directionDeg, *call.at, armEnd1, armEnd2,
                                 call.doubleLine, call.material) != 0)
        return nullptr;
    // The lookup comes after the symbol exists and its result is dropped, so a failed lookup does
    // not cost the caller the symbol.
    if (tableName != nullptr)
        (void)DuctCore_GetElbowTableName(call.rectangular, kRunLegDeg, kStandLegDeg, tableName,
                                         call.material);
    return symbol;
}

}  // namespace

std::unique_ptr<host::BlockReference> DuctCore_MakeTopFaceLeg(const RouteEndSymbolCall& call,
                                                              std::wstring* tableName)
{
    return MakeStandElbow(call, 1, tableName);
}

std::unique_ptr<host::BlockReference> DuctCore_MakeBottomFaceLeg(const RouteEndSymbolCall& call,
                                                                 std::wstring* tableName)
{
    return MakeStandElbow(call, 0, tableName);
}

std::unique_ptr<host::BlockReference> DuctCore_MakeThroughSymbol(const RouteEndSymbolCall& call,
                                                                 int standPattern, int branchFlag,
                                                                 int upDown,
                                                                 std::wstring* tableName)
{
    if (call.at == nullptr)
        return nullptr;
    // A single-line riser is the round one whatever the route's shape.
    const int shape = call.doubleLine != 0 ? call.rectangular : 0;
    std::unique_ptr<host::BlockReference> symbol;
    host::Point3d first, second, third;
    if (DuctCore_MakeRiserSymbol(symbol, shape, 0, branchFlag, kWhiskers, upDown,
                                 call.directionDeg, *call.at, first, second, third, call.doubleLine,
                                 call.material, standPattern) != 0)
        return nullptr;
    // The lookup takes the route's own shape, not the drawn one: a rectangular route in single
    // line is drawn with shape 0 but looked up with 1.
    if (tableName != nullptr)
        (void)DuctCore_GetBranchTableName(call.rectangular, branchFlag, 0, standPattern,
                                          kRunLegDeg, kStandLegDeg, 0.0, tableName);
    return symbol;
}
