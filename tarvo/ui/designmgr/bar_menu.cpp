// The main dialog bar's pop-up menu.
#include "tarvo/ui/designmgr/bar_menu.h"

#include "tarvo/ui/designmgr/list_file.h"

#include "hostutil/commands.h"
#include "kxcomn/data/settings.h"

#include "host/base/modules.h"
#include "host/ui/icon.h"
#include "host/ui/menu.h"
#include "host/ui/menu_kit.h"

#include <array>

namespace tarvo::ui {
namespace {

constexpr wchar_t kViewAddIn[] = L"Kx3dView.arx";
constexpr wchar_t kToolAddIn[] = L"KXToolAddIn.arx";
constexpr wchar_t kMenuFileName[] = L"\\BarMenu.mni";

constexpr int kRealTimeItem = 1;
constexpr int kSingleClickItem = 2;
constexpr int kToolTipItem = 3;
constexpr int kFirstCommandItem = 4;
constexpr int kFirstFileRowItem = 5;

// The built-in editing commands, by item id; an empty command calls the quick selection.
struct BuiltInItem {
    int id;
    const wchar_t* text;
    const wchar_t* command;
};
constexpr std::array<BuiltInItem, 10> kBuiltInItems{{
    {4, L"高さ変更", L"KX_EDIT_AUTOHIGHT"},
    {5, L"ｻｲｽﾞ変更", L"KX_EDIT_AUTOSIZE"},
    {6, L"高さ記入", L"KX_EDIT_ANNOFL"},
    {7, L"ｻｲｽﾞ記入", L"KX_EDIT_ANNOSIZE"},
    {8, L"ｸｲｯｸ選択", L""},
    {9, L"属性値記入", L"TOOL_PLACE_ATT"},
    {10, L"作図線", L"KX_PLOT_GUIDELINE"},
    {11, L"一括移動", L"KX_LUMP_MOVE"},
    {12, L"機器回転", L"TOOL_KK_ROTATE"},
    {13, L"注記、経路記号削除", L"KX_BLOCKIN_ERASE"},
}};

// The add-ins' functions the menu uses; the first four must all be there.
struct AddInCalls {
    bool (*realTime)() = nullptr;
    void (*setRealTime)(bool) = nullptr;
    int (*singleClick)() = nullptr;
    void (*setSingleClick)(int) = nullptr;
    int (*toolTipsShown)() = nullptr;
    int (*quickSelect)() = nullptr;
};

std::optional<AddInCalls> FindAddInCalls()
{
    AddInCalls calls;
    calls.realTime = host::FindLoadedExportAs<bool (*)()>(kViewAddIn, "kx3DRealTime");
    calls.setRealTime = host::FindLoadedExportAs<void (*)(bool)>(kViewAddIn, "setkx3DRealTime");
    calls.singleClick = host::FindLoadedExportAs<int (*)()>(kToolAddIn, "getToolAddInDClick");
    calls.setSingleClick =
        host::FindLoadedExportAs<void (*)(int)>(kToolAddIn, "setToolAddInDClick");
    if (calls.realTime == nullptr || calls.setRealTime == nullptr ||
        calls.singleClick == nullptr || calls.setSingleClick == nullptr)
        return std::nullopt;
    calls.toolTipsShown = host::FindLoadedExportAs<int (*)()>(kToolAddIn, "getToolTip_Disp");
    calls.quickSelect = host::FindLoadedExportAs<int (*)()>(kToolAddIn, "ToolQuickSelect");
    return calls;
}

// Sent as the menu's commands are: a running command cancelled first, the drawing not
// activated, carried out even when the drawing is not the active one.
void SendMenuCommand(const std::wstring& command)
{
    (void)ApiComn_sendCommand(command.c_str(), true, false, true);
}

}  // namespace

std::wstring BarMenuFile()
{
    std::wstring folder = KxComn_GetEnv(KXCE_INIFILE.c_str(), L"環境設定", L"ﾒﾆｭｰ");
    while (!folder.empty() && (folder.back() == L'\\' || folder.back() == L'/'))
        folder.pop_back();
    return folder.empty() ? std::wstring() : folder + kMenuFileName;
}

std::optional<std::vector<host::StringList>> BarMenuRows(const std::wstring& file)
{
    auto rows = ReadListRows(file);
    if (!rows)
        return std::nullopt;
    std::vector<host::StringList> kept;
    for (host::StringList& row : *rows)
        if (row.size() >= 2)
            kept.push_back(std::move(row));
    if (kept.empty())
        return std::nullopt;
    return kept;
}

void ShowDialogBarMenu(host::WindowHandle owner, host::PointPx at)
{
    const std::optional<AddInCalls> calls = FindAddInCalls();
    if (!calls)
        return;
    const bool realTime = calls->realTime();
    const bool singleClick = calls->singleClick() != 0;
    const bool toolTips = calls->toolTipsShown != nullptr && calls->toolTipsShown() != 0;

    host::TitledMenu menu;
    // The items from 4 on show the host program's first icon when its resources hold one.
    const host::IconHandle programIcon = host::LoadIconResource(host::ProgramModule(), 1);
    const host::Bitmap* icon = host::IconImage(programIcon);
    (void)menu.AddItem(kRealTimeItem, L"3Dﾘｱﾙﾀｲﾑ", realTime ? host::kMenuChecked : 0u);
    (void)menu.AddItem(kSingleClickItem, L"ｼﾝｸﾞﾙｸﾘｯｸ", singleClick ? host::kMenuChecked : 0u);
    (void)menu.AddItem(kToolTipItem, L"属性表記", toolTips ? host::kMenuChecked : 0u);
    const auto rows = BarMenuRows(BarMenuFile());
    if (rows) {
        (void)menu.AddItem(kFirstCommandItem, L"ｸｲｯｸ選択", 0, icon);
        for (std::size_t i = 0; i < rows->size(); ++i)
            (void)menu.AddItem(kFirstFileRowItem + static_cast<int>(i), (*rows)[i][1], 0, icon);
    } else {
        for (const BuiltInItem& item : kBuiltInItems)
            (void)menu.AddItem(item.id, item.text, 0, icon);
    }
    const int chosen =
        menu.Track(at, owner, host::kTrackRightButton | host::kTrackReturnCommand);
    if (programIcon != host::kNoIcon)
        (void)host::DestroyIcon(programIcon);
    switch (chosen) {
        case 0:
            return;
        case kRealTimeItem:
            calls->setRealTime(!realTime);
            return;
        case kSingleClickItem:
            calls->setSingleClick(singleClick ? 0 : 1);
            return;
        case kToolTipItem:
            SendMenuCommand(toolTips ? L"KX_TOLL_TIP_OFF" : L"KX_TOLL_TIP_ON");
            return;
        default:
            break;
    }
    const auto quickSelect = [&] {
        if (calls->quickSelect != nullptr)
            calls->quickSelect();
    };
    if (rows) {
        if (chosen == kFirstCommandItem) {
            quickSelect();
        } else if (const int row = chosen - kFirstFileRowItem;
                   row >= 0 && row < static_cast<int>(rows->size())) {
            SendMenuCommand((*rows)[static_cast<std::size_t>(row)][0]);
        }
        return;
    }
    for (const BuiltInItem& item : kBuiltInItems) {
        if (item.id != chosen)
            continue;
        if (*item.command == L'\0')
            quickSelect();
        else
            SendMenuCommand(item.command);
    }
}

}  // namespace tarvo::ui
