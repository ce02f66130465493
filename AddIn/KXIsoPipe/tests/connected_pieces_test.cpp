// The connected-piece search of the isometric dimension commands on a drawing of placed pieces:
// the 2-unit reach, each candidate once, the part-name class and the link kind.
#include "AddIn/KXIsoPipe/shared/connected_pieces.h"
#include "kxcomn/data/tests/route_drawing_builder.h"

#include <gtest/gtest.h>

namespace {

using host::ObjectId;
using host::Point3d;
using kxisopipe::PartNameClass;

// Fixture with one piece from (0, 0, 0) to (1000, 0, 0), whose connected neighbours are searched.
// m_drawing must stay declared before m_piece, because members are initialised in that order and
// the piece is placed in the drawing.
class IsoConnected : public ::testing::Test {
protected:
    kxcomn_test::RouteDrawingBuilder m_drawing;
    ObjectId m_piece = m_drawing.Piece(L"RT-001", {0, 0, 0}, {1000, 0, 0}, 1);

    // Runs the search from m_piece and expects it to succeed. A linkKind of 0 lets candidates of
    // all the kinds used here through.
    std::vector<ObjectId> Found(const std::vector<ObjectId>& candidates, PartNameClass nameClass,
                                int linkKind)
    {
        std::vector<ObjectId> found;
        EXPECT_TRUE(
            kxisopipe::FindConnectedPieces(candidates, m_piece, found, nameClass, linkKind));
        return found;
    }
};

TEST_F(IsoConnected, AConnectionPointTwoUnitsAwayConnectsAndOneFurtherDoesNot)
{
    // This start is 1002 - 1000 = 2 from the piece's far end, exactly at the limit, which still
    // counts.
    const ObjectId near = m_drawing.Piece(L"RT-002", {1002, 0, 0}, {2000, 0, 0}, 1);
    const ObjectId far = m_drawing.Piece(L"RT-003", {-2.001, 0, 0}, {-1000, 0, 0}, 1);
    // m_piece is offered as a candidate as well and must not be reported as its own neighbour.
    EXPECT_EQ(Found({far, near, m_piece}, PartNameClass::Route, 0), std::vector<ObjectId>{near});
    Point3d nearest;
    double distance = 0;
    ASSERT_EQ(kxisopipe::NearestConnectPoint(far, {0, 0, 0}, nearest, distance), 0);
    EXPECT_NEAR(distance, 2.001, 1e-9);
    EXPECT_NEAR(nearest.x, -2.001, 1e-9);
}

TEST_F(IsoConnected, ACandidateAtBothEndsIsListedOnceWhereFirstFound)
{
    const ObjectId atEnd = m_drawing.Piece(L"RT-004", {1000, 1, 0}, {2000, 0, 0}, 1);
    const ObjectId both = m_drawing.Piece(L"RT-005", {0, 1, 0}, {1000, -1, 0}, 1);
    // The search goes by the piece's own points first and the candidates second. At (0, 0, 0) it
    // finds both, at (1000, 0, 0) it finds atEnd and meets both again without listing it twice.
    // The result therefore differs from the candidates' order.
    EXPECT_EQ(Found({atEnd, both}, PartNameClass::Route, 0), (std::vector<ObjectId>{both, atEnd}));
}

TEST_F(IsoConnected, TheNameClassAndTheLinkKindFilterTheCandidates)
{
    // The elbow is the one part at the far end, so it comes last in the results although it is the
    // first candidate.
    const ObjectId elbow = m_drawing.PartAt(L"RBL-01", {1000, 0, 0}, {{1000, 0, 0}}, 1);
    const ObjectId plain = m_drawing.PartAt(L"RBT-01", {0, 0, 0}, {{0, 0, 0}}, 0);
    const ObjectId duct = m_drawing.PartAt(L"RBC-01", {0, 0, 0}, {{0, 0, 0}}, 2);
    const ObjectId unit = m_drawing.PartAt(L"kk-01", {0, 0, 0}, {{0, 0, 0}}, 0);
    const std::vector<ObjectId> all = {elbow, plain, duct, unit};
    EXPECT_EQ(Found(all, PartNameClass::Fitting, 1), (std::vector<ObjectId>{plain, elbow}))
        << "kind 1 takes kind 0 and refuses kind 2";
    EXPECT_EQ(Found(all, PartNameClass::Fitting, 0), (std::vector<ObjectId>{plain, duct, elbow}));
    EXPECT_EQ(Found(all, PartNameClass::Elbow, 0), std::vector<ObjectId>{elbow});
    EXPECT_EQ(Found(all, PartNameClass::Tee, 0), std::vector<ObjectId>{plain});
    EXPECT_EQ(Found(all, PartNameClass::Equipment, 0), std::vector<ObjectId>{unit})
        << "caseless";
    // Two filters work together here: the duct falls to its link kind 2 and the unit to its name.
    EXPECT_EQ(Found(all, PartNameClass::NotEquipment, 1), (std::vector<ObjectId>{plain, elbow}));
}

TEST_F(IsoConnected, APieceWithoutConnectionPointsFindsNothing)
{
    kxcomn_test::PartSpec bare;
    bare.name = L"RT-009";
    const ObjectId piece = m_drawing.Place(bare);
    // Filled beforehand to show that a failed search also empties the caller's list.
    std::vector<ObjectId> found = {piece};
    EXPECT_FALSE(
        kxisopipe::FindConnectedPieces({m_piece}, piece, found, PartNameClass::Route, 0));
    EXPECT_TRUE(found.empty());
    EXPECT_TRUE(kxisopipe::LayerPoints(ObjectId{}, L"_KX_CONNECT").empty());
}

}  // namespace
