#include "AddIn/KXOStdInfo/size/size_registration.h"

#include "AddIn/KXOStdInfo/info/info_groups.h"
#include "AddIn/KXOStdInfo/size/size_rows.h"
#include "AddIn/KXOStdInfo/size/step_lock.h"
#include "hostutil/xdata_core.h"
#include "sheetlink/sheet_link.h"

#include "host/base/format.h"
#include "host/base/numbers.h"

namespace kxostd {

namespace {

constexpr int kFirstRowWithQuantity = 2;  // the block's two header rows carry none

void RemoveNumberedGroups(host::ObjectId sheetNoText)
{
    const StepLock lock;
    for (int number = 1; hostutil::HasXData(sheetNoText, InfoAppName(number)); ++number)
        (void)hostutil::RemoveXData(sheetNoText, InfoAppName(number));
}

// Writes the row's values into the input cells; the failure's message.
std::optional<std::wstring> WriteInputs(CSheetLink& link, const ColumnDefinition& definition,
                                        const std::vector<std::wstring>& values)
{
    for (int k = 0; k < definition.Count(); ++k) {
        const std::wstring value = k < static_cast<int>(values.size()) ? values[k] : L"";
        if (!link.PutData(definition.inputCells[k], value))
            return host::Format(L"ﾃﾞｰﾀの書込みに失敗しました。(%d)\nCell=[%s], Value=[%s]",
                                link.GetLastError(), definition.inputCells[k], value);
    }
    return std::nullopt;
}

// The data block's rows as records, each block row from the third on read with its quantity
// cell multiplied by the unit count for the moment.
std::optional<std::wstring> ReadBlock(CSheetLink& link, const ColumnDefinition& definition,
                                      const ExcelSettings& settings, int count,
                                      host::StringList& records)
{
    std::wstring startLetters, endLetters;
    int first = 0, last = 0;
    link.SplitCell(definition.startCell, startLetters, first);
    link.SplitCell(definition.endCell, endLetters, last);
    const int column = link.GetColumnIndex(startLetters);
    for (int row = first, j = 0; row <= last; ++row, ++j) {
        // The quantity of the block's own row: counting from the sheet's top would read another
        // row's quantity whenever the block does not start in row 1.
        const std::wstring quantityCell = settings.quantityColumn + std::to_wstring(row);
        std::optional<int> quantity;
        std::wstring shown;
        // An empty quantity cell has no quantity: writing 0 into it would add a value the
        // block does not show.
        if (j >= kFirstRowWithQuantity && link.GetData(quantityCell, &shown) && !shown.empty()) {
            quantity = host::WtoI(shown);
            (void)link.PutData(quantityCell, std::to_wstring(*quantity * count));
        }
        std::vector<std::wstring> cells;
        const bool read = link.GetRowData2(column, row, 0, &cells);
        if (quantity)
            (void)link.PutData(quantityCell, std::to_wstring(*quantity));
        if (!read)
            return host::Format(L"ﾃﾞｰﾀの取得に失敗しました。(%d)", link.GetLastError());
        records.push_back(JoinRowData(cells, L","));
    }
    return std::nullopt;
}

}  // namespace

std::optional<std::wstring> RegisterSizeRows(CSheetLink& link, const ColumnDefinition& definition,
                                             const ExcelSettings& settings,
                                             const std::vector<std::vector<std::wstring>>& rows,
                                             host::ObjectId sheetNoText)
{
    RemoveNumberedGroups(sheetNoText);
    int number = 1;
    for (const std::vector<std::wstring>& values : rows) {
        if (auto failure = WriteInputs(link, definition, values))
            return failure;
        if (IsEmptySizeRow(values))
            continue;
        const int count = values.empty() ? 0 : host::WtoI(values.back());
        host::StringList records;
        if (auto failure = ReadBlock(link, definition, settings, count, records))
            return failure;
        const StepLock lock;
        const auto written =
            hostutil::WriteXDataStrings(sheetNoText, InfoAppName(number++), records, true);
        if (written != hostutil::XDataWrite::Written)
            return std::wstring(kSizeInfoFailedMessage);
    }
    return std::nullopt;
}

}  // namespace kxostd
