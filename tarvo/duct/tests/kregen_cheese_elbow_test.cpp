// The flexible-duct elbow updater (bend arc, hidden arcs and lines, ticks, connection points,
// surplus parked), the branch's x-scaled offsets, and the size table names of the branch and
// elbow entries.
#include "tarvo/flexduct/kduct/kregen_cheese_elbow.h"

#include "fake_fitting_generators.h"
#include "kregen_placed_block_fixture.h"
#include "kxcomn/data/layer_names.h"
#include "tarvo/flexduct/kduct/kduct_state.h"

#include "host/db/block_record.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entity.h"
#include "host/db/open.h"
#include "host/geom/point_vector.h"
#include "host/geom/scale3d.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

namespace tarvo::testing {
namespace {

namespace flex = duct::flex;
using host::Point3d;
using Kind = DrawnEntity::Kind;

Point3d Polar(double deg)
{
    const double rad = deg * std::numbers::pi / 180.0;
    return {1000.0 * std::cos(rad), 1000.0 * std::sin(rad), 0.0};
}

class KRegenCheeseElbow : public KRegenPlacedBlockTest {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(KRegenPlacedBlockTest::SetUp());
        m_fake = tarvo_test::FakeFittingGenerators::Install();
        auto& engine = flex::KDuctEngine();
        engine.symbolLength = 200.0;
        engine.bendRadius = 150;
        engine.displayFactor = 1.0;
        // The bends reach by this engine's symbol length, not by the duct engine's.
        DuctCore_SetSymbolLength(0.0);
    }
    int UpdateElbow(int whisker, double arm1Deg = 0.0, double arm2Deg = 90.0)
    {
        int result = 1;
        DrawInto([&](host::BlockRecord& block) {
            result =
                KDuctCore_UpdateElbowBlockArms(block, whisker, arm1Deg, arm2Deg, m_end1, m_end2);
        });
        return result;
    }
    std::shared_ptr<tarvo_test::FakeFittingGenerators> m_fake;
    Point3d m_end1, m_end2;
};

// Arms 0 and 90 with bend radius 150: the legs are 150 long and the bend turns about (150, 150);
// the hidden arcs lie 50 inside and outside it, their ends joined by the hidden lines.
TEST_F(KRegenCheeseElbow, AnEmptyElbowGetsEveryPart)
{
    for (const int whisker : {0, 1}) {
        SCOPED_TRACE(whisker);
        NewBlock();
        ASSERT_EQ(UpdateElbow(whisker), 0);
        EXPECT_TRUE(Near(m_end1, 150, 0));
        EXPECT_TRUE(Near(m_end2, 0, 150));
        const std::vector<DrawnEntity> drawn = Drawn();
        ASSERT_EQ(drawn.size(), whisker != 0 ? 9u : 7u);
        const double radii[3] = {150, 100, 200};
        for (int i = 0; i < 3; ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(drawn[i].kind, Kind::Arc);
            EXPECT_TRUE(Near(drawn[i].a, 150, 150));
            EXPECT_NEAR(drawn[i].radius, radii[i], 1e-9);
            EXPECT_EQ(drawn[i].props, i == 0 ? Props::ByBlock : Props::ByLayer);
            EXPECT_EQ(host::EqualCaseless(drawn[i].layer, KXHIDE_LAYER), i != 0);
        }
        EXPECT_TRUE(Joins(drawn[3], 50, 150, -50, 150) || Joins(drawn[3], 150, 50, 150, -50));
        EXPECT_TRUE(Joins(drawn[4], 50, 150, -50, 150) || Joins(drawn[4], 150, 50, 150, -50));
        EXPECT_FALSE(Joins(drawn[3], drawn[4].a.x, drawn[4].a.y, drawn[4].b.x, drawn[4].b.y));
        for (const int i : {3, 4})
            EXPECT_TRUE(host::EqualCaseless(drawn[i].layer, KXHIDE_LAYER));
        if (whisker != 0) {
            // Ticks across the arm ends, 120 long, on the fine-line layer.
            ExpectLine(drawn, 5, {150, -60, 0}, {150, 60, 0}, KXSLENDER_LAYER);
            ExpectLine(drawn, 6, {-60, 150, 0}, {60, 150, 0}, KXSLENDER_LAYER);
        }
        ExpectPoint(drawn, drawn.size() - 2, {150, 0, 0});
        ExpectPoint(drawn, drawn.size() - 1, {0, 150, 0});
    }
}

TEST_F(KRegenCheeseElbow, OneHiddenArcGetsTheSecondAndBothHiddenLines)
{
    AddArc(100, KXHIDE_LAYER);
    AddPoint({5, 5, 0});
    ASSERT_EQ(UpdateElbow(0), 0);
    const std::vector<DrawnEntity> drawn = Drawn();
    ASSERT_EQ(drawn.size(), 7u);
    // The hidden arc met first keeps its place as the inner one; the point takes arm 1's end.
    EXPECT_EQ(drawn[0].kind, Kind::Arc);
    EXPECT_NEAR(drawn[0].radius, 100, 1e-9);
    ExpectPoint(drawn, 1, {150, 0, 0});
    EXPECT_NEAR(drawn[2].radius, 150, 1e-9);  // the bend, created
    EXPECT_NEAR(drawn[3].radius, 200, 1e-9);
    EXPECT_TRUE(host::EqualCaseless(drawn[3].layer, KXHIDE_LAYER));
    EXPECT_EQ(CountKind(drawn, Kind::Line), 2u);
    ExpectPoint(drawn, 6, {0, 150, 0});
}

TEST_F(KRegenCheeseElbow, SurplusIsParkedAndNothingIsErased)
{
    for (int i = 0; i < 4; ++i)
        AddArc(40.0 + i, L"DUCT");
    for (int i = 0; i < 5; ++i)
        AddLine({double(i), 0, 0}, {double(i), 10, 0}, L"DUCT");
    for (int i = 0; i < 3; ++i)
        AddPoint({double(i), 1, 0});
    const host::ObjectIdList before = Ids();
    ASSERT_EQ(UpdateElbow(1), 0);
    EXPECT_EQ(Ids(), before) << "every slot was filled by an existing entity";
    const std::vector<DrawnEntity> drawn = Drawn();
    EXPECT_NEAR(drawn[0].radius, 150, 1e-9);
    EXPECT_NEAR(drawn[1].radius, 100, 1e-9);
    EXPECT_NEAR(drawn[2].radius, 200, 1e-9);
    EXPECT_NEAR(drawn[3].radius, 0.001, 1e-9);
    EXPECT_TRUE(host::EqualCaseless(drawn[3].layer, KXSHELTER_LAYER));
    EXPECT_EQ(drawn[3].lineWeight, host::LineWeight::W000);
    // Lines: two hidden lines, two ticks, the fifth parked.
    EXPECT_TRUE(host::EqualCaseless(drawn[4].layer, KXHIDE_LAYER));
    EXPECT_TRUE(host::EqualCaseless(drawn[5].layer, KXHIDE_LAYER));
    EXPECT_TRUE(host::EqualCaseless(drawn[6].layer, KXSLENDER_LAYER));
    EXPECT_TRUE(host::EqualCaseless(drawn[7].layer, KXSLENDER_LAYER));
    ExpectParkedLine(drawn, 8);
    ExpectPoint(drawn, 9, {150, 0, 0});
    ExpectPoint(drawn, 10, {0, 150, 0});
    ExpectPoint(drawn, 11, {0, 0, 0}, KXSHELTER_LAYER);
}

TEST_F(KRegenCheeseElbow, TheElbowStaysAtItsPositionAndTurnsToZero)
{
    PlaceReference({500, 600, 0});
    Point3d out1(0, 0, 7), out2(0, 0, 7);
    {
        auto reference = host::OpenForWrite<host::Entity>(m_reference);
        flex::KDuctEngine().displayFactor = 2.0;
        ASSERT_EQ(KDuctCore_RedrawElbowBlock(&*reference, 1, 0, 0, 0, 90, out1, out2, 0, 0), 0);
    }
    EXPECT_EQ(m_closes.closes, 1);
    EXPECT_TRUE(Near(out1, Point3d(800, 600, 7)));
    EXPECT_TRUE(Near(out2, Point3d(500, 900, 7)));
    auto reference = host::OpenForRead<host::BlockReference>(m_reference);
    EXPECT_TRUE(Near(reference->Position(), Point3d(500, 600, 0)));
    EXPECT_NEAR(reference->RotationRad(), 0.0, 1e-12);
}

// An offset is divided by the reference's x scale: the offset arm's end moves half as far from
// the plain end on a reference scaled by 2.
TEST_F(KRegenCheeseElbow, TheBranchOffsetsAreDividedByTheXScale)
{
    const double arms[3] = {180, 90, 0};
    const auto armTwoShift = [&](double xScale) {
        NewBlock();
        PlaceReference({0, 0, 0});
        {
            auto reference = host::OpenForWrite<host::BlockReference>(m_reference);
            (void)reference->SetScaleFactors(host::Scale3d(xScale, xScale, 1.0));
        }
        Point3d plain[3], offset[3];
        const double none[3] = {0, 0, 0};
        const double some[3] = {0, 100, 0};
        auto reference = host::OpenForWrite<host::Entity>(m_reference);
        EXPECT_EQ(KDuctCore_RedrawCheeseBlock(&*reference, 1, 0, 0, Point3d(), arms, plain, 1, none,
                                              0, 0, 0, 0),
                  0);
        EXPECT_EQ(KDuctCore_RedrawCheeseBlock(&*reference, 1, 0, 0, Point3d(), arms, offset, 1,
                                              some, 0, 0, 0, 0),
                  0);
        return offset[1].DistanceTo(plain[1]);
    };
    const double unscaled = armTwoShift(1.0);
    EXPECT_GT(unscaled, 1.0);
    EXPECT_NEAR(armTwoShift(2.0), unscaled / 2.0, 1e-6);
}

TEST_F(KRegenCheeseElbow, TheEntriesNameTheSizeTables)
{
    struct ElbowRow {
        const char* name;
        int shape, elbowType;
        Point3d arm1, arm2;
        const wchar_t* table;
    };
    const std::vector<ElbowRow> elbows{
        {"rectangular 10 and 145: 135 apart", 1, 0, Polar(10), Polar(145), L"エルボ４５゜.csv"},
        {"rectangular 0 and 90", 1, 0, {100, 0, 0}, {0, 100, 0}, L"エルボ９０゜.csv"},
        {"round type 2 at any angle", 0, 2, {100, 0, 0}, {-100, 1, 0}, L"エルボ.csv"},
        {"round type 0 by the angle", 0, 0, {100, 0, 0}, {0, 100, 0}, L"エルボ９０゜.csv"},
    };
    PlaceReference({0, 0, 0});
    for (const ElbowRow& row : elbows) {
        SCOPED_TRACE(row.name);
        std::wstring table = L"unchanged";
        Point3d a, b;
        auto reference = host::OpenForWrite<host::Entity>(m_reference);
        EXPECT_EQ(KDuctCore_RedrawElbowAtPoints(&*reference, row.shape, 0, 0, row.arm1, Point3d(),
                                                row.arm2, a, b, 0, row.elbowType, &table),
                  0);
        EXPECT_EQ(table, row.table);
    }

    struct BranchRow {
        const char* name;
        int shape, form, branchType, collar;
        Point3d arm2, arm3;
        const wchar_t* table;
    };
    const Point3d y2 = Polar(120), y3 = Polar(240);
    const std::vector<BranchRow> branches{
        {"round tee", 0, 0, 0, 0, {0, 100, 0}, {-100, 0, 0}, L"Ｔ字管.csv"},
        {"round at 120 degrees", 0, 0, 0, 0, y2, y3, L"Ｙ字管.csv"},
        {"rectangular direct",
         1,
         0,
         0,
         0,
         {0, 100, 0},
         {-100, 0, 0},
         L"直付分岐（ヒョットコ）.csv"},
        {"rectangular direct with collar", 1, 0, 0, 1, y2, y3, L"Ｔカラー（ドン付）.csv"},
        {"forked two-way tee", 1, 1, 2, 0, {0, 100, 0}, {-100, 0, 0}, L"両側分岐.csv"},
        {"forked two-way not a tee", 1, 1, 2, 0, y2, y3, L"片側分岐.csv"},
        {"forked other type", 1, 1, 0, 0, {0, 100, 0}, {-100, 0, 0}, L"片側分岐.csv"},
    };
    for (const BranchRow& row : branches) {
        SCOPED_TRACE(row.name);
        std::wstring table;
        Point3d outs[3];
        auto reference = host::OpenForWrite<host::Entity>(m_reference);
        EXPECT_EQ(KDuctCore_RedrawCheeseAtPoints(&*reference, row.shape, row.form,
                                                 Point3d(1000, 0, 0), Point3d(), row.arm2, row.arm3,
                                                 outs, 0, 0, 0, row.branchType, &table, row.collar),
                  0);
        EXPECT_EQ(table, row.table);
    }
}

}  // namespace
}  // namespace tarvo::testing
