#include "attribute_fixture.h"
#include "kxcomn/data/attribute_data.h"

#include "host/base/text.h"
#include "host/db/object.h"
#include "host/db/open.h"

#include <gtest/gtest.h>

namespace {

using host::StringList;

const StringList kRecord = {L"3|ファン|1|", L"S401|1200|6|0|99|1|", L"S120|150|1|1|10|1|",
                            L"SZAI|SGP|9|1|20|1|"};

TEST(CAttributeDataFindAtt, FindsTheFirstElementBeginningWithTheName)
{
    struct Case {
        const wchar_t* name;
        int index;
    };
    const Case cases[] = {
        {L"S401", 1},  {L"S40", 1}, {L"S120|", 2}, {L"SZAI", 3},
        {L"s401", -1}, {L"3|", 0},  {L"S999", -1}, {L"", 0},
    };
    const CAttributeData data;
    for (const auto& c : cases) {
        SCOPED_TRACE(host::ToUtf8(c.name));
        EXPECT_EQ(data.FindAtt(&kRecord, c.name), c.index);
    }
    EXPECT_EQ(data.FindAtt(nullptr, L"S401"), -1);
}

TEST(CAttributeDataGetAtt, GivesTheWholeElementOrItsFirstField)
{
    const CAttributeData data;
    std::wstring out = L"untouched";
    EXPECT_EQ(data.GetAtAtt(&kRecord, L"S120", out), 0);
    EXPECT_EQ(out, L"S120|150|1|1|10|1|");
    EXPECT_EQ(data.GetAtt(&kRecord, L"S12", out), 0);
    EXPECT_EQ(out, L"S120");

    out = L"untouched";
    EXPECT_EQ(data.GetAtAtt(&kRecord, L"S999", out), -1);
    EXPECT_EQ(data.GetAtt(&kRecord, L"S999", out), -1);
    EXPECT_EQ(out, L"untouched");

    const StringList noBar = {L"S401"};
    EXPECT_EQ(data.GetAtt(&noBar, L"S401", out), 0);
    EXPECT_EQ(out, L"S401");
}

TEST(CAttributeDataSetAtAtt, ReplacesOnlyTheValue)
{
    struct Case {
        const char* what;
        const wchar_t* element;
        const wchar_t* after;
    };
    const Case cases[] = {
        {"plain", L"S401|1200|6|0|99|1|", L"S401|1500|6|0|99|1|"},
        {"a seventh field stays", L"S401|1200|6|0|99|1|X|", L"S401|1500|6|0|99|1|X|"},
        {"text after the last bar is dropped", L"S401|1200|6|0|99|1|tail", L"S401|1500|6|0|99|1|"},
        {"empty value field", L"S401||6|", L"S401|1500|6|"},
        {"ID alone keeps its ID", L"S401|", L"S401|1500|"},
        {"ID without a bar keeps its ID", L"S401", L"S401|1500|"},
        {"value without a final bar", L"S401|1200", L"S401|1500|"},
    };
    const CAttributeData data;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        StringList list = {L"1|||", c.element, L"S120|150|1|1|10|1|"};
        ASSERT_EQ(data.SetAtAtt(&list, L"S401", L"1500"), 0);
        EXPECT_EQ(list, (StringList{L"1|||", c.after, L"S120|150|1|1|10|1|"}));
    }
    StringList list = kRecord;
    EXPECT_EQ(data.SetAtAtt(&list, L"S999", L"1"), -1);
    EXPECT_EQ(list, kRecord);
    EXPECT_EQ(data.SetAtAtt(nullptr, L"S401", L"1"), -1);
}

TEST(CAttributeDataGetValueAtt, GivesTheElementAfterTheName)
{
    const StringList list = {L"S401", L"-", L"S402", L"10", L"S403"};
    struct Case {
        const wchar_t* name;
        const wchar_t* value;
    };
    const Case cases[] = {
        {L"S401", L""},  // "-" stands for no value
        {L"S402", L"10"},
        {L"S403", L""},  // no element after it
        {L"S999", L""},
    };
    const CAttributeData data;
    for (const auto& c : cases) {
        SCOPED_TRACE(host::ToUtf8(c.name));
        EXPECT_EQ(data.GetValueAtt(&list, c.name), c.value);
    }
}

class AttributeRecordsTest : public kxcomn_test::AttributeFixture {};

TEST_F(AttributeRecordsTest, GetValueAttIdReadsOneValueOfAnEntity)
{
    const auto id = AddEntity({L"2|||", L"S401|1200|6|0|99|1|", L"S40|7|6|0|99|1|", L"S120|150"});
    struct Case {
        const wchar_t* attributeId;
        const wchar_t* value;
    };
    const Case cases[] = {
        {L"S401", L"1200"}, {L"S401|", L"1200"}, {L"S40", L"7"},  // "S40" is "S40|", not S401
        {L"S120", L"150"},  {L"S12", L""},       {L"S999", L""},
    };
    CAttributeData data;
    for (const auto& c : cases) {
        SCOPED_TRACE(host::ToUtf8(c.attributeId));
        EXPECT_EQ(data.GetValueAttID(id, c.attributeId), c.value);
    }
    const auto only401 = AddEntity({L"1|||", L"S401|1200|6|0|99|1|"});
    EXPECT_EQ(data.GetValueAttID(only401, L"S40"), L"");
    EXPECT_EQ(data.FindAtt(&kRecord, L"S40"), 1);
    EXPECT_EQ(data.GetValueAttID(AddEntity(), L"S401"), L"");
    EXPECT_EQ(data.GetValueAttID(host::ObjectId{}, L"S401"), L"");
    // An erased entity is read as GetExtensionElementData reads it.
    const auto erased = AddEntity({L"1|||", L"S401|900|6|0|99|1|"});
    ASSERT_EQ(host::OpenForWrite<host::DbObject>(erased)->Erase(), host::Status::Ok);
    EXPECT_EQ(data.GetValueAttID(erased, L"S401"), L"900");
}

TEST(CAttributeDataSetArrayData, SetsTheValueInOneList)
{
    StringList first = {L"S401|ID in element 0|", L"S401|1|6|0|99|1|", L"s401|2|6|0|98|1|X|",
                        L"S4011|3|6|0|99|1|"};
    StringList second = kRecord;
    kxcomn::StringListArray lists = {&first, &second};
    CAttributeData data;
    ASSERT_EQ(data.SetArrayData(0, L"S401", L"1500", lists), 0);
    EXPECT_EQ(first, (StringList{L"S401|ID in element 0|", L"S401|1500|6|0|99|1|",
                                 L"s401|1500|6|0|98|1|", L"S4011|3|6|0|99|1|"}));
    EXPECT_EQ(second, kRecord);

    for (const int index : {2, -1}) {
        SCOPED_TRACE(index);
        EXPECT_EQ(data.SetArrayData(index, L"S401", L"9", lists), -1);
    }
    EXPECT_EQ(second, kRecord);
}

}  // namespace
