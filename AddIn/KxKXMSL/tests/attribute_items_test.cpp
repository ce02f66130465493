// Finding and writing the items of a pit's KX_ATTR record field by field.
#include "AddIn/KxKXMSL/records/attribute_items.h"

#include "AddIn/KxKXMSL/tests/pits_fixture.h"
#include "AddIn/shared/xdata_strings.h"

#include "host/db/open.h"

#include <gtest/gtest.h>

namespace {

using kxcomn::kAttributeApp;

// Uses EXPECT because a function that returns a value cannot use ASSERT. A failed read is reported
// but the list still comes back, so callers check its size before they index it.
host::StringList Record(host::ObjectId id)
{
    host::StringList strings;
    EXPECT_TRUE(kxaddin::ReadXDataStrings(id, kAttributeApp, strings));
    return strings;
}

TEST(AttributeItems, FindsAnItemByItsTrimmedId)
{
    kxcomn_test::RouteDrawingBuilder drawing;
    const host::ObjectId pit = kxmsl_test::AddPit(drawing, L"KK-1", {{L"SM01", L"1"}});
    EXPECT_TRUE(kxmsl::HasAttributeItem(pit, L"SM01", kAttributeApp));
    EXPECT_TRUE(kxmsl::HasAttributeItem(pit, L" SM01 ", kAttributeApp));
    // SM0 is the start of the stored SM01.
    EXPECT_FALSE(kxmsl::HasAttributeItem(pit, L"SM0", kAttributeApp)) << "no prefix match";
    // The item exists, but under another application name, so the look-up must not cross over.
    EXPECT_FALSE(kxmsl::HasAttributeItem(pit, L"SM01", L"KX_LINK"));
}

TEST(AttributeItems, ARewrittenItemKeepsItsOtherFieldsAndItsClosingBar)
{
    kxcomn_test::RouteDrawingBuilder drawing;
    // Two items, so that the test can see the neighbour SM01 stay untouched while S001 is
    // rewritten.
    const host::ObjectId pit =
        kxmsl_test::AddPit(drawing, L"KK-1", {{L"SM01", L"1"}, {L"S001", L"5"}});
    ASSERT_TRUE(kxmsl::SetAttributeItem(pit, L"S001", L"12", kAttributeApp));
    const host::StringList record = Record(pit);
    ASSERT_EQ(record.size(), 3u);
    // Element 0 is the record's heading and begins with the item count, 2 here; the items start at
    // element 1.
    EXPECT_EQ(record[0], L"2|KK-1|1|");
    EXPECT_EQ(record[1], L"SM01|1|1|0|99|1|");
    // Only the second field changes, from 5 to 12.
    EXPECT_EQ(record[2], L"S001|12|1|0|99|1|");
}

TEST(AttributeItems, AMissingItemIsAppendedLastAndTheCountStays)
{
    kxcomn_test::RouteDrawingBuilder drawing;
    const host::ObjectId pit = kxmsl_test::AddPit(drawing, L"KK-1", {{L"SM01", L"1"}});
    ASSERT_TRUE(kxmsl::SetAttributeItem(pit, L"$K01", L"7", kAttributeApp));
    const host::StringList record = Record(pit);
    ASSERT_EQ(record.size(), 3u);
    EXPECT_EQ(record[0], L"1|KK-1|1|") << "element 0 keeps its count";
    // A new item gets trailing fields of its own, 6|0|99|0, unlike the 1|0|99|1 of the items the
    // fixture wrote.
    EXPECT_EQ(record[2], L"$K01|7|6|0|99|0|");
}

TEST(AttributeItems, AnEntityThatCannotBeOpenedIsNoPitAndIsNotWritten)
{
    kxcomn_test::RouteDrawingBuilder drawing;
    const host::ObjectId pit = kxmsl_test::AddPit(drawing, L"KK-1", {{L"SM01", L"1"}});
    {
        // The inner scope ends the write open before the calls under test try to open the same
        // pit.
        auto entity = host::OpenForWrite(pit);
        ASSERT_TRUE(entity);
        ASSERT_EQ(entity->Erase(), host::Status::Ok);
    }
    // Covers both ways an open can fail: an erased entity and a null id.
    for (const host::ObjectId id : {pit, host::ObjectId{}}) {
        EXPECT_FALSE(kxmsl::HasAttributeItem(id, L"SM01", kAttributeApp));
        EXPECT_FALSE(kxmsl::SetAttributeItem(id, L"SM01", L"2", kAttributeApp));
    }
    host::StringList stored;  // the erased pit's record is read as it stands
    // Here 0 means success. The value is still 1, so the refused write of 2 left no trace.
    ASSERT_EQ(CAttributeData().GetExtensionElementData(pit, stored), 0);
    ASSERT_EQ(stored.size(), 2u);
    EXPECT_EQ(stored[1], L"SM01|1|1|0|99|1|");
}

}  // namespace
