// The symbols at a regenerated fitting's centre and the risers among them.
#include "tarvo/duct/rework/attached_symbols.h"

#include "tarvo/duct/rework/connect_filters.h"
#include "tarvo/duct/rework/part_collectors.h"
#include "tarvo/duct/rework/single_parts.h"
#include "tarvo/duct/state/duct_engine_state.h"
#include "tarvo/duct/core/part_symbol_code.h"

#include "host/db/ids.h"

#include <algorithm>

namespace {

constexpr int kSinglePartSymbolCode = 12;
constexpr int kEquipmentSymbolCode = 0;
// The level mode of the connection search that reads the second stored level.
constexpr int kSecondLevelMode = 2;

// Appends to out without clearing it and returns the size of the whole list, not the number added:
// two ids before the call and one new one give 3.
template <typename Keep>
int CollectCentre(int partClass, host::ObjectId fitting, const host::ObjectIdList& candidates,
                  host::ObjectIdList& out, Keep keep)
{
    host::ObjectIdList found;
    (void)DuctCore_CollectAtCentre(partClass, fitting, candidates, found);
    for (const host::ObjectId id : found) {
        if (keep(GetPartSymbolCode(id)) && std::find(out.begin(), out.end(), id) == out.end())
            out.push_back(id);
    }
    return static_cast<int>(out.size());
}

void UseSecondLevel()
{
    // This is shared engine state that stays set after the search, so it also affects later
    // searches that read it.
    tarvo::duct::DuctEngine().connectLevelSearch.levelMode = kSecondLevelMode;
}

}  // namespace

int DuctCore_CollectCentreSingleParts(int partClass, host::ObjectId fitting,
                                      const host::ObjectIdList& candidates, host::ObjectIdList& out)
{
    return CollectCentre(partClass, fitting, candidates, out,
                         [](int code) { return code == kSinglePartSymbolCode; });
}

int DuctCore_CollectCentreSymbols(int partClass, host::ObjectId fitting,
                                  const host::ObjectIdList& candidates, host::ObjectIdList& out)
{
    // Together with the single-part test above this splits the parts at the centre: code 12 goes
    // there, 0 goes to neither, and the rest come here.
    return CollectCentre(partClass, fitting, candidates, out, [](int code) {
        return code != kSinglePartSymbolCode && code != kEquipmentSymbolCode;
    });
}

// A part with two different levels counts when one of them is the fitting's level; its other end
// then decides up or down. A part lying flat at that level is sorted by the sign of the marker
// instead. The how values tell the cases apart: 0 none, 1 by levels, 2 by marker.
void DuctCore_FindRisersAtLevel(host::ObjectId fitting, const host::ObjectIdList& parts,
                                host::ObjectId& upRiser, int& upHow, host::ObjectId& downRiser,
                                int& downHow)
{
    upRiser = downRiser = host::ObjectId{};
    upHow = downHow = 0;
    double level = 0.0;
    double unusedTop = 0.0;
    (void)DuctCore_GetLevelSpan(fitting, level, unusedTop);
    int marker = 0;
    for (const host::ObjectId part : parts) {
        double bottom = 0.0;
        double top = 0.0;
        if (const int partMarker = DuctCore_GetLevelSpan(part, bottom, top); partMarker != 0)
            marker = partMarker;
        // The comparison is exact, with no tolerance.
        if (level != bottom && level != top)
            continue;
        if (bottom != top) {
            const bool rising = top > bottom;
            // With the fitting at 3000, a part from 3000 to 3500 and one from 3500 to 3000 are
            // both up; 3000 to 2500 and 2500 to 3000 are both down. A later part of this kind
            // replaces an earlier find, while a flat part fills only an empty place.
            const bool up = level == bottom ? rising : !rising;
            (up ? upRiser : downRiser) = part;
            (up ? upHow : downHow) = 1;
        } else if (marker > 0 && upRiser.IsNull()) {
            upRiser = part;
            upHow = 2;
        } else if (marker < 0 && downRiser.IsNull()) {
            downRiser = part;
            downHow = 2;
        }
    }
}

void DuctCore_CollectAttachedSymbols(host::ObjectId fitting, const host::ObjectIdList& candidates,
                                     host::ObjectId& upRiser, host::ObjectId& downRiser,
                                     host::ObjectIdList& singleParts, host::ObjectIdList& symbols)
{
    // The collectors append, so both lists are emptied here first.
    singleParts.clear();
    symbols.clear();
    UseSecondLevel();
    (void)DuctCore_CollectCentreSingleParts(tarvo::duct::kFittingClass, fitting, candidates,
                                            singleParts);
    // Set again so that the second search does not depend on the mode the first one leaves behind.
    UseSecondLevel();
    (void)DuctCore_CollectCentreSymbols(tarvo::duct::kFittingClass, fitting, candidates, symbols);
    int upHow = 0;
    int downHow = 0;
    // Risers are looked for among the single parts only, so this must follow their collection. A
    // riser stays in singleParts too.
    DuctCore_FindRisersAtLevel(fitting, singleParts, upRiser, upHow, downRiser, downHow);
}
