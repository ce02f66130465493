// The take-off's run state: its settings, lookup tables and log.
#include "tarvo/ui/takeoff/takeoff_tables.h"

#include "tarvo/ui/log_line.h"

#include "kxcomn/data/settings.h"
#include "kxcomn/data/tables.h"

#include "host/base/format.h"
#include "host/base/numbers.h"
#include "host/base/paths.h"

#include <algorithm>
#include <cmath>

namespace tarvo {
namespace {

// Keeps the settings, lookup tables and log state of a take-off run in one shared object.
// Report_LoadSettings fills it in a fixed order: the standard folder with its two attribute
// tables, the report folder with its three name tables, then the trace level. The lookups search
// these tables in memory, so before loading they simply find nothing. When a key occurs more than
// once, its last row wins. The log also remembers the gravest problem reported, for use after
// loading or measuring.
constexpr wchar_t kSettingsSection[] = L"環境設定";
constexpr wchar_t kStandardFolderKey[] = L"標準部品";
constexpr wchar_t kReportFolderKey[] = L"集計";
constexpr wchar_t kDebugLevelKey[] = L"集計出力";
constexpr wchar_t kTableReadError[] = L"定義ファイル[%s]の読み込みに失敗しました。";
constexpr wchar_t kPairRowTooShort[] = L"%s:%d: 項目が%d個です。%sの2項目が必要です。";
constexpr wchar_t kTableCutShort[] =
    L"%s:%d: 最後の行に行末がありません。ファイルが途中で切れています。";

std::wstring TrimmedCell(const std::wstring& text)
{
    return std::wstring(host::Trim(text));
}

// found tells a missing setting from one that is present but empty; the text alone cannot.
std::wstring MainSetting(const wchar_t* key, bool& found)
{
    std::wstring value;
    found = KxComn_GetEnv(value, KXCE_INIFILE.c_str(), kSettingsSection, key) == 0;
    return value;
}

// One table's rows ("|" fields, comments, empty lines and what follows END dropped); false,
// with message 5555 in the log, when the file is missing, unreadable or empty.
bool ReadTakeOffTable(const std::wstring& folder, const wchar_t* file,
                      std::vector<host::StringList>& into)
{
    const std::wstring path = folder + L"\\" + file;
    std::vector<host::StringList*> rows;
    const int read = KxComn_ReadConfigFile(path.c_str(), rows, 0, nullptr, L"|", 0);
    into.clear();
    // The rows are copied out by value because the reader's own row objects are released just
    // below.
    for (const host::StringList* row : rows)
        if (row != nullptr)
            into.push_back(*row);
    // Released before the result is tested, so that a failed read frees its rows as well.
    KxComn_RemoveAllFree(rows);
    if (read != 0 || into.empty()) {
        TakeOffLog(host::Format(kTableReadError, path), 2);
        return false;
    }
    return true;
}

// A two-column table (中分類名称コードテーブル.csv, 電線種別.csv, 管路材名称.csv) as pairs of its
// first two fields; false, with message 5555 and the reason in the log, when the table cannot be
// read, is empty, holds a row of fewer than two fields or was cut in its last row: a row left out
// would only show later as parts that are not tallied, without the table's name.
bool ReadTakeOffPairs(const std::wstring& folder, const wchar_t* file, const wchar_t* layout,
                      std::vector<std::pair<std::wstring, std::wstring>>& into)
{
    const std::wstring path = folder + L"\\" + file;
    into.clear();
    const auto rows = kxcomn::ReadNumberedTable(host::PathArg(path), 0, L'|');
    std::wstring problem;
    if (rows && !rows->empty()) {
        // Reading stops at the first short row, whose line number goes into the message. Fields
        // after the second are ignored.
        for (const kxcomn::NumberedRow& row : *rows) {
            if (row.fields.size() < 2) {
                problem = host::Format(kPairRowTooShort, path, row.line,
                                       static_cast<int>(row.fields.size()), layout);
                break;
            }
            into.emplace_back(row.fields[0], row.fields[1]);
        }
        // Checked only when the rows themselves are in order, so the message gives one reason.
        if (problem.empty() && kxcomn::TableEndsUnfinished(host::PathArg(path)))
            problem = host::Format(kTableCutShort, path, rows->back().line);
    }
    if (!rows || rows->empty() || !problem.empty()) {
        // Rows taken before the problem was met are dropped, so a failed table is empty and not
        // half filled.
        into.clear();
        TakeOffLog(host::Format(kTableReadError, path) + problem, 2);
        return false;
    }
    return true;
}

// The folder a wiring table (電線種別.csv, 管路材名称.csv) is read from: the report folder, or
// the system folder when the report folder has none, as the installation keeps one copy that
// the wiring routes read too.
std::wstring WiringTableFolder(const std::wstring& reportFolder, const wchar_t* file)
{
    // The report folder's own copy takes precedence. When neither folder has the file, the report
    // folder is returned, so the read error names that path.
    if (host::IsRegularFile(reportFolder + L"\\" + file))
        return reportFolder;
    const std::wstring systemFolder = kxcomn::ReadSystemFolder();
    if (!systemFolder.empty() && host::IsRegularFile(systemFolder + L"\\" + file))
        return systemFolder;
    return reportFolder;
}

// Rows of fewer than two fields are dropped silently here, whereas ReadTakeOffPairs rejects the
// whole table.
std::vector<std::pair<std::wstring, std::wstring>> Pairs(const std::vector<host::StringList>& rows,
                                                         bool swap)
{
    std::vector<std::pair<std::wstring, std::wstring>> pairs;
    for (const host::StringList& row : rows)
        if (row.size() >= 2)
            pairs.emplace_back(swap ? row[1] : row[0], swap ? row[0] : row[1]);
    return pairs;
}

// The scan runs to the end instead of stopping at a hit: with rows A to x and then A to y, A gives
// y. When nothing matches, out keeps what the caller had in it.
int LastMatch(const std::vector<std::pair<std::wstring, std::wstring>>& pairs,
              const std::wstring& key, std::wstring& out)
{
    const std::pair<std::wstring, std::wstring>* found = nullptr;
    for (const auto& pair : pairs)
        if (pair.first == key)
            found = &pair;
    if (found == nullptr)
        return 1;
    out = found->second;
    return 0;
}

}  // namespace

// Created at the first call, so it does not depend on the order in which static objects are
// initialised.
TakeOffTables& TakeOff()
{
    static TakeOffTables tables;  // main thread only
    return tables;
}

// Puts back every default, including folders, options and log file, where Report_FreeTables only
// empties the tables.
void ResetTakeOffTables()
{
    TakeOff() = {};
}

// Loads the two wiring tables alone, both from the given folder with no fallback to the system
// folder. A table that cannot be read becomes empty and does not stop the other.
void LoadTakeOffTables(const std::wstring& folder)
{
    std::vector<host::StringList> rows;
    TakeOff().wireKinds = ReadTakeOffTable(folder, L"電線種別.csv", rows) ? Pairs(rows, false)
                                                                        : decltype(TakeOff().wireKinds){};
    TakeOff().conduitMaterials = ReadTakeOffTable(folder, L"管路材名称.csv", rows)
                                     ? Pairs(rows, false)
                                     : decltype(TakeOff().conduitMaterials){};
}

std::wstring TakeOffLogPath(const std::wstring& outputFile)
{
    // Only the file name changes: a folder named "x.csv" stays where it is.
    const std::size_t nameStart = outputFile.find_last_of(L"\\/") == std::wstring::npos
                                      ? 0
                                      : outputFile.find_last_of(L"\\/") + 1;
    std::wstring name = outputFile.substr(nameStart);
    // The test is case-sensitive: "r.txt" becomes "r.txt.log" and "r.CSV" becomes "r.CSV.log".
    if (name.find(L".csv") == std::wstring::npos)
        return outputFile + L".log";
    // Replaces each occurrence within the name, so "a.csv.csv" becomes "a.log.log". Both endings
    // have four characters, so stepping on by four lands just behind the replacement.
    for (std::size_t at = name.find(L".csv"); at != std::wstring::npos;
         at = name.find(L".csv", at + 4))
        name.replace(at, 4, L".log");
    return outputFile.substr(0, nameStart) + name;
}

// A missing setting or a negative number gives 0.
int ReadTakeOffTraceLevel()
{
    bool found = false;
    const std::wstring level = MainSetting(kDebugLevelKey, found);
    return found ? std::max(0, host::WtoI(level.c_str())) : 0;
}

// Searches the table backwards, from the kind in the second column to the name in the first, so
// LastMatch does not fit. The last matching row still wins, and name is untouched when there is
// none.
int LookUpWireKindName(const std::wstring& kind, std::wstring& name)
{
    int found = 1;
    for (const auto& [rowName, code] : TakeOff().wireKinds)
        if (code == kind) {
            name = rowName;
            found = 0;
        }
    return found;
}

int LookUpConduitMaterialName(const std::wstring& material, std::wstring& name)
{
    return LastMatch(TakeOff().conduitMaterials, material, name);
}

void TakeOffLog(std::wstring_view text, int type)
{
    TakeOffTables& run = TakeOff();
    // Type 2 outranks type 1, and an equal type replaces the earlier text. After types 1, 2 and 1
    // the message of type 2 is still held. This happens even when no log file is set.
    if ((type == 1 || type == 2) && type >= run.partProblemType) {
        run.partProblem = text;
        run.partProblemType = type;
    }
    if (!TakeOff().logFile.empty())
        (void)WriteLogLine(TakeOff().logFile, text, type);
}

// Type 0 keeps trace text from ever being remembered as a problem.
void TakeOffTrace(std::wstring_view text)
{
    if (TakeOffTracing())
        TakeOffLog(text, 0);
}

}  // namespace tarvo

// Returns -1 when a folder setting is missing, 1 when a table cannot be read and 0 when all is
// loaded. Tables read before a failure stay in place until they are freed or reset.
int Report_LoadSettings()
{
    tarvo::TakeOffTables& run = tarvo::TakeOff();
    // A table that cannot be read leaves its message here, for the box that ends the run.
    run.partProblem.clear();
    run.partProblemType = 0;
    bool found = false;
    run.standardFolder = tarvo::MainSetting(tarvo::kStandardFolderKey, found);
    if (!found)
        return -1;
    if (!tarvo::ReadTakeOffTable(run.standardFolder, L"属性IDパラメータ.csv",
                                 run.attributeParameters) ||
        !tarvo::ReadTakeOffTable(run.standardFolder, L"属性IDタイトル.csv", run.attributeTitles))
        return 1;
    run.reportFolder = tarvo::MainSetting(tarvo::kReportFolderKey, found);
    if (!found)
        return -1;
    // The first table that fails ends the chain, so the remembered message is about that one. The
    // layout texts show the column order: wire kinds have the name first, the other two tables
    // have it second.
    if (!tarvo::ReadTakeOffPairs(run.reportFolder, L"中分類名称コードテーブル.csv",
                                 L"中分類コード|名称", run.midNames) ||
        !tarvo::ReadTakeOffPairs(tarvo::WiringTableFolder(run.reportFolder, L"電線種別.csv"),
                                 L"電線種別.csv", L"名称|電線種別", run.wireKinds) ||
        !tarvo::ReadTakeOffPairs(tarvo::WiringTableFolder(run.reportFolder, L"管路材名称.csv"),
                                 L"管路材名称.csv", L"管路材|名称", run.conduitMaterials))
        return 1;
    run.traceLevel = tarvo::ReadTakeOffTraceLevel();
    return 0;
}

// The folders, options, trace level and log file stay as they are.
void Report_FreeTables()
{
    tarvo::TakeOffTables& run = tarvo::TakeOff();
    run.attributeParameters.clear();
    run.attributeTitles.clear();
    run.midNames.clear();
    run.wireKinds.clear();
    run.conduitMaterials.clear();
    run.definitionFiles.clear();
}

// The sign of the height is dropped, so "-3000" gives 3000 and Report_RiserLength never works with
// a negative floor.
void Report_SetOptions(int jointCounting, const std::wstring& floorHeight)
{
    tarvo::TakeOff().jointCounting = jointCounting != 0 ? 1 : 0;
    tarvo::TakeOff().floorHeightMm = std::fabs(host::WtoF(floorHeight.c_str()));
}

// Matches on the first two columns, id and value, and returns the third. Cells and arguments are
// trimmed before comparing, so blanks around them in the table do not matter.
int Report_LookupParamText(const std::wstring& id, const std::wstring& value, std::wstring& out)
{
    const std::wstring wantedId = tarvo::TrimmedCell(id), wantedValue = tarvo::TrimmedCell(value);
    const host::StringList* found = nullptr;
    for (const host::StringList& row : tarvo::TakeOff().attributeParameters)
        if (row.size() >= 3 && tarvo::TrimmedCell(row[0]) == wantedId &&
            tarvo::TrimmedCell(row[1]) == wantedValue)
            found = &row;
    if (found == nullptr)
        return 1;
    out = tarvo::TrimmedCell((*found)[2]);
    return 0;
}

// Unlike the parameter lookup, the id has to match exactly, without trimming. Only trailing blanks
// are cut from the third column; leading ones remain.
int Report_LookupTitle(const std::wstring& id, std::wstring& out)
{
    const host::StringList* found = nullptr;
    for (const host::StringList& row : tarvo::TakeOff().attributeTitles)
        if (row.size() > 2 && row[0] == id)
            found = &row;
    if (found == nullptr)
        return 1;
    out = std::wstring(host::TrimRight((*found)[2]));
    return 0;
}

int Report_LookupMidName(const std::wstring& code, std::wstring& out)
{
    return tarvo::LastMatch(tarvo::TakeOff().midNames, code, out);
}

int Report_LookupWireKind(const std::wstring& code, std::wstring& out)
{
    return tarvo::LookUpWireKindName(code, out);
}

int Report_LookupConduitName(const std::wstring& code, std::wstring& out)
{
    return tarvo::LookUpConduitMaterialName(code, out);
}

// The unit is the third column of the title table; an id without a row there gives an empty unit.
std::wstring Report_UnitText(const std::wstring& id)
{
    std::wstring unit;
    (void)Report_LookupTitle(id, unit);
    return unit;
}
