#include "AddIn/KXGenTaniDlg/rooms/room_objects.h"

#include "AddIn/KXGenTaniDlg/app/strings.h"
#include "AddIn/KXGenTaniDlg/records/gentani_bar.h"

#include "hostutil/files_core.h"

namespace gentani {

namespace {

constexpr wchar_t kProxyKey[] = L"ﾌﾟﾛｷｼ";

std::wstring SettingsValue(const std::wstring& key)
{
    return hostutil::ReadEnvText(MainSettingsFile(), LoadText(res::kSettingsSection), key)
        .value_or(std::wstring());
}

}  // namespace

std::wstring ProxyTablePath()
{
    return kxaddin::ProxyTablePath(SettingsValue(LoadText(res::kSystemFolderKey)),
                                   SettingsValue(kProxyKey));
}

std::optional<std::vector<ProxyKindRow>> ReadProxyKindRows()
{
    return kxaddin::ReadProxyKindRows(ProxyTablePath());
}

}  // namespace gentani
