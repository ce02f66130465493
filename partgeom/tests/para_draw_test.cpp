// The library's exports and its dispatch by code: the settings-file name it keeps, the codes it
// matches exactly, the codes still to come and the ignored scale.
#include "golden_view.h"

#include "partgeom/draw/dispatch.h"
#include "partgeom/para_draw.h"

#include "host/base/text.h"
#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entities/line.h"
#include "host/db/entity.h"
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

class PartGeomDrawing : public ::testing::Test {
protected:
    PartGeomDrawing() : m_db(host::Database::CreateDefault())
    {
        auto table = host::OpenForWrite<host::BlockTable>(m_db.BlockTableId());
        m_block = *table->Add(std::make_unique<host::BlockRecord>(L"PG"));
        // The drawing the library's linetypes are loaded into, as the host's working drawing.
        host::SetWorkingDatabase(&m_db);
        partgeom::testing::ProvideStandardLinetypes();
    }
    ~PartGeomDrawing() override { host::SetWorkingDatabase(nullptr); }
    std::size_t EntityCount() const
    {
        return host::OpenForRead<host::BlockRecord>(m_block)->EntityIds().size();
    }
    // Every entity of the block as layer and, for lines, end points.
    std::vector<std::string> Entities() const
    {
        std::vector<std::string> entities;
        auto record = host::OpenForRead<host::BlockRecord>(m_block);
        for (host::ObjectId id : record->EntityIds()) {
            auto entity = host::OpenForRead<host::Entity>(id);
            std::string text = host::ToUtf8(entity->Layer()) + " " + host::ToUtf8(entity->Linetype());
            if (auto line = host::OpenForRead<host::Line>(id))
                text += " " + std::to_string(line->Start().x) + "," + std::to_string(line->Start().y) +
                        " " + std::to_string(line->End().x) + "," + std::to_string(line->End().y);
            entities.push_back(text);
        }
        return entities;
    }
    void Clear()
    {
        auto record = host::OpenForWrite<host::BlockRecord>(m_block);
        for (host::ObjectId id : record->EntityIds())
            if (auto entity = host::OpenForWrite<host::Entity>(id))
                (void)entity->Erase();
    }

    host::Database m_db;
    host::ObjectId m_block;
    double m_values[20] = {300, 200, 100, 50, 160, 20, 7, 0, 0, 0};
};

TEST_F(PartGeomDrawing, MatchesCodesOnlyByTheirWholeExactText)
{
    struct Case {
        const wchar_t* code;
        int result;
    };
    const Case cases[] = {
        {L"PQV999", 0},       // drawn, and draws nothing
        {L"PQV9991", -1},     // one more digit
        {L"pqv001", -1},      // a known code in lower case
        {L"", -1},            // no code
        {L"PQV00", -1},       // only the start of a known code
        {L"P002", -1},        // the main plug-in's own codes are not the library's
        {L"PQV9000101 ", -1}, // a blank behind a known code
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(host::ToUtf8(c.code));
        EXPECT_EQ(NordComn_ParaDraw(c.code, m_block, m_values, 1.0, 1), c.result);
        EXPECT_EQ(EntityCount(), 0u);
    }
    EXPECT_EQ(NordComn_ParaDraw(nullptr, m_block, m_values, 1.0, 1), -1);
    EXPECT_EQ(NordComn_ParaDraw(L"P001", m_block, nullptr, 1.0, 1), -1);
    EXPECT_EQ(EntityCount(), 0u);
}

TEST_F(PartGeomDrawing, EveryCodeOfTheTableHasItsRoutine)
{
    for (const partgeom::CodeRow& row : partgeom::CodeRows()) {
        SCOPED_TRACE(host::ToUtf8(row.code));
        EXPECT_NE(row.routine, nullptr);
    }
}

TEST_F(PartGeomDrawing, TheTableHoldsEveryCodeOnce)
{
    const auto rows = partgeom::CodeRows();
    EXPECT_EQ(rows.size(), 29u);
    for (const partgeom::CodeRow& row : rows)
        EXPECT_EQ(partgeom::FindCodeRow(row.code), &row) << host::ToUtf8(row.code);
}

TEST_F(PartGeomDrawing, TheScaleArgumentNeverChangesWhatIsDrawn)
{
    for (const wchar_t* code : {L"P001", L"PQV9000301", L"PQV0107402"}) {
        std::vector<std::string> first;
        for (double scale : {0.0, 1.0, 1e9}) {
            SCOPED_TRACE(host::ToUtf8(code) + " " + std::to_string(scale));
            Clear();
            EXPECT_EQ(NordComn_ParaDraw(code, m_block, m_values, scale, 1), 0);
            if (first.empty())
                first = Entities();
            EXPECT_FALSE(first.empty());
            EXPECT_EQ(Entities(), first);
        }
    }
}

TEST_F(PartGeomDrawing, ARefusedViewKeepsWhatWasDrawnBeforeTheRefusalAndNoPointAfterIt)
{
    // The opening is drawn before the diagonals are found not to cross it.
    double notANumber[20] = {std::numeric_limits<double>::quiet_NaN(), 300};
    EXPECT_EQ(NordComn_ParaDraw(L"PQV9000201", m_block, notANumber, 1.0, 1), -1);
    ASSERT_EQ(EntityCount(), 1u);
    EXPECT_EQ(Entities()[0].substr(0, 2), "0 ");
}

TEST_F(PartGeomDrawing, TheLibrarysEntitiesTakeTheirLayersAndLinetypes)
{
    ASSERT_EQ(NordComn_ParaDraw(L"PQV9000101", m_block, m_values, 1.0, 1), 0);
    const std::vector<std::string> entities = Entities();
    ASSERT_EQ(entities.size(), 16u);  // 6 visible, 4 hidden, 2 base lines, 4 points
    EXPECT_EQ(entities[0].substr(0, 13), "0 CONTINUOUS ");
    EXPECT_EQ(entities[6].substr(0, 20), "_KX_HIDE CONTINUOUS ");
    EXPECT_EQ(entities[10].substr(0, std::string("_KX_基準線 ByLayer").size()), "_KX_基準線 ByLayer");
    EXPECT_EQ(entities[12].substr(0, 12), "_KX_CONNECT ");
}

}  // namespace
