// A main settings file whose standard-parts folder is a copy of the attribute fixtures
// (tests/data/attributes/Parts) in the test's own folder, and a working drawing for records.
#pragma once

#include "hostutil/xdata_core.h"
#include "kxcomn/data/attribute_data.h"
#include "kxcomn/data/tables.h"
#include "settings_fixture.h"

#include "host/base/paths.h"
#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entities/line.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

namespace kxcomn_test {

class AttributeFixture : public SettingsFixture {
protected:
    void SetUp() override
    {
        SettingsFixture::SetUp();
        fs::copy(fs::path(KX_TEST_DATA_DIR) / "attributes" / "Parts", PartsFolder(),
                 fs::copy_options::recursive);
        SetMainKey(L"環境設定", L"標準部品", PartsFolderText().c_str());
        host::SetWorkingDatabase(&m_db);
    }
    void TearDown() override
    {
        host::SetWorkingDatabase(nullptr);
        SettingsFixture::TearDown();
    }

    fs::path PartsFolder() const { return Folder() / "Parts"; }
    std::wstring PartsFolderText() const { return host::PathToText(PartsFolder()); }
    // A file below the standard-parts folder, given with "\" as the suite's callers write it.
    std::wstring PartsPath(const std::wstring& relative) const
    {
        return PartsFolderText() + L"\\" + relative;
    }

    // A line in model space, with record as its KX_ATTR data unless record is empty.
    host::ObjectId AddEntity(const host::StringList& record = {})
    {
        host::ObjectId id;
        {
            auto space = m_db.OpenForWrite<host::BlockRecord>(m_db.ModelSpaceId());
            EXPECT_TRUE(space);
            auto added = space->AppendEntity(
                std::make_unique<host::Line>(host::Point3d{0, 0, 0}, host::Point3d{1, 0, 0}));
            EXPECT_TRUE(added);
            if (!added)
                return {};
            id = *added;
        }
        if (!record.empty()) {
            EXPECT_EQ(hostutil::WriteXDataStrings(id, kxcomn::kAttributeApp, record),
                      hostutil::XDataWrite::Written);
        }
        return id;
    }

    host::StringList Record(host::ObjectId id)
    {
        host::StringList record;
        (void)hostutil::ReadXDataStrings(id, kxcomn::kAttributeApp, record, true);
        return record;
    }

    host::Database m_db = host::Database::CreateDefault();
};

}  // namespace kxcomn_test
