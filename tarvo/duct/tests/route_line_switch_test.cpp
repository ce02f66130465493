// The single/double-line switch of a placed duct route: what it switches in each mode, the lock
// check, the re-fit of pieces to the parts' new connection points, the flags, the pieces-only
// route, the pieces a level-change symbol keeps and the connection heights of a rectangular tee.
#include "duct_route_builder.h"

#include "tarvo/common/routines/part_reads.h"
#include "tarvo/app/tests/route_drawing_fixture.h"
#include "tarvo/duct/core/para_record.h"
#include "tarvo/duct/parts/fitting_rebuild.h"
#include "tarvo/duct/parts/route_line_switch.h"
#include "tarvo/duct/state/duct_engine_state.h"

#include "hostutil/xdata_core.h"
#include "kxcomn/data/layer_names.h"
#include "kxcomn/data/route/route_line_blocks.h"

#include "host/db/block_record.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/line.h"
#include "host/db/entities/point_entity.h"
#include "host/db/open.h"
#include "host/ui/input_events.h"
#include "host/ui/input_queue.h"
#include "host/ui/transcript.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

using tarvo_test::SwitchRoute;

// What a switch may change on a member: its part name, link record, block contents, place and
// connection points.
struct SwitchMemberState {
    // Read together with the drawing state below, the name tells whether a member is single-line
    // (RT-) or double-line (RTM-).
    std::wstring name;
    std::wstring link;
    // The number of entities in the member's block. A redraw that ends with the same number goes
    // unseen here, so the tests also look at names, ends and flags.
    std::size_t entities = 0;
    host::Point3d position;
    host::Point3d start, end;  // the route-line ends of a piece
    bool operator==(const SwitchMemberState& other) const
    {
        // Text and count must match exactly, while the points are compared with the host's own
        // tolerance.
        return name == other.name && link == other.link && entities == other.entities &&
               position.IsEqualTo(other.position) && start.IsEqualTo(other.start) &&
               end.IsEqualTo(other.end);
    }
};

SwitchMemberState SwitchStateOf(host::ObjectId id)
{
    SwitchMemberState state;
    state.name = tarvo::ElementNameOf(id);
    host::StringList link;
    // Just the first string of the link record is kept. A member without a record keeps an empty
    // link, which still compares equal before and after.
    if (hostutil::ReadXDataStrings(id, L"KX_LINK", link) == hostutil::XDataRead::Found &&
        !link.empty())
        state.link = link.front();
    if (auto reference = host::OpenForRead<host::BlockReference>(id)) {
        // Reads the reference first, since it leads to the block record whose entities are
        // counted.
        state.position = reference->Position();
        if (auto block = host::OpenForRead<host::BlockRecord>(reference->BlockRecordId()))
            state.entities = block->EntityIds().size();
    }
    (void)RuleComn_rootPoint(id, state.start, state.end, false);
    return state;
}

// Keeps the order of the ids, so two snapshots compare member by member when they are taken from
// the same list.
std::vector<SwitchMemberState> SwitchStatesOf(const host::ObjectIdList& ids)
{
    std::vector<SwitchMemberState> states;
    for (host::ObjectId id : ids)
        states.push_back(SwitchStateOf(id));
    return states;
}

bool SwitchNear(const host::Point3d& a, const host::Point3d& b)
{
    // An absolute distance in drawing units, small enough that a piece left at its old end can't
    // pass for a refitted one.
    return a.DistanceTo(b) < 1e-6;
}

// Sets the KX_ATTR item of the key (written "key|value|1|0|99|1|"), appended when missing.
void SetSwitchAttribute(host::ObjectId id, const std::wstring& key, const std::wstring& value)
{
    host::StringList items;
    ASSERT_EQ(hostutil::ReadXDataStrings(id, L"KX_ATTR", items), hostutil::XDataRead::Found);
    bool found = false;
    for (std::wstring& item : items) {
        // The separator is part of the match, so a key can't hit a longer key that merely begins
        // with it. A hit replaces the whole item, including its trailing fields.
        if (item.starts_with(key + L"|")) {
            item = key + L"|" + value + L"|1|0|99|1|";
            found = true;
        }
    }
    if (!found)
        items.push_back(key + L"|" + value + L"|1|0|99|1|");
    // The complete list is written back, so the items that weren't touched survive the change.
    EXPECT_EQ(hostutil::WriteXDataStrings(id, L"KX_ATTR", items), hostutil::XDataWrite::Written);
}

std::wstring SwitchAttribute(host::ObjectId id, const std::wstring& key)
{
    host::StringList items;
    // A dash stands for a missing record or a missing key, which a test can tell apart from a
    // value that is there but wrong.
    if (hostutil::ReadXDataStrings(id, L"KX_ATTR", items) != hostutil::XDataRead::Found)
        return L"-";
    for (const std::wstring& item : items)
        if (item.starts_with(key + L"|"))
            return host::Split(item, L"|")[1];
    return L"-";
}

// Moves the part's connection mark at `from` (block coordinates) to `to`.
void MoveSwitchConnectMark(host::ObjectId part, const host::Point3d& from, const host::Point3d& to)
{
    auto reference = host::OpenForRead<host::BlockReference>(part);
    ASSERT_TRUE(reference);
    auto block = host::OpenForRead<host::BlockRecord>(reference->BlockRecordId());
    ASSERT_TRUE(block);
    // The block also holds the part's drawing, so a mark has to be a point entity, lie on the
    // connection layer and sit at the given place.
    for (host::ObjectId id : block->EntityIds()) {
        auto mark = host::OpenForWrite<host::PointEntity>(id);
        if (mark && mark->Layer() == KXCONECT_LAYER && SwitchNear(mark->Position(), from)) {
            EXPECT_EQ(mark->SetPosition(to), host::Status::Ok);
            // Stops at the first match. Moving the same reshape a second time finds nothing at the
            // old place and reports a failure, so a listed part may be switched once per run.
            return;
        }
    }
    ADD_FAILURE() << "no connection mark there";
}

// The part switch stand-in: each part listed grows its drawing by moving connection marks
// (block coordinates); the names of the drawings asked for are noted.
struct SwitchPartReshape {
    host::Point3d from, to;
};
std::map<host::ObjectId, std::vector<SwitchPartReshape>>* g_reshapes = nullptr;
std::vector<std::wstring>* g_asked = nullptr;
std::vector<int>* g_busDuct = nullptr;  // the engine's bus-duct mode at each part switch

int ReshapingSwitchOfPart(host::ObjectId part, const std::wstring& nameAttribute, double)
{
    // The request is noted before the reshape list is looked at, so parts that keep their marks
    // are counted too.
    if (g_asked != nullptr)
        g_asked->push_back(nameAttribute);
    if (g_busDuct != nullptr)
        g_busDuct->push_back(tarvo::duct::DuctEngine().busDuctRoute);
    if (g_reshapes == nullptr)
        return 0;
    auto found = g_reshapes->find(part);
    if (found == g_reshapes->end())
        return 0;
    // The marks move in block coordinates, before the caller refits the pieces. That is how a test
    // gives a part new connection points without a real drawing library.
    for (const SwitchPartReshape& reshape : found->second)
        MoveSwitchConnectMark(part, reshape.from, reshape.to);
    return 0;
}

class RouteLineSwitchTest : public tarvo::testing::RouteDrawingTest {
protected:
    void SetUp() override
    {
        RouteDrawingTest::SetUp();
        duct = std::make_unique<tarvo_test::DuctRouteBuilder>(Db());
        // The current set is kept and copied, and just the library redraw is exchanged. The other
        // rebuilders go on working as registered.
        m_saved = tarvo::duct::FittingRebuildersOf(tarvo::duct::FittingFamily::Duct);
        tarvo::duct::FittingRebuilders rebuilders = m_saved;
        rebuilders.libraryRedraw = &ReshapingSwitchOfPart;
        tarvo::duct::RegisterFittingRebuilders(tarvo::duct::FittingFamily::Duct, rebuilders);
        g_reshapes = &reshapes;
        g_asked = &asked;
        g_busDuct = &busDuct;
        // Leftover input would answer a direction prompt, and leftover output would make
        // ShowedMeter report a meter from an earlier run.
        host::InputQueue::Get().Clear();
        host::Transcript::Get().Clear();
    }
    void TearDown() override
    {
        // The pointers are cleared and the saved rebuilders put back before the fixture's
        // containers go away, so no later call can reach them. The builder was made on the
        // fixture's drawing and is released before the base class tears down.
        g_reshapes = nullptr;
        g_asked = nullptr;
        g_busDuct = nullptr;
        tarvo::duct::RegisterFittingRebuilders(tarvo::duct::FittingFamily::Duct, m_saved);
        host::InputQueue::Get().Clear();
        duct.reset();
        RouteDrawingTest::TearDown();
    }

    bool ShowedMeter() const
    {
        // Looks for the meter's opening text anywhere in the transcript, so one meter shown during
        // a test counts until the transcript is cleared.
        return host::Transcript::Get().Text().find(L"progress \"") != std::wstring::npos;
    }

    std::unique_ptr<tarvo_test::DuctRouteBuilder> duct;
    std::map<host::ObjectId, std::vector<SwitchPartReshape>> reshapes;
    std::vector<std::wstring> asked;
    std::vector<int> busDuct;

private:
    tarvo::duct::FittingRebuilders m_saved;
};

using LineSwitcher = void (*)(host::ObjectIdList, double, int);

TEST_F(RouteLineSwitchTest, AnEmptyListChangesNothingInAnyMode)
{
    const SwitchRoute route = tarvo_test::BuildSwitchRoute(*duct);
    const auto before = SwitchStatesOf(route.Members());
    // Both directions run in all three modes, six runs against one snapshot. An empty list must
    // not fall through to the prompt or to the group search.
    for (LineSwitcher run : {&ChgeComn_SwitchToDouble, &ChgeComn_SwitchToSingle}) {
        for (int mode : {kSwitchAskDirection, kSwitchWholeGroup, kSwitchGivenIds}) {
            SCOPED_TRACE(mode);
            run({}, 1.0, mode);
            EXPECT_EQ(SwitchStatesOf(route.Members()), before);
        }
    }
    EXPECT_TRUE(asked.empty());
    EXPECT_FALSE(ShowedMeter());
}

TEST_F(RouteLineSwitchTest, ALockedMemberStopsTheRunBeforeAnythingChanges)
{
    const SwitchRoute route = tarvo_test::BuildSwitchRoute(*duct, {.lockedTee = true});
    const auto before = SwitchStatesOf(route.Members());
    struct Case {
        const char* name;
        host::ObjectIdList ids;
        int mode;
    };
    const Case cases[] = {
        {"whole group", {route.p1}, kSwitchWholeGroup},
        {"cancelled direction", {route.p1}, kSwitchAskDirection},
        {"given ids with the tee", {route.p1, route.p2, route.tee}, kSwitchGivenIds},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ChgeComn_SwitchToDouble(c.ids, 1.0, c.mode);
        EXPECT_EQ(SwitchStatesOf(route.Members()), before);
    }
    EXPECT_TRUE(asked.empty());
    // Without the tee the given ids are switched.
    ChgeComn_SwitchToDouble({route.p1, route.p2}, 1.0, kSwitchGivenIds);
    // The second argument is the answer for a piece without a link record. With -1, a missing
    // record can't be mistaken for a single-line flag of 0.
    EXPECT_EQ(DuctParts_IsDoublePiece(route.p1, -1), 1);
    // The branch was not in the list and stays single-line, so given ids are not widened to their
    // neighbours.
    EXPECT_EQ(DuctParts_IsDoublePiece(route.branch, -1), 0);
}

TEST_F(RouteLineSwitchTest, ACancelledDirectionPromptSwitchesTheWholeGroup)
{
    const SwitchRoute route = tarvo_test::BuildSwitchRoute(*duct);
    // The queue is empty, so the direction prompt is cancelled. The switch starts from p4 in the
    // middle of the route, and the pieces on both sides of it must change.
    ChgeComn_SwitchToDouble({route.p4}, 1.0, kSwitchAskDirection);
    EXPECT_NE(host::Transcript::Get().Text().find(L"単複切換方向(接続付近)を指示:"),
              std::wstring::npos);
    for (host::ObjectId piece : route.Pieces()) {
        SCOPED_TRACE(host::ToUtf8(tarvo::ElementNameOf(piece)));
        EXPECT_TRUE(tarvo::ElementNameOf(piece).starts_with(L"RTM-"));
        EXPECT_EQ(DuctParts_IsDoublePiece(piece, -1), 1);
    }
    // Every fitting and symbol part was switched to its double-line drawing.
    EXPECT_EQ(asked, std::vector<std::wstring>(route.Parts().size(), L"SDNM"));
    EXPECT_TRUE(ShowedMeter());
}

TEST_F(RouteLineSwitchTest, APointNearAConnectionSwitchesOnlyWhatLiesBeyondIt)
{
    const SwitchRoute route = tarvo_test::BuildSwitchRoute(*duct);
    // p4 picked near its end at the reducer: the reducer and everything after it.
    host::InputQueue::Get().Push(host::PickAtPoint{{2210, 3990, 0}});
    ChgeComn_SwitchToDouble({route.p4}, 1.0, kSwitchAskDirection);
    for (host::ObjectId piece : {route.p4, route.p5, route.p6, route.p7}) {
        SCOPED_TRACE(host::ToUtf8(tarvo::ElementNameOf(piece)));
        EXPECT_EQ(DuctParts_IsDoublePiece(piece, -1), 1);
    }
    for (host::ObjectId piece : {route.p1, route.p2, route.branch}) {
        SCOPED_TRACE(host::ToUtf8(tarvo::ElementNameOf(piece)));
        EXPECT_TRUE(tarvo::ElementNameOf(piece).starts_with(L"RT-"));
        EXPECT_EQ(DuctParts_IsDoublePiece(piece, -1), 0);
    }
    EXPECT_EQ(asked.size(), 3u);  // reducer, second elbow, riser

    host::ObjectIdList range;
    DuctParts_CollectSwitchRange(route.p4, {2200, 4000, 0}, route.Members(), range);
    // The range starts with the picked member and follows the route outward, and the comparison is
    // sensitive to that order. The pieces on the other side of p4 are absent.
    EXPECT_EQ(range, (host::ObjectIdList{route.p4, route.reducer, route.p5, route.elbow2,
                                         route.p6, route.riser, route.p7}));
    // From the tee's branch connection: the tee, the branch piece and nothing beyond.
    DuctParts_CollectSwitchRange(route.tee, {2000, 2200, 0}, route.Members(), range);
    EXPECT_EQ(range, (host::ObjectIdList{route.tee, route.branch}));
    // The point is p1's connection to the fan, yet starting from the fan itself gives an empty
    // range.
    DuctParts_CollectSwitchRange(route.fan, {500, 0, 0}, route.Members(), range);
    EXPECT_TRUE(range.empty());
}

TEST_F(RouteLineSwitchTest, PiecesAreRefittedToTheNewConnectionPointsAndFlagged)
{
    struct Case {
        const char* name;
        bool fromDouble;
        LineSwitcher run;
        const wchar_t* prefix;
        int flag;
    };
    const Case cases[] = {
        {"to double", false, &ChgeComn_SwitchToDouble, L"RTM-", 1},
        {"to single", true, &ChgeComn_SwitchToSingle, L"RT-", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each direction gets a drawing of its own, because the first run leaves its route
        // switched and its elbow reshaped.
        tarvo_test::DuctRouteBuilder own;
        const SwitchRoute route = tarvo_test::BuildSwitchRoute(own, {.doubleLine = c.fromDouble});
        reshapes.clear();
        asked.clear();
        // The first elbow's new drawing reaches 100 further along its inlet arm.
        reshapes[route.elbow1] = {{{-200, 0, 0}, {-300, 0, 0}}};
        // The starting lengths are wrong on purpose, so the values checked below can come only
        // from the switch having measured them again.
        SetSwitchAttribute(route.p1, L"S304", L"1500");
        SetSwitchAttribute(route.p2, L"S304", L"1800");
        c.run({route.p1}, 1.0, kSwitchWholeGroup);
        // The measured lengths run to the fittings' insertion points (the fan end: the piece's
        // own length point there).
        EXPECT_EQ(SwitchAttribute(route.p1, L"S304"), L"1700");
        EXPECT_EQ(SwitchAttribute(route.p2, L"S304"), L"2200");
        host::Point3d start, end;
        ASSERT_EQ(RuleComn_rootPoint(route.p1, start, end, false), 0);
        EXPECT_TRUE(SwitchNear(start, {500, 0, 0}));
        // The inlet mark now lies 300 before the elbow's insertion point, and 2200 - 300 = 1900.
        // The outlet mark didn't move, so p2 still starts at y = 200.
        EXPECT_TRUE(SwitchNear(end, {1900, 0, 0}));
        ASSERT_EQ(RuleComn_rootPoint(route.p2, start, end, false), 0);
        EXPECT_TRUE(SwitchNear(start, {2200, 200, 0}));
        EXPECT_TRUE(SwitchNear(end, {2200, 2000, 0}));
        for (host::ObjectId piece : route.Pieces()) {
            SCOPED_TRACE(host::ToUtf8(tarvo::ElementNameOf(piece)));
            EXPECT_TRUE(tarvo::ElementNameOf(piece).starts_with(c.prefix));
            EXPECT_EQ(DuctParts_IsDoublePiece(piece, -1), c.flag);
        }
        // The pieces take the line weight of their drawing from the link record (18 single,
        // 35 double).
        auto reference = host::OpenForRead<host::BlockReference>(route.p4);
        ASSERT_TRUE(reference);
        // The same link record holds both weights, and the flag selects one. A flag changed
        // without a redraw, or the reverse, shows up here.
        EXPECT_EQ(static_cast<int>(reference->GetLineWeight()), c.flag == 1 ? 35 : 18);
        // Mode 1 leaves the equipment alone.
        EXPECT_EQ(asked.size(), route.Parts().size());
    }
}

TEST_F(RouteLineSwitchTest, ABusDuctRouteIsDrawnInBusDuctModeOnlyWhileItSwitchesToDouble)
{
    const SwitchRoute route = tarvo_test::BuildSwitchRoute(*duct, {.busDuct = true});
    // The engine starts outside bus-duct mode, so the 1 noted during the run must come from the
    // route itself, and the 0 read afterwards shows that the mode was put back.
    tarvo::duct::DuctEngine().busDuctRoute = 0;
    ChgeComn_SwitchToDouble({route.p1}, 1.0, kSwitchWholeGroup);
    EXPECT_EQ(busDuct, std::vector<int>(route.Parts().size(), 1));
    EXPECT_EQ(tarvo::duct::DuctEngine().busDuctRoute, 0);
    // Cleared so that the second comparison counts the entries of the single-line run alone.
    busDuct.clear();
    ChgeComn_SwitchToSingle({route.p1}, 1.0, kSwitchWholeGroup);
    EXPECT_EQ(busDuct, std::vector<int>(route.Parts().size(), 0));
}

TEST_F(RouteLineSwitchTest, ReplacedDuctsAreLeftOutOfTheDoubleLineSwitchUnlessGiven)
{
    const SwitchRoute route = tarvo_test::BuildSwitchRoute(*duct);
    // The record on p7 marks it as replaced. The piece still belongs to the group, so the
    // whole-group run meets it and has to pass over it.
    EXPECT_EQ(hostutil::WriteXDataStrings(route.p7, L"KX_DUCTPARA_MARU", {L"D1:300"}),
              hostutil::XDataWrite::Written);
    ChgeComn_SwitchToDouble({route.p1}, 1.0, kSwitchWholeGroup);
    EXPECT_NE(host::Transcript::Get().Text().find(L"角丸置換したダクトは対応していません。"),
              std::wstring::npos);
    // Redrawn at the riser it keeps its single-line drawing and flag.
    EXPECT_TRUE(tarvo::ElementNameOf(route.p7).starts_with(L"RT-"));
    EXPECT_EQ(DuctParts_IsDoublePiece(route.p7, -1), 0);
    // The neighbour on the other side of the riser is switched as usual, so leaving out one piece
    // doesn't end the run.
    EXPECT_TRUE(tarvo::ElementNameOf(route.p6).starts_with(L"RTM-"));
    // Naming the piece in the list overrides the exclusion, and the same piece is then switched
    // like the others.
    ChgeComn_SwitchToDouble({route.p7}, 1.0, kSwitchGivenIds);
    EXPECT_TRUE(tarvo::ElementNameOf(route.p7).starts_with(L"RTM-"));
    EXPECT_EQ(DuctParts_IsDoublePiece(route.p7, -1), 1);
}

TEST_F(RouteLineSwitchTest, AStraightOnlyRouteRedrawsEveryPieceWithoutAMeter)
{
    // The route holds two pieces and no fitting, so no part switch drives the redraw. One piece
    // starts single-line and the other double-line, to show that the starting state doesn't
    // matter.
    const host::ObjectId a = duct->Piece(L"RT-0101", {0, 0, 0}, {1000, 0, 0}, 2,
                                         {{L"S016", L"KAKU"}, {L"S121", L"400"},
                                          {L"S122", L"300"}, {L"S401", L"2500"}});
    const host::ObjectId b = duct->Piece(L"RTM-0102", {1000, 0, 0}, {2000, 0, 0}, 2,
                                         {{L"S016", L"KAKU"}, {L"S121", L"400"},
                                          {L"S122", L"300"}, {L"S401", L"2500"}});
    duct->SetLink(a, tarvo_test::SupplyDuctLink(false));
    duct->SetLink(b, tarvo_test::SupplyDuctLink(true));
    (void)duct->Group(L"RTGR00020", {a, b});
    // Taken before the switch as the measure of a plain single-line drawing.
    const std::size_t singleEntities = SwitchStateOf(a).entities;

    ChgeComn_SwitchToDouble({a}, 1.0, kSwitchWholeGroup);
    for (host::ObjectId piece : {a, b}) {
        SCOPED_TRACE(host::ToUtf8(tarvo::ElementNameOf(piece)));
        EXPECT_TRUE(tarvo::ElementNameOf(piece).starts_with(L"RTM-"));
        EXPECT_EQ(DuctParts_IsDoublePiece(piece, -1), 1);
        // Redrawn as the duct outline, also the piece that was double-line already.
        EXPECT_GT(SwitchStateOf(piece).entities, singleEntities);
    }
    EXPECT_TRUE(SwitchNear(SwitchStateOf(a).end, {1000, 0, 0}));
    EXPECT_FALSE(ShowedMeter());

    // Started from the other piece this time, since either member must lead to the whole group.
    ChgeComn_SwitchToSingle({b}, 1.0, kSwitchWholeGroup);
    for (host::ObjectId piece : {a, b}) {
        SCOPED_TRACE(host::ToUtf8(tarvo::ElementNameOf(piece)));
        EXPECT_TRUE(tarvo::ElementNameOf(piece).starts_with(L"RT-"));
        EXPECT_EQ(DuctParts_IsDoublePiece(piece, -1), 0);
    }
    const SwitchMemberState single = SwitchStateOf(b);
    // After a switch there and back the piece must lie where it was placed, with no drift in its
    // ends.
    EXPECT_TRUE(SwitchNear(single.start, {1000, 0, 0}));
    EXPECT_TRUE(SwitchNear(single.end, {2000, 0, 0}));
    EXPECT_FALSE(ShowedMeter());
}

TEST_F(RouteLineSwitchTest, ALevelChangeSymbolKeepsPiecesWithinTwoOfItsEnds)
{
    const SwitchRoute route = tarvo_test::BuildSwitchRoute(*duct);
    struct Case {
        const wchar_t* level;  // S401 of the piece beyond the riser
        bool kept;
    };
    // The riser's ends lie at 2500 and 3500, and a piece is kept when it is less than 2 from
    // either. 3501.9 is 1.9 away and stays, 3502 is exactly 2 away and is dropped, and 2498.5 is
    // 1.5 from the lower end and stays. 3000 lies between the ends and matches neither.
    const Case cases[] = {{L"3500", true}, {L"3501", true}, {L"3501.9", true},
                          {L"3502", false}, {L"2498.5", true}, {L"3000", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(host::ToUtf8(c.level));
        SetSwitchAttribute(route.p7, L"S401", c.level);
        host::ObjectIdList pieces;
        const int rc = DuctParts_GetConnectedPieces(route.riser, pieces, L"RT", 2, nullptr);
        EXPECT_EQ(rc, 0);
        EXPECT_EQ(pieces, c.kept ? (host::ObjectIdList{route.p6, route.p7})
                                 : (host::ObjectIdList{route.p6}));
    }
    // A symbol whose group holds no piece: none found.
    const host::ObjectId lone = duct->Fitting(L"RBS-S99", {9000, 0, 0}, {{9000, 0, 0}},
                                              {L"角ダクト", L"VsNo:1"}, 300, 300, 2500);
    // The list is filled beforehand to show that a search without a result empties it, as well as
    // returning 1.
    host::ObjectIdList pieces{route.p1};
    EXPECT_EQ(DuctParts_GetConnectedPieces(lone, pieces, L"RT", 2, &route.group), 1);
    EXPECT_TRUE(pieces.empty());
}

TEST_F(RouteLineSwitchTest, ConnectionHeightsFollowTheViewAndTheOffsets)
{
    struct Case {
        const char* name;
        host::StringList para;
        host::StringList heights;
    };
    const Case cases[] = {
        {"plan view adds", {L"VsNo:1", L"Z1:0", L"Z2:150.5", L"Z3:-100"},
         {L"2500.0", L"2650.5", L"2400.0", L"2500.0"}},
        {"mirrored view subtracts", {L"VsNo:2", L"Z2:150"},
         {L"2500.0", L"2350.0", L"2500.0", L"2500.0"}},
        {"lower-case keys stand in for empty ones", {L"VsNo:1", L"Z2:", L"z2:40"},
         {L"2500.0", L"2540.0", L"2500.0", L"2500.0"}},
        {"other views have none", {L"VsNo:3", L"Z2:150"}, {}},
    };
    const SwitchRoute route = tarvo_test::BuildSwitchRoute(*duct);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        duct->SetDuctPara(route.tee, c.para);
        // The old entry must be gone afterwards, also for view 3, where the list comes back empty
        // while the returned level is still 2500.
        host::StringList heights{L"stale"};
        EXPECT_EQ(DuctParts_GetConnectionHeights(route.tee, heights), 2500.0);
        EXPECT_EQ(heights, c.heights);
    }
}

// The tee's connection points in their order: inlet (p2), main outlet (p4), branch (branch).
// Point n takes Zn: with Z2 +100 and Z3 -100 the pieces at 2600 and 2400 stay with the tee and
// follow its new drawing; at the other mapping they would be left where they were.
TEST_F(RouteLineSwitchTest, ATeesPiecesAreKeptByTheHeightOfTheirOwnConnection)
{
    const SwitchRoute route = tarvo_test::BuildSwitchRoute(*duct);
    duct->SetDuctPara(route.tee, {L"角T管", L"VsNo:1", L"複線PG:LJD140", L"W1:400", L"H1:300",
                                  L"Z2:100", L"Z3:-100"});
    SetSwitchAttribute(route.p4, L"S401", L"2600");
    SetSwitchAttribute(route.branch, L"S401", L"2400");
    // Ten above the tee's 2500 is too far for the inlet, whose offset is 0, so this piece must not
    // follow the reshaped drawing.
    SetSwitchAttribute(route.p2, L"S401", L"2510");  // the inlet is at the tee's own level
    // All three marks move outward by 50, including the inlet's, so a piece that stays behind does
    // so because of its height and not because its mark stood still.
    reshapes[route.tee] = {{{0, -200, 0}, {0, -250, 0}},
                           {{0, 200, 0}, {0, 250, 0}},
                           {{-200, 0, 0}, {-250, 0, 0}}};
    ChgeComn_SwitchToDouble({route.p1}, 1.0, kSwitchWholeGroup);
    host::Point3d start, end;
    ASSERT_EQ(RuleComn_rootPoint(route.p4, start, end, false), 0);
    // The tee is inserted at (2200, 2200). The outlet mark at 250 puts p4's start at y = 2450, and
    // the branch mark at -250 puts the branch's start at x = 1950.
    EXPECT_TRUE(SwitchNear(start, {2200, 2450, 0}));
    ASSERT_EQ(RuleComn_rootPoint(route.branch, start, end, false), 0);
    EXPECT_TRUE(SwitchNear(start, {1950, 2200, 0}));
    // The inlet piece differs from the tee's level: it keeps its end.
    ASSERT_EQ(RuleComn_rootPoint(route.p2, start, end, false), 0);
    EXPECT_TRUE(SwitchNear(end, {2200, 2000, 0}));
}

TEST_F(RouteLineSwitchTest, TheFlagIsReadFromTheTenthFieldOrTheFallback)
{
    const SwitchRoute route = tarvo_test::BuildSwitchRoute(*duct);
    struct Case {
        const wchar_t* link;
        int flag;
    };
    // Counted from 0, the flag is field 10, and the empty field after SA has to be counted as
    // well. The last link is too short to reach it and gives 0, not the fallback.
    const Case cases[] = {{L"2|角ダクト|給気|SA||1|ByLayer|18|ByLayer|35|1|", 1},
                          {L"2|角ダクト|給気|SA||1|ByLayer|18|ByLayer|35|0|", 0},
                          {L"2|P|0|", 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(host::ToUtf8(c.link));
        duct->SetLink(route.p1, c.link);
        EXPECT_EQ(DuctParts_IsDoublePiece(route.p1, 7), c.flag);
    }
    // Built without a link record, which is the one case here in which the caller's fallback of 7
    // comes back.
    const host::ObjectId unlinked =
        duct->Piece(L"RT-0199", {0, 500, 0}, {100, 500, 0}, std::nullopt);
    EXPECT_EQ(DuctParts_IsDoublePiece(unlinked, 7), 7);
}

}  // namespace
