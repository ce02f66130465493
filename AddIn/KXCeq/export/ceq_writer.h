// The CEQ attribute file of an export: a header line with the duct and pipe counts and the file
// title, then one entry of 38 lines per pipe and duct record, each headed by its entry id (the
// record id, "GP" and the export's stamp), the file in CP932 with CR LF line ends.
#pragma once

#include <string>

namespace kxceq {

struct ExchangeState;
struct ExportElementRecord;

// The record id followed by "GP" and the stamp: "D00003GP202401311530".
std::wstring EntryId(const ExportElementRecord& record, const std::wstring& stamp);

// Writes the file from the prepared export list with state.exportStamp. 0 written; -1 when the
// file cannot be written, or when the use table cannot be read: the file then holds the header
// and the first entry's id line only, as the importers of other systems expect of a failed file.
int CeqExport_WriteCeqFile(ExchangeState& state, const std::wstring& path);
inline int WriteCeqFile(ExchangeState& state, const std::wstring& path)
{
    return CeqExport_WriteCeqFile(state, path);
}

}  // namespace kxceq
