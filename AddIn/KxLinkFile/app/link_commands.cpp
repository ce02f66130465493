#include "AddIn/KxLinkFile/app/link_commands.h"

#include "AddIn/KxLinkFile/app/link_state.h"
#include "AddIn/KxLinkFile/dialogs/launcher_dialog.h"
#include "AddIn/KxLinkFile/dialogs/link_file_dialog.h"
#include "AddIn/KxLinkFile/links/link_marks.h"
#include "AddIn/KxLinkFile/links/link_record.h"
#include "AddIn/KxLinkFile/open/link_open.h"
#include "AddIn/shared/frame_state.h"
#include "hostutil/commands_core.h"

#include "host/base/resources.h"
#include "host/editor/command_line.h"
#include "host/editor/document.h"
#include "host/editor/document_manager.h"
#include "host/editor/prompts.h"
#include "host/editor/selection.h"
#include "host/ui/message.h"
#include "host/ui/messages.h"

namespace kxlinkfile {

namespace {

enum class Reference { Links = 0, DrawingNumber = 1 };

// The drawing takes the picks although a dialog had the focus.
void ActivateDrawing()
{
    if (const host::Document* doc = host::DocumentManager::Get().Current())
        (void)host::Post(doc->ViewHandle(), host::msg::kActivate, 1, 0);
}

// The user's selection, in selection order; empty after Esc, Enter or a failure.
host::ObjectIdList SelectEntities()
{
    host::SelectionSetName name{};
    if (hostutil::SelectObjects(nullptr, nullptr, nullptr, nullptr, name) !=
        static_cast<int>(host::Status::Normal))
        return {};
    return host::SelectionSet(name).Ids();
}

// The links of the picked entity (the one a mark stands for); true when the user picked one
// that has links, false when the pick ended.
bool PickLinkedEntity(host::ObjectId& entity)
{
    for (;;) {
        const auto pick = host::PickEntity({.prompt = L"\n要素を選択:"});
        if (pick.status != host::Status::Normal)
            return false;
        if (pick.value.entity.IsNull())
            continue;
        entity = pick.value.entity;
        if (const host::ObjectId marked = MarkedEntity(entity); !marked.IsNull())
            entity = marked;
        LinkFileState::Get().links = ReadLinkRecord(entity);
        if (!LinkFileState::Get().links.empty())
            return true;
        host::Print(L"\nリンクファイルがありません。\n");
    }
}

void RunReference(Reference mode)
{
    if (!TakeDrawingPath())
        return;
    ActivateDrawing();
    LinkFileState& state = LinkFileState::Get();
    if (mode == Reference::DrawingNumber) {
        for (;;) {
            const auto pick = host::PickEntity({.prompt = L"\n要素を選択:"});
            if (pick.status != host::Status::Normal)
                return;
            if (pick.value.entity.IsNull())
                continue;
            OpenDrawingOfNumberText(pick.value.entity);
            return;
        }
    }
    if (host::Document* doc = host::DocumentManager::Get().Current()) {
        const host::DocumentLock lock(*doc);
        (void)DrawLinkMarks(state.marks);
    }
    host::ObjectId entity;
    if (!PickLinkedEntity(entity)) {
        (void)EraseLinkMarks();
        return;
    }
    state.linkedEntity = entity;
    if (CMainDlg* launcher = Launcher())
        (void)launcher->Handle().Show(host::ShowCommand::Hide);
    const host::ScopedResourceModule resources(kxaddin::ResourceModule());
    CLinkFileDlg dialog(LinkDialogMode::Reference, entity);
    const int ended = dialog.RunModal();
    (void)EraseLinkMarks();  // the dialog's end took them away; so does every other end
    if (ended != host::kIdOk)
        return;
    state.closeFlag = dialog.CloseChoice() ? 1 : 0;
    if (dialog.ChosenFile().empty()) {
        host::Print(L"\nファイルのオープンに失敗しました。\n");
        return;
    }
    (void)OpenLinkedDrawing(dialog.ChosenFile(), 0);
}

}  // namespace

void LinkFile_Command()
{
    ShowLauncher();
}

void DefFile_Command()
{
    if (TakeDrawingPath())
        ShowDefinitionDialog();
}

void SaveFile_Command()
{
    ActivateDrawing();
    for (;;) {
        const host::ObjectIdList selected = SelectEntities();
        if (selected.empty())
            return;
        bool linked = false;
        for (const host::ObjectId id : selected)
            linked = linked || HasLinkRecord(id);
        if (linked) {
            host::Print(L"リンクファイル情報が既に設定されています。\n");
            continue;
        }
        for (const host::ObjectId id : selected)
            (void)WriteLinkRecord(id, LinkFileState::Get().links);
        return;
    }
}

void LoadFile_Command()
{
    RunReference(Reference::Links);
}

void LoadFileText_Command()
{
    RunReference(Reference::DrawingNumber);
}

bool LoadLinkFile(void* /*appId*/)
{
    LoadLinkSettings();
    return true;
}

void UnloadLinkFile()
{
    DestroyLauncher();
    LinkFileState::Reset();
}

}  // namespace kxlinkfile
