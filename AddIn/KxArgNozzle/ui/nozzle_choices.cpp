#include "AddIn/KxArgNozzle/ui/nozzle_choices.h"

#include "AddIn/KxArgNozzle/records/part_files.h"
#include "kxcomn/data/part_attribute_files.h"

#include "host/base/paths.h"
#include "host/base/text.h"

#include <algorithm>
#include <system_error>

namespace kxnozzle {

namespace {

constexpr int kKindColumn = 1;
constexpr int kStandardColumn = 2;
constexpr int kSizeColumn = 3;

std::vector<std::wstring> SortedCaseless(std::vector<std::wstring> names)
{
    std::stable_sort(names.begin(), names.end(), [](const std::wstring& a, const std::wstring& b) {
        return host::CompareCaseless(a, b) < 0;
    });
    return names;
}

std::vector<std::wstring> NamesIn(const std::filesystem::path& folder, bool folders,
                                  const std::wstring& extension)
{
    std::vector<std::wstring> names;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        if (entry.is_directory(error) != folders)
            continue;
        const std::wstring name = host::PathToText(entry.path().filename());
        if (folders || host::EqualCaseless(host::PathToText(entry.path().extension()), extension))
            names.push_back(name);
    }
    return SortedCaseless(std::move(names));
}

}  // namespace

std::vector<std::wstring> SubFolders(const std::filesystem::path& folder)
{
    return NamesIn(folder, true, L"");
}

std::filesystem::path NozzleFolder(const NozzleSettings& settings)
{
    return host::NormalizePath(settings.routePartsIndex + settings.nozzlePartsIndex);
}

std::wstring PartDefinitionIn(const std::filesystem::path& standardFolder)
{
    const std::vector<std::wstring> definitions = NamesIn(standardFolder, false, L".csv");
    if (definitions.empty())
        return {};
    return host::PathToText(standardFolder / host::NormalizePath(definitions.front()));
}

std::vector<std::wstring> StandardSizes(const NozzleSettings& settings,
                                        const std::filesystem::path& standardFolder)
{
    const std::wstring definition = PartDefinitionIn(standardFolder);
    if (definition.empty())
        return {};
    const auto sdnm = kxcomn::PartDrawingNameOf(definition, L"SDNM");
    if (!sdnm || sdnm->empty())
        return {};
    const PartLocation location = PartLocationOfSdnm(*sdnm);
    return OfferedSizes(host::NormalizePath(settings.routePartsIndex + location.folder),
                        location.prefix);
}

std::vector<std::wstring> ChoicesOf(int column, const NozzleCells& row,
                                    const NozzleSettings& settings,
                                    const std::vector<std::wstring>& pipeSystems)
{
    if (settings.nozzlePartsIndex.empty() || settings.specFolder.empty())
        return {};
    const std::filesystem::path nozzles = NozzleFolder(settings);
    switch (column) {
        case kKindColumn:
            return SubFolders(nozzles);
        case kStandardColumn:
            if (row[kKindColumn].empty())
                return {};
            return SubFolders(nozzles / host::NormalizePath(row[kKindColumn]));
        case kSizeColumn:
            if (row[kKindColumn].empty() || row[kStandardColumn].empty())
                return {};
            return SizeItems(
                StandardSizes(settings, nozzles / host::NormalizePath(row[kKindColumn]) /
                                            host::NormalizePath(row[kStandardColumn])));
        case column::kView:
            return {L"", L"U", L"D"};
        case column::kSpec:
            return SpecItems(pipeSystems, settings.specFolder);
        default:
            return {};
    }
}

}  // namespace kxnozzle
