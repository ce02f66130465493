// CMainDlg: the pattern palette, the modeless dialog (template 200) in which the user edits the
// wiring patterns of one pattern project ten rows at a time, manages the project file and starts
// the drawing actions, which it hands to the KXWT_ commands through the hand-over block. One per
// process, hosted in a palette set by KX_WIRETOOL; main thread only.
#pragma once

#include "AddIn/WireMark/palette/placement_request.h"
#include "AddIn/WireMark/symbols/symbol_button.h"

#include "host/ui/dialog.h"

#include <array>
#include <memory>
#include <string>

namespace wiremark {
host::DialogTemplate MainDialogTemplate();
}  // namespace wiremark

class CDetailDlg;

class CMainDlg : public host::Dialog {
public:
    explicit CMainDlg(host::Window* parent = nullptr);
    ~CMainDlg() override;

    int Page() const { return m_page; }
    bool Modified() const { return m_modified; }
    // The row whose radio is set (0 to 99), -1 for none.
    int SelectedRow() const;
    // The pressed symbol's row (0 to 99), -1 for none.
    int SelectedSymbol() const { return m_selectedSymbol; }

    // The close procedure: false keeps the palette open (a failed save, Cancel).
    bool CloseProcedure();

    bool OnInit() override;
    void OnDismiss() override;
    host::LResult OnMessage(host::Message& m) override;

private:
    bool OnButton(int id);
    bool Checked(int id) const;
    void ShowPage(int page);
    void StorePage();
    void FillPatternList();
    void EnablePatternControls(bool enable);
    void Empty();
    void Message(const std::wstring& text, bool error) const;
    void SetSelectedRow(int row);
    void ShowValidationFailure(int code, const std::wstring& pattern, int row);
    bool CompactAndValidate(bool reportHeight);
    bool AskSave();
    int Save(bool asNew, bool quiet);
    void NewPattern();
    void DeletePattern();
    void LoadFromList();
    void ClickSymbol(int position);
    void SizeModeToggled();
    void ReleaseSymbol();
    void AutoWrite();
    void DrawLegend();
    void Send(const wchar_t* command, bool cancelFirst);
    void OpenComposer(int row);
    void OpenLegendProject();
    void SymbolMenu(int position);
    void RegisterSymbol();
    wiremark::RowControls RowOf(int position) const;

    std::array<CJosuButton, 10> m_symbols;
    std::wstring m_symbolFolder;
    int m_page = 0;
    bool m_modified = false;
    int m_selectedSymbol = -1;
    std::wstring m_rememberedProject;
    std::unique_ptr<CDetailDlg> m_composer;  // the wire-size composer while it is open
};

namespace wiremark {
// The palette once KX_WIRETOOL made it; null before.
CMainDlg* PatternPalette();
// KX_WIRETOOL: shows the pattern palette, made and hosted in its palette set the first time.
void WireToolCommand();
// Destroys the palette and its set (unload and the tests).
void DestroyPatternPalette();
}  // namespace wiremark
