// An item's number values read from and written into its KX_ATTR record in a drawing: the items
// it holds change, the ones it lacks are not added, and an item that cannot be written keeps its
// record.
#include "AddIn/KxAinKikiNo/attributes/item_number.h"

#include "hostutil/xdata.h"

#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entities/line.h"
#include "host/editor/document_manager.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using kikino::NumberWrite;

// Each case runs in a new drawing: Item appends to the working database, so a document has to
// exist first, and closing them all afterwards keeps one case's items out of the next.
class ItemNumber : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(host::DocumentManager::Get().New()); }
    void TearDown() override { host::DocumentManager::Get().CloseAll(); }

    // A line in model space carrying the record (none when it is empty).
    static host::ObjectId Item(const host::StringList& record)
    {
        host::Database& db = *host::WorkingDatabase();
        auto line = std::make_unique<host::Line>(host::Point3d{0, 0, 0}, host::Point3d{10, 0, 0});
        line->SetDatabaseDefaults(db);
        auto space = db.OpenForWrite<host::BlockRecord>(db.ModelSpaceId());
        auto id = space->AppendEntity(std::move(line));
        EXPECT_TRUE(id);
        // The write-open on model space ends here, so the record calls below work on the item by
        // its id alone.
        space.Close();
        // An empty list makes no record at all, which is a different state from a record without
        // the wanted items.
        if (!record.empty())
            EXPECT_EQ(ApiComn_appendAttributesArray(*id, kikino::kAttributeApp, &record, false), 0);
        return *id;
    }
    static host::StringList Record(host::ObjectId item)
    {
        // The call's result is dropped because an item without a record is a valid case here; it
        // shows as an empty list.
        host::StringList record;
        (void)ApiComn_extractAttributesArrayID(item, kikino::kAttributeApp, &record, false);
        return record;
    }
};

TEST_F(ItemNumber, ReadsAndWritesTheNumberValues)
{
    const host::ObjectId pump =
        Item({L"S501|P01|", L"S001|PAC-3|", L"SPEC|100L/min|", L"SNAM|ポンプ|", L"S100|x|"});
    const auto read = kikino::ReadItemNumberValues(pump);
    EXPECT_EQ(read.workItemCode, L"P01");
    EXPECT_EQ(read.number, L"PAC-3");
    EXPECT_EQ(read.spec, L"100L/min");

    // The values go in the order work item code, number, spec, name. An empty string is a value
    // and blanks its item, so SPEC becomes "SPEC||", while nullopt leaves the item as it was, so
    // SNAM keeps its name. S100 is none of the four and passes through.
    EXPECT_EQ(kikino::WriteItemNumberValues(pump, {L"P02", L"P-", L"", std::nullopt}),
              NumberWrite::Written);
    EXPECT_EQ(Record(pump), (host::StringList{L"S501|P02|", L"S001|P-|", L"SPEC||",
                                              L"SNAM|ポンプ|", L"S100|x|"}));
}

TEST_F(ItemNumber, ItemsTheRecordLacksAreNotAdded)
{
    // One of the four items is enough for Written: S001 is replaced and the other three values are
    // dropped without an error.
    const host::ObjectId partial = Item({L"S001|OLD-1|", L"S100|x|"});
    EXPECT_EQ(kikino::WriteItemNumberValues(partial, {L"P02", L"PAC-3", L"10kW", L"空調機"}),
              NumberWrite::Written);
    EXPECT_EQ(Record(partial), (host::StringList{L"S001|PAC-3|", L"S100|x|"}));

    // A record with none of the four items gives NothingToWrite, kept apart from Failed because
    // the item itself is fine.
    const host::ObjectId other = Item({L"S100|x|"});
    EXPECT_EQ(kikino::WriteItemNumberValues(other, {L"P02", L"PAC-3", L"10kW", L"空調機"}),
              NumberWrite::NothingToWrite);
    EXPECT_EQ(Record(other), (host::StringList{L"S100|x|"}));

    const host::ObjectId bare = Item({});
    EXPECT_EQ(kikino::WriteItemNumberValues(bare, {L"P02", L"PAC-3", L"", std::nullopt}),
              NumberWrite::NothingToWrite);
    EXPECT_TRUE(Record(bare).empty()) << "no record is made";
    EXPECT_EQ(kikino::ReadItemNumberValues(bare).number, L"");
}

TEST_F(ItemNumber, AnItemThatCannotBeOpenedFails)
{
    // A null id cannot be opened, so the answer is Failed even though values were given.
    EXPECT_EQ(kikino::WriteItemNumberValues(host::ObjectId{}, {L"P02", L"PAC-3", L"", L""}),
              NumberWrite::Failed);
}

}  // namespace
