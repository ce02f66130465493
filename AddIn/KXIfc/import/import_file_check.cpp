#include "AddIn/KXIfc/import/import_file_check.h"

#include "host/base/atomic_file.h"
#include "host/base/paths.h"
#include "host/editor/host_commands/ifc_import_reader.h"

namespace kxifc {

std::optional<std::wstring> IfcFileProblem(const std::wstring& pickedFile)
{
    auto bytes = host::ReadFileBytes(host::NormalizePath(pickedFile));
    if (!bytes)
        return bytes.error().message;  // names the file: "not found", "is a folder", ...
    auto read = host::commands::ReadIfcImportObjects(*bytes);
    if (!read)
        return pickedFile + L": " + read.error().message;
    return std::nullopt;
}

}  // namespace kxifc
