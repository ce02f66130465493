/*
 * Tests typed cells and turns the list's texts into rows and drop-down items. CellRefusal applies
 * CheckNumber to a single edited cell, while CheckPlacement looks at the whole list for gaps and
 * unknown specs and leaves number formats to the edit. Nothing is kept between calls; the one
 * thing read from outside is the spec folder, listed afresh by SpecItems.
 */
#include "AddIn/KxArgNozzle/dialog/nozzle_checks.h"

#include "host/base/numbers.h"
#include "host/base/paths.h"

#include <algorithm>
#include <filesystem>
#include <functional>
#include <system_error>

namespace kxnozzle {

NumberCheck CheckNumber(const std::wstring& text, bool signAllowed)
{
    if (text.empty())
        return NumberCheck::Empty;
    // Tested before the leading zero, so "0." is Invalid and not NonNumeric.
    if (text.front() == L'.' || text.back() == L'.')
        return NumberCheck::Invalid;
    // A leading zero is accepted only as the whole text: "05" and "0.5" both end here as
    // NonNumeric.
    if (text.front() == L'0')
        return text == L"0" ? NumberCheck::Valid : NumberCheck::NonNumeric;
    bool dot = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const wchar_t c = text[i];
        if (c == L'-') {
            if (i != 0 || !signAllowed)
                return NumberCheck::NonNumeric;
            continue;
        }
        if (c == L'.') {
            if (dot)
                return NumberCheck::Invalid;
            dot = true;
            continue;
        }
        if (c < L'0' || c > L'9')
            return NumberCheck::NonNumeric;
        // The same rule behind a sign: where a sign is allowed, "-05" and "-0.5" are Invalid,
        // while "-5" and "-10" pass.
        if (c == L'0' && i == 1 && text.front() == L'-')
            return NumberCheck::Invalid;
    }
    return NumberCheck::Valid;
}

std::optional<std::wstring> CellRefusal(int column, const std::wstring& text)
{
    if (column != column::kProjection && column != column::kAngle &&
        column != column::kMounting && column != column::kOffset)
        return std::nullopt;
    if (text.empty())
        return std::nullopt;
    // Projection and angle take no sign, so "-5" is refused there as NonNumeric.
    const bool signAllowed = column == column::kMounting || column == column::kOffset;
    switch (CheckNumber(text, signAllowed)) {
        case NumberCheck::NonNumeric: return L"数値以外の文字列が入力されています。";
        case NumberCheck::Invalid: return L"入力データは不正です。";
        default: break;
    }
    if (column == column::kAngle) {
        // Only the whole part is compared: 359.9 counts as 359 and stands, 360 is refused.
        const int whole = host::WtoI(text);
        if (whole < 0 || whole >= 360)
            return L"角度の範囲は、0°～ 360°です。";
    }
    return std::nullopt;
}

std::variant<std::wstring, Placement> CheckPlacement(const std::wstring& equipmentNumber,
                                                     const std::vector<NozzleCells>& rows,
                                                     const std::vector<std::wstring>& specNames)
{
    if (equipmentNumber.empty())
        return std::wstring(L"機器番号が入力されていません。");
    bool anyData = false;
    for (const NozzleCells& cells : rows) {
        const bool begun =
            std::any_of(cells.begin(), cells.end(), [](const std::wstring& c) { return !c.empty(); });
        if (!begun)
            continue;  // an empty row is skipped
        anyData = true;
        // One filled cell makes the row count as begun, and then every column but the view must be
        // filled.
        for (int i = 0; i < kNozzleColumns; ++i)
            if (i != column::kView && cells[static_cast<std::size_t>(i)].empty())
                return std::wstring(L"未入力項目があります。");
    }
    if (!anyData)
        return std::wstring(L"ノズル情報が設定されていません。");
    // A second pass over the rows, so a gap in any row is reported before an unknown spec in an
    // earlier one. An empty spec can only belong to an empty row by now.
    for (const NozzleCells& cells : rows) {
        const std::wstring& spec = cells[column::kSpec];
        if (!spec.empty() && std::find(specNames.begin(), specNames.end(), spec) == specNames.end())
            return std::wstring(L"スペックで不正な項目があります。");
    }
    Placement placement{equipmentNumber, {}};
    for (const NozzleCells& c : rows) {
        // After the checks above, an empty number cell means that the whole row is empty.
        if (c[column::kNumber].empty())
            continue;
        // The cells go over in column order; only the view changes on the way, from its letter to
        // a code.
        placement.rows.push_back({c[0], c[1], c[2], c[3], c[4], c[5], ViewCodeOfLetter(c[6]), c[7],
                                  c[8], c[9]});
    }
    return placement;
}

// Going from the highest index down keeps the remaining indexes right: with rows 2 and 5 selected,
// deleting 2 first would turn row 5 into row 4.
std::vector<int> DeletionOrder(std::vector<int> selected)
{
    // As numbers: the index texts would put row 10 before row 2 only while they keep three digits.
    std::sort(selected.begin(), selected.end(), std::greater<>());
    return selected;
}

std::vector<std::wstring> SizeItems(const std::vector<std::wstring>& sizes)
{
    // Sorted as numbers because text order would put "100" before "50". Duplicates stay: "100",
    // "50", "50" gives 50, 50, 100.
    std::vector<int> numbers;
    for (const std::wstring& size : sizes)
        numbers.push_back(host::WtoI(size));
    std::sort(numbers.begin(), numbers.end());
    std::vector<std::wstring> items;
    for (const int number : numbers)
        items.push_back(std::to_wstring(number));
    return items;
}

std::vector<std::wstring> SpecItems(const std::vector<std::wstring>& pipeSystems,
                                    const std::wstring& specFolder)
{
    std::vector<std::wstring> items;
    if (specFolder.empty())
        return items;
    // The file names as the folder spells them: a name is compared exactly, case included.
    std::vector<std::wstring> files;
    // With the error code, a folder that cannot be opened gives no entries instead of an
    // exception, and so no items.
    std::error_code error;
    for (const auto& entry :
         std::filesystem::directory_iterator(host::NormalizePath(specFolder), error))
        files.push_back(host::PathToText(entry.path().filename()));
    // The result keeps the order of pipeSystems, not that of the folder.
    for (const std::wstring& name : pipeSystems)
        if (std::find(files.begin(), files.end(), name + L".spec") != files.end())
            items.push_back(name);
    return items;
}

}  // namespace kxnozzle
