// The run of parts between two parts of a route group: part codes, the path search (chain in
// walking order, branches, loops, dead ends) and the straight run, on small hand-laid drawings.
#include "kxcomn/data/route/route_search.h"

#include "kxcomn/data/tests/named_parts_fixture.h"

#include <span>

namespace kxcomn_test {
namespace {

TEST(RoutePartCode, PrefixesAreTestedInTheirOrderIgnoringCase)
{
    const struct {
        const wchar_t* name;
        int code;
    } cases[] = {
        {L"KK-001", 0},  {L"kk", 0},      {L"RTM-1", 2},  {L"rt-1", 1},    {L"RBL-1", 3},
        {L"RBTH1", 21},  {L"RBTD1", 22},  {L"RBT-1", 4},  {L"RBC", 5},     {L"RB45L", 6},
        {L"RB90LU", 17}, {L"RB90LD", 18}, {L"RB90L", 7},  {L"RBSLU", 8},   {L"RBSLD", 9},
        {L"RBSTH", 25},  {L"RBSTN", 26},  {L"RBSTK", 27}, {L"RBSTU", 10},  {L"RBSTD", 11},
        {L"RBSTR", 23},  {L"RBSX", 12},   {L"RBRD", 13},  {L"RBHPRR", 19}, {L"RBHPHI", 20},
        {L"RBHP", 14},   {L"RBMS", 15},   {L"RBV", 16},   {L"RB45T", 24},  {L"rbe1", 99},
        {L"RB-1", 101},  {L"RB", 100},    {L"XX-1", 100}, {L"", 100},      {L"RBR", 100},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(host::ToUtf8(c.name));
        EXPECT_EQ(kxcomn::route::RootPartCodeOfName(c.name), c.code);
    }
    EXPECT_EQ(kxcomn::route::GetRootPartCode(host::ObjectId{}), 100);
}

// Parts by short name (equipment "E.." is placed as "KK-E..", pieces as "RT-P.."), grouped in
// the order given.
struct SearchCase {
    const wchar_t *start, *end;
    Names chain, branches;
};

class RouteSearchTest : public NamedPartsFixture {
protected:
    host::ObjectId Equipment(const std::wstring& name, host::Point3d at)
    {
        return ids[name] = builder.PartAt(L"KK-" + name, at, {at}, 0);
    }
    host::ObjectId Pipe(const std::wstring& name, host::Point3d a, host::Point3d b)
    {
        return ids[name] = builder.Piece(name.starts_with(L"RT") ? name : L"RT-" + name, a, b, 1);
    }

    // E1 -P1- E2 -P2- E3 -P4- E5 along y = 0, and a dead-end branch E2 -P3- E4 upwards that
    // comes first in the group.
    void LayOutBranchedLine()
    {
        Equipment(L"E1", {0, 0, 0});
        Pipe(L"P1", {0, 0, 0}, {100, 0, 0});
        Equipment(L"E2", {100, 0, 0});
        Pipe(L"P3", {100, 0, 0}, {100, 100, 0});
        Equipment(L"E4", {100, 100, 0});
        Pipe(L"P2", {100, 0, 0}, {200, 0, 0});
        Equipment(L"E3", {200, 0, 0});
        Pipe(L"P4", {200, 0, 0}, {300, 0, 0});
        Equipment(L"E5", {300, 0, 0});
        Pipe(L"P8", {100, 100, 0}, {100, 200, 0});  // leads to no equipment
        Equipment(L"E9", {500, 500, 0});            // joined to nothing
        GroupInOrder({L"E1", L"P1", L"E2", L"P3", L"E4", L"P2", L"E3", L"P4", L"E5", L"P8", L"E9"});
    }

    // A loop E2 -P3- E4 -P5- E5 -P6- E3 -P2- E2 on the way from E1 to E6; the group lists the
    // long way round first.
    void LayOutLoop()
    {
        Equipment(L"E1", {0, 0, 0});
        Pipe(L"P1", {0, 0, 0}, {100, 0, 0});
        Equipment(L"E2", {100, 0, 0});
        Pipe(L"P3", {100, 0, 0}, {100, 100, 0});
        Equipment(L"E4", {100, 100, 0});
        Pipe(L"P5", {100, 100, 0}, {200, 100, 0});
        Equipment(L"E5", {200, 100, 0});
        Pipe(L"P6", {200, 100, 0}, {200, 0, 0});
        Equipment(L"E3", {200, 0, 0});
        Pipe(L"P2", {100, 0, 0}, {200, 0, 0});
        Pipe(L"P4", {200, 0, 0}, {300, 0, 0});
        Equipment(L"E6", {300, 0, 0});
        GroupInOrder(
            {L"E1", L"P1", L"E2", L"P3", L"E4", L"P5", L"E5", L"P6", L"E3", L"P2", L"P4", L"E6"});
    }

    struct Answer {
        int result;
        std::vector<std::wstring> chain, branches;
    };
    Answer Search(int variant, const wchar_t* start, const wchar_t* end)
    {
        host::ObjectIdList chain{s.pump}, branches{s.pump};  // emptied by the call
        const int result =
            KxComn_SearchRootOidBox(0, variant, ids.at(start), ids.at(end), {}, chain, branches);
        return {result, NamesOf(chain), NamesOf(branches)};
    }

    // Variant 0 searches the path from start to end, variant 1 the straight run from start along
    // the piece end; each search answers 0 with the case's chain and branches.
    void ExpectSearches(int variant, std::span<const SearchCase> cases)
    {
        for (const SearchCase& c : cases) {
            SCOPED_TRACE(host::ToUtf8(std::wstring(c.start) +
                                      (variant == 0 ? L" to " : L" along ") + c.end));
            const Answer answer = Search(variant, c.start, c.end);
            EXPECT_EQ(answer.result, 0);
            EXPECT_EQ(answer.chain, c.chain);
            EXPECT_EQ(answer.branches, c.branches);
        }
    }
};

TEST_F(RouteSearchTest, PathSearchOnALineWithABranch)
{
    LayOutBranchedLine();
    const SearchCase cases[] = {
        // The dead end up P3 is tried first and left; the chain walks along y = 0.
        {L"E1", L"E5", {L"E1", L"P1", L"E2", L"P2", L"E3", L"P4", L"E5"}, {L"P3"}},
        {L"E5", L"E1", {L"E5", L"P4", L"E3", L"P2", L"E2", L"P1", L"E1"}, {L"P3"}},
        {L"E1", L"E4", {L"E1", L"P1", L"E2", L"P3", L"E4"}, {L"P2", L"P8"}},
        {L"E1", L"E2", {L"E1", L"P1", L"E2"}, {L"P3", L"P2"}},
        // Start equal to end: the start and every piece connected to it.
        {L"E2", L"E2", {L"E2"}, {L"P1", L"P3", L"P2"}},
        // Nothing leads to E9.
        {L"E1", L"E9", {}, {}},
    };
    ExpectSearches(0, cases);
}

TEST_F(RouteSearchTest, PathSearchThroughALoopNeverRevisitsAPart)
{
    LayOutLoop();
    const Answer answer = Search(0, L"E1", L"E6");
    EXPECT_EQ(answer.result, 0);
    EXPECT_EQ(answer.chain,
              (Names{L"E1", L"P1", L"E2", L"P3", L"E4", L"P5", L"E5", L"P6", L"E3", L"P4", L"E6"}));
    EXPECT_EQ(answer.branches, (Names{L"P2"}));

    const Answer back = Search(0, L"E6", L"E1");
    EXPECT_EQ(back.chain,
              (Names{L"E6", L"P4", L"E3", L"P6", L"E5", L"P5", L"E4", L"P3", L"E2", L"P1", L"E1"}));
    EXPECT_EQ(back.branches, (Names{L"P2"}));
}

// M has connection points at (100,0) and (100,50); the end E sits on the second, so the walk
// meets three pieces of the path at M. Coming along P1 (0 degrees) it takes P4 (180 degrees,
// deviation 0) before P2 (343 degrees, deviation 17); coming back along P2 both P1 and P4
// deviate by 17 and the first listed, P1, is taken. E is appended as it was not walked to.
TEST_F(RouteSearchTest, AtThreePathPiecesTheWalkTakesTheOneAlongItsDirection)
{
    Equipment(L"S", {0, 0, 0});
    Pipe(L"P1", {0, 0, 0}, {100, 0, 0});
    Equipment(L"E", {100, 50, 0});
    ids[L"M"] = builder.PartAt(L"KK-M", {100, 0, 0}, {{100, 0, 0}, {100, 50, 0}}, 0);
    Pipe(L"P2", {100, 0, 0}, {200, -30, 0});
    Equipment(L"A", {200, -30, 0});
    Pipe(L"P3", {200, -30, 0}, {200, 50, 0});
    Equipment(L"B", {200, 50, 0});
    Pipe(L"P4", {200, 50, 0}, {100, 50, 0});
    GroupInOrder({L"S", L"P1", L"E", L"M", L"P2", L"A", L"P3", L"B", L"P4"});
    const Answer answer = Search(0, L"S", L"E");
    EXPECT_EQ(answer.result, 0);
    EXPECT_EQ(answer.chain,
              (Names{L"S", L"P1", L"M", L"P4", L"B", L"P3", L"A", L"P2", L"M", L"P1", L"S", L"E"}));
    EXPECT_EQ(answer.branches, Names{});
}

TEST_F(RouteSearchTest, StraightRunStopsAtBranchesDeadEndsAndMissingEquipment)
{
    LayOutBranchedLine();
    const SearchCase cases[] = {
        // E2 has three pieces: the run ends with it.
        {L"E1", L"P1", {L"E1", L"P1", L"E2"}, {L"P3", L"P2"}},
        // E5 has one piece: a dead end.
        {L"E3", L"P4", {L"E3", L"P4", L"E5"}, {}},
        {L"E5", L"P4", {L"E5", L"P4", L"E3", L"P2", L"E2"}, {L"P1", L"P3"}},
        // No equipment at the far end of P8.
        {L"E4", L"P8", {L"E4"}, {}},
        // Refused: the start is a piece, or the end is no piece.
        {L"P1", L"P2", {}, {}},
        {L"E1", L"E2", {}, {}},
    };
    ExpectSearches(1, cases);
}

TEST_F(RouteSearchTest, StraightRunAroundARingEndsAfterAsManyPassesAsMembers)
{
    Equipment(L"R1", {0, 0, 0});
    Pipe(L"RTM1", {0, 0, 0}, {100, 0, 0});  // a piece of the other piece code
    Equipment(L"R2", {100, 0, 0});
    Pipe(L"Q2", {100, 0, 0}, {100, 100, 0});
    Equipment(L"R3", {100, 100, 0});
    Pipe(L"Q3", {100, 100, 0}, {0, 100, 0});
    Equipment(L"R4", {0, 100, 0});
    Pipe(L"Q4", {0, 100, 0}, {0, 0, 0});
    GroupInOrder({L"R1", L"RTM1", L"R2", L"Q2", L"R3", L"Q3", L"R4", L"Q4"});
    // Eight passes, each adding an equipment part and a piece; the ninth equipment reached (R1)
    // stays out.
    const Answer answer = Search(1, L"R1", L"RTM1");
    const Names round{L"R1", L"RTM1", L"R2", L"Q2", L"R3", L"Q3", L"R4", L"Q4"};
    Names twice = round;
    twice.insert(twice.end(), round.begin(), round.end());
    EXPECT_EQ(answer.chain, twice);
    EXPECT_EQ(answer.branches, Names{});
}

TEST_F(RouteSearchTest, RefusalsAndTheDisabledSwitch)
{
    LayOutBranchedLine();
    EXPECT_EQ(Search(0, L"P1", L"E5").result, -1) << "a route piece is no start";
    EXPECT_EQ(Search(0, L"P1", L"E5").chain, Names{});
    EXPECT_EQ(Search(1, L"P1", L"E5").result, 0);

    host::ObjectIdList chain{s.pump}, branches{s.pipe1};
    EXPECT_EQ(KxComn_SearchRootOidBox(1, 0, ids.at(L"E1"), ids.at(L"E5"), {}, chain, branches), 0);
    EXPECT_TRUE(chain.empty());
    EXPECT_TRUE(branches.empty());
}

TEST_F(RouteSearchTest, SearchesOnlyTheStartsRouteGroup)
{
    LayOutBranchedLine();
    // The sample pipe route lies in another group: nothing of it joins this search.
    host::ObjectIdList chain, branches;
    EXPECT_EQ(KxComn_SearchRootOidBox(0, 0, ids.at(L"E1"), s.pump, {}, chain, branches), 0);
    EXPECT_TRUE(chain.empty());
    EXPECT_EQ(KxComn_SearchRootOidBox(0, 0, s.pump, s.pump, {}, chain, branches), 0);
    EXPECT_EQ(chain, host::ObjectIdList{s.pump});
    EXPECT_EQ(branches, host::ObjectIdList{s.pipe1});
}

}  // namespace
}  // namespace kxcomn_test
