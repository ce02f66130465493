// The route cases drawing (data/route_cases.dxf, drawn at 1:50 by BuildRouteCases below) read
// back, and the route-edit queries over it: part classes by name, route kinds, view numbers,
// angles, the routes at each piece of equipment, the 3D turn record and the dimension's piece.
// Run the program with KX_ROUTE_CASES_DXF set to a path to write the drawing there again.
#include "hostutil/xdata_core.h"
#include "kxcomn/data/attribute_data.h"
#include "kxcomn/data/route/connected_parts.h"
#include "tarvo/common/records/frame_records.h"
#include "tarvo/common/routines/named_blocks.h"
#include "tarvo/app/tests/route_drawing_fixture.h"
#include "tarvo/duct/core/part_classes.h"
#include "tarvo/duct/core/part_queries.h"
#include "tarvo/duct/core/route_kind_lookups.h"

#include "host/db/block_record.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/dimension_kinds.h"
#include "host/db/entities/line.h"
#include "host/db/open.h"
#include "host/dxf/dxf_file.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <memory>
#include <string>

namespace tarvo::testing {
namespace {

using Marks = std::vector<host::Point3d>;

// What the drawing holds, by the names the test asks about.
struct RouteCases {
    std::map<std::wstring, host::ObjectId> parts;   // by the case's name
    std::map<std::wstring, host::ObjectId> groups;  // by the route's name
    host::ObjectId frame, dimension;
};

host::ObjectId AppendToModelSpace(host::Database& db, std::unique_ptr<host::Entity> entity)
{
    auto space = host::OpenForWrite<host::BlockRecord>(db.ModelSpaceId());
    return space->AppendEntity(std::move(entity)).value();
}

void Give(host::ObjectId id, const wchar_t* app, const host::StringList& strings)
{
    ASSERT_EQ(hostutil::WriteXDataStrings(id, app, strings), hostutil::XDataWrite::Written);
}

// The layout, left to right in rows 2000 apart: the three pieces of equipment with their pipes
// (row 0), a pipe ending at a standpipe symbol, a 45-degree duct tee, a flange, a hopper and a
// rectangular duct at a slope tee of code LJD140 (row 1), a pipe elbow joined to a riser elbow of
// view 4 (row 2), a bundle of three wires (row 3), the plan symbols by name (row 4), a duct with a
// dimension and a piece turned in 3D (row 5). The frame says 1:50.
void BuildRouteCases(kxcomn_test::RouteDrawingBuilder& b, RouteCases& s)
{
    host::Database& db = b.Db();
    const auto frameBlock = AddBlockTo(db, L"KX_WAKU");
    ASSERT_TRUE(frameBlock);
    s.frame = AppendToModelSpace(
        db, std::make_unique<host::BlockReference>(host::Point3d{-5000, -5000, 0}, *frameBlock));
    Give(s.frame, L"KX_WAKU", {L"50", L"A1"});

    // Equipment with 0, 2 and 3 routes, each in a group of its own.
    s.parts[L"KK-AC-0"] = b.PartAt(L"KK-AC-0", {0, 0, 0}, {{-300, 0, 0}, {300, 0, 0}}, 0);
    s.groups[L"KK-AC-0"] = b.Group(L"*", {s.parts[L"KK-AC-0"]});
    s.parts[L"KK-AC-2"] = b.PartAt(L"KK-AC-2", {3000, 0, 0}, {{2700, 0, 0}, {3300, 0, 0}}, 0);
    const host::ObjectId p21 = b.Piece(L"RT-P21", {1700, 0, 0}, {2700, 0, 0}, 1);
    const host::ObjectId p22 = b.Piece(L"RT-P22", {3300, 0, 0}, {4300, 0, 0}, 1);
    s.groups[L"KK-AC-2"] = b.Group(L"*", {s.parts[L"KK-AC-2"], p21, p22});
    s.parts[L"KK-AC-3"] =
        b.PartAt(L"KK-AC-3", {7000, 0, 0}, {{6700, 0, 0}, {7300, 0, 0}, {7000, 300, 0}}, 0);
    const host::ObjectId p31 = b.Piece(L"RT-P31", {5700, 0, 0}, {6700, 0, 0}, 1);
    const host::ObjectId p32 = b.Piece(L"RT-P32", {7300, 0, 0}, {8300, 0, 0}, 1);
    const host::ObjectId p33 = b.Piece(L"RT-P33", {7000, 300, 0}, {7000, 1300, 0}, 1);
    s.groups[L"KK-AC-3"] = b.Group(L"*", {s.parts[L"KK-AC-3"], p31, p32, p33});

    // A pipe that ends at a standpipe symbol.
    s.parts[L"RT-S1"] = b.Piece(L"RT-S1", {0, 2000, 0}, {1000, 2000, 0}, 1);
    s.parts[L"RBS-1"] = b.PartAt(L"RBS-1", {1000, 2000, 0}, {{1000, 2000, 0}}, 1);
    s.groups[L"RBS-1"] = b.Group(L"*", {s.parts[L"RT-S1"], s.parts[L"RBS-1"]});
    // A duct tee whose branch leaves at 45 degrees.
    s.parts[L"RBT-45"] = b.PartAt(L"RBT-45", {3000, 2000, 0},
                                  {{2900, 2000, 0}, {3100, 2000, 0}, {3070.71, 2070.71, 0}}, 2);
    // A flange at a duct's open end, and a hopper bending by 45 degrees.
    s.parts[L"RB-F"] = b.PartAt(L"RB-F", {5000, 2000, 0}, {{5000, 2000, 0}}, 2);
    Give(s.parts[L"RB-F"], L"KX_DUCTPARA", {L"端部"});
    s.parts[L"RBL9-H"] =
        b.PartAt(L"RBL9-H", {7000, 2000, 0}, {{7050, 2000, 0}, {7050, 2050, 0}}, 2);
    Give(s.parts[L"RBL9-H"], L"KX_DUCTPARA", {L"ホッパー"});
    // A rectangular duct at a slope tee of code LJD140.
    s.parts[L"RT-D1"] =
        b.Piece(L"RT-D1", {9000, 2000, 0}, {10000, 2000, 0}, 2, {{L"S016", L"KAKU"}});
    s.parts[L"RBSTU-140"] = b.PartAt(L"RBSTU-140", {10000, 2000, 0}, {{10000, 2000, 0}}, 2);
    Give(s.parts[L"RBSTU-140"], L"KX_DUCTPARA", {L"角チーズ", L"複線PG:LJD140"});

    // A pipe elbow joined to a riser elbow of view 4.
    s.parts[L"RBL9-P"] = b.PartAt(L"RBL9-P", {0, 4000, 0}, {{-50, 4000, 0}, {0, 4050, 0}}, 1);
    kxcomn_test::PartSpec riser{.name = L"RB90LU",
                                .connectMarks = {{0, -50, 0}},
                                .at = {0, 4100, 0},
                                .linkRecord = L"1|||||4|"};
    s.parts[L"RB90LU"] = b.Place(riser);
    s.groups[L"RBL9-P"] = b.Group(L"*", {s.parts[L"RBL9-P"], s.parts[L"RB90LU"]});

    // A bundle of three wires side by side.
    host::ObjectIdList wires;
    for (int i = 0; i < 3; ++i) {
        const double y = 6000.0 + 100.0 * i;
        wires.push_back(b.Piece(L"RT-W" + std::to_wstring(i + 1), {0, y, 0}, {3000, y, 0}, 3));
        s.parts[L"RT-W" + std::to_wstring(i + 1)] = wires.back();
    }
    s.groups[L"wires"] = b.Group(L"*", wires);

    // The plan symbols and parts by name, some turned.
    struct Named {
        const wchar_t* name;
        double rotationDeg;
        const wchar_t* fittingCode;  // "複線PG:" of KX_DUCTPARA; none when null
    };
    const Named named[] = {{L"RB90L-", 135.0, nullptr}, {L"RB90LD", 30.0006, nullptr},
                           {L"RBSTU", 0.0, L"ljd141"},  {L"RBST", 0.0, L"LJD141"},
                           {L"KK", 0.0, nullptr},       {L"RBL4", 0.0, nullptr},
                           {L"RB-", 0.0, nullptr}};
    double x = 0.0;
    for (const Named& n : named) {
        kxcomn_test::PartSpec spec{.name = n.name,
                                   .connectMarks = {{-50, 0, 0}, {50, 0, 0}},
                                   .at = {x, 8000, 0},
                                   .rotationDeg = n.rotationDeg,
                                   .linkKind = 2};
        s.parts[n.name] = b.Place(spec);
        if (n.fittingCode != nullptr)
            Give(s.parts[n.name], L"KX_DUCTPARA",
                 {L"角チーズ", std::wstring(L"複線PG:") + n.fittingCode});
        x += 1000.0;
    }
    s.parts[L"line"] = AppendToModelSpace(
        db,
        std::make_unique<host::Line>(host::Point3d{x, 8000, 0}, host::Point3d{x + 500, 8000, 0}));

    // A duct with its length dimension, and a piece turned in 3D.
    s.parts[L"RT-D2"] = b.Piece(L"RT-D2", {0, 10000, 0}, {2000, 10000, 0}, 2, {{L"S016", L"MARU"}});
    s.dimension =
        AppendToModelSpace(db, std::make_unique<host::RotatedDimension>(
                                   0.0, host::Point3d{0, 10000, 0}, host::Point3d{2000, 10000, 0},
                                   host::Point3d{0, 10500, 0}));
    Give(s.dimension, L"KX_DIMENSION", {s.parts[L"RT-D2"].GetHandle().ToText()});
    s.parts[L"RT-R3D"] = b.Piece(L"RT-R3D", {3000, 10000, 0}, {4000, 10000, 0}, 1);
    Give(s.parts[L"RT-R3D"], kxcomn::kRotation3dApp, {L"90"});
}

class RouteCasesTest : public RouteDrawingTest {
protected:
    // The saved drawing's object of the built one's handle.
    host::ObjectId Saved(host::Database& saved, host::ObjectId built)
    {
        const auto id = saved.IdFromHandle(built.GetHandle());
        return id ? *id : host::ObjectId();
    }
};

TEST_F(RouteCasesTest, TheSavedDrawingAnswersTheRouteEditQueries)
{
    RouteCases built;
    ASSERT_NO_FATAL_FAILURE(BuildRouteCases(*builder, built));
    if (const char* out = std::getenv("KX_ROUTE_CASES_DXF"))
        ASSERT_TRUE(host::dxf::Write(Db(), out));
    auto read = host::dxf::Read(fs::path(KX_SOURCE_ROOT) / "tarvo" / "routeedit" / "tests" /
                                "data" / "route_cases.dxf");
    ASSERT_TRUE(read) << host::ToUtf8(read.error().message);
    EXPECT_TRUE(read->warnings.empty())
        << host::ToUtf8(host::dxf::ReadWarningsLine(read->warnings));
    host::Database& saved = read->db;
    host::SetWorkingDatabase(&saved);

    double scale = 0.0;
    EXPECT_EQ(GetDrawingFrameScale(&scale, nullptr, nullptr), 0);
    EXPECT_EQ(scale, 50.0);

    struct Case {
        const wchar_t* name;
        int kind, full, shortClass, routeKind;
    };
    const Case cases[] = {
        {L"KK-AC-0", 1000, 0, 0, 0}, {L"KK-AC-2", 1000, 0, 0, 0}, {L"KK-AC-3", 1000, 0, 0, 0},
        {L"RT-S1", 1, 1, 1, 1},      {L"RBS-1", 12, -1, 99, 1},   {L"RBT-45", 0, 3, 3, 2},
        {L"RB-F", 0, 99, 2, 2},      {L"RBL9-H", 0, 2, 99, 2},    {L"RT-D1", 1, 1, 1, 2},
        {L"RBSTU-140", 0, 6, 99, 2}, {L"RBL9-P", 0, 2, 99, 1},    {L"RB90LU", 17, 14, 99, 1},
        {L"RT-W1", 1, 1, 1, 3},      {L"RB90L-", 7, 14, 99, 2},   {L"RB90LD", 18, 14, 99, 2},
        {L"RBSTU", 31, 6, 99, 2},    {L"RBST", 0, 6, 99, 2},      {L"KK", 1000, 0, 0, 2},
        {L"RBL4", 0, 99, 99, 2},     {L"RB-", 0, 99, 2, 2},       {L"line", 0, -1, -1, 0},
        {L"RT-R3D", 1, 1, 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(host::ToUtf8(c.name));
        const host::ObjectId part = Saved(saved, built.parts.at(c.name));
        ASSERT_FALSE(part.IsNull());
        EXPECT_EQ(GetPartSymbolKind(part), c.kind);
        EXPECT_EQ(GetPartClass(part), c.full);
        EXPECT_EQ(GetPartClassShort(part), c.shortClass);
        EXPECT_EQ(GetLinkRouteKind(part), c.routeKind);
    }

    // The routes at each piece of equipment and at the symbol that ends one.
    struct Routes {
        const wchar_t* part;
        int count;
    };
    for (const Routes& r : {Routes{L"KK-AC-0", 0}, Routes{L"KK-AC-2", 2}, Routes{L"KK-AC-3", 3},
                            Routes{L"RBS-1", 1}}) {
        SCOPED_TRACE(host::ToUtf8(r.part));
        host::ObjectIdList pieces;
        int count = -1;
        const host::ObjectId group = Saved(saved, built.groups.at(r.part));
        ASSERT_EQ(RootComn_GetConnectBlock3(group, Saved(saved, built.parts.at(r.part)), pieces,
                                            &count, 1, 0),
                  0);
        EXPECT_EQ(pieces.size(), static_cast<std::size_t>(r.count));
    }

    const auto part = [&](const wchar_t* name) { return Saved(saved, built.parts.at(name)); };
    // Angles: turned references, a tee's run, bends of a hopper and an elbow.
    EXPECT_EQ(GetBlockRotationDegrees(part(L"RB90L-")), 135.0);
    EXPECT_EQ(GetBlockRotationDegrees(part(L"RB90LD")), 30.001);
    double angle = -1.0;
    EXPECT_TRUE(tarvo::routeedit::PartAngleFromConnectPoints(part(L"RBT-45"), angle));
    EXPECT_EQ(angle, 0.0);
    EXPECT_EQ(GetPartBendAngle(part(L"RBT-45")), 0.0) << "three connections";
    EXPECT_EQ(GetPartBendAngle(part(L"RBL9-H")), 45.0);
    EXPECT_EQ(GetPartBendAngle(part(L"RBL9-P")), 90.0);
    angle = -1.0;
    EXPECT_FALSE(tarvo::routeedit::PartAngleFromConnectPoints(part(L"RBS-1"), angle));
    EXPECT_EQ(angle, -1.0) << "one connection leaves the caller's angle";

    // View, section and records.
    EXPECT_EQ(GetPartViewNumber(part(L"RB90LU")), 4);
    EXPECT_TRUE(IsSquareDuctPart(part(L"RT-D1")));
    EXPECT_FALSE(IsSquareDuctPart(part(L"RT-D2")));
    EXPECT_EQ(HasRotate3DData(part(L"RT-R3D")), 0);
    EXPECT_EQ(HasRotate3DData(part(L"RT-D2")), 1);
    EXPECT_EQ(hostutil::XDataStrings(part(L"RB-F"), L"KX_DUCTPARA"), (host::StringList{L"端部"}));
    host::ObjectIdList wires;
    EXPECT_EQ(GetGroupMemberIds(Saved(saved, built.groups.at(L"wires")), wires), 0);
    EXPECT_EQ(wires.size(), 3u);
    const auto dimension = hostutil::XDataStrings(Saved(saved, built.dimension), L"KX_DIMENSION");
    ASSERT_TRUE(dimension && !dimension->empty());
    EXPECT_EQ(dimension->front(), part(L"RT-D2").GetHandle().ToText());
    EXPECT_TRUE(host::OpenForRead<host::Dimension>(Saved(saved, built.dimension)));

    host::SetWorkingDatabase(&Db());
}

}  // namespace
}  // namespace tarvo::testing
