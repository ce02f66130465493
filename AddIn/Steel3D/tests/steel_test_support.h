// The steel unit's tests share one fixture: a new current document locked for writing, the
// unit's module values reset, and a folder of the test's own holding the main settings file
// (its system folder, its route-layer table) and the system folder's KxConfig.ini.
#pragma once

#include "AddIn/Steel3D/steel_state.h"
#include "kxcomn/data/settings.h"

#include "host/base/encoding.h"
#include "host/base/paths.h"
#include "host/base/text.h"
#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entities/block_reference.h"
#include "host/db/open.h"
#include "host/db/symbol_table.h"
#include "host/editor/document.h"
#include "host/editor/document_manager.h"
#include "host/geom/point_vector.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

namespace steel3d::test {

namespace fs = std::filesystem;

// Points compared exactly: the creators copy coordinates, they compute none.
inline void ExpectSamePoint(const host::Point3d& got, const host::Point3d& want)
{
    EXPECT_EQ(got.x, want.x);
    EXPECT_EQ(got.y, want.y);
    EXPECT_EQ(got.z, want.z);
}

class SteelTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Steel3D_ResetState();
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        m_folder = fs::path(KX_TEST_OUTPUT_DIR) / info->test_suite_name() / info->name();
        fs::remove_all(m_folder);
        fs::create_directories(SystemFolder());
        WriteMainSettings(L"");
        WriteConfig(L"");
        auto doc = host::DocumentManager::Get().New();
        ASSERT_TRUE(doc);
        m_doc = *doc;
        m_lock.emplace(*m_doc, host::LockMode::Write);
    }
    void TearDown() override
    {
        m_lock.reset();
        host::DocumentManager::Get().CloseAll();
        KxComn_SetIniFile(nullptr);
        Steel3D_ResetState();
    }

    fs::path Folder() const { return m_folder; }
    fs::path SystemFolder() const { return m_folder / "System"; }
    std::wstring Text(const fs::path& path) const { return host::PathToText(path); }

    // The main settings file: its system folder, then the further lines given (CRLF each).
    void WriteMainSettings(const std::wstring& moreLines)
    {
        const fs::path file = m_folder / "Main.ini";
        WriteFile(file, L"[環境設定]\r\nｼｽﾃﾑ=" + Text(SystemFolder()) + L"\r\n" + moreLines);
        KxComn_SetIniFile(Text(file).c_str());
        Steel3D_State().mainSettingsFile = Text(file);
    }
    void WriteConfig(const std::wstring& lines)
    {
        WriteFile(SystemFolder() / "KxConfig.ini", lines);
    }
    static void WriteFile(const fs::path& file, const std::wstring& text)
    {
        fs::create_directories(file.parent_path());
        ASSERT_EQ(host::WriteTextFile(file, text, host::TextEncoding::Cp932), host::Status::Ok)
            << file;
    }

    host::Database& Db() { return m_doc->GetDatabase(); }
    host::ObjectId Append(std::unique_ptr<host::Entity> entity)
    {
        auto space = host::OpenForWrite<host::BlockRecord>(Db().ModelSpaceId());
        auto id = space->AppendEntity(std::move(entity));
        EXPECT_TRUE(id);
        return id ? *id : host::ObjectId{};
    }

    // A reference of the drawing frame "KX_WAKU" appended to model space, its project and floor
    // records set (an empty text: no record).
    host::ObjectId AppendFrame(const std::wstring& project, const std::wstring& floor)
    {
        host::ObjectId block;
        {
            auto table = host::OpenForWrite<host::BlockTable>(Db().BlockTableId());
            auto id = table->GetId(L"KX_WAKU");
            if (!id)
                id = table->Add(std::make_unique<host::BlockRecord>(L"KX_WAKU"));
            EXPECT_TRUE(id);
            block = id ? *id : host::ObjectId{};
        }
        const host::ObjectId frame =
            Append(std::make_unique<host::BlockReference>(host::Point3d(), block));
        SetFrameTexts(frame, project, floor);
        return frame;
    }
    void SetFrameTexts(host::ObjectId frame, const std::wstring& project, const std::wstring& floor)
    {
        for (const wchar_t* app : {L"KX_FLOOR", L"KX_PROJECT"})
            ASSERT_EQ(host::RegisterApp(Db(), app), host::Status::Ok);
        auto reference = host::OpenForWrite<host::BlockReference>(frame);
        ASSERT_TRUE(reference);
        const auto record = [](const wchar_t* app, const std::wstring& text) {
            host::CodedList list = {{1001, std::wstring(app)}};
            if (!text.empty())
                list.push_back({1000, text});
            return list;
        };
        ASSERT_EQ(reference->SetXData(record(L"KX_PROJECT", project)), host::Status::Ok);
        ASSERT_EQ(reference->SetXData(record(L"KX_FLOOR", floor)), host::Status::Ok);
    }

private:
    fs::path m_folder;
    host::Document* m_doc = nullptr;
    std::optional<host::DocumentLock> m_lock;
};

}  // namespace steel3d::test
