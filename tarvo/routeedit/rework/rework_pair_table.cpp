// The two stop tables of the route search's pair test. They are not symmetric and apply exactly
// as written (7 stops at 7 while 8 does not stop at 8).
#include "tarvo/routeedit/rework/rework_pair_table.h"

#include <algorithm>
#include <array>
#include <vector>

namespace {

struct PairStopRow {
    int startCode;
    std::vector<int> stopAt;
};

const std::array<PairStopRow, 15> kFirstStopTable{{
    {3, {3, 7, 8, 9, 12, 13, 14, 17, 18, 30}},
    {4, {13}},
    {7, {7, 9, 10, 11, 12, 13, 18, 30, 35, 101}},
    {8, {9, 10, 11, 12, 13, 18, 30, 35, 101}},
    {9, {7, 8, 10, 11, 12, 13, 17, 30, 35, 101}},
    {10, {7, 8, 9, 12, 17, 18, 30}},
    {11, {7, 8, 9, 12, 17, 18, 30}},
    {12, {12}},
    {13, {3, 4, 7, 8, 9, 10, 11, 13, 17, 18, 30, 35}},
    {14, {3}},
    {17, {9, 10, 11, 12, 13, 18, 30, 35, 101}},
    {18, {7, 8, 10, 11, 12, 13, 17, 30, 35, 101}},
    {30, {7, 8, 9, 10, 11, 12, 17, 18, 30, 35}},
    {35, {12, 30}},
    {101, {7, 8, 9, 17, 18}},
}};

// The tee row (start code 4) is chosen by the start VsNo, outside this table.
const std::array<PairStopRow, 12> kSecondStopTable{{
    {3, {3, 13, 14}},
    {7, {7, 9, 12, 18, 30}},
    {8, {9, 12, 18, 30}},
    {9, {7, 8, 12, 17, 30}},
    {10, {7, 8, 9, 12, 13, 17, 18, 30}},
    {11, {7, 8, 9, 12, 13, 17, 18, 30}},
    {13, {3, 4, 8, 9, 10, 11, 13, 30, 35}},
    {14, {3}},
    {17, {9, 12, 18, 30}},
    {18, {7, 8, 12, 17, 30}},
    {30, {7, 8, 9, 12, 17, 18, 30}},
    {35, {7, 8, 9, 12, 13, 17, 18}},
}};

bool PairStopListsCode(const std::vector<int>& codes, int code)
{
    return std::find(codes.begin(), codes.end(), code) != codes.end();
}

template <std::size_t N>
bool PairTableStops(const std::array<PairStopRow, N>& table, int startCode, int nextCode)
{
    for (const PairStopRow& row : table)
        if (row.startCode == startCode)
            return PairStopListsCode(row.stopAt, nextCode);
    return false;
}

bool PairSecondTableStops(int startCode, int nextCode, int startVsNo)
{
    if (startCode == 4) {
        if (startVsNo == 1 || startVsNo == 2)
            return nextCode == 13;
        return PairStopListsCode({12, 13, 30}, nextCode);
    }
    return PairTableStops(kSecondStopTable, startCode, nextCode);
}

}  // namespace

int ReworkPairContinues(int firstSwitch, int secondSwitch, int startCode, int nextCode,
                        int startVsNo)
{
    if (firstSwitch != 0)
        return PairTableStops(kFirstStopTable, startCode, nextCode) ? 0 : 1;
    if (secondSwitch != 0)
        return PairSecondTableStops(startCode, nextCode, startVsNo) ? 0 : 1;
    return 1;
}
