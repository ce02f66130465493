/*
 * Holds the take-off's name tables in one process-wide object and answers look-ups from them.
 * LoadTakeOffTables replaces both lists from the definition folder, and the look-ups then scan
 * them row by row. Until that load, or after a reset, every look-up returns 1 and leaves the name
 * alone.
 */
#include "tarvo/common/takeoff_tables.h"

#include "tarvo/common/settings_access.h"

#include "kxcomn/data/tables.h"

#include "host/base/numbers.h"
#include "host/base/text.h"

#include <algorithm>

namespace tarvo {
namespace {

using TakeOffPairs = std::vector<std::pair<std::wstring, std::wstring>>;

TakeOffPairs ReadTakeOffPairs(const std::wstring& path)
{
    TakeOffPairs pairs;
    auto rows = kxcomn::ReadNumberedTable(path, 0, L'|');
    if (!rows.HasValue())
        return pairs;
    for (const kxcomn::NumberedRow& row : rows.value())
        if (row.fields.size() >= 2 && !row.fields[0].starts_with(L"#"))
            pairs.emplace_back(row.fields[0], row.fields[1]);
    return pairs;
}

}  // namespace

TakeOffTables& TakeOff()
{
    static TakeOffTables tables;  // main thread only
    return tables;
}

void ResetTakeOffTables()
{
    // Assigning a fresh value empties the log file name and trace level along with both tables.
    TakeOff() = {};
}

void LoadTakeOffTables(const std::wstring& folder)
{
    TakeOff().wireKinds = ReadTakeOffPairs(JoinPath(folder, L"電線種別.csv"));
    TakeOff().conduitMaterials = ReadTakeOffPairs(JoinPath(folder, L"管路材名称.csv"));
}

std::wstring TakeOffLogPath(const std::wstring& outputFile)
{
    constexpr std::wstring_view kCsv = L".csv";
    // The length test keeps the subtraction from wrapping for names shorter than ".csv". "out.CSV"
    // gives "out.log", and "out.txt" gives "out.txt.log".
    if (outputFile.size() >= kCsv.size() &&
        host::EqualCaseless(std::wstring_view(outputFile).substr(outputFile.size() - kCsv.size()),
                            kCsv))
        return outputFile.substr(0, outputFile.size() - kCsv.size()) + L".log";
    return outputFile + L".log";
}

int ReadTakeOffTraceLevel()
{
    return std::max(0, static_cast<int>(host::WtoI(ReadSetting(L"環境設定", L"集計出力").c_str())));
}

int LookUpWireKindName(const std::wstring& kind, std::wstring& name)
{
    int found = 1;
    // The loop runs on after a match, so a later row with the same code overrides an earlier one.
    for (const auto& [rowName, code] : TakeOff().wireKinds)
        if (code == kind) {
            name = rowName;
            found = 0;
        }
    return found;
}

int LookUpConduitMaterialName(const std::wstring& material, std::wstring& name)
{
    int found = 1;
    for (const auto& [rowMaterial, rowName] : TakeOff().conduitMaterials)
        if (rowMaterial == material) {
            name = rowName;
            found = 0;
        }
    return found;
}

}  // namespace tarvo
