// A composite drawing joined into a pipe piece: the placed parts levelled with the pipe, and the
// joints where the pipe meets them repaired: a route piece of the pipe's size at the drawing's
// end gives way to the pipe, which reaches on to the part beyond it.
#include "drawing_panes_fixture.h"

#include "tarvo/app/palettes/composite_placement.h"

#include "hostutil/drag/drag.h"
#include "hostutil/xdata_core.h"
#include "kxcomn/data/attribute_data.h"
#include "kxcomn/data/part_blocks.h"
#include "kxcomn/data/route/connect_points.h"
#include "kxcomn/data/tests/route_drawing_builder.h"

#include "host/db/block_record.h"
#include "host/db/entities/block_reference.h"
#include "host/db/open.h"
#include "host/dxf/dxf_file.h"

#include <algorithm>
#include <array>

namespace tarvo::ui::testing {
namespace {

using host::Point3d;

class CompositePipeJoinTest : public DrawingPanesTest {
protected:
    void SetUp() override
    {
        DrawingPanesTest::SetUp();
        UseSettings("");
    }
    // A valve set along x from 0 to 300: connection points at its ends; a route piece, a valve
    // and a route piece, each 100 long, all of size 25A at level 3000, the valve's at 3100.
    host::ObjectId InsertValveSet()
    {
        host::Database source = host::Database::CreateDefault();
        host::Database* working = host::WorkingDatabase();
        host::SetWorkingDatabase(&source);
        {
            kxcomn_test::RouteDrawingBuilder parts(source);
            const auto part = [&](const wchar_t* name, double from, const wchar_t* level) {
                kxcomn_test::PartSpec spec;
                spec.name = name;
                spec.connectMarks = {{0, 0, 0}, {100, 0, 0}};
                spec.codeLayerLines = {{L"1", {100, 0, 0}}};
                spec.at = {from, 0, 0};
                spec.linkRecord = L"1|給水|上水|";
                spec.attributes = {{L"S401", level}, {L"S120", L"25A"}};
                (void)parts.Place(spec);
            };
            part(L"RT-101", 0, L"3000");
            part(L"RBV-001", 100, L"3100");
            part(L"RT-102", 200, L"3000");
            auto space = source.OpenForWrite<host::BlockRecord>(source.ModelSpaceId());
            for (const Point3d& at : {Point3d{0, 0, 0}, Point3d{300, 0, 0}}) {
                auto point = std::make_unique<host::PointEntity>(at);
                EXPECT_EQ(point->SetLayer(KXCONECT_LAYER), host::Status::Ok);
                EXPECT_TRUE(space->AppendEntity(std::move(point)));
            }
        }
        host::SetWorkingDatabase(working);
        auto definition = Db().Insert(L"VALVESET", source);
        EXPECT_TRUE(definition);
        return definition ? *definition : host::ObjectId();
    }
    std::vector<host::ObjectId> Parts(const wchar_t* prefix)
    {
        std::vector<host::ObjectId> found;
        auto space = Db().OpenForRead<host::BlockRecord>(Db().ModelSpaceId());
        for (const host::ObjectId id : space->EntityIds()) {
            auto reference = host::OpenForRead<host::BlockReference>(id);
            std::array<wchar_t, 1024> name{};
            if (reference && KxComn_GetEntityByBlockName(&*reference, name.data()) == 0 &&
                std::wstring(name.data()).starts_with(prefix))
                found.push_back(id);
        }
        return found;
    }
    static std::vector<Point3d> Ends(host::ObjectId part)
    {
        std::vector<Point3d> points;
        (void)KxComn_GetConnectPoint(part, points, KXCONECT_LAYER.c_str(), nullptr);
        std::sort(points.begin(), points.end(), [](auto& a, auto& b) { return a.x < b.x; });
        return points;
    }
};

TEST_F(CompositePipeJoinTest, PlacedRoutePiecesOfThePipesSizeGiveWayToThePipe)
{
    kxcomn_test::PartSpec pipe;
    pipe.name = L"RT-001";
    pipe.connectMarks = {{0, 0, 0}, {6000, 0, 0}};
    pipe.lengthMarks = {{0, 0, 0}, {6000, 0, 0}};
    pipe.codeLayerLines = {{L"1", {6000, 0, 0}}, {L"2", {6000, 0, 0}}};
    pipe.at = {0, 1000, 0};
    pipe.linkRecord = L"1|給水|上水|";
    pipe.attributes = {{L"S401", L"2500"}, {L"S120", L"25A"}};
    const host::ObjectId piece = builder->Place(pipe);
    // The pipe runs between two pumps, in one route group.
    const host::ObjectId pumps[] = {
        builder->PartAt(L"KK-001", {-100, 1000, 0}, {{0, 1000, 0}}, 1),
        builder->PartAt(L"KK-002", {6100, 1000, 0}, {{6000, 1000, 0}}, 1)};
    (void)builder->Group(L"*", {pumps[0], piece, pumps[1]});
    const host::ObjectId definition = InsertValveSet();
    tarvo::palettes::PlacementRecord record;
    CDrag drag;
    (void)drag.Append(new host::BlockReference(Point3d::kOrigin, definition));
    dragdata& data = drag.Data();
    data.userData = &record;
    data.drag = &drag;
    data.locateMode = 1;
    data.locate.ids = {piece};
    data.point = {2500, 1300, 0};
    tarvo::palettes::PlacementSample(&data);
    data.status = static_cast<int>(host::DragStatus::Normal);
    ASSERT_EQ(tarvo::palettes::PlacementAccept(&data), 1);
    drag.RemoveAll(true);

    const auto valves = Parts(L"RBV");
    ASSERT_EQ(valves.size(), 1u);
    const std::vector<Point3d> valveEnds = Ends(valves[0]);
    ASSERT_EQ(valveEnds.size(), 2u);
    EXPECT_TRUE(valveEnds[0].IsEqualTo({2600, 1000, 0}));
    EXPECT_TRUE(valveEnds[1].IsEqualTo({2700, 1000, 0}));
    CAttributeData attributes;
    EXPECT_EQ(attributes.GetValueAttID(valves[0], L"S401"), L"2600.00")
        << "100 above the piece the pipe met, as in the drawing";

    const auto pieces = Parts(L"RT");
    ASSERT_EQ(pieces.size(), 2u) << "the drawing's own pieces gave way to the two pipe pieces";
    std::vector<std::vector<Point3d>> ends;
    for (const host::ObjectId id : pieces)
        ends.push_back(Ends(id));
    std::sort(ends.begin(), ends.end(), [](auto& a, auto& b) { return a[0].x < b[0].x; });
    ASSERT_EQ(ends[0].size(), 2u);
    ASSERT_EQ(ends[1].size(), 2u);
    EXPECT_TRUE(ends[0][0].IsEqualTo({0, 1000, 0}));
    EXPECT_TRUE(ends[0][1].IsEqualTo({2600, 1000, 0}, host::Tolerance{0.5, 0.5}))
        << ends[0][1].x << "," << ends[0][1].y;
    EXPECT_TRUE(ends[1][0].IsEqualTo({2700, 1000, 0}, host::Tolerance{0.5, 0.5}))
        << ends[1][0].x << "," << ends[1][0].y;
    EXPECT_TRUE(ends[1][1].IsEqualTo({6000, 1000, 0}));
}

}  // namespace
}  // namespace tarvo::ui::testing
