// The run of parts between two parts: part codes, the entry point and the straight run.
#include "kxcomn/data/route/route_search.h"

#include "kxcomn/data/route/group_access.h"
#include "kxcomn/data/route/on_piece_search.h"
#include "kxcomn/data/route/part_facts.h"
#include "kxcomn/data/route/route_connection_queries.h"
#include "kxcomn/data/route/route_geometry_rules.h"
#include "kxcomn/data/route/route_groups.h"
#include "kxcomn/data/route/route_part_support.h"
#include "kxcomn/data/route/route_search_graph.h"

#include "host/base/result.h"

namespace kxcomn::route {
namespace {

// Translates part names into numeric codes and uses them to steer the search for the run of parts
// leading away from a start part. KxComn_SearchRootOidBox empties the result lists and calls
// Search, which checks the codes, loads the start's route group into a RouteGraph and picks the
// walk: SearchPath for variant 0, StraightRun otherwise. After a straight run, Search itself
// gathers the pieces that leave the chain. A non-zero result empties both lists again.
constexpr int kEquipmentCode = 0;
constexpr int kOtherPieceCode = 2;

struct PrefixCode {
    std::wstring_view prefix;
    int code;
};

// Longer prefixes come before the shorter ones they begin with.
constexpr PrefixCode kPartCodes[] = {
    {L"KK", 0},      {L"RTM", 2},    {L"RT", 1},      {L"RBL", 3},     {L"RBTH", 21},
    {L"RBTD", 22},   {L"RBT", 4},    {L"RBC", 5},     {L"RB45L", 6},   {L"RB90LU", 17},
    {L"RB90LD", 18}, {L"RB90L", 7},  {L"RBSLU", 8},   {L"RBSLD", 9},   {L"RBSTH", 25},
    {L"RBSTN", 26},  {L"RBSTK", 27}, {L"RBSTU", 10},  {L"RBSTD", 11},  {L"RBSTR", 23},
    {L"RBS", 12},    {L"RBRD", 13},  {L"RBHPRR", 19}, {L"RBHPHI", 20}, {L"RBHP", 14},
    {L"RBMS", 15},   {L"RBV", 16},   {L"RB45T", 24},  {L"RBE", 99},    {L"RB-", 101},
};
// Lies between the codes of "RBE" (99) and "RB-" (101), so unknown parts must be tested by
// equality, not by range.
constexpr int kUnknownCode = 100;

// The run from the equipment start along the piece `first`, equipment and pieces alternating.
host::ObjectIdList StraightRun(const RouteGraph& graph, host::ObjectId start, host::ObjectId first)
{
    host::ObjectIdList run;
    host::ObjectId current = start;
    host::ObjectId previous;
    host::ObjectId taken = first;
    // Bounding the passes by the member count ends the walk on a closed ring. An empty group gives
    // an empty run, without even the start.
    for (std::size_t pass = 0; pass < graph.Members().size(); ++pass) {
        if (pass > 0) {
            const host::ObjectIdList pieces = graph.PiecesOf(current);
            // Two pieces mean the one arrived by and one leading on. One is a dead end, three or
            // more a branch; either way the run closes with this equipment.
            if (pieces.size() != 2) {
                run.push_back(current);  // end of the line or a branch
                return run;
            }
            taken = pieces[0] != previous ? pieces[0] : pieces[1];
        }
        // The far end is judged from the equipment's insertion point, so the walk moves away from
        // where it stands.
        const host::ObjectId next =
            RouteGraph::EquipmentAtFarEnd(taken, InsertionPoint(current).value_or(host::Point3d()),
                                          RouteGraph::Ties::Last, graph.Members(), 0);
        // The piece just tried is left out here, so a run closed this way ends in equipment, not
        // in a dangling piece.
        if (next.IsNull()) {
            run.push_back(current);
            return run;
        }
        // For equipment A, B, C joined by pieces p and q, the passes append A p, then B q, then C
        // alone, since C has just one piece.
        run.push_back(current);
        run.push_back(taken);
        previous = taken;
        current = next;
    }
    return run;  // out of passes: the equipment reached last stays out
}

int Search(int variant, host::ObjectId start, host::ObjectId end, host::ObjectIdList& chain,
           host::ObjectIdList& branches)
{
    if (GetRootPartCode(start) != kEquipmentCode)
        return variant == 0 ? -1 : 0;
    // For these variants end serves as the first piece to walk along, so it has to be a route
    // piece.
    if (variant != 0) {
        const int endCode = GetRootPartCode(end);
        if (endCode != kPieceCode && endCode != kOtherPieceCode)
            return 0;
    }
    host::ObjectIdList members;
    if (const host::ObjectId group = RouteGroupOf(start, 0); !group.IsNull())
        members = GroupMembers(group).value_or(host::ObjectIdList{});
    const RouteGraph graph(std::move(members));
    if (variant == 0) {
        SearchPath(graph, start, end, chain, branches);
        return 0;
    }
    chain = StraightRun(graph, start, end);
    for (host::ObjectId part : chain) {
        // Pieces are skipped because branches are looked up from equipment; the start is skipped
        // so that its other pieces do not count as branches.
        if (part == start || GetRootPartCode(part) == kPieceCode ||
            GetRootPartCode(part) == kOtherPieceCode)
            continue;
        // At a closing branch with pieces p, q and r, reached by p, this adds q and r. AppendOnce
        // matters when one piece touches two equipment parts of the chain.
        for (host::ObjectId piece : graph.PiecesOf(part))
            if (!RouteGraph::Holds(chain, piece))
                RouteGraph::AppendOnce(branches, piece);
    }
    return 0;
}

}  // namespace

int RootPartCodeOfName(std::wstring_view name) noexcept
{
    // The first match wins: "RBSTH1" gives 25 because "RBSTH" precedes "RBS", while "RBSX" falls
    // through to 12.
    for (const PrefixCode& entry : kPartCodes)
        if (StartsCaseless(name, entry.prefix))
            return entry.code;
    return kUnknownCode;
}

int GetRootPartCode(host::ObjectId part) noexcept
{
    return host::Guarded(kUnknownCode, [&] { return RootPartCodeOfName(PartNameOf(part)); });
}

}  // namespace kxcomn::route

int KxComn_SearchRootOidBox(int disabled, int variant, host::ObjectId start, host::ObjectId end,
                            host::Point3d, host::ObjectIdList& chain,
                            host::ObjectIdList& branches) noexcept
{
    // Cleared before the disabled check, so a disabled call also returns empty lists rather than
    // the caller's earlier contents.
    chain.clear();
    branches.clear();
    if (disabled != 0)
        return 0;
    return host::Guarded(0, [&] {
        const int result = kxcomn::route::Search(variant, start, end, chain, branches);
        if (result != 0) {
            chain.clear();
            branches.clear();
        }
        return result;
    });
}
