// The part tables of the gasket and the mating flange at a flanged connection: whether a
// connection type is flanged, the tables from the piping spec or from the per-type tables, and
// the spec-adjusted copies of part tables, written into a private folder of one call only.
// Main thread only.
#pragma once

#include "host/base/text.h"
#include "host/db/ids.h"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace tarvo::pipe {

// The entries of the piping spec for part class 4 and one size: the current spec's first, then
// those of "Z99"; per entry its MATERIAL, its NAME and its other key and value pairs.
struct SpecPartEntries {
    host::StringList materials;
    host::StringList names;
    std::vector<host::StringList> pairs;
};
// The entries of spec (may be empty: only "Z99") for the size.
SpecPartEntries ReadSpecPartEntries(const std::wstring& spec, double size);

// A folder made for one call under the temporary folder, holding that call's spec-adjusted
// table copies; it and only it is deleted with everything in it when the object goes.
class SpecCopyFolder {
public:
    SpecCopyFolder() = default;
    ~SpecCopyFolder();
    SpecCopyFolder(const SpecCopyFolder&) = delete;
    SpecCopyFolder& operator=(const SpecCopyFolder&) = delete;
    // The folder, made on first use; none when it cannot be made.
    std::optional<std::filesystem::path> Path();

private:
    std::optional<std::filesystem::path> m_path;
};

}  // namespace tarvo::pipe

// False for an empty type or one beginning with "-"; without <system>\CTYP.csv true exactly for
// "FF", "RF" and "RTJ"; else true when a field of that file equals the type.
bool PipeComn_IsFlangedConnType(const std::wstring& type);

// Copies the part table with the fourth field of each line whose first field is one of the keys
// replaced by the first comma field of that key's value (pairs: key, value, key, value ...), as
// "<name>&<n>.csv" with the first free n from 1 to 9999 in folder. False, and no copy, for an
// empty list, a table that cannot be read, a folder that cannot be made or written, and when no
// numbered name is free (no existing file is ever overwritten).
bool PipeComn_MakeSpecTableCopy(const std::wstring& table, std::wstring& copy,
                                const host::StringList& pairs, tarvo::pipe::SpecCopyFolder* folder);

// The table of the kind ("FLANGE", "GASKET") from the first usable spec entry whose table exists
// under the route-part index: its name with ".csv", or the path of its spec-adjusted copy when
// folder is given and a copy was made. False when no entry gives one.
bool PipeComn_FindSpecPartTable(const std::wstring& kind,
                                const tarvo::pipe::SpecPartEntries& spec, std::wstring& table,
                                tarvo::pipe::SpecCopyFolder* folder);

// The flange table for the type (null: the part's CTYP): the spec's, else the per-type table
// "FLANGE-<type>.csv"'s; false for a type that is not flanged or when no table exists.
bool PipeComn_FindFlangeTable(host::ObjectId part, const tarvo::pipe::SpecPartEntries& spec,
                              std::wstring& table, const std::wstring* type,
                              tarvo::pipe::SpecCopyFolder* folder);
// The gasket table likewise ("GASKET-<type>.csv"); without a given type the part's CTYP with its
// CGKT; a second field "1" (no gasket) gives false.
bool PipeComn_FindGasketTable(host::ObjectId part, const tarvo::pipe::SpecPartEntries& spec,
                              std::wstring& table, const std::wstring* type,
                              tarvo::pipe::SpecCopyFolder* folder);

// For a flanged type: the gasket table and then the flange table of the connection on the pipe
// (its S120 and the spec of its link record), each when found, appended to tables. True.
bool PipeComn_GetFlangeGasketTables(host::StringList& tables, host::ObjectId pipe,
                                    const std::wstring& type);

// The parts composite list "<system>\部品複合図.csv" of the kinds in order ("FLANGE", "VALVE",
// ...) on the pipe: per kind the part table name from the pipe's spec (its S120 and the spec of
// its link record, then "Z99"), else from the member table of the kind, else the kind itself,
// and between two kinds the gasket table of the first's CTYP when one is found. The part tables
// found are appended to tables when given. False when nothing was written.
bool PipeComn_WritePartsCompositeList(const host::StringList& kinds, host::ObjectId pipe,
                                      host::StringList* tables);

namespace tarvo::pipe {

// The path of the last parts composite list written (empty before), for the placement of a
// composite of spec parts.
std::wstring& PartsCompositeListPath();

}  // namespace tarvo::pipe
