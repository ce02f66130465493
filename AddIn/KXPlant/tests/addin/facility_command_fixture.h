// The database commands run on the current drawing and a fresh SQLite facility database made
// from tests/data/facility.sql, named in the DATABASE section of the case's main settings file.
// The drawing is registered as drawing 5 of facility 2 under the file name floor.dxf. The
// database is checked as sqlite3's dump text, never through the access layer.
#pragma once

#include "AddIn/KXPlant/drawing/drawing_properties.h"
#include "AddIn/KXPlant/tests/addin/plant_fixture.h"
#include "AddIn/shared/layers.h"

#include "kxcomn/data/settings.h"
#include "hostutil/xdata_core.h"

#include "host/db/entity.h"
#include "host/db/layer_record.h"

#include <cstdio>
#include <map>

namespace kxplant_test {

// The records of one block: application name to its texts.
using Records = std::map<std::wstring, host::StringList>;

class FacilityCommandFixture : public PlantFixture {
protected:
    void SetUp() override
    {
        PlantFixture::SetUp();
        m_dbFile = Root() / "facility.db";
        Sql(ReadFile(fs::path(KX_TEST_DATA_DIR) / "facility.sql"));
        Sql("INSERT INTO \"T_ZUMEN\" (\"F001\", \"F002\", \"F008\") VALUES (5, '2', "
            "'floor.dxf');");
        m_ini = Root() / "main.ini";
        WriteDatabase(L"KIND", L"0");
        WriteDatabase(L"SERVER", (L"sqlite:" + host::PathToText(m_dbFile)).c_str());
        WriteDatabase(L"DBNAME", L"facility");
        WriteDatabase(L"USER", L"kx");
        m_savedIni = KXCE_INIFILE;
        KXCE_INIFILE = host::PathToText(m_ini);
        ASSERT_TRUE(kxplant::SetDrawingProperty(Db(), L"図面番号", L"5"));
        Doc().SetFileName(host::PathToText(Root() / "floor.dxf"));
    }
    void TearDown() override
    {
        KXCE_INIFILE = m_savedIni;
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
    std::string Sqlite(const std::string& input) const
    {
        const fs::path script = Root() / "script.sql";
        std::ofstream(script, std::ios::binary) << input;
        const std::string command =
            "sqlite3 '" + m_dbFile.string() + "' < '" + script.string() + "' 2>&1";
        std::string out;
        if (FILE* pipe = popen(command.c_str(), "r")) {
            char buffer[4096];
            std::size_t got = 0;
            while ((got = fread(buffer, 1, sizeof buffer, pipe)) > 0)
                out.append(buffer, got);
            pclose(pipe);
        }
        return out;
    }
    void Sql(const std::string& sql) const { ASSERT_EQ(Sqlite(sql), "") << sql; }
    std::string Dump() const { return Sqlite(".dump\n"); }
    std::string Query(const std::string& sql) const { return Sqlite(sql + "\n"); }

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
