// The database commands run on the current drawing and a fresh facility database made from
// the sample facility.sql (a SQLite file, or a database on the tests' PostgreSQL server when the
// case says so), named in the DATABASE section of the case's main settings file. The drawing is
// registered as drawing 5 of facility 2 under the file name floor.dxf. The database is checked
// with the independent readers (sqlite3's dump, or every table's rows read with psql), never
// through the access layer.
#pragma once

#include "AddIn/KXPlant/drawing/drawing_properties.h"
#include "AddIn/KXPlant/tests/addin/plant_fixture.h"
#include "AddIn/KXPlant/tests/facility_db_fixture.h"
#include "AddIn/shared/layers.h"
#include "hostutil/xdata_core.h"
#include "kxcomn/data/settings.h"

#include "host/db/entity.h"
#include "host/db/layer_record.h"

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <sstream>
#include <utility>

namespace kxplant_test {

// The records of one block: application name to its texts.
using Records = std::map<std::wstring, host::StringList>;

class FacilityCommandFixture : public PlantFixture {
protected:
    // Whether this case runs on the server.
    virtual bool OnServer() const { return false; }

    void SetUp() override
    {
        PlantFixture::SetUp();
        m_dbFile = Root() / "facility.db";
        if (OnServer()) {
            const std::string why = kxplant::testing::ServerUnavailableReason();
            if (!why.empty()) {
                if (std::getenv("KX_REQUIRE_SERVER_TESTS") != nullptr)
                    FAIL() << "the PostgreSQL cases must run here: " << why;
                GTEST_SKIP() << "no PostgreSQL server for the tests: " << why;
            }
            m_serverDb = kxplant::testing::MakeServerDatabase();
            ASSERT_FALSE(m_serverDb.empty());
        } else {
            Sql(ReadFile(fs::path(KX_SOURCE_ROOT) / "data/System/Facility/facility.sql"));
        }
        Sql("INSERT INTO \"T_ZUMEN\" (\"F001\", \"F002\", \"F008\") VALUES (5, '2', "
            "'floor.dxf');");
        m_ini = Root() / "main.ini";
        WriteDatabase(L"KIND", L"0");
        if (OnServer()) {
            WriteDatabase(L"SERVER", kxplant::testing::ServerAddress().c_str());
            WriteDatabase(L"DBNAME", host::FromUtf8(m_serverDb).c_str());
            WriteDatabase(L"PASS", kxplant::testing::kServerPassword);
        } else {
            WriteDatabase(L"SERVER", (L"sqlite:" + host::PathToText(m_dbFile)).c_str());
            WriteDatabase(L"DBNAME", L"facility");
        }
        WriteDatabase(L"USER", L"kx");
        m_savedIni = KXCE_INIFILE;
        KXCE_INIFILE = host::PathToText(m_ini);
        ASSERT_TRUE(kxplant::SetDrawingProperty(Db(), L"図面番号", L"5"));
        Doc().SetFileName(host::PathToText(Root() / "floor.dxf"));
    }
    void TearDown() override
    {
        KXCE_INIFILE = m_savedIni;
        if (!m_serverDb.empty())
            kxplant::testing::DropServerDatabase(std::exchange(m_serverDb, std::string()));
        PlantFixture::TearDown();
    }

    void WriteDatabase(const wchar_t* key, const wchar_t* value)
    {
        ASSERT_TRUE(host::WriteProfileString(m_ini, L"DATABASE", key, value));
    }
    static std::string ReadFile(const fs::path& path)
    {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }
    // The reader's output for input: a script for sqlite3, or one statement for psql with the
    // upper-case names the schema quotes (T_..., F001 ...) quoted outside literals.
    std::string Sqlite(const std::string& input) const
    {
        const fs::path script = Root() / "script.sql";
        std::ofstream(script, std::ios::binary) << input;
        const std::string command =
            OnServer() ? kxplant::testing::ServerReaderCommand(m_serverDb, ServerSql(input))
                       : "sqlite3 '" + m_dbFile.string() + "' < '" + script.string() + "'";
        return kxplant::testing::RunCommand(command + " 2>&1");
    }
    static std::string ServerSql(const std::string& sql)
    {
        std::string out;
        bool literal = false;
        for (std::size_t i = 0; i < sql.size();) {
            if (sql[i] == '\'') {
                literal = !literal;
                out += sql[i++];
                continue;
            }
            const bool starts =
                !literal && (i == 0 || !(std::isalnum(static_cast<unsigned char>(sql[i - 1])) ||
                                         sql[i - 1] == '_' || sql[i - 1] == '"'));
            std::size_t end = i;
            while (end < sql.size() &&
                   (std::isalnum(static_cast<unsigned char>(sql[end])) || sql[end] == '_'))
                ++end;
            const std::string word = sql.substr(i, end - i);
            const bool schemaName =
                word.size() > 1 &&
                (word.starts_with("T_") || (word[0] == 'F' && word.size() == 4 &&
                                            std::isdigit(static_cast<unsigned char>(word[1]))));
            if (starts && end > i && schemaName) {
                out += '"' + word + '"';
                i = end;
            } else if (end > i) {
                out += word;
                i = end;
            } else {
                out += sql[i++];
            }
        }
        return out;
    }
    void Sql(const std::string& sql) const { ASSERT_EQ(Sqlite(sql), "") << sql; }
    // Every row of every table: sqlite3's dump, or on the server each table's rows as texts in
    // order.
    std::string Dump() const
    {
        if (!OnServer())
            return Sqlite(".dump\n");
        std::string dump;
        const std::string tables = Sqlite(
            "SELECT table_name FROM information_schema.tables WHERE table_schema = 'public' "
            "ORDER BY 1");
        std::istringstream names(tables);
        for (std::string table; std::getline(names, table);)
            dump += table + ":\n" + Sqlite("SELECT t::text FROM \"" + table + "\" t ORDER BY 1");
        return dump;
    }
    std::string Query(const std::string& sql) const
    {
        return Sqlite(OnServer() ? sql : sql + "\n");
    }

    // A reference of block EQ at x with the records given (apps registered as needed), on the
    // layer when one is named.
    host::ObjectId AddBlock(double x, const Records& records, const wchar_t* layer = nullptr)
    {
        const host::ObjectId block = EquipmentBlock();
        host::ObjectId id;
        {
            host::DocumentLock lock(Doc());
            auto reference = std::make_unique<host::BlockReference>(host::Point3d{x, 0, 0}, block);
            auto space = host::OpenForWrite<host::BlockRecord>(Db().ModelSpaceId());
            id = *space->AppendEntity(std::move(reference));
        }
        for (const auto& [app, texts] : records)
            EXPECT_EQ(hostutil::WriteXDataStrings(id, app, texts), hostutil::XDataWrite::Written);
        if (layer != nullptr) {
            host::DocumentLock lock(Doc());
            const host::ObjectId layerId = kxaddin::FindOrCreateLayer(layer);
            {
                auto entity = host::OpenForWrite<host::Entity>(id);
                EXPECT_EQ(entity->SetLayer(layer), host::Status::Ok);
            }
            auto record = host::OpenForWrite<host::LayerRecord>(layerId);
            EXPECT_EQ(record->SetLocked(true), host::Status::Ok);
        }
        return id;
    }
    static host::StringList Texts(host::ObjectId id, const wchar_t* app)
    {
        host::StringList texts;
        (void)hostutil::ReadXDataStrings(id, app, texts);
        return texts;
    }

private:
    fs::path m_dbFile;
    std::string m_serverDb;
    fs::path m_ini;
    std::wstring m_savedIni;
};

// An equipment's records: KX_LINK, the number when given, and KX_ATTR with the items.
inline Records Equipment(const wchar_t* number, host::StringList attributes)
{
    Records records{{L"KX_LINK", {L"0|1|2"}}};
    if (number != nullptr)
        records[L"FM_SETUBI_NO"] = {number};
    if (!attributes.empty()) {
        attributes.insert(attributes.begin(),
                          std::to_wstring(attributes.size()) + L"|ポンプ|1.00|");
        records[L"KX_ATTR"] = attributes;
    }
    return records;
}

}  // namespace kxplant_test
