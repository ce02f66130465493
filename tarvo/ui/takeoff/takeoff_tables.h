// What the quantity take-off keeps for one run: its folders, the five "|" lookup tables
// (属性IDパラメータ.csv, 属性IDタイトル.csv, 中分類名称コードテーブル.csv, 電線種別.csv,
// 管路材名称.csv), the log file, the debug level and the options of the run. Main thread only;
// one process-wide state, emptied by ResetTakeOffTables (the test fixtures' reset).
#pragma once

#include "host/base/text.h"
#include "host/db/ids.h"

#include <optional>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

namespace tarvo {

// One KX_ATTR element of a part split at "|": id, value and type (the header element's part name
// and scale take their places).
struct TakeOffAttrEntry {
    std::wstring id;
    std::wstring value;
    int type = 0;
};

// A definition file as read once in a run: its rows, or none when it could not be read.
struct TakeOffDefinitionFile {
    std::wstring path;
    bool readable = false;
    std::vector<host::StringList> rows;
    std::vector<int> lines;  // the line of each row in the file, from 1
};

struct TakeOffTables {
    std::vector<std::pair<std::wstring, std::wstring>> wireKinds;         // (name, code)
    std::vector<std::pair<std::wstring, std::wstring>> conduitMaterials;  // (code, name)
    std::vector<host::StringList> attributeParameters;  // id | value | display text
    std::vector<host::StringList> attributeTitles;      // id | title | unit text
    std::vector<std::pair<std::wstring, std::wstring>> midNames;  // (code, name)
    std::wstring standardFolder;  // [環境設定] 標準部品
    std::wstring reportFolder;    // [環境設定] 集計
    std::wstring logFile;         // empty: nothing is logged
    int traceLevel = 0;           // trace lines only when above 0
    int jointCounting = 0;        // options of the run
    double floorHeightMm = 0;     // without sign
    bool plainLength = false;     // the current part is an electrical pipe piece
    // The last error (else warning) logged since the current part began, with its type: why the
    // part is left out when it comes to nothing. Kept with or without a log file.
    std::wstring partProblem;
    int partProblemType = 0;
    // The run's caches, which change no output: each definition file read once per run (it is
    // otherwise read for every part). Off, every look-up reads the file again.
    bool useCaches = true;
    std::vector<TakeOffDefinitionFile> definitionFiles;
    // While a run gathers (and the caches are on), what it reads of its parts, each part once
    // (part_reads.h): the KX_ATTR records as read (the read's result and the elements), and
    // those of the lines' first parts parsed, which every part is compared with (none for a
    // part whose elements cannot be read).
    bool keepsPartReads = false;
    std::unordered_map<host::ObjectId, std::pair<int, host::StringList>> partRecords;
    std::unordered_map<host::ObjectId, std::optional<std::vector<TakeOffAttrEntry>>> ownerEntries;
};

TakeOffTables& TakeOff();
void ResetTakeOffTables();

// Loads the wire-kind and conduit tables from the folder (rows as Report_LoadSettings reads
// them); a missing table leaves its list empty.
void LoadTakeOffTables(const std::wstring& folder);
// The log of a report file: ".csv" replaced by ".log" in the file name (case kept), or ".log"
// appended when the name holds none. The folder is never changed.
std::wstring TakeOffLogPath(const std::wstring& outputFile);
// The trace level of the main settings file ([環境設定] 集計出力); negative values count as 0.
int ReadTakeOffTraceLevel();

// The name of the last row whose code (second column) equals kind exactly: 0 found, 1 not (name
// unchanged).
int LookUpWireKindName(const std::wstring& kind, std::wstring& name);
// The name of the last row whose material (first column) equals material exactly: 0 found, 1 not.
int LookUpConduitMaterialName(const std::wstring& material, std::wstring& name);

// Log lines of the run: type 0 trace, 1 warning, 2 error (WriteLogLine); nothing without a log.
void TakeOffLog(std::wstring_view text, int type);
// A trace line, only at a debug level above 0.
void TakeOffTrace(std::wstring_view text);
inline bool TakeOffTracing()
{
    return TakeOff().traceLevel > 0 && !TakeOff().logFile.empty();
}

}  // namespace tarvo

// Loads the folders, the five tables and the debug level: 0; -1 when the 標準部品 or 集計 key is
// missing; 1 when a table cannot be read (message 5555 with its path in the log; the later
// tables are not read). The wire-kind and conduit tables that the report folder lacks are read
// from the system folder ([環境設定] ｼｽﾃﾑ), where the wiring routes find them.
int Report_LoadSettings();
void Report_FreeTables();
// The options of the run: joint counting 0 or 1, the floor height as typed (sign removed).
void Report_SetOptions(int jointCounting, const std::wstring& floorHeight);

// Look-ups: 0 found (out set), non-zero not found (out unchanged). The last matching row wins.
int Report_LookupParamText(const std::wstring& id, const std::wstring& value, std::wstring& out);
int Report_LookupTitle(const std::wstring& id, std::wstring& out);
int Report_LookupMidName(const std::wstring& code, std::wstring& out);
int Report_LookupWireKind(const std::wstring& code, std::wstring& out);
int Report_LookupConduitName(const std::wstring& code, std::wstring& out);
// The unit text of an id from the title table; empty when not found.
std::wstring Report_UnitText(const std::wstring& id);
