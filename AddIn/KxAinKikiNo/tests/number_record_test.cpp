// The palette's values written into a KX_ATTR record: the items it holds change, the ones it
// lacks are not added, and a record without any of them gives nothing to write back.
#include "AddIn/KxAinKikiNo/attributes/number_record.h"

#include "kxcomn/data/attribute_data.h"

#include <gtest/gtest.h>

namespace {

using kikino::NumberValues;

// The first string is the record's name; each later one is an item written as id, bar, value, bar.
const host::StringList kFullRecord = {L"KX_ATTR", L"S501|M01|", L"S001|OLD-1|", L"SPEC|x|",
                                      L"SNAM|y|"};

std::wstring Value(const host::StringList& record, const wchar_t* id)
{
    return kxcomn::AttributeValueInRecord(record, id);
}

TEST(NumberRecord, SetsEveryItemTheRecordHolds)
{
    // The values stand in the order S501, S001, SPEC, SNAM.
    const NumberValues values{L"M02", L"PAC-3", L"100L/min", L"ポンプ"};
    const auto changed = kikino::WithNumberValues(kFullRecord, values);
    ASSERT_TRUE(changed);
    // An unchanged size shows that the items were replaced in place and not appended.
    EXPECT_EQ(changed->size(), kFullRecord.size());
    EXPECT_EQ(Value(*changed, L"S501"), L"M02");
    EXPECT_EQ(Value(*changed, L"S001"), L"PAC-3");
    EXPECT_EQ(Value(*changed, L"SPEC"), L"100L/min");
    EXPECT_EQ(Value(*changed, L"SNAM"), L"ポンプ");
}

TEST(NumberRecord, MissingLookUpsLeaveTheirItems)
{
    // A nullopt means that the look-up found nothing, so S501 and SNAM keep "M01" and "y". "PAC-"
    // is a symbol joined with an empty number and is written as it stands.
    const NumberValues values{std::nullopt, L"PAC-", L"", std::nullopt};
    const auto changed = kikino::WithNumberValues(kFullRecord, values);
    ASSERT_TRUE(changed);
    EXPECT_EQ(Value(*changed, L"S501"), L"M01");
    EXPECT_EQ(Value(*changed, L"S001"), L"PAC-");
    EXPECT_EQ(Value(*changed, L"SNAM"), L"y");
}

TEST(NumberRecord, ItemsTheRecordLacksAreNotAdded)
{
    // S100 is not among the four items and must come through untouched. Comparing the whole list
    // also catches an added or reordered item.
    const host::StringList onlyNumber = {L"KX_ATTR", L"S001|OLD-1|", L"S100|keep|"};
    const auto changed =
        kikino::WithNumberValues(onlyNumber, {L"M02", L"PAC-3", L"spec", L"name"});
    ASSERT_TRUE(changed);
    EXPECT_EQ(*changed, (host::StringList{L"KX_ATTR", L"S001|PAC-3|", L"S100|keep|"}));

    // All four values are given here, so the empty result comes from the record alone: it holds no
    // item to change. The empty record below ends the same way.
    const host::StringList none = {L"KX_ATTR", L"S100|keep|"};
    EXPECT_FALSE(kikino::WithNumberValues(none, {L"M02", L"PAC-3", L"spec", L"name"}))
        << "nothing to write back";
    EXPECT_FALSE(kikino::WithNumberValues({}, {L"M02", L"PAC-3", L"spec", L"name"}));
}

}  // namespace
