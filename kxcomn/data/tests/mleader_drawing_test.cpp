// Multileader drawing: the record's defaults and corrections, the quarters of the view, the
// placement search around obstacles (mirror directions, lengthening, the fall-back), the
// layout viewport's twist, and the saved drawing.
#include "kxcomn/data/mleader_drawing.h"

#include "kxcomn/data/tests/route_drawing_builder.h"

#include "host/base/text.h"
#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entities/line.h"
#include "host/db/entities/mleader.h"
#include "host/db/entities/mtext.h"
#include "host/db/entities/polyline.h"
#include "host/db/entities/viewport.h"
#include "host/db/open.h"
#include "host/db/symbol_table.h"
#include "host/dxf/dxf_file.h"
#include "host/editor/document.h"
#include "host/editor/document_manager.h"
#include "host/editor/drawing_render.h"
#include "host/editor/sysvars.h"
#include "host/editor/view.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <numbers>

namespace {

using kxcomn::mleader::Placement;
using kxcomn_test::RouteDrawingBuilder;

constexpr double kRoot2 = std::numbers::sqrt2;

// Text "25A" at height 10 is 3 x 8 = 24 wide; with the leader at 45 degrees and length 100 the
// landing is (70.71, 70.71) and the text lies at x 71.3..95.3, y 65.7..75.7 (attached by the
// middle of its top line, 0.625 past the landing).
st_mleaderinfo TextNote()
{
    st_mleaderinfo info;
    KxComn_InitStMleaderInfo(info);
    info.strLayer = L"NOTE";
    info.dAngle = 45;
    info.strText = L"25A";
    info.nContent = 2;
    return info;
}

class MLeaderDrawingTest : public ::testing::Test {
protected:
    MLeaderDrawingTest()
    {
        host::DocumentManager::Get().CloseAll();
        doc = host::DocumentManager::Get().Adopt(host::Database::CreateDefault());
        builder.emplace(doc->GetDatabase());
    }
    ~MLeaderDrawingTest() override
    {
        builder.reset();
        host::DocumentManager::Get().CloseAll();
    }

    host::Database& Db() { return doc->GetDatabase(); }

    host::ObjectId AddToSpace(std::unique_ptr<host::Entity> entity)
    {
        auto space = Db().OpenForWrite<host::BlockRecord>(Db().CurrentSpaceId());
        return space->AppendEntity(std::move(entity)).ValueOr(host::ObjectId{});
    }
    host::ObjectId Square(double x0, double y0, double x1, double y1, bool closed = true)
    {
        auto square = std::make_unique<host::Polyline>();
        for (auto p : {host::Point2d(x0, y0), host::Point2d(x1, y0), host::Point2d(x1, y1),
                       host::Point2d(x0, y1)})
            EXPECT_EQ(square->AddVertexAt(square->NumVerts(), p), host::Status::Ok);
        EXPECT_EQ(square->SetClosed(closed), host::Status::Ok);
        return AddToSpace(std::move(square));
    }

    // Draws and writes down every placement tried.
    host::ObjectId Draw(const host::ObjectIdList& ids, const st_mleaderinfo& info)
    {
        tries.clear();
        return kxcomn::mleader::DrawMLeader(ids, info, &Db(),
                                            [this](const Placement& p) { tries.push_back(p); });
    }

    std::size_t EntityCount()
    {
        auto space = Db().OpenForRead<host::BlockRecord>(Db().CurrentSpaceId());
        return space->EntityIds().size();
    }

    host::Document* doc = nullptr;
    std::optional<RouteDrawingBuilder> builder;
    std::vector<Placement> tries;
};

void ExpectLanding(host::ObjectId id, double x, double y)
{
    auto leader = host::OpenForRead<host::MLeader>(id);
    ASSERT_TRUE(leader);
    const host::Point3d landing = leader->Leaders().at(0).landingPoint;
    EXPECT_NEAR(landing.x, x, 1e-6);
    EXPECT_NEAR(landing.y, y, 1e-6);
}

TEST(MLeaderRecord, InitSetsEveryFieldToItsDefault)
{
    st_mleaderinfo info;
    info.strLayer = L"X";
    info.dAngle = 12;
    info.nColor = 3;
    info.bDogleg = true;
    info.idBlock = host::ObjectId::Make(1, 2);
    info.strReserve[4] = L"spare";
    info.dReserve[0] = 1;
    info.dReserve[9] = 5;
    info.nReserve[0] = 1;
    KxComn_InitStMleaderInfo(info);
    EXPECT_TRUE(info.strLayer.empty());
    EXPECT_EQ(info.dAngle, 0.0);
    EXPECT_EQ(info.nColor, 0);
    EXPECT_FALSE(info.bDogleg);
    EXPECT_TRUE(info.idBlock.IsNull());
    EXPECT_TRUE(info.strReserve[4].empty());
    EXPECT_EQ(info.dReserve[0], 99999.99);
    EXPECT_EQ(info.dReserve[9], 0.0);
    EXPECT_EQ(info.nReserve[0], 0);
}

TEST(MLeaderView, QuarterBoundariesWrapIndexAndSectors)
{
    struct Case {
        double twistDeg;
        std::array<double, 8> bounds;
        int wrapIndex;
        double angle;
        int sector;
    };
    const Case cases[] = {
        // Twist 30: u = 30, B0 = -30 -> 330; the boundaries wrap after B0.
        {30, {330, 0, 60, 90, 150, 180, 240, 270}, 0, 15, 2},
        {30, {330, 0, 60, 90, 150, 180, 240, 270}, 0, 340, 1},
        {30, {330, 0, 60, 90, 150, 180, 240, 270}, 0, 200, 6},
        // No twist: every other boundary repeats, so only the even sectors remain.
        {0, {0, 0, 90, 90, 180, 180, 270, 270}, 0, 45, 2},
        {0, {0, 0, 90, 90, 180, 180, 270, 270}, 0, 135, 4},
        {0, {0, 0, 90, 90, 180, 180, 270, 270}, 0, 225, 6},
        {0, {0, 0, 90, 90, 180, 180, 270, 270}, 0, 315, 8},
        // Twist 100: u = 80, B0 = 260; they wrap after B2 = 350 (B3 = 430 - 360 = 70).
        {100, {260, 340, 350, 70, 80, 160, 170, 250}, 2, 355, 3},
        {100, {260, 340, 350, 70, 80, 160, 170, 250}, 2, 100, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "twist " << c.twistDeg << " angle " << c.angle);
        const auto quarters = kxcomn::mleader::QuartersOfView(c.twistDeg);
        for (std::size_t i = 0; i < 8; ++i)
            EXPECT_NEAR(quarters.bounds[i], c.bounds[i], 1e-9) << "B" << i;
        EXPECT_EQ(quarters.wrapIndex, c.wrapIndex);
        EXPECT_EQ(kxcomn::mleader::SectorOf(c.angle, quarters), c.sector);
    }
}

TEST(MLeaderView, FoldingAttachmentNamesAndTheLengtheningStep)
{
    using namespace kxcomn::mleader;
    EXPECT_EQ(FoldToFirstQuarter(30), 30);
    EXPECT_EQ(FoldToFirstQuarter(100), 80);
    EXPECT_EQ(FoldToFirstQuarter(200), 20);
    EXPECT_EQ(FoldToFirstQuarter(300), 60);

    const std::pair<const wchar_t*, int> names[] = {
        {L"先頭行の上", 0},
        {L"先頭行の中央", 1},
        {L"先頭行の下", 7},
        {L"先頭行に下線", 6},
        {L"文字の中央", 2},
        {L"最終行の中央", 3},
        {L"最終行の下", 4},
        {L"最終行に下線", 5},
        {L"すべての文字に下線", 8},
        {L"", 2},
        {L"上", 2},
    };
    for (const auto& [name, type] : names) {
        SCOPED_TRACE(host::ToUtf8(name));
        EXPECT_EQ(AttachmentOfName(name), type);
    }

    struct Step {
        double step, v, expected;
    };
    const Step steps[] = {
        {30, 45, 30 * kRoot2},  // 30 / sin 45
        {30, 90, 30},          {30, 30, 60},
        {30, 0, 30},      // on a quarter boundary: the plain step, not a division by 0
        {30, 1e-12, 30},  // as good as 0
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(testing::Message() << "v " << s.v);
        EXPECT_NEAR(LengtheningStep(s.step, s.v), s.expected, 1e-9);
    }
}

TEST_F(MLeaderDrawingTest, WithoutObstaclesItIsPlacedAsRequestedWithTheRecordCorrected)
{
    st_mleaderinfo info = TextNote();
    info.dLength = 0;       // 100
    info.dTextHeight = -1;  // 10
    info.nColor = 3;
    const host::ObjectId id = Draw({}, info);
    ASSERT_FALSE(id.IsNull());
    ASSERT_EQ(tries.size(), 1u);
    EXPECT_NEAR(tries[0].angleDeg, 45, 1e-9);
    EXPECT_NEAR(tries[0].length, 100, 1e-9);
    ExpectLanding(id, 100 / kRoot2, 100 / kRoot2);
    auto leader = host::OpenForRead<host::MLeader>(id);
    EXPECT_EQ(leader->TextHeight(), 10);
    EXPECT_EQ(leader->MTextContents(), L"25A");
    EXPECT_EQ(leader->Layer(), L"NOTE");
    EXPECT_EQ(leader->ColorIndex(), 3);
    EXPECT_EQ(leader->OwnerId(), Db().ModelSpaceId());
    auto layers = Db().OpenForRead<host::LayerTable>(Db().LayerTableId());
    EXPECT_TRUE(layers->Has(L"NOTE"));
}

TEST_F(MLeaderDrawingTest, NothingIsDrawnWithoutContent)
{
    struct Case {
        const char* name;
        int content;
        const wchar_t* text;
    };
    const Case cases[] = {{"block content without a block", 0, L"25A"},
                          {"text content without text", 1, L""},
                          {"plain text without text", 2, L""}};
    const std::size_t before = EntityCount();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        st_mleaderinfo info = TextNote();
        info.nContent = c.content;
        info.strText = c.text;
        EXPECT_TRUE(KxComn_drawMLeader({}, info, &Db()).IsNull());
    }
    EXPECT_EQ(EntityCount(), before);
}

TEST_F(MLeaderDrawingTest, LandingGapFollowsTheHorizontalTextRule)
{
    const double own = host::MLeader().LandingGap();
    struct Case {
        const char* name;
        int content;
        const wchar_t* dogleg;
        double reserve;
        double gap;
    };
    const Case cases[] = {
        {"style's own gap", 1, L"水平", 99999.99, own},
        {"gap 2", 1, L"水平", 2.0, 2.0},
        {"vertical dogleg keeps its gap", 1, L"垂直", 2.0, own},
        {"plain text keeps its gap", 2, L"水平", 2.0, own},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        st_mleaderinfo info = TextNote();
        info.nContent = c.content;
        info.strDoglegDir = c.dogleg;
        info.dReserve[0] = c.reserve;
        auto leader = host::OpenForRead<host::MLeader>(KxComn_drawMLeader({}, info, &Db()));
        ASSERT_TRUE(leader);
        EXPECT_EQ(leader->LandingGap(), c.gap);
    }
}

TEST_F(MLeaderDrawingTest, TwistedViewDecidesDoglegAndAlignment)
{
    host::ViewParams view = host::CurrentView();
    view.twistRad = 30 * std::numbers::pi / 180;
    ASSERT_EQ(host::SetCurrentView(view), host::Status::Ok);
    struct Case {
        const char* name;
        double angle;
        const wchar_t* dogleg;
        host::Vector3d direction;
        host::MLeaderTextAlignment alignment;
    };
    const Case cases[] = {
        // 45 - 30 = 15 lies in sector 2: right and up.
        {"horizontal, right and up",
         45,
         L"水平",
         {1 / kRoot2, 1 / kRoot2, 0},
         host::MLeaderTextAlignment::Left},
        {"vertical, up", 45, L"垂直", {1, 0, 0}, host::MLeaderTextAlignment::Left},
        // 200 - 30 = 170 lies in sector 5 (150..180): left and down.
        {"horizontal, left and down",
         200,
         L"水平",
         {-1 / kRoot2, -1 / kRoot2, 0},
         host::MLeaderTextAlignment::Right},
        {"vertical, down", 200, L"垂直", {-1, 0, 0}, host::MLeaderTextAlignment::Right},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        st_mleaderinfo info = TextNote();
        info.nContent = 1;
        info.dAngle = c.angle;
        info.strDoglegDir = c.dogleg;
        auto leader = host::OpenForRead<host::MLeader>(KxComn_drawMLeader({}, info, &Db()));
        ASSERT_TRUE(leader);
        const host::Vector3d d = leader->Leaders().at(0).doglegDirection;
        EXPECT_NEAR(d.x, c.direction.x, 1e-9);
        EXPECT_NEAR(d.y, c.direction.y, 1e-9);
        EXPECT_EQ(leader->TextAlignment(), c.alignment);
    }
}

TEST_F(MLeaderDrawingTest, ContentInsideOrAcrossAnOutlineIsAnOverlap)
{
    // The note's text at 45 degrees spans x 71.3..95.3, y 65.7..75.7; at the mirror direction
    // 135 it spans x -69.4..-45.4 and is clear of everything below.
    struct Case {
        const char* name;
        std::function<host::ObjectId()> obstacle;
        std::size_t tries;
    };
    const Case cases[] = {
        {"closed outline around the text", [&] { return Square(50, 50, 150, 150); }, 2},
        {"open outline around the text: its chain closes",
         [&] { return Square(50, 50, 150, 150, false); }, 2},
        {"outline across the text", [&] { return Square(80, 0, 150, 150); }, 2},
        {"outline beside the text", [&] { return Square(100, 0, 150, 150); }, 1},
        {"line across the text",
         [&] {
             return AddToSpace(
                 std::make_unique<host::Line>(host::Point3d(60, 70, 0), host::Point3d(120, 70, 0)));
         },
         2},
        {"line beside the text",
         [&] {
             return AddToSpace(
                 std::make_unique<host::Line>(host::Point3d(60, 90, 0), host::Point3d(120, 90, 0)));
         },
         1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const host::ObjectId obstacle = c.obstacle();
        const host::ObjectId id = Draw({obstacle}, TextNote());
        ASSERT_FALSE(id.IsNull());
        EXPECT_EQ(tries.size(), c.tries);
        const double x = c.tries == 1 ? 100 / kRoot2 : -100 / kRoot2;
        ExpectLanding(id, x, 100 / kRoot2);
    }
}

TEST_F(MLeaderDrawingTest, TheLeaderLineIsKeptOffTextsWhenAsked)
{
    // "PIPE" at height 5 centred on (30, 30) spans x 22..38, y 27.5..32.5: the 45 degree leader
    // crosses it, the note's text does not.
    auto label = std::make_unique<host::MText>(host::Point3d(30, 30, 0), L"PIPE", 5);
    ASSERT_EQ(label->SetAttachment(host::MTextAttachment::MiddleCenter), host::Status::Ok);
    const host::ObjectId text = AddToSpace(std::move(label));
    for (bool check : {false, true}) {
        SCOPED_TRACE(check ? "leader checked" : "leader not checked");
        st_mleaderinfo info = TextNote();
        info.bCheckLeaderLine = check;
        ASSERT_FALSE(Draw({text}, info).IsNull());
        EXPECT_EQ(tries.size(), check ? 2u : 1u);
    }
}

TEST_F(MLeaderDrawingTest, ACoveringObstacleWalksTheMirrorDirectionsThenFallsBack)
{
    // Every placement lies inside this square; the text is 10 high, so the leader grows by
    // 3 x 10 / sin 45 after each cycle of four.
    const host::ObjectId cover = Square(-5000, -5000, 5000, 5000);
    const host::ObjectId gone = host::ObjectId::Make(99999, 1);  // cannot be opened: skipped
    const host::ObjectId id = Draw({gone, cover}, TextNote());
    ASSERT_FALSE(id.IsNull());
    ASSERT_EQ(tries.size(), 101u);  // the request, 99 alternatives, the request again
    const double step = 30 * kRoot2;
    const Placement expected[] = {{45, 100},         {135, 100},        {225, 100},
                                  {315, 100},        {45, 100 + step},  {135, 100 + step},
                                  {225, 100 + step}, {315, 100 + step}, {45, 100 + 2 * step}};
    for (std::size_t i = 0; i < std::size(expected); ++i) {
        SCOPED_TRACE(testing::Message() << "try " << i);
        EXPECT_NEAR(tries[i].angleDeg, expected[i].angleDeg, 1e-9);
        EXPECT_NEAR(tries[i].length, expected[i].length, 1e-9);
    }
    // Try 99 is the 24th cycle's last direction (99 = 4 x 24 + 3), then the request is back.
    EXPECT_NEAR(tries[99].angleDeg, 315, 1e-9);
    EXPECT_NEAR(tries[99].length, 100 + 24 * step, 1e-6);
    EXPECT_NEAR(tries[100].angleDeg, 45, 1e-9);
    EXPECT_NEAR(tries[100].length, 100, 1e-9);
    ExpectLanding(id, 100 / kRoot2, 100 / kRoot2);
}

TEST_F(MLeaderDrawingTest, TheLeaderGrowsUntilItsContentLeavesTheObstacle)
{
    // A square of +-120 about the base holds the text in all four directions at length 100.
    const host::ObjectId box = Square(-120, -120, 120, 120);
    struct Case {
        const char* name;
        double angle;
        std::vector<Placement> tries;
        double x, y;
    };
    const Case cases[] = {
        // v = 45: the step 100 grows by 100 / sin 45.
        {"v 45",
         45,
         {{45, 100}, {135, 100}, {225, 100}, {315, 100}, {45, 100 + 100 * kRoot2}},
         (100 + 100 * kRoot2) / kRoot2,
         (100 + 100 * kRoot2) / kRoot2},
        // v = 0 lies on a quarter boundary: the mirror images are 0 and 180 only, and the leader
        // grows by the plain step where the sine would be 0.
        {"v 0", 0, {{0, 100}, {180, 100}, {0, 100}, {180, 100}, {0, 200}}, 200, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        st_mleaderinfo info = TextNote();
        info.dAngle = c.angle;
        info.dLengthStep = 100;
        const host::ObjectId id = Draw({box}, info);
        ASSERT_FALSE(id.IsNull());
        ASSERT_EQ(tries.size(), c.tries.size());
        for (std::size_t i = 0; i < tries.size(); ++i) {
            SCOPED_TRACE(testing::Message() << "try " << i);
            EXPECT_NEAR(tries[i].angleDeg, c.tries[i].angleDeg, 1e-9);
            EXPECT_NEAR(tries[i].length, c.tries[i].length, 1e-9);
        }
        ExpectLanding(id, c.x, c.y);
    }
}

TEST_F(MLeaderDrawingTest, ALongObstacleListMeetsWhatAShortOneMeets)
{
    // A long list is searched through the space's index: far squares are never met, a near one
    // is, and a hidden one, which the index does not hold, is asked directly.
    const host::ObjectId box = Square(-120, -120, 120, 120);
    host::ObjectIdList far;
    for (int i = 0; i < 100; ++i)
        far.push_back(Square(1000 + 30 * i, 1000, 1010 + 30 * i, 1010));
    st_mleaderinfo info = TextNote();
    info.dLengthStep = 100;
    ASSERT_FALSE(Draw({box}, info).IsNull());
    const std::vector<Placement> alone = tries;
    ASSERT_EQ(alone.size(), 5u);

    host::ObjectIdList many = far;
    many.push_back(box);
    ASSERT_FALSE(Draw(many, info).IsNull());
    EXPECT_EQ(tries.size(), alone.size());
    ASSERT_FALSE(Draw(far, info).IsNull());
    EXPECT_EQ(tries.size(), 1u) << "only far squares: placed as asked";

    ASSERT_EQ(Db().OpenForWrite<host::Entity>(box)->SetVisible(false), host::Status::Ok);
    ASSERT_FALSE(Draw(many, info).IsNull());
    EXPECT_EQ(tries.size(), alone.size()) << "a hidden obstacle still counts";
}

TEST_F(MLeaderDrawingTest, RotatedRequestFallsBackToItsRotatedDirection)
{
    const host::ObjectId cover = Square(-5000, -5000, 5000, 5000);
    st_mleaderinfo info = TextNote();
    info.dRotation = 30;  // the leader is built at 45 and turned to 75
    const host::ObjectId id = Draw({cover}, info);
    ASSERT_EQ(tries.size(), 101u);
    EXPECT_NEAR(tries.front().angleDeg, 75, 1e-9);
    // U = 75 - 30 = 45 -> X = 180 - 45 = 135, turned by 30 again.
    EXPECT_NEAR(tries[1].angleDeg, 165, 1e-9);
    EXPECT_NEAR(tries.back().angleDeg, 75, 1e-9);
    EXPECT_NEAR(tries.back().length, 100, 1e-9);
    const double a = 75 * std::numbers::pi / 180;
    ExpectLanding(id, 100 * std::cos(a), 100 * std::sin(a));
}

TEST_F(MLeaderDrawingTest, BlockContentIsMeasuredWithoutTheArrowBlock)
{
    // A 10 x 20 block as content and a user arrow block: the arrowhead is not content, so the
    // content is 20 high and the leader grows by 3 x 20 / sin 45.
    auto makeBlock = [&](const wchar_t* name, double w, double h) {
        auto table = Db().OpenForWrite<host::BlockTable>(Db().BlockTableId());
        auto block = table->Add(std::make_unique<host::BlockRecord>(name));
        EXPECT_TRUE(block);
        auto definition = Db().OpenForWrite<host::BlockRecord>(*block);
        auto outline = std::make_unique<host::Polyline>();
        for (auto p :
             {host::Point2d(0, 0), host::Point2d(w, 0), host::Point2d(w, h), host::Point2d(0, h)})
            outline->AddVertexAt(outline->NumVerts(), p);
        outline->SetClosed(true);
        EXPECT_TRUE(definition->AppendEntity(std::move(outline)));
        return *block;
    };
    st_mleaderinfo info = TextNote();
    info.nContent = 0;
    info.idBlock = makeBlock(L"VALVE", 10, 20);
    info.strArrow = L"ユーザ矢印";
    info.idArrow = makeBlock(L"MYARROW", 1, 1);
    info.dArrowSize = 30;  // a large arrow: with it, the content would reach down to the base
    const host::ObjectId cover = Square(-5000, -5000, 5000, 5000);
    const host::ObjectId id = Draw({cover}, info);
    ASSERT_FALSE(id.IsNull());
    ASSERT_GT(tries.size(), 4u);
    EXPECT_NEAR(tries[4].length, 100 + 60 * kRoot2, 1e-6);
    auto leader = host::OpenForRead<host::MLeader>(id);
    EXPECT_EQ(leader->ArrowBlockId(), info.idArrow);
    EXPECT_EQ(leader->BlockContentId(), info.idBlock);

    // The 30 long arrowhead lies in this square about the base, the block far from it: clear.
    const host::ObjectId aroundBase = Square(-60, -60, 5, 5);
    ASSERT_FALSE(Draw({aroundBase}, info).IsNull());
    EXPECT_EQ(tries.size(), 1u);
}

TEST_F(MLeaderDrawingTest, OtherMultileadersAndTheirLeaderLines)
{
    // The first note from the origin at 45; the second from (100, 0) at 135 crosses its leader
    // at (50, 50) while their texts stay apart.
    const host::ObjectId first = KxComn_drawMLeader({}, TextNote(), &Db());
    ASSERT_FALSE(first.IsNull());
    struct Case {
        const char* name;
        int crossing;
        std::size_t tries;
        double angle;
    };
    const Case cases[] = {{"crossing leaders allowed", 0, 1, 135},
                          {"crossing leaders refused", 1, 2, 225}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        st_mleaderinfo info = TextNote();
        info.ptBase = {100, 0, 0};
        info.dAngle = 135;
        info.nReserve[0] = c.crossing;
        const host::ObjectId id = Draw({first}, info);
        ASSERT_FALSE(id.IsNull());
        EXPECT_EQ(tries.size(), c.tries);
        EXPECT_NEAR(tries.back().angleDeg, c.angle, 1e-9);
    }
    // A note whose text would lie on the first one's text moves on.
    st_mleaderinfo same = TextNote();
    same.ptBase = {5, 0, 0};
    const host::ObjectId id = Draw({first}, same);
    ASSERT_FALSE(id.IsNull());
    EXPECT_EQ(tries.size(), 2u);
    EXPECT_NEAR(tries.back().angleDeg, 135, 1e-9);
}

TEST_F(MLeaderDrawingTest, RoutePiecesAreOutlinedAlongTheirLength)
{
    // A slanted piece from (50, 130) to (130, 50) passes above the note's text (x + y <= 171
    // there); its axis-aligned box would hold the text. Equipment of the same shape is
    // outlined by that box.
    struct Case {
        const char* name;
        const wchar_t* part;
        host::Point3d a, b;
        std::size_t tries;
    };
    const Case cases[] = {
        {"slanted piece clear of the text", L"RT-101", {50, 130, 0}, {130, 50, 0}, 1},
        {"equipment boxing the text", L"KK-101", {50, 130, 0}, {130, 50, 0}, 2},
        {"level piece across the text", L"RT-102", {0, 70, 0}, {200, 70, 0}, 2},
        {"level piece below the text", L"RT-103", {0, 40, 0}, {200, 40, 0}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const host::ObjectId part = builder->Piece(c.part, c.a, c.b, 1);
        const host::ObjectId id = Draw({part}, TextNote());
        ASSERT_FALSE(id.IsNull());
        EXPECT_EQ(tries.size(), c.tries);
    }
}

TEST_F(MLeaderDrawingTest, LayoutViewportTwistIsZeroDuringTheCallAndRestoredAfter)
{
    ASSERT_EQ(Db().SetHeaderVar(L"TILEMODE", host::CodedValue{70, std::int16_t(0)}),
              host::Status::Ok);
    ASSERT_EQ(host::SetVarInt(L"CVPORT", 2), host::Status::Normal);
    auto viewport = std::make_unique<host::Viewport>(host::Point3d(100, 100, 0), 200, 150);
    ASSERT_EQ(viewport->SetNumber(2), host::Status::Ok);
    ASSERT_EQ(viewport->SetTwistRad(0.5), host::Status::Ok);
    const host::ObjectId vp = AddToSpace(std::move(viewport));
    auto twist = [&] { return host::OpenForRead<host::Viewport>(vp)->TwistRad(); };

    double during = -1;
    const host::ObjectId drawn = kxcomn::mleader::DrawMLeader(
        {}, TextNote(), &Db(), [&](const Placement&) { during = twist(); });
    ASSERT_FALSE(drawn.IsNull());
    EXPECT_EQ(during, 0.0);
    EXPECT_EQ(twist(), 0.5);
    EXPECT_EQ(host::OpenForRead<host::MLeader>(drawn)->OwnerId(), Db().PaperSpaceId());

    st_mleaderinfo empty = TextNote();
    empty.strText.clear();
    EXPECT_TRUE(KxComn_drawMLeader({}, empty, &Db()).IsNull());
    EXPECT_EQ(twist(), 0.5);

    // A viewport someone else has open cannot be straightened: nothing is drawn.
    const std::size_t before = EntityCount();
    {
        auto held = host::OpenForRead<host::Viewport>(vp);
        ASSERT_TRUE(held);
        EXPECT_TRUE(KxComn_drawMLeader({}, TextNote(), &Db()).IsNull());
    }
    EXPECT_EQ(EntityCount(), before);
    EXPECT_EQ(twist(), 0.5);
}

TEST_F(MLeaderDrawingTest, SavedDrawingKeepsThePlacedNoteAndShowsIt)
{
    // The diagonal dogleg of 8 takes the text (middle attached) to y 71.4..81.4, across the pipe.
    const host::ObjectId pipe = builder->Piece(L"RT-201", {0, 78, 0}, {200, 78, 0}, 1);
    st_mleaderinfo info = TextNote();
    info.nContent = 1;
    info.bDogleg = true;
    info.dDoglegLength = 8;
    info.strDoglegDir = L"水平";
    info.strArrow = L"Dot";
    info.dArrowSize = 4;
    const host::ObjectId id = KxComn_drawMLeader({pipe}, info, &Db());
    ASSERT_FALSE(id.IsNull());

    const std::filesystem::path dir = std::filesystem::path(KX_TEST_OUTPUT_DIR) / "mleader_drawing";
    std::filesystem::create_directories(dir);
    const std::filesystem::path file = dir / "placed_note.dxf";
    ASSERT_EQ(host::dxf::Write(Db(), file).status(), host::Status::Ok);
    auto reread = host::dxf::Read(file);
    ASSERT_TRUE(reread);
    auto space = reread->db.OpenForRead<host::BlockRecord>(reread->db.ModelSpaceId());
    int notes = 0;
    for (host::ObjectId entity : space->EntityIds()) {
        auto note = reread->db.OpenForRead<host::MLeader>(entity);
        if (!note)
            continue;
        ++notes;
        // Moved off the pipe to the mirror direction 135.
        const host::Point3d landing = note->Leaders().at(0).landingPoint;
        EXPECT_NEAR(landing.x, -100 / kRoot2, 1e-6);
        EXPECT_NEAR(landing.y, 100 / kRoot2, 1e-6);
        EXPECT_EQ(note->MTextContents(), L"25A");
        EXPECT_EQ(note->Layer(), L"NOTE");
    }
    EXPECT_EQ(notes, 1);

    host::DrawingPicture picture;
    picture.window = host::Extents2d(host::Point2d(-150, -20), host::Point2d(220, 150));
    const std::filesystem::path png = dir / "placed_note.png";
    ASSERT_EQ(host::RenderDrawing(Db(), picture, png), host::Status::Ok);
    EXPECT_GT(std::filesystem::file_size(png), 0u);
}

}  // namespace
