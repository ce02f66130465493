/*
 * Fills in the wire specs of the numbered systems by changing the items of the shared pick-up
 * state in place. PropagateWireSpecs takes each system's list from its last item to its first, run
 * by run, where a run ends at a boundary item that is not embedded. EmbeddedRun is tried first on
 * each run, and the item's own or an inherited spec is used when it finds no legend text.
 * MergeJunctionSpecs works on what is still unvisited, so it belongs after the first pass.
 */
#include "AddIn/KXPlotImage/wiring/wire_spec_propagation.h"

#include "AddIn/KXPlotImage/legend/legend_state.h"
#include "AddIn/KXPlotImage/legend/legend_texts.h"
#include "AddIn/KXPlotImage/wiring/wire_pickup_items.h"

#include "host/base/text.h"

namespace kxplot {

namespace wire_spec_propagation_local {

// Returns the shared item itself, so a change shows in every list that names it. Neither the
// position nor the stored index is checked.
WirePickupItem& ListItem(const std::vector<int>& list, int position)
{
    return WirePickup().items[static_cast<std::size_t>(list[static_cast<std::size_t>(position)])];
}

bool IsBoundaryNotEmbedded(const WirePickupItem& item)
{
    return item.boundary != 0 && item.embedded == 0;
}

// The legend text of an embedded run: entries whose wire-count name begins "U-", with the
// item's linetype, and the same name behind the "U-".
bool MatchEmbeddedLegend(const WirePickupItem& item, std::wstring& text)
{
    if (item.wireCountName.empty())
        return false;
    // An item named "2" and one named "U-2" both compare as "2" and match a legend entry "U-2". A
    // bare "U-" takes the first entry of its linetype. The text is written only on a match.
    const std::wstring own =
        item.wireCountName.starts_with(L"U-") ? item.wireCountName.substr(2) : item.wireCountName;
    for (const LegendEntry& entry : LegendState().legendEntries) {
        if (!entry.kindText.starts_with(L"U-") || entry.wireName != item.linetypeName)
            continue;
        if (item.wireCountName == L"U-" || own == entry.kindText.substr(2)) {
            text = entry.legendName;
            return true;
        }
    }
    return false;
}

// NextRepetition means p was set to the boundary item and the caller goes on before it; SystemDone
// ends the system; NoMatch leaves the specs and p untouched for the ordinary rules.
enum class RunEnd { NextRepetition, SystemDone, NoMatch };

// Step 2: an embedded run takes its text from the legend table.
RunEnd EmbeddedRun(const std::vector<int>& list, int& p)
{
    bool embedded = false;
    for (int q = p - 1; q >= 0; --q) {
        const WirePickupItem& item = ListItem(list, q);
        if (item.embedded != 0) {
            embedded = true;
            break;
        }
        // The item at p - 1 may itself be a boundary without ending the search; it is where the
        // run begins.
        if (q != p - 1 && IsBoundaryNotEmbedded(item))
            break;
    }
    if (!embedded)
        return RunEnd::NoMatch;
    std::wstring text;
    bool matched = false;
    // The item carrying marker 2 is still tried before the search stops at it.
    for (int q = p - 1; q >= 0 && !matched; --q) {
        matched = MatchEmbeddedLegend(ListItem(list, q), text);
        if (!matched && ListItem(list, q).memberMarker == 2)
            break;
    }
    if (!matched)
        return RunEnd::NoMatch;
    for (int q = p - 1; q >= 0; --q) {
        WirePickupItem& item = ListItem(list, q);
        // Only a continuous linetype keeps the legend text with its parenthesised part.
        item.SetSpec(host::EqualCaseless(item.linetypeName, L"CONTINUOUS") ? text
                                                                            : StripParenthesized(text));
        if (IsBoundaryNotEmbedded(item)) {
            p = q;
            return RunEnd::NextRepetition;
        }
        if (item.memberMarker == 2)
            return RunEnd::SystemDone;
    }
    return RunEnd::SystemDone;
}

void PropagateSystem(const std::vector<int>& list)
{
    // p stands one past the item J. In a list of 5 with a boundary at position 2, J is first at 4;
    // then p becomes 2 and J is at 1. A boundary at position 0 gives p = 0 and ends the loop.
    int p = static_cast<int>(list.size());
    while (p >= 1) {
        WirePickupItem& j = ListItem(list, p - 1);
        if (j.visited != 0 || j.memberMarker == 1)
            return;
        const RunEnd embedded = EmbeddedRun(list, p);
        if (embedded == RunEnd::NextRepetition)
            continue;
        if (embedded == RunEnd::SystemDone)
            return;

        // Own or inherited spec.
        std::wstring s = j.FirstSpec();
        bool inherited = false;
        // A nameless item, unless both its ends are equipment origins, sets its own spec aside and
        // takes that of the nearest named item before it. A boundary or marker 2 ends the search
        // before that item's name is read.
        if (!(IsEquipmentOrigin(j.start) && IsEquipmentOrigin(j.end)) && j.wireCountName.empty()) {
            s.clear();
            for (int q = p - 2; q >= 0; --q) {
                const WirePickupItem& item = ListItem(list, q);
                if (item.boundary != 0 || item.memberMarker == 2)
                    break;
                if (!item.wireCountName.empty()) {
                    s = item.FirstSpec();
                    j.SetSpec(s);
                    inherited = true;
                    break;
                }
            }
        }
        if ((j.HasSpec() && !s.empty()) || inherited) {
            j.visited = 1;
            if (p - 1 == 0)
                return;
        } else {
            // A spec found here is stored, but J stays unvisited, which leaves it open to
            // MergeJunctionSpecs. A boundary stops this search only when its boundary end is also
            // its exit end.
            for (int q = p - 2; q >= 0; --q) {
                const WirePickupItem& item = ListItem(list, q);
                if (item.boundary != 0 && item.boundaryEnd == item.exitEnd)
                    break;
                if (item.HasSpec()) {
                    s = item.FirstSpec();
                    j.SetSpec(s);
                    break;
                }
                if (item.memberMarker == 2)
                    break;
            }
            if (s.empty() && p - 1 == 0) {
                j.visited = 1;
                return;
            }
        }
        if (j.memberMarker == 2)
            return;

        // Backwards from the item before J.
        const bool jNamed = !j.FirstSpec().empty() && !j.wireCountName.empty();
        bool next = false;
        for (int q = p - 2; q >= 0; --q) {
            WirePickupItem& item = ListItem(list, q);
            // With s = "A" and, going backwards, an item without spec, a named one with "B" and
            // another without, the result is A, B, B. An inherited spec overwrites everything up
            // to the boundary, and a named J with a spec also overwrites nameless items.
            if (!item.HasSpec() || (jNamed && item.wireCountName.empty()) || inherited)
                item.SetSpec(s);
            else if (item.FirstSpec() != s)
                s = item.FirstSpec();  // its own spec goes on before it
            item.visited = 1;
            // Tested after the spec is set, so the boundary item still belongs to this run and the
            // next one starts before it.
            if (IsBoundaryNotEmbedded(item)) {
                p = q;
                next = true;
                break;
            }
            if (item.memberMarker == 2)
                return;
        }
        if (!next)
            return;
    }
}

}  // namespace wire_spec_propagation_local
using namespace wire_spec_propagation_local;

int PropagateWireSpecs()
{
    WirePickupState& state = WirePickup();
    if (state.systemCount <= 0)
        return -1;
    for (int n = 0; n < state.systemCount && static_cast<std::size_t>(n) < state.systems.size(); ++n)
        PropagateSystem(state.systems[static_cast<std::size_t>(n)]);
    return 0;
}

void MergeJunctionSpecs()
{
    WirePickupState& state = WirePickup();
    for (WirePickupItem& item : state.items) {
        // Brings the system numbers to the same length as the specs. An item of system 4 with two
        // specs gets 4 and 4, so a junction that takes them over can tell where each came from.
        item.specSystems.resize(item.specs.size(), -1);
        for (int& system : item.specSystems)
            if (system < 0)
                system = item.system;
    }
    const auto takeFrom = [&](WirePickupItem& item, int count) {
        item.specs.clear();
        item.specSystems.clear();
        for (int k = 0; k < count; ++k) {
            const WirePickupItem& from = state.items[static_cast<std::size_t>(item.successors[static_cast<std::size_t>(k)])];
            // The item's own specs are already gone here. Successors are taken in order up to
            // kMaxItemSpecs, and a spec that two of them share is entered twice.
            for (std::size_t m = 0; m < from.specs.size() && item.specs.size() < kMaxItemSpecs; ++m) {
                item.specs.push_back(from.specs[m]);
                item.specSystems.push_back(m < from.specSystems.size() ? from.specSystems[m] : from.system);
            }
        }
        item.visited = 1;
    };
    // An item may wait for a successor in a system handled later in the same pass, hence the
    // repeats. What is still waiting after the fourth pass stays unvisited.
    for (int pass = 0; pass < 4; ++pass) {
        bool open = false;
        for (int n = 0; n < state.systemCount && static_cast<std::size_t>(n) < state.systems.size(); ++n) {
            const std::vector<int>& list = state.systems[static_cast<std::size_t>(n)];
            for (auto it = list.rbegin(); it != list.rend(); ++it) {
                WirePickupItem& item = state.items[static_cast<std::size_t>(*it)];
                if (item.visited != 0)
                    continue;
                const int count = item.successorType == 1 ? 1 : item.successorType == 2 ? 2
                                  : item.successorType == 3 ? 3 : 0;
                // The raceway exception covers only two or three successors; a raceway item with a
                // single successor takes its specs like any other.
                if (count == 0 || (count > 1 && item.racewayKind != 0))
                    continue;
                bool ready = true;
                for (int k = 0; k < count; ++k) {
                    const int s = item.successors[static_cast<std::size_t>(k)];
                    // A negative successor index never becomes ready, so such an item stays open
                    // through all the passes.
                    ready = ready && s >= 0 && state.items[static_cast<std::size_t>(s)].visited != 0;
                }
                if (ready)
                    takeFrom(item, count);
                else
                    open = true;
            }
        }
        if (!open)
            return;
    }
}

}  // namespace kxplot
