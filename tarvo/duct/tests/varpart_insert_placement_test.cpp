// A variable fitting cut into picked duct pieces end to end: the placed reference, its records,
// its route group and the pieces rebuilt to end at it; the pick rules and piece order of the
// codes that pick more than two pieces or mix shapes.
#include "common_settings_name.h"
#include "duct_route_builder.h"
#include "tarvo/annotation/part_picks.h"
#include "tarvo/app/tests/route_drawing_fixture.h"
#include "tarvo/duct/core/attr_items.h"
#include "tarvo/duct/core/part_classification.h"
#include "tarvo/duct/params/fitting_kind.h"
#include "tarvo/duct/parts/duct_para_value.h"
#include "tarvo/duct/parts/duct_part_state.h"
#include "tarvo/duct/parts/insertion_geometry.h"
#include "tarvo/duct/parts/route_insertion.h"
#include "tarvo/duct/parts/size_rules.h"

#include "hostutil/xdata.h"
#include "kxcomn/data/route/route_connection_queries.h"

#include "host/base/format.h"
#include "host/base/numbers.h"
#include "host/base/text.h"
#include "host/db/block_record.h"
#include "host/db/entities/block_reference.h"
#include "host/db/open.h"
#include "host/editor/redraw.h"
#include "host/ui/input_events.h"
#include "host/ui/input_queue.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <numbers>
#include <optional>
#include <string>
#include <vector>

namespace tarvo::testing::insert_placement {
namespace {

namespace fs = std::filesystem;
using duct::InsertionPiece;

std::wstring TableText(const wchar_t* name)
{
    std::wstring text;
    (void)DuctParts_GetTableSize(name, text);
    return text;
}

host::StringList Records(host::ObjectId id, const wchar_t* app)
{
    host::StringList list;
    (void)ApiComn_extractAttributesArrayID(id, app, &list, false);
    return list;
}

class VarPartInsertPlacementTest : public tarvo::testing::RouteDrawingTest {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(RouteDrawingTest::SetUp());
        ducts = std::make_unique<tarvo_test::DuctRouteBuilder>(doc->GetDatabase());
        duct::ResetDuctPartState();
        fs::copy(fs::path(KX_SOURCE_ROOT) / "data" / "Parts" / "経路部品",
                 Installation() / "Parts" / "経路部品", fs::copy_options::recursive);
        UseSettingsText("");
        settingsName.emplace();  // the attribute tables find the parts folder by it
    }
    void TearDown() override
    {
        settingsName.reset();
        duct::ResetDuctPartState();
        ducts.reset();
        RouteDrawingTest::TearDown();
    }
    // The state of the sample LJD120 elbow in view type, as the parts dialog leaves it.
    void ChooseSampleElbow(int type)
    {
        auto& state = duct::PartState();
        state.partTablePath = host::FromUtf8(
            (Installation() / "Parts" / "経路部品" / "ダクト継手" / "可変継手" / "LJD120.csv").native());
        ASSERT_EQ(duct::LoadSizeTable(state.partTablePath), 0);
        state.programCode = L"LJD120";
        state.representationType = type;
        state.fittingKind = DuctParts_GetFittingKind(L"LJD120");
        state.armCount = DuctParts_GetArmCount(L"LJD120");
        state.shapeFlag = duct::ReadPartShapeFlag(state.partTablePath);
    }
    static void Pick(host::ObjectId id)
    {
        host::InputQueue::Get().Push(host::PickByHandle{{id.GetHandle().ToText()}});
    }
    // The model-space duct pieces ("RT" parts) and the other references.
    std::vector<host::ObjectId> References(bool pieces)
    {
        std::vector<host::ObjectId> found;
        auto space = host::OpenForRead<host::BlockRecord>(Db().ModelSpaceId());
        for (const host::ObjectId id : space->EntityIds()) {
            auto reference = host::OpenForRead<host::BlockReference>(id);
            if (reference && host::StartsWithCaseless(duct::PartNameOf(id), L"RT") == pieces)
                found.push_back(id);
        }
        return found;
    }
    std::unique_ptr<tarvo_test::DuctRouteBuilder> ducts;
    std::optional<CommonSettingsName> settingsName;
};

TEST_F(VarPartInsertPlacementTest, AnElbowCutIntoTwoPiecesSitsAtTheirCornerTurnedByWholeDegrees)
{
    ASSERT_NO_FATAL_FAILURE(ChooseSampleElbow(1));
    // Piece 0 runs at about 89.6 degrees up to below the corner (0,0); piece 1 leaves east.
    const host::ObjectId p0 = ducts->DuctPiece(L"RT-D01", {-7, -1000, 0}, {-1.4, -200, 0}, 400,
                                               300, 1800);
    const host::ObjectId p1 =
        ducts->DuctPiece(L"RT-D02", {200, 0, 0}, {1200, 0, 0}, 400, 300, 1800);
    const host::ObjectId group = ducts->Group(L"RTGR00001", {p0, p1});
    const host::StringList link0 = Records(p0, L"KX_LINK");
    ASSERT_FALSE(link0.empty());
    Pick(p0);
    Pick(p1);

    ASSERT_EQ(DuctParts_InsertIntoRoutes(), 0);
    EXPECT_TRUE(host::InputQueue::Get().IsEmpty());
    EXPECT_TRUE(host::HighlightedEntities().empty());
    const std::vector<host::ObjectId> placed = References(false);
    ASSERT_EQ(placed.size(), 1u);
    const host::ObjectId fitting = placed[0];
    {
        auto reference = host::OpenForRead<host::BlockReference>(fitting);
        ASSERT_TRUE(reference);
        EXPECT_TRUE(host::StartsWithCaseless(duct::PartNameOf(fitting), L"RBL"));
        EXPECT_DOUBLE_EQ(reference->RotationRad(), std::numbers::pi / 2.0);
        EXPECT_NEAR(reference->Position().DistanceTo({0, 0, 0}), 0.0, 1e-9);
    }
    // The list keeps the measured angle; the size table the measured bend.
    std::wstring angle;
    ASSERT_EQ(DuctParts_GetDuctParaValue(fitting, angle, L"複線角度:"), 0);
    EXPECT_NEAR(host::WtoF(angle), 89.599, 1e-3);
    EXPECT_NEAR(host::WtoF(TableText(L"A2")), 89.599, 1e-3);

    // Three records: the template's attributes with piece 0's level, piece 0's link, the list.
    std::wstring level;
    DuctCore_GetAttrValue(fitting, L"S401", level);
    EXPECT_EQ(level, L"1800");
    std::wstring partName;
    DuctCore_GetAttrValue(fitting, L"SPNM", partName);
    EXPECT_EQ(partName, L"ダクト継手\\可変継手\\LJD120");

    EXPECT_EQ(Records(fitting, L"KX_LINK"), link0);
    EXPECT_FALSE(Records(fitting, L"KX_DUCTPARA").empty());

    // The fitting joins the pieces' group, and the pieces now end at its two ports.
    EXPECT_EQ(RuleComn_getGroupID(fitting, 2), group);
    host::Point3d port1;
    host::Point3d port2;
    ASSERT_EQ(GetPartEndPoints(fitting, port1, port2), 0);
    const std::vector<host::ObjectId> pieces = References(true);
    ASSERT_EQ(pieces.size(), 2u);
    for (const host::Point3d& port : {port1, port2}) {
        SCOPED_TRACE(host::ToUtf8(host::Format(L"port %g,%g", port.x, port.y)));
        int meeting = 0;
        for (const host::ObjectId piece : pieces) {
            host::Point3d a;
            host::Point3d b;
            ASSERT_EQ(GetPartEndPoints(piece, a, b), 0);
            if (a.DistanceTo(port) < 0.05 || b.DistanceTo(port) < 0.05)
                ++meeting;
            EXPECT_EQ(RuleComn_getGroupID(piece, 2), group);
        }
        EXPECT_EQ(meeting, 1);
    }
}


TEST_F(VarPartInsertPlacementTest, AReducingJointTakesARectangularPieceFirstAndARoundOneNext)
{
    auto& state = duct::PartState();
    state.programCode = L"LJD111";
    state.fittingKind = DuctParts_GetFittingKind(L"LJD111");
    state.armCount = 2;
    state.shapeFlag = 1;
    state.sizeTable = {{L"", L"P111", L"角丸"}};
    for (const wchar_t* name : {L"W1", L"H1", L"D2"})
        state.sizeTable.push_back({name, L"0", L"1"});
    const host::ObjectId rect = ducts->DuctPiece(L"RT-D01", {0, 0, 0}, {800, 0, 0}, 500, 250, 2500);
    const host::ObjectId rect2 =
        ducts->DuctPiece(L"RT-D02", {1200, 0, 0}, {2000, 0, 0}, 600, 300, 2500);
    const host::ObjectId round = ducts->Piece(L"RT-D03", {1300, 0, 0}, {2100, 0, 0}, 2,
                                              {{L"S016", L"MARU"}, {L"S120", L"250"},
                                               {L"S401", L"2500"}});
    Pick(round);  // refused: the first piece has the part's shape
    Pick(rect);
    Pick(rect2);  // refused: the second piece has the other shape
    Pick(round);
    (void)DuctParts_InsertIntoRoutes();
    EXPECT_TRUE(host::InputQueue::Get().IsEmpty());
    EXPECT_TRUE(host::HighlightedEntities().empty());
    EXPECT_EQ(TableText(L"W1"), L"500");
    EXPECT_EQ(TableText(L"H1"), L"250");
    EXPECT_EQ(TableText(L"D2"), L"250");
}

InsertionPiece PieceAt(host::Point3d a, host::Point3d b, int tag)
{
    return {{}, a, {b.x, b.y, static_cast<double>(tag)}};
}

TEST(VarPartInsertOrder, TeesAndCrossesPutTheirBranchesInTheOrderTheViewExpects)
{
    // Piece 0 comes from the west into J (1000,0); N leaves north, S south, E east. The z of a
    // piece's second point tags it.
    const InsertionPiece west = PieceAt({0, 0, 0}, {800, 0, 0}, 0);
    const InsertionPiece fromEast = PieceAt({2000, 0, 0}, {1200, 0, 0}, 0);
    const InsertionPiece north = PieceAt({1000, 200, 0}, {1000, 1000, 0}, 1);
    const InsertionPiece south = PieceAt({1000, -200, 0}, {1000, -1000, 0}, 2);
    const InsertionPiece east = PieceAt({1200, 0, 0}, {2000, 0, 0}, 3);
    struct Case {
        const char* what;
        const wchar_t* code;
        int type;
        std::vector<InsertionPiece> picked;
        std::vector<int> order;  // tags after ordering
    };
    const Case cases[] = {
        {"LJD150 odd: north before south swaps", L"LJD150", 1, {west, north, south}, {0, 2, 1}},
        {"LJD150 even: north before south stays", L"LJD150", 2, {west, north, south}, {0, 1, 2}},
        {"LJD150 odd: south before north stays", L"LJD150", 3, {west, south, north}, {0, 2, 1}},
        {"LJD150 even: south before north swaps", L"LJD150", 4, {west, south, north}, {0, 1, 2}},
        {"LJD170 odd: pieces 1 and 3 swap", L"LJD170", 1, {west, north, east, south},
         {0, 2, 3, 1}},
        {"LJD170 even: kept", L"LJD170", 2, {west, north, east, south}, {0, 1, 3, 2}},
        {"LJD151 from the west: north before south swaps", L"LJD151", 1, {west, north, south},
         {0, 2, 1}},
        {"LJD151 from the west, either view", L"LJD151", 2, {west, north, south}, {0, 2, 1}},
        {"LJD151 from the west: south before north stays", L"LJD151", 1, {west, south, north},
         {0, 2, 1}},
        {"LJD151 from the east: north before south stays", L"LJD151", 1,
         {fromEast, north, south}, {0, 1, 2}},
        {"LJD151 from the east: south before north swaps", L"LJD151", 1,
         {fromEast, south, north}, {0, 1, 2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<InsertionPiece> pieces = c.picked;
        const host::Point3d j = duct::PlaceJunction(pieces, c.code, 1, c.type, 0.0);
        EXPECT_NEAR(j.x, 1000.0, 1e-9);
        EXPECT_NEAR(j.y, 0.0, 1e-9);
        ASSERT_EQ(pieces.size(), c.order.size());
        for (std::size_t i = 0; i < pieces.size(); ++i)
            EXPECT_EQ(static_cast<int>(pieces[i].second.z), c.order[i]) << "position " << i;
    }
}

}  // namespace
}  // namespace tarvo::testing::insert_placement
