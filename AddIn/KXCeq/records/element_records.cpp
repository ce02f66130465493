/*
 * Tests export records for straightness by their codes and creates records with their default
 * member values, as unique_ptr so that ElementList::Append can take ownership.
 */
#include "AddIn/KXCeq/records/element_records.h"

namespace kxceq {

bool IsStraightPiece(const ExportElementRecord& record)
{
    // The empty test must precede front(), which is undefined on an empty string.
    if (!record.kindCode.empty() && record.kindCode.front() == L'A')
        return true;
    return (record.kindCode == L"3" || record.kindCode == L"13") && record.subCode2 == L"1";
}

std::unique_ptr<ImportElementRecord> NewImportRecord()
{
    return std::make_unique<ImportElementRecord>();
}

std::unique_ptr<ExportElementRecord> NewExportRecord()
{
    return std::make_unique<ExportElementRecord>();
}

}  // namespace kxceq
