/*
 * Derives folders and project files from settings by joining text; nothing here looks whether a
 * path exists. The main settings file gives the system folder, that gives KxConfig.ini or the
 * Custom folder, and from these comes the store in which ProjectFilePath places a name. An unknown
 * folder travels along this chain as an empty text, and each step tests for it before joining.
 */
#include "AddIn/KXProject/project/project_paths.h"

#include "AddIn/KXProject/app/project_texts.h"
#include "AddIn/shared/frame_state.h"

#include "host/base/profile.h"

namespace kxproject {

namespace {

constexpr wchar_t kRvm[] = L"RVM";
constexpr wchar_t kMv[] = L"モルヴァン";

std::wstring MainSetting(std::wstring_view section, std::wstring_view key)
{
    const std::wstring& file = kxaddin::State().settingsFile;
    return file.empty() ? std::wstring() : host::ReadProfileString(file, section, key, L"");
}

std::size_t LastSeparator(std::wstring_view path)
{
    return path.find_last_of(L"\\/");
}

}  // namespace

Variant CurrentVariant()
{
    // The comparison is exact, so "rvm" in small letters counts as Standard.
    const std::wstring name = MainSetting(L"CUSTOM", L"CUSTOMNAME");
    if (name == kRvm)
        return Variant::Rvm;
    if (name == kMv)
        return Variant::Mv;
    return Variant::Standard;
}

std::wstring SystemFolder()
{
    return MainSetting(ProjectText(text::kEnvironment), ProjectText(text::kSystemKey));
}

std::wstring PartsFolder()
{
    return MainSetting(ProjectText(text::kEnvironment), ProjectText(text::kPartsKey));
}

std::wstring JoinPath(std::wstring_view folder, std::wstring_view name)
{
    std::wstring path(folder);
    // An empty folder also gets the separator, which makes "\name", a path from the drive's root;
    // callers therefore test for an empty folder first.
    if (path.empty() || (path.back() != L'\\' && path.back() != L'/'))
        path += L'\\';
    return path + std::wstring(name);
}

std::wstring ConfigFile()
{
    const std::wstring system = SystemFolder();
    return system.empty() ? std::wstring() : JoinPath(system, L"KxConfig.ini");
}

std::wstring StoreFolder(Variant variant)
{
    // RVM needs only the system folder, so its store is known even when KxConfig.ini names none.
    if (variant == Variant::Rvm) {
        const std::wstring system = SystemFolder();
        return system.empty() ? std::wstring() : JoinPath(system, L"Custom");
    }
    const std::wstring config = ConfigFile();
    if (config.empty())
        return {};
    return host::ReadProfileString(config, ProjectText(text::kMenuCaption),
                                   ProjectText(text::kStoreKey), L"");
}

bool IsPlainName(std::wstring_view name)
{
    // A separator, a colon or ".." would let the joined path leave the store's folder.
    return !name.empty() && name != L"." && name != L".." &&
           name.find_first_of(L"\\/:") == std::wstring_view::npos;
}

std::wstring ProjectFilePath(std::wstring_view store, std::wstring_view name, Variant variant)
{
    if (store.empty() || !IsPlainName(name))
        return {};
    if (variant == Variant::Rvm)
        return JoinPath(JoinPath(store, name), L"RVM.prj");
    return JoinPath(store, std::wstring(name) + L".prj");
}

std::wstring ProjectFileOf(std::wstring_view name)
{
    const Variant variant = CurrentVariant();
    return ProjectFilePath(StoreFolder(variant), name, variant);
}

std::wstring ProjectNameOfFile(std::wstring_view file, Variant variant)
{
    // For RVM, "D:\Store\A\RVM.prj" is cut to "D:\Store\A" and then to "A"; a bare file name has
    // no folder and gives an empty text. Otherwise "D:\Store\A.B.prj" gives "A.B", since only the
    // last dot ends the name, and a name without a dot stays whole.
    const std::size_t slash = LastSeparator(file);
    if (variant == Variant::Rvm) {
        if (slash == std::wstring_view::npos)
            return {};
        const std::wstring_view folder = file.substr(0, slash);
        const std::size_t parent = LastSeparator(folder);
        return std::wstring(parent == std::wstring_view::npos ? folder : folder.substr(parent + 1));
    }
    const std::wstring_view name = slash == std::wstring_view::npos ? file : file.substr(slash + 1);
    return std::wstring(name.substr(0, name.rfind(L'.')));
}

}  // namespace kxproject
