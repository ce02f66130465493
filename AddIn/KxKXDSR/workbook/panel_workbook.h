// Reading the control-panel list from its workbook through the CSheetLink adapter: the definition
// file, then each listed column's cell of every sheet row from the start row on, one value per
// cell (a value holding "," stays one cell). The workbook is closed on every path.
#pragma once

#include "AddIn/KxKXDSR/workbook/panel_definition.h"

#include "host/base/text.h"

#include <string>
#include <vector>

namespace kxdsr {

// The open dialog's types: the legacy books the definition was written for, and the .xlsx books
// of today.
inline constexpr wchar_t kPanelBookFilter[] =
    L"Excel Files (*.xls)|*.xls|Excel Files (*.xlsx)|*.xlsx||";

// What reading the definition file gave.
enum class DefinitionRead { Valid, Invalid, Unreadable };
DefinitionRead ReadDefinitionFile(const std::wstring& systemFolder, PanelDefinition& definition);

// Why a workbook read failed, each with the message the list window shows.
enum class WorkbookFailure { None, Open, Sheet, Read, CloseSheet, Close };
const wchar_t* FailureText(WorkbookFailure failure);

// The list rows of the workbook at path (each a list of the window's cells). The rows are
// complete only with WorkbookFailure::None, or with a close failure after they were read.
WorkbookFailure ReadPanelRows(const std::wstring& path, const PanelDefinition& definition,
                              std::vector<host::StringList>& rows);

}  // namespace kxdsr
