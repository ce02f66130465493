/*
 * Decides from two host variables and the layout's viewport list whether a command can work inside
 * a viewport, and enters one only when there is no choice to make. The tests run from the cheapest
 * to the viewport count, and Refuse returns false so that a test can show its message and leave in
 * one statement.
 */
#include "AddIn/KXWater/app/water_space.h"

#include "host/db/entities/viewport.h"
#include "host/db/open.h"
#include "host/editor/layout_manager.h"
#include "host/editor/layout_spaces.h"
#include "host/editor/sysvars.h"
#include "host/ui/dialogs.h"
#include "host/ui/frame_window.h"

namespace kxwater {

namespace {

bool Refuse(const wchar_t* text)
{
    (void)host::ShowMessageBox(host::MainWindow(), text, L"", host::MessageBoxButtons::Ok,
                               host::MessageBoxIcon::Error);
    return false;
}

}  // namespace

bool Water_EnsureViewportModelSpace()
{
    if (host::GetVarInt(L"TILEMODE") != 0)
        return Refuse(L"レイアウト上で実行してください。");
    const int current = host::GetVarInt(L"CVPORT");
    // Already inside a floating viewport: the user's choice stands, however many others the layout
    // has.
    if (current >= 2)
        return true;
    if (current < 1)
        return Refuse(L"レイアウトに失敗しました。");
    if (host::CurrentLayoutId().IsNull())
        return Refuse(L"レイアウト上で実行してください。");
    // The layout's list holds its own paper-space viewport as well: count the floating ones.
    int floating = 0;
    // Number 1 is the layout's own view, so viewports numbered 1, 2 and 3 count as two and the
    // user has to choose.
    for (host::ObjectId id : host::LayoutViewports())
        if (auto viewport = host::OpenForRead<host::Viewport>(id);
            viewport && viewport->Number() != 1)
            ++floating;
    if (floating == 0)
        return Refuse(L"ビューポートがありません。");
    if (floating > 1)
        return Refuse(L"ビューポートを選択してください。");
    return host::EnterFloatingModelSpace() == host::Status::Ok;
}

}  // namespace kxwater
