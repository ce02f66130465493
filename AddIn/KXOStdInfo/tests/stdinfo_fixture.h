// A case of the standard-drawing add-in: a host root of its own with a main settings file whose
// CUSTOM section names a standard-drawing data folder, that folder with an empty 標準図設定.ini,
// the add-in's kept settings path, and a new current document to draw the sheet in. Each case
// starts and ends with no document and the add-in's state back at its start.
#pragma once

#include "AddIn/KXOStdInfo/settings/std_settings.h"
#include "AddIn/shared/frame_state.h"
#include "hostutil/process_state.h"
#include "kxcomn/data/process_state.h"

#include "host/base/paths.h"
#include "host/base/process_state.h"
#include "host/base/profile.h"
#include "host/base/text.h"
#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entities/line.h"
#include "host/db/entities/mtext.h"
#include "host/db/entities/text.h"
#include "host/db/layer_record.h"
#include "host/db/open.h"
#include "host/db/symbol_table.h"
#include "host/editor/document.h"
#include "host/editor/document_manager.h"
#include "host/ui/input_queue.h"
#include "host/ui/transcript.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace kxostd_test {

namespace fs = std::filesystem;

class StdInfoFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        m_folder = fs::path(KX_TEST_OUTPUT_DIR) / info->test_suite_name() / info->name();
        fs::remove_all(m_folder);
        fs::create_directories(m_folder / "Windows");
        fs::create_directories(m_folder / "Temp");
        fs::create_directories(DataFolder());
        std::ofstream(DataFolder() / fs::u8path("標準図設定.ini")) << "[標準図]\n";
        host::SetHostRoot(m_folder);
        SetMain(L"CUSTOM", L"標準図ﾃﾞｰﾀ", host::PathToText(DataFolder()));
        kxaddin::ResetFrameState();
        kxaddin::State().settingsFile = host::PathToText(MainFile());
        kxostd::ResetSettings();
        host::Transcript::Get().Clear();
        host::InputQueue::Get().Clear();
        auto doc = host::DocumentManager::Get().New();
        ASSERT_TRUE(doc);
    }
    void TearDown() override
    {
        host::InputQueue::Get().Clear();
        host::DocumentManager::Get().CloseAll();
        kxostd::ResetSettings();
        kxaddin::ResetFrameState();
        kxcomn::ResetProcessState();
        hostutil::ResetProcessState();
        host::ResetProcessState();
    }

    fs::path MainFile() const { return m_folder / "Windows" / "QZMEAEEEE2017.ini"; }
    fs::path DataFolder() const { return m_folder / "std"; }
    fs::path SettingsFile() const { return DataFolder() / fs::u8path("標準図設定.ini"); }
    const fs::path& Folder() const { return m_folder; }

    void SetMain(const wchar_t* section, const wchar_t* key, const std::wstring& value)
    {
        ASSERT_TRUE(host::WriteProfileString(MainFile(), section, key, value));
    }
    void UnsetDataFolder() { SetMain(L"CUSTOM", L"標準図ﾃﾞｰﾀ", L""); }
    void SetStd(const wchar_t* key, const std::wstring& value)
    {
        ASSERT_TRUE(host::WriteProfileString(SettingsFile(), L"標準図", key, value));
    }
    std::wstring StdValue(const wchar_t* key) const
    {
        return host::ReadProfileString(SettingsFile(), L"標準図", key, L"");
    }

    static host::Document& Doc() { return *host::DocumentManager::Get().Current(); }
    static host::Database& Db() { return Doc().GetDatabase(); }

    static void AddLayer(const std::wstring& name, bool locked = false)
    {
        auto table = Db().OpenForWrite<host::LayerTable>(Db().LayerTableId());
        if (table->Has(name))
            return;
        auto record = std::make_unique<host::LayerRecord>(name);
        (void)record->SetLocked(locked);
        ASSERT_TRUE(table->Add(std::move(record)));
    }
    static host::ObjectId Append(std::unique_ptr<host::Entity> entity, const std::wstring& layer,
                                 int colorIndex = 256)
    {
        AddLayer(layer);
        (void)entity->SetLayer(layer);
        (void)entity->SetColorIndex(colorIndex);
        auto space = Db().OpenForWrite<host::BlockRecord>(Db().ModelSpaceId());
        return *space->AppendEntity(std::move(entity));
    }
    static host::ObjectId AddText(double x, double y, const std::wstring& text,
                                  const std::wstring& layer = L"5", int colorIndex = 256)
    {
        return Append(std::make_unique<host::Text>(host::Point3d(x, y, 0), text, 350.0), layer,
                      colorIndex);
    }
    static host::ObjectId AddMText(double x, double y, const std::wstring& text,
                                   const std::wstring& layer = L"5")
    {
        return Append(std::make_unique<host::MText>(host::Point3d(x, y, 0), text, 350.0), layer);
    }
    static host::ObjectId AddLine(double x1, double y1, double x2, double y2,
                                  const std::wstring& layer = L"0", int colorIndex = 256)
    {
        return Append(
            std::make_unique<host::Line>(host::Point3d(x1, y1, 0), host::Point3d(x2, y2, 0)), layer,
            colorIndex);
    }
    static int ColorOf(host::ObjectId id)
    {
        return host::OpenForRead<host::Entity>(id)->ColorIndex();
    }
    // The texts of the message boxes shown since the case started (or the last Clear).
    static std::vector<std::string> Boxes()
    {
        std::vector<std::string> texts;
        for (const auto& box : host::Transcript::Get().MessageBoxes())
            texts.push_back(host::ToUtf8(box.text));
        return texts;
    }
    static std::string Printed() { return host::ToUtf8(host::Transcript::Get().Text()); }
    // Whether the command line shows the line (a message written as "\nTEXT\n").
    static bool PrintedLine(const std::wstring& line)
    {
        const auto& lines = host::Transcript::Get().Lines();
        return std::find(lines.begin(), lines.end(), line) != lines.end();
    }

private:
    fs::path m_folder;
};

}  // namespace kxostd_test
