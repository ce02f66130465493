// The entities of a plan drawing that are neither plan parts nor 3D blocks, taken into the 3D
// document: sleeves as solids, girders and columns through the member classifier of the member
// table, the AEC objects and the external references holding them cloned and lifted by GL.
#include "AddIn/kx3dview/document/other_entities.h"

#include "AddIn/kx3dview/app/startup.h"
#include "AddIn/kx3dview/context/part_context.h"
#include "AddIn/kx3dview/context/separate_document.h"
#include "AddIn/kx3dview/document/drawing_copies.h"
#include "AddIn/kx3dview/settings/env3d.h"
#include "AddIn/kx3dview/tests/modules/main_plugin_stub.h"

#include "hostutil/xdata_core.h"

#include "host/base/modules.h"
#include "host/base/paths.h"
#include "host/base/result.h"
#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entities/aec_member.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/circle.h"
#include "host/db/layer_record.h"
#include "host/db/open.h"
#include "host/db/summary_info.h"
#include "host/db/symbol_table.h"
#include "host/dxf/dxf_file.h"
#include "host/editor/document.h"
#include "host/editor/document_manager.h"
#include "host/editor/xref_content.h"
#include "host/solid/solid_model.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace kx3d {
namespace {

namespace fs = std::filesystem;

// The log sink is a free function with no state of its own, so its lines land in this one static
// list. The list outlives a test, so a test that counts lines must clear it first.
host::StringList& OtherEntityLogLines()
{
    static host::StringList lines;
    return lines;
}
void KeepOtherEntityLogLine(const std::wstring& line)
{
    OtherEntityLogLines().push_back(line);
}

// The style "RC" holds none of the words the test member module looks for, so such a member gets
// kind 1, no rotation and no failing export. Its type follows from the two points: equal z gives
// 1, different z gives 3.
std::unique_ptr<host::AecStructuralMember> AMember(const host::Point3d& start, const host::Point3d& end)
{
    auto member = std::make_unique<host::AecStructuralMember>();
    EXPECT_EQ(member->SetAxis(start, end), host::Status::Ok);
    EXPECT_EQ(member->SetSection(300, 600), host::Status::Ok);
    EXPECT_EQ(member->SetStyleName(L"RC"), host::Status::Ok);
    return member;
}

// Two open documents: the plan, current and locked, and the model, remembered as the separate 3D
// document. Tests add entities to the plan, run Convert or CopyAecObjects, and look at what
// arrived in the model.
class OtherEntities : public ::testing::Test {
public:
    // Loaded once for the suite and left loaded. The table rows name the module and its exports
    // only as text.
    static void SetUpTestSuite() { ASSERT_TRUE(host::LoadModule(KX_MEMBER_MODULE_PATH)); }
    void SetUp() override
    {
        // Documents close before the process state is reset, in the same order as in TearDown, so
        // leftovers of a test that stopped early are gone here.
        host::DocumentManager::Get().CloseAll();
        ResetProcessState();
        // One folder per test name, emptied first, so no test reads the ini, table or slab of
        // another test or an earlier run.
        m_folder = fs::path(KX_TEST_OUTPUT_DIR) / "other-entities" /
                   ::testing::UnitTest::GetInstance()->current_test_info()->name();
        fs::remove_all(m_folder);
        fs::create_directories(m_folder / "System");
        Settings(L"members.csv");
        // One row per key, split by the separator the ini states: GKD names the classifier, while
        // Girder and Column name a geometry export followed by the section export.
        Table("GKD|KxTestMembers.ARX|KxTestMemberKind\n"
              "Girder|KxTestMembers.ARX|KxTestGirderAxis|KxTestMemberSection\n"
              "Column|KxTestMembers.ARX|KxTestColumnBase|KxTestMemberSection\n");
        // Must be on disk before a conversion follows the path that XrefBlock stores.
        WriteSlab();
        m_plan = *host::DocumentManager::Get().New();
        m_model = *host::DocumentManager::Get().New();
        RememberSeparate3dDocument(m_model);
        // Two documents were just created, so the plan is made current explicitly; Convert later
        // checks that it is current again. The lock is held until TearDown, because the tests
        // write into the plan themselves.
        ASSERT_EQ(host::DocumentManager::Get().SetCurrent(*m_plan, false), host::Status::Ok);
        m_lock.emplace(*m_plan);
        host::Database& db = m_plan->GetDatabase();
        db.SetFileName(host::PathToText(m_folder / "plan.dxf"));
        host::SummaryInfo info = db.GetSummaryInfo();
        // The third number is the height everything is lifted by: a sleeve at 2500 lands at 3500,
        // a reference at 0 lands at 1000. The sleeve is still expected around x 1000, not moved by
        // the 100.
        info.custom.emplace_back(L"GL", L"100,200,1000");
        ASSERT_EQ(db.SetSummaryInfo(info), host::Status::Ok);
    }
    void TearDown() override
    {
        // The lock refers to the plan, so it is released before the documents close. The sink is
        // removed here too, in case a failed assertion left a test before it did so itself.
        m_lock.reset();
        host::SetLogSink(nullptr);
        host::DocumentManager::Get().CloseAll();
        ResetProcessState();
        if (m_stub)
            (void)host::UnloadModule(m_stub);
    }
    // The main settings: the system folder and the member table's file name.
    void Settings(const std::wstring& memberTable)
    {
        const fs::path ini = m_folder / "KxConfig.ini";
        std::ofstream(ini) << "[環境設定]\nｼｽﾃﾑ=" << (m_folder / "System").string()
                           << "\nﾌﾟﾛｷｼ=" << host::ToUtf8(memberTable) << "\n区切り記号=|\n";
        // Settings runs a second time in a test that changes the table name. The stub from the
        // first run is kept, leaving one handle for TearDown to unload.
        if (!m_stub) {
            auto stub = host::LoadModule(KX_MAIN_STUB_PATH);
            ASSERT_TRUE(stub);
            m_stub = *stub;
        }
        // The same path goes to the stub and to Env(), so code asking either one reads the same
        // ini.
        const auto use = host::FindExportAs<MainStubUseSettingsFn>(m_stub, "MainStubUseSettings");
        ASSERT_NE(use, nullptr);
        use(host::PathToText(ini).c_str());
        Env().settingsFile = host::PathToText(ini);
    }
    // Replaces the whole table. The temporary stream closes at the end of the statement, so the
    // file is complete before a conversion reads it.
    void Table(const std::string& rows) { std::ofstream(m_folder / "System" / "members.csv") << rows; }
    // The slab drawing: one structural member (a column 0,0,0 - 0,0,3000).
    void WriteSlab()
    {
        host::Database slab = host::Database::CreateDefault();
        auto space = slab.OpenForWrite<host::BlockRecord>(slab.ModelSpaceId());
        ASSERT_TRUE(space->AppendEntity(AMember({0, 0, 0}, {0, 0, 3000})));
        // The write access ends before the database is written out as a file.
        space.Close();
        ASSERT_TRUE(host::dxf::Write(slab, m_folder / "slab.dxf"));
    }
    // A failed append is recorded as a test failure and gives a null id, so the test carries on.
    // The model space is closed again on return, leaving it free for the conversion to open.
    host::ObjectId Add(std::unique_ptr<host::Entity> entity)
    {
        auto space = host::OpenForWrite<host::BlockRecord>(m_plan->GetDatabase().ModelSpaceId());
        auto id = space->AppendEntity(std::move(entity));
        EXPECT_TRUE(id);
        return id ? *id : host::ObjectId{};
    }
    // The first call makes the SLAB record and later calls find it, so any number of references
    // share one block. The reload count of 1 for two references rests on this.
    host::ObjectId XrefBlock()
    {
        host::Database& db = m_plan->GetDatabase();
        auto blocks = db.OpenForWrite<host::BlockTable>(db.BlockTableId());
        if (auto found = blocks->GetId(L"SLAB"))
            return *found;
        auto record = std::make_unique<host::BlockRecord>(L"SLAB");
        (void)record->SetPathName(host::PathToText(m_folder / "slab.dxf"));
        (void)record->SetBlockFlags(host::block_flags::kExternalReference);
        return *blocks->Add(std::move(record));
    }
    host::ObjectId SlabReference() { return Add(std::make_unique<host::BlockReference>(host::Point3d(5000, 0, 0), XrefBlock())); }
    // A round sleeve of S120 150, SLV3 300, SLV4 0, S401 2500 at (1000, 2000) on layer "SLV".
    host::ObjectId Sleeve()
    {
        // The circle gives the place, the layer and the colour only. The expected solid measures
        // 300 in x and in y, which comes from the extended data and not from the radius of 10.
        auto marker = std::make_unique<host::Circle>(host::Point3d(1000, 2000, 0), host::Vector3d::kZAxis, 10.0);
        (void)marker->SetLayer(L"SLV");
        (void)marker->SetColorIndex(5);
        const host::ObjectId id = Add(std::move(marker));
        // The data is attached by object id, so the circle has to be in the database first.
        EXPECT_EQ(hostutil::WriteXDataStrings(id, L"KX_ATTR",
                                              {L"SLV1|1|", L"S120|150|", L"SLV3|300|", L"SLV4|0|", L"S401|2500|"}),
                  hostutil::XDataWrite::Written);
        return id;
    }
    // solids and solidLayers are filled in the same step, so an index into one is valid for the
    // other. The extents are copies and stay usable after the entities are closed.
    struct ModelContents {
        std::vector<host::Extents3d> solids;
        std::vector<std::wstring> solidLayers;
        std::vector<host::ObjectId> references;
    };
    ModelContents Model() const
    {
        ModelContents contents;
        auto space = host::OpenForRead<host::BlockRecord>(m_model->GetDatabase().ModelSpaceId());
        for (const host::ObjectId& id : space->EntityIds()) {
            auto entity = host::OpenForRead<host::Entity>(id);
            // A solid without a model has no extents to take and is passed over in both lists,
            // which keeps them in step.
            if (const auto* solid = host::Cast<host::Solid3d>(entity.get()); solid && solid->Model()) {
                contents.solids.push_back(solid->Model()->GetExtents());
                contents.solidLayers.push_back(solid->Layer());
            } else if (host::Cast<host::BlockReference>(entity.get()) != nullptr) {
                contents.references.push_back(id);
            }
        }
        return contents;
    }
    // Each call gets a fresh context, so nothing is carried over between conversions. A conversion
    // that switches documents must switch back, also when it makes nothing.
    void Convert(const host::ObjectIdList& ids)
    {
        C3dPartContext context(&m_plan->GetDatabase());
        ConvertOtherEntities(context, ids, 3000.0);
        EXPECT_EQ(host::DocumentManager::Get().Current(), m_plan) << "the plan drawing is current again";
    }

    host::ModuleHandle m_stub;
    fs::path m_folder;
    // Both documents belong to the document manager, and CloseAll ends them.
    host::Document* m_plan = nullptr;
    host::Document* m_model = nullptr;
    std::optional<host::DocumentLock> m_lock;
};

TEST_F(OtherEntities, SleevesMembersAndXrefsWithAecObjectsGoIntoThe3dDocument)
{
    const host::ObjectId sleeve = Sleeve();
    const host::ObjectId girder = Add(AMember({0, 0, 0}, {6000, 0, 0}));
    const host::ObjectId slab = SlabReference();
    Convert({sleeve, girder, slab});
    const ModelContents model = Model();
    ASSERT_EQ(model.references.size(), 1u) << "the slab reference, cloned";
    // The sleeve: a cylinder along x, x +-150 about 1000, its axis at GL 1000 + 2500.
    const auto round = std::find(model.solidLayers.begin(), model.solidLayers.end(), L"SLV");
    ASSERT_NE(round, model.solidLayers.end());
    // The order of the solids is not assumed: the sleeve is found by its layer, and the same index
    // then gives its box.
    const host::Extents3d& box = model.solids[static_cast<std::size_t>(round - model.solidLayers.begin())];
    EXPECT_NEAR(box.Min().x, 850, 1e-6);
    EXPECT_NEAR(box.Max().x, 1150, 1e-6);
    EXPECT_NEAR((box.Min().z + box.Max().z) / 2, 3500, 1e-6);
    EXPECT_NEAR(box.Max().y - box.Min().y, 300, 1e-6);
    {
        host::Database& db = m_model->GetDatabase();
        auto layers = db.OpenForRead<host::LayerTable>(db.LayerTableId());
        EXPECT_TRUE(layers->Has(L"SLV")) << "the sleeve's layer is copied to the 3D document";
    }
    // The girder of the plan and the column inside the slab, each as its solid.
    EXPECT_EQ(model.solids.size(), 3u);
    // The cloned reference is lifted by GL's height and its drawing is read in the 3D document.
    auto clone = host::OpenForRead<host::BlockReference>(model.references[0]);
    EXPECT_NEAR(clone->Position().z, 1000, 1e-9);
    // The single entity is the slab's column, so the cloned block really has its drawing behind
    // it.
    EXPECT_EQ(host::XrefContents(clone->BlockRecordId()).size(), 1u);
}

TEST_F(OtherEntities, WithoutTheMemberTableOnlyTheXrefCopiesAreMade)
{
    // members.csv is still in the folder, but the ini now names a file that does not exist.
    // Sleeves are skipped along with the members, so they depend on the table as well.
    Settings(L"no-such-table.csv");
    Convert({Sleeve(), Add(AMember({0, 0, 0}, {6000, 0, 0})), SlabReference()});
    const ModelContents model = Model();
    EXPECT_TRUE(model.solids.empty()) << "neither sleeves nor members";
    EXPECT_EQ(model.references.size(), 1u) << "the slab still copied";
}

TEST_F(OtherEntities, WithoutThe3dDocumentNothingIsMade)
{
    // The document stays open and is merely no longer remembered, so its model space can still be
    // searched for strays.
    host::Document* model = m_model;
    RememberSeparate3dDocument(nullptr);
    Convert({Sleeve(), Add(AMember({0, 0, 0}, {6000, 0, 0})), SlabReference()});
    auto space = host::OpenForRead<host::BlockRecord>(model->GetDatabase().ModelSpaceId());
    EXPECT_TRUE(space->EntityIds().empty());
}

TEST_F(OtherEntities, AShortMemberTableRowIsNamedByFileAndLineAndSkipped)
{
    // Row 1 stops after the module and names no export. The full GKD row after it must still
    // count, and the Column row can be absent because only a girder is converted.
    Table("GKD|KxTestMembers.ARX\n"
          "GKD|KxTestMembers.ARX|KxTestMemberKind\n"
          "Girder|KxTestMembers.ARX|KxTestGirderAxis|KxTestMemberSection\n");
    OtherEntityLogLines().clear();
    // The sink is set around the conversion alone, so messages from the set-up do not enter the
    // count. One line is expected although two entities are converted.
    host::SetLogSink(&KeepOtherEntityLogLine);
    Convert({Sleeve(), Add(AMember({0, 0, 0}, {6000, 0, 0}))});
    host::SetLogSink(nullptr);
    ASSERT_EQ(OtherEntityLogLines().size(), 1u);
    EXPECT_NE(OtherEntityLogLines()[0].find(L"members.csv:1:"), std::wstring::npos)
        << host::ToUtf8(OtherEntityLogLines()[0]);
    EXPECT_EQ(Model().solids.size(), 2u) << "the sleeve once and the girder, by the full rows";
}

TEST_F(OtherEntities, ClonedAecXrefReferencesAreReloadedOnceAndLifted)
{
    // Braced elements are evaluated left to right, so the two references enter the plan before the
    // girder, and the ids keep that order.
    const host::ObjectIdList ids{SlabReference(), SlabReference(), Add(AMember({0, 0, 0}, {6000, 0, 0}))};
    EXPECT_EQ(CopyAecObjects(ids), 1) << "two references of one drawing";
    const ModelContents model = Model();
    EXPECT_EQ(model.references.size(), 2u);
    auto space = host::OpenForRead<host::BlockRecord>(m_model->GetDatabase().ModelSpaceId());
    ASSERT_EQ(space->EntityIds().size(), 3u);
    // Index 2 is the girder only because the clones keep the order of ids.
    auto member = host::OpenForRead<host::AecStructuralMember>(space->EntityIds()[2]);
    ASSERT_TRUE(member);
    EXPECT_NEAR(member->Start().z, 1000, 1e-9);
    EXPECT_EQ(host::DocumentManager::Get().Current(), m_plan);

    // The same ids again, now without a target: the count drops to 0 and the model space keeps the
    // three entities of the first call.
    RememberSeparate3dDocument(nullptr);
    EXPECT_EQ(CopyAecObjects(ids), 0);
    EXPECT_EQ(space->EntityIds().size(), 3u) << "nothing cloned without the 3D document";
}

}  // namespace
}  // namespace kx3d
