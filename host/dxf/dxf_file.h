// Drawing files: reading a DXF file (ASCII or binary, AC1009 to AC1032) into a database and
// writing a database as ASCII DXF (AC1032 or AC1027 in UTF-8; AC1018, AC1015 or AC1009 in CP932,
// the header naming ANSI_932). AC1009 (R12) is the reduced form of that release: no classes,
// objects, block records or subclass markers, light-weight polylines as POLYLINE and VERTEX
// records, extended data kept; entities R12 has no record for are left out with a log line. The database itself knows no file format; opening and saving drawings goes through these.
#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "host/base/result.h"
#include "host/db/database.h"
#include "host/export.h"

namespace host::dxf {

struct WriteOptions {
    std::wstring version = L"AC1032";  // or L"AC1027", L"AC1018", L"AC1015", L"AC1009"
    int significantDigits = 16;        // 1..17; reals use the shortest form that fits
};

// Something odd a read met and got past: a group it skipped, a pointer to nothing.
struct Diagnostic {
    std::wstring file;
    std::size_t line = 0;  // of the group code; byte offset in binary files
    int groupCode = 0;
    std::wstring message;
};

// What a read gives back: the drawing, and what the read met and got past, in file order.
struct ReadOutcome {
    Database db;
    std::vector<Diagnostic> warnings;
};

// Reads the whole drawing. A ".dwg" or ".dwt" path reads the ".dxf" of the same base name beside
// it (FileNotFound naming both when there is none). Errors name the file, the line and the group
// code: "a.dxf:2041: group 10: not a number". Never throws.
HOST_API Result<ReadOutcome> Read(const std::filesystem::path& path);
// The file Read takes for path: the path itself, or for a ".dwg" or ".dwt" name the ".dxf" (or
// ".DXF") of the same base name beside it; nullopt when that file does not exist.
HOST_API std::optional<std::filesystem::path> DrawingFileToRead(const std::filesystem::path& path);
// The same for a file's bytes in memory; name stands for the file in messages.
HOST_API Result<ReadOutcome> ReadText(std::string_view dxf, std::wstring_view name);

// What a read got past, in one line: the first warning with its file and line, and how many
// more there were ("a.dxf:70: group 5: LINE: handle 2F used twice: renumbered (and 3 more in the
// file)"); empty when there were none. LogReadWarnings logs that line, if any. Whoever opens a
// drawing for the user or reads one from the product data tells it this way.
HOST_API std::wstring ReadWarningsLine(const std::vector<Diagnostic>& warnings);
HOST_API void LogReadWarnings(const std::vector<Diagnostic>& warnings);

// Writes the drawing through a temporary file in the same folder, renamed over the target, so a
// failure leaves the old file whole. Answers the bytes written, or the error naming the path and
// the reason: "a.dxf: read-only", "a.dxf: cannot create a file beside it: Permission denied",
// "a.dxf: cannot write: No space left on device", "a.dxf: cannot replace: ...". Refuses ".dwg"
// and ".dwt" names (InvalidInput) and versions other than those of WriteOptions (Unsupported);
// WriteFailed (FileNotFound for a missing folder) on I/O errors. A block reference whose block
// the drawing does not hold is left out of the file (a reader would find it broken), with a log
// line naming it; nothing else is logged.
HOST_API Result<std::size_t> Write(const Database& db, const std::filesystem::path& path,
                                   const WriteOptions& options = {});
// The file's bytes, block references to missing blocks left out as by Write.
HOST_API Result<std::string> WriteText(const Database& db, const WriteOptions& options = {});
// The same bytes in pieces, in file order, each ending at a line end; the body goes into pieces
// of about pieceBytes. For a reader of the lines of a large drawing, which then needs neither
// the room for the whole text in one piece nor its copies as that room grows.
HOST_API Result<std::vector<std::string>> WriteTextPieces(const Database& db,
                                                          const WriteOptions& options,
                                                          std::size_t pieceBytes);

}  // namespace host::dxf
