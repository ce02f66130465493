// The touching search of a part outside any route group, answered from the kept index of model
// space's linked parts, as the drawing changes under it: each answer is the one a search over
// every linked part of model space gives.
#include "kxcomn/data/route/connected_parts.h"
#include "kxcomn/data/route/route_connection_queries.h"
#include "kxcomn/data/tests/route_rules_fixture.h"

#include "host/db/block_record.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/point_entity.h"
#include "host/db/open.h"

namespace kxcomn_test {
namespace {

constexpr int kWiring = 3;

class LinkedPartIndexTest : public RouteRulesFixture {
protected:
    LinkedPartIndexTest()
    {
        sTarvoOptions = L"NotAutoGroup";
        piece = builder.Piece(L"RT-A", {0, 0, 0}, {100, 0, 0}, kWiring);
    }
    ~LinkedPartIndexTest() override { sTarvoOptions.clear(); }

    // The parts touching the piece at the point, checked against the same search over every
    // linked part of model space.
    host::ObjectIdList TouchingAt(const host::Point3d& point)
    {
        host::ObjectIdList found;
        (void)RuleComn_getGroupRootIDs(point, piece, found, 0, kWiring);
        host::ObjectIdList linked, everywhere;
        EXPECT_EQ(RuleComn_getLinkedModelSpaceIDs(linked, kWiring), 0);
        EXPECT_EQ(RootComn_GetConnectBlock7(linked, piece, point, everywhere, nullptr, 0, kWiring), 0);
        EXPECT_EQ(found, everywhere) << "the index and the whole search differ";
        return found;
    }
    host::ObjectIdList TouchingAnywhere()
    {
        host::ObjectIdList found;
        (void)RuleComn_getGroupRootIDs(piece, found, 0, kWiring);
        return found;
    }
    static void Move(host::ObjectId part, const host::Vector3d& by)
    {
        auto reference = host::OpenForWrite<host::BlockReference>(part);
        ASSERT_TRUE(reference);
        ASSERT_EQ(reference->SetPosition(reference->Position() + by), host::Status::Ok);
    }
    // Moves every mark of the part's block definition.
    static void MoveMarks(host::ObjectId part, const host::Vector3d& by)
    {
        host::ObjectId block;
        {
            auto reference = host::OpenForRead<host::BlockReference>(part);
            ASSERT_TRUE(reference);
            block = reference->BlockRecordId();
        }
        host::ObjectIdList ids;
        {
            auto definition = host::OpenForRead<host::BlockRecord>(block);
            ASSERT_TRUE(definition);
            ids = definition->EntityIds();
        }
        for (const host::ObjectId id : ids)
            if (auto mark = host::OpenForWrite<host::PointEntity>(id))
                ASSERT_EQ(mark->SetPosition(mark->Position() + by), host::Status::Ok);
    }

    host::ObjectId piece;
};

TEST_F(LinkedPartIndexTest, AnswersFollowMovesKindsErasuresAndNewParts)
{
    const host::ObjectId right = builder.PartAt(L"RB-R", {100, 0, 0}, {{100, 0, 0}}, 0);
    const host::ObjectId other = builder.PartAt(L"KK-P", {100, 0, 0}, {{100, 0, 0}}, 1);
    const host::ObjectId far = builder.PartAt(L"KK-F", {5000, 0, 0}, {{5000, 0, 0}}, kWiring);
    EXPECT_EQ(TouchingAt({100, 0, 0}), host::ObjectIdList{right});

    // A part moved onto the point is listed in drawing order, and again not once moved away.
    Move(far, {-4900, 0, 0});
    EXPECT_EQ(TouchingAt({100, 0, 0}), (host::ObjectIdList{right, far}));
    Move(far, {4900, 0, 0});
    EXPECT_EQ(TouchingAt({100, 0, 0}), host::ObjectIdList{right});

    // A part of another kind comes in when its link record takes the kind, and goes with it.
    ASSERT_EQ(hostutil::WriteXDataStrings(other, kxcomn::kLinkApp, {L"3|P|0|", L"link"}),
              hostutil::XDataWrite::Written);
    EXPECT_EQ(TouchingAt({100, 0, 0}), (host::ObjectIdList{right, other}));
    ASSERT_EQ(hostutil::WriteXDataStrings(other, kxcomn::kLinkApp, {L"1|P|0|", L"link"}),
              hostutil::XDataWrite::Written);
    EXPECT_EQ(TouchingAt({100, 0, 0}), host::ObjectIdList{right});

    // Erased, then unerased.
    ASSERT_EQ(host::OpenForWrite(right)->Erase(), host::Status::Ok);
    EXPECT_TRUE(TouchingAt({100, 0, 0}).empty());
    ASSERT_EQ(host::OpenForWrite(right, true)->Erase(false), host::Status::Ok);
    EXPECT_EQ(TouchingAt({100, 0, 0}), host::ObjectIdList{right});

    // A new part is found at once, at the end of the drawing order.
    const host::ObjectId added = builder.PartAt(L"KK-N", {100, 0, 0}, {{100, 0, 0}}, kWiring);
    EXPECT_EQ(TouchingAt({100, 0, 0}), (host::ObjectIdList{right, added}));
    EXPECT_EQ(TouchingAnywhere(), (host::ObjectIdList{right, added}));
}

TEST_F(LinkedPartIndexTest, MarksMovedInTheBlockDefinitionMoveThePart)
{
    const host::ObjectId left = builder.PartAt(L"KK-L", {0, 0, 0}, {{0, 0, 0}}, kWiring);
    EXPECT_EQ(TouchingAt({0, 0, 0}), host::ObjectIdList{left});
    MoveMarks(left, {0, 300, 0});
    EXPECT_TRUE(TouchingAt({0, 0, 0}).empty());
    EXPECT_TRUE(TouchingAnywhere().empty());
    EXPECT_EQ(TouchingAt({0, 300, 0}), host::ObjectIdList{left});
}

TEST_F(LinkedPartIndexTest, PartsFarOutsideTheGridAreStillFound)
{
    const host::Point3d farOut{4.0e12, -3.0e12, 0};
    const host::ObjectId remote = builder.PartAt(L"KK-X", farOut, {farOut}, kWiring);
    const host::ObjectId line = builder.Piece(L"RT-X", farOut, {4.0e12 + 100, -3.0e12, 0}, kWiring);
    host::ObjectIdList found;
    EXPECT_EQ(RuleComn_getGroupRootIDs(farOut, line, found, 0, kWiring), 0);
    EXPECT_EQ(found, host::ObjectIdList{remote});
    // Only the point is tested, whatever part asks.
    EXPECT_EQ(TouchingAt(farOut), (host::ObjectIdList{remote, line}));
}

}  // namespace
}  // namespace kxcomn_test
