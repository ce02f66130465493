// The parametric-part library's exports: the settings-file name it keeps, and its drawing, which
// knows no code yet.
#include "partgeom/para_draw.h"

#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/open.h"
#include "host/db/symbol_table.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

TEST(PartGeomSettingsFile, IsTheLibrarysOwnCopy)
{
    std::wstring name = L"C:\\Windows\\QZMEAEEEE2017.ini";
    NordComnSetKxce_Inifile(name.c_str());
    name = L"changed afterwards";
    EXPECT_EQ(partgeom::SettingsFileName(), L"C:\\Windows\\QZMEAEEEE2017.ini");
    NordComnSetKxce_Inifile(nullptr);
    EXPECT_EQ(partgeom::SettingsFileName(), L"");
}

TEST(PartGeomDrawing, KnowsNoCodeYetAndDrawsNothing)
{
    host::Database db = host::Database::CreateDefault();
    host::ObjectId block;
    {
        auto table = host::OpenForWrite<host::BlockTable>(db.BlockTableId());
        block = *table->Add(std::make_unique<host::BlockRecord>(L"PG"));
    }
    const double values[20] = {1000, 800, 600};
    for (const wchar_t* code : {L"P001", L"PQV001", L"P044", L""}) {
        EXPECT_EQ(NordComn_ParaDraw(code, block, values, 1.0, 1), -1);
        EXPECT_TRUE(host::OpenForRead<host::BlockRecord>(block)->EntityIds().empty());
    }
    EXPECT_EQ(NordComn_ParaDraw(nullptr, block, nullptr, 1.0, 1), -1);
}

}  // namespace
