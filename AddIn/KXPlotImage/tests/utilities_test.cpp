// The add-in's small routines: splitting a line, putting an entity on a layer, ordering a
// sheet's viewports, the ANSI byte length and the layer visibility test.
#include "AddIn/KXPlotImage/util/pickup_utilities.h"

#include "host/base/text.h"
#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entities/line.h"
#include "host/db/layer_record.h"
#include "host/db/open.h"
#include "host/db/symbol_table.h"

#include <gtest/gtest.h>

namespace kxplot {
namespace {

// Checks the pickup utilities one by one: the text and sorting routines on plain values, the layer
// routines on a default database held by a fixture. The layer tests add a line to model space,
// move it with PutOnLayer, which creates a missing layer, and then look at the layer record or ask
// LayerVisibility. A layer opened for writing is let go before the next routine reads it.
TEST(SplitCsvText, KeepsLeadingBlanksAndEmptyFields)
{
    struct Case {
        const wchar_t* text;
        int result;
        host::StringList fields;
    };
    // Trailing blanks are cut from a field and leading ones stay, so " b " becomes " b" and three
    // blanks become one empty field.
    const Case cases[] = {
        {L"a, b ,,d  ", 0, {L"a", L" b", L"", L"d"}},
        {L"one", 0, {L"one"}},
        {L",", 0, {L"", L""}},
        {L"   ", 0, {L""}},  // blanks only: one empty field
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(host::ToUtf8(c.text));
        // Starts with an old entry to show that a successful split replaces the list instead of
        // adding to it.
        host::StringList fields = {L"old"};
        EXPECT_EQ(SplitCsvText(c.text, fields), c.result);
        EXPECT_EQ(fields, c.fields);
    }
    host::StringList untouched = {L"kept"};
    EXPECT_EQ(SplitCsvText(L"", untouched), -1);
    EXPECT_EQ(untouched, host::StringList{L"kept"}) << "an empty text leaves the array as it was";
    host::StringList semicolons;
    EXPECT_EQ(SplitCsvText(L"x;y", semicolons, L';'), 0);
    EXPECT_EQ(semicolons, (host::StringList{L"x", L"y"}));
}

TEST(SortLayoutViewports, TopRowsFirstAndLeftFirstWithinARow)
{
    // The heights are 0, 100.3 and 100. The 0.3 between the upper two still counts as one row, so
    // x decides there and 0 comes before 50; the entry at height 0 goes last.
    std::vector<ViewportEntry> entries(3);
    entries[0].centre = {10, 0, 0};
    entries[0].scale = 3;
    entries[1].centre = {50, 100.3, 0};
    entries[1].scale = 2;
    entries[2].centre = {0, 100, 0};
    entries[2].scale = 1;
    SortLayoutViewports(entries);
    ASSERT_EQ(entries.size(), 3u);
    EXPECT_EQ(entries[0].centre.x, 0);
    EXPECT_EQ(entries[1].centre.x, 50);
    EXPECT_EQ(entries[2].centre.x, 10);
    EXPECT_EQ(entries[0].scale, 1) << "the values of an entry move with it";
    EXPECT_EQ(entries[2].scale, 3);
}

TEST(AnsiByteLength, CountsDoubleByteCharactersTwice)
{
    EXPECT_EQ(AnsiByteLength(L"配線図"), 6u);
    EXPECT_EQ(AnsiByteLength(L"A1"), 2u);
    EXPECT_EQ(AnsiByteLength(L"ｱｲ"), 2u) << "half-width katakana take one byte";
    EXPECT_EQ(AnsiByteLength(L""), 0u);
}

class LayerUtilitiesTest : public ::testing::Test {
protected:
    host::ObjectId AddLine()
    {
        auto space = m_db.OpenForWrite<host::BlockRecord>(m_db.ModelSpaceId());
        auto line = std::make_unique<host::Line>(host::Point3d(0, 0, 0), host::Point3d(1, 0, 0));
        return *space->AppendEntity(std::move(line));
    }
    host::Opened<host::LayerRecord> Layer(const wchar_t* name)
    {
        // The table is closed before the record is opened for writing. An unknown name gives an
        // empty handle, which the tests catch with ASSERT_TRUE.
        auto table = m_db.OpenForRead<host::LayerTable>(m_db.LayerTableId());
        const auto id = table->GetId(name);
        table.Close();
        return id ? host::OpenForWrite<host::LayerRecord>(*id) : host::Opened<host::LayerRecord>();
    }
    host::Database m_db = host::Database::CreateDefault();
};

TEST_F(LayerUtilitiesTest, PutOnLayerAddsAMissingLayerWithTheDefaultColourForIndexZero)
{
    const host::ObjectId id = AddLine();
    // Colour index 0 means no colour of its own: the new layer keeps what a fresh record has. The
    // check below compares with such a record rather than with a fixed number.
    EXPECT_EQ(PutOnLayer(id, L"_KX_REPORTCHECK", 0), 0);
    EXPECT_EQ(host::OpenForRead<host::Line>(id)->Layer(), L"_KX_REPORTCHECK");
    const host::ObjectId second = AddLine();
    EXPECT_EQ(PutOnLayer(second, L"CHECK2", 4), 0);
    EXPECT_EQ(PutOnLayer(host::ObjectId{}, L"CHECK3", 4), -1) << "no entity";
    auto plain = Layer(L"_KX_REPORTCHECK");
    ASSERT_TRUE(plain);
    EXPECT_EQ(plain->GetColor(), host::LayerRecord(L"x").GetColor()) << "the host's default";
    EXPECT_FALSE(plain->IsOff());
    EXPECT_FALSE(plain->IsFrozen());
    EXPECT_FALSE(plain->IsLocked());
    EXPECT_EQ(host::CompareCaseless(plain->Linetype(), L"CONTINUOUS"), 0);
    plain.Close();
    auto coloured = Layer(L"CHECK2");
    ASSERT_TRUE(coloured);
    EXPECT_EQ(coloured->GetColor().Index(), 4);
}

TEST_F(LayerUtilitiesTest, VisibilityIsOneZeroOrMinusOneForAMissingLayer)
{
    EXPECT_EQ(LayerVisibility(m_db, L"0"), 1);
    EXPECT_EQ(LayerVisibility(m_db, L"NOSUCH"), -1);
    const host::ObjectId id = AddLine();
    // Used here to create the layer; the line is just the means to do so.
    ASSERT_EQ(PutOnLayer(id, L"OFFLAYER", 0), 0);
    (void)Layer(L"OFFLAYER")->SetOff(true);
    EXPECT_EQ(LayerVisibility(m_db, L"OFFLAYER"), 0);
    {
        // Off is cleared before the layer is frozen, so the 0 that follows can come from the
        // freezing alone. The block ends the write access before the layer is read again.
        auto layer = Layer(L"OFFLAYER");
        (void)layer->SetOff(false);
        (void)layer->SetFrozen(true);
    }
    EXPECT_EQ(LayerVisibility(m_db, L"OFFLAYER"), 0);
}

}  // namespace
}  // namespace kxplot
