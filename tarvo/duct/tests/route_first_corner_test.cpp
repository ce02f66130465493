// The elbow at the first corner of a route started on a free point: drawn through the route
// callback list as the palette drives it, it takes the palette's sizes into its attribute and
// parameter records, also when the engine held no fitting sizes before the route.
#include "route_drag_harness.h"
#include "drag_update_fixture.h"

#include "tarvo/duct/core/attr_items.h"
#include "tarvo/duct/core/para_record.h"
#include "tarvo/duct/core/part_classification.h"
#include "tarvo/duct/drag/drag_piece_pair.h"
#include "tarvo/duct/route/route_engine_setup.h"
#include "tarvo/duct/route/route_start.h"
#include "tarvo/duct/state/duct_engine_state.h"

#include "kxcomn/data/part_blocks.h"

#include "host/base/encoding.h"
#include "host/base/numbers.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace tarvo::testing {
namespace {

class RouteFirstCornerTest : public RoutePreviewTest {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(RoutePreviewTest::SetUp());
        KxComn_SetScale(100.0);
        DuctCore_PrepareRouteEngine();
        (void)DuctCore_MakeDragLine({}, {}, &drag->Data(), &Palette());
        drag->Data().drag = drag.get();
    }
    // The straight pieces' attribute template with the shape and size items, so that a committed
    // piece reads back as rectangular.
    void UseStraightPieceTable()
    {
        const std::filesystem::path folder = Installation() / "Parts" / "経路" / "試験";
        std::filesystem::create_directories(folder);
        std::wstring table;
        int number = 1;
        for (const wchar_t* item : {L"S016|KAKU|1", L"S121|0|6", L"S122|0|6", L"S401|0|6"})
            table += std::wstring(L"直管|直管|") + item + L"|1|" + std::to_wstring(number++) +
                     L"|1|\n";
        const auto bytes = host::Encode(table, host::TextEncoding::Cp932);
        ASSERT_TRUE(bytes);
        WriteBytes(folder / "直管.csv", *bytes);
        Palette().m_strPartsTable = L"C:\\kx\\Parts\\経路\\試験\\直管.csv";
    }
    RouteDragHarness Harness() { return RouteDragHarness(*drag, Palette(), routeObjects); }

    // The elbows ("RBL" part names) among the route's objects.
    host::ObjectIdList Elbows() const
    {
        host::ObjectIdList elbows;
        for (const host::ObjectId id : routeObjects)
            if (duct::PartNameOf(id).rfind(L"RBL", 0) == 0)
                elbows.push_back(id);
        return elbows;
    }
    static std::wstring Para(host::ObjectId id, const wchar_t* key)
    {
        std::wstring value;
        (void)DuctCore_GetPartParaValue(id, key, value);
        return value;
    }
    static std::wstring Attr(host::ObjectId id, const wchar_t* item)
    {
        std::wstring value;
        DuctCore_GetAttrValue(id, item, value);
        return value;
    }

    host::ObjectIdList routeObjects;
};

TEST_F(RouteFirstCornerTest, TheFirstCornersElbowTakesThePalettesSizes)
{
    struct Case {
        const char* what;
        const wchar_t* width;
        const wchar_t* height;
    };
    const Case cases[] = {
        {"a 400 x 300 duct", L"400", L"300"},
        {"a flat duct", L"600", L"250"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        DuctCore_PrepareRouteEngine();
        drag->RemoveAll(1);
        (void)DuctCore_MakeDragLine({}, {}, &drag->Data(), &Palette());
        routeObjects.clear();
        UseRound(false);
        ASSERT_NO_FATAL_FAILURE(UseStraightPieceTable());
        // The engine holds no fitting sizes, as after loading or after a route of other sizes.
        duct::DuctEngine().fittingSizeSet = {};
        Palette().m_strSizeW = c.width;
        Palette().m_strSizeH = c.height;
        RouteDragHarness harness = Harness();
        (void)harness.RunAll({AcceptAt({0, 0, 0}), MoveTo({3000, 0, 0}), MoveTo({6000, 0, 0}),
                              AcceptAt({6000, 0, 0}), MoveTo({6000, 2000, 0}),
                              MoveTo({6000, 4000, 0}), AcceptAt({6000, 4000, 0})});
        EXPECT_EQ(harness.RouteEnd(), 0);
        const host::ObjectIdList elbows = Elbows();
        ASSERT_EQ(elbows.size(), 1u);
        const host::ObjectId elbow = elbows.front();
        EXPECT_EQ(Attr(elbow, L"S121"), c.width);
        EXPECT_EQ(Attr(elbow, L"S122"), c.height);
        const std::wstring vsNo = Para(elbow, L"VsNo:");
        EXPECT_TRUE(vsNo == L"1" || vsNo == L"2") << "VsNo " << Utf8(vsNo);
        for (const wchar_t* key : {L"W1:", L"W2:"}) {
            EXPECT_EQ(host::WtoF(Para(elbow, key)), host::WtoF(c.width)) << Utf8(key);
        }
        for (const wchar_t* key : {L"H1:", L"H2:"}) {
            EXPECT_EQ(host::WtoF(Para(elbow, key)), host::WtoF(c.height)) << Utf8(key);
        }
    }
}

}  // namespace
}  // namespace tarvo::testing
