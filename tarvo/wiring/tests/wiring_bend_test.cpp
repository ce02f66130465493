// The wiring bends: the fillet whose radius shrinks by the configured step until 5 units of each
// line stay outside it, the joint that puts such a bend where two pieces meet, and the piece
// rebuild that keeps the old piece's linetype scale on a locked layer.
#include "route_drawing_fixture.h"
#include "tarvo/wiring/wiring_arc_joint.h"
#include "tarvo/wiring/wiring_fillet.h"
#include "tarvo/wiring/wiring_piece_rebuild.h"

#include "hostutil/xdata.h"
#include "hostutil/xdata_core.h"
#include "kxcomn/data/attribute_data.h"
#include "kxcomn/data/route/route_line_blocks.h"

#include "host/db/block_record.h"
#include "host/db/entities/arc.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/line.h"
#include "host/db/layer_record.h"
#include "host/db/open.h"
#include "host/db/symbol_table.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace tarvo::testing {
namespace {

namespace esg = kxcomn::esg;

constexpr wchar_t kBendTestLink[] = L"3|電灯コンセント|電灯|天井隠ぺい|VVF|";

class WiringBendTest : public RouteDrawingTest {
protected:
    void SetUp() override
    {
        RouteDrawingTest::SetUp();
        UseSettingsText("");
    }
    // A wiring piece from a to b with its link and records.
    host::ObjectId Wire(host::Point3d a, host::Point3d b)
    {
        const host::ObjectId piece =
            builder->Piece(L"RT-W", a, b, std::nullopt, {{L"S401", L"2400"}, {L"S304", L"1000"}});
        const host::StringList link{kBendTestLink};
        EXPECT_EQ(ApiComn_appendAttributesArray(piece, L"KX_LINK", &link, false), 0);
        return piece;
    }
    static bool IsErased(host::ObjectId id)
    {
        auto entity = host::OpenForRead<host::Entity>(id, true);
        return entity && entity->IsErased();
    }
    // The radius of the arc drawn by the bend block.
    static std::optional<double> BendRadius(host::ObjectId bend)
    {
        auto reference = host::OpenForRead<host::BlockReference>(bend);
        if (!reference)
            return std::nullopt;
        auto block = host::OpenForRead<host::BlockRecord>(reference->BlockRecordId());
        for (const host::ObjectId id : block->EntityIds())
            if (auto arc = host::OpenForRead<host::Arc>(id); arc && arc->Layer() == L"0")
                return arc->Radius();
        return std::nullopt;
    }
};

// Two legs at right angles meeting at the origin: along -x and up +y.
struct Corner {
    esg::Line first, second;
};
Corner RightAngle(double legs)
{
    return {{{-legs, 0}, {0, 0}}, {{0, 0}, {0, legs}}};
}

TEST_F(WiringBendTest, TheRadiusShrinksByTheConfiguredStepUntilBothLegsStayOutside)
{
    struct Case {
        const char* what;
        const char* option;
        double legs;
        double radius;
    };
    const Case cases[] = {
        {"long legs keep the radius", "", 1000, 150},
        {"short legs shrink it in steps of 5", "", 100, 95},
        {"a step of 10 shrinks it to 90", "配線曲がり調整値=10", 100, 90},
        {"a step of 0 counts as 5", "配線曲がり調整値=0", 100, 95},
        {"a negative step counts as 5", "配線曲がり調整値=-10", 100, 95},
        {"a text counts as 5", "配線曲がり調整値=abc", 100, 95},
        {"a step of 25 from 150 lands on 75", "配線曲がり調整値=25", 100, 75},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        UseSettingsText("", c.option);
        const Corner corner = RightAngle(c.legs);
        double radius = 150;
        esg::Arcs arc{};
        esg::Line first{}, second{};
        ASSERT_EQ(FilletWithShrinkingRadius({-10, 10}, corner.first, corner.second, radius, arc,
                                            first, second),
                  0);
        EXPECT_DOUBLE_EQ(radius, c.radius);
        EXPECT_NEAR(arc.radius, c.radius, 1e-9);
        EXPECT_NEAR(arc.center.x, -c.radius, 1e-6);
        EXPECT_NEAR(arc.center.y, c.radius, 1e-6);
    }
}

TEST_F(WiringBendTest, NoFilletForNegativeRadiiLinesInLineOrLegsTooShort)
{
    struct Case {
        const char* what;
        esg::Line first, second;
        double radius;
        int result;
    };
    const Case cases[] = {
        {"a negative radius", RightAngle(1000).first, RightAngle(1000).second, -1, -1},
        {"lines in line", {{0, 0}, {100, 0}}, {{100, 0}, {200, 0}}, 150, 1},
        {"legs of 4 leave nothing outside", RightAngle(4).first, RightAngle(4).second, 150, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        double radius = c.radius;
        esg::Arcs arc{};
        esg::Line first{}, second{};
        EXPECT_EQ(FilletWithShrinkingRadius({-1, 1}, c.first, c.second, radius, arc, first, second),
                  c.result);
        EXPECT_EQ(radius, c.radius) << "the radius is left as it was";
    }
}

TEST_F(WiringBendTest, PiecesAtRightAnglesMeetAtABendThatTakesTheFirstPiecesRecords)
{
    const host::ObjectId first = Wire({0, 0, 0}, {1000, 0, 0});
    const host::ObjectId second = Wire({1000, 0, 0}, {1000, 1000, 0});
    builder->Group(L"*", {first, second});
    const wiring::ArcJoint joint = wiring::JoinPiecesWithArc(first, second, 150);
    ASSERT_FALSE(joint.bend.IsNull());
    EXPECT_EQ(joint.radius, 150);
    EXPECT_NEAR(BendRadius(joint.bend).value_or(0), 150, 1e-9);
    EXPECT_EQ(hostutil::XDataStrings(joint.bend, L"KX_LINK")->front(), kBendTestLink);
    EXPECT_EQ(CAttributeData().GetValueAttID(joint.bend, L"S304"), L"-");
    EXPECT_EQ(CAttributeData().GetValueAttID(joint.bend, L"S401"), L"2400");
    EXPECT_TRUE(IsErased(first));
    EXPECT_TRUE(IsErased(second));
    // Each piece was rebuilt to end where the bend begins.
    ASSERT_EQ(joint.rebuilt.size(), 2u);
    std::vector<host::Point3d> ends;
    for (const host::ObjectId piece : joint.rebuilt) {
        host::Point3d start, end;
        ASSERT_EQ(RuleComn_rootPoint(piece, start, end, false), 0);
        ends.push_back(start);
        ends.push_back(end);
        EXPECT_EQ(hostutil::XDataStrings(piece, L"KX_LINK")->front(), kBendTestLink);
    }
    const auto touches = [&](host::Point3d p) {
        return std::any_of(ends.begin(), ends.end(),
                           [&](const host::Point3d& e) { return e.DistanceTo(p) < 1e-6; });
    };
    EXPECT_TRUE(touches({850, 0, 0}));
    EXPECT_TRUE(touches({1000, 150, 0}));
    EXPECT_TRUE(touches({0, 0, 0}));
    EXPECT_TRUE(touches({1000, 1000, 0}));
}

TEST_F(WiringBendTest, PiecesInLineAreNotJoined)
{
    const host::ObjectId first = Wire({0, 0, 0}, {1000, 0, 0});
    const host::ObjectId second = Wire({1000, 0, 0}, {2000, 0, 0});
    const wiring::ArcJoint joint = wiring::JoinPiecesWithArc(first, second, 150);
    EXPECT_TRUE(joint.bend.IsNull());
    EXPECT_FALSE(IsErased(first));
    EXPECT_FALSE(IsErased(second));
}

TEST_F(WiringBendTest, ARebuiltPieceOnALockedLayerKeepsTheLinetypeScaleAndTheLock)
{
    const host::ObjectId old = Wire({0, 0, 0}, {1000, 0, 0});
    {
        auto layers = host::OpenForWrite<host::LayerTable>(Db().LayerTableId());
        ASSERT_TRUE(layers->Add(std::make_unique<host::LayerRecord>(L"E-LOCKED")));
    }
    {
        auto piece = host::OpenForWrite<host::Entity>(old);
        ASSERT_EQ(piece->SetLayer(L"E-LOCKED"), host::Status::Ok);
        ASSERT_EQ(piece->SetLinetypeScale(2.5), host::Status::Ok);
    }
    const auto lockLayer = [&](bool locked) {
        auto layers = host::OpenForRead<host::LayerTable>(Db().LayerTableId());
        auto layer = host::OpenForWrite<host::LayerRecord>(*layers->GetId(L"E-LOCKED"));
        ASSERT_EQ(layer->SetLocked(locked), host::Status::Ok);
    };
    lockLayer(true);
    host::Line line({0, 0, 0}, {800, 0, 0});
    host::ObjectId made;
    double length = 0;
    ASSERT_EQ(RebuildWiringPiece(old, &line, {0, 0, 0}, {800, 0, 0}, &made, &length), 0);
    EXPECT_EQ(length, 800);
    auto piece = host::OpenForRead<host::Entity>(made);
    ASSERT_TRUE(piece);
    EXPECT_EQ(piece->Layer(), L"E-LOCKED");
    EXPECT_DOUBLE_EQ(piece->LinetypeScale(), 2.5);
    auto layers = host::OpenForRead<host::LayerTable>(Db().LayerTableId());
    EXPECT_TRUE(host::OpenForRead<host::LayerRecord>(*layers->GetId(L"E-LOCKED"))->IsLocked());
    EXPECT_EQ(hostutil::XDataStrings(made, L"KX_LINK")->front(), kBendTestLink);
}

}  // namespace
}  // namespace tarvo::testing
