// Items put in the order of a sort file: each once, whatever the file repeats.
#include "tarvo/common/routines/listed_order.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <vector>

namespace tarvo::testing {
namespace {

std::wstring Same(const std::wstring& name)
{
    return name;
}

TEST(ListedOrder, EachItemOnceInTheOrderTheNamesListThem)
{
    const std::vector<std::wstring> items{L"Pump", L"Fan", L"Valve"};
    struct Case {
        const char* what;
        std::vector<std::wstring> names;
        NameMatch match;
        std::vector<std::size_t> expected;
    };
    const Case cases[] = {
        {"in the file's order", {L"Valve", L"Pump"}, NameMatch::Exact, {2, 0}},
        {"a name listed again", {L"Fan", L"Pump", L"Fan", L"Fan"}, NameMatch::Exact, {1, 0}},
        {"unknown and empty names", {L"", L"Heater", L"Valve"}, NameMatch::Exact, {2}},
        {"case counts when exact", {L"pump", L"FAN"}, NameMatch::Exact, {}},
        {"case left aside", {L"pump", L"FAN", L"Pump"}, NameMatch::Caseless, {0, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(IndexesInListedOrder(c.names, items, Same, c.match), c.expected);
    }
}

// A sort file grown by copies of itself lists each item once: the list a palette shows from it
// stays as long as the items.
TEST(ListedOrder, AGrownFileListsEachItemOnce)
{
    const std::vector<std::wstring> items{L"a", L"b"};
    std::vector<std::wstring> names;
    for (int copy = 0; copy < 100000; ++copy)
        names.insert(names.end(), {L"b", L"a"});
    EXPECT_EQ(IndexesInListedOrder(names, items, Same), (std::vector<std::size_t>{1, 0}));
}

}  // namespace
}  // namespace tarvo::testing
