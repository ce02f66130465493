// The rises of the duct route commit.
#include "tarvo/duct/route/route_commit_rise.h"

#include "tarvo/duct/route/route_commit_steps.h"
#include "tarvo/duct/state/route_commit_state.h"

#include "tarvo/duct/core/duct_record_readers.h"
#include "tarvo/duct/piece/placement_3d_records.h"
#include "tarvo/duct/state/duct_engine_state.h"
#include "tarvo/duct/state/duct_palette_model.h"

#include <cstddef>

// Passes the level correction straight on to the sloped-piece update, and decides whether a riser
// elbow closes the rise. ClosesEquipmentRise leaves its result in the engine's shared routeCommit
// state, which RiserRoute and PlaceRiserSymbol read after the walk: with riseClose set, a single
// riser symbol is enough to make a riser route.
void DuctCore_AdjustRiseLevels(tarvo::duct::DuctPaletteModel* palette, CDrag* drag,
                               host::StringList& items, const host::ObjectIdList& route, int vertex,
                               int fromCentre, host::ObjectId part)
{
    // The sloped-piece update carries the rise: it tests the 3D condition itself.
    DuctCore_UpdateSlopedPieceHeights(palette, drag, items, route, vertex, fromCentre, part);
}

namespace tarvo::duct {

namespace {

constexpr int kRiseCloseDoubleLinePosition = 4;
constexpr int kRiseCloseSingleLinePosition = 3;
constexpr int kRiseCloseDrawingMode = 3;  // the line-drawing mode modulo 4

// The entry at position itself is not tested, and position 0 gives true because nothing lies ahead
// of it.
bool FirstEnabledAt(const RouteCommitRun& run, int position)
{
    for (int i = 0; i < position && static_cast<std::size_t>(i) < run.entries.size(); ++i)
        if (run.entries[static_cast<std::size_t>(i)].enabled)
            return false;
    return true;
}

}  // namespace

bool ClosesEquipmentRise(RouteCommitRun& run, host::ObjectId part, const std::wstring& name,
                         int position)
{
    const host::ObjectIdList& route = *run.route;
    tarvo::duct::DuctPaletteModel& palette = *run.palette;
    // The empty test has to come first, since front() needs an element.
    if (route.empty() || DuctCore_IsRoundShape(route.front()) != 0 || ChoicesOf(palette).Round())
        return false;
    DuctRouteState& state = DuctEngine().route;
    // Stored before the name is tested, so a part that is no riser elbow updates the switch too.
    state.LineModeSwitch = palette.IsToolCheckOn();
    if (!NameBegins(name, L"RBSLD") && !NameBegins(name, L"RBSLU"))
        return false;
    const int expected =
        state.LineModeSwitch != 0 ? kRiseCloseDoubleLinePosition : kRiseCloseSingleLinePosition;
    // A mode of 7 passes as 3 does, since 7 % 4 is 3.
    if (position != expected || !FirstEnabledAt(run, position) ||
        palette.m_nBranchMode % 4 != kRiseCloseDrawingMode)
        return false;
    RouteCommitState& commit = DuctEngine().routeCommit;
    // Written only after the last test, so a false return leaves the commit state as it was.
    commit.riseClose = true;
    commit.joinedEnd = route.front();
    commit.secondEnd = route.front();
    commit.firstEnd = part;
    commit.endsRectangular = 1;
    // Both ends are known: the riser ends met later in the walk change nothing.
    commit.endsSeen = 2;
    return true;
}

}  // namespace tarvo::duct
