// Route entity upkeep: erasing route parts with their groups and blocks, redrawing, display
// properties, line hiding inside route blocks, breaking curves, and drag tags.
#include "kxcomn/data/route/route_upkeep.h"

#include "hostutil/drag/drag.h"
#include "kxcomn/data/layer_names.h"
#include "kxcomn/data/tests/route_rules_fixture.h"

#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entities/arc.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/circle.h"
#include "host/db/entities/leader.h"
#include "host/db/entities/point_entity.h"
#include "host/db/entities/text.h"
#include "host/db/group.h"
#include "host/db/layer_record.h"
#include "host/db/open.h"
#include "host/db/symbol_table.h"

namespace kxcomn_test {
namespace {

// The helpers keep their opened objects only for the length of a call, so nothing they touched is
// still open when a test erases, hides or breaks it.
class RouteUpkeepTest : public RouteRulesFixture {
protected:
    // Gives a null id when the reference cannot be opened. It reads the reference itself, so a
    // test that erases the reference must take the block id first.
    host::ObjectId BlockOf(host::ObjectId reference)
    {
        auto opened = host::OpenForRead<host::BlockReference>(reference);
        return opened ? opened->BlockRecordId() : host::ObjectId();
    }
    // Puts one more reference to the same block record into model space, so that the block is in
    // use twice. The null id returned for a failed append is what the caller asserts against.
    host::ObjectId SecondReference(host::ObjectId reference)
    {
        auto space = builder.Db().OpenForWrite<host::BlockRecord>(builder.Db().ModelSpaceId());
        auto added = space->AppendEntity(
            std::make_unique<host::BlockReference>(host::Point3d(0, 50, 0), BlockOf(reference)));
        return added ? *added : host::ObjectId();
    }
    host::ObjectId Add(std::unique_ptr<host::Entity> entity)
    {
        auto space = builder.Db().OpenForWrite<host::BlockRecord>(builder.Db().ModelSpaceId());
        auto added = space->AppendEntity(std::move(entity));
        return added ? *added : host::ObjectId();
    }
    // An erased object counts as absent, because a plain open does not return it.
    static bool Exists(host::ObjectId id) { return static_cast<bool>(host::OpenForRead(id)); }
};

TEST_F(RouteUpkeepTest, ErasingTheOnlyReferenceErasesTheAnonymousBlock)
{
    const host::ObjectId line = RouteLine({0, 0, 0}, {100, 0, 0});
    // Read before the erase: afterwards the reference no longer opens and BlockOf would give a
    // null id, which would make the last check pass for nothing.
    const host::ObjectId block = BlockOf(line);
    EXPECT_EQ(RuleComn_eraseAll(line), 0);
    EXPECT_FALSE(Exists(line));
    EXPECT_FALSE(Exists(block));
}

TEST_F(RouteUpkeepTest, ErasingOneOfTwoReferencesKeepsTheBlock)
{
    const host::ObjectId line = RouteLine({0, 0, 0}, {100, 0, 0});
    const host::ObjectId other = SecondReference(line);
    ASSERT_FALSE(other.IsNull());
    EXPECT_EQ(RuleComn_eraseAll(line), 0);
    EXPECT_FALSE(Exists(line));
    // Going through the surviving reference checks two things at once: the reference still opens,
    // and the block it points to is still there.
    EXPECT_TRUE(Exists(BlockOf(other)));
}

TEST_F(RouteUpkeepTest, ErasingAGroupedPartTakesItOutOfItsGroup)
{
    const host::ObjectId a = RouteLine({0, 0, 0}, {100, 0, 0});
    const host::ObjectId b = RouteLine({100, 0, 0}, {200, 0, 0});
    const host::ObjectId group = builder.Group(L"*", {a, b});
    EXPECT_EQ(RuleComn_eraseAll(a), 0);
    auto opened = host::OpenForRead<host::Group>(group);
    ASSERT_TRUE(opened);
    // The group itself stays, even with a single member left; only the erased id is gone from its
    // stored list.
    EXPECT_EQ(opened->StoredEntityIds(), host::ObjectIdList{b});

    // A bare line has neither a block nor a group to tidy up and is simply erased. The null id
    // below also gives 0, so a result of 0 does not prove that something was erased.
    const host::ObjectId loose =
        Add(std::make_unique<host::Line>(host::Point3d(), host::Point3d(1, 1, 0)));
    EXPECT_EQ(RuleComn_eraseAll(loose), 0);
    EXPECT_FALSE(Exists(loose));
    EXPECT_EQ(RuleComn_eraseAll(host::ObjectId()), 0);
}

TEST_F(RouteUpkeepTest, AnotherDrawingsAnonymousBlockStaysWhileReferencedThere)
{
    // A second database beside the builder's. The references have to be counted in the drawing
    // that owns the block: a count taken in the builder's drawing would find none and drop the
    // block at the first erase.
    host::Database other = host::Database::CreateDefault();
    host::ObjectId block;
    {
        auto table = other.OpenForWrite<host::BlockTable>(other.BlockTableId());
        block = *table->Add(std::make_unique<host::BlockRecord>(L"*U"));
    }
    {
        // Each open sits in its own scope, so the table, the record and the model space are closed
        // again before RuleComn_eraseAll needs them.
        auto record = other.OpenForWrite<host::BlockRecord>(block);
        EXPECT_TRUE(record->AppendEntity(
            std::make_unique<host::Line>(host::Point3d(), host::Point3d(5, 0, 0))));
    }
    host::ObjectId first, second;
    {
        auto space = other.OpenForWrite<host::BlockRecord>(other.ModelSpaceId());
        first =
            *space->AppendEntity(std::make_unique<host::BlockReference>(host::Point3d(), block));
        second = *space->AppendEntity(
            std::make_unique<host::BlockReference>(host::Point3d(9, 0, 0), block));
    }
    EXPECT_EQ(RuleComn_eraseAll(first), 0);
    EXPECT_FALSE(Exists(first));
    EXPECT_TRUE(Exists(block));
    EXPECT_EQ(RuleComn_eraseAll(second), 0);
    EXPECT_FALSE(Exists(block));
}

TEST_F(RouteUpkeepTest, RefreshAndProperties)
{
    const host::ObjectId line = RouteLine({0, 0, 0}, {100, 0, 0});
    EXPECT_EQ(RuleComn_blockRefresh(line), 0);
    EXPECT_EQ(RuleComn_blockRefresh(host::ObjectId()), 1);
    {
        // The scope ends the write access before the properties are read back below.
        auto entity = host::OpenForWrite<host::Entity>(line);
        ASSERT_EQ(entity->SetLayer(L"PIPE"), host::Status::Ok);
        ASSERT_EQ(entity->SetColorIndex(3), host::Status::Ok);
        ASSERT_EQ(entity->SetLineWeight(host::LineWeight::W035), host::Status::Ok);
    }
    host::ObjectId layer, linetype;
    // The starting values differ from the expected 3 and W035, so an output that is never filled
    // in shows up as a failure.
    int colour = -1;
    host::LineWeight weight = host::LineWeight::ByBlock;
    EXPECT_EQ(RuleComn_rootProperty(line, layer, linetype, colour, weight), 0);
    auto layerTable = host::OpenForRead<host::SymbolTable>(builder.Db().LayerTableId());
    EXPECT_EQ(layer, *layerTable->GetId(L"PIPE"));
    EXPECT_FALSE(linetype.IsNull());
    EXPECT_EQ(colour, 3);
    EXPECT_EQ(weight, host::LineWeight::W035);

    // Seeded with a real id: a failed call has to leave the caller's layer as it was, not reset it
    // to null.
    host::ObjectId untouched = layer;
    EXPECT_NE(RuleComn_rootProperty(host::ObjectId(), untouched, linetype, colour, weight), 0);
    EXPECT_EQ(untouched, layer);
}

TEST_F(RouteUpkeepTest, HidingShortensTheLinesOfTheBlockOnly)
{
    const host::ObjectId line = RouteLine({0, 0, 0}, {100, 0, 0});
    {
        // The text is added as something that must not move. The scope closes the record before
        // RuleComn_rootHide works on the same block.
        auto record = host::OpenForWrite<host::BlockRecord>(BlockOf(line));
        auto text = std::make_unique<host::Text>();
        text->SetPosition(host::Point3d(50, 5, 0));
        text->SetTextString(L"100A");
        EXPECT_TRUE(record->AppendEntity(std::move(text)));
    }
    // The two vectors are offsets added to the line's own ends: the start goes from 0 to 0 + 10 =
    // 10 and the end from 100 to 100 - 10 = 90.
    EXPECT_EQ(RuleComn_rootHide(line, {10, 0, 0}, {-10, 0, 0}), 0);
    auto record = host::OpenForRead<host::BlockRecord>(BlockOf(line));
    int lines = 0;
    for (host::ObjectId id : record->EntityIds()) {
        auto entity = host::OpenForRead<host::Entity>(id);
        if (auto* l = host::Cast<host::Line>(entity.get())) {
            ++lines;
            EXPECT_TRUE(SamePoint(l->Start(), host::Point3d(10, 0, 0)));
            EXPECT_TRUE(SamePoint(l->End(), host::Point3d(90, 0, 0)));
        } else if (auto* p = host::Cast<host::PointEntity>(entity.get())) {
            // The points keep the original ends at 0 and 100, although the drawn line now stops
            // short of them.
            EXPECT_TRUE(p->Position().x == 0 || p->Position().x == 100) << p->Position().x;
        } else if (auto* t = host::Cast<host::Text>(entity.get())) {
            EXPECT_TRUE(SamePoint(t->Position(), host::Point3d(50, 5, 0)));
        }
    }
    // Without this count the loop would also pass for a block that holds no line at all.
    EXPECT_EQ(lines, 1);
    EXPECT_EQ(RuleComn_rootHide(host::ObjectId(), {}, {}), -1);
    // A plain line is refused like a null id, since it has no block whose lines could be
    // shortened.
    const host::ObjectId plain =
        Add(std::make_unique<host::Line>(host::Point3d(), host::Point3d(1, 0, 0)));
    EXPECT_EQ(RuleComn_rootHide(plain, {}, {}), -1);
}

TEST_F(RouteUpkeepTest, BreakingALineKeepsItsIdForThePieceAtTheStart)
{
    const host::ObjectId id =
        Add(std::make_unique<host::Line>(host::Point3d(0, 0, 0), host::Point3d(100, 0, 0)));
    const host::StringList data{L"kept"};
    ASSERT_EQ(hostutil::WriteXDataStrings(id, L"KX_TEST", data), hostutil::XDataWrite::Written);

    // Both points fall on x = 0, so there is no stretch to take out. In the next call 100 and 120
    // both come to the end at 100, as a point beyond the line counts as its end. Either way the
    // line stays whole.
    EXPECT_FALSE(RuleComn_rtbhide(id, {0, 5, 0}, {0, -5, 0}));     // both at the start
    EXPECT_FALSE(RuleComn_rtbhide(id, {100, 5, 0}, {120, 0, 0}));  // both at the end
    {
        auto line = host::OpenForRead<host::Line>(id);
        EXPECT_TRUE(SamePoint(line->End(), host::Point3d(100, 0, 0)));
    }
    // Counted before the break, so that exactly one new entity can be proved afterwards.
    const std::size_t before =
        host::OpenForRead<host::BlockRecord>(builder.Db().ModelSpaceId())->EntityIds().size();
    // Points off the line, seen along Z; given in either order.
    EXPECT_TRUE(RuleComn_rtbhide(id, {70, 3, 9}, {30, -3, 0}));
    {
        // The points come to x = 70 and x = 30 and are put in order along the line. The piece from
        // 0 to 30 keeps the id and with it the extended data, so whatever refers to the line still
        // finds it.
        auto line = host::OpenForRead<host::Line>(id);
        ASSERT_TRUE(line);
        EXPECT_TRUE(SamePoint(line->Start(), host::Point3d(0, 0, 0)));
        EXPECT_TRUE(SamePoint(line->End(), host::Point3d(30, 0, 0)));
        EXPECT_EQ(Record(id, L"KX_TEST"), data);
    }
    auto space = host::OpenForRead<host::BlockRecord>(builder.Db().ModelSpaceId());
    const host::ObjectIdList ids = space->EntityIds();
    ASSERT_EQ(ids.size(), before + 1);
    // The piece from 70 to 100 is a new entity, appended to model space and therefore last in the
    // list.
    auto rest = host::OpenForRead<host::Line>(ids.back());
    ASSERT_TRUE(rest);
    EXPECT_TRUE(SamePoint(rest->Start(), host::Point3d(70, 0, 0)));
    EXPECT_TRUE(SamePoint(rest->End(), host::Point3d(100, 0, 0)));
}

TEST_F(RouteUpkeepTest, BreakingFromTheStartErasesTheCurveAndOnePointSplitsIt)
{
    const host::ObjectId id =
        Add(std::make_unique<host::Line>(host::Point3d(0, 0, 0), host::Point3d(100, 0, 0)));
    // The stretch starts at the line's start, so no piece is left there to carry the id, and the
    // id is erased. Callers must not go on using it after a break that returned true.
    EXPECT_TRUE(RuleComn_rtbhide(id, {0, 0, 0}, {40, 0, 0}));
    EXPECT_FALSE(Exists(id));

    const host::ObjectId split =
        Add(std::make_unique<host::Line>(host::Point3d(0, 0, 0), host::Point3d(100, 0, 0)));
    // Both points come to x = 25, inside the line. Unlike equal points at an end, this counts as a
    // break: nothing is removed, and the first piece ends at 25.
    EXPECT_TRUE(RuleComn_rtbhide(split, {25, 1, 0}, {25, -1, 0}));
    auto line = host::OpenForRead<host::Line>(split);
    ASSERT_TRUE(line);
    EXPECT_TRUE(SamePoint(line->End(), host::Point3d(25, 0, 0)));
}

TEST_F(RouteUpkeepTest, BreakingACircleLeavesTheArcOutsideTheStretch)
{
    const host::ObjectId id =
        Add(std::make_unique<host::Circle>(host::Point3d(), host::Vector3d::kZAxis, 10.0));
    // Both points lie in the direction of angle 0 and come to (10, 0, 0). A single point cannot
    // split a closed curve in two, so the call is refused.
    EXPECT_FALSE(RuleComn_rtbhide(id, {20, 0, 0}, {30, 0, 0}));  // one point of a closed curve
    EXPECT_TRUE(RuleComn_rtbhide(id, {20, 0, 0}, {0, 20, 0}));
    // The same id now opens as an arc. The stretch from 0 to 90 degrees is cut out
    // counterclockwise, which leaves the arc that starts at 90 degrees and runs through 180 and
    // 270 back to 0.
    auto arc = host::OpenForRead<host::Arc>(id);
    ASSERT_TRUE(arc);
    EXPECT_NEAR(arc->StartAngleRad(), std::numbers::pi / 2, 1e-9);
    EXPECT_NEAR(arc->EndAngleRad(), 0.0, 1e-9);
}

TEST_F(RouteUpkeepTest, NoBreakForWhatIsNoCurve)
{
    const host::ObjectId point = Add(std::make_unique<host::PointEntity>(host::Point3d()));
    EXPECT_FALSE(RuleComn_rtbhide(point, {}, {1, 0, 0}));
    EXPECT_FALSE(RuleComn_rtbhide(host::ObjectId(), {}, {1, 0, 0}));
    // The result for two null ids is true here, the opposite of what RuleComn_rtbhide gives for a
    // null id.
    EXPECT_TRUE(RuleComn_kikiHide(host::ObjectId(), host::ObjectId()));
}

TEST_F(RouteUpkeepTest, DragTagsEnableTheWantedPreviews)
{
    CDrag drag;
    auto preview = [] { return new host::Line(host::Point3d(), host::Point3d(1, 0, 0)); };
    // The tags cover a second word, a lone word, a missing tag and lower case. The last argument
    // is the starting flag: only "RB" begins switched on.
    drag.Append(preview(), L"RT 1", 0);
    drag.Append(preview(), L"KK valve", 0);
    drag.Append(preview(), L"RB", 1);
    drag.Append(preview(), nullptr, 0);
    drag.Append(preview(), L"kk", 0);

    std::wstring tag, rest = L"untouched";
    EXPECT_TRUE(RuleComn_getDragAtt(&drag, 0, &tag, &rest));
    EXPECT_EQ(tag, L"RT");
    EXPECT_EQ(rest, L"1");
    // Reset because "RB" has no second word: the call still succeeds, but leaves the rest string
    // alone. Index 3, whose tag is null, fails instead.
    rest = L"untouched";
    EXPECT_TRUE(RuleComn_getDragAtt(&drag, 2, &tag, &rest));
    EXPECT_EQ(tag, L"RB");
    EXPECT_EQ(rest, L"untouched");
    EXPECT_FALSE(RuleComn_getDragAtt(&drag, 3, &tag, &rest));
    EXPECT_FALSE(RuleComn_getDragAtt(nullptr, 0, &tag, &rest));

    host::StringList wanted{L"KK"};
    RuleComn_dragDrawEnable(wanted, &drag);
    // The first word decides, without regard to case, so "KK valve" and "kk" go on. "RB" falls
    // from 1 to 0: previews that are not wanted are switched off, not left as they were.
    const int expected[] = {0, 1, 0, 0, 1};
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        int flag = -1;
        drag.At(i, &flag);
        EXPECT_EQ(flag, expected[i]);
    }
    // Indexes 1 and 4 both match; the lower one is returned.
    EXPECT_EQ(RuleComn_isDragFind(L"kK", &drag), 1);
    EXPECT_EQ(RuleComn_isDragFind(L"RB", &drag), 2);
    EXPECT_EQ(RuleComn_isDragFind(L"XX", &drag), -1);
    drag.RemoveAll(0);
}

}  // namespace
}  // namespace kxcomn_test
