#include "AddIn/KXOStdInfo/size/size_rows.h"

#include <gtest/gtest.h>

namespace kxostd_test {
namespace {

using kxostd::SizeRowFields;

TEST(SizeRows, TheSymbolJoinsItsTwoFields)
{
    const struct {
        SizeRowFields row;
        std::vector<std::wstring> values;
    } cases[] = {
        {{L"P", L"1", {L"25", L"50"}, L"2"}, {L"P-1", L"25", L"50", L"2"}},
        {{L"P", L"", {L"25"}, L"1"}, {L"P", L"25", L"1"}},
        {{L"", L"3", {L""}, L""}, {L"3", L"", L""}},
        {{L"", L"", {L"", L""}, L""}, {L"", L"", L"", L""}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(kxostd::SizeRowValuesOf(c.row), c.values);
    EXPECT_TRUE(kxostd::IsEmptySizeRow(kxostd::SizeRowValuesOf(cases[3].row)));
    EXPECT_FALSE(kxostd::IsEmptySizeRow(kxostd::SizeRowValuesOf(cases[2].row)));
}

TEST(SizeRows, TheCheckAsksAboutMissingSymbolsAndBadValues)
{
    const SizeRowFields good{L"P", L"1", {L"25"}, L"2"};
    const SizeRowFields noSymbol{L"", L"", {L"25"}, L"2"};
    const SizeRowFields zeroSize{L"P", L"", {L"0.5"}, L"2"};
    const SizeRowFields noCount{L"P", L"", {L"25"}, L""};
    const struct {
        const char* what;
        std::vector<SizeRowFields> rows;
        std::optional<std::wstring> question;
    } cases[] = {
        {"no rows", {}, std::nullopt},
        {"good rows", {good, good}, std::nullopt},
        {"a missing symbol",
         {good, noSymbol},
         L"記号が入力されていない行があります.\nそのまま登録しますか?"},
        {"a size whose integer value is 0",
         {zeroSize},
         L"サイズまたは台数で不正な値があります.\nそのまま登録しますか?"},
        {"an empty count and a missing symbol",
         {noCount, noSymbol},
         L"記号が入力されていない行があります.\nサイズまたは台数で不正な値があります.\n"
         L"そのまま登録しますか?"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(kxostd::SizeRowsQuestion(c.rows), c.question);
    }
}

}  // namespace
}  // namespace kxostd_test
