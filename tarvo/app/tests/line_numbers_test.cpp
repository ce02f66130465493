// The line numbers drawn parts take: a new line the next number free for its system, a pipe
// part the number of its run, a pipe tee's branch a line of its own.
#include "tarvo/common/routines/line_numbers.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tarvo::testing {
namespace {

TEST(LineNumbersTest, ANewLineTakesTheNextNumberFreeForItsSystem)
{
    const struct {
        const char* name;
        std::vector<std::wstring> inUse;
        std::wstring expected;
    } cases[] = {
        {"the first route of an empty drawing", {}, L"1"},
        {"the second route", {L"1", L"1", L"1"}, L"2"},
        {"a drawing that already holds numbers", {L"3", L"12", L"7"}, L"13"},
        {"unset and foreign texts left out", {L"-", L"", L"A5", L"4x", L"2"}, L"3"},
        {"only unset numbers", {L"-", L""}, L"1"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(NextLineNumber(c.inUse), c.expected) << c.name;
}

TEST(LineNumbersTest, APipePartTakesTheNumberOfItsPlaceOnTheRun)
{
    const struct {
        const char* name;
        PipeLinePlace place;
        std::wstring expected;
        bool asksNew;
    } cases[] = {
        {"a route start", {L"", false, false}, L"9", true},
        {"a route start after an unset part", {L"-", false, false}, L"9", true},
        {"a piece after a piece of its run", {L"4", false, false}, L"4", false},
        {"a tee on a run keeps the run's number", {L"4", false, true}, L"4", false},
        {"the branch off a tee is a new line", {L"4", true, false}, L"9", true},
        {"a tee right after a tee's branch", {L"4", true, true}, L"4", false},
        {"a tee at a route start", {L"", false, true}, L"9", true},
    };
    for (const auto& c : cases) {
        bool asked = false;
        const std::wstring number = PipeLineNumber(c.place, [&asked] {
            asked = true;
            return std::wstring(L"9");
        });
        EXPECT_EQ(number, c.expected) << c.name;
        EXPECT_EQ(asked, c.asksNew) << c.name;
    }
}

}  // namespace
}  // namespace tarvo::testing
