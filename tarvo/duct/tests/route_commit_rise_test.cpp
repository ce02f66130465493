// The rises the duct route commit follows: the levels along a 3D rise and the riser elbow that
// closes a rise from equipment.
#include "route_commit_fixture.h"

#include "tarvo/duct/state/duct_route_height.h"
#include "tarvo/duct/route/route_commit_steps.h"
#include "tarvo/duct/state/duct_engine_state.h"
#include "tarvo/duct/state/route_commit_state.h"

#include "hostutil/drag/drag.h"
#include "hostutil/xdata_core.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cwchar>
#include <string>

namespace tarvo::testing {
namespace {

using host::Point3d;

// wcstod stops at the first character that is not part of a number and gives 0 for text without
// one, so an empty level reads as 0 here.
double RiseNumber(const std::wstring& text)
{
    return std::wcstod(text.c_str(), nullptr);
}

// Both tests change values on the shared palette. The pending height change and the branch mode
// are put back here so that later tests start from a flat route.
class RouteCommitRiseTest : public RouteCommitTest {
protected:
    void TearDown() override
    {
        Palette().m_dPendingHeightChange = 0.0;
        Palette().m_nBranchMode = 0;
        RouteCommitTest::TearDown();
    }
    // Asks for the centre height at the moment of the call, so the expected levels follow the
    // palette's current settings instead of a number fixed in the test.
    double Centre()
    {
        std::wstring text;
        DuctCore_GetCenterHeightText(text, &Palette());
        return RiseNumber(text);
    }
};

// A part is committed behind an elbow at level 1800 and its S401 is read back. It shows either the
// remembered level of the last piece or the palette's centre, to which a piece on a rise adds the
// pending change.
TEST_F(RouteCommitRiseTest, AlongA3DRiseTheLevelFollowsThePaletteAndThePendingChange)
{
    struct Case {
        const char* what;
        bool lastRises;  // the last part carries KX_ROTATE3D
        int dragMode;
        bool piece;      // a piece is committed, else an elbow
        double pending;  // the palette's pending height change
        // True when S401 must equal the remembered 1800. The next field is then not looked at.
        bool followsLast;
        double aboveCentre;  // when it does not follow the last piece
    };
    // The rows separate the two signs of a rise, the record on the last part and drag mode 2. A
    // pending change of 300 then gives centre + 300 for a piece on the rise, but plain centre for
    // a fitting or for a flat piece.
    const Case cases[] = {
        {"a flat route: the part takes the last piece's level", false, 0, false, 0, true, 0},
        {"after a part turned in 3D: the palette's centre", true, 0, false, 0, false, 0},
        {"the drag's 3D option alone: the palette's centre", false, 2, false, 0, false, 0},
        {"another drag option bit leaves the route flat", false, 1, false, 0, true, 0},
        {"a fitting does not take the pending change", true, 0, false, 300, false, 0},
        {"a piece along the rise takes the pending change", true, 0, true, 300, false, 300},
        {"a flat piece keeps the centre", false, 0, true, 300, false, 0},
    };
    double y = -60000;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        y -= 2000;
        duct::ResetRouteCommitState();
        duct::RouteCommitState& state = duct::DuctEngine().routeCommit;
        // Set after the reset, which prepares the same state object. The known flag goes with the
        // level, so the commit has a last piece to follow although none was committed in this row.
        state.lastPieceLevel = 1800;
        state.lastPieceLevelKnown = true;
        Palette().m_dPendingHeightChange = c.pending;
        drag->SetDragMode(c.dragMode);
        const host::ObjectId elbow =
            duct->Fitting(L"RBL-RISE", {0, y, 0}, {{-200, y, 0}, {0, y + 200, 0}}, {}, 400, 300,
                          1800);
        if (c.lastRises) {
            ASSERT_EQ(hostutil::WriteXDataStrings(elbow, L"KX_ROTATE3D", {L"0.5", L"0", L"0"}),
                      hostutil::XDataWrite::Written);
        }
        if (c.piece) {
            ASSERT_NO_FATAL_FAILURE(PreviewLine({0, y + 200, 0}, {0, y + 1200, 0}));
        } else {
            // This block is drawn with level 0, so the 1800 or the centre read back later must
            // have been written by the commit.
            const host::ObjectId next = duct->Fitting(
                L"RBR-NEXT", {3000, y, 0}, {{2800, y, 0}, {3000, y + 200, 0}}, {}, 400, 300, 0);
            ASSERT_NO_FATAL_FAILURE(PreviewBlock(next));
        }
        host::ObjectIdList route{elbow};
        Commit(route);
        ASSERT_EQ(route.size(), 2u);
        const double level = RiseNumber(Attr(route[1], L"S401"));
        if (c.followsLast) {
            EXPECT_DOUBLE_EQ(level, 1800);
        } else {
            EXPECT_DOUBLE_EQ(level, Centre() + c.aboveCentre);
        }
        // The commit reads the pending change without using it up: 300 before is still 300
        // afterwards.
        EXPECT_DOUBLE_EQ(Palette().m_dPendingHeightChange, c.pending) << "no slope fell";
    }
    // This class's TearDown does not cover the drag mode, so it goes back to 0 once the rows have
    // run.
    drag->SetDragMode(0);
}

// The elbow is previewed on the middle of an existing line. An ordinary part cuts the line it
// lands on, while an elbow that closes a rise leaves it whole and gets a riser symbol.
TEST_F(RouteCommitRiseTest, ARiserElbowClosesARiseFromEquipmentAndLeavesTheLineWhole)
{
    struct Case {
        const char* what;
        bool doubleLine;
        // Counts the preview entries placed ahead of the elbow, so 3 makes it the fourth entry.
        int position;  // of the riser elbow in the preview
        int drawingMode;
        const wchar_t* name;
        bool closes;
    };
    // The first two rows are the accepted combinations for single and double lines. The other
    // three each alter one thing in the first row: the position, the drawing mode or the part's
    // name.
    const Case cases[] = {
        {"single lines at position 3", false, 3, 3, L"RBSLD-CL", true},
        {"double lines at position 4, mode 7", true, 4, 7, L"RBSLU-CL", true},
        {"single lines at position 4", false, 4, 3, L"RBSLD-CL", false},
        {"another drawing mode", false, 3, 2, L"RBSLD-CL", false},
        {"not a riser elbow", false, 3, 3, L"RBL-CL", false},
    };
    double y = 90000;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        y += 3000;
        duct::ResetRouteCommitState();
        // Leftover entries would shift the elbow's position, so each row starts from an emptied
        // preview.
        drag->RemoveAll(1);
        UseDoubleLine(c.doubleLine);
        Palette().m_nBranchMode = c.drawingMode;
        const host::ObjectId piece =
            duct->DuctPiece(L"RTM-CL", {0, y, 0}, {2000, y, 0}, 400, 300, 2500);
        // These short lines are switched off by the last argument and lie 5000 away. They take up
        // positions in the preview and add nothing to the route.
        for (int i = 0; i < c.position; ++i)
            ASSERT_NO_FATAL_FAILURE(PreviewLine({0, y + 5000, 0}, {10, y + 5000, 0}, 0));
        const host::ObjectId elbow = duct->Fitting(c.name, {1000, y, 0},
                                                   {{800, y, 0}, {1200, y, 0}}, {}, 400, 300, 2500);
        ASSERT_NO_FATAL_FAILURE(PreviewBlock(elbow));
        host::ObjectIdList route{piece};
        host::ObjectIdList& committed = duct::CommittedParts(Palette());
        committed.clear();
        Commit(route);
        // A symbol is recognised by being in the committed list but not in the route, so the two
        // lists have to be compared after the commit.
        std::size_t symbols = 0;
        for (const host::ObjectId id : committed)
            if (std::find(route.begin(), route.end(), id) == route.end())
                ++symbols;
        EXPECT_EQ(symbols, c.closes ? 1u : 0u) << "a closed rise gets its riser symbol";
        const duct::RouteCommitState& state = duct::DuctEngine().routeCommit;
        EXPECT_EQ(state.riseClose, c.closes);
        EXPECT_EQ(duct::DuctEngine().route.LineModeSwitch, c.doubleLine ? 1 : 0)
            << "the switch is read for a rectangular route";
        ASSERT_FALSE(route.empty());
        const host::ObjectId part = route.back();
        if (c.closes) {
            // The closing elbow is appended behind the untouched piece and the pair is remembered
            // as the two ends, with the piece also noted as the joined one.
            EXPECT_EQ(route, (host::ObjectIdList{piece, part})) << "the line is not cut";
            EXPECT_TRUE(RunsFromTo(piece, {0, y, 0}, {2000, y, 0}));
            EXPECT_EQ(state.firstEnd, part);
            EXPECT_EQ(state.secondEnd, piece);
            EXPECT_EQ(state.joinedEnd, piece);
            EXPECT_EQ(state.endsRectangular, 1);
        } else {
            // Cutting replaces the line with other entities, so its old id must be gone from the
            // route, and no joined end is recorded.
            EXPECT_EQ(std::find(route.begin(), route.end(), piece), route.end())
                << "the line the part lands on is cut at it";
            EXPECT_TRUE(state.joinedEnd.IsNull());
        }
    }
}

}  // namespace
}  // namespace tarvo::testing
