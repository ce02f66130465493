/*
 * Finds the neighbours of one pipe piece by comparing whole-number heights. FindLevelNeighbours
 * reads the piece's start height and height change, then hands them to one of two walks over the
 * candidates: Riser for a change of exactly "+" or "-", Slope for anything else. Both walks write
 * candidate indexes straight into the result, so a place that no candidate fits keeps its -1.
 */
#include "AddIn/KXIsoPipe/shared/level_neighbours.h"

#include "AddIn/KXIsoPipe/shared/attribute_value.h"

#include <cstdlib>
#include <cwchar>

namespace kxisopipe {

namespace {

constexpr long kSameHeight = 3;

// Reading stops at the first character that does not belong to a whole number: "2500.7" gives
// 2500. Text without a leading number gives 0, not an error.
long LeadingWhole(const std::wstring& text)
{
    return std::wcstol(text.c_str(), nullptr, 10);
}

long StartHeight(const std::vector<std::wstring>& record)
{
    return LeadingWhole(AttributeValue(record, L"S401"));
}

struct Between {
    int index;
    long height;
};

// A riser has no known end height. Beyond the start, any candidate in the riser's direction
// therefore takes the far place, however distant it is, and the last such one in the list keeps
// it.
void Riser(bool up, long start, const std::vector<AttributeRecord>& candidates,
           LevelNeighbours& found)
{
    for (std::size_t i = 0; i < candidates.size(); ++i) {
        if (!candidates[i])
            continue;
        const long c = StartHeight(*candidates[i]);
        const int index = static_cast<int>(i);
        if (std::labs(start - c) < kSameHeight)
            (up ? found.c : found.a) = index;
        if (up && c > start)
            found.d = index;
        if (!up && c < start)
            found.b = index;
    }
}

// Works in two steps: the walk settles the ends and gathers up to two pieces between them, and B
// and D are given out afterwards, since a single piece between is judged by the end heights found.
void Slope(long start, long end, const std::vector<AttributeRecord>& candidates,
           LevelNeighbours& found)
{
    // Without a piece at an end, that end is taken at the piece's own start height.
    long upperHeight = start;
    long lowerHeight = start;
    std::vector<Between> between;
    for (std::size_t i = 0; i < candidates.size(); ++i) {
        if (!candidates[i])
            continue;
        const long c = StartHeight(*candidates[i]);
        const int index = static_cast<int>(i);
        // The candidate is snapped to the piece's own start or end height, so the comparison of
        // the two ends below is not disturbed by the tolerance.
        const long atEnd = std::labs(start - c) < kSameHeight ? start
                           : std::labs(end - c) < kSameHeight ? end
                                                              : -1;
        if (std::labs(start - c) < kSameHeight || std::labs(end - c) < kSameHeight) {
            const long other = atEnd == start ? end : start;
            // With start 1000 and end 1200, a candidate at 1201 counts as 1200 against 1000 and
            // becomes A; one at 999 counts as 1000 against 1200 and becomes C. On a level piece
            // both ends are equal, so the candidate becomes C.
            if (atEnd > other) {
                found.a = index;
                upperHeight = c;
            } else {
                found.c = index;
                lowerHeight = c;
            }
            continue;
        }
        const bool inside = (start < c && c < end) || (end < c && c < start);
        // The first two in list order are kept and later ones ignored, the reverse of the ends,
        // where the last one wins.
        if (inside && between.size() < 2)
            between.push_back({index, c});
    }
    if (between.size() == 2) {
        const bool firstHigher = between[0].height >= between[1].height;
        found.b = firstHigher ? between[0].index : between[1].index;
        found.d = firstHigher ? between[1].index : between[0].index;
    } else if (between.size() == 1) {
        // A single piece goes to the nearer end: with ends at 1201 and 999, height 1150 is 51 from
        // the upper and 151 from the lower, so it is B. Equal distances give D.
        const long h = between[0].height;
        (std::labs(h - upperHeight) < std::labs(h - lowerHeight) ? found.b : found.d) =
            between[0].index;
    }
}

}  // namespace

LevelNeighbours FindLevelNeighbours(const AttributeRecord& piece,
                                    const std::vector<AttributeRecord>& candidates)
{
    LevelNeighbours found;
    if (!piece)
        return found;
    const std::wstring change = AttributeValue(*piece, L"S304");
    const long start = StartHeight(*piece);
    // A signed number such as "+150" is not a riser: it is read as 150 and added to the start.
    // Text without a number leaves the end at the start height, a level piece.
    if (change == L"+" || change == L"-")
        Riser(change == L"+", start, candidates, found);
    else
        Slope(start, start + LeadingWhole(change), candidates, found);
    return found;
}

}  // namespace kxisopipe
