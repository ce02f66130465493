// The fitting walk of the flexible-duct size change: fittings and symbols take the new diameter
// by their symbol code, the tee's branch rule lowers the size for the rest of the walk, the
// route's first fitting is left to the route start but for a riser tee before a slope or stand
// symbol, equipment is only refitted to, and the pieces meet the fittings again.
#include "tarvo/flexduct/rework/flex_size_change.h"

#include "block_entity_snapshot.h"
#include "flex_resize_fixture.h"
#include "tarvo/common/change_queue_3d.h"
#include "tarvo/common/routines/part_reads.h"
#include "tarvo/duct/core/para_record.h"
#include "tarvo/duct/parts/fitting_rebuild.h"

#include "hostutil/xdata_core.h"
#include "kxcomn/data/attribute_data.h"

#include "host/base/format.h"
#include "host/db/block_record.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entity.h"
#include "host/db/open.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <string>
#include <utility>
#include <vector>

namespace tarvo::testing {
namespace {

using host::ObjectId;
using host::ObjectIdList;
using host::Point3d;

class FlexFittingResize : public FlexResizeTest {
protected:
    using Attrs = std::vector<std::pair<std::wstring, std::wstring>>;

    ObjectId Piece(Point3d a, Point3d b, const wchar_t* diameter = L"250")
    {
        return builder->Piece(L"RT-0001", a, b, 2,
                              {{L"S120", diameter}, {L"S401", L"2500"}, {L"S304", L"0"}});
    }
    ObjectId Fitting(const wchar_t* name, Point3d at, const std::vector<Point3d>& marks,
                     const wchar_t* sizes, const host::StringList& para)
    {
        const ObjectId id =
            builder->PartAt(name, at, marks, 2, {{L"S401", L"2500"}, {L"SSP1", sizes}});
        EXPECT_EQ(hostutil::WriteXDataStrings(id, duct::kDuctParaRecordApp, para),
                  hostutil::XDataWrite::Written);
        return id;
    }
    // Whether some connection point of piece lies within 0.05 of one of the fitting's.
    static bool Meets(ObjectId piece, ObjectId fitting)
    {
        for (const Point3d& p : tarvo::ConnectPointsOf(piece))
            for (const Point3d& q : tarvo::ConnectPointsOf(fitting))
                if (p.DistanceTo(q) < 0.05)
                    return true;
        return false;
    }
};

TEST_F(FlexFittingResize, BendsAndStandSymbolsTakeTheNewSizeByTheirCode)
{
    struct Case {
        const wchar_t* name;
        const wchar_t* sizes;
        host::StringList para;
        const wchar_t* ssp1;  // afterwards
        const wchar_t* d1;
        const wchar_t* d2;
        const wchar_t* r2;
    };
    const Case cases[] = {
        {L"RBL-0001", L"250x250", {L"RBL-0001", L"D1:250", L"D2:250", L"R2:300"}, L"150x150",
         L"150", L"150", L"300"},
        {L"RB90L-0001", L"250x250", {L"RB90L-0001", L"D1:250", L"D2:250", L"R2:0"}, L"150x150",
         L"150", L"150", L"0"},
        {L"RBTD-0001", L"250x250", {L"RBTD-0001", L"D1:250", L"D2:250"}, L"250x250", L"150",
         L"150", L"(missing)"},
        // Missing keys stay missing; what is there is written.
        {L"RBL-0002", L"250x250", {L"RBL-0002", L"D1:250"}, L"150x150", L"150", L"(missing)",
         L"(missing)"},
        // An unknown code is left as it is.
        {L"RBX-0001", L"250x250", {L"RBX-0001", L"D1:250", L"D2:250"}, L"250x250", L"250",
         L"250", L"(missing)"},
    };
    double y = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(host::ToUtf8(c.name));
        y += 5000;
        const ObjectId before = Piece({-1000, y, 0}, {-100, y, 0});
        const ObjectId fitting =
            Fitting(c.name, {0, y, 0}, {{-100, y, 0}, {100, y, 0}}, c.sizes, c.para);
        const ObjectId after = Piece({1000, y, 0}, {100.08, y, 0});
        ObjectIdList route{before, fitting, after};
        ObjectIdList other;
        Queue3D().gbl3DParamList.clear();

        EXPECT_EQ(KDuctCore_ChangeSize(0, 150.0, {before}, {}, route, other, 0), 0);
        SaveReworkedDrawing();

        EXPECT_EQ(Attr(fitting, L"SSP1"), c.ssp1);
        EXPECT_EQ(Para(fitting, L"D1:"), c.d1);
        EXPECT_EQ(Para(fitting, L"D2:"), c.d2);
        EXPECT_EQ(Para(fitting, L"R2:"), c.r2);
        const ObjectId refitted = route.back();
        EXPECT_TRUE(Meets(route.front(), fitting));
        EXPECT_TRUE(Meets(refitted, fitting)) << "the piece 0.08 off meets it again";
        EXPECT_EQ(Attr(refitted, L"S120"), L"150");
    }
}

// The block a reference shows, as its entities' kinds and geometry.
std::vector<SheetEntity> BendShownEntities(ObjectId reference)
{
    auto open = host::OpenForRead<host::BlockReference>(reference);
    return open ? SheetEntitiesIn(open->BlockRecordId()) : std::vector<SheetEntity>{};
}

bool SameBendGeometry(const std::vector<SheetEntity>& a, const std::vector<SheetEntity>& b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (a[i].kind != b[i].kind || a[i].geometry.size() != b[i].geometry.size())
            return false;
        for (std::size_t g = 0; g < a[i].geometry.size(); ++g)
            if (std::abs(a[i].geometry[g] - b[i].geometry[g]) > 1e-6)
                return false;
    }
    return true;
}

TEST_F(FlexFittingResize, ABendWhoseListLacksKeysIsStillRedrawnFromItsRewrittenList)
{
    // The corner's list has no D2:. A twin whose list already holds what the change writes is
    // redrawn directly; the changed corner must show the same drawing, and not the one it had.
    const auto list = [](const wchar_t* name, const wchar_t* d1) {
        return host::StringList{name, L"丸ｴﾙﾎﾞｰ", L"単線PG:Elbow", L"ARM1:180", L"ARM2:90",
                                L"R2:300", std::wstring(L"D1:") + d1};
    };
    const ObjectId before = Piece({-1000, 0, 0}, {-100, 0, 0});
    const ObjectId bend = Fitting(L"RBL-0002", {0, 0, 0}, {{-100, 0, 0}, {0, 100, 0}}, L"250x250",
                                  list(L"RBL-0002", L"250"));
    const ObjectId after = Piece({0, 1000, 0}, {0, 100, 0});
    const std::vector<SheetEntity> drawnBefore = BendShownEntities(bend);
    ObjectIdList route{before, bend, after};
    ObjectIdList other;

    EXPECT_EQ(KDuctCore_ChangeSize(0, 150.0, {before}, {}, route, other, 0), 0);
    SaveReworkedDrawing();

    EXPECT_EQ(Para(bend, L"D1:"), L"150");
    EXPECT_EQ(Para(bend, L"D2:"), L"(missing)");
    EXPECT_EQ(Attr(bend, L"SSP1"), L"150x150");
    const std::vector<SheetEntity> drawnAfter = BendShownEntities(bend);
    EXPECT_FALSE(SameBendGeometry(drawnAfter, drawnBefore)) << "the corner was redrawn";

    const host::StringList rewritten = list(L"RBL-0003", L"150");
    const ObjectId twin = Fitting(L"RBL-0003", {0, 5000, 0}, {{-100, 5000, 0}, {0, 5100, 0}},
                                  L"150x150", rewritten);
    ASSERT_EQ(KDuctParts_RebuildFittingByKind(twin, 1.0, rewritten), 0);
    EXPECT_TRUE(SameBendGeometry(drawnAfter, BendShownEntities(twin)));
    // Its connection points are the ends of its legs at the kept bend radius, where the pieces
    // now end.
    const std::vector<Point3d> ends = tarvo::ConnectPointsOf(bend);
    ASSERT_EQ(ends.size(), 2u);
    EXPECT_LT(ends[0].DistanceTo({-300, 0, 0}), 0.05);
    EXPECT_LT(ends[1].DistanceTo({0, 300, 0}), 0.05);
    EXPECT_TRUE(Meets(route.front(), bend));
    EXPECT_TRUE(Meets(route.back(), bend));
}

TEST_F(FlexFittingResize, ATeeEnteredAtItsBranchLowersTheSizeForTheRestOfTheWalk)
{
    // p1 comes down the tee's branch; the run goes on to the left in the other list at 150
    // and to the right in the route, through a corner.
    const ObjectId p1 = Piece({0, 1000, 0}, {0, 100, 0});
    const ObjectId tee = Fitting(L"RBT-0001", {0, 0, 0}, {{-100, 0, 0}, {100, 0, 0}, {0, 100, 0}},
                                 L"250x250x250",
                                 {L"RBT-0001", L"D1:250", L"D2:250", L"D3:250"});
    const ObjectId kept = Piece({-1000, 0, 0}, {-100, 0, 0}, L"150");
    const ObjectId p2 = Piece({100, 0, 0}, {1000, 0, 0});
    const ObjectId corner = Fitting(L"RBL-0001", {1100, 0, 0}, {{1000, 0, 0}, {1100, 100, 0}},
                                    L"250x250", {L"RBL-0001", L"D1:250", L"D2:250"});
    const ObjectId p3 = Piece({1100, 100, 0}, {1100, 1000, 0});
    ObjectIdList route{p1, tee, p2, corner, p3};
    ObjectIdList other{kept};

    EXPECT_EQ(KDuctCore_ChangeSize(0, 200.0, {p1}, {}, route, other, 0), 0);
    SaveReworkedDrawing();

    EXPECT_EQ(Para(tee, L"D1:"), L"150");
    EXPECT_EQ(Para(tee, L"D2:"), L"150");
    EXPECT_EQ(Para(tee, L"D3:"), L"150");
    EXPECT_EQ(Attr(tee, L"SSP1"), L"150x150x150");
    EXPECT_EQ(Attr(corner, L"SSP1"), L"150x150") << "lowered for the rest of the walk";
    EXPECT_EQ(Para(corner, L"D1:"), L"150");
    EXPECT_EQ(Attr(route.front(), L"S120"), L"200") << "the pieces keep the new size";

    // Entered on the run, a smaller run neighbour does not lower the size.
    const double y = 5000;
    const ObjectId q1 = Piece({-1000, y, 0}, {-100, y, 0});
    const ObjectId runTee = Fitting(L"RBT-0002", {0, y, 0},
                                    {{-100, y, 0}, {100, y, 0}, {0, y + 100, 0}}, L"250x250x250",
                                    {L"RBT-0002", L"D1:250", L"D2:250", L"D3:250"});
    const ObjectId branch = Piece({0, y + 100, 0}, {0, y + 1000, 0}, L"150");
    const ObjectId q2 = Piece({100, y, 0}, {1000, y, 0});
    ObjectIdList runRoute{q1, runTee, q2};
    ObjectIdList runOther{branch};
    EXPECT_EQ(KDuctCore_ChangeSize(0, 200.0, {q1}, {}, runRoute, runOther, 0), 0);
    EXPECT_EQ(Attr(runTee, L"SSP1"), L"200x150x200");
}

TEST_F(FlexFittingResize, ARiserTeeFirstIsRewrittenOnlyBeforeASlopeOrStandSymbolInALongerList)
{
    struct Case {
        const char* what;
        const wchar_t* second;  // the second part's block name; empty: a piece
        bool third;             // a piece after it
        const wchar_t* ssp1;    // the riser tee's afterwards
    };
    const Case cases[] = {
        {"RBSLU second, three parts", L"RBSLU-0001", true, L"150x150x150"},
        {"RBSLD second, three parts", L"RBSLD-0001", true, L"150x150x150"},
        {"RBS second, three parts", L"RBS-0001", true, L"150x150x150"},
        {"RBL second", L"RBL-0001", true, L"250x250x250"},
        {"only two parts", L"RBSLU-0001", false, L"250x250x250"},
    };
    double y = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        y += 5000;
        const ObjectId riser =
            Fitting(L"RBSTU-0001", {0, y, 0}, {{-100, y, 0}, {100, y, 0}, {0, y + 100, 0}},
                    L"250x250x250", {L"RBSTU-0001", L"D1:250", L"D2:250", L"D3:250"});
        const ObjectId second =
            Fitting(c.second, {200, y, 0}, {{100, y, 0}, {300, y, 0}}, L"250x250",
                    {c.second, L"D1:250", L"D2:250"});
        ObjectIdList route{riser, second};
        if (c.third)
            route.push_back(Piece({300, y, 0}, {1000, y, 0}));
        ObjectIdList other;
        EXPECT_EQ(KDuctCore_ChangeSize(0, 150.0, {riser}, {}, route, other, 0), 0);
        SaveReworkedDrawing();
        EXPECT_EQ(Attr(riser, L"SSP1"), c.ssp1);
    }
}

TEST_F(FlexFittingResize, EquipmentIsNotRewrittenButItsPiecesAreRefittedToIt)
{
    const ObjectId before = Piece({-1000, 0, 0}, {-100.08, 0, 0});
    const ObjectId unit = Fitting(L"KK-0001", {0, 0, 0}, {{-100, 0, 0}, {100, 0, 0}}, L"250x250",
                                  {L"KK-0001", L"D1:250", L"D2:250"});
    const ObjectId after = Piece({1000, 0, 0}, {100.08, 0, 0});
    ObjectIdList route{before, unit, after};
    ObjectIdList other;
    Queue3D().gbl3DParamList.clear();

    EXPECT_EQ(KDuctCore_ChangeSize(0, 150.0, {before}, {}, route, other, 0), 0);

    EXPECT_EQ(Attr(unit, L"SSP1"), L"250x250");
    EXPECT_EQ(Para(unit, L"D1:"), L"250");
    ASSERT_EQ(route.size(), 3u);
    EXPECT_EQ(route[1], unit);
    EXPECT_TRUE(Meets(route[0], unit));
    EXPECT_TRUE(Meets(route[2], unit));
    EXPECT_EQ(Attr(route[2], L"S120"), L"150");
}

}  // namespace
}  // namespace tarvo::testing
