#include "AddIn/KXPlotImage/plot/printer_setup.h"

#include "AddIn/KXPlotImage/plot/plot_image_state.h"

#include "host/base/key_store.h"
#include "host/base/paths.h"
#include "host/editor/plot_devices.h"
#include "host/ui/dialogs.h"

#include <vector>

namespace kxplot {

namespace printer_setup_local {

constexpr wchar_t kTwoFullWidthSpaces[] = L"　　";

void WarnPrinterSetup(const std::wstring& text)
{
    (void)host::ShowMessageBox({}, text, L"", host::MessageBoxButtons::Ok,
                               host::MessageBoxIcon::Warning);
}

std::optional<std::wstring> RegistryText(const std::wstring& key, const std::wstring& name)
{
    return host::KeyStore::Get().ReadString(host::KeyHive::CurrentUser, key, name);
}

// A name the add-in may look up and copy as one file of a folder.
bool IsBareFileName(const std::wstring& name)
{
    return !name.empty() && name.find_first_of(L"\\/:") == std::wstring::npos &&
           name.find(L"..") == std::wstring::npos;
}

bool FileThere(const std::wstring& path)
{
    return host::IsRegularFile(path);
}

struct CopyPair {
    std::wstring from, to;
};

std::wstring MissingMessage(const wchar_t* heading, const host::StringList& names, const wchar_t* lead)
{
    std::wstring text = heading;
    for (const std::wstring& name : names)
        text += lead + name + kTwoFullWidthSpaces;
    return text;
}

bool CopyAll(const std::vector<CopyPair>& copies, const wchar_t* failure)
{
    for (const CopyPair& copy : copies)
        if (host::CopyFileTo(copy.from, copy.to, true) != host::Status::Ok) {
            WarnPrinterSetup(failure);
            return false;
        }
    return true;
}

}  // namespace printer_setup_local
using namespace printer_setup_local;

std::wstring ExpandPrinterFolder(const std::wstring& folder, const std::wstring& userProfile)
{
    std::wstring text = folder;
    if (text.size() >= 13 && text.compare(1, 11, L"USERPROFILE") == 0)
        text = userProfile + text.substr(13);
    if (text.empty() || (text.back() != L'\\' && text.back() != L'/'))
        text += L'\\';
    return text;
}

std::optional<PrinterFolders> ReadPrinterFolders()
{
    const std::wstring userProfile = host::UserProfileFolder();
    const std::wstring key = host::ReleaseKeyPath();  // the release from ACADVER
    const auto release = RegistryText(key, L"CurVer");
    if (!release)
        return std::nullopt;
    const std::wstring profiles = key + L"\\" + *release + L"\\Profiles";
    const auto profile = RegistryText(profiles, L"");
    if (!profile)
        return std::nullopt;
    const std::wstring general = profiles + L"\\" + *profile + L"\\General";
    const auto config = RegistryText(general, L"PrinterConfigDir");
    const auto description = RegistryText(general, L"PrinterDescDir");
    const auto styles = RegistryText(general, L"PrinterStyleSheetDir");
    if (!config || !description || !styles)
        return std::nullopt;
    return PrinterFolders{ExpandPrinterFolder(*config, userProfile),
                          ExpandPrinterFolder(*description, userProfile),
                          ExpandPrinterFolder(*styles, userProfile)};
}

bool SetUpPlotterConfigurations(const host::StringList& formatNames, const PrinterFolders& folders,
                                const std::wstring& systemFolder)
{
    const std::wstring sources = systemFolder + L"\\Custom\\Plotters\\";
    host::StringList unset;
    std::vector<CopyPair> copies;
    for (const std::wstring& name : formatNames) {
        if (IsBareFileName(name) && FileThere(folders.config + name + L".pc3") &&
            FileThere(folders.description + name + L".pmp"))
            continue;
        const std::wstring configSource = sources + name + L".pc3";
        const std::wstring descriptionSource = sources + L"PMP Files\\" + name + L".pmp";
        if (!IsBareFileName(name) || !FileThere(configSource) || !FileThere(descriptionSource)) {
            unset.push_back(name);
            continue;
        }
        copies.push_back({configSource, folders.config + name + L".pc3"});
        copies.push_back({descriptionSource, folders.description + name + L".pmp"});
    }
    if (!unset.empty()) {
        WarnPrinterSetup(MissingMessage(L"下記のプロッタ環境設定ファイルがセットアップされていません。　\n", unset, L"\n "));
        return false;
    }
    return CopyAll(copies, L"プロッタ環境設定ファイルのセットアップに失敗しました。　");
}

bool SetUpPlotStyleTables(const host::StringList& styleNames, const PrinterFolders& folders,
                          const std::wstring& systemFolder)
{
    constexpr wchar_t kHeading[] = L"下記の印刷スタイルテーブルがセットアップされていません。　\n";
    const std::wstring sources = systemFolder + L"\\Custom\\Plot Styles\\";
    host::StringList tables, unset;
    std::vector<CopyPair> copies;
    for (const std::wstring& name : styleNames) {
        if (IsDefaultStyleName(name))
            continue;
        tables.push_back(name);
        if (IsBareFileName(name) && FileThere(folders.styles + name))
            continue;
        if (!IsBareFileName(name) || !FileThere(sources + name)) {
            unset.push_back(name);
            continue;
        }
        copies.push_back({sources + name, folders.styles + name});
    }
    if (!unset.empty()) {
        WarnPrinterSetup(MissingMessage(kHeading, unset, L"\n "));
        return false;
    }
    if (!CopyAll(copies, L"印刷スタイルテーブルのセットアップに失敗しました。　"))
        return false;
    host::StringList stillMissing;
    for (const std::wstring& name : tables)
        if (!FileThere(folders.styles + name))
            stillMissing.push_back(name);
    if (!stillMissing.empty()) {
        WarnPrinterSetup(MissingMessage(kHeading, stillMissing, L"\n  "));
        return false;
    }
    return true;
}

}  // namespace kxplot
