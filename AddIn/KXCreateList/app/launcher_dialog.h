// The launcher dialog "表作成" (template 200): four buttons, each closing the dialog and then
// sending one table command by name; the close box and Esc send nothing. The launcher knows
// the commands by their names only.
#pragma once

#include "host/ui/dialog.h"

namespace kxcreatelist {

// The buttons in tab order and the command each sends.
struct LauncherButton {
    int id;
    const wchar_t* caption;
    const wchar_t* command;
};
inline constexpr LauncherButton kLauncherButtons[] = {
    {201, L"衛生器具表", L"KX_EQPLIST"},
    {202, L"制気口リスト", L"KX_AIN_SEIKILIST"},
    {203, L"照明器具表", L"KX_LIGTH_NUM"},
    {204, L"電気シンボル表", L"KX_LGTLIST"},
};

host::DialogTemplate LauncherTemplate();

class KXCreateListDlg final : public host::Dialog {
public:
    explicit KXCreateListDlg(host::Window* parent);
    ~KXCreateListDlg() override;

    host::LResult OnMessage(host::Message& m) override;
};

// KX_CREATELIST: shows the dialog modally under the main window with this add-in's resources.
void CreateListCommand();

}  // namespace kxcreatelist
