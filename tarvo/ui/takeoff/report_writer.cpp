// The report file and the tree dump.
#include "tarvo/ui/takeoff/report_writer.h"

#include "tarvo/ui/takeoff/report_tree.h"
#include "tarvo/ui/takeoff/takeoff_tables.h"

#include "host/base/format.h"
#include "host/base/text_file.h"
#include "host/ui/dialogs.h"

#include <cmath>
#include <cstdlib>

namespace {

// Turns the process-wide report tree into the comma-separated report and into log trace lines.
// Report_CsvText walks areas, category slots, entries, groups and lines in the order the tree
// holds them and sorts nothing, so the tree has to be filled and sorted beforehand. Texts taken
// from the tree pass through Report_CsvField before they reach the report, while the dump prints
// them raw. Report_WriteCsv puts that text into the file; Report_DumpTree reads the same tree
// without changing it.
constexpr wchar_t kOtherCategory[] = L"その他";

// A code the S501 lookup does not find leaves the text empty; Report_CsvText then prints
// kOtherCategory, and the dump shows empty brackets.
std::wstring CategoryText(const std::wstring& code)
{
    std::wstring text;
    (void)Report_LookupParamText(L"S501", code, text);
    return text;
}

// Five "%s%s," cells of the columns from first on.
std::wstring ValueCells(const StQuantityItem& line, std::size_t first)
{
    std::wstring cells;
    // Value and unit are joined before quoting, so one pair of quotes encloses both: "1,5" with
    // unit "mm" becomes the single cell "1,5mm" in quotes.
    for (std::size_t n = first; n < first + 5; ++n)
        cells += Report_CsvField(line.columns[takeoff_column::kValue][n] +
                                 line.columns[takeoff_column::kUnit][n]) +
                 L",";
    return cells;
}

// The name stands in cell 3, the values in cells 5 to 9, then unit, amount and remark in 10 to 12;
// the commas written here fix those positions.
std::wstring LineText(const StQuantityItem& line)
{
    std::wstring text = L",," + Report_CsvField(line.name) + L",," + ValueCells(line, 0);
    // Mode 0 prints a whole count. Other modes divide the quantity by 1000 and keep one decimal,
    // so 12345 mm prints as 12.3. Signs are dropped in both.
    if (line.quantityMode == 0)
        text += host::Format(L"%s,%d,%s\n", Report_CsvField(line.unit), std::abs(line.count),
                             Report_CsvField(line.remark));
    else
        text += host::Format(L"%s,%.1lf,%s\n", Report_CsvField(line.unit),
                             std::fabs(line.quantity / 1000), Report_CsvField(line.remark));
    // Only values in slots 5 and up call for a second row; a unit alone does not. Its four leading
    // commas put those values under the first five.
    bool continued = false;
    for (std::size_t n = 5; n < takeoff_column::kCount; ++n)
        continued |= !line.columns[takeoff_column::kValue][n].empty();
    if (continued)
        text += L",,,," + ValueCells(line, 5) + L"\n";
    return text;
}

std::wstring ColumnPairs(const StQuantityItem& line, std::size_t first)
{
    std::wstring text;
    for (std::size_t n = first; n < first + 5; ++n)
        text += host::Format(L",[%s]=[%s]", line.columns[takeoff_column::kId][n],
                             line.columns[takeoff_column::kValue][n]);
    return text;
}

}  // namespace

// Plain text comes back as it is. Otherwise the inner quotes are doubled and the whole is
// enclosed: 5"x becomes "5""x".
std::wstring Report_CsvField(const std::wstring& text)
{
    if (text.find_first_of(L",\"\r\n") == std::wstring::npos)
        return text;
    std::wstring quoted = L"\"";
    for (const wchar_t c : text) {
        if (c == L'"')
            quoted += L'"';
        quoted += c;
    }
    return quoted + L"\"";
}

std::wstring Report_CsvText(const std::wstring& reportPath)
{
    std::wstring text = Report_CsvField(reportPath) + L"\n";
    for (const auto& area : ReportAreaList()) {
        text += Report_CsvField(area->name) + L"\n";
        for (const WorkGroups& slot : area->categories) {
            // Numbering restarts in each slot, so an area with entries in two slots shows [1]
            // twice.
            int number = 1;
            for (const auto& entry : slot) {
                std::wstring category = CategoryText(entry->code);
                if (category.empty())
                    category = kOtherCategory;
                text += host::Format(L"\n[%d],,%s\n", number++, Report_CsvField(category));
                // Only lines inside groups are printed; entry->boxes is not read here.
                for (const auto& group : entry->groups) {
                    text += L",," + Report_CsvField(L"(" + group->name + L")") + L"\n";
                    for (const auto& line : group->items)
                        text += LineText(*line);
                }
            }
        }
    }
    return text;
}

int Report_WriteCsv(const std::wstring& reportPath)
{
    host::TextFile file;
    // A failed open shows the message and ends before any report text is built.
    if (file.Open(reportPath, L"w", host::TextFile::kAnsi) != host::Status::Ok) {
        (void)host::ShowMessageBox({}, host::Format(L"ファイル[%s]のオープンに失敗しました。", reportPath),
                                   L"", host::MessageBoxButtons::Ok, host::MessageBoxIcon::None);
        return 1;
    }
    // The write result is kept rather than returned at once, so that the file is closed after a
    // failed write too. 0 needs both the write and the close to succeed.
    const bool written = file.Write(Report_CsvText(reportPath)) == host::Status::Ok;
    return file.Close() == host::Status::Ok && written ? 0 : 1;
}

void Report_DumpTree()
{
    const ReportAreas& areas = ReportAreaList();
    const int areaCount = static_cast<int>(areas.size());
    for (int a = 0; a < areaCount; ++a) {
        const StReportArea& area = *areas[static_cast<std::size_t>(a)];
        tarvo::TakeOffTrace(host::Format(L"エリア %d/%d:[%s]\n", a, areaCount, area.name));
        for (int j = 0; j < static_cast<int>(kCategorySlots); ++j) {
            const WorkGroups& slot = area.categories[static_cast<std::size_t>(j)];
            tarvo::TakeOffTrace(host::Format(L" 大分類 j=%d/4\n", j));
            tarvo::TakeOffTrace(host::Format(L"   iSize2=%d\n", static_cast<int>(slot.size())));
            int e = 0;
            for (const auto& entry : slot) {
                tarvo::TakeOffTrace(host::Format(L"   %d =[%s]:[%s]\n", e++, entry->code,
                                                 CategoryText(entry->code)));
                tarvo::TakeOffTrace(
                    host::Format(L"      iSize3=%d\n", static_cast<int>(entry->groups.size())));
                int i = 0;
                for (const auto& group : entry->groups) {
                    tarvo::TakeOffTrace(host::Format(L"      中分類コード %d:[%s]\n", i++, group->code));
                    tarvo::TakeOffTrace(
                        host::Format(L"         iSize4=%d\n", static_cast<int>(group->items.size())));
                    int k = 0;
                    for (const auto& line : group->items) {
                        std::wstring text = host::Format(
                            L"         積算名称 %d:[%s], ソート順=%d, 単位=[%s]", k++, line->name,
                            line->sortOrder, line->unit);
                        text += ColumnPairs(*line, 0) + ColumnPairs(*line, 5);
                        // The quantity is logged undivided, so a line the report shows as 12.3
                        // appears here as 12345.
                        text += line->quantityMode == 1
                                    ? host::Format(L" length=%lf\n", line->quantity)
                                    : host::Format(L" counter=%d\n", line->count);
                        tarvo::TakeOffTrace(text);
                    }
                    tarvo::TakeOffTrace(L"   ----\n");
                }
            }
            tarvo::TakeOffTrace(L" --\n");
        }
    }
}
