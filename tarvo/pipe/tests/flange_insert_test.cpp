// The gasket and flange inserted at a flanged part while a route is drawn: both for "RF", only
// the flange with CGKT "1", neither for a part without a flanged type, the angles along a part
// turned to 270 degrees, a vertical port's direction code with both parts moved down by half
// the gasket thickness, both laid out along the port by their thickness, and a route drawn from
// a flanged port starting with both.
#include "tarvo/pipe/commands/flange_insert.h"

#include "connect_library_fixture.h"
#include "hostutil/drag/drag.h"
#include "hostutil/drag/drag_data.h"
#include "kxcomn/data/layer_names.h"
#include "kxcomn/data/route/connect_points.h"
#include "kxcomn/data/route/route_line_blocks.h"
#include "kxcomn/data/settings.h"
#include "tarvo/common/records/current_project.h"
#include "tarvo/pipe/commands/flange_tables.h"
#include "tarvo/pipe/commands/route_connect_calls.h"
#include "tarvo/common/routines/pipe_common.h"
#include "tarvo/pipe/engine/commit_drag_parts.h"
#include "tarvo/pipe/engine/fittings/pipe_drag_state.h"
#include "tarvo/pipe/engine/route_drawing_calls.h"
#include "tarvo/pipe/engine/route_joins.h"

#include "host/base/encoding.h"
#include "host/base/numbers.h"
#include "host/base/paths.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/line.h"
#include "host/db/open.h"

#include "host/db/entity.h"
#include "host/db/database.h"

#include <gtest/gtest.h>

#include <cstdint>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

namespace tarvo::testing::flange_insert_test {
namespace {

class FlangeInsertTest : public ConnectLibraryTest {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(ConnectLibraryTest::SetUp());
        const fs::path members = SystemDir() / "経路部品" / "配管部材";
        fs::create_directories(members);
        WriteBytes(members / "FLANGE-RF.csv", "FLG-RF\n");
        WriteBytes(members / "GASKET-RF.csv", "GSK-RF\n");
        const fs::path index = Installation() / "Parts" / "配管部品";
        // Part tables are CP932, as the parts library writes them.
        for (const auto& [table, drawing, extra] :
             {std::tuple{L"FLG-RF", L"FLG", L""},
              std::tuple{L"GSK-RF", L"GSK", L"GSK-RF||GSKT|3|0|0|4|1|\n"}}) {
            ASSERT_EQ(host::WriteTextFile(
                          host::PathArg(host::FromUtf8((index / table).string()) + L".csv"),
                          std::wstring(table) + L"||SSNM|" + drawing + L"|0|0|1|1|\n" + table +
                              L"||S401|0|0|0|2|1|\n" + table +
                              L"||SSP1|0|0|0|3|1|\n" + extra,
                          host::TextEncoding::Cp932),
                      host::Status::Ok);
            for (const char* view : {"-01.dxf", "-03.dxf", "-04.dxf"})
                fs::copy_file(index / "その他部品" / "RBS-01.dxf",
                              index / (host::ToUtf8(drawing) + view));
        }
        palette->m_strSize = L"50";
        palette->m_strHeight = L"2500";
        // The part-table reader takes the standard-parts folder from the same settings file.
        KxComn_SetIniFile(L"QZMEAEEEE2017.ini");
    }
    void TearDown() override
    {
        KxComn_SetIniFile(nullptr);
        ConnectLibraryTest::TearDown();
    }
    host::ObjectId Part(const std::wstring& ctyp, const std::wstring& cgkt = L"",
                        const std::wstring& port = L"")
    {
        pipe::testing::Attributes attributes{{L"S401", L"2500"}, {L"CTYP", ctyp}};
        if (!cgkt.empty())
            attributes.push_back({L"CGKT", cgkt});
        if (!port.empty())
            attributes.push_back({L"SPP1", port});
        return builder->Fitting(L"KK-001", {0, 0, 0}, {{100, 0, 0}}, L"01", attributes);
    }
    static double RotationDeg(host::ObjectId id)
    {
        const auto reference = host::OpenForRead<host::BlockReference>(id);
        return reference ? reference->RotationRad() * 180.0 / std::numbers::pi : -1.0;
    }
    static std::wstring Attribute(host::ObjectId id, const wchar_t* name)
    {
        return pipe::PartAttribute(id, name);
    }
};

TEST_F(FlangeInsertTest, AFlangedPartGetsItsGasketAndFlangeAsTheTypeSays)
{
    struct Case {
        const wchar_t* ctyp;
        const wchar_t* cgkt;
        std::size_t made;
        bool gasketFirst;
    };
    const Case cases[] = {
        {L"RF", L"", 2, true}, {L"RF", L"1", 1, false}, {L"-", L"", 0, false},
        {L"", L"", 0, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(host::ToUtf8(std::wstring(c.ctyp) + L"/" + c.cgkt));
        const host::ObjectId part = Part(c.ctyp, c.cgkt);
        host::ObjectIdList route{part};
        EXPECT_EQ(CPipeView_InsertFlangeAndGasket(*palette, route, part, {100, 0, 0},
                                                  {100, 0, 0}, true),
                  c.made > 0);
        ASSERT_EQ(route.size(), 1 + c.made);
        if (c.made == 0)
            continue;
        EXPECT_EQ(Attribute(route[1], L"S401"), L"2500") << "the palette's height";
        EXPECT_EQ(Attribute(route[1], L"SSP1"), L"50x50");
        EXPECT_EQ(Attribute(route[1], L"GSKT").empty(), !c.gasketFirst);
    }
}

TEST_F(FlangeInsertTest, TheGasketAndFlangeTakeTheCurrentColourAndLineWeight)
{
    ASSERT_EQ(Db().SetHeaderVar(L"CECOLOR", {62, std::int16_t{3}}), host::Status::Ok);
    ASSERT_EQ(Db().SetHeaderVar(L"CELWEIGHT", {370, std::int16_t{50}}), host::Status::Ok);
    const host::ObjectId part = Part(L"RF", L"");
    host::ObjectIdList route{part};
    ASSERT_TRUE(CPipeView_InsertFlangeAndGasket(*palette, route, part, {100, 0, 0}, {100, 0, 0},
                                                true));
    ASSERT_EQ(route.size(), 3u);
    for (const host::ObjectId id : {route[1], route[2]}) {
        auto entity = host::OpenForRead<host::Entity>(id);
        ASSERT_TRUE(entity);
        EXPECT_EQ(entity->ColorIndex(), 3);
        EXPECT_EQ(entity->GetLineWeight(), host::LineWeight::W050);
    }
}

TEST_F(FlangeInsertTest, APartTurnedTo270GetsTheGasketAt90AndTheFlangeAt450)
{
    const host::ObjectId part = Part(L"RF");
    {
        auto reference = host::OpenForWrite<host::BlockReference>(part);
        ASSERT_TRUE(reference);
        ASSERT_EQ(reference->SetRotationRad(1.5 * std::numbers::pi), host::Status::Ok);
    }
    host::ObjectIdList route{part};
    // A at the insertion point: the part's own rotation counts.
    ASSERT_TRUE(
        CPipeView_InsertFlangeAndGasket(*palette, route, part, {0, 0, 0}, {0, -100, 0}, true));
    ASSERT_EQ(route.size(), 3u);
    EXPECT_NEAR(std::fmod(RotationDeg(route[1]), 360.0), 90.0, 1e-6);
    EXPECT_NEAR(std::fmod(RotationDeg(route[2]), 360.0), 90.0, 1e-6) << "450 degrees";
}

TEST_F(FlangeInsertTest, AVerticalPortLowersBothByHalfTheGasket)
{
    const host::ObjectId part = Part(L"RF", L"", L"P,,,,50,-100,E");
    host::ObjectIdList route{part};
    ASSERT_TRUE(CPipeView_InsertFlangeAndGasket(*palette, route, part, {100, 0, 0},
                                                {100, 0, 0}, true));
    ASSERT_EQ(route.size(), 3u);
    // 2500 - 100 at the port, less half of the gasket's 3.
    EXPECT_EQ(Attribute(route[1], L"S401"), L"2398.5");
    EXPECT_EQ(Attribute(route[2], L"S401"), L"2398.5");
    const auto link = hostutil::XDataStrings(route[1], L"KX_LINK");
    ASSERT_TRUE(link && !link->empty());
    EXPECT_EQ(host::Split(link->front(), L"|")[5], L"03");
}

// The route engine's commit of a first piece drawn from a part's port, with the slots filled
// as at load: a flanged part gets its gasket and flange before the piece, another part none.
TEST_F(FlangeInsertTest, ARouteDrawnFromAFlangedPortStartsWithItsGasketAndFlange)
{
    const pipe::RouteDrawingCalls saved = pipe::DrawingCalls();
    pipe::InstallRouteConnectCalls();
    ResetPipeDragState();
    struct Case {
        const wchar_t* ctyp;
        std::size_t flangeParts;
    };
    for (const Case& c : {Case{L"RF", 2}, Case{L"-", 0}}) {
        SCOPED_TRACE(host::ToUtf8(c.ctyp));
        const host::ObjectId part = Part(c.ctyp);
        CDrag drag;
        dragdata data;
        data.drag = &drag;
        data.point = host::Point3d(1000, 0, 0);
        ASSERT_EQ(drag.Append(new host::Line(host::Point3d(100, 0, 0), host::Point3d(1000, 0, 0)),
                              L"RT band |0"),
                  1);
        host::ObjectIdList placed{part};
        CommitFlags flags;
        flags.annotate = 0;
        flags.refreshSection = 0;
        flags.sectionLock = 0;
        (void)PipeComn_CommitDragParts(&data, placed, palette.get(), nullptr, flags, nullptr,
                                       nullptr);
        drag.RemoveAll(1);
        ASSERT_EQ(placed.size(), 2 + c.flangeParts);
        EXPECT_EQ(placed.front(), part);
        if (c.flangeParts > 0) {
            EXPECT_FALSE(Attribute(placed[1], L"GSKT").empty()) << "the gasket first";
            EXPECT_TRUE(Attribute(placed[2], L"GSKT").empty()) << "then the flange";
        }
        const host::ObjectId piece = placed.back();
        EXPECT_EQ(PipeComn_GetPartKind(piece), 1);
        host::Point3d a;
        host::Point3d b;
        ASSERT_EQ(RuleComn_rootPoint(piece, a, b, false), 0);
        EXPECT_NEAR(a.DistanceTo(host::Point3d(100, 0, 0)), 0.0, 0.5) << a.x << "," << a.y;
        EXPECT_NEAR(b.DistanceTo(host::Point3d(1000, 0, 0)), 0.0, 0.5) << b.x << "," << b.y;
    }
    pipe::SetDrawingCalls(saved);
}

// With drawings that have a connection point on each face (the sample installation's 3 thick
// disc), the gasket starts at the port and the flange where the gasket ends, along the port's
// direction; a piece drawn from the port starts where the flange ends, and a route's last piece
// ending at the port ends there too.
TEST_F(FlangeInsertTest, TheGasketAndFlangeFollowEachOtherOutFromThePort)
{
    const fs::path index = Installation() / "Parts" / "配管部品";
    for (const char* drawing : {"GSK-01.dxf", "FLG-01.dxf"})
        fs::copy_file(fs::path(KX_SOURCE_ROOT) / "data" / "Parts" / "経路部品" / "配管部品" /
                          "その他部品" / "RBSD50x50-01.dxf",
                      index / drawing, fs::copy_options::overwrite_existing);
    const pipe::RouteDrawingCalls saved = pipe::DrawingCalls();
    pipe::InstallRouteConnectCalls();
    struct Case {
        const char* name;
        host::Point3d port;
        host::Vector3d out;
    };
    for (const Case& c : {Case{"port facing +x", {100, 0, 0}, {1, 0, 0}},
                          Case{"port facing -y", {0, -100, 0}, {0, -1, 0}}}) {
        SCOPED_TRACE(c.name);
        // The span of a part's connection points along the port's direction, from the port.
        const auto span = [&](host::ObjectId id) {
            std::vector<host::Point3d> points;
            EXPECT_EQ(KxComn_GetConnectPoint(id, points, KXCONECT_LAYER.c_str(), nullptr), 0);
            std::vector<double> along;
            for (const host::Point3d& p : points) {
                EXPECT_NEAR((p - c.port).CrossProduct(c.out).Length(), 0.0, 1e-6) << "on the axis";
                along.push_back((p - c.port).DotProduct(c.out));
            }
            return along.empty() ? std::pair{-1.0, -1.0}
                                 : std::pair{*std::min_element(along.begin(), along.end()),
                                             *std::max_element(along.begin(), along.end())};
        };
        const auto flangedPart = [&] {
            return builder->Fitting(L"KK-001", {0, 0, 0}, {c.port}, L"01",
                                    {{L"S401", L"2500"}, {L"CTYP", L"RF"}});
        };
        host::ObjectId part = flangedPart();
        host::ObjectIdList route{part};
        ASSERT_TRUE(CPipeView_InsertFlangeAndGasket(*palette, route, part, c.port, c.port, true));
        ASSERT_EQ(route.size(), 3u);
        const auto [gasketFrom, gasketTo] = span(route[1]);
        const auto [flangeFrom, flangeTo] = span(route[2]);
        EXPECT_NEAR(gasketFrom, 0.0, 1e-6);
        EXPECT_NEAR(gasketTo, 3.0, 1e-6);
        EXPECT_NEAR(flangeFrom, 3.0, 1e-6);
        EXPECT_NEAR(flangeTo, 6.0, 1e-6);

        // The route engine's commit of a first piece from the port.
        ResetPipeDragState();
        part = flangedPart();
        CDrag drag;
        dragdata data;
        data.drag = &drag;
        const host::Point3d end = c.port + c.out * 900.0;
        data.point = end;
        ASSERT_EQ(drag.Append(new host::Line(c.port, end), L"RT band |0"), 1);
        host::ObjectIdList placed{part};
        CommitFlags flags;
        flags.annotate = 0;
        flags.refreshSection = 0;
        flags.sectionLock = 0;
        (void)PipeComn_CommitDragParts(&data, placed, palette.get(), nullptr, flags, nullptr,
                                       nullptr);
        drag.RemoveAll(1);
        ASSERT_EQ(placed.size(), 4u);
        host::Point3d a;
        host::Point3d b;
        ASSERT_EQ(RuleComn_rootPoint(placed.back(), a, b, false), 0);
        EXPECT_NEAR(a.DistanceTo(c.port + c.out * 6.0), 0.0, 0.5) << a.x << "," << a.y;
        EXPECT_NEAR(b.DistanceTo(end), 0.0, 0.5) << b.x << "," << b.y;

        // A route's last piece ending at the port is cut back to where the flange ends.
        part = flangedPart();
        const host::ObjectId last = builder->Pipe(end, c.port, L"2500");
        host::ObjectIdList route2{last};
        host::ObjectId routePart = last;
        ASSERT_TRUE(PipeComn_FinishRouteEnd(route2, palette.get(), part, routePart));
        ASSERT_EQ(route2.size(), 3u);
        EXPECT_EQ(span(route2[1]), std::pair(0.0, 3.0));
        ASSERT_EQ(RuleComn_rootPoint(route2.front(), a, b, false), 0);
        EXPECT_NEAR(a.DistanceTo(end), 0.0, 0.5) << a.x << "," << a.y;
        EXPECT_NEAR(b.DistanceTo(c.port + c.out * 6.0), 0.0, 0.5) << b.x << "," << b.y;
    }
    pipe::SetDrawingCalls(saved);
}

// With a spec whose flange entry adjusts the flange table, the call works on a copy of it; when
// it is done nothing of it is left in the temporary folder.
TEST_F(FlangeInsertTest, TheSpecAdjustedCopiesLeaveNothingInTheTemporaryFolder)
{
    const fs::path specs = SystemDir() / "スペック";
    fs::create_directories(specs);
    WriteBytes(specs / "S9.spec", "[4-001]\nFROMTO=15-50\nMATERIAL=SGP,FLANGE-RF\n"
                                  "NAME=FLANGE\nSMAT=SUS304\n");
    tarvo::CurrentSpecName() = L"S9";
    // The spec's entry gives a copy of the flange table.
    const pipe::SpecPartEntries spec = pipe::ReadSpecPartEntries(L"S9", 50);
    {
        pipe::SpecCopyFolder folder;
        std::wstring table;
        ASSERT_TRUE(PipeComn_FindSpecPartTable(L"FLANGE", spec, table, &folder));
        ASSERT_TRUE(fs::exists(host::ToPath(table))) << host::ToUtf8(table);
    }
    const auto listing = [] {
        std::vector<fs::path> entries;
        for (const auto& entry : fs::recursive_directory_iterator(host::TempFolder()))
            entries.push_back(entry.path());
        std::sort(entries.begin(), entries.end());
        return entries;
    };
    const std::vector<fs::path> before = listing();
    const host::ObjectId part = Part(L"RF");
    host::ObjectIdList route{part};
    EXPECT_TRUE(CPipeView_InsertFlangeAndGasket(*palette, route, part, {100, 0, 0}, {100, 0, 0},
                                                true));
    tarvo::CurrentSpecName().clear();
    ASSERT_EQ(route.size(), 3u);
    EXPECT_TRUE(Attribute(route[2], L"GSKT").empty()) << "the flange from the copy";
    EXPECT_EQ(listing(), before);
}

// A route ending at a part's port, with the slots filled as at load: a flanged part gets its
// gasket and flange at the port after the route's last piece, which become the route's last
// parts; another part none, and the route is left as it was.
TEST_F(FlangeInsertTest, ARouteEndingAtAFlangedPortEndsWithItsGasketAndFlange)
{
    const pipe::RouteDrawingCalls saved = pipe::DrawingCalls();
    pipe::InstallRouteConnectCalls();
    ResetPipeDragState();
    struct Case {
        const wchar_t* ctyp;
        bool flanged;
    };
    for (const Case& c : {Case{L"RF", true}, Case{L"-", false}}) {
        SCOPED_TRACE(host::ToUtf8(c.ctyp));
        const host::ObjectId part = Part(c.ctyp);
        const host::ObjectId piece = builder->Pipe({1000, 0, 0}, {100, 0, 0}, L"2500");
        host::ObjectIdList placed{piece};
        host::ObjectId routePart = piece;
        EXPECT_EQ(PipeComn_FinishRouteEnd(placed, palette.get(), part, routePart), c.flanged);
        if (!c.flanged) {
            EXPECT_EQ(placed, host::ObjectIdList{piece});
            EXPECT_EQ(routePart, piece);
            continue;
        }
        ASSERT_EQ(placed.size(), 3u);
        EXPECT_EQ(placed.front(), piece);
        EXPECT_FALSE(Attribute(placed[1], L"GSKT").empty()) << "the gasket first";
        EXPECT_TRUE(Attribute(placed[2], L"GSKT").empty()) << "then the flange";
        EXPECT_EQ(routePart, placed.back());
        for (const host::ObjectId made : {placed[1], placed[2]}) {
            const auto reference = host::OpenForRead<host::BlockReference>(made);
            ASSERT_TRUE(reference);
            const host::Point3d at = reference->Position();
            EXPECT_NEAR(std::hypot(at.x - 100.0, at.y), 0.0, 0.5) << at.x << "," << at.y;
        }
    }
    pipe::SetDrawingCalls(saved);
}

}  // namespace
}  // namespace tarvo::testing::flange_insert_test
