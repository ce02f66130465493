// Girder objects of the custom-object module as the interference add-in gathers them through the
// real Tarvo.arx's forwarders, with the module's test stand-in and the two object-definition
// modules loaded: the plan's own girders and those of an attached structural drawing each with
// its transform, a girder of a drawing nested in that one in drawing coordinates, and none at
// all without the module.
#include "AddIn/KXTA/members/girders.h"
#include "AddIn/KXTA/tests/ta_main_plugin_fixture.h"
#include "hostutil/xdata_core.h"

#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/polyline.h"
#include "host/db/open.h"
#include "host/db/symbol_table.h"
#include "host/dxf/dxf_file.h"

#include <numbers>

namespace {

namespace fs = std::filesystem;
using host::Point3d;

constexpr double kQuarter = std::numbers::pi / 2.0;

class CustomGirdersTest : public kxta_test::TaMainPlugInFixture {
protected:
    void TearDown() override
    {
        for (auto it = m_modules.rbegin(); it != m_modules.rend(); ++it)
            (void)host::UnloadModule(*it);
        TaMainPlugInFixture::TearDown();
    }
    // The stand-in under the custom-object module's name and the two object-definition modules'.
    void LoadObjectModules()
    {
        for (const char* file :
             {"ZLMXobjectDefine.dbx", "ZLMXobjectProps.dbx", "KXCustomOBJ.dbx"}) {
            const fs::path copy = Folder() / "Modules" / file;
            fs::create_directories(copy.parent_path());
            fs::copy_file(KX_CUSTOM_OBJECT_MODULE_PATH, copy);
            auto module = host::LoadModule(copy);
            ASSERT_TRUE(module) << host::ToUtf8(module.error().message);
            m_modules.push_back(*module);
        }
    }
    // A stand-in girder: its centre line as the body polyline, with width, depth, level, floor
    // height and material.
    static void AddGirder(host::Database& db, const Point3d& from, const Point3d& to, double width,
                          int material)
    {
        auto body = std::make_unique<host::Polyline>();
        (void)body->AddVertexAt(0, host::Point2d(from.x, from.y));
        (void)body->AddVertexAt(1, host::Point2d(to.x, to.y));
        host::ObjectId id;
        {
            auto space = host::OpenForWrite<host::BlockRecord>(db.ModelSpaceId());
            id = *space->AppendEntity(std::move(body));
        }
        EXPECT_EQ(hostutil::WriteXDataStrings(id, L"KXTEST_GIRDER",
                                              {std::to_wstring(width), L"700", L"-100", L"4000",
                                               std::to_wstring(material)}),
                  hostutil::XDataWrite::Written);
    }
    // Attaches the drawing file (a name beside db's own) at the point, turned by the angle.
    static void Attach(host::Database& db, const wchar_t* block, const wchar_t* file,
                       const Point3d& at, double angle)
    {
        auto record = std::make_unique<host::BlockRecord>(block);
        EXPECT_EQ(record->SetPathName(file), host::Status::Ok);
        EXPECT_EQ(record->SetBlockFlags(host::block_flags::kExternalReference), host::Status::Ok);
        host::ObjectId id;
        {
            auto blocks = db.OpenForWrite<host::BlockTable>(db.BlockTableId());
            id = *blocks->Add(std::move(record));
        }
        auto reference = std::make_unique<host::BlockReference>(at, id);
        (void)reference->SetRotationRad(angle);
        auto space = host::OpenForWrite<host::BlockRecord>(db.ModelSpaceId());
        (void)space->AppendEntity(std::move(reference));
    }
    // inner.dxf: one girder along y; structure.dxf: one girder along x and inner.dxf attached at
    // (1000,2000) turned a quarter; the plan: its own girder and structure.dxf attached at
    // (10000,5000) turned a quarter.
    host::Database& WritePlan()
    {
        host::Database inner = host::Database::CreateDefault();
        AddGirder(inner, {0, 0, 0}, {0, 5000, 0}, 500, 2);
        EXPECT_EQ(host::dxf::Write(inner, Folder() / "inner.dxf").status(), host::Status::Ok);
        host::Database structure = host::Database::CreateDefault();
        AddGirder(structure, {0, 0, 0}, {6000, 0, 0}, 300, 1);
        Attach(structure, L"INNER", L"inner.dwg", {1000, 2000, 0}, kQuarter);
        EXPECT_EQ(host::dxf::Write(structure, Folder() / "structure.dxf").status(),
                  host::Status::Ok);
        m_plan = std::make_unique<host::Database>(host::Database::CreateDefault());
        m_plan->SetFileName(host::PathToText(Folder() / "plan.dxf"));
        AddGirder(*m_plan, {0, 0, 0}, {4000, 0, 0}, 400, 1);
        Attach(*m_plan, L"STRUCTURE", L"structure.dwg", {10000, 5000, 0}, kQuarter);
        return *m_plan;
    }
    static void ExpectNear(const Point3d& p, double x, double y, const char* what)
    {
        EXPECT_NEAR(p.x, x, 1e-6) << what;
        EXPECT_NEAR(p.y, y, 1e-6) << what;
    }

    std::vector<host::ModuleHandle> m_modules;
    std::unique_ptr<host::Database> m_plan;
};

TEST_F(CustomGirdersTest, OwnAndReferencedGirdersEachComeWithTheirTransform)
{
    LoadObjectModules();
    host::Database& plan = WritePlan();
    std::vector<kxta::BeamInfo> girders;
    kxta::SideDatabases sides;
    ASSERT_TRUE(kxta::KxTa_CollectGirders(plan, host::Matrix3d::Identity(), false, girders, sides));
    ASSERT_EQ(girders.size(), 3u);

    const kxta::BeamInfo& own = girders[0];
    EXPECT_EQ(own.width, 400);
    EXPECT_EQ(own.depth, 700);
    EXPECT_EQ(own.bottomLevel, -100 + 4000 - 700);
    EXPECT_EQ(own.material, 1);
    EXPECT_EQ(own.edgeKind, 1);
    EXPECT_TRUE(own.placement.IsEqualTo(host::Matrix3d::Identity()));
    ExpectNear(own.edge1Start, 0, 200, "edge 1: half the width to the left");
    ExpectNear(own.edge1End, 4000, 200, "edge 1 end");
    ExpectNear(own.edge2Start, 0, -200, "edge 2: to the right");
    EXPECT_EQ(own.sourceDatabase, &plan);

    // The structural drawing's girder: turned a quarter and moved to (10000,5000).
    const kxta::BeamInfo& referenced = girders[1];
    const host::Matrix3d outer = host::Matrix3d::Translation({10000, 5000, 0}) *
                                 host::Matrix3d::Rotation(kQuarter, {0, 0, 1});
    EXPECT_TRUE(referenced.placement.IsEqualTo(outer));
    EXPECT_EQ(referenced.width, 300);
    ExpectNear(referenced.edge1Start, 10000 - 150, 5000, "along y now: edge 1 on the -x side");
    ExpectNear(referenced.edge1End, 10000 - 150, 11000, "edge 1 end");
    ExpectNear(referenced.edge2End, 10000 + 150, 11000, "edge 2 end");
    ASSERT_NE(referenced.sourceDatabase, nullptr);
    EXPECT_NE(referenced.sourceDatabase, &plan);
    EXPECT_TRUE(referenced.sourceName.ends_with(L"structure.dxf"))
        << host::ToUtf8(referenced.sourceName);
}

TEST_F(CustomGirdersTest, ANestedReferencesGirderIsInDrawingCoordinates)
{
    LoadObjectModules();
    std::vector<kxta::BeamInfo> girders;
    kxta::SideDatabases sides;
    ASSERT_TRUE(
        kxta::KxTa_CollectGirders(WritePlan(), host::Matrix3d::Identity(), false, girders, sides));
    ASSERT_EQ(girders.size(), 3u);
    const kxta::BeamInfo& nested = girders[2];
    EXPECT_EQ(nested.width, 500);
    EXPECT_EQ(nested.material, 2);
    // (0,0)-(0,5000) in inner.dxf is (1000,2000)-(-4000,2000) in structure.dxf, which the plan
    // turns a quarter about its origin at (10000,5000): (8000,6000)-(8000,1000).
    ExpectNear(nested.edge1Start, 8000 + 250, 6000, "edge 1 start");
    ExpectNear(nested.edge1End, 8000 + 250, 1000, "edge 1 end");
    ExpectNear(nested.edge2Start, 8000 - 250, 6000, "edge 2 start");
    EXPECT_TRUE(nested.sourceName.ends_with(L"inner.dxf")) << host::ToUtf8(nested.sourceName);
}

TEST_F(CustomGirdersTest, WithoutTheCustomObjectModuleThereAreNoGirders)
{
    std::vector<kxta::BeamInfo> girders;
    kxta::SideDatabases sides;
    ASSERT_TRUE(
        kxta::KxTa_CollectGirders(WritePlan(), host::Matrix3d::Identity(), false, girders, sides));
    EXPECT_TRUE(girders.empty());
}

}  // namespace
