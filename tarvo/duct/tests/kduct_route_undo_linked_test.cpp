// The undo keyword of the flexible-duct route drag with a linked plan or section drawing: the
// counterparts of the erased parts go there too, the counterpart of the piece the route now ends
// with is re-made to its second length point and linked to its partner again (the section side
// carrying the view-direction code), and the drawing that was current is current again.
#include "hostutil/xdata_core.h"
#include "kduct_drag_fixture.h"
#include "kxcomn/data/route/route_connection_queries.h"
#include "kxcomn/data/route/route_geometry_rules.h"
#include "kxcomn/data/route/route_line_blocks.h"
#include "kxcomn/data/tests/route_drawing_builder.h"
#include "tarvo/flexduct/kduct/kduct_piece_block.h"
#include "tarvo/flexduct/route/kduct_route_undo.h"
#include "tarvo/common/section/section_control.h"

#include "host/db/database.h"
#include "host/editor/document.h"
#include "host/editor/document_manager.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace tarvo::testing {
namespace {

using host::Point3d;
using Items = std::vector<std::pair<std::wstring, std::wstring>>;

// Parts of both drawings get the same round attributes, so a piece and its counterpart differ in
// name, place and length points but not in size or height.
Items LinkedRoundItems()
{
    return {{L"S016", L"MARU"}, {L"S120", L"150"}, {L"S401", L"2500"}, {L"$P0K", L"1"}};
}

bool NearPoint(const Point3d& a, const Point3d& b)
{
    return a.DistanceTo(b) < 0.01;
}

// Builds a route in the test drawing and its counterparts in a second drawing, ties them with
// KX_PLANE records and then undoes. The order matters: the drawings are linked first, then the
// parts are placed, then LinkTo() writes the handles the undo follows.
class KDuctRouteUndoLinked : public KDuctDragTest {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(KDuctDragTest::SetUp());
        ASSERT_NO_FATAL_FAILURE(PrepareDrag());
        // This choice is where the "C" expected in the section piece's record comes from.
        palette.m_direction.selection = 2;  // "↓": code C
    }
    // A second drawing linked to the test drawing: its section "A" when the test drawing is the
    // plan, else its plan. The test drawing stays current.
    void LinkOtherDrawing(bool currentIsPlan)
    {
        // Drops the section state of an earlier row first, since the next row links the drawings
        // the other way round.
        CSecCtrl::Clear();
        ASSERT_NO_FATAL_FAILURE(LinkOtherDocument(!currentIsPlan));
    }
    // A piece in the other drawing whose second length point lies short of its end.
    host::ObjectId OtherPiece(const wchar_t* name, Point3d a, Point3d b, double lengthTo)
    {
        // The test drawing stays current while this one is written to, so the lock is held until
        // the piece is placed.
        const host::DocumentLock lock(*other);
        kxcomn_test::PartSpec placed;
        placed.name = name;
        // The marks are given along the piece's own x axis, then turned and moved to `a`. From
        // (1000, 2700) to (1000, 4000) the length is 1300 and the rotation 90 degrees. The
        // connection marks span the full length; the second length mark sits at `lengthTo`, so
        // with 650 on an 800 piece the two ends can be told apart.
        const double length = std::hypot(b.x - a.x, b.y - a.y);
        placed.connectMarks = {{0, 0, 0}, {length, 0, 0}};
        placed.lengthMarks = {{0, 0, 0}, {lengthTo, 0, 0}};
        placed.codeLayerLines = {{L"1", {length, 0, 0}}, {L"2", {length, 0, 0}}};
        placed.at = a;
        placed.rotationDeg = std::atan2(b.y - a.y, b.x - a.x) * 180.0 / 3.14159265358979323846;
        placed.linkKind = 2;
        placed.attributes = LinkedRoundItems();
        return otherBuilder->Place(placed);
    }
    host::ObjectId OtherSymbol(const wchar_t* name, Point3d at, const std::vector<Point3d>& marks)
    {
        const host::DocumentLock lock(*other);
        return otherBuilder->PartAt(name, at, marks, 2, {{L"$P0K", L"1"}});
    }
    // A part of the test drawing linked to its counterpart.
    static void LinkTo(host::ObjectId part, host::ObjectId counterpart)
    {
        // One direction only: the counterpart gets no record here, so a link back from the other
        // drawing must come from the undo. The fatal assertion leaves just this function, which is
        // why callers wrap it in ASSERT_NO_FATAL_FAILURE.
        ASSERT_EQ(
            hostutil::WriteXDataStrings(part, L"KX_PLANE", {counterpart.GetHandle().ToText()}),
            hostutil::XDataWrite::Written);
    }
    // A part without the record gives an empty list, so a missing link shows up as a failed
    // comparison and not as access to an empty optional.
    static host::StringList PlaneRecord(host::ObjectId id)
    {
        return hostutil::XDataStrings(id, L"KX_PLANE").value_or(host::StringList{});
    }
};

// Undoing RT-002 takes the elbow with it and re-makes RT-001, and the same happens to their
// counterparts. The two ends are found differently: the test drawing's piece runs on to the elbow,
// while the counterpart RT-101, drawn from 0 to 800, is cut to its second length point at 650.
TEST_F(KDuctRouteUndoLinked, CounterpartsGoAndTheLastOneIsRemadeToItsLengthPointAndRelinked)
{
    struct Case {
        const char* what;
        bool currentIsPlan;
    };
    const Case cases[] = {
        {"a plan with its section drawing", true},
        {"a section drawing with its plan", false},
    };
    int row = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_NO_FATAL_FAILURE(LinkOtherDrawing(c.currentIsPlan));
        // The test drawing serves both rows, so the second route is drawn 4000 higher, clear of
        // the piece the first row leaves behind.
        const double y = 4000.0 * row++;
        const host::ObjectId first =
            builder->Piece(L"RT-001", {0, y, 0}, {800, y, 0}, 2, LinkedRoundItems());
        const host::ObjectId elbow = builder->PartAt(
            L"RBL-001", {1000, y, 0}, {{800, y, 0}, {1000, y + 200, 0}}, 2, {{L"$P0K", L"1"}});
        const host::ObjectId second = builder->Piece(L"RT-002", {1000, y + 200, 0},
                                                     {1000, y + 1500, 0}, 2, LinkedRoundItems());
        const host::ObjectId otherFirst = OtherPiece(L"RT-101", {0, 2500, 0}, {800, 2500, 0}, 650);
        const host::ObjectId otherElbow =
            OtherSymbol(L"RBL-101", {1000, 2500, 0}, {{800, 2500, 0}, {1000, 2700, 0}});
        const host::ObjectId otherSecond =
            OtherPiece(L"RT-102", {1000, 2700, 0}, {1000, 4000, 0}, 1300);
        // Neither linked from the test drawing nor in the route group: it shows that the undo
        // follows the links and does not clear the other drawing.
        const host::ObjectId unrelated = OtherPiece(L"RT-103", {0, 9000, 0}, {800, 9000, 0}, 800);
        host::ObjectId otherGroup;
        {
            const host::DocumentLock lock(*other);
            otherGroup = otherBuilder->Group(L"*", {otherFirst, otherElbow, otherSecond});
        }
        ASSERT_NO_FATAL_FAILURE(LinkTo(first, otherFirst));
        ASSERT_NO_FATAL_FAILURE(LinkTo(elbow, otherElbow));
        ASSERT_NO_FATAL_FAILURE(LinkTo(second, otherSecond));
        // The lists hold parts of the test drawing alone; the counterparts can be reached only
        // through the KX_PLANE records.
        palette.m_undoIds = {first, elbow, second};
        palette.m_routePartIds = palette.m_undoIds;
        // Both switches start from a known 0, so the check at the end of the row shows that the
        // undo leaves them as it found them.
        duct::flex::KDuctPieceState().sectionSwitch = 0;
        duct::flex::KDuctPieceState().planSwitch = 0;

        // Goes through the drag's message relay here, where the tests below call
        // KDuctCore_UndoLastSegment() directly.
        EXPECT_EQ(Relay(DRAGMSG_UNDO, {0, 0, 0}), 1);

        EXPECT_TRUE(otherSecond.IsErased());
        EXPECT_TRUE(otherElbow.IsErased());
        EXPECT_FALSE(unrelated.IsErased());
        EXPECT_TRUE(otherFirst.IsErased()) << "re-made as a new piece";
        // The old id is erased with the old piece, so the new one has to be taken from the
        // palette. It holds the end in the linked drawing whichever role that drawing has: the
        // section in the first row, the plan in the second.
        const host::ObjectId remadeOther = palette.m_planEndId;
        ASSERT_FALSE(remadeOther.IsNull());
        EXPECT_FALSE(remadeOther.IsErased());
        EXPECT_EQ(remadeOther.DatabaseSerial(), otherFirst.DatabaseSerial())
            << "made in the linked drawing";
        Point3d start;
        Point3d end;
        ASSERT_EQ(RuleComn_rootPoint(remadeOther, start, end, false), 0);
        EXPECT_TRUE(NearPoint(start, {0, 2500, 0}));
        EXPECT_TRUE(NearPoint(end, {650, 2500, 0})) << end.x << "," << end.y;
        EXPECT_TRUE(NearPoint(palette.m_planEndPoint, {650, 2500, 0}));
        {
            const host::DocumentLock lock(*other);
            // The group belongs to the other drawing, so its database is the working one for the
            // lookup. It is put back right after, as the next row builds in the test drawing
            // again.
            host::SetWorkingDatabase(&other->GetDatabase());
            EXPECT_EQ(RuleComn_getGroupID(remadeOther, 2), otherGroup) << "keeps its route group";
            host::SetWorkingDatabase(&doc->GetDatabase());
        }

        ASSERT_EQ(palette.m_routePartIds.size(), 1u);
        const host::ObjectId last = palette.m_routePartIds.back();
        // The roles swap between the rows but the record's form does not: the section piece holds
        // two strings, the plan's handle and the code, and the plan piece holds just the section's
        // handle.
        const host::ObjectId planPiece = c.currentIsPlan ? last : remadeOther;
        const host::ObjectId sectionPiece = c.currentIsPlan ? remadeOther : last;
        EXPECT_EQ(PlaneRecord(sectionPiece),
                  (host::StringList{planPiece.GetHandle().ToText(), L"C"}))
            << "the section piece names the plan piece and the view direction";
        EXPECT_EQ(PlaneRecord(planPiece), (host::StringList{sectionPiece.GetHandle().ToText()}));
        EXPECT_EQ(host::DocumentManager::Get().Current(), doc) << "current again";
        EXPECT_EQ(duct::flex::KDuctPieceState().sectionSwitch, 0) << "switches as before";
        EXPECT_EQ(duct::flex::KDuctPieceState().planSwitch, 0);
    }
}

// With the riser first in the list there is no piece to re-make. The undo erases the piece and its
// counterpart, and the route's end in the linked drawing becomes the riser's counterpart at (400,
// 2500).
TEST_F(KDuctRouteUndoLinked, TheRiserSymbolsCounterpartStaysWithTheSymbol)
{
    ASSERT_NO_FATAL_FAILURE(LinkOtherDrawing(true));
    const host::ObjectId riser =
        builder->PartAt(L"RBS-001", {400, 300, 0}, {{400, 300, 0}}, 2, {{L"$P0K", L"1"}});
    const host::ObjectId piece =
        builder->Piece(L"RT-001", {400, 300, 0}, {2000, 300, 0}, 2, LinkedRoundItems());
    const host::ObjectId otherRiser = OtherSymbol(L"RBS-101", {400, 2500, 0}, {{400, 2500, 0}});
    const host::ObjectId otherPiece = OtherPiece(L"RT-101", {400, 2500, 0}, {2000, 2500, 0}, 1600);
    ASSERT_NO_FATAL_FAILURE(LinkTo(riser, otherRiser));
    ASSERT_NO_FATAL_FAILURE(LinkTo(piece, otherPiece));
    palette.m_undoIds = {riser, piece};
    palette.m_routePartIds = palette.m_undoIds;

    KDuctCore_UndoLastSegment(&drag->Data(), &palette);

    EXPECT_TRUE(piece.IsErased());
    EXPECT_TRUE(otherPiece.IsErased());
    EXPECT_FALSE(riser.IsErased());
    EXPECT_FALSE(otherRiser.IsErased()) << "the symbol stays in both drawings";
    EXPECT_EQ(palette.m_planEndId, otherRiser) << "no piece: the route goes on from the symbol";
    EXPECT_TRUE(NearPoint(palette.m_planEndPoint, {400, 2500, 0}));
    // Still the single handle LinkTo() wrote before the undo.
    EXPECT_EQ(PlaneRecord(riser), (host::StringList{otherRiser.GetHandle().ToText()}))
        << "no new links";
    EXPECT_EQ(host::DocumentManager::Get().Current(), doc);
}

// The erased piece RT-002 has no counterpart, although RT-001 before it has one. What is erased
// decides whether the linked drawing is touched, not what remains.
TEST_F(KDuctRouteUndoLinked, WithoutCounterpartsTheLinkedDrawingIsLeftAlone)
{
    ASSERT_NO_FATAL_FAILURE(LinkOtherDrawing(true));
    const host::ObjectId first =
        builder->Piece(L"RT-001", {0, 0, 0}, {800, 0, 0}, 2, LinkedRoundItems());
    const host::ObjectId second =
        builder->Piece(L"RT-002", {800, 0, 0}, {800, 900, 0}, 2, LinkedRoundItems());
    const host::ObjectId otherFirst = OtherPiece(L"RT-101", {0, 2500, 0}, {800, 2500, 0}, 650);
    ASSERT_NO_FATAL_FAILURE(LinkTo(first, otherFirst));
    palette.m_undoIds = {first, second};
    palette.m_routePartIds = palette.m_undoIds;
    // A point where no part lies, so that a write to the end point would be noticed.
    palette.m_planEndPoint = {7, 7, 0};

    KDuctCore_UndoLastSegment(&drag->Data(), &palette);

    EXPECT_TRUE(second.IsErased());
    EXPECT_FALSE(otherFirst.IsErased()) << "the last part's counterpart is not re-made";
    EXPECT_TRUE(palette.m_planEndId.IsNull());
    EXPECT_TRUE(NearPoint(palette.m_planEndPoint, {7, 7, 0}));
}

}  // namespace
}  // namespace tarvo::testing
