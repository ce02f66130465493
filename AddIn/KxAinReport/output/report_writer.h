// The take-off writer: the take-off tree written as a take-off sheet (one line per item or per
// group of equal items, with sub-totals), an aggregate sheet (one line per group) or CI-NET code
// output (main, aggregate and error files). Every file is CP932 with CRLF and replaces the old
// one only once it is whole.
#pragma once

#include "AddIn/KxAinReport/output/link_file.h"
#include "AddIn/KxAinReport/takeoff/takeoff_records.h"
#include "AddIn/KxAinReport/takeoff/work_record.h"

#include <array>
#include <functional>
#include <string>
#include <vector>

namespace kxreport {

inline constexpr int kReportFilterCount = 7;

// The choices of the file-output dialog and the take-off dialog a run writes with.
struct ReportSettings {
    int outputClass = 2;    // 0 take-off sheet, 1 aggregate sheet, 2 code output
    int serialNumbers = 0;  // 1: one line per item with its serial number
    int unit = 0;           // 0 metres, 1 millimetres
    int decimals = 1;       // 1 to 3
    int quantityColumns = 20;
    bool ciNetOutput = false;   // class 2: the main file is written
    bool trailingMark = false;  // REPORT_TSIGN
    bool zolm = false;          // class 1 as the ゾルム aggregate sheet
    bool morvan = false;        // class 2 as the customer モルヴァン's link file
    double socketLength = 150;  // モルヴァン: one sealing socket, millimetres
    std::wstring separator = L"\t";  // of the code lines
    std::array<std::wstring, kReportFilterCount> filters{};  // "すべて": no filter
    std::wstring allTitles;  // the text that means no filter
    std::wstring floorName;
    std::wstring outputPath;
};

// What the writer asks of the rest of the take-off.
struct ReportHooks {
    std::function<int(const TakeOffItem&)> serialNumber;  // 0 when the item has none
    std::function<bool(const TakeOffItem&, const TakeOffItem&)> sameGroup;
    // Appends the code lines of an item and the lines of its keys without a code row.
    std::function<void(const TakeOffItem&, std::vector<std::wstring>&,
                       std::vector<std::wstring>&)> codeLines;
    const TableRows* ciNetCodes = nullptr;
    // The ゾルム sheet: an item's names (the first `named` carry its texts) and a key's code.
    std::function<std::vector<std::wstring>(const TakeOffItem&, int& named)> zolmNames;
    std::function<std::wstring(const std::wstring&)> zolmCode;
    // The link-file records of an item (customer モルヴァン).
    std::function<void(const TakeOffItem&, const LinkColumns&, std::vector<LinkRecord>&)>
        linkRecords;
};

// The end of a run: the message to show (string id), whether it is an error, and whether the
// take-off tree is to be freed.
struct ReportResult {
    unsigned messageId = 0;
    bool error = false;
    bool freeTree = false;
};

// The link file's name: the output path with its last four characters cut, and ".csv".
std::wstring LinkFileName(const std::wstring& outputPath);

// The names of the files beside the output path (its last four characters cut).
std::wstring AggregateFileName(const std::wstring& outputPath, bool trailingMark);
std::wstring ErrorFileName(const std::wstring& outputPath);

// Writes the tree by the settings. Quantities of the items are made non-negative first.
ReportResult WriteTakeOffReport(TakeOffGroup* root, const ReportSettings& settings,
                                const ReportHooks& hooks);

}  // namespace kxreport
