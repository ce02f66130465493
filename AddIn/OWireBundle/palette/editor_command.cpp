// KX_OWIREBUNDLE: the pattern editor made once, hosted in the palette set "複数配線", and shown
// again by later calls; the set's close query runs the editor's close procedure.
#include "AddIn/OWireBundle/palette/main_dialog.h"
#include "AddIn/WireBundle/common/files/pattern_project.h"
#include "hostutil/palette_dialog.h"

#include "host/editor/command_line.h"
#include "host/ui/frame_window.h"
#include "host/ui/messages.h"

#include <memory>

namespace owirebundle {

namespace {

constexpr int kEditorPaletteSetId = 0x7E20;

struct EditorWindows {
    std::unique_ptr<CMainDlg> editor;
    std::unique_ptr<CPaletteDialog> set;
};

// Main thread only: the one editor of the process and its set.
EditorWindows& Windows()
{
    static EditorWindows windows;
    return windows;
}

// The host's palette sets are drawn opaque.
constexpr int kOpaquePercent = 100;

bool QueryClose()
{
    CMainDlg* editor = PatternEditor();
    if (editor == nullptr)
        return true;
    const bool closes = editor->CloseProcedure();
    // The set's state is remembered beside the last project for the next opening.
    if (closes && Windows().set && !editor->ProjectFolder().empty())
        (void)wirebundle::WriteLastPaletteState(editor->ProjectFolder(),
                                                Windows().set->GetAutoRollup(), kOpaquePercent);
    return closes;
}

}  // namespace

CMainDlg* PatternEditor()
{
    return Windows().editor.get();
}

CPaletteDialog* PatternEditorSet()
{
    return Windows().set.get();
}

void DestroyPatternEditor()
{
    EditorWindows& windows = Windows();
    DestroyPatternEditorSet();
    if (windows.editor && windows.editor->Handle().Exists())
        (void)windows.editor->Handle().Destroy();
    windows = EditorWindows{};
}

void DestroyPatternEditorSet()
{
    EditorWindows& windows = Windows();
    if (windows.set && windows.set->Handle().Exists())
        (void)windows.set->Handle().Destroy();
}

void PatternEditorCommand()
{
    EditorWindows& windows = Windows();
    if (windows.editor && windows.editor->Handle().Exists() && windows.set) {
        windows.set->ShowBar(true);
        return;
    }
    DestroyPatternEditor();
    auto editor = std::make_unique<CMainDlg>();
    if (!editor->CreateModeless(&host::MainFrame())) {
        host::Print(L"\nERROR:複数配線を開けませんでした。");
        return;
    }
    auto set = std::make_unique<CPaletteDialog>(editor.get(), false);
    if (!set->Create(L"複数配線", host::style::kVisible | host::style::kDialogFrame, {},
                     host::MainFrame(), kEditorPaletteSetId)) {
        (void)editor->Handle().Destroy();
        host::Print(L"\nERROR:複数配線を開けませんでした。");
        return;
    }
    set->setQueryCloseFunc(&QueryClose);
    set->DoModeless();
    windows.editor = std::move(editor);
    windows.set = std::move(set);
}

}  // namespace owirebundle
