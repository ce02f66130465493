// The P&ID add-in's definitions: the record PIDSW.CSV fills (the equipment worksheet's columns,
// the three key captions, the equipment kinds), the equipment rows a workbook gives, the module's
// state that holds both with the definition files' paths, and the loader kx_Pid runs each time.
// Main thread only.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace kxpid {

struct PidDefinition {
    std::wstring equipNoColumn;    // column letters of the equipment number
    std::wstring classCodeColumn;  // column letters of the major class code
    std::wstring key1Caption;
    std::wstring key1Column;
    std::wstring key2Caption;
    std::wstring key2Column;
    std::wstring key3Caption;
    std::wstring key3Column;
    std::wstring sheetName;           // the worksheet of the equipment; "sheet1" for an empty name
    std::int32_t startRow = 0;        // the first worksheet row kept (1 or more once given)
    std::vector<std::wstring> kinds;  // in file order
};

struct PidEquipmentRow {
    std::wstring key1;
    std::wstring key2;
    std::wstring key3;
    std::wstring equipNo;
    std::wstring reserved;  // always empty
    std::wstring classCode;
};

// The module's P&ID state, from the add-in's load to its unload (one owner; main thread only).
struct PidState {
    PidDefinition definition;
    std::wstring symAttrPath;    // <system>\PID\PIDSYMATTR.CSV
    std::wstring symbolDwgPath;  // <system>\PID\PIDSYMBOL.DWG
    std::wstring iniPath;        // <system>\PID\PIDSW.INI
    std::wstring excelPath;      // [PID] EXCEL of PIDSW.INI: the workbook read last
    std::wstring symbolBlockName;
    std::vector<PidEquipmentRow> equipmentRows;  // worksheet order

    static PidState& Get();
    // Empties everything (the add-in's unload).
    static void Reset();
};

// The results of PidLoadDefinitions, checked in the order -3, -4, -5, -2, -1.
inline constexpr int kPidBadItem = -1;        // a key without columns, or a column missing
inline constexpr int kPidNoDefinitions = -2;  // PIDSW.CSV cannot be read
inline constexpr int kPidNoSystemPath = -3;   // Tarvo.arx or its KXAddinGetConfigData missing
inline constexpr int kPidNoSymbolAttributes = -4;
inline constexpr int kPidNoSymbolDrawing = -5;

// Classifies the lines of PIDSW.CSV into definition (emptied first): "#" comments and empty lines
// skipped, a line without a comma a kind (untrimmed), other lines items "name,field 2,field 3".
// kPidBadItem at once for a key line without column letters, or at the end when a column is
// missing; 0 otherwise.
int ParsePidDefinitions(std::wstring_view text, PidDefinition& definition);

// Reads the definition files of "<system>\PID\" (the system folder from Tarvo.arx) into
// PidState: csvPath gets PIDSW.CSV's path once the folder is known. 0, or a kPid result.
int PidLoadDefinitions(PidDefinition& definition, std::wstring& csvPath);

// The message kx_Pid shows for a loader result (empty for 0); the path is csvPath's, the other
// paths come from PidState.
std::wstring PidDefinitionMessage(int result, const std::wstring& csvPath);

}  // namespace kxpid
