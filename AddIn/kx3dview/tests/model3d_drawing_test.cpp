// The sample 3D model drawing (tools/testing/make_model3d_drawing.cpp) taken through the 3D
// builder of an interference run and the interference check, then into a 3D document with its
// external reference's solids, its sleeve and its girder and column: the crossing of the pipe and
// the duct is the one mark, of the pipe's section times the duct's width, and the saved drawings
// audit clean in ezdxf with every solid's body of the volume the host gives it.
#include "AddIn/kx3dview/app/mode_state.h"
#include "AddIn/kx3dview/app/startup.h"
#include "AddIn/kx3dview/build/part_builder.h"
#include "AddIn/kx3dview/context/part_context.h"
#include "AddIn/kx3dview/context/separate_document.h"
#include "AddIn/kx3dview/document/drawing_copies.h"
#include "AddIn/kx3dview/document/other_entities.h"
#include "AddIn/kx3dview/interfere/interference_check.h"
#include "AddIn/kx3dview/parts/part_record.h"
#include "AddIn/kx3dview/settings/env3d.h"
#include "AddIn/kx3dview/tests/modules/main_plugin_stub.h"
#include "tools/testing/hostcad_run.h"

#include "hostutil/xdata_core.h"

#include "host/base/modules.h"
#include "host/base/paths.h"
#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entities/aec_member.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/opaque_entity.h"
#include "host/db/open.h"
#include "host/dxf/dxf_file.h"
#include "host/editor/document.h"
#include "host/editor/document_manager.h"
#include "host/editor/xref_content.h"
#include "host/solid/solid_model.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <numbers>
#include <sstream>

namespace kx3d {
namespace {

namespace fs = std::filesystem;

constexpr wchar_t kCrossingPipe[] = L"100";
constexpr wchar_t kCrossedDuct[] = L"4AB";

// Handle -> ezdxf's volume of the solid's body, read from the saved drawing; empty when the
// script fails (an audit error or a body that does not load).
std::map<std::string, double> EzdxfSolidVolumes(const fs::path& drawing, const fs::path& out)
{
    std::map<std::string, double> volumes;
    if (host::test::RunReaderScript(fs::path(KX_SOURCE_ROOT) / "tools" / "testing" / "solid_bodies.py",
                                    {drawing.string()}, out) != 0)
        return volumes;
    std::ifstream in(out);
    for (std::string line; std::getline(in, line);) {
        std::istringstream fields(line);
        std::string handle;
        double volume = 0.0;
        if (fields >> handle >> volume)
            volumes[handle] = volume;
    }
    return volumes;
}

// The volume ezdxf reads from a saved body is that of the facets the host writes, which lie
// close to the exact volume.
void ExpectSavedVolume(double saved, const host::SolidModel& solid)
{
    const double facets = solid.FileFacets().Volume();
    EXPECT_NEAR(saved / facets, 1.0, 1e-6);
    // 18 around every circle and 20-degree steps along a bend: at least 96% of a round solid.
    EXPECT_NEAR(facets / solid.Volume(), 1.0, 4e-2);
}

std::string HandleOf(host::ObjectId id)
{
    auto object = host::OpenForRead<host::DbObject>(id);
    return object ? host::ToUtf8(object->GetHandle().ToText()) : std::string();
}

class Model3dDrawing : public ::testing::Test {
public:
    static void SetUpTestSuite() { ASSERT_TRUE(host::LoadModule(KX_MEMBER_MODULE_PATH)); }
    void SetUp() override
    {
        host::DocumentManager::Get().CloseAll();
        ResetProcessState();
        const fs::path data(KX_SAMPLE_DATA_DIR);
        ASSERT_TRUE(ReadEnvFile({host::PathToText(data / "System"), host::PathToText(data / "Parts")},
                                Env()));
        m_folder = fs::path(KX_TEST_OUTPUT_DIR) / "model3d" /
                   ::testing::UnitTest::GetInstance()->current_test_info()->name();
        fs::remove_all(m_folder);
        fs::create_directories(m_folder);
        for (const char* name : {"model3d.dxf", "xref_slab.dxf"})
            fs::copy_file(data / "Drawings" / name, m_folder / name);
        // The main settings: the sample system folder and its member table.
        const fs::path ini = m_folder / "KxConfig.ini";
        std::ofstream(ini) << "[環境設定]\nｼｽﾃﾑ=" << (data / "System").string()
                           << "\nﾌﾟﾛｷｼ=KX3D\\KX3DMEMBER.csv\n区切り記号=|\n";
        if (!m_stub) {
            auto stub = host::LoadModule(KX_MAIN_STUB_PATH);
            ASSERT_TRUE(stub);
            m_stub = *stub;
        }
        const auto use = host::FindExportAs<MainStubUseSettingsFn>(m_stub, "MainStubUseSettings");
        ASSERT_NE(use, nullptr);
        use(host::PathToText(ini).c_str());

        auto doc = host::DocumentManager::Get().Open(m_folder / "model3d.dxf");
        ASSERT_TRUE(doc) << host::ToUtf8(doc.error().message);
        m_doc = *doc;
        m_lock.emplace(*m_doc);
    }
    void TearDown() override
    {
        m_lock.reset();
        host::DocumentManager::Get().CloseAll();
        ResetProcessState();
        if (m_stub)
            (void)host::UnloadModule(m_stub);
    }
    host::Database& Db() { return m_doc->GetDatabase(); }
    // Model space's plan parts (references with a link record) and the other entities.
    void Split(host::StringList& parts, host::ObjectIdList& others)
    {
        auto space = host::OpenForRead<host::BlockRecord>(Db().ModelSpaceId());
        for (const host::ObjectId id : space->EntityIds()) {
            if (hostutil::XDataStrings(id, L"KX_LINK"))
                parts.push_back(host::OpenForRead<host::DbObject>(id)->GetHandle().ToText());
            else
                others.push_back(id);
        }
    }
    // The solid of the part's interference block, in drawing coordinates, and the handle of the
    // block's reference.
    std::optional<host::SolidModel> MemberSolid(const std::wstring& handle, std::wstring* reference3d = nullptr)
    {
        auto table = Db().OpenForRead<host::BlockTable>(Db().BlockTableId());
        auto block = table->GetId(L"_KX_3D" + handle + L"_IO");
        if (!block)
            return std::nullopt;
        auto record = host::OpenForRead<host::BlockRecord>(*block);
        const host::ObjectIdList references = record->BlockReferenceIds();
        if (references.size() != 1)
            return std::nullopt;
        auto reference = host::OpenForRead<host::BlockReference>(references[0]);
        if (reference3d != nullptr)
            *reference3d = reference->GetHandle().ToText();
        std::vector<std::unique_ptr<host::Entity>> pieces;
        if (reference->Explode(pieces) != host::Status::Ok)
            return std::nullopt;
        for (const auto& piece : pieces)
            if (auto* solid = host::Cast<host::Solid3d>(piece.get()); solid && solid->Model())
                return *solid->Model();
        return std::nullopt;
    }

    host::ModuleHandle m_stub;
    fs::path m_folder;
    host::Document* m_doc = nullptr;
    std::optional<host::DocumentLock> m_lock;
};

TEST_F(Model3dDrawing, ThePipeCrossingTheDuctIsTheOneMarkOfTheirCommonVolume)
{
    host::StringList parts;
    host::ObjectIdList others;
    Split(parts, others);
    ASSERT_EQ(parts.size(), 5u);
    ModeState().conversionMode = 2;
    C3dPartContext context(&Db());
    for (const std::wstring& handle : parts) {
        SCOPED_TRACE(host::ToUtf8(handle));
        Ckx2dparts part(&Db(), handle);
        ASSERT_TRUE(part.load());
        ASSERT_TRUE(part.dispatch());
        ASSERT_TRUE(Build3dPart(context, part));
    }
    host::ObjectIdList marks;
    host::StringList handles;
    ASSERT_EQ(CheckInterference(context, marks, handles), 1);
    // The pipe runs along y right through the duct: the common volume is the pipe's section
    // times the duct's width, each read from its own built body.
    std::wstring pipeReference, ductReference;
    const auto pipe = MemberSolid(kCrossingPipe, &pipeReference);
    const auto duct = MemberSolid(kCrossedDuct, &ductReference);
    ASSERT_TRUE(pipe && duct);
    ASSERT_EQ(handles.size(), 2u);
    EXPECT_EQ((std::set<std::wstring>{handles[0], handles[1]}),
              (std::set<std::wstring>{pipeReference, ductReference}))
        << "the two 3D references are reported";
    const host::Extents3d pipeBox = pipe->GetExtents();
    const host::Extents3d ductBox = duct->GetExtents();
    const double pipeLength = pipeBox.Max().y - pipeBox.Min().y;
    const double section = pipe->Volume() / pipeLength;
    const double ductWidth = ductBox.Max().y - ductBox.Min().y;
    EXPECT_NEAR(pipeBox.Max().x - pipeBox.Min().x, 2 * std::sqrt(section / std::numbers::pi), 0.05)
        << "a round pipe of that section";
    const double common = section * ductWidth;
    auto mark = host::OpenForRead<host::Solid3d>(marks[0]);
    ASSERT_TRUE(mark && mark->Model());
    EXPECT_EQ(mark->ColorIndex(), 1);
    EXPECT_EQ(mark->Layer(), kInterferenceMarkLayer);
    const double markVolume = mark->Model()->Volume();
    EXPECT_NEAR(markVolume / (common * 1.5 * 1.5 * 1.5), 1.0, 1e-6);
    const host::Extents3d markBox = mark->Model()->GetExtents();
    EXPECT_NEAR((markBox.Min().x + markBox.Max().x) / 2, 3000, 1.0) << "at the crossing";
    EXPECT_NEAR((markBox.Min().y + markBox.Max().y) / 2, -6000, 1.0) << "at the crossing";

    // ezdxf reads the saved mark's faceted body with the volume of the host's facets.
    const fs::path saved = m_folder / "model3d_marked.dxf";
    ASSERT_TRUE(host::dxf::Write(Db(), saved));
    const auto volumes = EzdxfSolidVolumes(saved, m_folder / "marked_solids.txt");
    ASSERT_TRUE(volumes.contains(HandleOf(marks[0]))) << "the mark's body loads";
    ExpectSavedVolume(volumes.at(HandleOf(marks[0])), *mark->Model());
}

TEST_F(Model3dDrawing, The3dDocumentHoldsTheXrefSlabTheSleeveTheGirderAndTheColumn)
{
    host::StringList parts;
    host::ObjectIdList others;
    Split(parts, others);
    auto made = host::DocumentManager::Get().New();
    ASSERT_TRUE(made);
    host::Document* model = *made;
    RememberSeparate3dDocument(model);
    ASSERT_EQ(host::DocumentManager::Get().SetCurrent(*m_doc, false), host::Status::Ok);

    CopyXrefSolids(Db());
    C3dPartContext context(&Db());
    ConvertOtherEntities(context, others, 3500.0);
    EXPECT_EQ(host::DocumentManager::Get().Current(), m_doc);

    struct Made {
        std::string handle;
        std::wstring layer;
        double volume = 0.0;
        host::Extents3d box;
        host::SolidModel model;
    };
    std::vector<Made> solids;
    {
        auto space = host::OpenForRead<host::BlockRecord>(model->GetDatabase().ModelSpaceId());
        for (const host::ObjectId& id : space->EntityIds())
            if (auto solid = host::OpenForRead<host::Solid3d>(id); solid && solid->Model())
                solids.push_back({HandleOf(id), solid->Layer(), solid->Model()->Volume(),
                                  solid->Model()->GetExtents(), *solid->Model()});
    }
    std::map<std::wstring, std::vector<Made>> byLayer;
    for (const Made& solid : solids)
        byLayer[solid.layer].push_back(solid);
    ASSERT_EQ(byLayer[L"SLAB"].size(), 1u) << "the external drawing's slab";
    EXPECT_NEAR(byLayer[L"SLAB"][0].volume / (12000.0 * 16000 * 200), 1.0, 1e-9);
    ASSERT_EQ(byLayer[L"SLEEVE"].size(), 1u);
    const Made& sleeve = byLayer[L"SLEEVE"][0];
    EXPECT_NEAR(sleeve.box.Max().x - sleeve.box.Min().x, 300, 1e-6) << "SLV3 along x";
    EXPECT_NEAR((sleeve.box.Min().z + sleeve.box.Max().z) / 2, 2500, 1e-6);
    EXPECT_NEAR(sleeve.volume / (std::numbers::pi * 150 * 150 * 300), 1.0, 1e-3);
    // The girder lies level, the column stands: one solid each on the members' layer.
    ASSERT_EQ(byLayer[L"S-BEAM"].size(), 2u);
    int level = 0, standing = 0;
    for (const Made& member : byLayer[L"S-BEAM"]) {
        const double height = member.box.Max().z - member.box.Min().z;
        (height > 1000 ? standing : level) += 1;
    }
    EXPECT_EQ(level, 1);
    EXPECT_EQ(standing, 1);
    EXPECT_EQ(solids.size(), 4u);

    const fs::path saved = m_folder / "model3d_document.dxf";
    ASSERT_TRUE(host::dxf::Write(model->GetDatabase(), saved));
    const auto volumes = EzdxfSolidVolumes(saved, m_folder / "document_solids.txt");
    ASSERT_EQ(volumes.size(), solids.size()) << "audited clean, every body loading";
    for (const Made& solid : solids) {
        ASSERT_TRUE(volumes.contains(solid.handle)) << solid.handle;
        SCOPED_TRACE(solid.handle);
        ExpectSavedVolume(volumes.at(solid.handle), solid.model);
    }
}

}  // namespace
}  // namespace kx3d
