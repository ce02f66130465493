// A small drawing built in code as the working drawing: named blocks with connection points and
// lines, references with their extended data (KX_ATTR, KX_LINK, KX_DUCTPARA, the frame's
// KX_PROJECT and KX_FLOOR), and a copy of the sample installation whose system folder the main
// settings file names.
#pragma once

#include "kxcomn/data/layer_names.h"
#include "kxcomn/data/settings.h"

#include "hostutil/xdata_core.h"

#include "host/base/paths.h"
#include "host/base/profile.h"
#include "host/db/block_record.h"
#include "host/db/symbol_table.h"
#include "host/db/database.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/line.h"
#include "host/db/entities/point_entity.h"
#include "host/db/layer_record.h"
#include "host/db/open.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <numbers>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace nf_test {

namespace fs = std::filesystem;

// The host's log lines while CaptureLogLine is its sink.
inline std::vector<std::wstring>& CapturedLog()
{
    static std::vector<std::wstring> lines;
    return lines;
}
inline void CaptureLogLine(const std::wstring& line)
{
    CapturedLog().push_back(line);
}

class NfDrawing {
public:
    NfDrawing() : m_own(host::Database::CreateDefault()), m_db(&*m_own)
    {
        host::SetWorkingDatabase(m_db);
        AddLayers();
    }
    // Builds into a drawing someone else holds (an open document's).
    explicit NfDrawing(host::Database& db) : m_db(&db) { AddLayers(); }
    ~NfDrawing()
    {
        if (m_own && host::WorkingDatabase() == m_db)
            host::SetWorkingDatabase(nullptr);
    }

    void AddLayers()
    {
        auto layers = m_db->OpenForWrite<host::LayerTable>(m_db->LayerTableId());
        for (const std::wstring& name : {KXCONECT_LAYER, KXHIDE_LAYER})
            if (!layers->Has(name))
                EXPECT_TRUE(layers->Add(std::make_unique<host::LayerRecord>(name)));
    }

    // A block named name with connection points and lines (start, end) in its definition.
    host::ObjectId Block(const std::wstring& name, const std::vector<host::Point3d>& connections,
                         const std::vector<std::pair<host::Point3d, host::Point3d>>& lines = {})
    {
        host::ObjectId block;
        {
            auto table = m_db->OpenForWrite<host::BlockTable>(m_db->BlockTableId());
            auto added = table->Add(std::make_unique<host::BlockRecord>(name));
            EXPECT_TRUE(added) << "block " << host::ToUtf8(name);
            block = added ? *added : host::ObjectId{};
        }
        auto definition = m_db->OpenForWrite<host::BlockRecord>(block);
        for (const host::Point3d& p : connections) {
            auto point = std::make_unique<host::PointEntity>(p);
            EXPECT_EQ(point->SetLayer(KXCONECT_LAYER), host::Status::Ok);
            EXPECT_TRUE(definition->AppendEntity(std::move(point)));
        }
        for (const auto& [from, to] : lines)
            EXPECT_TRUE(definition->AppendEntity(std::make_unique<host::Line>(from, to)));
        return block;
    }

    host::ObjectId Reference(host::ObjectId block, host::Point3d at, double rotationDeg = 0.0)
    {
        auto reference = std::make_unique<host::BlockReference>(at, block);
        reference->SetRotationRad(rotationDeg * std::numbers::pi / 180.0);
        auto space = m_db->OpenForWrite<host::BlockRecord>(m_db->ModelSpaceId());
        auto added = space->AppendEntity(std::move(reference));
        EXPECT_TRUE(added);
        return added ? *added : host::ObjectId{};
    }

    static void Record(host::ObjectId id, const wchar_t* app, const host::StringList& strings)
    {
        ASSERT_EQ(hostutil::WriteXDataStrings(id, app, strings), hostutil::XDataWrite::Written)
            << host::ToUtf8(app);
    }

    // KX_ATTR with the attributes (ID, value).
    static void Attributes(host::ObjectId id,
                           const std::vector<std::pair<std::wstring, std::wstring>>& values)
    {
        host::StringList record{std::to_wstring(values.size()) + L"|PART|1|"};
        for (const auto& [key, value] : values)
            record.push_back(key + L"|" + value + L"|1|0|99|1|");
        Record(id, L"KX_ATTR", record);
    }

    // The frame KX_WAKU carrying the project text and the floor name.
    host::ObjectId Frame(const std::wstring& project, const std::wstring& floor)
    {
        const host::ObjectId frame = Reference(Block(L"KX_WAKU", {}), {});
        Record(frame, L"KX_PROJECT", {project});
        Record(frame, L"KX_FLOOR", {floor});
        return frame;
    }

    host::Database& Db() { return *m_db; }

private:
    std::optional<host::Database> m_own;
    host::Database* m_db;
};

// A copy of the sample installation's System folder for the test, the main settings file naming
// it as the system folder, handed to the common library as the suite's settings file.
class NfSettingsFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        m_folder = fs::path(KX_TEST_OUTPUT_DIR) / info->test_suite_name() / info->name();
        fs::remove_all(m_folder);
        fs::create_directories(m_folder / "System" / "Custom");
        fs::copy(fs::path(KX_SAMPLE_DATA_DIR) / "System" / "Custom", m_folder / "System" / "Custom",
                 fs::copy_options::recursive);
        ASSERT_TRUE(host::WriteProfileString(MainFile(), L"環境設定", L"ｼｽﾃﾑ",
                                             host::PathToText(SystemFolder())));
        KxComn_SetIniFile(host::PathToText(MainFile()).c_str());
    }
    void TearDown() override { KxComn_SetIniFile(L""); }

    fs::path MainFile() const { return m_folder / "QZnf.ini"; }
    fs::path SystemFolder() const { return m_folder / "System"; }
    const fs::path& Folder() const { return m_folder; }

    fs::path m_folder;
};

}  // namespace nf_test
