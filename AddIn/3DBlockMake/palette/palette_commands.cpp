/*
 * Runs the commands behind the block-creation palette and owns its two windows. A palette button
 * sends a command line, the command finds its input in the shared State, and it writes its answer
 * there or into the dialog that Palette returns, which may be null. The dialog is created first
 * and then handed to the palette that shows it, and both are kept in one static PaletteState until
 * DestroyPalette or a new creation.
 */
#include "AddIn/3DBlockMake/palette/palette_commands.h"

#include "AddIn/3DBlockMake/app/block_state.h"
#include "AddIn/3DBlockMake/app/block_texts.h"
#include "AddIn/3DBlockMake/app/settings_files.h"
#include "AddIn/3DBlockMake/floors/height_pick.h"
#include "AddIn/3DBlockMake/floors/project_floors.h"
#include "AddIn/3DBlockMake/master/master_dialog.h"
#include "AddIn/3DBlockMake/palette/block_create_dialog.h"
#include "AddIn/shared/frame_state.h"
#include "AddIn/shared/main_plugin_binder.h"
#include "hostutil/commands_core.h"
#include "hostutil/palette_dialog.h"
#include "kxcomn/data/palette_handover.h"

#include "host/base/resources.h"
#include "host/base/text.h"
#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entities/block_reference.h"
#include "host/db/open.h"
#include "host/db/symbol_table.h"
#include "host/editor/command_line.h"
#include "host/editor/document.h"
#include "host/editor/document_manager.h"
#include "host/editor/prompts.h"
#include "host/editor/redraw.h"
#include "host/editor/sysvars.h"
#include "host/ui/dialogs.h"
#include "host/ui/frame_window.h"
#include "host/ui/message.h"
#include "host/ui/messages.h"

#include <memory>
#include <optional>
#include <vector>

namespace block3d {

namespace {

constexpr int kPaletteStyle = 0x0E;  // auto roll-up, properties menu and close button
constexpr int kPaletteId = 102;
constexpr unsigned kWindowStyle = 0x10400000;  // visible, dialog frame

// The palette is given a plain pointer to the dialog. Members are destroyed in reverse order, so
// with the dialog declared first the palette goes before it.
struct PaletteState {
    std::unique_ptr<CBlockCreateDlg> dialog;
    std::unique_ptr<CPaletteDialog> palette;
};

PaletteState& Palettes()
{
    static PaletteState state;  // main thread only
    return state;
}

// Gives KxComn the dialog's window with a Cancel command message, which the dialog answers by
// hiding, not by closing.
void HideOnOtherCommands(CBlockCreateDlg& dialog)
{
    KxComn_SetCurrentWindow(dialog.Handle(), true, host::msg::kCommand,
                            static_cast<host::WParam>(host::kIdCancel), 0);
}

// Either both objects exist on return or neither does, so after a failure the next command starts
// again from nothing. The old palette is released before its dialog is replaced, because it points
// to that dialog.
bool MakePalette(PaletteState& state)
{
    host::ScopedResourceModule resources(kxaddin::ResourceModule());
    state.palette.reset();
    state.dialog = std::make_unique<CBlockCreateDlg>();
    if (!state.dialog->CreateModeless(nullptr)) {
        state.dialog.reset();
        return false;
    }
    state.palette = std::make_unique<CPaletteDialog>(state.dialog.get(), false);
    if (!state.palette->Create(BlockText(text::kPaletteTitle), kWindowStyle | kPaletteStyle, {},
                               host::MainFrame(), kPaletteId)) {
        (void)state.dialog->Handle().Destroy();
        state.dialog.reset();
        state.palette.reset();
        return false;
    }
    HideOnOtherCommands(*state.dialog);
    state.palette->DoModeless();
    return true;
}

void ClearImpliedSelection()
{
    if (host::Document* doc = host::DocumentManager::Get().Current())
        doc->SetPickFirst({});
}

// The current 3D block when it still stands in the drawing; null otherwise.
host::ObjectId LiveCurrentBlock()
{
    // A stored id can outlive its block, so it is tested for null, then for erasure, then by
    // opening it as a block reference; an id of another kind of object fails the last test.
    const host::ObjectId block = State().currentBlock;
    if (block.IsNull() || block.IsErased() || !host::OpenForRead<host::BlockReference>(block))
        return {};
    return block;
}

void SayNoCurrentBlock()
{
    (void)host::ShowMessageBox({}, BlockText(text::kNoCurrentBlock), L"",
                               host::MessageBoxButtons::Ok, host::MessageBoxIcon::Information);
}

// The reference of "_KX_3D<handle>" when that block has exactly one: the block's 3D counterpart.
host::ObjectId CounterpartOf(host::ObjectId block)
{
    // The export is looked up in the main plug-in at run time and may not be there. If it answers
    // 2A, the block looked for is _KX_3D2A; no reference to it, or two, gives a null id.
    const auto name =
        kxaddin::MainExportAs<kxaddin::exports::GetOHandleNameFn>(L"KXAddinGetOHandleName");
    if (name == nullptr)
        return {};
    const wchar_t* handle = name(block);
    const std::wstring blockName = L"_KX_3D" + std::wstring(handle != nullptr ? handle : L"");
    host::Database* db = host::WorkingDatabase();
    if (db == nullptr)
        return {};
    auto table = host::OpenForRead<host::BlockTable>(db->BlockTableId());
    if (!table)
        return {};
    auto id = table->GetId(blockName);
    if (!id)
        return {};
    auto record = host::OpenForRead<host::BlockRecord>(*id);
    if (!record)
        return {};
    const host::ObjectIdList references = record->BlockReferenceIds();
    return references.size() == 1 ? references.front() : host::ObjectId{};
}

// What the check changes, put back when it ends.
struct CheckedBlock {
    host::ObjectId block;
    host::LineWeight weight = host::LineWeight::ByLayer;
    int color = 256;
    int lineWeightDisplay = 0;
    std::vector<host::ObjectId> highlighted{};
};

// The old weight and LWDISPLAY are read before they are changed, as PutBack needs them. LWDISPLAY
// must be on for the line weight to show on screen. The reference is closed at the end of the if
// block, before the redraws.
CheckedBlock ShowThick(host::ObjectId block)
{
    CheckedBlock checked{.block = block};
    if (auto reference = host::OpenForWrite<host::BlockReference>(block)) {
        checked.weight = reference->GetLineWeight();
        checked.color = reference->ColorIndex();
        (void)reference->SetLineWeight(host::LineWeight::W100);
        (void)reference->SetColorIndex(checked.color);
    }
    checked.lineWeightDisplay = host::GetVarInt(L"LWDISPLAY");
    (void)host::SetVarInt(L"LWDISPLAY", 1);
    checked.highlighted.push_back(block);
    if (MainOption(L"ｵﾌﾟｼｮﾝ", L"ROUTE3D").starts_with(L"ON"))
        if (const host::ObjectId counterpart = CounterpartOf(block); !counterpart.IsNull())
            checked.highlighted.push_back(counterpart);
    for (host::ObjectId id : checked.highlighted)
        (void)host::Redraw(id, static_cast<int>(host::RedrawMode::Highlight));
    return checked;
}

void PutBack(const CheckedBlock& checked)
{
    for (host::ObjectId id : checked.highlighted)
        (void)host::Redraw(id, static_cast<int>(host::RedrawMode::Unhighlight));
    (void)host::SetVarInt(L"LWDISPLAY", checked.lineWeightDisplay);
    if (auto reference = host::OpenForWrite<host::BlockReference>(checked.block)) {
        (void)reference->SetLineWeight(checked.weight);
        (void)reference->SetColorIndex(checked.color);
    }
}

void WaitWhileChecking()
{
    // A picked point has no effect and the prompt comes again. Enter, Escape or any other status
    // ends the check; 戻す ends it too, since its CANCELCMD is sent while this prompt waits.
    for (;;) {
        const host::Answer<host::Point3d> answer = host::PromptPoint({.prompt = L"\n3Dﾌﾞﾛｯｸ確認:"});
        if (answer.status == host::Status::Normal)
            continue;
        if (answer.status == host::Status::None || answer.status == host::Status::Cancel)
            host::Print(L"\n");
        return;
    }
}

}  // namespace

// The dialog object can remain after its window is gone, so both are tested. The pointer is not
// the caller's to delete.
CBlockCreateDlg* Palette()
{
    PaletteState& state = Palettes();
    return state.dialog && state.dialog->Handle().Exists() ? state.dialog.get() : nullptr;
}

void DestroyPalette()
{
    PaletteState& state = Palettes();
    if (state.dialog && state.dialog->Handle().Exists())
        (void)state.dialog->Handle().Destroy();
    if (state.palette && state.palette->Handle().Exists())
        (void)state.palette->Handle().Destroy();
    state.dialog.reset();
    state.palette.reset();
}

std::wstring MasterLabelOf(const std::wstring& masterName)
{
    // The name is put in upper case first so that one test finds any spelling of the ending:
    // 50abc.csv becomes 50ABC, and a name without the ending keeps its length.
    std::wstring label = host::ToUpperAscii(masterName);
    if (label.ends_with(L".CSV"))
        label.resize(label.size() - 4);
    return label;
}

void Command3DBlockMake()
{
    PaletteState& state = Palettes();
    // Without a live pair of windows a new one is made, a hidden one is shown again, and a visible
    // one is left alone. RefreshProject and the clearing of the selection follow in all three
    // cases, except after a failed creation.
    if (Palette() == nullptr || !state.palette || !state.palette->Handle().Exists()) {
        if (!MakePalette(state))
            return;
    } else if (!state.palette->Handle().IsVisible() || !state.dialog->Handle().IsVisible()) {
        HideOnOtherCommands(*state.dialog);
        state.palette->ShowBar(true);
        (void)state.dialog->Handle().Show(host::ShowCommand::Show);
    }
    (void)RefreshProject();
    ClearImpliedSelection();
}

void Command3DAS01()
{
    host::ScopedResourceModule resources(kxaddin::ResourceModule());
    CMstKikiAttrSelDlg dialog;
    const auto& saved = State().levels;
    dialog.SetLevelIndices(saved[0], saved[1], saved[2], saved[3], saved[4]);
    const int result = dialog.RunModal();
    auto& levels = State().levels;
    // The positions are read back whatever the answer was, while the table path and name change on
    // OK only.
    dialog.GetLevelIndices(levels[0], levels[1], levels[2], levels[3], levels[4]);
    if (result != host::kIdOk)
        return;
    State().masterTablePath = dialog.SelectedCsv();
    State().masterName = LastPathPart(State().masterTablePath);
    if (CBlockCreateDlg* palette = Palette())
        palette->ShowMasterName(MasterLabelOf(State().masterName));
}

void Command3DGH01()
{
    const std::wstring height = PickHeightText(State().pickMode);
    if (CBlockCreateDlg* palette = Palette())
        palette->TakePickedHeight(height);
}

void Command3DAT01()
{
    const host::ObjectId block = LiveCurrentBlock();
    if (block.IsNull()) {
        SayNoCurrentBlock();
        return;
    }
    host::Document* doc = host::DocumentManager::Get().Current();
    if (doc == nullptr)
        return;
    doc->SetPickFirst({});
    // Makes the block the implied selection before the next command starts. No Escape is sent
    // ahead of that command, as Escape would drop the selection.
    doc->SetPickFirst({block});
    (void)hostutil::SendCommandLine(L"KX_ATTR_EDIT2", false, false, true);
}

void Command3DCK01()
{
    CBlockCreateDlg* palette = Palette();
    if (palette != nullptr)
        palette->ShowCheckMode(true);
    const host::ObjectId block = LiveCurrentBlock();
    host::Document* doc = host::DocumentManager::Get().Current();
    if (block.IsNull() || doc == nullptr) {
        SayNoCurrentBlock();
    } else {
        host::DocumentLock lock(*doc);
        const CheckedBlock checked = ShowThick(block);
        WaitWhileChecking();
        PutBack(checked);
    }
    // Reached with or without a block, so 確認 comes back in both cases. The palette is looked up
    // again because it may have gone during the wait.
    if ((palette = Palette()) != nullptr)
        palette->ShowCheckMode(false);
}

// Does nothing: "戻す" cancels the running check before it sends this command.
void Command3DCK02() {}

}  // namespace block3d
