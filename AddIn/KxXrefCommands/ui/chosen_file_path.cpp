/*
 * Turns a relative path into a full one against the current folder and hands back other paths, or
 * one that cannot be resolved, unchanged.
 */
#include "AddIn/KxXrefCommands/ui/chosen_file_path.h"

#include "host/base/paths.h"

#include <filesystem>

namespace kxxref {

std::wstring ChosenFilePath(std::wstring_view path)
{
    if (path.empty() || !host::SplitPath(path).drive.empty())
        return std::wstring(path);
    const std::filesystem::path real = host::NormalizePath(path);
    if (real.is_absolute())
        return std::wstring(path);
    std::error_code error;
    const std::filesystem::path full = std::filesystem::absolute(real, error);
    return error ? std::wstring(path) : host::PathToText(full);
}

}  // namespace kxxref
