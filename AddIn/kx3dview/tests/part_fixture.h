// Plan parts built in code for the part-record tests: a block definition with connection points
// and centre lines on the 3D settings' layers, a reference to it carrying KX_LINK, KX_ATTR and
// KX_DUCTPARA, and the settings the record reads (layers, version table, height attribute and
// the round and rectangular part rules).
#pragma once

#include "AddIn/kx3dview/app/startup.h"
#include "AddIn/kx3dview/parts/part_record.h"
#include "AddIn/kx3dview/settings/env3d.h"

#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/line.h"
#include "host/db/entities/point_entity.h"
#include "host/db/layer_record.h"
#include "host/db/open.h"
#include "host/db/symbol_table.h"
#include "host/editor/document.h"
#include "host/editor/document_manager.h"
#include "AddIn/kx3dview/tests/modules/main_plugin_stub.h"

#include "host/base/modules.h"
#include "hostutil/xdata_core.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <utility>

namespace kx3d::testing_parts {

// These two names are given both to the settings in SetUp and to the entities in AddPart. They
// must agree, or the record would not find the points and lines by layer.
inline constexpr wchar_t kConnectLayer[] = L"_KX3D_CONNECT";
inline constexpr wchar_t kCentreLayer[] = L"_KX3D_CENTER";

// Describes one plan part for AddPart. An empty link, attribute, ductPara or progParts list means
// that its record is not written at all, which is not the same as writing an empty record.
struct PartSpec {
    host::StringList link;                       // fields, joined with "|"
    std::vector<std::pair<std::wstring, std::wstring>> attributes;  // ID, value
    host::StringList ductPara;                   // "key:value" elements
    host::StringList progParts;                  // on the block definition
    std::vector<host::Point3d> connections;      // block coordinates
    std::vector<std::pair<host::Point3d, host::Point3d>> centreLines;
    host::Point3d at;
    double rotation = 0.0;
    // Every entry needs at least its app name, because AddPart takes the first element without
    // checking for an empty list.
    std::vector<host::StringList> extraRecords;  // app name first, then the texts
    std::wstring pointLayer = kConnectLayer;     // the layer of the connection points
    std::wstring partName = L"PART";             // "RT..." for a route piece
    std::vector<host::Point3d> lengthPoints;     // on the common library's length layer
};

// A part spec of its records and connection points, the other fields as they come.
inline PartSpec SpecOf(host::StringList link,
                       std::vector<std::pair<std::wstring, std::wstring>> attributes,
                       host::StringList ductPara = {}, host::StringList progParts = {},
                       std::vector<host::Point3d> connections = {})
{
    PartSpec made;
    made.link = std::move(link);
    made.attributes = std::move(attributes);
    made.ductPara = std::move(ductPara);
    made.progParts = std::move(progParts);
    made.connections = std::move(connections);
    return made;
}

class PartFixture : public ::testing::Test {
public:
    // Documents left open are closed before the state is reset, and the settings are filled in
    // afterwards so that the reset cannot clear them. The environment is shared by the whole
    // process, so each test starts from these same values.
    void SetUp() override
    {
        host::DocumentManager::Get().CloseAll();
        ResetProcessState();
        auto made = host::DocumentManager::Get().New();
        ASSERT_TRUE(made);
        m_doc = *made;
        // The lock is held for the whole test, so the helpers can open objects for write without
        // locking the document themselves.
        m_lock.emplace(*m_doc);
        Cenv3d& env = Env();
        env.connectLayer = kConnectLayer;
        env.centerLayer = kCentreLayer;
        // From here on most of the values are the IDs under which attributes or parameters are
        // looked up, not the values themselves. A test that gives a part S122 = 200 sets the
        // height because ductHeight names that ID.
        env.z = L"S401";
        env.dualName = L"SZA1";
        env.singleName = L"SZA2";
        env.ductWidth = L"S121";
        env.ductHeight = L"S122";
        env.ductVersion = L"DV";
        env.length = L"S304";
        env.ductKakuMaru = L"DKM";
        env.rParam = L"S120";
        env.angle = L"SANG";
        env.ductName = L"SNAME";
        env.parts3d = L"S3DP";
        env.elbowParam = L"SELB";
        env.ductMatProp = L"MAT";
        env.silenceDuct = L"SILENT";
        env.silenceDuctR = L"25";
        env.pipedir = L"PIPES/";
        env.vertPipeTopHeight = 3000;
        env.vertPipeBottomHeight = 100;
        // The version table has entries 0 to 24; a part with a higher version, such as 99, has no
        // entry here.
        env.versions.assign(25, Cvers{});
        // All fields start as -1 and only entries 1 and 2 are then set, so the fill has to come
        // first.
        env.versionField.fill(-1);
        env.versionField[1] = 2;
        env.versionField[2] = 2;
        ASSERT_TRUE(env.circular.addLine(L"直管/pipe_01.kxx|pipe|SHAPE|MARU"));
        ASSERT_TRUE(env.rectangular.addLine(L"直管/duct_01.kxx||SHAPE|KAKU"));
        // AddPart puts centre lines on their layer without creating it, so that layer must exist
        // from here on. For the points AddPart finds or adds the layer itself.
        ASSERT_TRUE(host::FindOrAddLayer(Db(), kConnectLayer));
        ASSERT_TRUE(host::FindOrAddLayer(Db(), kCentreLayer));
    }
    // Google Test runs this even when SetUp stopped early, so the stub and the lock may both be
    // empty here. The links are cleared while the stub is still loaded, because the function that
    // clears them lives in it. The lock is released before its document is closed.
    void TearDown() override
    {
        if (m_stub) {
            if (const auto clear = host::FindExportAs<MainStubClearLinksFn>(m_stub, "MainStubClearLinks"))
                clear();
            (void)host::UnloadModule(m_stub);
        }
        m_lock.reset();
        host::DocumentManager::Get().CloseAll();
        ResetProcessState();
    }
    host::Database& Db() { return m_doc->GetDatabase(); }

    // The part's reference in model space; its handle text.
    std::wstring AddPart(const PartSpec& spec)
    {
        // The counter makes each block name unique within a test, for example PART_1 and then
        // RT_2, while the prefix stays the part's name.
        const std::wstring name = spec.partName + L"_" + std::to_wstring(++m_blocks);
        host::ObjectId block;
        {
            auto table = host::OpenForWrite<host::BlockTable>(Db().BlockTableId());
            auto id = table->Add(std::make_unique<host::BlockRecord>(name));
            EXPECT_TRUE(id);
            block = *id;
        }
        {
            // The scope closes the definition before KX_PROG_PARTS is written to it and a
            // reference to it is made.
            auto record = host::OpenForWrite<host::BlockRecord>(block);
            for (const host::Point3d& p : spec.connections) {
                auto point = std::make_unique<host::PointEntity>(p);
                // A test may name any layer for the connection points, so the layer is created if
                // needed before the point is put on it.
                EXPECT_TRUE(host::FindOrAddLayer(Db(), spec.pointLayer));
                EXPECT_EQ(point->SetLayer(spec.pointLayer), host::Status::Ok);
                EXPECT_TRUE(record->AppendEntity(std::move(point)));
            }
            for (const host::Point3d& p : spec.lengthPoints) {
                auto point = std::make_unique<host::PointEntity>(p);
                EXPECT_TRUE(host::FindOrAddLayer(Db(), L"_KX_LENGTH"));
                EXPECT_EQ(point->SetLayer(L"_KX_LENGTH"), host::Status::Ok);
                EXPECT_TRUE(record->AppendEntity(std::move(point)));
            }
            for (const auto& [a, b] : spec.centreLines) {
                auto line = std::make_unique<host::Line>(a, b);
                EXPECT_EQ(line->SetLayer(kCentreLayer), host::Status::Ok);
                EXPECT_TRUE(record->AppendEntity(std::move(line)));
            }
        }
        // This record goes on the block definition; the link, attributes, duct parameters and
        // extra records below go on the reference.
        if (!spec.progParts.empty())
            EXPECT_EQ(hostutil::WriteXDataStrings(block, L"KX_PROG_PARTS", spec.progParts),
                      hostutil::XDataWrite::Written);
        host::ObjectId part;
        {
            auto reference = std::make_unique<host::BlockReference>(spec.at, block);
            EXPECT_EQ(reference->SetRotationRad(spec.rotation), host::Status::Ok);
            auto space = host::OpenForWrite<host::BlockRecord>(Db().ModelSpaceId());
            auto id = space->AppendEntity(std::move(reference));
            EXPECT_TRUE(id);
            part = *id;
        }
        if (!spec.link.empty())
            Write(part, L"KX_LINK", {host::Join(spec.link, L"|")});
        if (!spec.attributes.empty()) {
            // The first element gives the attribute count and part name, and each attribute
            // follows in its own element. Two attributes on a PART give 2|PART|1.00| and then
            // texts such as DKM|KAKU|0|1|1|1|.
            host::StringList attr{std::to_wstring(spec.attributes.size()) + L"|" + spec.partName +
                                  L"|1.00|"};
            for (const auto& [id, value] : spec.attributes)
                attr.push_back(id + L"|" + value + L"|0|1|1|1|");
            Write(part, L"KX_ATTR", attr);
        }
        if (!spec.ductPara.empty())
            Write(part, L"KX_DUCTPARA", spec.ductPara);
        for (const host::StringList& record : spec.extraRecords)
            Write(part, record.front(), host::StringList(record.begin() + 1, record.end()));
        return HandleTextOf(part);
    }
    void Write(host::ObjectId id, const std::wstring& app, const host::StringList& texts)
    {
        EXPECT_EQ(hostutil::WriteXDataStrings(id, app, texts), hostutil::XDataWrite::Written);
    }
    // The part object serves only to turn the handle into an id, so it is not loaded.
    host::ObjectId IdOf(const std::wstring& handle)
    {
        return Ckx2dparts(&Db(), handle).objectId();
    }
    // A failed load is recorded as a test failure, but the part is still returned and the test
    // goes on with it.
    Ckx2dparts Loaded(const std::wstring& handle)
    {
        Ckx2dparts part(&Db(), handle);
        EXPECT_TRUE(part.load());
        return part;
    }

    // The tests' Tarvo.arx over a settings file with the sample sleeve and attribute-parameter
    // tables and the given lines of the option section.
    void UseMainPlugIn(const std::string& options = "")
    {
        namespace fs = std::filesystem;
        // Each test has its own directory, named after it. It is removed first, so a second call
        // in the same test starts without the files of the first.
        m_root = fs::path(KX_TEST_OUTPUT_DIR) / "parts" /
                 ::testing::UnitTest::GetInstance()->current_test_info()->name();
        fs::remove_all(m_root);
        fs::create_directories(m_root / "System");
        fs::create_directories(m_root / "Parts");
        fs::copy(fs::path(KX_SAMPLE_DATA_DIR) / "System" / "干渉チェック",
                 m_root / "System" / "干渉チェック", fs::copy_options::recursive);
        fs::copy(fs::path(KX_SAMPLE_DATA_DIR) / "Parts" / "属性IDパラメータ.csv", m_root / "Parts");
        const fs::path ini = m_root / "main.ini";
        // The stream is a temporary, so the file is flushed and closed at the end of this
        // statement, before the stub is told to read it.
        std::ofstream(ini) << "[環境設定]\nｼｽﾃﾑ=" << (m_root / "System").string()
                           << "\n標準部品=" << (m_root / "Parts").string() << "\n[ｵﾌﾟｼｮﾝ]\n"
                           << options << "\n";
        auto stub = host::LoadModule(KX_MAIN_STUB_PATH);
        // A failed assertion here leaves only this helper, not the calling test, and m_stub stays
        // empty.
        ASSERT_TRUE(stub) << host::ToUtf8(stub.error().message);
        m_stub = *stub;
        const auto use = host::FindExportAs<MainStubUseSettingsFn>(m_stub, "MainStubUseSettings");
        ASSERT_NE(use, nullptr);
        use(host::PathToText(ini).c_str());
        // The environment is pointed at the same file as the stub, so both work from one set of
        // options.
        Env().settingsFile = host::PathToText(ini);
    }
    // The parts the main plug-in links to the part (needs UseMainPlugIn).
    void Link(const std::wstring& part, const std::vector<std::wstring>& linked)
    {
        const auto set = host::FindExportAs<MainStubSetLinksFn>(m_stub, "MainStubSetLinks");
        ASSERT_NE(set, nullptr);
        // The list is local and is passed by address, so it is valid only while the call runs.
        host::ObjectIdList ids;
        for (const std::wstring& handle : linked)
            ids.push_back(IdOf(handle));
        set(IdOf(part), &ids);
    }

    std::filesystem::path m_root;
    // Empty until UseMainPlugIn loads the stub. A test that unloads it must also clear this
    // handle, because TearDown unloads whatever it still holds.
    host::ModuleHandle m_stub;
    // The document belongs to the document manager; this pointer is valid from SetUp until
    // CloseAll in TearDown.
    host::Document* m_doc = nullptr;
    std::optional<host::DocumentLock> m_lock;
    int m_blocks = 0;
};

}  // namespace kx3d::testing_parts
