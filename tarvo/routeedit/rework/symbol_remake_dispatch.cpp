// Symbol re-make by route kind and part name.
#include "tarvo/routeedit/rework/symbol_remake_dispatch.h"

#include "tarvo/duct/core/part_classification.h"
#include "tarvo/duct/core/part_symbol_code.h"
#include "tarvo/routeedit/rework/route_end_neighbours.h"
#include "tarvo/duct/core/route_search_switches.h"

#include "host/base/text.h"

#include <initializer_list>
#include <string>
#include <string_view>

namespace {

// Chooses how the walk goes on past a route symbol in two steps: a prefix table for the route kind
// turns the part's name into a Remake value, then one switch calls the matching route-end helper.
// The tables touch no outputs, so a name can be classified without side effects. None of the
// prefixes begins another one, so a name can match only one of them.
constexpr int kPipeRoute = 1;
constexpr int kDuctRoute = 2;
constexpr int kNoRemake = -1;

enum class Remake { None, Elbow, Tee, Symbol, FortyFive, TakeOver };

bool RemakeNameBegins(const std::wstring& name, std::initializer_list<std::wstring_view> prefixes)
{
    for (std::wstring_view prefix : prefixes)
        if (host::StartsWithCaseless(name, prefix))
            return true;
    return false;
}

Remake DuctRemake(const std::wstring& name, bool firstSwitch)
{
    if (RemakeNameBegins(name, {L"RBL"}))
        return Remake::Elbow;
    // With the switch off, an RBSTD or RBSTU name matches no later row either and ends as None, so
    // the dispatch answers -1.
    if (firstSwitch ? RemakeNameBegins(name, {L"RBT", L"RB45T", L"RBSTD", L"RBSTU"})
                    : RemakeNameBegins(name, {L"RBT", L"RB45T"}))
        return Remake::Tee;
    if (RemakeNameBegins(name, {L"RBHP", L"RB-"}))
        return Remake::Symbol;
    if (firstSwitch && RemakeNameBegins(name, {L"RB45L"}))
        return Remake::FortyFive;
    if (RemakeNameBegins(name, {L"RBRD"}))
        return Remake::Symbol;
    return Remake::None;
}

Remake PipeRemake(const std::wstring& name, bool firstSwitch, int lastValue)
{
    if (RemakeNameBegins(name, {L"RBL"}))
        return Remake::Elbow;
    if (RemakeNameBegins(name, {L"RBT", L"RB45T"}))
        return Remake::Tee;
    // The inner test repeats RBRD because RB45L also gets here: with lastValue 1 an RBRD name
    // gives TakeOver but RB45L still gives Symbol.
    if (firstSwitch && RemakeNameBegins(name, {L"RBRD", L"RB45L"}))
        return lastValue == 1 && RemakeNameBegins(name, {L"RBRD"}) ? Remake::TakeOver
                                                                   : Remake::Symbol;
    // With the switch set, RBRD has already returned above, so only RB- is left to test. With it
    // off, RB45L matches nothing and gives None.
    if (RemakeNameBegins(name, firstSwitch
                                   ? std::initializer_list<std::wstring_view>{L"RB-"}
                                   : std::initializer_list<std::wstring_view>{L"RBRD", L"RB-"}))
        return Remake::Symbol;
    return Remake::None;
}

}  // namespace

int DispatchSymbolRemake(int firstSwitch, int secondSwitch, int routeKind, host::ObjectId reference,
                         host::ObjectId part, host::ObjectIdList& connected,
                         const host::Point3d& point, host::ObjectId& found,
                         host::ObjectIdList& ends, host::Point3d& nextPoint, int lastValue)
{
    // Nulled before the name is looked up, so a -1 for an unmatched name never leaves the previous
    // call's part in found.
    found = host::ObjectId{};
    const bool switched = firstSwitch != 0;
    Remake remake = Remake::None;
    if (routeKind == kPipeRoute)
        remake = PipeRemake(GetPartNameForSymbolCode(part), switched, lastValue);
    else if (routeKind == kDuctRoute)
        remake = DuctRemake(tarvo::duct::PartNameOf(part), switched);
    const int count = static_cast<int>(connected.size());
    // lastValue counts only with the switch set: firstSwitch 0 and lastValue 1 hand the helper 0.
    const int modeArgument = switched ? lastValue : 0;
    switch (remake) {
        case Remake::Elbow:
            return RouteEnd_NextBeyondElbow(secondSwitch, count, reference, part, found, connected,
                                            ends, nextPoint, modeArgument);
        case Remake::Tee:
            // The global mode overrides lastValue only while the switch is set: firstSwitch 1,
            // lastValue 0 and a nonzero gRouteSearchMode2 give 1, while firstSwitch 0 gives 0
            // whatever the mode.
            return RouteEnd_NextBeyondTee(reference, part, point, connected, ends, found, nextPoint,
                                          switched && gRouteSearchMode2 != 0 ? 1 : modeArgument);
        case Remake::Symbol:
            return RouteEnd_NextBeyondSymbol(count, part, reference, found, connected, nextPoint);
        // lastValue goes in unmasked because this kind is chosen only with the switch set, where
        // modeArgument would be the same.
        case Remake::FortyFive:
            return RouteEnd_NextBeyond45(count, part, reference, found, connected, nextPoint,
                                         lastValue);
        // The helper's answer is dropped, so a caller cannot tell from the returned 0 whether a
        // next part was taken.
        case Remake::TakeOver:
            (void)RouteEnd_TakeNextBeyond(count, part, reference, found, connected, ends,
                                          nextPoint);
            return 0;
        case Remake::None:
            break;
    }
    return kNoRemake;
}
