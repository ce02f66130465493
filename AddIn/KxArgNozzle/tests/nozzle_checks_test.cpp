// The nozzle list's checks: the number test and the warnings an edit ends with, "配置"'s checks of
// the rows, the deletion order of selected rows, and the size and spec items.
#include "AddIn/KxArgNozzle/dialog/nozzle_checks.h"

#include "host/base/paths.h"
#include "host/base/text.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace {

using kxnozzle::NozzleCells;
namespace col = kxnozzle::column;

// Each case hands CellRefusal a column and a text. The result is an optional warning, so the same
// text can stand in one column and be refused in another: "-5" gets a warning as projection but
// none as mounting.
TEST(NozzleCellChecks, AnEditEndsWithTheWarningOfItsColumn)
{
    struct Case {
        int column;
        const wchar_t* text;
        const wchar_t* warning;  // null: the text stands
    };
    const wchar_t* const kNotNumber = L"数値以外の文字列が入力されています。";
    // The dot cases get this warning where the characters are allowed but their arrangement is
    // not, as in ".5", "5." and "1.2.3". A character the column does not take, such as the "a" of
    // "1a", gets kNotNumber instead.
    const wchar_t* const kInvalid = L"入力データは不正です。";
    // The upper bound is exclusive: 359.9 stands, while 360 itself already gets this warning.
    const wchar_t* const kAngle = L"角度の範囲は、0°～ 360°です。";
    const Case cases[] = {
        {col::kProjection, L"150", nullptr},
        {col::kProjection, L"0", nullptr},
        {col::kProjection, L"0.5", kNotNumber},  // a text beginning with "0" is only "0"
        {col::kProjection, L"05", kNotNumber},
        {col::kProjection, L"-5", kNotNumber},   // no sign here
        {col::kProjection, L".5", kInvalid},
        {col::kProjection, L"5.", kInvalid},
        {col::kProjection, L"1.2.3", kInvalid},
        {col::kProjection, L"1a", kNotNumber},
        {col::kMounting, L"-5", nullptr},        // a sign is allowed here
        {col::kMounting, L"-0.5", kInvalid},
        {col::kMounting, L"5-", kNotNumber},
        {col::kOffset, L"-", nullptr},           // a lone sign passes
        {col::kAngle, L"359.9", nullptr},
        {col::kAngle, L"360", kAngle},
        {col::kAngle, L"365", kAngle},
        {col::kAngle, L"", nullptr},
        {col::kNumber, L"x.", nullptr},          // no test in the other columns
    };
    for (const Case& c : cases) {
        // The cases share the same expectations, so the trace tells which column and text failed.
        SCOPED_TRACE(std::to_string(c.column) + " " + host::ToUtf8(c.text));
        const auto warning = kxnozzle::CellRefusal(c.column, c.text);
        if (c.warning == nullptr)
            EXPECT_FALSE(warning) << host::ToUtf8(*warning);
        else
            EXPECT_EQ(warning.value_or(L"<none>"), c.warning);
    }
}

// Builds a row with each item filled, so that a case can spoil a single cell and know that this
// cell caused the warning.
NozzleCells Full(const wchar_t* number, const wchar_t* view = L"U")
{
    // The values stand in the order of the column indexes, so a change of the column order has to
    // be followed here. The view, for one, is cell 6.
    return {number, L"フランジ", L"JIS10K", L"50", L"150", L"90", view, L"1200", L"STD", L"0"};
}

TEST(NozzlePlacementChecks, RowsAreCheckedInOrderAndEmptyRowsSkipped)
{
    const std::vector<std::wstring> specs = {L"STD"};
    NozzleCells noNumber = Full(L"");
    struct Case {
        const char* what;
        std::wstring equipment;
        std::vector<NozzleCells> rows;
        const wchar_t* warning;  // null: placed
    };
    // Complete but for the spec, so the row gets past the test for unfilled items and reaches the
    // comparison with specs.
    NozzleCells badSpec = Full(L"N1");
    badSpec[col::kSpec] = L"OTHER";
    const Case cases[] = {
        {"no equipment number", L"", {Full(L"N1")}, L"機器番号が入力されていません。"},
        {"only the view empty", L"T-1", {Full(L"N1", L""), NozzleCells{}}, nullptr},
        {"only No empty", L"T-1", {noNumber}, L"未入力項目があります。"},
        {"no data row", L"T-1", {NozzleCells{}, NozzleCells{}}, L"ノズル情報が設定されていません。"},
        {"a spec not of the project", L"T-1", {badSpec}, L"スペックで不正な項目があります。"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The result is a variant: either the warning text or the Placement with the rows to hand
        // over.
        const auto result = kxnozzle::CheckPlacement(c.equipment, c.rows, specs);
        if (c.warning != nullptr) {
            // ASSERT stops here on the wrong alternative; std::get below would throw on it.
            ASSERT_TRUE(std::holds_alternative<std::wstring>(result));
            EXPECT_EQ(std::get<std::wstring>(result), c.warning);
            continue;
        }
        ASSERT_TRUE(std::holds_alternative<kxnozzle::Placement>(result));
        const auto& placement = std::get<kxnozzle::Placement>(result);
        EXPECT_EQ(placement.equipmentNumber, L"T-1");
        ASSERT_EQ(placement.rows.size(), 1u) << "the empty row is not handed over";
        // The row's view cell was left empty, and that is handed over as the side view.
        EXPECT_EQ(placement.rows[0].viewCode, kxnozzle::kViewSide);
        EXPECT_EQ(placement.rows[0].spec, L"STD");
    }
    // Without a spec list (no system folder) every row with a spec is refused.
    const auto refused = kxnozzle::CheckPlacement(L"T-1", {Full(L"N1")}, {});
    EXPECT_EQ(std::get<std::wstring>(refused), L"スペックで不正な項目があります。");
}

TEST(NozzleRowDeletion, RowsGoHighestIndexFirst)
{
    // Deleting from the top down keeps the lower indexes valid. Ordered as text, "2" would come
    // before "10" in a descending list, so this pair shows that numbers are compared.
    EXPECT_EQ(kxnozzle::DeletionOrder({2, 10}), (std::vector<int>{10, 2}));
    EXPECT_EQ(kxnozzle::DeletionOrder({1000, 999, 3}), (std::vector<int>{1000, 999, 3}))
        << "numbers, also past three digits";
}

TEST(NozzleListItems, SizesAreWholeNumbersInNumericOrderAndSpecsNeedTheirFile)
{
    // "32.5" is cut to 32, not rounded or dropped. As text, "100" would come before "15"; here it
    // comes last.
    EXPECT_EQ(kxnozzle::SizeItems({L"15", L"100", L"20", L"32.5"}),
              (std::vector<std::wstring>{L"15", L"20", L"32", L"100"}));
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    const std::filesystem::path folder =
        std::filesystem::path(KX_TEST_OUTPUT_DIR) / info->test_suite_name() / "スペック";
    // A .spec file left from an earlier run would let a spec through, so the folder starts empty.
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    std::ofstream(folder / "STD.spec") << "1\n";
    const std::wstring specFolder = host::PathToText(folder);
    // SUS is dropped because the folder has no file for it, and "std" adds no second entry beside
    // "STD".
    EXPECT_EQ(kxnozzle::SpecItems({L"STD", L"std", L"SUS"}, specFolder), std::vector<std::wstring>{L"STD"});
    EXPECT_TRUE(kxnozzle::SpecItems({L"STD"}, L"").empty());
}

}  // namespace
