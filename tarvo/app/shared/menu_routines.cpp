// Menu command look-up in Kxce.mni.
#include "tarvo/app/shared/menu_routines.h"

#include "kxcomn/data/tables.h"
#include "tarvo/common/settings_access.h"

#include "host/base/format.h"
#include "host/base/numbers.h"
#include "host/base/text.h"

namespace {

constexpr wchar_t kMenuTable[] = L"\\メニュー\\Kxce.mni";  // 287
constexpr wchar_t kIconPath[] = L"%s\\メニュー\\%s";       // 288
constexpr wchar_t kIconSizeOption[] = L"ｱｲｺﾝ";             // 289
constexpr int kDefaultIconSize = 32;

}  // namespace

int KxceComn_FindMenuItem(const std::wstring& command, std::wstring& caption,
                          std::wstring& iconPath, std::wstring& text)
{
    const std::wstring system = tarvo::SystemFolder();
    const auto rows = kxcomn::ReadTable(system + kMenuTable, 0, kxcomn::ColumnSelection(), L'|');
    if (!rows)
        return -1;
    for (const host::StringList& row : *rows) {
        if (row.size() < 4 || host::CompareCaseless(row[0], command) != 0)
            continue;
        caption = row[1];
        text = row[2];
        iconPath = host::Format(kIconPath, system, row[3]);
        const std::wstring size = tarvo::ReadOption(kIconSizeOption);
        return size.empty() ? kDefaultIconSize : host::WtoI(size);
    }
    return -1;
}
