/*
 * Derives the pipe library's folders and files from two folder entries of the main settings file.
 * LibraryPathsFrom reads both and asks PipeTableIn for the pipe table's name, which comes from a
 * plain text scan of kx3denv.xml or a fixed default. SpecFileOf and PlantSpecOn read the settings
 * again at each call, so no value is kept between calls.
 */
#include "AddIn/KxPipeTool/app/library_paths.h"

#include "kxcomn/data/settings.h"

#include "host/base/paths.h"
#include "host/base/text.h"

#include <fstream>
#include <iterator>
#include <string_view>

namespace kxpipetool {

namespace {

namespace fs = std::filesystem;

constexpr char kDefaultPipeTable[] = "KX3D/pipe.csv";

std::wstring Folder(const std::wstring& mainSettingsFile, const wchar_t* key)
{
    return KxComn_GetEnv(mainSettingsFile.c_str(), L"環境設定", key);
}

// The value of attribute name in the element text, empty when it has none.
std::string AttributeOf(std::string_view element, std::string_view name)
{
    const std::string key = std::string(name) + "=\"";
    const std::size_t at = element.find(key);
    if (at == std::string_view::npos)
        return {};
    const std::size_t start = at + key.size();
    const std::size_t end = element.find('"', start);
    // A value without its closing quote counts as missing.
    return end == std::string_view::npos ? std::string()
                                         : std::string(element.substr(start, end - start));
}

}  // namespace

fs::path PipeTableIn(const fs::path& systemFolder)
{
    // A file that cannot be opened leaves the text empty, so the loop never runs and the default
    // table is returned.
    std::ifstream in(systemFolder / "kx3denv.xml", std::ios::binary);
    const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    for (std::size_t at = text.find("<file"); at != std::string::npos;
         at = text.find("<file", at + 1)) {
        const std::size_t end = text.find('>', at);
        if (end == std::string::npos)
            break;
        const std::string_view element(text.data() + at, end - at);
        if (AttributeOf(element, "name") != "pipe")
            continue;
        const std::string file = AttributeOf(element, "filename");
        // A name leaving the system folder is not the 3D view's table.
        if (!file.empty() && file.find("..") == std::string::npos && file.front() != '/')
            return host::ToPath(host::FromUtf8(file));
        // The first "pipe" entry decides. If its file name is empty or refused, later entries are
        // not tried and the default is used.
        break;
    }
    return fs::path(kDefaultPipeTable);
}

std::optional<LibraryPaths> LibraryPathsFrom(const std::wstring& mainSettingsFile)
{
    const std::wstring parts = Folder(mainSettingsFile, L"標準部品");
    const std::wstring system = Folder(mainSettingsFile, L"ｼｽﾃﾑ");
    // Checked before any path is built: with an empty parts folder the route would become
    // "\経路\配管", a folder at the root.
    if (parts.empty() || system.empty())
        return std::nullopt;
    const fs::path systemFolder = host::NormalizePath(system);
    LibraryPaths paths;
    paths.route = host::NormalizePath(parts + L"\\経路\\配管");
    paths.templateBase = systemFolder / "Custom" / host::ToPath(L"配管") / "KX";
    // PipeTableIn returns a path relative to the system folder, so it is joined here; the default
    // gives KX3D/pipe.csv below that folder.
    paths.pipeTable = systemFolder / PipeTableIn(systemFolder);
    return paths;
}

fs::path SpecFileOf(const std::wstring& mainSettingsFile, const std::wstring& category)
{
    return host::NormalizePath(Folder(mainSettingsFile, L"ｼｽﾃﾑ") + L"\\スペック") /
           host::ToPath(category + L".spec");
}

bool PlantSpecOn(const std::wstring& mainSettingsFile)
{
    return KxComn_GetEnv(mainSettingsFile.c_str(), L"ｵﾌﾟｼｮﾝ", L"PLANT_SPEC").find(L"ON") !=
           std::wstring::npos;
}

}  // namespace kxpipetool
