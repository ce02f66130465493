// The hidden-line order at riser symbols.
#include "tarvo/duct/fitting/riser_hide_order.h"

#include "kxcomn/data/numeric_helpers.h"
#include "tarvo/common/hide/hide_cutting.h"
#include "tarvo/duct/core/part_classification.h"
#include "tarvo/duct/core/part_entity_readers.h"
#include "tarvo/duct/core/part_record_readers.h"
#include "tarvo/duct/fitting/single_placement.h"

#include "host/base/numbers.h"

#include <cstddef>
#include <optional>
#include <utility>

namespace tarvo::duct {
namespace {

// Decides which riser symbols are cut under which, then carries that out. DuctCore_HideAtRiser
// reads each part's kind and block name, PlanRiserHide finds the riser and its follower by their
// kinds and returns the cuts as data, and the exported function then turns the riser if asked and
// makes the cuts in plan order. The planning itself works only on the values read beforehand.
constexpr int kRiserKind = 5;
constexpr int kUpperSymbolKind = 10;
constexpr int kSlopeSymbolKind = 51;
constexpr int kTopSymbolKind = 52;
constexpr int kOtherRiserKind = 53;

bool IsFollowerKind(int kind)
{
    return kind >= kSlopeSymbolKind && kind <= kOtherRiserKind;
}

// The places of the riser R, its follower T and the part X after them; X may lie outside the ids.
struct RiserPlaces {
    int riser = 0;
    int follower = 0;
    int after = 0;
};

std::optional<RiserPlaces> FindRiser(bool continuing, int i,
                                     const std::vector<RiserRoutePart>& parts)
{
    // Places outside the list read as -1, which matches no kind sought, so a sequence running off
    // either end is simply not found.
    const auto kindAt = [&](int at) {
        return at >= 0 && static_cast<std::size_t>(at) < parts.size() ? parts[at].kind : -1;
    };
    if (continuing) {
        // Tested first, so the longer sequence wins when both match. At i = 6 it needs kind 10 at
        // 5, the riser at 2 and a follower at 3.
        if (i >= 5 && kindAt(i - 1) == kUpperSymbolKind && kindAt(i - 4) == kRiserKind &&
            IsFollowerKind(kindAt(i - 3)))
            return RiserPlaces{i - 4, i - 3, i - 2};
        // At i = 2 the third place is -1; idAt turns that into a null id and no pair is made for
        // it.
        if (i >= 2 && kindAt(i - 2) == kRiserKind && IsFollowerKind(kindAt(i - 1)))
            return RiserPlaces{i - 2, i - 1, i - 3};
        return std::nullopt;
    }
    if (i >= 2 && kindAt(0) == kRiserKind && IsFollowerKind(kindAt(1)))
        return RiserPlaces{0, 1, 2};
    return std::nullopt;
}

}  // namespace

RiserHidePlan PlanRiserHide(bool continuing, int index, const std::vector<RiserRoutePart>& parts)
{
    RiserHidePlan plan;
    const std::optional<RiserPlaces> places = FindRiser(continuing, index, parts);
    if (!places)
        return plan;
    const auto idAt = [&](int at) {
        return at >= 0 && static_cast<std::size_t>(at) < parts.size() ? parts[at].id
                                                                      : host::ObjectId();
    };
    const host::ObjectId riser = idAt(places->riser);
    // The index is within the list, because FindRiser returns a place only after matching a kind
    // there.
    const RiserRoutePart& follower = parts[places->follower];
    const host::ObjectId after = idAt(places->after);
    const auto riserUnderFollowerAndAfter = [&] {
        // The lower part comes first in a pair. Both members are ids, so swapping them would still
        // compile and would reverse the cut.
        plan.pairs.push_back({riser, follower.id});
        if (index >= 3 && !after.IsNull())
            plan.pairs.push_back({riser, after});
    };
    if (follower.kind == kSlopeSymbolKind) {
        // The length test guards the fifth character; a shorter or empty name takes the other
        // branch, with the riser underneath.
        if (follower.name.size() > 4 && follower.name[4] == L'U') {
            plan.turnRiser = !continuing;
            plan.riser = riser;
            plan.follower = follower.id;
            plan.pairs.push_back({follower.id, riser});
        } else {
            riserUnderFollowerAndAfter();
        }
    } else if (follower.kind == kTopSymbolKind) {
        riserUnderFollowerAndAfter();
    }
    // Kind 53 is accepted as a follower but matches neither branch, so its plan has no pairs.
    return plan;
}

}  // namespace tarvo::duct

void DuctCore_HideAtRiser(int continuing, int index, const host::ObjectIdList& ids)
{
    std::vector<tarvo::duct::RiserRoutePart> parts;
    parts.reserve(ids.size());
    for (const host::ObjectId id : ids) {
        tarvo::duct::RiserRoutePart part{id, DuctCore_GetPartKindDetail(id), {}};
        (void)DuctCore_GetEntityByBlockName(id, part.name);
        parts.push_back(std::move(part));
    }
    const tarvo::duct::RiserHidePlan plan =
        tarvo::duct::PlanRiserHide(continuing != 0, index, parts);
    if (plan.turnRiser) {
        // A follower angle of 270 gives 450, normalised to 90.
        const double angleDeg = KXComn_AngleAptitude(
            host::WtoF(DuctCore_GetDuctParaByKey(plan.follower, L"複線角度:")) + 180.0);
        DuctCore_UpdateSinglePlacement(plan.riser, angleDeg);
        DuctCore_SetSingleLineAngle(plan.riser, angleDeg);
    }
    // The call takes the upper part first, the reverse of the order in HidePair. Its result is
    // dropped, so later pairs are still tried.
    for (const tarvo::duct::HidePair& pair : plan.pairs)
        (void)KxceComn_HideUnderObject(pair.upper, pair.lower, nullptr, false);
}
