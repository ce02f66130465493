// Shared by the attribute window tests: a standard-parts folder with small ID tables written in
// the test's own folder, a main settings file naming it, a new drawing whose entities carry
// KX_ATTR records, and a top-level window the views are created in.
#pragma once

#include "hostutil/xdata_core.h"
#include "kxcomn/data/attribute_data.h"
#include "kxcomn/data/resources.h"
#include "kxcomn/data/settings.h"
#include "kxcomn/ui/a_view.h"
#include "kxcomn/ui/att_view.h"

#include "host/base/encoding.h"
#include "host/base/paths.h"
#include "host/base/profile.h"
#include "host/base/resources.h"
#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/line.h"
#include "host/db/layer_record.h"
#include "host/db/open.h"
#include "host/db/symbol_table.h"
#include "host/editor/document_manager.h"
#include "host/ui/framework.h"
#include "host/ui/input_messages.h"
#include "host/ui/input_queue.h"
#include "host/ui/pump.h"
#include "host/ui/transcript.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

namespace kxcomn::test {

namespace fs = std::filesystem;

// Titles: S120 and S401 have one; SNON has a row without a title; SX01 has none at all.
inline constexpr const wchar_t* kTitleTable =
    L"# ID|title\n"
    L"S120|口径\n"
    L"S401|取付高さ\n"
    L"S501|系統\n"
    L"SZAI|材質\n"
    L"SKND|種別\n"
    L"SNON|\n";
// Choices of SZAI and S501 (type 9); S501 codes begin with P, A and E.
inline constexpr const wchar_t* kParameterTable =
    L"# ID|code|shown\n"
    L"SZAI|SGP|白管\n"
    L"SZAI|SUS|ステンレス\n"
    L"S501|P01|給水\n"
    L"S501|A01|給気\n"
    L"S501|E01|電灯\n"
    L"S501|E02|動力\n";

class AttributeViewTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        m_folder = fs::path(KX_TEST_OUTPUT_DIR) / info->test_suite_name() / info->name();
        fs::remove_all(m_folder);
        fs::create_directories(m_folder / "Parts");
        WriteTable(L"属性IDタイトル.csv", kTitleTable);
        WriteTable(L"属性IDパラメータ.csv", kParameterTable);
        const fs::path ini = m_folder / "KxTest.ini";
        ASSERT_TRUE(host::WriteProfileString(ini, L"環境設定", L"標準部品",
                                             host::PathToText(m_folder / "Parts")));
        ASSERT_TRUE(host::WriteProfileString(ini, L"環境設定", L"区切り記号", L"|"));
        host::SetUiLanguageId(1041);
        KxComn_SetResource();
        KxComn_SetIniFile(host::PathToText(ini).c_str());
        // The views keep their tables for the life of the library; each test reads its own.
        CAttView::m_itemTables.Clear();
        CAttView_KX::m_itemTables.Clear();
        CAView::m_itemTables.Clear();
        CAView::SetRememberedHeight(0.0);

        host::DocumentManager::Get().CloseAll();
        auto doc = host::DocumentManager::Get().New();
        ASSERT_TRUE(doc);
        m_doc = *doc;
        m_doc->PendingStrings().clear();
        host::Transcript::Get().Clear();
        ASSERT_TRUE(parent.Create({.text = L"attributes",
                                   .style = host::style::kPopup | host::style::kVisible,
                                   .rect = {10, 10, 410, 310}}));
    }
    void TearDown() override
    {
        parent.Handle().Destroy();
        host::PumpUntilIdle();
        host::DocumentManager::Get().CloseAll();
        KxComn_SetIniFile(L"");
        host::SetUiLanguageId(std::nullopt);
    }

    void WriteTable(const std::wstring& name, const wchar_t* text) const
    {
        ASSERT_EQ(host::WriteTextFile(m_folder / "Parts" / host::ToPath(name), text,
                                      host::TextEncoding::Utf8),
                  host::Status::Ok);
    }

    // Creates view as a visible child of the parent window, filling it.
    template <class View>
    void CreateView(View& view) const
    {
        ASSERT_TRUE(view.Create({.style = host::style::kChild | host::style::kVisible,
                                 .rect = {0, 0, 400, 300},
                                 .parent = parent.Handle()}));
    }

    host::Database& Db() { return m_doc->GetDatabase(); }

    // A line in model space on layer, with record as its KX_ATTR data unless record is empty.
    host::ObjectId AddEntity(const host::StringList& record, const std::wstring& layer = L"0")
    {
        host::ObjectId id;
        {
            auto added = host::FindOrAddLayer(Db(), layer);
            EXPECT_TRUE(added);
            auto space = Db().OpenForWrite<host::BlockRecord>(Db().ModelSpaceId());
            auto line =
                std::make_unique<host::Line>(host::Point3d{0, 0, 0}, host::Point3d{1, 0, 0});
            EXPECT_EQ(line->SetLayer(layer), host::Status::Ok);
            auto appended = space->AppendEntity(std::move(line));
            EXPECT_TRUE(appended);
            if (!appended)
                return {};
            id = *appended;
        }
        if (!record.empty()) {
            host::DocumentLock lock(*m_doc);
            EXPECT_EQ(hostutil::WriteXDataStrings(id, kAttributeApp, record),
                      hostutil::XDataWrite::Written);
        }
        return id;
    }

    // A reference to a new block named name, with record as its KX_ATTR data unless empty.
    host::ObjectId AddBlockReference(const std::wstring& name, const host::StringList& record)
    {
        host::ObjectId block, id;
        {
            auto table = Db().OpenForWrite<host::BlockTable>(Db().BlockTableId());
            auto added = table->Add(std::make_unique<host::BlockRecord>(name));
            EXPECT_TRUE(added);
            if (!added)
                return {};
            block = *added;
        }
        {
            auto space = Db().OpenForWrite<host::BlockRecord>(Db().ModelSpaceId());
            auto appended =
                space->AppendEntity(std::make_unique<host::BlockReference>(host::Point3d{}, block));
            EXPECT_TRUE(appended);
            if (!appended)
                return {};
            id = *appended;
        }
        if (!record.empty()) {
            host::DocumentLock lock(*m_doc);
            EXPECT_EQ(hostutil::WriteXDataStrings(id, kAttributeApp, record),
                      hostutil::XDataWrite::Written);
        }
        return id;
    }

    void LockLayer(const std::wstring& layer)
    {
        auto id = host::FindOrAddLayer(Db(), layer);
        ASSERT_TRUE(id);
        auto record = host::OpenForWrite<host::LayerRecord>(*id);
        ASSERT_TRUE(record);
        ASSERT_EQ(record->SetLocked(true), host::Status::Ok);
    }

    static host::StringList Record(host::ObjectId id)
    {
        host::StringList record;
        (void)hostutil::ReadXDataStrings(id, kAttributeApp, record, true);
        return record;
    }
    // The value of attribute ID in the entity's record.
    static std::wstring ValueOf(host::ObjectId entity, const std::wstring& id)
    {
        CAttributeData data;
        return data.GetValueAttID(entity, id);
    }

    // The display names and value texts of the list's rows.
    static std::vector<std::wstring> RowTexts(CPropertyListCtrl& list)
    {
        std::vector<std::wstring> rows;
        for (int row = 0; row < list.Count(); ++row) {
            const CPropertyItem* item = list.ItemAt(row);
            rows.push_back(item->DisplayName() + L"=" + item->ValueText());
        }
        return rows;
    }

    // Selects row of the list by clicking its name, as a user does.
    static void SelectRow(CPropertyListCtrl& list, int row)
    {
        const host::RectPx r = list.ItemRect(row).value_or(host::RectPx{});
        const host::PointPx screen = list.Handle().ToScreen({40, (r.top + r.bottom) / 2});
        host::PostMouseClick(list.Handle(), screen,
                             host::MouseAction{{}, host::MouseButton::Left, false, {}});
        host::PumpUntilIdle();
    }

    const fs::path& Folder() const { return m_folder; }
    fs::path MainSettings() const { return m_folder / "KxTest.ini"; }

    host::Window parent;
    host::Document* m_doc = nullptr;

private:
    fs::path m_folder;
};

}  // namespace kxcomn::test
