// What the quantity take-off keeps for one run that the wire notation texts book through:
// the wire-kind table (電線種別.csv: name | code), the conduit-material table (管路材名称.csv:
// material | name), the run's log file and its trace level. Main thread only; one process-wide
// state, emptied by ResetTakeOffTables.
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace tarvo {

struct TakeOffTables {
    std::vector<std::pair<std::wstring, std::wstring>> wireKinds;          // (name, code)
    std::vector<std::pair<std::wstring, std::wstring>> conduitMaterials;   // (material, name)
    std::wstring logFile;  // empty: nothing is logged
    int traceLevel = 0;    // trace lines only when not 0
};

TakeOffTables& TakeOff();
void ResetTakeOffTables();

// Loads both tables from the definition folder: "|" rows, those whose first field begins with
// "#" dropped, rows of fewer than two fields skipped. A missing table leaves its list empty.
void LoadTakeOffTables(const std::wstring& folder);
// The log of an output file: its name with ".csv" replaced by ".log", or ".log" appended.
std::wstring TakeOffLogPath(const std::wstring& outputFile);
// The trace level of the main settings file ([環境設定] 集計出力); negative values count as 0.
int ReadTakeOffTraceLevel();

// The name of the last row whose code (second column) equals kind exactly: 0 found, 1 not (name
// unchanged).
int LookUpWireKindName(const std::wstring& kind, std::wstring& name);
// The name of the last row whose material (first column) equals material exactly: 0 found, 1 not.
int LookUpConduitMaterialName(const std::wstring& material, std::wstring& name);

}  // namespace tarvo
