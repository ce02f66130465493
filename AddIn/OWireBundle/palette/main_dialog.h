// CMainDlg: the customer build's pattern editor, the page of the palette set "複数配線" in which
// the user ticks and edits the rows of one pattern of the remembered project, ten rows a page,
// and starts the drawing commands. While its window exists it answers those commands through
// the editor link. One per process, made by KX_OWIREBUNDLE; main thread only.
#pragma once

#include "AddIn/OWireBundle/commands/editor_state.h"
#include "AddIn/WireBundle/common/dialogs/menu_edit.h"

#include "host/ui/dialog.h"

#include <array>
#include <filesystem>
#include <map>
#include <memory>
#include <string>

class CDetailDlg;
class CPaletteDialog;
class CXTipComboBox;

namespace host {
class ComboBox;
}

namespace owirebundle {
host::DialogTemplate PatternEditorTemplate();
}  // namespace owirebundle

class CMainDlg : public host::Dialog {
public:
    explicit CMainDlg(host::Window* parent = nullptr);
    ~CMainDlg() override;

    const owirebundle::PatternEditorState& State() const { return m_state; }
    const std::wstring& Project() const { return m_project; }
    const std::filesystem::path& ProjectFolder() const { return m_folder; }
    int Page() const { return m_page; }
    bool Modified() const { return m_modified; }
    // True once the editor closed through Escape or its cancel button.
    bool ClosedThroughCancel() const { return m_closedThroughCancel; }
    // The row under the cursor (0 to 99), -1 for none.
    int CursorRow() const;
    // The size-detail dialog open for a row's wire size; null when none is.
    CDetailDlg* SizeDetail() const { return m_sizeDetail.get(); }

    // Writes the page shown, the type and the conduit place into the current pattern and the note
    // switches into the state; the drawing commands read them after this. A changed field, type
    // or place marks the project changed, a tick does not.
    void StorePage();
    // Asks to save changes (yes/no; a failed save does not stop it) and remembers the project
    // and pattern in LastProj.ini; true: the window may close.
    bool CloseProcedure();
    // Sends Escape to the drawing when a command is still running in it.
    void EscapeBusyCommand();

    bool OnInit() override;
    void OnDismiss() override;
    host::LResult OnMessage(host::Message& m) override;

private:
    bool OnButton(int id);
    void OpenProject(const std::wstring& name, const std::wstring& pattern);
    void ShowPage(int page);
    // The current pattern's type and conduit place on the type radios and place boxes, the rows'
    // lists following its type.
    void ShowPatternKind();
    // Binds the rows' lists, the system numbers and panel names in theirs.
    void BindRowLists(const host::StringList& systemNumbers, const host::StringList& panels);
    // The list of a grid row's field; null for a field shown otherwise.
    host::ComboBox* RowList(int gridRow, int field);
    // Fills the work-item and conduit lists with those of the type, each keeping its text.
    void FillTypeLists(bool trunk);
    // The place ticked: 1 indoors, 2 outdoors, 3 underground, 0 none.
    int PlaceShown() const;
    void ChoosePlace(int box);
    // The rows chosen in the import dialog, inserted from the row under the cursor.
    void ImportRows(int cursor);
    void EditListSettings();
    // The size-detail dialog for the grid row's wire size: the open one brought up, else a new
    // one made for the row and the type shown.
    void OpenSizeDetail(int gridRow);
    // Ends the size-detail dialog of the row: its size, when given, goes into the row's field.
    void CloseSizeDetail(int gridRow, const std::wstring* size);
    void FillPatternList();
    void EnablePatternControls(bool enable);
    void SetCursorRow(int row);
    void AfterRowEdit(int cursor);
    // Closes the gaps and writes the project, asking its name first when it has none (a taken
    // name asks to overwrite; No asks the name again); false on Cancel or a failed write.
    bool SaveProject();
    // Asks text about the changed project and saves on Yes; false when the caller stops:
    // Cancel, or Yes with a failed save.
    bool AskSave(const wchar_t* text, bool withCancel);
    void RememberProject() const;
    void LoadProject();
    void NewProject();
    // Closes the gaps; true when a non-empty row is ticked, else the information why not.
    bool AnyRowTicked();
    // False, with the notice, when the project holds 50 patterns already.
    bool PatternRoomLeft() const;
    // The name dialog in mode (1 new pattern, 3 save-as) until it gives a name the book takes
    // (a name in use is refused and asked again); empty on Cancel.
    std::wstring AskPatternName(int mode);
    void NewPattern();
    // The rows whose system number holds the typed text, as the search-result pattern, last.
    void SearchSystemNumber();
    void SavePatternAs();
    void Send(const wchar_t* command, bool activate = true);
    void Notice(const std::wstring& text, bool error) const;

    owirebundle::PatternEditorState m_state;
    std::filesystem::path m_folder;  // the project folder
    std::wstring m_project;
    int m_page = 0;
    bool m_modified = false;
    bool m_closedThroughCancel = false;
    std::map<int, std::unique_ptr<CXTipComboBox>> m_rowLists;  // by control id
    std::array<CMenuEdit, owirebundle::kPageRows> m_sizeEdits;  // the rows' wire sizes
    std::unique_ptr<CDetailDlg> m_sizeDetail;
    std::wstring m_systemFolder;
    std::array<host::StringList, 2> m_conduits;                // the trunk and general sizes
    bool m_listsTrunk = true;                                  // the type the lists show
};

namespace owirebundle {
// The editor once KX_OWIREBUNDLE made it, and its palette set; null before.
CMainDlg* PatternEditor();
CPaletteDialog* PatternEditorSet();
// KX_OWIREBUNDLE: shows the editor, made and hosted in its palette set the first time.
void PatternEditorCommand();
// Destroys the editor and its set (unload and the tests).
void DestroyPatternEditor();
// Destroys the window of the editor's palette set and keeps the objects, which the next
// KX_OWIREBUNDLE or the unload frees: the editor's own cancel path calls it.
void DestroyPatternEditorSet();
}  // namespace owirebundle
