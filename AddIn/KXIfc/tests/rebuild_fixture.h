// The rebuild through the real main plug-in: a drawing of its own in a host root of the test's
// own, the sample duct tables in its installation folder and Tarvo.arx loaded as the host loads
// it; the property list the import keeps for an object.
#pragma once

#include "AddIn/KXIfc/tests/imported_duct_objects.h"
#include "hostutil/process_state.h"
#include "kxcomn/data/process_state.h"
#include "kxcomn/data/settings.h"

#include "host/base/encoding.h"
#include "host/base/modules.h"
#include "host/base/process_state.h"
#include "host/base/profile.h"
#include "host/base/text.h"
#include "host/editor/document.h"
#include "host/editor/document_manager.h"
#include "host/editor/plugin.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace ifc_rebuild_fixture {

namespace fs = std::filesystem;

class IfcDuctRebuild : public ::testing::Test {
protected:
    void SetUp() override
    {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        m_folder = fs::path(KX_TEST_OUTPUT_DIR) / "ifc_duct_rebuild" / info->name();
        fs::remove_all(m_folder);
        fs::create_directories(m_folder / "Windows");
        host::SetHostRoot(m_folder);
        CopySampleParts();
        const fs::path main = m_folder / "Windows" / "QZMEAEEEE2017.ini";
        ASSERT_TRUE(host::WriteProfileString(main, L"環境設定", L"ｼｽﾃﾑ", L"C:\\kx\\System"));
        ASSERT_TRUE(host::WriteProfileString(main, L"環境設定", L"標準部品", L"C:\\kx\\Parts"));
        KxComn_SetIniFile(host::PathToText(main).c_str());
        // The hand-over file names the settings file the plug-in reads when it loads.
        fs::create_directories(m_folder / "Temp");
        fs::permissions(m_folder / "Temp", fs::perms::owner_all);
        {
            std::ofstream handOver(m_folder / "Temp" / "Kx_Edition.ekx", std::ios::binary);
            handOver << "QZMEAEEEE2017.ini\n";
        }
        auto doc = host::DocumentManager::Get().New();
        ASSERT_TRUE(doc);
        m_doc = *doc;
        auto tarvo = host::LoadPlugIn(KX_TARVO_MODULE_PATH);
        ASSERT_TRUE(tarvo) << host::ToUtf8(tarvo.error().message);
        m_tarvo = *tarvo;
    }
    void TearDown() override
    {
        if (host::FindPlugIn(L"Tarvo.arx"))
            (void)host::UnloadPlugIn(L"Tarvo.arx");
        host::DocumentManager::Get().CloseAll();
        KxComn_SetIniFile(L"");
        kxcomn::ResetProcessState();
        hostutil::ResetProcessState();
        host::ResetProcessState();
    }

    // The property list the import keeps for an object: its placement, its pattern and its
    // fitting set.
    static host::StringList Object(int large, int small, const host::StringList& placement,
                                   const host::StringList& fitting)
    {
        return imported_ducts::ImportedObject(large, small, placement, fitting);
    }

    // The sample duct tables and fittings the main plug-in builds from, in the drawing's
    // installation folder.
    void CopySampleParts() const
    {
        const fs::path data = fs::path(KX_SOURCE_ROOT) / "data";
        const fs::path parts = m_folder / "drive-c" / "kx";
        for (const char* folder :
             {"Parts/経路/ダクト/角ダクト/給気ダクト", "Parts/経路/ダクト/丸ダクト/給気ダクト",
              "Parts/経路部品/ダクト継手", "Parts/機器/01機械"}) {
            fs::create_directories(parts / fs::u8path(folder));
            fs::copy(data / fs::u8path(folder), parts / fs::u8path(folder),
                     fs::copy_options::recursive | fs::copy_options::overwrite_existing);
        }
        for (const char* table : {"属性IDパラメータ.csv", "属性IDタイトル.csv"})
            fs::copy(data / "Parts" / fs::u8path(table), parts / "Parts" / fs::u8path(table),
                     fs::copy_options::overwrite_existing);
        fs::create_directories(parts / "System");
    }

    fs::path m_folder;
    host::ModuleHandle m_tarvo{};
    host::Document* m_doc = nullptr;
};

}  // namespace ifc_rebuild_fixture
