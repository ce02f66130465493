#include "AddIn/KxSupport/app/support_command.h"

#include "AddIn/KxSupport/app/support_mode.h"
#include "AddIn/KxSupport/defs/text_fields.h"
#include "AddIn/shared/main_plugin_binder.h"
#include "kxcomn/data/settings.h"

#include "host/editor/command_line.h"

namespace kxsupport {

namespace {

std::wstring PipeSupportOption()
{
    std::wstring file;
    if (!kxaddin::MainIniFile(file) || file.empty())
        return {};
    return KxComn_GetEnv(file.c_str(), L"ｵﾌﾟｼｮﾝ", L"PIPE_SUPPORT");
}

std::wstring CustomerName()
{
    std::wstring name;
    if (!kxaddin::MainConfigData(L"Custom", L"CustomName", name))
        return {};
    return name;
}

}  // namespace

bool SupportsEnabled()
{
    return PipeSupportOption() == L"ON" || Trimmed(CustomerName()) == L"RVM";
}

void Support_Command()
{
    RefreshModeTexts();
    if (!SupportsEnabled())
        return;
    // The placement loop (models, dialog, route picks) is the next step of this add-in.
    host::PrintF(L"\nKX_SUPPORT: the support placement loop is not available yet\n");
}

}  // namespace kxsupport
