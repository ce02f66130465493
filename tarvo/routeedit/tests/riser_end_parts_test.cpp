// A riser's connected parts reduced to at most one per end for its section.
#include "tarvo/routeedit/section/riser_end_parts.h"

#include <gtest/gtest.h>

#include <vector>

namespace tarvo::testing {
namespace {

using section::RiserEndCandidate;
using section::RiserPartsOnePerEnd;

TEST(RiserEndPartsTest, KeepsOnePartPerEnd)
{
    // Riser from 1000 up to 3000; section y equals the height here.
    struct Case {
        const char* name;
        std::vector<RiserEndCandidate> parts;
        std::vector<std::size_t> kept;
    };
    const Case cases[] = {
        {"one part per end stays, bottom first", {{3000, {}}, {1000, {}}}, {1, 0}},
        {"a tie goes to the top group", {{2000, {}}, {1000, {}}}, {1, 0}},
        {"two at the bottom without pieces: the last listed stays",
         {{1000, {}}, {1100, {}}, {3000, {}}},
         {1, 2}},
        {"two at the bottom: the piece reaching nearest the top stays",
         {{1000, {1000, 1400}}, {1100, {1100, 1200}}, {3000, {}}},
         {0, 2}},
        {"two at the top: the piece reaching nearest the bottom stays",
         {{2900, {2900, 2950}}, {3000, {2600, 3000}}, {1000, {}}},
         {2, 1}},
        {"a piece beats a part without one",
         {{1000, {}}, {1050, {900}}, {3000, {}}},
         {1, 2}},
        {"all at the top: only a top part", {{2800, {}}, {3000, {}}}, {1}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(RiserPartsOnePerEnd(c.parts, 1000, 3000, 1000, 3000), c.kept) << c.name;
}

TEST(RiserEndPartsTest, ADownwardRiserGroupsByItsOwnEnds)
{
    // S304 negative: the bottom (S401) lies above the top; the groups follow S401 and S401 + S304,
    // and the pieces are judged against the other end in section y.
    const std::vector<RiserEndCandidate> parts = {
        {500, {600}}, {2000, {}}, {400, {450}}};
    EXPECT_EQ(RiserPartsOnePerEnd(parts, 2000, 500, 2000, 500), (std::vector<std::size_t>{1, 0}));
}

TEST(RiserEndPartsTest, NoPartsKeepNothing)
{
    EXPECT_TRUE(RiserPartsOnePerEnd({}, 0, 1000, 0, 1000).empty());
}

}  // namespace
}  // namespace tarvo::testing
