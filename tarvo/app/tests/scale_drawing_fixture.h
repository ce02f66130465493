// A drawing with a frame: a reference to block "KX_WAKU" in model space carrying its scale
// record, and the settings files the scale code reads (KxConfig.ini of the test's system folder).
#pragma once

#include "hostutil/xdata_core.h"
#include "kxcomn/data/settings.h"
#include "tarvo_fixture.h"

#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entities/block_reference.h"
#include "host/db/open.h"
#include "host/db/symbol_table.h"
#include "host/editor/document.h"

#include <memory>
#include <string>

namespace tarvo::testing {

class ScaleDrawingTest : public TarvoTest {
protected:
    void SetUp() override
    {
        TarvoTest::SetUp();
        UseSettingsText("");
        KxComn_SetIniFile(L"QZMEAEEEE2017.ini");  // the common library reads the same settings
    }
    void TearDown() override
    {
        KxComn_SetIniFile(nullptr);
        TarvoTest::TearDown();
    }

public:
    // A new current drawing; with a frame of that scale text unless it is null.
    host::Document& NewDrawing(const wchar_t* frameScale)
    {
        auto doc = host::DocumentManager::Get().New();
        EXPECT_TRUE(doc);
        if (frameScale != nullptr)
            m_frame = AddFrame((*doc)->GetDatabase(), frameScale);
        return **doc;
    }
    static host::ObjectId AddFrame(host::Database& db, const wchar_t* scale)
    {
        host::ObjectId block;
        {
            auto table = db.OpenForWrite<host::BlockTable>(db.BlockTableId());
            auto added = table->Add(std::make_unique<host::BlockRecord>(L"KX_WAKU"));
            EXPECT_TRUE(added);
            block = *added;
        }
        host::ObjectId id;
        {
            auto space = db.OpenForWrite<host::BlockRecord>(db.ModelSpaceId());
            auto added =
                space->AppendEntity(std::make_unique<host::BlockReference>(host::Point3d{}, block));
            EXPECT_TRUE(added);
            id = *added;
        }
        EXPECT_EQ(hostutil::WriteXDataStrings(id, L"KX_WAKU", {scale, L"A1"}),
                  hostutil::XDataWrite::Written);
        return id;
    }
    // KxConfig.ini of the system folder with these lines.
    void WriteConfig(const std::string& lines) { WriteBytes(SystemDir() / "KxConfig.ini", lines); }
    host::ObjectId Frame() const { return m_frame; }

private:
    host::ObjectId m_frame;
};

}  // namespace tarvo::testing
