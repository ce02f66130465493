// The stool's members and boards for one, two and three levels: how many members, where the
// posts end and the beams run, and where each board lies.
#include "AddIn/3DStep/model/stool_pieces.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace step {
namespace {

// The stretch of one board along the stool's length and height. The y range is left out, so these
// tests say nothing about it.
struct BoardSpan {
    double x0, x1, z0, z1;
};

// Reads the x range from corners 0 and 1, so it relies on StoolPieces putting those two at the
// board's ends. The top is baseZ plus the thickness: 570 + 30 = 600.
std::vector<BoardSpan> Boards(const std::vector<StoolPiece>& pieces)
{
    std::vector<BoardSpan> boards;
    for (const StoolPiece& piece : pieces)
        if (piece.board)
            boards.push_back({piece.corners[0].x, piece.corners[1].x, piece.baseZ,
                              piece.baseZ + piece.thicknessMm});
    return boards;
}

std::size_t Members(const std::vector<StoolPiece>& pieces)
{
    return std::count_if(pieces.begin(), pieces.end(),
                         [](const StoolPiece& piece) { return !piece.board; });
}

// The lengths are 600, 400 + 600 and 2 * 300 + 400. A further level adds one board and five
// members, 8 to 13 to 18. The board tops divide the height evenly: a 900 high stool of three
// levels has them at 300, 600 and 900, with each underside 30 lower.
TEST(StoolPieces, EachLevelCountAddsItsMembersAndBoards)
{
    const struct {
        const char* what;
        StoolParams params;
        double length;
        std::size_t members;
        std::vector<BoardSpan> boards;
    } cases[] = {
        {"one level", {0, 30, 0, L"L-50x50x6", 600, 500, 0, 600}, 600, 8, {{0, 600, 570, 600}}},
        {"two levels",
         {1, 30, 0, L"L-50x50x6", 1000, 500, 400, 600},
         1000,
         13,
         {{0, 400, 470, 500}, {400, 1000, 970, 1000}}},
        {"three levels",
         {2, 30, 0, L"L-50x50x6", 900, 500, 300, 400},
         1000,
         18,
         {{0, 300, 270, 300}, {300, 600, 570, 600}, {600, 1000, 870, 900}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(StoolLength(c.params), c.length);
        const std::vector<StoolPiece> pieces = StoolPieces(c.params, 50);
        EXPECT_EQ(Members(pieces), c.members);
        const std::vector<BoardSpan> boards = Boards(pieces);
        // The loop indexes both lists together, so a different count has to end the test here.
        ASSERT_EQ(boards.size(), c.boards.size());
        for (std::size_t i = 0; i < boards.size(); ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(boards[i].x0, c.boards[i].x0);
            EXPECT_EQ(boards[i].x1, c.boards[i].x1);
            EXPECT_EQ(boards[i].z0, c.boards[i].z0);
            EXPECT_EQ(boards[i].z1, c.boards[i].z1);
        }
        // The boards come lowest first, which makes the last one the top.
        EXPECT_EQ(boards.back().z1, c.params.heightMm) << "the top board's face is at H";
    }
}

// The first four pieces are the posts, in the order front, back, back, front, and the next four
// are the beams. With H 600, T 30 and X 50 the posts end at 600 - 30 - 50 = 520.
TEST(StoolPieces, OneLevelsFrontPostsReachTheBoardAndItsBeamsRunBelowIt)
{
    const std::vector<StoolPiece> pieces =
        StoolPieces({0, 30, 0, L"L-50x50x6", 600, 500, 0, 600}, 50);
    ASSERT_GE(pieces.size(), 8u);
    EXPECT_EQ(pieces[0].end.z, 520) << "front post: h - T - X";
    EXPECT_EQ(pieces[3].end.z, 520);
    EXPECT_EQ(pieces[1].end.z, 520) << "with one level the back posts are as high";
    for (int beam : {4, 5, 6, 7}) {
        SCOPED_TRACE(beam);
        // The beams run half a section below the board's underside: 600 - 30 - 25 = 545.
        EXPECT_EQ(pieces[beam].start.z, 545);
        EXPECT_EQ(pieces[beam].end.z, 545);
    }
    // Indexed like the pieces: four posts turned a quarter further each time, then the four beams.
    const double rolls[] = {0, 90, 180, 270, 270, 180, 180, 270};
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(pieces[i].rollDeg, rolls[i]) << i;
    // The corner post stands half a section in from both edges.
    EXPECT_EQ(pieces[2].start.x, 575);
    EXPECT_EQ(pieces[2].start.y, 475);
}

}  // namespace
}  // namespace step
