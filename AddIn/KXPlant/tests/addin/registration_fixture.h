// A host root of the case's own for the drawing registration: the sample facility database built
// there by the sqlite3 program from the sample facility.sql, a main settings file naming it and
// the drawing-management folder D, a new drawing open, and drawings written for the case (one
// line; equipment with or without its attribute record). State is read back with sqlite3.
#pragma once

#include "kxcomn/data/settings.h"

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
#include "host/dxf/dxf_file.h"
#include "host/editor/document_manager.h"
#include "host/ui/input_queue.h"
#include "host/ui/pump.h"
#include "host/ui/transcript.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace kxplant_test {

namespace fs = std::filesystem;

class RegistrationFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        m_root = fs::path(KX_TEST_OUTPUT_DIR) / info->test_suite_name() / info->name();
        fs::remove_all(m_root);
        fs::create_directories(m_root / "Temp");
        fs::create_directories(m_root / "src");
        host::SetHostRoot(m_root);
        m_db = m_root / "facility.db";
        const fs::path sql = fs::path(KX_SOURCE_ROOT) / "data/System/Facility/facility.sql";
        ASSERT_EQ(std::system(("sqlite3 '" + m_db.string() + "' < '" + sql.string() + "'").c_str()),
                  0);
        WriteSettings(true);
        m_savedIni = KXCE_INIFILE;
        KXCE_INIFILE = host::PathToText(m_root / "main.ini");
        ASSERT_TRUE(host::DocumentManager::Get().New());
        host::Transcript::Get().Clear();
    }
    void TearDown() override
    {
        host::InputQueue::Get().Clear();
        host::DocumentManager::Get().CloseAll();
        host::PumpUntilIdle();
        KXCE_INIFILE = m_savedIni;
    }
    void WriteSettings(bool withFolder)
    {
        std::ofstream ini(m_root / "main.ini");
        ini << "[DATABASE]\nKIND=0\nSERVER=sqlite:" << m_db.string()
            << "\nDBNAME=facility\nUSER=kx\nPASS=\n";
        if (withFolder)
            ini << "[図面管理]\nFolder=" << (m_root / "D").string() << "\n";
    }
    // The rows of sql as sqlite3 prints them, fields joined by "|".
    std::vector<std::string> Rows(const std::string& sql) const
    {
        const std::string command =
            "sqlite3 -separator '|' '" + m_db.string() + "' \"" + sql + "\"";
        std::vector<std::string> rows;
        std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
        std::array<char, 4096> line{};
        while (pipe && fgets(line.data(), static_cast<int>(line.size()), pipe.get()) != nullptr) {
            std::string text(line.data());
            if (!text.empty() && text.back() == '\n')
                text.pop_back();
            rows.push_back(text);
        }
        return rows;
    }
    void Sql(const std::string& sql) const
    {
        ASSERT_EQ(std::system(("sqlite3 '" + m_db.string() + "' \"" + sql + "\"").c_str()), 0);
    }

    // A drawing of one line without equipment; else only the equipment: block references with
    // KX_LINK "0|..." and, when withAttributes, a KX_ATTR record naming each.
    fs::path WriteDrawing(const fs::path& path, int equipment, bool withAttributes) const
    {
        host::Database db = host::Database::CreateDefault();
        for (const wchar_t* app : {L"KX_LINK", L"KX_ATTR"})
            (void)host::RegisterApp(db, app);
        host::ObjectId block;
        {
            auto table = host::OpenForWrite<host::BlockTable>(db.BlockTableId());
            block = *table->Add(std::make_unique<host::BlockRecord>(L"PUMP"));
            auto record = host::OpenForWrite<host::BlockRecord>(block);
            (void)record->AppendEntity(
                std::make_unique<host::Line>(host::Point3d{0, 0, 0}, host::Point3d{10, 10, 0}));
        }
        auto space = host::OpenForWrite<host::BlockRecord>(db.ModelSpaceId());
        if (equipment == 0)
            (void)space->AppendEntity(
                std::make_unique<host::Line>(host::Point3d{0, 0, 0}, host::Point3d{100, 0, 0}));
        for (int i = 0; i < equipment; ++i) {
            auto reference =
                std::make_unique<host::BlockReference>(host::Point3d{20.0 * (i + 1), 20, 0}, block);
            host::CodedList data{{1001, std::wstring(L"KX_LINK")}, {1000, std::wstring(L"0|1|2")}};
            if (withAttributes) {
                const std::wstring tag = L"P-" + std::to_wstring(i + 1);
                data.push_back({1001, std::wstring(L"KX_ATTR")});
                data.push_back({1000, std::wstring(L"2|PUMP|1|")});
                data.push_back({1000, L"S001|" + tag});
                data.push_back({1000, std::wstring(L"SSNM|ポンプ")});
            }
            EXPECT_EQ(reference->SetXData(data), host::Status::Ok);
            (void)space->AppendEntity(std::move(reference));
        }
        space.Close();
        fs::create_directories(path.parent_path());
        EXPECT_TRUE(host::dxf::Write(db, path));
        return path;
    }
    std::wstring Text(const fs::path& path) const { return host::PathToText(path); }

    fs::path m_root;
    fs::path m_db;
    std::wstring m_savedIni;
};

}  // namespace kxplant_test
