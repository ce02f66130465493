// KXPlant.arx loaded into the test program as the host loads it, beside a stand-in Tarvo.arx that
// answers the settings-file query with a settings file of the case's own, on a host root of the
// case's own with one new drawing open; and equipment blocks to search, copy and pick.
#pragma once

#include "host/base/modules.h"
#include "host/base/paths.h"
#include "host/base/profile.h"
#include "host/base/text.h"
#include "host/db/block_record.h"
#include "host/db/coded_value.h"
#include "host/db/database.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/line.h"
#include "host/db/open.h"
#include "host/db/symbol_table.h"
#include "host/editor/command_loop.h"
#include "host/editor/document.h"
#include "host/editor/document_manager.h"
#include "host/editor/plugin.h"
#include "host/ui/input_queue.h"
#include "host/ui/transcript.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

namespace kxplant_test {

namespace fs = std::filesystem;
using UseSettingsFn = void (*)(const wchar_t*);

class PlantFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        m_root = fs::path(KX_TEST_OUTPUT_DIR) / info->test_suite_name() / info->name();
        fs::remove_all(m_root);
        fs::create_directories(m_root / "Temp");
        host::SetHostRoot(m_root);
        std::ofstream(m_root / "main.ini") << "[環境設定]\n";
        auto doc = host::DocumentManager::Get().New();
        ASSERT_TRUE(doc);
        host::Transcript::Get().Clear();
    }
    void TearDown() override
    {
        if (host::FindPlugIn(L"KXPlant.arx"))
            (void)host::UnloadPlugIn(L"KXPlant.arx");
        if (m_stub)
            (void)host::UnloadModule(m_stub);
        host::DocumentManager::Get().CloseAll();
    }

    // A stub loaded before is let go first: a case that loads the add-in again must not leave
    // the stub held once more, or later tests find a main plug-in where there is none.
    void LoadStub(const char* path, bool withSettings = true)
    {
        if (m_stub)
            (void)host::UnloadModule(std::exchange(m_stub, host::ModuleHandle{}));
        auto stub = host::LoadModule(path);
        ASSERT_TRUE(stub) << host::ToUtf8(stub.error().message);
        m_stub = *stub;
        if (const auto use = host::FindExportAs<UseSettingsFn>(m_stub, "MainStubUseSettings"))
            use(withSettings ? host::PathToText(m_root / "main.ini").c_str() : L"");
    }
    void LoadPlant()
    {
        LoadStub(KX_MAIN_STUB_PATH);
        const auto loaded = host::LoadPlugIn(KX_PLANT_MODULE_PATH);
        ASSERT_TRUE(loaded) << host::ToUtf8(loaded.error().message);
    }
    void WriteSetting(const wchar_t* key, const wchar_t* value)
    {
        ASSERT_TRUE(host::WriteProfileString(m_root / "main.ini", L"環境設定", key, value));
    }

    static host::Document& Doc() { return *host::DocumentManager::Get().Current(); }
    static host::Database& Db() { return Doc().GetDatabase(); }

    // The block "EQ" of a 10 x 10 square, made once in each drawing.
    host::ObjectId EquipmentBlock()
    {
        host::DocumentLock lock(Doc());
        auto table = host::OpenForWrite<host::BlockTable>(Db().BlockTableId());
        if (const auto found = table->GetId(L"EQ"))
            return *found;
        const host::ObjectId block = *table->Add(std::make_unique<host::BlockRecord>(L"EQ"));
        auto record = host::OpenForWrite<host::BlockRecord>(block);
        const host::Point3d corners[] = {{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}};
        for (int i = 0; i < 4; ++i)
            (void)record->AppendEntity(
                std::make_unique<host::Line>(corners[i], corners[(i + 1) % 4]));
        return block;
    }
    // An equipment reference at the point: KX_LINK "0|...", and FM_SETUBI_NO with the number
    // unless it is empty, and one component.
    host::ObjectId AddEquipment(const host::Point3d& at, const wchar_t* number)
    {
        const host::ObjectId block = EquipmentBlock();
        host::DocumentLock lock(Doc());
        for (const wchar_t* app : {L"KX_LINK", L"FM_SETUBI_NO", L"FM_KOUSEIHIN_NO"})
            (void)host::RegisterApp(Db(), app);
        auto reference = std::make_unique<host::BlockReference>(at, block);
        host::CodedList data{{1001, std::wstring(L"KX_LINK")}, {1000, std::wstring(L"0|1|2")}};
        if (number[0] != 0) {
            data.push_back({1001, std::wstring(L"FM_SETUBI_NO")});
            data.push_back({1000, std::wstring(number)});
            data.push_back({1001, std::wstring(L"FM_KOUSEIHIN_NO")});
            data.push_back({1000, std::wstring(L"1|44")});
        }
        EXPECT_EQ(reference->SetXData(data), host::Status::Ok);
        auto space = host::OpenForWrite<host::BlockRecord>(Db().ModelSpaceId());
        return *space->AppendEntity(std::move(reference));
    }
    static bool HasApp(host::ObjectId id, const wchar_t* app)
    {
        auto object = host::OpenForRead(id);
        return object && !object->XData(app).empty();
    }
    static void Type(std::initializer_list<const wchar_t*> words)
    {
        for (const wchar_t* w : words)
            if (std::wstring_view(w) == L"\n")
                host::InputQueue::Get().Push(host::EnterKey{});
            else
                host::InputQueue::Get().Push(host::TypedText{w});
    }
    static void Pick(host::ObjectId id)
    {
        host::InputQueue::Get().Push(host::PickByHandle{{id.GetHandle().ToText()}});
    }
    static void RunQueued() { (void)host::RunCommandPromptUntilIdle(); }
    static std::vector<std::wstring> Boxes()
    {
        std::vector<std::wstring> texts;
        for (const auto& box : host::Transcript::Get().MessageBoxes())
            texts.push_back(box.text);
        return texts;
    }
    static std::string Printed() { return host::ToUtf8(host::Transcript::Get().Text()); }

    const fs::path& Root() const { return m_root; }

private:
    fs::path m_root;
    host::ModuleHandle m_stub;
};

}  // namespace kxplant_test
