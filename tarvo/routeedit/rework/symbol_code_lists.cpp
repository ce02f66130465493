// Symbol-code tests over lists of route parts.
#include "tarvo/routeedit/rework/symbol_code_lists.h"

#include "tarvo/duct/core/part_entity_readers.h"
#include "tarvo/duct/core/connect_blocks.h"
#include "tarvo/duct/core/part_symbol_code.h"
#include "tarvo/routeedit/rework/two_point_order.h"

#include <algorithm>
#include <array>
#include <vector>

namespace {

// Answers questions about route parts from their symbol codes, by testing one code against small
// fixed sets or by reading the codes of a list. CheckReworkStartPair combines these tests and
// turns to connection points only for a tee followed by a route piece. Both pair checks answer 0
// for accepted and -1 for refused.
template <std::size_t N>
bool SymbolCodeIsOneOf(const std::array<int, N>& codes, int code)
{
    return std::find(codes.begin(), codes.end(), code) != codes.end();
}

constexpr int kListStandSymbolCode = 12;

// A tee followed by a route piece may start a rework only when the piece meets the tee's branch.
int CheckTeeThenRoutePiece(host::ObjectId tee, host::ObjectId piece)
{
    host::Point3d nearer;
    host::Point3d other;
    if (OrderTwoConnectPoints(piece, DuctCore_GetBlockPosition(tee), nearer, other) != 0)
        return -1;
    std::vector<host::Point3d> points;
    int run = -1;
    int otherRun = -1;
    int branch = -1;
    const int at = ClassifyTeeConnectPoints(tee, nearer, points, run, otherRun, branch);
    // The at >= 0 test is needed because branch starts at -1, and an unmatched point would
    // otherwise equal an unset branch.
    return at >= 0 && at == branch ? 0 : -1;
}

}  // namespace

bool IsBendSymbolCode(int code)
{
    return SymbolCodeIsOneOf(std::array{4, 7, 8, 9, 10, 11, 17, 18, 30, 35}, code);
}

bool IsElbowLikeSymbolCode(int code)
{
    return SymbolCodeIsOneOf(std::array{7, 8, 9, 17, 18, 30}, code);
}

bool IsRiserTeeSymbolCode(int code)
{
    return SymbolCodeIsOneOf(std::array{10, 11, 35}, code);
}

int FindStandAndBendParts(const host::ObjectIdList& ids, int& found, host::ObjectId& bendId,
                          host::ObjectId& standId)
{
    found = 0;
    bendId = host::ObjectId();
    int code = -1;
    for (host::ObjectId id : ids) {
        code = GetPartSymbolCode(id);
        if (code == kListStandSymbolCode) {
            found = 1;
            // Written only when a stand symbol is met, so standId is meaningful only with found 1.
            // Later matches replace earlier ones.
            standId = id;
        } else if (IsBendSymbolCode(code)) {
            bendId = id;
        }
    }
    // The code of the last id, whatever it is, or -1 for an empty list: codes 12, 8, 1 return 1.
    return code;
}

bool Contains45DegreeSymbol(int teesOnly, const host::ObjectIdList& ids)
{
    return std::any_of(ids.begin(), ids.end(), [teesOnly](host::ObjectId id) {
        const int code = GetPartSymbolCode(id);
        return code == 24 || (teesOnly == 0 && code == 6);
    });
}

bool ContainsCross(const host::ObjectIdList& ids)
{
    return std::any_of(ids.begin(), ids.end(),
                       [](host::ObjectId id) { return GetPartSymbolCode(id) == 5; });
}

int CheckReworkStartPair(const host::ObjectIdList& ids)
{
    if (ids.size() < 2)
        return -1;
    const int first = GetPartSymbolCode(ids[0]);
    const int second = GetPartSymbolCode(ids[1]);
    const bool secondIsRoutePiece = second == 1 || second == 2;
    // Codes 10, 11 and 35 before a route piece are refused outright. Codes 7 then 1 skip this test
    // and are accepted below, while 7 then 13 is refused.
    if (secondIsRoutePiece && (first == 4 || IsRiserTeeSymbolCode(first)))
        return first == 4 ? CheckTeeThenRoutePiece(ids[0], ids[1]) : -1;
    return SymbolCodeIsOneOf(std::array{13, 14, 15, 16, 19, 20}, second) ? -1 : 0;
}
