/*
 * Builds each table's path from the configured folders, reads its lines and hands them to the
 * matching parser, with an unreadable file and one without usable rows both ending as an empty
 * list.
 */
#include "AddIn/KXEC/records/table_files.h"

#include "host/base/paths.h"

#include <utility>

namespace kxec {

std::vector<CircuitFigure> ReadCircuitFigures(const CircuitContext& context)
{
    const auto lines = ReadTableLines(host::NormalizePath(CustomFile(context, L"回路番号図形.csv")));
    return lines ? ParseFigureRows(*lines) : std::vector<CircuitFigure>{};
}

std::vector<PowerKind> ReadPowerKinds()
{
    // The empty sub places the file directly in the standard-parts folder.
    const auto lines = ReadTableLines(
        host::NormalizePath(FileInFolder(StandardPartsFolder(), L"", L"属性IDパラメータ.csv")));
    return lines ? ParsePowerKindRows(*lines) : std::vector<PowerKind>{};
}

host::StringList ReadPickList(const CircuitContext& context, std::wstring_view name)
{
    auto lines = ReadTableLines(host::NormalizePath(CustomFile(context, name)));
    return lines ? std::move(*lines) : host::StringList{};
}

}  // namespace kxec
