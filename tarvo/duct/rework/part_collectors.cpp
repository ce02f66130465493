// Searches around a placed part.
#include "tarvo/duct/rework/part_collectors.h"

#include "kxcomn/data/layer_names.h"
#include "kxcomn/data/route/connect_points.h"
#include "kxcomn/data/route/route_geometry_rules.h"
#include "tarvo/duct/core/part_classification.h"
#include "tarvo/duct/core/part_record_readers.h"
#include "tarvo/duct/rework/connect_filters.h"
#include "tarvo/duct/state/duct_engine_state.h"
#include "tarvo/duct/core/connect_blocks.h"
#include "tarvo/duct/core/part_symbol_code.h"

#include "host/base/text.h"

#include <cmath>
#include <string>
#include <vector>

namespace {

using Fallback = tarvo::duct::CollectFallback;

// A connection point closer than this to the insertion point lies at the part's centre.
constexpr double kCentreTolerance = 0.05;

// Every connection point of a part belongs to exactly one of the two sides, so a search at the
// ends and one at the centre never start from the same point.
enum class Where { Ends, Centre };

std::vector<host::Point3d> ConnectPointsAt(host::ObjectId part, Where where)
{
    std::vector<host::Point3d> points;
    (void)KxComn_GetConnectPoint(part, points, KXCONECT_LAYER.c_str(), nullptr);
    const host::Point3d origin = RuleComn_getInsertPos(part);
    std::vector<host::Point3d> kept;
    for (const host::Point3d& point : points) {
        // The limit itself counts as an end: a point 0.049 from the insertion point is at the
        // centre, one exactly 0.05 away is not.
        const bool atCentre = point.DistanceTo(origin) < kCentreTolerance;
        // Comparing the two truth values serves both sides with one test: a central point passes
        // when Centre is asked for, any other point when Ends is.
        if (atCentre == (where == Where::Centre))
            kept.push_back(point);
    }
    return kept;
}

// Whether the part's block name is of the class: "RT" straight pieces, "RB" fittings; any part
// for other classes.
bool IsOfCollectClass(int partClass, host::ObjectId part)
{
    const std::wstring name = tarvo::duct::PartNameOf(part);
    if (partClass == tarvo::duct::kStraightPieceClass)
        return host::StartsWithCaseless(name, L"RT");
    if (partClass == tarvo::duct::kFittingClass)
        return host::StartsWithCaseless(name, L"RB");
    return true;
}

// The candidates touching the part anywhere, of the class searched for. The touching search
// knows no classes; left unfiltered it would hand the fittings beside a piece to a search for
// pieces, and a riser tee's legs would then start with the riser tee itself.
host::ObjectIdList TouchingOfClass(int partClass, const host::ObjectIdList& candidates,
                                   host::ObjectId part)
{
    // The connection point plays no part in this search, so every point of a part that falls back
    // gets the same set, and the caller has to merge the results without duplicates.
    host::ObjectIdList touching;
    int count = 0;
    (void)CollectTouchingParts(candidates, part, touching, count);
    std::erase_if(touching, [&](host::ObjectId id) { return !IsOfCollectClass(partClass, id); });
    return touching;
}

// Returns the size of found, which includes whatever the caller had in it: a list that came with
// two ids and gained one gives 3. A caller that wants the finds of one search alone must pass an
// empty list.
int CollectAt(Where where, int partClass, host::ObjectId part, const host::ObjectIdList& candidates,
              host::ObjectIdList& found, Fallback fallback)
{
    // A part without connection points on the requested side skips the loop altogether, so the
    // fall-back does not run for it either.
    for (const host::Point3d& point : ConnectPointsAt(part, where)) {
        host::ObjectIdList connected;
        int count = 0;
        (void)RouteEdit_GetConnectBlocksAtLevel(candidates, part, point, connected, count,
                                                partClass, tarvo::duct::kDuctRouteKind);
        // The fall-back is decided point by point: when one end finds a piece and the other finds
        // nothing, only the second end widens its search to the touching parts.
        if (connected.empty() && fallback == Fallback::Touching)
            connected = TouchingOfClass(partClass, candidates, part);
        IdArray_AppendUnique(found, connected);
    }
    return static_cast<int>(found.size());
}

// The mode lives in the shared engine state and is not put back afterwards. CentreSymbols leaves
// it at 2, and a riser search of type 1 leaves it at 0, which is what a following search that sets
// no mode of its own then uses.
void SetLevelMode(int mode)
{
    tarvo::duct::DuctEngine().connectLevelSearch.levelMode = mode;
}

// The symbols at the part's centre: level mode 1 among list1, then level mode 2 among list2.
host::ObjectIdList CentreSymbols(host::ObjectId part, const host::ObjectIdList& list1,
                                 const host::ObjectIdList& list2, Fallback fallback)
{
    // Both searches add to one list, so symbols from list1 stand before those found only in list2.
    // Callers that let the last symbol win therefore favour list2.
    host::ObjectIdList centres;
    SetLevelMode(1);
    (void)CollectAt(Where::Centre, tarvo::duct::kFittingClass, part, list1, centres, fallback);
    SetLevelMode(2);
    (void)CollectAt(Where::Centre, tarvo::duct::kFittingClass, part, list2, centres, fallback);
    return centres;
}

// The level of the last centre symbol that is neither the part nor a riser ("RBS-"); 0 when none.
double LastSymbolLevel(const host::ObjectIdList& centres, host::ObjectId part)
{
    double level = 0.0;
    // The loop runs to the end without a break, so a later symbol replaces the level of an earlier
    // one.
    for (const host::ObjectId id : centres) {
        if (id != part && !host::StartsWithCaseless(tarvo::duct::PartNameOf(id), L"RBS-"))
            level = DuctCore_GetLevelS401(id);
    }
    return level;
}

// The pieces at the symbol's ends among candidates (in the given level mode), added to result.
int AddPiecesAtEnds(int mode, host::ObjectId symbol, const host::ObjectIdList& candidates,
                    host::ObjectIdList& result, Fallback fallback)
{
    SetLevelMode(mode);
    // A fresh list makes the count that of this symbol alone. If the symbol finds two pieces and
    // one is already in result, 2 is returned while result grows by one, so the callers' sum can
    // exceed the number of distinct pieces.
    host::ObjectIdList scratch;
    const int count = CollectAt(Where::Ends, tarvo::duct::kStraightPieceClass, symbol, candidates,
                                scratch, fallback);
    IdArray_AppendUnique(result, scratch);
    return count;
}

}  // namespace

int DuctCore_CollectPiecesAtEnds(int partClass, host::ObjectId part,
                                 const host::ObjectIdList& candidates, host::ObjectIdList& found,
                                 tarvo::duct::CollectFallback fallback)
{
    return CollectAt(Where::Ends, partClass, part, candidates, found, fallback);
}

int DuctCore_CollectAtCentre(int partClass, host::ObjectId part,
                             const host::ObjectIdList& candidates, host::ObjectIdList& found,
                             tarvo::duct::CollectFallback fallback)
{
    return CollectAt(Where::Centre, partClass, part, candidates, found, fallback);
}

int DuctCore_GetOuterConnectPoints(host::ObjectId part, std::vector<host::Point3d>& points)
{
    const std::vector<host::Point3d> outer = ConnectPointsAt(part, Where::Ends);
    points.insert(points.end(), outer.begin(), outer.end());
    return static_cast<int>(outer.size());
}

int DuctCore_CollectRiserRuns(int type, host::ObjectId part, const host::ObjectIdList& list1,
                              const host::ObjectIdList& list2, int& count1, int& count2,
                              host::ObjectIdList& result1, host::ObjectIdList& result2,
                              tarvo::duct::CollectFallback fallback)
{
    namespace duct = tarvo::duct;
    result1.clear();
    result2.clear();
    if (type == 0) {
        const int first =
            CollectAt(Where::Ends, duct::kStraightPieceClass, part, list1, result1, fallback);
        const int second =
            CollectAt(Where::Ends, duct::kStraightPieceClass, part, list2, result2, fallback);
        // An empty result leaves the caller's count as it was, so the count must have a defined
        // value before a type 0 call.
        if (!result1.empty())
            count1 = static_cast<int>(result1.size());
        if (!result2.empty())
            count2 = static_cast<int>(result2.size());
        return first + second;
    }
    // For an unknown type both result lists are already emptied, while the two counts keep the
    // caller's values.
    if (type != 1 && type != 2)
        return 0;
    // The centre search has to come before the searches at the ends because it changes the level
    // mode; AddPiecesAtEnds then sets the mode anew for each list.
    host::ObjectIdList centres = CentreSymbols(part, list1, list2, fallback);
    // The part goes last, so its own pieces follow those of the symbols in the results.
    // LastSymbolLevel skips it, so adding it here does not affect the level test below.
    centres.push_back(part);
    int secondMode = 0;
    if (type == 2) {
        // Without a suitable symbol the level is 0, so a second level of 0 also selects mode 2.
        const double level = LastSymbolLevel(centres, part);
        const double secondLevel = duct::DuctEngine().connectLevelSearch.secondLevel;
        // With a second level of 2800, a symbol at 2800.05 gives mode 2, while one at 2801 leaves
        // mode 0.
        if (std::fabs(secondLevel - level) < 0.1)
            secondMode = 2;
    }
    int sum = 0;
    for (const host::ObjectId symbol : centres) {
        sum += AddPiecesAtEnds(1, symbol, list1, result1, fallback);
        sum += AddPiecesAtEnds(secondMode, symbol, list2, result2, fallback);
    }
    // Unlike type 0, these types write both counts even when a result is empty, which then gives
    // 0.
    count1 = static_cast<int>(result1.size());
    count2 = static_cast<int>(result2.size());
    return sum;
}

int DuctCore_FindLevelChangeSymbol(host::ObjectId part, const host::ObjectIdList& list1,
                                   const host::ObjectIdList& list2, int& code,
                                   host::ObjectId& symbol, host::ObjectId& riser)
{
    int result = 0;
    for (const host::ObjectId id : CentreSymbols(part, list1, list2, Fallback::None)) {
        if (id == part)
            continue;
        // The output code is rewritten for each symbol and need not belong to the one returned:
        // codes 7 and then 12 give result 1 with the first symbol in symbol, the second in riser,
        // and code 12.
        code = GetPartSymbolCode(id);
        switch (code) {
            case 7:
            case 8:
            case 9:
            case 17:
            case 18:
                symbol = id;
                result = 1;
                break;
            case 10:
            case 11:
                symbol = id;
                result = 2;
                break;
            case 12:
                riser = id;
                break;
            case 23:
                symbol = id;
                result = 3;
                break;
            default:
                break;
        }
    }
    // A result of 0 can still come with riser set, when code 12 was met alone; outputs for which
    // nothing was met keep the caller's values.
    return result;
}
