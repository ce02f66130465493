// Items of a placed part's attribute list set in place or appended with their record layout.
#include "tarvo/equipment/palette/kiki_record_items.h"

#include "host/base/text.h"

#include <gtest/gtest.h>

namespace tarvo::testing {
namespace {

TEST(KikiRecordItems, AnItemIsSetWhereItIsAndAppendedWhereItIsMissing)
{
    host::StringList list = {L"S100|old|1|1|99|1|", L"S401|0|1|0|99|1|"};
    equipment::SetOrAppendItem(list, L"S100", L"A-1", L"S100|%s|1|1|99|1|");
    equipment::SetOrAppendItem(list, L"S117", L"B", L"S117|%s|1|1|99|1|");
    equipment::SetOrAppendItem(list, L"S002", L"", L"S002|%s|1|1|99|1|");
    ASSERT_EQ(list.size(), 3u) << "an empty value appends nothing";
    EXPECT_EQ(equipment::RecordItem(list, L"S100"), L"A-1");
    EXPECT_EQ(list[0].rfind(L"S100|A-1|", 0), 0u) << "set in its place";
    EXPECT_EQ(list[2], L"S117|B|1|1|99|1|");
    EXPECT_EQ(equipment::RecordItem(list, L"S002"), L"");
}

}  // namespace
}  // namespace tarvo::testing
