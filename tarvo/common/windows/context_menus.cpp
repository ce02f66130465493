// The context menus and the reading of menu files.
#include "tarvo/common/windows/context_menus.h"

#include "tarvo/common/resources.h"
#include "tarvo/common/settings_access.h"

#include "kxcomn/data/tables.h"

#include "host/base/paths.h"
#include "host/editor/sysvars.h"
#include "host/ui/icon.h"

namespace tarvo {

std::wstring MenuFolder()
{
    return ReadSetting(LoadText(res::kEnvironmentSection), L"ﾒﾆｭｰ");
}

std::vector<host::StringList> ReadMenuTable(const std::wstring& path)
{
    auto rows = kxcomn::ReadTable(path, 0, kxcomn::ColumnSelection(), L'|');
    return rows ? std::move(*rows) : std::vector<host::StringList>();
}

DefaultMenuLook& DefaultMenuStyle()
{
    static DefaultMenuLook look;
    return look;
}

std::optional<host::Bitmap> LoadMenuIcon(const std::wstring& file)
{
    if (file.empty())
        return std::nullopt;
    const host::IconHandle icon =
        host::ExtractIconFromFile(host::PathToText(host::PathArg(JoinPath(MenuFolder(), file)).Resolve()));
    if (icon == host::kNoIcon || icon == host::kNotAnIconSource)
        return std::nullopt;
    std::optional<host::Bitmap> image;
    if (const host::Bitmap* bitmap = host::IconImage(icon))
        image = *bitmap;
    (void)host::DestroyIcon(icon);
    return image;
}

void ClearInputHistoryBit()
{
    const int mode = host::GetVarInt(L"INPUTHISTORYMODE");
    if ((mode & 2) != 0)
        (void)host::SetVarInt(L"INPUTHISTORYMODE", mode & ~2);
}

}  // namespace tarvo
