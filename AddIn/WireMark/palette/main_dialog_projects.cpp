// The pattern palette's project and pattern management: validation before a save, saving and the
// save question, emptying the palette, new and deleted patterns, and opening a project from the
// project list or from a drawn legend.
#include "AddIn/WireMark/app/strings.h"
#include "AddIn/WireMark/commands/wire_count_handover.h"
#include "AddIn/WireMark/palette/main_dialog.h"
#include "AddIn/WireMark/palette/main_dialog_ids.h"
#include "AddIn/WireMark/palette/pattern_editing.h"
#include "AddIn/WireMark/palette/project_open.h"
#include "AddIn/WireMark/patterns/pattern_list.h"
#include "AddIn/WireMark/patterns/pattern_project.h"
#include "AddIn/WireMark/projects/name_prompt_dialog.h"
#include "AddIn/WireMark/projects/project_list_dialog.h"

#include "host/ui/combo_box.h"
#include "host/ui/controls.h"
#include "host/ui/dialogs.h"
#include "host/ui/message.h"
#include "host/ui/messages.h"

namespace palette_ids = wiremark::main_dialog;
using wiremark::Patterns;

// Codes -1 and -2 concern the text height, which belongs to no row, so the view stays where it is.
// Any other code takes the user to the row at fault.
void CMainDlg::ShowValidationFailure(int code, const std::wstring& pattern, int row)
{
    if (code == -1) {
        Message(L"文字サイズを指定して下さい。", false);
        return;
    }
    if (code == -2) {
        Message(L"文字サイズの指定が不正です。", false);
        return;
    }
    Message(L"未設定データが存在します。", false);
    (void)wiremark::FindPatternByExactName(pattern);
    FillPatternList();
    // The page comes before the radio, since the radios stand for the rows of the page shown: row
    // 37 needs page 3 and its place 7.
    ShowPage(wiremark::PageOfRow(row));
    SetSelectedRow(row);
}

// Compacts first and validates the result, so a reported row number fits the compacted pattern.
// Save, AutoWrite and DrawLegend call StorePage beforehand, so that typed values are in the
// patterns before the page is shown again.
bool CMainDlg::CompactAndValidate(bool reportHeight)
{
    (void)wiremark::CompactAllPatterns();
    ShowPage(m_page);
    const wiremark::PatternCheck check =
        wiremark::ValidateAllPatterns(Item(palette_ids::kHeight).Text());
    if (check.code == 0)
        return true;
    // Code -3 is shown in either case; the height codes only when the caller asks for them. The
    // answer is false both ways, so the caller must stop even without a message.
    if (check.code == -3 || reportHeight)
        ShowValidationFailure(check.code, check.pattern, check.row);
    return false;
}

// 1 saved, 0 nothing saved (a prompt cancelled, the user kept the old file), -1 failed.
int CMainDlg::Save(bool asNew, bool quiet)
{
    StorePage();
    // With no pattern there is nothing to write. A plain save counts as done, which lets AskSave
    // go on, while a save under a new name reports that nothing was saved.
    if (wiremark::CurrentPattern() == nullptr)
        return asNew ? 0 : 1;
    if (!CompactAndValidate(true))
        return -1;
    std::wstring name = Patterns().project;
    // A project without a name takes the same path as a save under a new name; only the caption
    // differs.
    if (asNew || name.empty()) {
        CNewDlg prompt(this);
        prompt.SetCaption(asNew ? L"プロジェクトの別名保存" : L"新規プロジェクトの登録");
        prompt.SetPrompt(L"プロジェクト名を入力して下さい。");
        if (prompt.RunModal() != host::kIdOk)
            return 0;
        // The typed name is shown at once, but after SaveProject the field is set again from the
        // pattern list, so it ends up showing the project the list really holds.
        name = prompt.Name();
        (void)Item(palette_ids::kProjectName).SetText(name);
        (void)Item(palette_ids::kNewProject).Enable(true);
        // From here the name counts as new for SaveProject, also when the user pressed the plain
        // save button.
        asNew = true;
    }
    const int result = wiremark::SaveProject(name, asNew);
    // Only result 1 clears the modified flag. On 0 or -1 it stays as it was, so the save question
    // can come again.
    if (result == 1) {
        if (!quiet)
            Message(L"プロジェクトが保存されました。", false);
        m_modified = false;
        m_rememberedProject = name;
        (void)wiremark::RememberProject(name, &wiremark::CurrentPattern()->name);
    } else if (result == -1) {
        Message(L"プロジェクトの保存に失敗しました。", true);
    }
    (void)Item(palette_ids::kProjectName).SetText(Patterns().project);
    return result;
}

// The save question before an action that replaces the project: false stops the action.
bool CMainDlg::AskSave()
{
    if (!m_modified)
        return true;
    const int answer =
        host::ShowMessageBox(Handle(), L"現在のプロジェクトを保存しますか？",
                             wiremark::LoadText(wiremark::res::kCaption),
                             host::MessageBoxButtons::YesNoCancel, host::MessageBoxIcon::Question);
    if (answer == host::kIdCancel)
        return false;
    // No goes on without saving. Yes goes on only if Save returned 1, so a failed validation or a
    // cancelled name prompt also stops the action and keeps the project.
    return answer != host::kIdYes || Save(false, true) == 1;
}

void CMainDlg::Empty()
{
    // The list is cleared before anything is displayed, because the calls below show what it
    // holds.
    wiremark::ClearPatternList();
    m_selectedSymbol = -1;
    FillPatternList();
    ShowPage(0);
    SetSelectedRow(0);
    (void)Item(palette_ids::kHeight).SetText(L"2.5");
    (void)Item(palette_ids::kScale).SetText(L"1.0");
    // The controls stay disabled until a caller has patterns again; NewPattern, LoadFromList and
    // OpenLegendProject each enable them.
    EnablePatternControls(false);
}

void CMainDlg::NewPattern()
{
    Send(L"CANCELCMD", false);
    StorePage();
    // The limit is tested before the prompt, so that the user does not type a name that could not
    // be added anyway.
    if (static_cast<int>(Patterns().patterns.size()) >= wiremark::kMaxPatterns) {
        Message(wiremark::RefusalMessage(wiremark::EditRefusal::PatternsFull), false);
        return;
    }
    // A refused name shows its reason and the prompt opens afresh; the loop ends with an accepted
    // name or with Cancel.
    for (;;) {
        CNewDlg prompt(this);
        prompt.SetCaption(L"新規パターンの登録");
        prompt.SetPrompt(L"パターン名を入力して下さい。");
        if (prompt.RunModal() != host::kIdOk)
            return;
        const wiremark::EditRefusal refusal = wiremark::AddPattern(Patterns(), prompt.Name());
        if (refusal == wiremark::EditRefusal::None)
            break;
        Message(wiremark::RefusalMessage(refusal), false);
    }
    // A size of 1 after adding means the list was empty before, so the pattern controls may still
    // be disabled.
    const bool first = Patterns().patterns.size() == 1;
    FillPatternList();
    ShowPage(0);
    SetSelectedRow(0);
    if (first) {
        EnablePatternControls(true);
        (void)Item(palette_ids::kNewProject).Enable(true);
    }
    (void)wiremark::RememberPattern(wiremark::CurrentPattern()->name);
}

void CMainDlg::DeletePattern()
{
    Send(L"CANCELCMD", false);
    // The list position serves directly as the pattern index, so the combo box must keep the order
    // of the patterns. It is -1 when nothing is selected.
    const int index =
        static_cast<int>(host::Send(Item(palette_ids::kPatternList), host::msg::kComboGetCurSel));
    // One pattern has to remain, so the last one is refused before the question is asked.
    if (Patterns().patterns.size() <= 1) {
        Message(wiremark::RefusalMessage(wiremark::EditRefusal::LastPattern), true);
        return;
    }
    if (index < 0)
        return;
    if (host::ShowMessageBox(Handle(), L"現在表示中のパターンを削除しますか？",
                             wiremark::LoadText(wiremark::res::kCaption),
                             host::MessageBoxButtons::YesNoCancel,
                             host::MessageBoxIcon::Question) != host::kIdYes)
        return;
    (void)wiremark::DeletePattern(Patterns(), index);
    FillPatternList();
    ShowPage(0);
    m_modified = true;
}

void CMainDlg::LoadFromList()
{
    Send(L"CANCELCMD", false);
    // Stored before the question, so that a Yes also saves what was just typed on the page.
    StorePage();
    if (!AskSave())
        return;
    CProjList list(Patterns().project, this);
    if (list.RunModal() != host::kIdOk) {
        m_modified = false;
        return;
    }
    // Emptied only after a project is chosen, so cancelling the list keeps the patterns. If
    // opening then fails, the palette stays empty with its controls disabled.
    Empty();
    if (!wiremark::OpenChosenProject(list.Chosen())) {
        FillPatternList();
        return;
    }
    m_rememberedProject = list.Chosen();
    EnablePatternControls(true);
    (void)Item(palette_ids::kNewProject).Enable(true);
    FillPatternList();
    ShowPage(0);
    m_modified = false;
}

// The answer of KXWT_GETNOTE: the project and pattern named by the picked legend.
void CMainDlg::OpenLegendProject()
{
    // The names are copied out of the shared block, so the calls below work on fixed values.
    const std::wstring project = wiremark::Handover().legendProject;
    const std::wstring pattern = wiremark::Handover().legendPattern;
    if (project.empty() || pattern.empty()) {
        Message(L"プロジェクトの取得に失敗しました。", true);
        return;
    }
    Empty();
    const int loaded = wiremark::LoadProject(project);
    // A negative result means the project does not exist, 0 that it holds no data; only a positive
    // one counts as loaded.
    if (loaded <= 0) {
        wiremark::ClearPatternList();
        FillPatternList();
        Message(
            loaded < 0 ? L"プロジェクトは存在しません。" : L"プロジェクトにデータが存在しません。",
            false);
        return;
    }
    // A missing pattern is reported, but the project is opened all the same.
    if (!wiremark::SelectPatternByName(pattern))
        Message(L"該当パターンが見つかりません。", false);
    m_rememberedProject = project;
    EnablePatternControls(true);
    (void)Item(palette_ids::kNewProject).Enable(true);
    FillPatternList();
    ShowPage(0);
    SetSelectedRow(0);
    (void)wiremark::RememberProject(project, &pattern);
}
