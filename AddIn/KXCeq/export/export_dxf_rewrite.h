// The exchange DXF of an export: the host-written DXF copied line by line, every exported part's
// block renamed to its entry id (in BLOCK_RECORD, BLOCK and INSERT alike, its anonymous flag
// cleared); then, for another version than 2004, read into a database and written again by the
// host in that version.
#pragma once

#include <filesystem>
#include <span>
#include <string>
#include <string_view>

namespace kxceq {

struct ExchangeState;

// The version choice of the export (1 to 4) as the host's DXF version name: 1 "AC1027",
// 2 "AC1018", 3 "AC1015", 4 "AC1009"; empty for any other.
std::wstring DxfVersionName(int choice);

// The local time "%Y%m%d%H%M": the export's stamp.
std::wstring ExportStampNow();

// The first free name beside target: its stem followed by "bak" and ext, else "bak0", "bak1", ...
// A name is free when neither it nor the same name with each of alsoFree's extensions exists.
std::filesystem::path FreeBackupName(const std::filesystem::path& target, const wchar_t* ext,
                                     const wchar_t* alsoFree = nullptr);

// Rewrites state.exportSourcePath into target with state.exportStamp (taken now when empty) and
// converts it to state.DxfOutVersion. 0 done; -1 when the source cannot be read, the target
// cannot be written, or a conversion's read, round trip or write fails (the target then keeps the
// rewritten 2004 text).
int CeqExport_RewriteDxf(ExchangeState& state, const std::wstring& target);
// The same rewrite of source, a DXF text the host has written, into target.
int CeqExport_RewriteText(ExchangeState& state, std::string_view source, const std::wstring& target);
// The same of a source given in pieces, in order, each ending at a line end.
int CeqExport_RewriteText(ExchangeState& state, std::span<const std::string_view> source,
                          const std::wstring& target);
inline int WriteExportDxf(ExchangeState& state, const std::wstring& target)
{
    return CeqExport_RewriteDxf(state, target);
}

}  // namespace kxceq
