#include "AddIn/KXGenTaniDlg/app/pane_commands.h"

#include "AddIn/KXGenTaniDlg/app/strings.h"
#include "AddIn/KXGenTaniDlg/records/gentani_bar.h"
#include "AddIn/KXGenTaniDlg/ui/bar_window.h"
#include "AddIn/KXGenTaniDlg/ui/dock_part_wnd.h"

#include "host/db/entities/mtext.h"
#include "host/db/entities/text.h"
#include "host/db/open.h"
#include "host/editor/prompts.h"

namespace gentani {

void OpenPartsPane()
{
    OpenUnitRatePane();
}

void InitBar()
{
    if (CGentaniBarWnd* bar = CurrentBar()) {
        bar->InitUseCombos();
        bar->RefreshPreviewList();
    }
}

host::Status PickRoomNameText(std::wstring& text)
{
    const host::PromptOptions options{.prompt = LoadText(res::kPickTextPrompt)};
    for (;;) {
        const host::Answer<host::NestedPick> pick = host::PickNested(options);
        if (pick.status == host::Status::Cancel)
            return host::Status::Cancel;
        if (pick.status != host::Status::Normal)
            continue;
        if (auto single = host::OpenForRead<host::Text>(pick.value.entity)) {
            text = single->TextString();
            return host::Status::Normal;
        }
        if (auto multi = host::OpenForRead<host::MText>(pick.value.entity)) {
            text = multi->PlainText();
            return host::Status::Normal;
        }
    }
}

void TakeRoomName()
{
    std::wstring name;
    if (PickRoomNameText(name) != host::Status::Normal)
        return;
    GentaniBar().m_roomName = name;
    if (CGentaniBarWnd* bar = CurrentBar())
        (void)bar->Control(bar_id::kRoomName).SetText(name);
}

}  // namespace gentani
