// The 3D block tool's tests share one fixture: a new current document locked for writing, the
// module's values and the frame's state reset, and a folder of the test's own holding the main
// settings file (its system folder) and the system folder's KxConfig.ini, with helpers that build
// blocks, references and entities straight in the drawing.
#pragma once

#include "AddIn/3DBlockMake/app/block_state.h"
#include "AddIn/3DBlockMake/palette/palette_commands.h"
#include "AddIn/shared/frame_state.h"
#include "hostutil/xdata.h"
#include "kxcomn/data/settings.h"

#include "host/base/encoding.h"
#include "host/base/paths.h"
#include "host/base/text.h"
#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entity.h"
#include "host/db/open.h"
#include "host/db/symbol_table.h"
#include "host/editor/document.h"
#include "host/editor/document_manager.h"
#include "host/editor/sysvars.h"
#include "host/ui/frame_window.h"
#include "host/ui/input_queue.h"
#include "host/ui/transcript.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace block3d::test {

namespace fs = std::filesystem;

class BlockMakeTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ResetState();
        kxaddin::ResetFrameState();
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        m_folder = fs::path(KX_TEST_OUTPUT_DIR) / info->test_suite_name() / info->name();
        fs::remove_all(m_folder);
        fs::create_directories(SystemFolder());
        WriteMainSettings(L"");
        WriteConfig(L"");
        host::DocumentManager::Get().CloseAll();
        host::ResetSysVars();
        (void)host::MainFrame();
        auto doc = host::DocumentManager::Get().New();
        ASSERT_TRUE(doc);
        m_doc = *doc;
        m_lock.emplace(*m_doc, host::LockMode::Write);
        host::InputQueue::Get().Clear();
        host::Transcript::Get().Clear();
    }
    void TearDown() override
    {
        DestroyPalette();
        m_lock.reset();
        host::InputQueue::Get().Clear();
        host::DocumentManager::Get().CloseAll();
        host::ResetSysVars();
        KxComn_SetIniFile(nullptr);
        kxaddin::ResetFrameState();
        ResetState();
    }

    fs::path Folder() const { return m_folder; }
    fs::path SystemFolder() const { return m_folder / "System"; }
    static std::wstring Text(const fs::path& path) { return host::PathToText(path); }
    // A path from wide text (file names here are Japanese).
    static fs::path P(std::wstring_view text) { return host::ToPath(text); }

    // The main settings file: section 環境設定 with its system folder (none when systemFolder is
    // false) and the standard-parts folder the attribute tables need, then the further lines
    // given (CRLF each).
    void WriteMainSettings(const std::wstring& moreLines, bool systemFolder = true)
    {
        const fs::path file = m_folder / "Main.ini";
        std::wstring text = L"[環境設定]\r\n";
        if (systemFolder)
            text += L"ｼｽﾃﾑ=" + Text(SystemFolder()) + L"\r\n";
        text += L"標準部品=" + Text(m_folder / "Parts") + L"\r\n";
        WriteFile(file, text + moreLines);
        KxComn_SetIniFile(Text(file).c_str());
        kxaddin::State().settingsFile = Text(file);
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

    // A small parts library: ducts 角ダクト and 丸ダクト (usage 給気, types 高圧 and 低圧,
    // materials GI and SUS), pipes 空調 (usage 冷却水, material SGP) and SGP's size table.
    void WriteSampleLibrary()
    {
        const fs::path route = Folder() / "Parts" / P(L"経路");
        const fs::path ducts = route / P(L"ダクト");
        WriteFile(ducts / P(L"ダクト.odr"), L"角ダクト|1\r\n丸ダクト|2\r\n");
        for (const wchar_t* division : {L"角ダクト", L"丸ダクト"}) {
            const fs::path folder = ducts / P(division);
            WriteFile(folder / P(std::wstring(division) + L".odr"), L"給気|1\r\n");
            WriteFile(folder / P(L"給気") / P(L"給気.csv"), L"");
            WriteFile(folder / P(L"給気") / P(L"給気.odr"), L"低圧|2\r\n高圧|1\r\n");
            WriteFile(folder / P(L"給気") / P(L"高圧") / P(L"高圧.odr"), L"GI|1\r\nSUS|2\r\n");
        }
        const fs::path pipes = route / P(L"配管");
        WriteFile(pipes / P(L"配管.odr"), L"空調|1\r\n");
        WriteFile(pipes / P(L"空調") / P(L"空調.odr"), L"冷却水|1\r\n");
        WriteFile(pipes / P(L"空調") / P(L"冷却水.csv"), L"");
        WriteFile(pipes / P(L"空調") / P(L"冷却水") / P(L"材質定義.mtl"), L"SGP|\r\n");
        WriteFile(SystemFolder() / P(L"材質") / P(L"SGP-RT.csv"),
                  L"25A|27.2|\r\n50A|60.5|\r\n80A|89.1|\r\n50A|60.5|\r\n");
    }

    host::Document& Doc() { return *m_doc; }
    host::Database& Db() { return m_doc->GetDatabase(); }
    host::ObjectId Append(std::unique_ptr<host::Entity> entity)
    {
        auto space = host::OpenForWrite<host::BlockRecord>(Db().ModelSpaceId());
        auto id = space->AppendEntity(std::move(entity));
        EXPECT_TRUE(id);
        return id ? *id : host::ObjectId{};
    }
    host::ObjectId AddBlock(const std::wstring& name,
                            std::vector<std::unique_ptr<host::Entity>> entities = {})
    {
        host::ObjectId id;
        {
            auto table = host::OpenForWrite<host::BlockTable>(Db().BlockTableId());
            auto added = table->Add(std::make_unique<host::BlockRecord>(name));
            EXPECT_TRUE(added);
            if (!added)
                return {};
            id = *added;
        }
        auto block = host::OpenForWrite<host::BlockRecord>(id);
        for (auto& entity : entities)
            EXPECT_TRUE(block->AppendEntity(std::move(entity)));
        return id;
    }
    host::ObjectId AddReference(host::ObjectId block, const host::Point3d& at = {})
    {
        return Append(std::make_unique<host::BlockReference>(at, block));
    }
    static void WriteStrings(host::ObjectId id, const wchar_t* app, const host::StringList& items)
    {
        ASSERT_EQ(ApiComn_appendAttributesArray(id, app, &items, false), 0);
    }
    static bool BlockExists(host::Database& db, const std::wstring& name)
    {
        auto table = host::OpenForRead<host::BlockTable>(db.BlockTableId());
        return table && table->GetId(name).HasValue();
    }
    static std::wstring Hex(host::ObjectId id) { return id.GetHandle().ToText(); }

private:
    fs::path m_folder;
    host::Document* m_doc = nullptr;
    std::optional<host::DocumentLock> m_lock;
};

}  // namespace block3d::test
