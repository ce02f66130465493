// The route repair after the host's ERASE, one flow per case: duct supports with their groups,
// leader notes and neighbours, straight pieces rejoined across an erased fitting (level pieces
// of one kind only, their route signs kept when asked), equipment rewired, the wires of an erased tee symbol joined by a bend, and an erasure carried from a plan to its section.
#include "tarvo/app/erase_repair.h"

#include "host_command_fixture.h"
#include "kxcomn/data/attribute_data.h"
#include "kxcomn/data/part_blocks.h"
#include "leader_anno_fixture.h"
#include "hostutil/xdata.h"
#include "kxcomn/data/route/part_lookups.h"
#include "kxcomn/data/layer_names.h"
#include "kxcomn/data/route/route_line_blocks.h"
#include "tarvo/common/route_sign_switches.h"
#include "tarvo/common/modified_pieces.h"
#include "tarvo/duct/state/duct_engine_state.h"
#include "tarvo/common/section/section_control.h"
#include "tarvo/standin/pending_calls.h"

#include "host/db/block_record.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/line.h"
#include "host/db/entities/text.h"
#include "host/db/group.h"
#include "host/db/layer_record.h"
#include "host/db/symbol_table.h"
#include "host/editor/document_manager.h"

#include <array>
#include <utility>

namespace tarvo::testing {
namespace {

using host::Point3d;

// An id that cannot be opened counts as erased too. EXPECT_FALSE(IsErased(x)) therefore also shows
// that x still opens, while EXPECT_TRUE does not tell an erased object from one that fails to
// open.
bool IsErased(host::ObjectId id)
{
    auto opened = host::OpenForRead<host::DbObject>(id, true);
    return !opened || opened->IsErased();
}

std::wstring AttributeOf(host::ObjectId id, const wchar_t* attribute)
{
    CAttributeData attributes;
    return attributes.GetValueAttID(id, attribute);
}

// The bends (arc blocks, "RB" blocks that are no tee symbol) in the working drawing's model space.
int BendsInModelSpace()
{
    int bends = 0;
    auto space = host::OpenForRead<host::BlockRecord>(host::WorkingDatabase()->ModelSpaceId());
    for (const host::ObjectId id : space->EntityIds()) {
        auto reference = host::OpenForRead<host::BlockReference>(id);
        if (!reference)
            continue;
        // The buffer starts zeroed, so a lookup that writes nothing leaves an empty name, which
        // matches neither prefix and adds nothing to the count.
        std::array<wchar_t, 260> part{};
        (void)KxComn_GetIDByBlockName(id, part.data());
        const std::wstring_view name = part.data();
        // Tee names begin with "RB" as well, so the second test has to take them out again:
        // "RBL-1" adds 1, "RBT-1" adds 0.
        bends += name.starts_with(L"RB") && !name.starts_with(L"RBT") ? 1 : 0;
    }
    return bends;
}

// The order of the ends matters to the callers: a piece built from (110,0) to (200,0) is expected
// to give (110,0) first. A failed lookup is reported but does not stop the test, which then goes
// on with whatever s and e hold.
std::pair<Point3d, Point3d> Ends(host::ObjectId piece)
{
    Point3d s, e;
    EXPECT_EQ(RuleComn_rootPoint(piece, s, e, false), 0);
    return {s, e};
}

// Pieces and fittings come from the inherited builder, and the erasure goes through the typed
// command rather than a direct call, so the tests see the repair as the command watch triggers it.
class EraseRepairTest : public HostCommandWatchTest {
protected:
    // The case tables call s402 the slope: "0" is a level piece, and two pieces with "5" are
    // expected to stay apart. The defaults give a level piece of kind 1, which can be joined with
    // another of the same sort.
    host::ObjectId Pipe(Point3d a, Point3d b, const wchar_t* s402 = L"0", int kind = 1)
    {
        return builder->Piece(L"RT-P", a, b, kind, {{L"S402", s402}});
    }
    // A fitting with connection points at the world points, of the route kind.
    host::ObjectId Fitting(const wchar_t* name, const std::vector<Point3d>& marks, int kind = 1)
    {
        // The first mark doubles as the insertion point, so marks must not be empty.
        return builder->PartAt(name, marks.front(), marks, kind, {{L"S401", L"0"}});
    }
    void Erase(host::ObjectId id)
    {
        // The empty line ends the selection and with it the command. What was queued meanwhile is
        // run before the helper returns, so a test may check the repaired drawing straight after
        // Erase.
        Type({L"ERASE", Pick(id), L"\n"});
        RunQueued();
    }
};

// The elbow fills the gap from 100 to 110. When the pieces are joined, the first one is stretched
// over that gap to 200 and the second is erased; otherwise both keep their ends and the gap stays.
TEST_F(EraseRepairTest, CollinearPiecesAroundAnErasedFittingAreRejoined)
{
    struct Case {
        const char* what;
        bool aligned;  // the second piece continues the first
        const wchar_t* slope;
        int secondKind;
        bool joined;
    };
    // Each case after the first changes one condition of the joined one: direction, slope or kind.
    // A failure thus points to the condition that was missed.
    const Case cases[] = {
        {"elbow between collinear pipes", true, L"0", 1, true},
        {"elbow between pipes at right angles", false, L"0", 1, false},
        {"sloped pieces are not joined", true, L"5", 1, false},
        {"pieces of another route kind are not joined", true, L"0", 2, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const host::ObjectId a = Pipe({0, 0, 0}, {100, 0, 0}, c.slope);
        const host::ObjectId elbow = Fitting(L"RBL-1", {{100, 0, 0}, {110, 0, 0}});
        // Both variants start at (110,0), where the elbow ends, so the elbow touches the second
        // piece either way and just its direction or kind differs.
        const host::ObjectId b = c.aligned
                                     ? Pipe({110, 0, 0}, {200, 0, 0}, c.slope, c.secondKind)
                                     : Pipe({110, 0, 0}, {110, 100, 0}, c.slope, c.secondKind);
        Erase(elbow);
        EXPECT_TRUE(IsErased(elbow));
        EXPECT_FALSE(IsErased(a));
        // Of two joined pieces the second goes and the first stays, so the id and handle of a
        // remain valid in every case.
        EXPECT_EQ(IsErased(b), c.joined);
        const auto [s, e] = Ends(a);
        EXPECT_TRUE(s.IsEqualTo({0, 0, 0}));
        EXPECT_TRUE(e.IsEqualTo(c.joined ? Point3d{200, 0, 0} : Point3d{100, 0, 0}));
        // The groups must be used up whether or not anything was joined; one left behind would
        // still be there when the next ERASE is repaired.
        EXPECT_TRUE(ModifiedPieceGroups().empty());
        EXPECT_EQ(Editor().CommandName(), L"");
        // The next case starts from an empty drawing.
        for (const host::ObjectId id : References())
            if (auto entity = host::OpenForWrite<host::Entity>(id))
                (void)entity->Erase();
    }
}

// The tee meets a at 100 and both other pieces at 110. Of the ends 0, 100, 110, 150 and 200 the
// outermost are 0 and 200, so a takes over the whole span and the shorter middle piece, lying
// inside it, has to go as well.
TEST_F(EraseRepairTest, ThreeCollinearPiecesJoinTheOuterOnesAndEraseTheMiddle)
{
    const host::ObjectId a = Pipe({0, 0, 0}, {100, 0, 0});
    const host::ObjectId middle = Pipe({110, 0, 0}, {150, 0, 0});
    // Drawn backwards on purpose: its far end is its first point, so the join has to compare
    // positions and cannot rely on the direction of drawing.
    const host::ObjectId b = Pipe({200, 0, 0}, {110, 0, 0});
    const host::ObjectId tee = Fitting(L"RBT-1", {{100, 0, 0}, {110, 0, 0}});
    Erase(tee);
    EXPECT_FALSE(IsErased(a));
    EXPECT_TRUE(IsErased(middle));
    EXPECT_TRUE(IsErased(b));
    const auto [s, e] = Ends(a);
    EXPECT_TRUE(s.IsEqualTo({0, 0, 0}));
    EXPECT_TRUE(e.IsEqualTo({200, 0, 0}));
}

// The pieces line up and share a kind but differ in S120, 50 against 80. Besides surviving,
// neither may move: a still ends at 100 and b still starts at 110.
TEST_F(EraseRepairTest, CollinearPiecesOfDifferentSizesStayApartAfterTheElbowGoes)
{
    const host::ObjectId a = builder->Piece(L"RT-P", {0, 0, 0}, {100, 0, 0}, 1, {{L"S120", L"50"}});
    const host::ObjectId b = builder->Piece(L"RT-P", {110, 0, 0}, {200, 0, 0}, 1, {{L"S120", L"80"}});
    const host::ObjectId elbow = Fitting(L"RBL-1", {{100, 0, 0}, {110, 0, 0}});
    Erase(elbow);
    EXPECT_TRUE(IsErased(elbow));
    EXPECT_FALSE(IsErased(a));
    EXPECT_FALSE(IsErased(b));
    EXPECT_TRUE(Ends(a).second.IsEqualTo({100, 0, 0}));
    EXPECT_TRUE(Ends(b).first.IsEqualTo({110, 0, 0}));
}

// The pieces line up and meet at 100, yet nothing is joined, because the erased object is itself a
// straight piece and not a fitting between two. The fitting lying on it from 20 to 30 is not taken
// along either.
TEST_F(EraseRepairTest, ErasingAStraightPieceOnlyJoinsNothingButRefreshesAndDropsItsNotes)
{
    const host::ObjectId a = Pipe({0, 0, 0}, {100, 0, 0});
    const host::ObjectId b = Pipe({100, 0, 0}, {200, 0, 0});
    const host::ObjectId inside = Fitting(L"RBV-1", {{20, 0, 0}, {30, 0, 0}});
    // Items and pieces correspond by position: "P1" belongs to a and "P2" to b, so erasing a must
    // leave "P2".
    const LeaderAnnotation note =
        MakeLeaderAnnotation(Db(), {a, b}, L"P1,P2", {false, false}, KxComn_GetGlobalScale());
    Erase(a);
    EXPECT_FALSE(IsErased(b));
    // The erased piece's item leaves the leader note.
    EXPECT_EQ(ContentsOf(note.text), L"P2");
    // The handles stored with the note have to shrink together with its text, or the remaining
    // items would no longer match their pieces.
    EXPECT_EQ(StringsOf(note.text, kAnnoLeaderApp), host::StringList{HandleOf(b)});
    EXPECT_FALSE(IsErased(inside));
}

// Both cases have the same geometry, so the group alone decides: with link kind 0 the valve counts
// as a link between the pipes just when it shares a group with them.
TEST_F(EraseRepairTest, PartOfLinkKindZeroBetweenTwoPiecesOfItsGroupLeavesARouteGap)
{
    struct Case {
        const char* what;
        bool grouped;
        bool joined;
    };
    const Case cases[] = {
        {"in one group with the two pieces", true, true},
        {"in no group", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const host::ObjectId a = Pipe({0, 0, 0}, {100, 0, 0});
        // Kind 0 differs from the pipes' kind 1, so the valve cannot be matched to them by route
        // kind.
        const host::ObjectId valve = Fitting(L"RBV-1", {{100, 0, 0}, {110, 0, 0}}, 0);
        const host::ObjectId b = Pipe({110, 0, 0}, {200, 0, 0});
        if (c.grouped)
            builder->Group(L"*", {a, valve, b});
        Erase(valve);
        EXPECT_TRUE(IsErased(valve));
        EXPECT_EQ(IsErased(b), c.joined);
        EXPECT_TRUE(Ends(a).second.IsEqualTo(c.joined ? Point3d{200, 0, 0} : Point3d{100, 0, 0}));
        EXPECT_TRUE(ModifiedPieceGroups().empty());
        for (const host::ObjectId id : References())
            if (auto entity = host::OpenForWrite<host::Entity>(id))
                (void)entity->Erase();
    }
}

TEST_F(EraseRepairTest, AttributelessBlockWithOneConnectionPointIsNotedAsAProgramBlock)
{
    // A coupling mark without KX_ATTR where two collinear pipes meet: a program block by its
    // single connection point, read from the block while its erasure is notified.
    const host::ObjectId a = Pipe({0, 0, 0}, {100, 0, 0});
    // The pipes touch at 100, so there is no gap to bridge here; the join merges 0 to 100 and 100
    // to 200 into one piece.
    const host::ObjectId b = Pipe({100, 0, 0}, {200, 0, 0});
    const host::ObjectId mark = Fitting(L"RBL-1", {{100, 0, 0}});
    // Fitting writes attributes, so they have to be removed again. The two assertions make sure
    // that the mark can be recognised by its connection point alone, without which the test would
    // prove nothing.
    ASSERT_EQ(hostutil::RemoveXData(mark, L"KX_ATTR"), hostutil::XDataWrite::Written);
    ASSERT_FALSE(hostutil::HasXData(mark, L"KX_ATTR"));
    Erase(mark);
    EXPECT_TRUE(IsErased(mark));
    // Noted in the pipes' modified-piece group, its gap is repaired: the pipes are one piece.
    EXPECT_TRUE(IsErased(b));
    EXPECT_FALSE(IsErased(a));
    EXPECT_TRUE(Ends(a).second.IsEqualTo({200, 0, 0}));
}

TEST_F(EraseRepairTest, ErasedPartFlaggedPhnLeavesADashInS475OfTheRoutesThatMetIt)
{
    struct Case {
        const char* what;
        const wchar_t* phn;
        const wchar_t* expected;
    };
    const Case cases[] = {
        {"$PHN 1", L"1", L"-"},
        {"$PHN 0", L"0", L"x"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // S475 starts as "x", a value the repair does not write here, so an untouched piece can be
        // told from one that received the dash.
        const auto piece = [&](Point3d from, Point3d to) {
            return builder->Piece(L"RT-P", from, to, 1, {{L"S402", L"0"}, {L"S475", L"x"}});
        };
        // Two pipes at right angles meet the elbow (nothing is joined); a third lies apart.
        const host::ObjectId a = piece({0, 0, 0}, {100, 0, 0});
        const host::ObjectId elbow =
            builder->PartAt(L"RBL-1", {100, 0, 0}, {{100, 0, 0}, {110, 10, 0}}, 1,
                            {{L"S401", L"0"}, {L"$PHN", c.phn}});
        const host::ObjectId b = piece({110, 10, 0}, {110, 100, 0});
        const host::ObjectId apart = piece({500, 0, 0}, {600, 0, 0});
        // The third pipe is left out of the group and meets the elbow nowhere, so it must keep its
        // "x" even when the flag is "1".
        builder->Group(L"*", {a, elbow, b});
        Erase(elbow);
        EXPECT_TRUE(IsErased(elbow));
        // Assertions rather than expectations, because the attributes of both pieces are read
        // next.
        ASSERT_FALSE(IsErased(a));
        ASSERT_FALSE(IsErased(b));
        EXPECT_EQ(AttributeOf(a, L"S475"), c.expected);
        EXPECT_EQ(AttributeOf(b, L"S475"), c.expected);
        EXPECT_EQ(AttributeOf(apart, L"S475"), L"x");
        // The list of flagged parts is kept in the editor state and must be emptied in both cases,
        // so that no part carries over into a later command.
        EXPECT_TRUE(Editor().phnErasedParts.empty());
        for (const host::ObjectId id : References())
            if (auto entity = host::OpenForWrite<host::Entity>(id))
                (void)entity->Erase();
    }
}

// This one calls JoinPieces directly, without an ERASE. A level of 2800 against 3000 keeps the
// ducts apart in an ordinary document but is disregarded in a section document.
TEST_F(EraseRepairTest, DuctJoinMergesLikePiecesWithTheEngineSwitchesSetAroundIt)
{
    struct Case {
        const char* what;
        const wchar_t* levelB;
        bool sectionDocument;
        bool merged;
    };
    const Case cases[] = {
        {"same level", L"2800", false, true},
        {"other level", L"3000", false, false},
        {"other level in a section document", L"3000", true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto duct = [&](Point3d from, Point3d to, const wchar_t* level) {
            std::vector<std::pair<std::wstring, std::wstring>> attributes{
                {L"S016", L"KAKU"}, {L"S121", L"400"}, {L"S122", L"300"},
                {L"S401", level},   {L"S402", L"0"},   {L"S304", L"0"}};
            return builder->Piece(L"RT-D", from, to, 2, std::move(attributes));
        };
        const host::ObjectId a = duct({0, 0, 0}, {2000, 0, 0}, L"2800");
        const host::ObjectId b = duct({2000, 0, 0}, {4500, 0, 0}, c.levelB);
        // The engine's switches keep what they held before the join.
        duct::DuctEngineState& engine = duct::DuctEngine();
        // Three different values, so that a switch restored from the wrong one shows up as well as
        // one not restored at all.
        engine.busDuctRoute = 7;
        engine.route.SectionStart = 5;
        engine.route.SectionFlip = 6;
        JoinPieces(2, a, b, c.sectionDocument, 1);
        EXPECT_EQ(engine.busDuctRoute, 7);
        EXPECT_EQ(engine.route.SectionStart, 5);
        EXPECT_EQ(engine.route.SectionFlip, 6);
        EXPECT_EQ(IsErased(b), c.merged);
        EXPECT_FALSE(IsErased(a));
        EXPECT_TRUE(Ends(a).second.IsEqualTo(c.merged ? Point3d{4500, 0, 0} : Point3d{2000, 0, 0}));
        // The length is renewed by the merge: 2000 and 2500 give "4500". Without a merge the "0"
        // from the builder must stay, which shows that a refused join leaves the attributes alone.
        EXPECT_EQ(AttributeOf(a, L"S304"), c.merged ? L"4500" : L"0");
        // The duct route core did the join: nothing stands in for it.
        EXPECT_TRUE(PendingCallIds(L"DuctCore_ChooseMainRoute").empty());
        for (const host::ObjectId id : References())
            if (auto entity = host::OpenForWrite<host::Entity>(id))
                (void)entity->Erase();
    }
}

TEST_F(EraseRepairTest, ErasedThreeDBlockTakesItsPlanPieceAlongWhenTheOptionIsOn)
{
    struct Case {
        const char* option;
        bool planErased;
    };
    // The last case leaves the option out altogether and expects the same as OFF: the plan piece
    // stays.
    const Case cases[] = {{"ROUTE3D=ON\n", true}, {"ROUTE3D=OFF\n", false}, {"", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.option);
        UseSettingsText("", c.option);
        const host::ObjectId a = Pipe({0, 0, 0}, {100, 0, 0});
        const host::ObjectId elbow = Fitting(L"RBL-1", {{100, 0, 0}, {110, 0, 0}});
        const host::ObjectId b = Pipe({110, 0, 0}, {200, 0, 0});
        // The elbow's 3D view: a reference of "_KX_3D" + its handle.
        host::ObjectId view;
        {
            auto table = host::OpenForWrite<host::BlockTable>(Db().BlockTableId());
            // The handle in the block name is the one tie between the view and its plan piece that
            // this test sets up, so the name must be built from the elbow's own handle.
            auto added = table->Add(std::make_unique<host::BlockRecord>(
                L"_KX_3D" + elbow.GetHandle().ToText()));
            ASSERT_TRUE(added);
            auto definition = host::OpenForWrite<host::BlockRecord>(*added);
            EXPECT_TRUE(definition->AppendEntity(
                std::make_unique<host::Line>(Point3d{}, Point3d{10, 0, 0})));
            // The definition is closed before a reference to it is inserted, and the enclosing
            // block closes the table and the model space before ERASE runs, so the command finds
            // nothing held open for writing.
            definition.Close();
            auto space = host::OpenForWrite<host::BlockRecord>(Db().ModelSpaceId());
            auto reference = space->AppendEntity(
                std::make_unique<host::BlockReference>(Point3d{100, 0, 0}, *added));
            ASSERT_TRUE(reference);
            view = *reference;
        }
        // The view is picked, not the elbow. Whatever happens to the elbow and the pipes below
        // therefore comes from the repair.
        Erase(view);
        EXPECT_TRUE(IsErased(view));
        EXPECT_EQ(IsErased(elbow), c.planErased);
        EXPECT_FALSE(IsErased(a));
        // The plan erasure repairs the route as an ERASE of the elbow does.
        EXPECT_EQ(IsErased(b), c.planErased);
        EXPECT_TRUE(
            Ends(a).second.IsEqualTo(c.planErased ? Point3d{200, 0, 0} : Point3d{100, 0, 0}));
        EXPECT_TRUE(ModifiedPieceGroups().empty());
        for (const host::ObjectId id : References())
            if (auto entity = host::OpenForWrite<host::Entity>(id))
                (void)entity->Erase();
    }
}

TEST_F(EraseRepairTest, SupportsTakeTheirGroupAlong)
{
    {
        // The layer has to exist before the lines are put on it, and the braces release the layer
        // table before the drawing is changed further.
        auto layers = host::OpenForWrite<host::LayerTable>(Db().LayerTableId());
        ASSERT_TRUE(layers->Add(std::make_unique<host::LayerRecord>(L"KX_DUCTSUPPORT2D")));
    }
    host::ObjectIdList members;
    for (int i = 0; i < 3; ++i) {
        auto line = std::make_unique<host::Line>(Point3d{0, i * 10.0, 0}, Point3d{50, i * 10.0, 0});
        line->SetLayer(L"KX_DUCTSUPPORT2D");
        auto space = host::OpenForWrite<host::BlockRecord>(Db().ModelSpaceId());
        members.push_back(*space->AppendEntity(std::move(line)));
    }
    const host::ObjectId group = builder->Group(L"*", members);
    host::ObjectIdList groupsOfMember;
    // Confirms that the picked line belongs to this group and no other, so the erasures below can
    // be put down to it.
    ASSERT_EQ(KxComn_GetGroupID(members[1], groupsOfMember), 0);
    ASSERT_EQ(groupsOfMember, host::ObjectIdList{group});
    // The middle line is picked, so members both before and after it in the group have to follow.
    Erase(members[1]);
    for (const host::ObjectId id : members)
        EXPECT_TRUE(IsErased(id));
    // The group object must go too, not just its members, and the editor's list of pending support
    // groups must be empty afterwards.
    EXPECT_TRUE(IsErased(group));
    EXPECT_TRUE(Editor().supportGroups.empty());
}

TEST_F(EraseRepairTest, EquipmentBetweenTwoWiresIsRewired)
{
    const host::ObjectId left = builder->Piece(L"RT-W", {0, 0, 0}, {100, 0, 0}, std::nullopt);
    const host::ObjectId right = builder->Piece(L"RT-W", {110, 0, 0}, {200, 0, 0}, std::nullopt);
    // Both wires carry the same link record, so they agree as far as this data goes when the
    // equipment between them disappears.
    for (const host::ObjectId wire : {left, right}) {
        const host::StringList link{L"3|SYS|KIND|CON|", L"link"};
        ASSERT_EQ(ApiComn_appendAttributesArray(wire, L"KX_LINK", &link, false), 0);
    }
    const host::ObjectId equipment =
        builder->PartAt(L"KK-E", {100, 0, 0}, {{100, 0, 0}, {110, 0, 0}}, 0, {{L"ETAT", L"3"}});
    builder->Group(L"*", {left, equipment, right});
    Erase(equipment);
    EXPECT_TRUE(Editor().erasedWiring.empty());
    // The two wires are merged into one that spans from the far end of one to the far end of
    // the other; the other wire is gone.
    ASSERT_NE(IsErased(left), IsErased(right));
    const host::ObjectId survivor = IsErased(left) ? right : left;
    const auto [start, end] = Ends(survivor);
    EXPECT_NEAR(std::min(start.x, end.x), 0.0, 1e-9);
    EXPECT_NEAR(std::max(start.x, end.x), 200.0, 1e-9);
}

// The user erases a wire, not the tee. The repair then removes the symbol left with two wires, the
// run from (110,0) and the branch from (105,10), and connects those by a bend.
TEST_F(EraseRepairTest, TeeSymbolOfAnErasedWireGoesAndItsWiresJoinWithABend)
{
    const host::ObjectId erased = builder->Piece(L"RT-W", {0, 0, 0}, {100, 0, 0}, 3);
    const host::ObjectId tee =
        builder->PartAt(L"RBT-1", {100, 0, 0}, {{100, 0, 0}, {110, 0, 0}, {105, 10, 0}}, 3);
    const host::ObjectId run = builder->Piece(L"RT-W", {110, 0, 0}, {200, 0, 0}, 3);
    const host::ObjectId branch = builder->Piece(L"RT-W", {105, 10, 0}, {105, 100, 0}, 3);
    builder->Group(L"*", {erased, tee, run, branch});
    Erase(erased);
    EXPECT_TRUE(IsErased(tee));
    // The two wires left at the tee were rebuilt to meet a bend.
    EXPECT_TRUE(IsErased(run));
    EXPECT_TRUE(IsErased(branch));
    // The count leaves out tee symbols, so the 1 stands for the new bend alone.
    EXPECT_EQ(BendsInModelSpace(), 1);
    // The repair ran again on the removed symbol: its group was taken and emptied.
    EXPECT_TRUE(ModifiedPieceGroups().empty());
    EXPECT_TRUE(Editor().erasedWiring.empty());
}

TEST_F(EraseRepairTest, ErasingAPlanPieceErasesItsSectionPieceAndThePlanStaysCurrent)
{
    host::Document& plan = *doc;
    auto created = host::DocumentManager::Get().New();
    ASSERT_TRUE(created);
    host::Document& section = **created;
    host::ObjectId sectionPiece;
    {
        kxcomn_test::RouteDrawingBuilder sectionBuilder(section.GetDatabase());
        host::DocumentLock lock(section);
        sectionPiece = sectionBuilder.Piece(L"RT-S", {0, 0, 0}, {100, 0, 0}, 1);
    }
    // Creating and filling the section document may leave it current. Both the current document
    // and the working database are put back to the plan, since Pipe and Erase are meant to work
    // there.
    ASSERT_EQ(host::DocumentManager::Get().SetCurrent(plan), host::Status::Ok);
    host::SetWorkingDatabase(&plan.GetDatabase());
    // The registration names the section documents belonging to the plan, and KX_PLANE on the plan
    // piece holds the handle of its counterpart. The erasure needs both: one to find the document,
    // the other to find the piece in it.
    CSecCtrl::RegisterPlan({&plan, {L"A"}, {&section}});
    const host::ObjectId planPiece = Pipe({0, 0, 0}, {100, 0, 0});
    const host::StringList plane{sectionPiece.GetHandle().ToText()};
    ASSERT_EQ(ApiComn_appendAttributesArray(planPiece, L"KX_PLANE", &plane, false), 0);
    Erase(planPiece);
    // The registration is static and holds pointers to the two documents, so it is cleared here
    // and does not outlast the test.
    CSecCtrl::Clear();
    EXPECT_TRUE(IsErased(planPiece));
    EXPECT_TRUE(IsErased(sectionPiece));
    // The repair has to work in another document to erase the section piece. It must leave the
    // plan current, its database the working one, and the section unlocked again.
    EXPECT_EQ(host::DocumentManager::Get().Current(), &plan);
    EXPECT_EQ(host::WorkingDatabase(), &plan.GetDatabase());
    EXPECT_EQ(section.CurrentLock(), host::LockMode::NotLocked);
}

// The route-sign texts standing loose in the working drawing's model space, with their positions.
std::vector<std::pair<std::wstring, Point3d>> SignsInModelSpace()
{
    std::vector<std::pair<std::wstring, Point3d>> signs;
    auto space = host::OpenForRead<host::BlockRecord>(host::WorkingDatabase()->ModelSpaceId());
    // Just the direct entities of model space are visited. A sign inside a piece's block is not
    // reached this way, which is what separates loose signs from kept ones.
    for (const host::ObjectId id : space->EntityIds())
        if (auto text = host::OpenForRead<host::Text>(id))
            if (host::EqualCaseless(text->Layer(), KXRTSIGN_LAYER))
                signs.emplace_back(text->TextString(), text->Position());
    return signs;
}

// The route-sign texts inside the block of piece.
int SignsInBlockOf(host::ObjectId piece)
{
    int signs = 0;
    auto reference = host::OpenForRead<host::BlockReference>(piece);
    auto record = host::OpenForRead<host::BlockRecord>(reference->BlockRecordId());
    for (const host::ObjectId id : record->EntityIds())
        if (auto text = host::OpenForRead<host::Text>(id))
            signs += host::EqualCaseless(text->Layer(), KXRTSIGN_LAYER) ? 1 : 0;
    return signs;
}

// Adds a route-sign text to the block of piece at the block point local.
void AddSign(host::ObjectId piece, const Point3d& local, const wchar_t* text)
{
    // The point is relative to the block, so for these unturned pieces a sign stands in the
    // drawing at the piece's position plus local. An ASSERT here leaves this helper alone, hence
    // the ASSERT_NO_FATAL_FAILURE around its calls.
    auto reference = host::OpenForRead<host::BlockReference>(piece);
    ASSERT_TRUE(reference);
    auto record = host::OpenForWrite<host::BlockRecord>(reference->BlockRecordId());
    ASSERT_TRUE(record);
    auto sign = std::make_unique<host::Text>(local, text, 10);
    (void)sign->SetLayer(KXRTSIGN_LAYER);
    ASSERT_TRUE(record->AppendEntity(std::move(sign)));
}

TEST_F(EraseRepairTest, RouteSignsOfJoinedPiecesAreKeptInThePieceOrPlacedWhereTheyStood)
{
    // AddSign ignores the result of SetLayer, and both sign counters go by the layer, so the layer
    // must exist beforehand.
    ASSERT_TRUE(host::FindOrAddLayer(Db(), KXRTSIGN_LAYER));
    struct Case {
        const char* what;
        const char* options;
        bool keepSigns;
        bool carried;
    };
    // Either switch carries the signs over, but to different places: the succession option sets
    // them loose in the drawing, the keep switch puts them into the joined piece. With both off
    // they vanish with the old blocks.
    const Case cases[] = {
        {"the route succession option on", "ROUTE_SUCCESSION=ON", false, true},
        {"the route-symbol keep switch on", "", true, true},
        {"both off", "", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        UseSettingsText("", c.options);
        // The switch is shared state; the scoped value puts it back at the end of each pass, so no
        // case inherits the setting of the one before.
        const annotation::ScopedValue<bool> keep(annotation::RouteSigns().keepRouteSigns,
                                                 c.keepSigns);
        const host::ObjectId a = Pipe({0, 0, 0}, {100, 0, 0});
        const host::ObjectId elbow = Fitting(L"RBL-1", {{100, 0, 0}, {110, 0, 0}});
        const host::ObjectId b = Pipe({110, 0, 0}, {200, 0, 0});
        ASSERT_NO_FATAL_FAILURE(AddSign(a, {40, 0, 0}, L"SA"));
        ASSERT_NO_FATAL_FAILURE(AddSign(b, {30, 0, 0}, L"RA"));
        // Both positions are read before the erase, because b is gone afterwards and the join may
        // rebuild a.
        const Point3d atA = host::OpenForRead<host::BlockReference>(a)->Position();
        const Point3d atB = host::OpenForRead<host::BlockReference>(b)->Position();
        ASSERT_TRUE(SignsInModelSpace().empty());

        Erase(elbow);
        ASSERT_TRUE(IsErased(b)) << "the pieces were joined";
        const auto signs = SignsInModelSpace();
        if (!c.carried) {
            EXPECT_TRUE(signs.empty());
        } else if (c.keepSigns) {
            // Both pieces' signs are rebuilt into the joined piece, none left loose.
            EXPECT_TRUE(signs.empty());
            // One sign from each piece, "SA" and "RA", both now in the block of the surviving
            // piece.
            EXPECT_EQ(SignsInBlockOf(a), 2);
        } else {
            // Both pieces' signs, each where it stood in the drawing.
            ASSERT_EQ(signs.size(), 2u);
            EXPECT_EQ(signs[0].first, L"SA");
            // The sign at block point 40 is expected at atA plus 40 along x, unmoved although its
            // piece now reaches to 200.
            EXPECT_TRUE(signs[0].second.IsEqualTo(atA + host::Vector3d(40, 0, 0)));
            EXPECT_EQ(signs[1].first, L"RA");
            EXPECT_TRUE(signs[1].second.IsEqualTo(atB + host::Vector3d(30, 0, 0)));
        }
        for (const host::ObjectId id : References())
            if (auto entity = host::OpenForWrite<host::Entity>(id))
                (void)entity->Erase();
        // Loose signs are texts, not block references, so the pass over References() leaves them
        // behind, and they would break the next case's check that no sign stands loose. The ids
        // are copied first, so model space is no longer open while its entities are erased.
        const host::ObjectIdList loose =
            host::OpenForRead<host::BlockRecord>(host::WorkingDatabase()->ModelSpaceId())
                ->EntityIds();
        for (const host::ObjectId id : loose)
            if (auto entity = host::OpenForWrite<host::Entity>(id))
                (void)entity->Erase();
    }
}


}  // namespace
}  // namespace tarvo::testing
