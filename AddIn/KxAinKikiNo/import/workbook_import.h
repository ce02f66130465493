// The symbol rows of a workbook as the import definition names them: the sheet's listed columns
// from the start row on, each read row split into four fields, empty read rows skipped. The
// workbook is closed on every way out.
#pragma once

#include "AddIn/KxAinKikiNo/import/import_definition.h"

#include <string>
#include <vector>

class CSheetLink;

namespace kikino {

struct WorkbookRows {
    std::vector<std::vector<std::wstring>> rows;  // four fields each
    unsigned failureText = 0;                     // the message's text id; 0 when read
};

// Reads through book (started here); a valid definition is the caller's check.
WorkbookRows ReadWorkbookRows(CSheetLink& book, const std::wstring& path,
                              const ImportDefinition& definition);

}  // namespace kikino
