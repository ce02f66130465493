// Turning R-branch symbols: the arc mirrored about the branch and fitted again, the symbol's
// block replaced and its three joined pieces rebuilt against it; symbols at a run's end, bends
// and straight pieces left alone; the fillet shrinking a radius that does not fit; failed block
// makers retried only while the failures fall.
#include "tarvo/wiring/wiring_tee_flip.h"

#include "tarvo/common/hide/hide_model.h"
#include "tarvo/common/settings_access.h"

#include "hostutil/xdata_core.h"
#include "kxcomn/data/layer_names.h"
#include "kxcomn/data/route/route_line_blocks.h"
#include "kxcomn/data/route/route_upkeep.h"
#include "route_drawing_fixture.h"

#include "host/db/block_record.h"
#include "host/db/entities/arc.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/line.h"
#include "host/db/entities/point_entity.h"
#include "host/db/open.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <numbers>
#include <optional>
#include <vector>

namespace tarvo::testing {
namespace {

constexpr wchar_t kTeeTestLink[] = L"3|電灯コンセント|電灯|天井隠ぺい|VVF|";
constexpr double kHalfPi = std::numbers::pi / 2.0;

struct DrawnTee {
    host::ObjectId symbol, before, after, branch;
};

class WiringTeeFlipTest : public RouteDrawingTest {
protected:
    void SetUp() override
    {
        RouteDrawingTest::SetUp();
        hideWas = IsHideSwitchOn();
        SetHideSwitch(false);
    }
    void TearDown() override
    {
        SetHideSwitch(hideWas);
        RouteDrawingTest::TearDown();
    }
    host::ObjectId Linked(host::ObjectId part)
    {
        EXPECT_EQ(hostutil::WriteXDataStrings(part, L"KX_LINK", {kTeeTestLink}),
                  hostutil::XDataWrite::Written);
        return part;
    }
    // A run along +x through the base `at` and a branch up to at + (0, branchLength): the symbol
    // at the base holds the arc of radius r bending the branch towards +x, its ends (at.x + r,
    // at.y) on the run and (at.x, at.y + r) on the branch, and the stub from the run end to the
    // base. The run's far ends lie 1000 either side; everything in one route group.
    DrawnTee DrawTee(const host::Point3d& at, double r, double branchLength = 1000,
                     bool withBranch = true)
    {
        const std::vector<std::pair<std::wstring, std::wstring>> level{{L"S401", L"2400"}};
        DrawnTee tee;
        tee.before = Linked(builder->Piece(L"RT-W", at + host::Vector3d(-1000, 0, 0), at, 3, level));
        tee.symbol = Linked(builder->PartAt(
            L"RBT-1", at, {at, at + host::Vector3d(r, 0, 0), at + host::Vector3d(0, r, 0)}, 3,
            level));
        tee.after = Linked(builder->Piece(L"RT-W", at + host::Vector3d(r, 0, 0),
                                          at + host::Vector3d(1000, 0, 0), 3, level));
        host::ObjectIdList members{tee.before, tee.symbol, tee.after};
        if (withBranch) {
            tee.branch = Linked(builder->Piece(L"RT-W", at + host::Vector3d(0, r, 0),
                                               at + host::Vector3d(0, branchLength, 0), 3, level));
            members.push_back(tee.branch);
        }
        builder->Group(L"*", members);
        auto reference = host::OpenForRead<host::BlockReference>(tee.symbol);
        EXPECT_TRUE(reference);
        auto block = host::OpenForWrite<host::BlockRecord>(reference->BlockRecordId());
        EXPECT_TRUE(block);
        auto arc = std::make_unique<host::Arc>(host::Point3d{r, r, 0}, host::Vector3d{0, 0, 1}, r,
                                               std::numbers::pi, 3 * kHalfPi);
        (void)arc->SetLayer(L"0");
        EXPECT_TRUE(block->AppendEntity(std::move(arc)));
        EXPECT_TRUE(block->AppendEntity(
            std::make_unique<host::Line>(host::Point3d{r, 0, 0}, host::Point3d{0, 0, 0})));
        return tee;
    }
    // The symbol's arcs in world coordinates.
    static std::vector<std::unique_ptr<host::Arc>> ArcsOf(host::ObjectId symbol)
    {
        std::vector<std::unique_ptr<host::Arc>> arcs;
        auto reference = host::OpenForRead<host::BlockReference>(symbol);
        if (!reference)
            return arcs;
        std::vector<std::unique_ptr<host::Entity>> parts;
        if (reference->Explode(parts) != host::Status::Ok)
            return arcs;
        for (auto& part : parts)
            // The hidden-line outline of the arc is no member arc of the symbol.
            if (dynamic_cast<host::Arc*>(part.get()) != nullptr &&
                part->Layer() != KXHIDE_LAYER)
                arcs.emplace_back(static_cast<host::Arc*>(part.release()));
        return arcs;
    }
    static std::vector<host::Point3d> ConnectPointsOf(host::ObjectId symbol)
    {
        std::vector<host::Point3d> points;
        auto reference = host::OpenForRead<host::BlockReference>(symbol);
        if (!reference)
            return points;
        std::vector<std::unique_ptr<host::Entity>> parts;
        (void)reference->Explode(parts);
        for (const auto& part : parts)
            if (const auto* point = dynamic_cast<const host::PointEntity*>(part.get());
                point != nullptr && point->Layer() == KXCONECT_LAYER)
                points.push_back(point->Position());
        return points;
    }
    static host::ObjectId BlockOf(host::ObjectId symbol)
    {
        auto reference = host::OpenForRead<host::BlockReference>(symbol);
        return reference ? reference->BlockRecordId() : host::ObjectId();
    }
    // The live route pieces of model space with their ends.
    std::vector<std::pair<host::Point3d, host::Point3d>> PieceEnds()
    {
        std::vector<std::pair<host::Point3d, host::Point3d>> ends;
        auto space = host::OpenForRead<host::BlockRecord>(Db().ModelSpaceId());
        for (const host::ObjectId id : space->EntityIds()) {
            host::Point3d a, b;
            if (!id.IsErased() && RuleComn_rootPoint(id, a, b, false) == 0)
                ends.emplace_back(a, b);
        }
        return ends;
    }
    static bool HasPoint(const std::vector<host::Point3d>& points, const host::Point3d& p)
    {
        for (const host::Point3d& point : points)
            if (point.DistanceTo(p) < 1e-6)
                return true;
        return false;
    }
    bool HasPieceEndAt(const host::Point3d& p)
    {
        for (const auto& [a, b] : PieceEnds())
            if (a.DistanceTo(p) < 1e-6 || b.DistanceTo(p) < 1e-6)
                return true;
        return false;
    }
    // A straight wire from (-500, y) to (500, y) drawn on its own layer "1" at the level, with a
    // hidden-line gap from gapFrom to gapTo along it (from its start).
    host::ObjectId GappedWire(double y, double gapFrom, double gapTo, const wchar_t* level)
    {
        kxcomn_test::PartSpec spec;
        spec.name = L"RT-W";
        spec.connectMarks = {{0, 0, 0}, {1000, 0, 0}};
        spec.lengthMarks = {{0, 0, 0}, {1000, 0, 0}};
        spec.codeLayerLines = {{L"1", {gapFrom, 0, 0}}};
        spec.at = {-500, y, 0};
        spec.linkKind = 3;
        spec.layer = L"1";
        spec.attributes = {{L"S401", level}};
        const host::ObjectId wire = builder->Place(spec);
        auto reference = host::OpenForRead<host::BlockReference>(wire);
        auto block = host::OpenForWrite<host::BlockRecord>(reference->BlockRecordId());
        auto rest =
            std::make_unique<host::Line>(host::Point3d{gapTo, 0, 0}, host::Point3d{1000, 0, 0});
        (void)rest->SetLayer(L"1");
        EXPECT_TRUE(block->AppendEntity(std::move(rest)));
        return wire;
    }
    // The spans along x (block coordinates) of the wire's body lines on layer "1", in order.
    static std::vector<std::pair<double, double>> BodySpans(host::ObjectId wire)
    {
        std::vector<std::pair<double, double>> spans;
        auto reference = host::OpenForRead<host::BlockReference>(wire);
        auto block = host::OpenForRead<host::BlockRecord>(reference->BlockRecordId());
        for (const host::ObjectId id : block->EntityIds())
            if (auto line = host::OpenForRead<host::Line>(id);
                line && !id.IsErased() && line->Layer() == L"1")
                spans.emplace_back(std::min(line->Start().x, line->End().x),
                                   std::max(line->Start().x, line->End().x));
        std::sort(spans.begin(), spans.end());
        return spans;
    }
    void Flip(const host::ObjectIdList& symbols)
    {
        tarvo::wiring::FlipTeeArcsWithRetries(symbols);
    }

    bool hideWas = false;
};

TEST_F(WiringTeeFlipTest, AFlippedSymbolBendsTheBranchFromTheOtherSide)
{
    const DrawnTee tee = DrawTee({0, 0, 0}, 100);
    ASSERT_TRUE(tarvo::wiring::IsWiringTee(tee.symbol));
    const host::ObjectId oldBlock = BlockOf(tee.symbol);
    Flip({tee.symbol});

    const auto arcs = ArcsOf(tee.symbol);
    ASSERT_EQ(arcs.size(), 1u);
    EXPECT_NEAR(arcs[0]->Center().x, -100, 1e-6);
    EXPECT_NEAR(arcs[0]->Center().y, 100, 1e-6);
    EXPECT_NEAR(arcs[0]->Radius(), 100, 1e-6);
    EXPECT_NE(BlockOf(tee.symbol), oldBlock) << "the symbol shows a new block";
    EXPECT_TRUE(oldBlock.IsErased()) << "the old block went with the new reference";
    const std::vector<host::Point3d> points = ConnectPointsOf(tee.symbol);
    EXPECT_EQ(points.size(), 3u);
    for (const host::Point3d& p : {host::Point3d{0, 0, 0}, host::Point3d{-100, 0, 0},
                                   host::Point3d{0, 100, 0}})
        EXPECT_TRUE(HasPoint(points, p)) << p.x << "," << p.y;
    EXPECT_EQ(tarvo::wiring::IsWiringTee(tee.symbol), true) << "still an R-branch symbol";
    // The run now meets the symbol at its base from the right and at the arc's run end from
    // the left; the branch stays at the arc's other end.
    const auto ends = PieceEnds();
    EXPECT_EQ(ends.size(), 3u);
    EXPECT_TRUE(HasPieceEndAt({-100, 0, 0}));
    EXPECT_TRUE(HasPieceEndAt({0, 0, 0}));
    EXPECT_TRUE(HasPieceEndAt({0, 100, 0}));
    EXPECT_FALSE(HasPieceEndAt({100, 0, 0})) << "no piece ends at the old arc's run end";
    EXPECT_TRUE(tee.before.IsErased() || tee.after.IsErased()) << "the run was rebuilt";
}

TEST_F(WiringTeeFlipTest, FlippedTwiceTheArcIsOnTheFirstSideAgain)
{
    const DrawnTee tee = DrawTee({0, 0, 0}, 100);
    Flip({tee.symbol});
    Flip({tee.symbol});
    const auto arcs = ArcsOf(tee.symbol);
    ASSERT_EQ(arcs.size(), 1u);
    EXPECT_NEAR(arcs[0]->Center().x, 100, 1e-6);
    EXPECT_NEAR(arcs[0]->Center().y, 100, 1e-6);
    EXPECT_TRUE(HasPieceEndAt({100, 0, 0}));
    EXPECT_FALSE(HasPieceEndAt({-100, 0, 0}));
    EXPECT_EQ(PieceEnds().size(), 3u);
}

TEST_F(WiringTeeFlipTest, WhatIsNoTurnableSymbolStaysAsItWas)
{
    // A symbol at a run's end with two joined pieces, a bend and a straight piece.
    const DrawnTee end = DrawTee({0, 0, 0}, 100, 1000, false);
    const host::ObjectId bend = Linked(builder->PartAt(
        L"RB-W", {0, 5000, 0}, {{-100, 5000, 0}, {0, 5100, 0}}, 3, {{L"S401", L"2400"}}));
    const host::ObjectId piece =
        Linked(builder->Piece(L"RT-W", {0, 6000, 0}, {1000, 6000, 0}, 3, {{L"S401", L"2400"}}));
    const struct {
        const char* what;
        host::ObjectId id;
    } cases[] = {{"symbol with two joined pieces", end.symbol}, {"bend", bend}, {"piece", piece}};
    for (const auto& c : cases) {
        const host::ObjectId block = BlockOf(c.id);
        host::Point3d a, b;
        const int readable = RuleComn_rootPoint(c.id, a, b, false);
        Flip({c.id});
        EXPECT_FALSE(c.id.IsErased()) << c.what;
        EXPECT_EQ(BlockOf(c.id), block) << c.what;
        host::Point3d a2, b2;
        EXPECT_EQ(RuleComn_rootPoint(c.id, a2, b2, false), readable) << c.what;
        if (readable == 0)
            EXPECT_TRUE(a.IsEqualTo(a2) && b.IsEqualTo(b2)) << c.what;
    }
    EXPECT_FALSE(tarvo::wiring::IsWiringTee(bend));
    EXPECT_FALSE(tarvo::wiring::IsWiringTee(piece));
    const auto arcs = ArcsOf(end.symbol);
    ASSERT_EQ(arcs.size(), 1u);
    EXPECT_NEAR(arcs[0]->Center().x, 100, 1e-6);
    EXPECT_FALSE(end.before.IsErased());
    EXPECT_FALSE(end.after.IsErased());
}

TEST_F(WiringTeeFlipTest, WithHiddenLinesOffACrossingPieceIsNotBroken)
{
    const DrawnTee tee = DrawTee({0, 0, 0}, 100);
    // A straight wire crossing the symbol and the run, joined to nothing.
    const host::ObjectId crossing =
        Linked(builder->Piece(L"RT-W", {-50, -500, 0}, {-50, 500, 0}, 3, {{L"S401", L"3000"}}));
    const auto membersOf = [](host::ObjectId id) {
        auto reference = host::OpenForRead<host::BlockReference>(id);
        auto block = host::OpenForRead<host::BlockRecord>(reference->BlockRecordId());
        return block->EntityIds().size();
    };
    const std::size_t before = membersOf(crossing);
    const host::ObjectId block = BlockOf(crossing);
    Flip({tee.symbol});
    ASSERT_NEAR(ArcsOf(tee.symbol).at(0)->Center().x, -100, 1e-6) << "the symbol was turned";
    EXPECT_FALSE(crossing.IsErased());
    EXPECT_EQ(BlockOf(crossing), block);
    EXPECT_EQ(membersOf(crossing), before);
}

TEST_F(WiringTeeFlipTest, WithHiddenLinesOnTheSymbolIsTurnedAndItsPiecesRebuilt)
{
    const DrawnTee tee = DrawTee({0, 0, 0}, 100);
    const host::ObjectId crossing =
        Linked(builder->Piece(L"RT-W", {-50, -500, 0}, {-50, 500, 0}, 3, {{L"S401", L"3000"}}));
    SetHideSwitch(true);
    Flip({tee.symbol});
    const auto arcs = ArcsOf(tee.symbol);
    ASSERT_EQ(arcs.size(), 1u);
    EXPECT_NEAR(arcs[0]->Center().x, -100, 1e-6);
    EXPECT_TRUE(HasPieceEndAt({-100, 0, 0}));
    EXPECT_FALSE(HasPieceEndAt({100, 0, 0}));
    EXPECT_FALSE(crossing.IsErased()) << "a crossing wire is cut or mended, never erased";
}

TEST_F(WiringTeeFlipTest, ARadiusTooLargeForTheBranchIsReducedByTheFillet)
{
    // The branch piece is 3 long: an arc of radius 100 leaves too little of it outside.
    const DrawnTee tee = DrawTee({0, 0, 0}, 100, 103);
    Flip({tee.symbol});
    const auto arcs = ArcsOf(tee.symbol);
    ASSERT_EQ(arcs.size(), 1u);
    const double r = arcs[0]->Radius();
    EXPECT_LT(r, 100);
    EXPECT_GT(r, 0);
    // Still tangent to the run and the branch on the other side.
    EXPECT_NEAR(arcs[0]->Center().x, -r, 1e-6);
    EXPECT_NEAR(arcs[0]->Center().y, r, 1e-6);
    EXPECT_TRUE(HasPoint(ConnectPointsOf(tee.symbol), {-r, 0, 0}));
}

TEST_F(WiringTeeFlipTest, FailedSymbolsAreRetriedWhileTheFailuresFall)
{
    const DrawnTee first = DrawTee({0, 0, 0}, 100);
    const DrawnTee second = DrawTee({0, 5000, 0}, 100);
    // The block maker fails for the second symbol: always, or only at its first call.
    for (const bool failsOnce : {false, true}) {
        std::map<long, int> calls;
        const tarvo::wiring::TeeBlockMaker maker =
            [&](host::Arc& arc, const tarvo::wiring::TeeFitPoints& fit,
                const host::Point3d& side) -> host::ObjectId {
            const int call = ++calls[std::lround(fit.base.y)];
            if (std::lround(fit.base.y) == 5000 && (!failsOnce || call == 1))
                return {};
            return tarvo::wiring::MakeTeeArcBlock(arc, fit, side);
        };
        const double firstX = ArcsOf(first.symbol).at(0)->Center().x;
        const double secondX = ArcsOf(second.symbol).at(0)->Center().x;
        tarvo::wiring::FlipTeeArcsWithRetries({first.symbol, second.symbol}, maker);
        EXPECT_EQ(calls[0], 1) << failsOnce;
        // One failure in a list of two is retried; a list of one failing again ends the loop.
        EXPECT_EQ(calls[5000], 2) << failsOnce;
        EXPECT_NEAR(ArcsOf(first.symbol).at(0)->Center().x, -firstX, 1e-6) << failsOnce;
        EXPECT_NEAR(ArcsOf(second.symbol).at(0)->Center().x, failsOnce ? -secondX : secondX,
                    1e-6)
            << failsOnce;
    }
}

TEST_F(WiringTeeFlipTest, AGapWhereTheOldArcCrossedAWireIsClosed)
{
    // A straight wire from (-500,50) to (500,50) drawn on its own layer with a hidden-line gap
    // from x -20 to 20, where an old arc crossed it.
    const host::ObjectId wire = GappedWire(50, 480, 520, L"2400");
    const auto bodySpans = [&] { return BodySpans(wire); };
    const auto gapped = bodySpans();
    ASSERT_EQ(gapped.size(), 2u);
    // Entities that do not cross the wire, and a bend, are passed over.
    const host::Line away({2000, -100, 0}, {2000, 200, 0});
    EXPECT_FALSE(tarvo::wiring::BreakPieceAtCrossing(wire, away));
    const host::ObjectId bend = Linked(builder->PartAt(
        L"RB-W", {0, 5000, 0}, {{-100, 5000, 0}, {0, 5100, 0}}, 3, {{L"S401", L"2400"}}));
    const host::Line across({0, -100, 0}, {0, 200, 0});
    EXPECT_FALSE(tarvo::wiring::BreakPieceAtCrossing(bend, across));
    EXPECT_EQ(bodySpans(), gapped);
    // The old arc's copy crossing at x 0 closes the gap there.
    const host::Arc oldArc({100, 100, 0}, {0, 0, 1}, 120, std::numbers::pi / 2, 3 * kHalfPi);
    EXPECT_TRUE(tarvo::wiring::BreakPieceAtCrossing(wire, oldArc));
    const auto mended = bodySpans();
    ASSERT_FALSE(mended.empty());
    EXPECT_NEAR(mended.front().first, 0, 1e-6);
    EXPECT_NEAR(mended.back().second, 1000, 1e-6);
    for (std::size_t i = 1; i < mended.size(); ++i)
        EXPECT_LE(mended[i].first, mended[i - 1].second + 1e-6) << "no gap left";
}

TEST_F(WiringTeeFlipTest, AWholeFlipOverACrossingWireClosesTheOldGapAndCutsTheNewCrossing)
{
    const DrawnTee tee = DrawTee({0, 0, 0}, 100);
    // A lower straight wire along y 10, joined to nothing: the old arc (centre (100,100),
    // radius 100) crosses it at x 56.4, 556.4 along it, where it has its hidden-line gap; the
    // new arc (centre (-100,100)) will cross it at x -56.4, 443.6 along it. A gap reaches the
    // hidden-line width to each side.
    const double oldAt = 500 + (100 - std::sqrt(100.0 * 100.0 - 90.0 * 90.0));
    const double newAt = 1000 - oldAt;
    const host::ObjectId wire = GappedWire(10, oldAt - 10, oldAt + 10, L"2000");
    const double widthWas = Settings().hideWidth1;
    Settings().hideWidth1 = 10;
    SetHideSwitch(true);
    Flip({tee.symbol});
    Settings().hideWidth1 = widthWas;
    ASSERT_NEAR(ArcsOf(tee.symbol).at(0)->Center().x, -100, 1e-6) << "the symbol was turned";
    const auto spans = BodySpans(wire);
    ASSERT_EQ(spans.size(), 2u);
    EXPECT_NEAR(spans.front().first, 0, 1e-6);
    EXPECT_NEAR(spans.back().second, 1000, 1e-6);
    // One gap is left, around the new crossing, and the old one is drawn through.
    EXPECT_LT(spans.front().second, newAt);
    EXPECT_GT(spans.back().first, newAt);
    EXPECT_NEAR(spans.back().first - spans.front().second, 20, 1e-6) << "a gap, not a bare split";
    EXPECT_LT(spans.back().first, oldAt - 10) << "the old gap is closed";
}

TEST_F(WiringTeeFlipTest, TheSixPointsPutTheRunBeforeTheBranch)
{
    const DrawnTee tee = DrawTee({0, 0, 0}, 100);
    const auto arcs = ArcsOf(tee.symbol);
    ASSERT_EQ(arcs.size(), 1u);
    const auto six = tarvo::wiring::FindTeePoints(tee.symbol, *arcs[0]);
    ASSERT_TRUE(six);
    const tarvo::wiring::TeeFitPoints fit = tarvo::wiring::TeeFitPointsOf(*six, {0, 0, 0});
    EXPECT_TRUE(fit.runA.IsEqualTo({-1000, 0, 0}));
    EXPECT_TRUE(fit.runB.IsEqualTo({1000, 0, 0}));
    EXPECT_TRUE(fit.branchC.IsEqualTo({0, 1000, 0}));
    // Without the branch piece no points are found.
    (void)RuleComn_eraseAll(tee.branch);
    EXPECT_FALSE(tarvo::wiring::FindTeePoints(tee.symbol, *arcs[0]));
}

}  // namespace
}  // namespace tarvo::testing
