// A clean working drawing for each case, with helpers that add blocks, references, layers and
// viewports straight to the drawing, and a Kxwater.ini found through a main settings file in a
// temporary system folder.
#pragma once

#include "AddIn/KXWater/app/water_state.h"
#include "AddIn/KXWater/records/scale_layers.h"
#include "AddIn/KXWater/sheet/layout_viewport.h"
#include "AddIn/shared/frame_state.h"
#include "AddIn/shared/layers.h"

#include "host/base/encoding.h"
#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/viewport.h"
#include "host/db/layer_record.h"
#include "host/db/open.h"
#include "host/db/symbol_table.h"
#include "host/editor/document_manager.h"
#include "host/editor/layout_spaces.h"
#include "host/editor/sysvars.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>

namespace kxwater::testing {

class WaterDrawing : public ::testing::Test {
protected:
    void SetUp() override
    {
        host::DocumentManager::Get().CloseAll();
        host::ResetSysVars();
        auto doc = host::DocumentManager::Get().New();
        ASSERT_TRUE(doc);
        m_db = &(*doc)->GetDatabase();
        kxaddin::ResetFrameState();
        m_root = std::filesystem::temp_directory_path() /
                 (std::string("kxwater_") +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(m_root);
    }
    void TearDown() override
    {
        kxaddin::ResetFrameState();
        host::DocumentManager::Get().CloseAll();
        host::ResetSysVars();
        std::filesystem::remove_all(m_root);
    }

    // Writes Kxwater.ini with the text and makes the frame keep a main settings file that
    // points at its system folder.
    void WriteWaterIni(const std::wstring& text)
    {
        std::filesystem::create_directories(m_root / "Custom");
        const std::filesystem::path mainFile = m_root / "main.ini";
        ASSERT_EQ(host::WriteTextFile(mainFile, L"[環境設定]\r\nｼｽﾃﾑ=" + m_root.wstring() + L"\r\n",
                                      host::TextEncoding::Cp932),
                  host::Status::Ok);
        ASSERT_EQ(
            host::WriteTextFile(m_root / "Custom" / "Kxwater.ini", text, host::TextEncoding::Cp932),
            host::Status::Ok);
        kxaddin::State().settingsFile = mainFile.wstring();
    }

    // The water viewport Kx_Water_Layout makes on the sheet box from..to, at the scale and turned
    // by rotation.
    host::ObjectId MakeWaterViewport(host::Point3d from, host::Point3d to, const wchar_t* rotation,
                                     const wchar_t* scale = L"1")
    {
        WaterState& state = State();
        state.points[0] = from;
        state.points[1] = to;
        state.scaleText = scale;
        state.rotationText = rotation;
        const host::ObjectIdList before = FloatingViewports(*m_db);
        Water_MakeLayoutViewport();
        for (host::ObjectId id : FloatingViewports(*m_db))
            if (std::find(before.begin(), before.end(), id) == before.end())
                return id;
        ADD_FAILURE() << "no viewport made";
        return {};
    }
    // Works in the viewport's model space, as a double click into it does.
    void EnterViewport(host::ObjectId viewport)
    {
        const int number = host::OpenForRead<host::Viewport>(viewport)->Number();
        ASSERT_EQ(host::SetVarInt(L"CVPORT", number), host::Status::Normal);
        ASSERT_EQ(host::EnterFloatingModelSpace(), host::Status::Ok);
    }

    host::ObjectId Block(const wchar_t* name)
    {
        auto table = m_db->OpenForWrite<host::BlockTable>(m_db->BlockTableId());
        return *table->Add(std::make_unique<host::BlockRecord>(name));
    }
    host::ObjectId AppendTo(host::ObjectId space, std::unique_ptr<host::Entity> entity)
    {
        auto block = m_db->OpenForWrite<host::BlockRecord>(space);
        return *block->AppendEntity(std::move(entity));
    }
    host::ObjectId Append(std::unique_ptr<host::Entity> entity)
    {
        return AppendTo(m_db->ModelSpaceId(), std::move(entity));
    }
    host::ObjectId Reference(host::ObjectId block)
    {
        return Append(std::make_unique<host::BlockReference>(host::Point3d(), block));
    }
    // A floating viewport on the first paper layout.
    host::ObjectId FloatingViewport()
    {
        auto viewport = std::make_unique<host::Viewport>(host::Point3d(100, 100, 0), 80, 60);
        EXPECT_EQ(viewport->SetNumber(2), host::Status::Ok);
        return AppendTo(m_db->PaperSpaceId(), std::move(viewport));
    }
    host::ObjectId Layer(const std::wstring& name) { return kxaddin::FindOrCreateLayer(name); }
    bool Frozen(host::ObjectId layer)
    {
        auto record = m_db->OpenForRead<host::LayerRecord>(layer);
        return record && record->IsFrozen();
    }
    void Freeze(host::ObjectId layer, bool frozen)
    {
        auto record = m_db->OpenForWrite<host::LayerRecord>(layer);
        ASSERT_TRUE(record);
        ASSERT_EQ(record->SetFrozen(frozen), host::Status::Ok);
    }

    host::Database* m_db = nullptr;
    std::filesystem::path m_root;
};

}  // namespace kxwater::testing
