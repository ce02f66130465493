/*
 * Turns settings-file entries into a ToolOptions value, which the load stores in the shared object
 * behind LoadedOptions.
 */
#include "AddIn/KXToolAddIn/app/tool_options.h"

#include "host/base/profile.h"

namespace kxtool {

namespace {
constexpr int kTooltipsOn = 2;
}  // namespace

ToolOptions ReadToolOptions(const std::wstring& settingsFile)
{
    ToolOptions options;
    // Without a settings path nothing is read, yet tooltips are switched on here because the
    // struct's own default is 0.
    if (settingsFile.empty()) {
        options.dynamicTooltip = kTooltipsOn;
        return options;
    }
    // DXFDRAW must equal "ON" exactly, while EXATTRIBUTE below needs only to begin with it: "ON,1"
    // counts there but not here.
    options.dxfDraw = host::ReadProfileString(settingsFile, L"環境設定", L"DXFDRAW", L"") == L"ON";
    options.routeLayerFile = host::ReadProfileString(settingsFile, L"環境設定", L"経路画層", L"");
    options.exAttribute =
        host::ReadProfileString(settingsFile, L"ｵﾌﾟｼｮﾝ", L"EXATTRIBUTE", L"").starts_with(L"ON");
    options.singleLineEquipment =
        host::ReadProfileString(settingsFile, L"環境設定", L"単線機器", L"");
    // Only an explicit "OFF" switches them off.
    options.dynamicTooltip =
        host::ReadProfileString(settingsFile, L"ｵﾌﾟｼｮﾝ", L"DYNAMIC_TOOLTIP", L"") == L"OFF"
            ? 0
            : kTooltipsOn;
    return options;
}

ToolOptions& LoadedOptions()
{
    static ToolOptions options;
    return options;
}

}  // namespace kxtool
