// The route-end and level-change symbol builders: names, writers, scale and the points they
// hand back in drawing coordinates, and the route-line block.
#include "tarvo/duct/symbols/level_symbol_builders.h"

#include "kxcomn/data/layer_names.h"
#include "symbol_block_fixture.h"
#include "tarvo/duct/core/engine_values.h"
#include "tarvo/duct/params/symbol_values.h"
#include "tarvo/duct/state/duct_engine_state.h"

#include "host/base/text.h"
#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entities/block_reference.h"
#include "host/db/layer_record.h"
#include "host/db/open.h"
#include "host/db/symbol_table.h"
#include "host/editor/document_manager.h"
#include "host/geom/angles.h"
#include "host/geom/point_vector.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace tarvo::testing {
namespace {

using host::Point3d;
using Reference = std::unique_ptr<host::BlockReference>;
using Build = std::function<int(Reference&, int doubleLine, const Point3d& at, Point3d (&)[3])>;

struct BuilderCase {
    const char* what;
    Build build;
    const wchar_t* prefix;
    const wchar_t* program;  // item 1 of the list the writer fills; null: no writer
};

// Every builder for a rectangular duct with the end ticks, its leg along 30 degrees.
std::vector<BuilderCase> Builders()
{
    return {
        {"riser, direct branch",
         [](Reference& r, int d, const Point3d& at, Point3d(&p)[3]) {
             return DuctCore_MakeRiserSymbol(r, 1, 0, 0, 1, 1, 30.0, at, p[0], p[1], p[2], d, 2, 0);
         },
         L"RBSTH", L"単線PG:SDCheese"},
        {"riser, forked branch",
         [](Reference& r, int d, const Point3d& at, Point3d(&p)[3]) {
             return DuctCore_MakeRiserSymbol(r, 1, 0, 1, 1, 1, 30.0, at, p[0], p[1], p[2], d, 2, 0);
         },
         L"RBSTK", L"単線PG:SDCheese"},
        {"riser, round",
         [](Reference& r, int d, const Point3d& at, Point3d(&p)[3]) {
             return DuctCore_MakeRiserSymbol(r, 0, 0, 1, 1, 1, 30.0, at, p[0], p[1], p[2], d, 2, 0);
         },
         L"RBSTR", L"単線PG:SDCheese"},
        {"riser at x, y",
         [](Reference& r, int d, const Point3d& at, Point3d(&p)[3]) {
             return DuctCore_MakeRiserSymbolN(r, 1, 0, 0, 1, 1, 30.0, at.x, at.y, p[0], p[1], p[2],
                                              d, 2, 0);
         },
         L"RBSTN", L"単線PG:SDCheese"},
        {"slope down",
         [](Reference& r, int d, const Point3d& at, Point3d(&p)[3]) {
             return DuctCore_MakeSlopeSymbol(r, 1, 0, 0, 1, 1, 30.0, at, p[0], p[1], d, 2);
         },
         L"RBSLD", L"単線PG:SUElbow"},
        {"slope up",
         [](Reference& r, int d, const Point3d& at, Point3d(&p)[3]) {
             return DuctCore_MakeSlopeSymbol(r, 1, 0, 0, 1, 0, 30.0, at, p[0], p[1], d, 2);
         },
         L"RBSLU", L"単線PG:SUElbow"},
        {"riser tee up",
         [](Reference& r, int d, const Point3d& at, Point3d(&p)[3]) {
             int option3 = 0;
             return DuctCore_MakeRiserUpSymbol(r, 1, 0, 0, 1, 1, at, 30.0, 210.0, 120.0, p[0], p[1],
                                               p[2], d, 2, option3, 0, 0, 0);
         },
         L"RBSTU", L"単線PG:SUCheese"},
        {"incline up",
         [](Reference& r, int d, const Point3d& at, Point3d(&p)[3]) {
             return DuctCore_MakeInclineUpSymbol(r, 1, 0, 1, 30.0, at, p[0], p[1], d, 2, 1, 0, 0);
         },
         L"RBSLU", L"単線PG:SUElbow"},
        {"45-degree elbow",
         [](Reference& r, int d, const Point3d& at, Point3d(&p)[3]) {
             return DuctCore_MakeRB45LSymbol(r, 1, 0, 0, 1, 1, 0, 30.0, 75.0, at, Point3d(), p[0],
                                             p[1], d, 2, 0);
         },
         L"RB45L", L"単線PG:S4Elbow"},
        {"45-degree tee",
         [](Reference& r, int d, const Point3d& at, Point3d(&p)[3]) {
             return DuctCore_MakeRB45TSymbol(r, 0, 0, 0, 1, 0, 0, 30.0, 210.0, 120.0, at, p[0],
                                             p[1], p[2], d, 2, 0);
         },
         L"RB45T", L"単線PG:S4Cheese"},
        {"90-degree drop",
         [](Reference& r, int, const Point3d& at, Point3d(&p)[3]) {
             return DuctCore_MakeRB90LDSymbol(r, 1, 0, 0, 1, 0, 30.0, at, p[0], p[1], 0);
         },
         L"RB90LD", nullptr},
        {"90-degree rise",
         [](Reference& r, int, const Point3d& at, Point3d(&p)[3]) {
             return DuctCore_MakeRB90LUSymbol(r, 1, 0, 0, 1, 0, 30.0, at, p[0], p[1], 0);
         },
         L"RB90LU", nullptr},
        {"route line",
         [](Reference& r, int, const Point3d& at, Point3d(&)[3]) {
             return DuctCore_MakeRouteLineBlock(r, at, Point3d(at.x + 300, at.y, at.z));
         },
         L"RT", nullptr},
    };
}

class LevelSymbolBuilders : public SymbolBlockTest {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(SymbolBlockTest::SetUp());
        ASSERT_TRUE(host::FindOrAddLayer(Db(), KXHIDE_LAYER));
        ASSERT_TRUE(host::FindOrAddLayer(Db(), KXCONECT_LAYER));
        duct::DuctEngine().fittingSizeSet.widthA = 400.0;
        duct::DuctEngine().fittingSizeSet.heightA = 200.0;
    }
};

TEST_F(LevelSymbolBuilders, EachMakesAFreshBlockAndFillsTheSlotThroughItsWriter)
{
    DuctCore_SetRouteAttrKind(2);
    for (const BuilderCase& c : Builders()) {
        SCOPED_TRACE(c.what);
        for (auto& list : duct::DuctEngine().ductParaLists)
            list.clear();
        const std::size_t before = Definitions();
        Reference first, second;
        Point3d points[3];
        ASSERT_EQ(c.build(first, 0, Point3d(100, 200, 30), points), 0);
        ASSERT_EQ(c.build(second, 0, Point3d(100, 200, 30), points), 0);
        EXPECT_EQ(Definitions(), before + 2);
        for (const Reference* reference : {&first, &second}) {
            const std::wstring name = NameOf(**reference);
            SCOPED_TRACE(host::ToUtf8(name));
            EXPECT_TRUE(IsCounterName(name, c.prefix));
            EXPECT_EQ((*reference)->GetDatabase(), nullptr);
            EXPECT_FALSE(DefinitionOf(**reference).empty());
        }
        EXPECT_NE(NameOf(*first), NameOf(*second));
        const host::StringList& slot = duct::DuctEngine().ductParaLists[2];
        if (c.program == nullptr) {
            EXPECT_TRUE(slot.empty());
        } else {
            ASSERT_GE(slot.size(), 2u);
            EXPECT_EQ(slot[1], c.program);
        }
    }
}

TEST_F(LevelSymbolBuilders, WithoutADrawingEveryBuilderFails)
{
    host::DocumentManager::Get().CloseAll();
    for (const BuilderCase& c : Builders()) {
        SCOPED_TRACE(c.what);
        Reference reference;
        Point3d points[3];
        EXPECT_EQ(c.build(reference, 0, Point3d(), points), -1);
        EXPECT_FALSE(reference);
    }
}

TEST_F(LevelSymbolBuilders, SingleLineScalesByTheFactorDoubleLineAndTheRouteLineNever)
{
    UseDisplayFactor(2.5);
    for (const BuilderCase& c : Builders()) {
        for (const int doubleLine : {0, 1}) {
            SCOPED_TRACE(std::string(c.what) + (doubleLine != 0 ? ", double-line" : ""));
            Reference reference;
            Point3d points[3];
            ASSERT_EQ(c.build(reference, doubleLine, Point3d(), points), 0);
            const bool routeLine = std::wstring(c.prefix) == L"RT";
            const double expected = doubleLine == 0 && !routeLine ? 2.5 : 1.0;
            // The 90-degree pieces have no double-line form: their flag is the no-scale flag.
            if (c.program == nullptr && !routeLine)
                continue;
            EXPECT_DOUBLE_EQ(reference->ScaleFactors().sx, expected);
        }
    }
}

TEST_F(LevelSymbolBuilders, TheNoScaleFlagKeepsTheNinetyDegreePiecesAtScaleOne)
{
    UseDisplayFactor(2.0);
    Reference drop, rise;
    Point3d p[2];
    ASSERT_EQ(DuctCore_MakeRB90LDSymbol(drop, 1, 0, 0, 1, 0, 0.0, {}, p[0], p[1], 1), 0);
    ASSERT_EQ(DuctCore_MakeRB90LUSymbol(rise, 1, 0, 0, 1, 0, 0.0, {}, p[0], p[1], 1), 0);
    EXPECT_DOUBLE_EQ(drop->ScaleFactors().sx, 1.0);
    EXPECT_DOUBLE_EQ(rise->ScaleFactors().sx, 1.0);
    EXPECT_TRUE(Near(p[1], Point3d(200, 0, 0)));
    ASSERT_EQ(DuctCore_MakeRB90LUSymbol(rise, 1, 0, 0, 1, 0, 0.0, {}, p[0], p[1], 0), 0);
    EXPECT_DOUBLE_EQ(rise->ScaleFactors().sx, 2.0);
    EXPECT_TRUE(Near(p[1], Point3d(400, 0, 0)));
}

TEST_F(LevelSymbolBuilders, ReturnedPointsComeBackInDrawingCoordinates)
{
    UseDisplayFactor(2.0);
    const Point3d at(1000, 500, 80);
    struct Case {
        const char* what;
        std::function<int(Reference&, Point3d (&)[3])> build;
        Point3d expected[3];
    };
    const Case cases[] = {
        // The riser's third point is its centre, in the drawing as well.
        {"riser",
         [&](Reference& r, Point3d(&p)[3]) {
             return DuctCore_MakeRiserSymbol(r, 1, 0, 0, 0, 0, 0.0, at, p[0], p[1], p[2], 0, 2, 0);
         },
         {Point3d(1000, 500, 0), Point3d(1400, 500, 0), Point3d(1000, 500, 0)}},
        {"riser tee up, rectangular and up",
         [&](Reference& r, Point3d(&p)[3]) {
             int option3 = 0;
             return DuctCore_MakeRiserUpSymbol(r, 1, 0, 0, 0, 1, at, 0.0, 180.0, 90.0, p[0], p[1],
                                               p[2], 0, 2, option3, 0, 0, 0);
         },
         {Point3d(1000, 500, 0), Point3d(1400, 500, 0), Point3d(600, 500, 0)}},
        // The 45-degree tee's third leg end is scaled like the other two.
        {"45-degree tee, round",
         [&](Reference& r, Point3d(&p)[3]) {
             return DuctCore_MakeRB45TSymbol(r, 0, 0, 0, 1, 0, 0, 0.0, 180.0, 90.0, at, p[0], p[1],
                                             p[2], 0, 2, 0);
         },
         {Point3d(1400, 500, 0), Point3d(600, 500, 0), Point3d(1000, 900, 0)}},
        // The drop symbol marks no points: both are the insertion point.
        {"90-degree drop",
         [&](Reference& r, Point3d(&p)[3]) {
             p[2] = at;
             return DuctCore_MakeRB90LDSymbol(r, 1, 0, 0, 1, 0, 0.0, at, p[0], p[1], 0);
         },
         {Point3d(1000, 500, 0), Point3d(1000, 500, 0), Point3d(1000, 500, 80)}},
        {"90-degree rise",
         [&](Reference& r, Point3d(&p)[3]) {
             p[2] = at;
             return DuctCore_MakeRB90LUSymbol(r, 1, 0, 0, 1, 0, 90.0, at, p[0], p[1], 0);
         },
         {Point3d(1000, 500, 0), Point3d(1000, 900, 0), Point3d(1000, 500, 80)}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Reference reference;
        Point3d points[3] = {Point3d(7, 7, 7), Point3d(7, 7, 7), Point3d(7, 7, 7)};
        ASSERT_EQ(c.build(reference, points), 0);
        for (int i = 0; i < 3; ++i) {
            SCOPED_TRACE(i);
            EXPECT_TRUE(Near(points[i], c.expected[i], 1e-6))
                << points[i].x << ", " << points[i].y << ", " << points[i].z;
        }
    }
}

TEST_F(LevelSymbolBuilders, DirectAndForkedRectangularRisersHoldTheSameGeometry)
{
    Reference direct, forked;
    Point3d p[3];
    ASSERT_EQ(DuctCore_MakeRiserSymbol(direct, 1, 0, 0, 1, 1, 60.0, {}, p[0], p[1], p[2], 0, 2, 0),
              0);
    ASSERT_EQ(DuctCore_MakeRiserSymbol(forked, 1, 0, 1, 1, 1, 60.0, {}, p[0], p[1], p[2], 0, 2, 0),
              0);
    EXPECT_TRUE(NameOf(*direct).starts_with(L"RBSTH-"));
    EXPECT_TRUE(NameOf(*forked).starts_with(L"RBSTK-"));
    const auto a = DefinitionOf(*direct);
    ExpectSameDrawing(DefinitionOf(*forked), a);
    // Layers too: the hidden outline stays hidden and the connection points stay marked.
    const auto b = DefinitionOf(*forked);
    for (std::size_t i = 0; i < a.size() && i < b.size(); ++i)
        EXPECT_EQ(a[i].layer, b[i].layer) << i;
}

TEST_F(LevelSymbolBuilders, TheRouteLineBlockHoldsOneLineAndItsTwoEnds)
{
    UseDisplayFactor(2.0);
    struct Case {
        const char* what;
        Point3d start, end;
        Point3d far;  // the line's far end in the block
    };
    const Case cases[] = {
        {"along 90 degrees", Point3d(100, 100, 5), Point3d(100, 400, 5), Point3d(0, 300, 0)},
        {"along 225 degrees", Point3d(0, 0, 0), Point3d(-30, -30, 0), Point3d(-30, -30, 0)},
        {"between two equal points", Point3d(50, 60, 0), Point3d(50, 60, 0), Point3d()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Reference reference;
        ASSERT_EQ(DuctCore_MakeRouteLineBlock(reference, c.start, c.end), 0);
        EXPECT_TRUE(NameOf(*reference).starts_with(L"RT-"));
        EXPECT_TRUE(Near(reference->Position(), c.start));
        EXPECT_DOUBLE_EQ(reference->ScaleFactors().sx, 1.0);
        EXPECT_DOUBLE_EQ(reference->RotationRad(), 0.0);
        const auto drawn = DefinitionOf(*reference);
        const auto lines = OfKind(drawn, DrawnEntity::Kind::Line);
        const auto points = OfKind(drawn, DrawnEntity::Kind::Point);
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_EQ(lines[0].props, Props::ByBlock);
        EXPECT_TRUE(Near(lines[0].a, Point3d()));
        EXPECT_TRUE(Near(lines[0].b, c.far, 1e-3));
        ASSERT_EQ(points.size(), 2u);
        EXPECT_EQ(points[0].layer, KXCONECT_LAYER);
        EXPECT_TRUE(Near(points[0].a, Point3d()));
        EXPECT_TRUE(Near(points[1].a, c.far, 1e-3));
    }
}

}  // namespace
}  // namespace tarvo::testing
