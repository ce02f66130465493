// A clean working drawing per test, a main settings file whose option FLUX_WARDEN the test sets,
// and helpers to look at block definitions and save the drawing for the DXF audit.
#pragma once

#include "kxcomn/data/settings.h"

#include "host/base/paths.h"
#include "host/base/profile.h"
#include "host/base/text.h"
#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entity.h"
#include "host/db/open.h"
#include "host/db/symbol_table.h"
#include "host/dxf/dxf_file.h"
#include "host/editor/document_manager.h"
#include "host/editor/sysvars.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace kxcomn_test {

class PartDrawingTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        host::DocumentManager::Get().CloseAll();
        host::ResetSysVars();
        auto doc = host::DocumentManager::Get().New();
        ASSERT_TRUE(doc);
        m_doc = *doc;
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        m_folder =
            std::filesystem::path(KX_TEST_OUTPUT_DIR) / info->test_suite_name() / info->name();
        std::filesystem::remove_all(m_folder);
        std::filesystem::create_directories(m_folder);
        SetScaleLayers(false);
    }
    void TearDown() override
    {
        KxComn_SetIniFile(L"");
        host::DocumentManager::Get().CloseAll();
        host::ResetSysVars();
    }

    host::Database& Db() { return m_doc->GetDatabase(); }
    const std::filesystem::path& Folder() const { return m_folder; }

    // FLUX_WARDEN of section ｵﾌﾟｼｮﾝ: "ON" or "OFF".
    void SetScaleLayers(bool on)
    {
        const auto ini = m_folder / "KxTest.ini";
        ASSERT_TRUE(host::WriteProfileString(ini, L"ｵﾌﾟｼｮﾝ", L"FLUX_WARDEN", on ? L"ON" : L"OFF"));
        KxComn_SetIniFile(host::PathToText(ini).c_str());
    }

    host::ObjectId BlockId(const std::wstring& name)
    {
        auto table = host::OpenForRead<host::SymbolTable>(Db().BlockTableId());
        auto id =
            table ? table->GetId(name) : host::Result<host::ObjectId>(host::Status::KeyNotFound);
        return id ? *id : host::ObjectId();
    }

    struct Member {
        std::wstring kind;
        std::wstring layer;
        int colour = 0;
        int lineWeight = 0;
    };

    // The live (not erased) entities of a block, by class name, layer, colour and line weight.
    std::vector<Member> Members(host::ObjectId block)
    {
        std::vector<Member> out;
        auto record = host::OpenForRead<host::BlockRecord>(block);
        if (!record)
            return out;
        for (const auto& id : record->EntityIds()) {
            auto e = host::OpenForRead<host::Entity>(id);
            if (!e)
                continue;
            out.push_back({std::wstring(e->Class().DxfName()), e->Layer(), e->ColorIndex(),
                           static_cast<int>(e->GetLineWeight())});
        }
        return out;
    }

    // Saves the drawing where the run's DXF audit finds it.
    void Save(const char* name)
    {
        EXPECT_EQ(host::dxf::Write(Db(), m_folder / name).status(), host::Status::Ok);
    }

private:
    host::Document* m_doc = nullptr;
    std::filesystem::path m_folder;
};

}  // namespace kxcomn_test
