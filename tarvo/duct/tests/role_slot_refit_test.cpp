// The role-slot refit on code-built blocks: an empty block completed, a second drawing that keeps
// every id, surplus parked in its exact degenerate form, and a refused record left alone.
#include "tarvo/duct/plan/role_slot_refit.h"

#include "kxcomn/data/layer_names.h"
#include "symbol_block_fixture.h"

#include "host/db/block_record.h"
#include "host/db/entities/arc.h"
#include "host/db/entities/line.h"
#include "host/db/layer_record.h"
#include "host/db/open.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

namespace tarvo::testing {
namespace {

using duct::Appearance;
using duct::RefitBlockRoles;
using duct::RefitResult;
using duct::Role;
using duct::RoleGeometry;
using duct::RoleKind;
using duct::RoleTable;
using Kind = DrawnEntity::Kind;
using host::Point3d;

// Positions in the table's slot list. New entities are made in this order, so the tests can tell
// from a drawing index which role they look at.
constexpr std::size_t kDrawn = 0, kHidden = 1, kPorts = 2;

// A small symbol: two drawn lines, one hidden line, two connection points A then O.
RoleTable SmallSymbol()
{
    // Five roles in three slots. The tests take this table as it is or alter single fields, and
    // they address the rules by index, so the order of slots and rules must not change.
    RoleTable table;
    table.slots.resize(3);
    table.slots[kDrawn].kind = RoleKind::Line;
    table.slots[kDrawn].roles = {
        Role{RoleGeometry::Line({0, 0, 0}, {200, 0, 0}), Appearance::ByBlock, {}},
        Role{RoleGeometry::Line({0, -50, 0}, {0, 50, 0}), Appearance::ByBlock, {}}};
    table.slots[kHidden].kind = RoleKind::Line;
    table.slots[kHidden].roles = {
        Role{RoleGeometry::Line({0, 50, 0}, {200, 50, 0}), Appearance::Hidden, {}}};
    table.slots[kPorts].kind = RoleKind::Point;
    table.slots[kPorts].roles = {Role{RoleGeometry::Point({200, 0, 0}), Appearance::Connection, {}},
                                 Role{RoleGeometry::Point({0, 0, 0}), Appearance::Connection, {}}};
    // A rule sends entities of one kind and layer class to its slots, in the order listed. Lines
    // on a drawing layer fill the two drawn roles first and then the hidden one. Arcs have a rule
    // without slots, so each is surplus; circles have no rule and are left untouched.
    table.rules = {
        {RoleKind::Line, duct::layer_class::kHide | duct::layer_class::kShelter, {kHidden}, {}},
        {RoleKind::Line, duct::layer_class::kDrawing, {kDrawn, kHidden}, {}},
        {RoleKind::Point, duct::layer_class::kConnection, {kPorts}, {}},
        {RoleKind::Arc, duct::layer_class::kAny, {}, {}},
    };
    return table;
}

// Works on the one block of the base fixture, m_block. Entities keep their place in the block, so
// an index into Ids() and one into Drawn() mean the same entity.
class RoleSlotRefit : public SymbolBlockTest {
protected:
    RefitResult Refit(const RoleTable& table)
    {
        // Filled from within the lambda, which runs while DrawInto has the block open; a refit on
        // a block not open for write is refused.
        RefitResult result;
        DrawInto([&](host::BlockRecord& block) { result = RefitBlockRoles(block, table); });
        return result;
    }
    host::ObjectIdList Ids() const
    {
        return host::OpenForRead<host::BlockRecord>(m_block)->EntityIds();
    }
};

TEST_F(RoleSlotRefit, EmptyBlockGetsEveryRoleInSlotOrderAndASecondDrawingKeepsThem)
{
    const RefitResult first = Refit(SmallSymbol());
    ASSERT_EQ(first.status, 0);
    // Two drawn lines, one hidden line and two connection points: 2 + 1 + 2 = 5, all new, since
    // the block held nothing to reuse.
    EXPECT_EQ(first.created, 5u);
    const std::vector<DrawnEntity> drawn = Drawn();
    ASSERT_EQ(drawn.size(), 5u);
    EXPECT_TRUE(Joins(drawn[0], 0, 0, 200, 0));
    // The appearance sets both layer and properties: ByBlock roles take the look of the reference,
    // the hidden role that of its layer.
    EXPECT_EQ(drawn[0].props, Props::ByBlock);
    EXPECT_TRUE(Joins(drawn[1], 0, -50, 0, 50));
    EXPECT_TRUE(Joins(drawn[2], 0, 50, 200, 50));
    EXPECT_EQ(drawn[2].layer, KXHIDE_LAYER);
    EXPECT_EQ(drawn[2].props, Props::ByLayer);
    EXPECT_TRUE(Near(drawn[3].a, 200, 0));
    EXPECT_EQ(drawn[3].layer, KXCONECT_LAYER);
    EXPECT_TRUE(Near(drawn[4].a, 0, 0));
    const host::ObjectIdList ids = Ids();
    // slotIds follows the order of the roles, so the first id belongs to the point at (200, 0, 0)
    // and the second to the one at the origin.
    EXPECT_EQ(first.slotIds[kPorts], (host::ObjectIdList{ids[3], ids[4]}));

    // The second run must find each entity through its layer and kind and put it back into its own
    // role. Anything referring to an entity by id stays valid that way.
    const RefitResult second = Refit(SmallSymbol());
    EXPECT_EQ(second.reused, 5u);
    EXPECT_EQ(second.created, 0u);
    EXPECT_EQ(Ids(), ids);
    ExpectSameDrawing(Drawn(), drawn);
}

TEST_F(RoleSlotRefit, SurplusIsParkedInItsExactFormAndForeignKindsAreLeft)
{
    // Four lines for three line roles, plus an arc and a circle: enough to have a surplus line, a
    // surplus arc and a kind without a rule.
    DrawInto([](host::BlockRecord& block) {
        for (int i = 0; i < 4; ++i)
            (void)block.AppendEntity(std::make_unique<host::Line>(Point3d(i, 0, 0), Point3d(i, 9, 0)));
        (void)block.AppendEntity(std::make_unique<host::Arc>(Point3d(5, 5, 0), host::Vector3d(0, 0, 1),
                                                             30.0, 0.0, 1.0));
        (void)block.AppendEntity(std::make_unique<host::Circle>(Point3d(5, 5, 0),
                                                                host::Vector3d(0, 0, 1), 7.0));
    });
    RoleTable table = SmallSymbol();
    // Both settings differ from the defaults so that their effect shows: the surplus line must end
    // up at the park point, and with zero weight because the rule for drawing lines asks for it.
    table.parkPoint = Point3d(-50, 100, 0);
    table.rules[1].surplus.zeroWeight = true;
    const RefitResult result = Refit(table);
    // The three counts cover the six old entities, 3 + 2 + 1. The two created points bring the
    // block to 8.
    EXPECT_EQ(result.reused, 3u);
    EXPECT_EQ(result.parked, 2u);  // the fourth line and the arc
    EXPECT_EQ(result.left, 1u);    // the circle: no rule
    EXPECT_EQ(result.created, 2u);  // the two connection points
    const std::vector<DrawnEntity> drawn = Drawn();
    ASSERT_EQ(drawn.size(), 8u);
    // The third line came in on a drawing layer and went to the hidden slot as overflow, so its
    // layer has changed too.
    EXPECT_TRUE(Joins(drawn[2], 0, 50, 200, 50));
    EXPECT_EQ(drawn[2].layer, KXHIDE_LAYER);
    // A parked line has both ends on the park point and moves to the shelter layer, where a later
    // refit can find it again.
    EXPECT_TRUE(Joins(drawn[3], -50, 100, -50, 100));
    EXPECT_EQ(drawn[3].layer, KXSHELTER_LAYER);
    EXPECT_EQ(drawn[3].lineWeight, host::LineWeight::W000);
    EXPECT_EQ(drawn[4].kind, Kind::Arc);
    // The arc does not go to the park point: its parked form is centred on the origin, with radius
    // 0.001 and a sweep from 0 to 359 degrees.
    EXPECT_TRUE(Near(drawn[4].a, 0, 0));
    EXPECT_DOUBLE_EQ(drawn[4].radius, 0.001);
    EXPECT_NEAR(drawn[4].startDeg, 0.0, 1e-9);
    EXPECT_NEAR(drawn[4].endDeg, 359.0, 1e-9);
    EXPECT_EQ(drawn[4].layer, KXSHELTER_LAYER);
    EXPECT_EQ(drawn[5].kind, Kind::Circle);
    EXPECT_DOUBLE_EQ(drawn[5].radius, 7.0);
}

TEST_F(RoleSlotRefit, RefitOnlySlotsLeaveAnEmptyBlockEmptyAndErasedSurplusGoes)
{
    RoleTable table = SmallSymbol();
    // With Leave, a slot only takes what the block already holds, so nothing is made for a role
    // without an entity.
    for (duct::RoleSlot& slot : table.slots)
        slot.missing = duct::Missing::Leave;
    const RefitResult empty = Refit(table);
    EXPECT_EQ(empty.created, 0u);
    EXPECT_TRUE(Ids().empty());
    // Roles left open keep their place as null ids, so the list still has one entry for each role
    // and callers must expect nulls.
    EXPECT_EQ(empty.slotIds[kDrawn], (host::ObjectIdList{host::ObjectId(), host::ObjectId()}));

    DrawInto([](host::BlockRecord& block) {
        // Five lines meet three line roles, two drawn and one hidden, so two are left over.
        for (int i = 0; i < 5; ++i)
            (void)block.AppendEntity(std::make_unique<host::Line>(Point3d(i, 0, 0), Point3d(i, 9, 0)));
    });
    table.rules[1].surplus.action = duct::SurplusAction::Erase;
    const RefitResult refit = Refit(table);
    EXPECT_EQ(refit.reused, 3u);
    EXPECT_EQ(refit.erased, 2u);
    // The connection points are still missing: the slots stay on Leave, and only the three reused
    // lines remain once the surplus is erased.
    EXPECT_EQ(Drawn().size(), 3u);
}

// A block that held another symbol: its parked line comes back on the table's layer, a role's own
// layer wins over the appearance's, and a connection point on a foreign layer is not taken.
TEST_F(RoleSlotRefit, ForeignBlockEntitiesAreTakenByTheirKindAndLayerClass)
{
    // The layer has to exist before entities can be moved to it and before the table names it.
    ASSERT_TRUE(host::FindOrAddLayer(Db(), L"DUCT"));
    DrawInto([](host::BlockRecord& block) {
        // Both ends in one point and on the shelter layer: the form in which an earlier refit
        // parks a line.
        auto parked = std::make_unique<host::Line>(Point3d(0, 0, 0), Point3d(0, 0, 0));
        (void)parked->SetLayer(KXSHELTER_LAYER);
        auto hidden = std::make_unique<host::Line>(Point3d(1, 1, 0), Point3d(2, 2, 0));
        (void)hidden->SetLayer(KXPRIMARY_LAYER);
        // A point on an ordinary layer. The rule for points asks for the connection class, so this
        // one matches no rule.
        auto port = std::make_unique<host::PointEntity>(Point3d(7, 7, 0));
        (void)port->SetLayer(L"DUCT");
        (void)block.AppendEntity(std::move(parked));
        (void)block.AppendEntity(std::move(hidden));
        (void)block.AppendEntity(std::move(port));
    });
    RoleTable table = SmallSymbol();
    // Parked lines come back as drawn lines.
    table.rules[0].layers = duct::layer_class::kHide | duct::layer_class::kRecover;
    table.rules[1].layers = duct::layer_class::kDrawing | duct::layer_class::kShelter;
    // A role drawn ByBlock names no layer of its own, so a line coming back from the shelter layer
    // would otherwise have none to go to.
    table.unparkLayer = L"DUCT";
    table.slots[kDrawn].roles[1].layer = L"DUCT";
    const RefitResult result = Refit(table);
    const std::vector<DrawnEntity> drawn = Drawn();
    // Three entities were there, and three are created: the second drawn line and the two
    // connection points.
    ASSERT_EQ(drawn.size(), 6u);
    EXPECT_TRUE(Joins(drawn[0], 0, 0, 200, 0));  // the parked line, unparked
    EXPECT_EQ(drawn[0].layer, L"DUCT");
    EXPECT_TRUE(Joins(drawn[1], 0, 50, 200, 50));
    EXPECT_EQ(drawn[1].layer, KXHIDE_LAYER);
    EXPECT_TRUE(Near(drawn[2].a, 7, 7));  // no rule for a point off the connection layer
    EXPECT_TRUE(Joins(drawn[3], 0, -50, 0, 50));
    EXPECT_EQ(drawn[3].layer, L"DUCT");
    EXPECT_TRUE(Near(drawn[4].a, 200, 0));
    EXPECT_TRUE(Near(drawn[5].a, 0, 0));
    EXPECT_EQ(result.left, 1u);
    EXPECT_EQ(result.created, 3u);
    // Upper and lower case do not matter in these names, and a plain layer such as 0 counts as
    // drawing.
    EXPECT_EQ(duct::LayerClassOf(L"_kx_temp"), duct::layer_class::kShelter);
    EXPECT_EQ(duct::LayerClassOf(L"_Kx_Connect"), duct::layer_class::kConnection);
    EXPECT_EQ(duct::LayerClassOf(L"0"), duct::layer_class::kDrawing);
    EXPECT_EQ(duct::LayerClassOf(L"_kx_recover"), duct::layer_class::kRecover);
    EXPECT_EQ(duct::LayerClassOf(L"_KX_HIDE"), duct::layer_class::kHide);

    // The line that came back now lies on DUCT, a drawing layer, and the same rule takes it again,
    // so another run must change nothing.
    const host::ObjectIdList ids = Ids();
    (void)Refit(table);
    EXPECT_EQ(Ids(), ids);
    ExpectSameDrawing(Drawn(), drawn);
}

TEST_F(RoleSlotRefit, TheHideAndRecoverLayersAreTakenOnlyByRulesNamingThem)
{
    namespace lc = duct::layer_class;
    // The single rule has no slots, so each line it matches is surplus and gets parked. What was
    // parked shows which layers the rule reaches.
    struct Case {
        const char* name;
        unsigned layers;  // of the one rule, which parks every line
        bool hideParked;
        bool recoverParked;
    };
    for (const Case& c : {Case{"hide only", lc::kHide, true, false},
                          Case{"recover only", lc::kRecover, false, true},
                          Case{"both", lc::kHide | lc::kRecover, true, true},
                          Case{"any", lc::kAny, true, true},
                          Case{"drawing", lc::kDrawing, false, false}}) {
        SCOPED_TRACE(c.name);
        // Each row needs a fresh block, or the lines parked by the row before would be counted
        // again.
        NewBlock();
        DrawInto([](host::BlockRecord& block) {
            // The first line lies on the hide layer, the second on the recover layer, with equal
            // geometry. The checks below rely on this order.
            for (const std::wstring& layer : {KXHIDE_LAYER, KXPRIMARY_LAYER}) {
                auto line = std::make_unique<host::Line>(Point3d(1, 2, 0), Point3d(3, 4, 0));
                (void)line->SetLayer(layer);
                (void)block.AppendEntity(std::move(line));
            }
        });
        RoleTable table;
        table.rules = {{RoleKind::Line, c.layers, {}, {}}};
        const RefitResult result = Refit(table);
        // Each flag adds 0 or 1, so the rule for both classes must park 2 and the drawing rule 0.
        EXPECT_EQ(result.parked, std::size_t(c.hideParked) + std::size_t(c.recoverParked));
        const std::vector<DrawnEntity> drawn = Drawn();
        ASSERT_EQ(drawn.size(), 2u);
        for (std::size_t i = 0; i < 2; ++i) {
            SCOPED_TRACE(i);
            const bool parked = i == 0 ? c.hideParked : c.recoverParked;
            // A line the rule does not reach must keep both its layer and its ends.
            EXPECT_EQ(drawn[i].layer, parked ? KXSHELTER_LAYER : i == 0 ? KXHIDE_LAYER
                                                                         : KXPRIMARY_LAYER);
            EXPECT_EQ(Joins(drawn[i], 1, 2, 3, 4), !parked);
        }
    }
}

TEST_F(RoleSlotRefit, ASlotThatWaitsForAnotherOpensOnlyOnceThatOneIsFull)
{
    // Slot 0: one arc; slot 1: one line that opens once the arc is taken. The line rule falls
    // back to slot 2 while slot 1 waits.
    struct Case {
        const char* name;
        // The refit walks the block in entity order, so this order decides whether the arc's slot
        // is full when the line comes up.
        std::vector<Kind> order;  // what the block holds, in entity order
        bool lineTakesSlot1;      // the block's line holds the waiting role (else slot 2's)
    };
    const Case cases[] = {
        {"line before the arc", {Kind::Line, Kind::Arc}, false},
        {"line after the arc", {Kind::Arc, Kind::Line}, true},
        {"no arc to fill the first slot", {Kind::Line}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        NewBlock();
        DrawInto([&](host::BlockRecord& block) {
            for (const Kind kind : c.order) {
                if (kind == Kind::Line)
                    (void)block.AppendEntity(
                        std::make_unique<host::Line>(Point3d(1, 1, 0), Point3d(2, 2, 0)));
                else
                    (void)block.AppendEntity(std::make_unique<host::Arc>(
                        Point3d(), host::Vector3d(0, 0, 1), 5.0, 0.0, 1.0));
            }
        });
        const host::ObjectIdList held = Ids();
        // Each case holds exactly one line, either first or last in the block.
        const host::ObjectId lineId = c.order.front() == Kind::Line ? held.front() : held.back();
        RoleTable table;
        table.slots.resize(3);
        table.slots[0].kind = RoleKind::Arc;
        table.slots[0].roles = {Role{RoleGeometry::Arc({0, 0, 0}, 50.0, 0.0, 1.0),
                                     Appearance::Keep, {}}};
        // No arc is made when the block has none, so in the third case the first slot stays empty
        // and the waiting slot never opens during the walk.
        table.slots[0].missing = duct::Missing::Leave;
        table.slots[1].roles = {
            Role{RoleGeometry::Line({0, 0, 0}, {10, 0, 0}), Appearance::Keep, {}}};
        // Index of the slot to wait for. Slots 1 and 2 set no kind and rely on the default to
        // match the line rule.
        table.slots[1].opensWhenFull = 0;
        table.slots[2].roles = {
            Role{RoleGeometry::Line({0, 0, 0}, {0, 10, 0}), Appearance::Keep, {}}};
        // Slot 1 is listed first, so the line goes there whenever it is open and falls through to
        // slot 2 otherwise.
        table.rules = {{RoleKind::Line, duct::layer_class::kAny, {1, 2}, {}},
                       {RoleKind::Arc, duct::layer_class::kAny, {0}, {}}};
        // With the line first, slot 0 is still empty, so the line goes to slot 2 and slot 1 gets a
        // new line after the walk. With the arc first, slot 1 is open and takes the line, and slot
        // 2 gets the new one.
        const RefitResult result = Refit(table);
        ASSERT_EQ(result.status, 0);
        EXPECT_EQ(result.slotIds[1][0] == lineId, c.lineTakesSlot1);
        EXPECT_EQ(result.slotIds[2][0] == lineId, !c.lineTakesSlot1);
        // The waiting role is still made when the walk left it free.
        EXPECT_FALSE(result.slotIds[1][0].IsNull());
        EXPECT_FALSE(result.slotIds[2][0].IsNull());
        // One old line serves one of the two line roles, so exactly one more is made in each case,
        // even where the arc is missing.
        EXPECT_EQ(result.created, 1u);
        // The id alone does not prove the role was applied, so the end point is checked too: (10,
        // 0) for slot 1, (0, 10) for slot 2.
        auto line = host::OpenForRead<host::Line>(lineId);
        ASSERT_TRUE(line);
        EXPECT_TRUE(c.lineTakesSlot1 ? Near(line->End(), 10, 0) : Near(line->End(), 0, 10));
    }
}

TEST_F(RoleSlotRefit, RecordNotOpenForWriteIsRefused)
{
    auto block = host::OpenForRead<host::BlockRecord>(m_block);
    ASSERT_TRUE(block);
    // The same table would put five entities into an empty block. Here the call must return -1
    // before it adds any of them.
    EXPECT_EQ(RefitBlockRoles(*block, SmallSymbol()).status, -1);
    EXPECT_TRUE(block->EntityIds().empty());
}

}  // namespace
}  // namespace tarvo::testing
