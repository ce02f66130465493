/*
 * Follows attribute records from an entity's extension data into the table of parts and items, and
 * back into lists of text. The fixture supplies the working drawing and the title table; the tests
 * add entities, read them and compare the table or the lists. Lists handed out through
 * StringListArray are raw pointers owned by the caller, so the test class frees them after each
 * test. The return codes and the difference between replacing and appending are part of what is
 * held fixed here.
 */
#include "kxcomn/data/attribute_data.h"

#include "attribute_fixture.h"

#include "host/base/text.h"
#include "host/db/entity.h"
#include "host/db/open.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using host::StringList;
using kxcomn::AttributeItem;
using kxcomn::AttributePart;
using kxcomn::AttributeTable;
using kxcomn::StringListArray;

class AttributeDataTest : public kxcomn_test::AttributeFixture {
protected:
    void TearDown() override
    {
        // Runs even when an ASSERT has left the test early, so lists made up to that point are
        // still freed.
        KxComn_RemoveAllFree(m_lists);
        AttributeFixture::TearDown();
    }

    StringListArray m_lists;
};

TEST_F(AttributeDataTest, RecordsRoundTripFromEntityThroughItemsBackToRecord)
{
    struct Case {
        const char* what;
        StringList record;
        StringList written;  // what WriteData gives back
    };
    // Element 0 is the heading with count, name and scale; the elements after it are one item
    // each. In the last case the heading says 9, but one item follows, so 1 is written.
    const Case cases[] = {
        {"empty name and scale",
         {L"2|||", L"S401|1200|1|1|21|1|", L"SPP1|P,,,,,0,E|1|1|25|1|"},
         {L"2|||", L"S401|1200|1|1|21|1|", L"SPP1|P,,,,,0,E|1|1|25|1|"}},
        {"name and scale trimmed, a seventh field dropped",
         {L"1|ファン | 1.00|", L"S120|150|1|1|10|1|extra|"},
         {L"1|ファン|1.00|", L"S120|150|1|1|10|1|"}},
        {"count taken from the items, not from element 0",
         {L"9|x|1|", L"S120|150|1|1|10|1|"},
         {L"1|x|1|", L"S120|150|1|1|10|1|"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const auto id = AddEntity(c.record);
        CAttributeData data;
        ASSERT_EQ(data.ReadData(id), 0);
        ASSERT_EQ(data.m_attTable.size(), 1u);
        // The heading gives no item: a record of three elements makes two items.
        EXPECT_EQ(data.m_attTable[0].size(), c.record.size() - 1);
        ASSERT_EQ(data.WriteData(data.m_attTable, m_lists), 0);
        ASSERT_EQ(m_lists.size(), 1u);
        EXPECT_EQ(*m_lists[0], c.written);
        // WriteData appends, so without this the next case would find two lists where it expects
        // one.
        KxComn_RemoveAllFree(m_lists);
    }
}

TEST_F(AttributeDataTest, ItemsHoldTheRecordFieldsAndTheTitles)
{
    const auto id = AddEntity({L"2|ファン|1|", L"S401|1200|6|0|99|1|", L"SPP1|P,,0|1|1|25|1|"});
    CAttributeData data;
    data.ReadData(id);
    ASSERT_EQ(data.m_attTable.size(), 1u);
    // Name and scale come from the heading and are repeated in both items. The title is looked up
    // by ID; SPP1 has no row in the title table, so its ID appears between dashes. The commas in
    // "P,,0" are part of the value and do not split it.
    const AttributePart expected = {
        {L"ファン", L"1", L"取付高さ", L"S401", L"1200", L"6", L"0", L"99", L"1"},
        {L"ファン", L"1", L"--SPP1--", L"SPP1", L"P,,0", L"1", L"1", L"25", L"1"},
    };
    EXPECT_EQ(data.m_attTable[0], expected);
}

TEST_F(AttributeDataTest, ShortElementsGiveEmptyFields)
{
    const auto id = AddEntity({L"1", L"S401|1200"});
    CAttributeData data;
    data.ReadData(id);
    ASSERT_EQ(data.m_attTable.size(), 1u);
    // The heading "1" has neither name nor scale, and the element stops after the value. The title
    // is still found, because it depends on the ID alone.
    const AttributeItem expected = {L"", L"", L"取付高さ", L"S401", L"1200", L"", L"", L"", L""};
    EXPECT_EQ(data.m_attTable[0].at(0), expected);
}

TEST_F(AttributeDataTest, EntitiesWithoutARecordAddNoPart)
{
    const auto first = AddEntity({L"1|A||", L"S401|1|6|0|99|1|"});
    const auto bare = AddEntity();
    const auto erased = AddEntity({L"1|B||", L"S401|2|6|0|99|1|"});
    {
        // The enclosing block ends the open for write before ReadData opens the same entity.
        auto entity = m_db.OpenForWrite<host::Entity>(erased);
        ASSERT_TRUE(entity);
        ASSERT_EQ(entity->Erase(), host::Status::Ok);
    }
    CAttributeData data;
    data.m_attTable.push_back({{L"old"}});  // replaced by the read
    ASSERT_EQ(data.ReadData(host::ObjectIdList{first, bare, host::ObjectId{}, erased}), 0);
    // The bare entity and the null id are passed over without an error, while the erased entity
    // still gives its record. Parts therefore need not line up with the ids passed in.
    ASSERT_EQ(data.m_attTable.size(), 2u);
    EXPECT_EQ(data.m_attTable[0].at(0).at(kxcomn::kItemPartName), L"A");
    EXPECT_EQ(data.m_attTable[1].at(0).at(kxcomn::kItemPartName), L"B");

    // A read that finds no record still empties the table, so the parts of the previous read do
    // not linger.
    ASSERT_EQ(data.ReadData(bare), 0);
    EXPECT_TRUE(data.m_attTable.empty());
}

TEST_F(AttributeDataTest, GetExtensionElementDataTellsReadNoneAndUnopenable)
{
    const auto withRecord = AddEntity({L"1|||", L"S401|1|6|0|99|1|"});
    const auto bare = AddEntity();
    CAttributeData data;
    // The marker text shows whether the output was written: results 1 and -1 must leave it alone,
    // and 0 must replace it rather than append.
    StringList out{L"untouched"};
    EXPECT_EQ(data.GetExtensionElementData(bare, out), 1);
    EXPECT_EQ(out, StringList{L"untouched"});
    EXPECT_EQ(data.GetExtensionElementData(host::ObjectId{}, out), -1);
    EXPECT_EQ(out, StringList{L"untouched"});
    EXPECT_EQ(data.GetExtensionElementData(withRecord, out), 0);
    EXPECT_EQ(out, (StringList{L"1|||", L"S401|1|6|0|99|1|"}));
}

TEST_F(AttributeDataTest, ReadData3AppendsTheRawRecordAndEmptiesTheTable)
{
    const StringList record = {L"1|||", L"S401|1|6|0|99|1|"};
    const auto id = AddEntity(record);
    const auto bare = AddEntity();
    CAttributeData data;
    data.m_attTable.push_back({});
    EXPECT_EQ(data.ReadData3(id, &m_lists), 0);
    // Unlike ReadData, an entity without a record still adds a list, an empty one, so the lists
    // stay in step with the calls.
    EXPECT_EQ(data.ReadData3(bare, &m_lists), 0);
    EXPECT_TRUE(data.m_attTable.empty());
    ASSERT_EQ(m_lists.size(), 2u);
    EXPECT_EQ(*m_lists[0], record);
    EXPECT_TRUE(m_lists[1]->empty());
    // Without an array to append to, the call fails even though the entity has a record.
    EXPECT_EQ(data.ReadData3(id, nullptr), -1);
}

TEST_F(AttributeDataTest, WriteDataAppendsOneListPerPart)
{
    const AttributeTable table = {
        {{L" P ", L" 1.00", L"t", L" S401 ", L" 1200", L"6", L"0", L"99", L"1"},
         {L"P", L"1", L"t", L"SZAI", L"SGP"}},  // a short item: the missing fields are empty
        {},                                     // a part without items: an empty list
    };
    m_lists.push_back(new StringList{L"kept"});
    CAttributeData data;
    ASSERT_EQ(data.WriteData(table, m_lists), 0);
    ASSERT_EQ(m_lists.size(), 3u);
    EXPECT_EQ(*m_lists[0], StringList{L"kept"});
    // The heading takes its count from the part's two items, and name and scale from the first, so
    // the scale is "1.00" and not the second item's "1". Fields are trimmed and the title is left
    // out. The short item still gets six separators: "SZAI|SGP|" and four empty fields.
    EXPECT_EQ(*m_lists[1], (StringList{L"2|P|1.00|", L"S401|1200|6|0|99|1|", L"SZAI|SGP|||||"}));
    EXPECT_TRUE(m_lists[2]->empty());
}

TEST_F(AttributeDataTest, FreeFunctionsEmptyWhatTheyFree)
{
    CAttributeData data;
    m_lists = {new StringList{L"a"}, new StringList{L"b"}};
    EXPECT_EQ(data.WriteDataFree(m_lists), 0);
    EXPECT_TRUE(m_lists.empty());
    // A null entry among the lists must be accepted.
    m_lists = {new StringList{L"a"}, nullptr};
    data.FreeData3(m_lists);
    EXPECT_TRUE(m_lists.empty());

    struct Case {
        int mode;
        bool emptied;
    };
    // Modes 0 and 2 empty the table, 1 and 3 leave it as it is, for FreeData and InitData alike.
    for (const Case c : {Case{0, true}, Case{1, false}, Case{2, true}, Case{3, false}}) {
        SCOPED_TRACE(c.mode);
        data.m_attTable = {{{L"item"}}};
        data.FreeData(c.mode);
        EXPECT_EQ(data.m_attTable.empty(), c.emptied);
        // Filled again, since FreeData may just have emptied it and InitData would then have
        // nothing to show.
        data.m_attTable = {{{L"item"}}};
        data.InitData(c.mode);
        EXPECT_EQ(data.m_attTable.empty(), c.emptied);
    }
}

TEST(CAttributeDataClass, IsRegisteredByItsName)
{
    const host::ClassInfo& type = CAttributeData::Type();
    EXPECT_EQ(type.Name(), L"CAttributeData");
    // Comparing addresses proves that the look-up by name gives the same class object, not an
    // equal one.
    EXPECT_EQ(host::ClassInfo::Find(L"CAttributeData"), &type);
    auto object = type.Create();
    ASSERT_NE(object, nullptr);
    EXPECT_NE(host::Cast<CAttributeData>(object.get()), nullptr);
    EXPECT_TRUE(object->IsKindOf(host::TypedObject::Type()));
}

}  // namespace
