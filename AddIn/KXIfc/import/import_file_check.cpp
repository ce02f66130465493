/*
 * Reads the picked file from disk and runs the host's IFC reader over its bytes purely as a test:
 * the objects are counted for the timing message and then dropped, and the caller gets an error
 * text or nothing.
 */
#include "AddIn/KXIfc/import/import_file_check.h"

#include "host/base/atomic_file.h"
#include "host/base/format.h"
#include "host/base/paths.h"
#include "host/editor/command_line.h"
#include "host/editor/host_commands/ifc_import_reader.h"

#include <chrono>

namespace kxifc {

std::optional<std::wstring> IfcFileProblem(const std::wstring& pickedFile)
{
    const auto start = std::chrono::steady_clock::now();
    auto bytes = host::ReadFileBytes(host::NormalizePath(pickedFile));
    if (!bytes)
        return bytes.error().message;  // names the file: "not found", "is a folder", ...
    auto read = host::commands::ReadIfcImportObjects(*bytes);
    // The reader is given bytes without a path, so the file's name is put in front of its message
    // here.
    if (!read)
        return pickedFile + L": " + read.error().message;
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
    host::Print(host::Format(
        L"\nThe IFC file was read into the model in %.4f s (%zu bytes, %zu objects).\n",
        took.count(), bytes->size(), read->size()));
    return std::nullopt;
}

}  // namespace kxifc
