// CMainDlg2: the wire-count stamp palette (template 232), the compact modeless palette in which
// the user stamps marks from twenty symbol buttons on two pages (each symbol with its earth
// variant), writes ready texts beside marks and steps marks up or down, the buttons and texts
// coming from a symbol list file the user loads and saves. One per process, hosted in a palette
// set by KX_WIRETOOL2; main thread only.
#pragma once

#include "AddIn/WireMark/symbols/symbol_button.h"

#include "host/base/text.h"
#include "host/ui/dialog.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

namespace wiremark::stamp_ids {
inline constexpr int kResource = 232;
inline constexpr int kPage1 = 392, kPage2 = 204, kEarth = 378;
inline constexpr int kDeleteMark = 381, kStepUp = 382, kStepDown = 383;
inline constexpr int kDeleteText = 384, kWriteText = 379, kTextList = 200, kExpand = 380;
inline constexpr int kSymbolButtons[10] = {295, 296, 297, 298, 299, 300, 301, 302, 303, 306};
inline constexpr int kCollapsedEdge = 385;
inline constexpr int kRegisterSymbol = 377, kEditTexts = 376;
inline constexpr int kScale = 388, kChangeScale = 334, kLoad = 241;
inline constexpr int kTextHeight = 387, kOffset = 389, kSaveAs = 240, kSave = 239;
inline constexpr int kFileName = 395, kDetail = 201;
// The palette's own messages: a symbol button clicked (wParam the position), a save (wParam 0
// save, 1 save as).
inline constexpr unsigned kSymbolClickedMessage = 0x7EF;
inline constexpr unsigned kSaveMessage = 0x7F2;
}  // namespace wiremark::stamp_ids

class CMainDlg2 : public host::Dialog {
public:
    explicit CMainDlg2(host::Window* parent = nullptr);
    ~CMainDlg2() override;

    // The fields into the values below; false (after the framework's message) for a field that
    // is not a number.
    bool ReadFields();
    double MarkScale() const { return m_markScale; }
    double TextHeight() const { return m_textHeight; }
    double Offset() const { return m_offset; }
    const std::wstring& Text() const { return m_text; }
    const std::wstring& SymbolFolder() const { return m_symbolFolder; }
    const std::wstring& ListFile() const { return m_listFile; }
    const std::wstring& StepListFile() const { return m_stepListFile; }

    int Page() const { return m_page; }
    bool Earth(int page) const { return m_earth[page == 2 ? 1 : 0]; }
    int SelectedSymbol() const { return m_selectedSymbol; }
    bool Expanded() const { return m_expanded; }
    const std::vector<std::wstring>& Names() const { return m_names; }
    const host::StringList& Texts() const { return m_texts; }
    // The symbol file the button at the position (0-9) shows; empty for none.
    std::wstring ButtonSymbol(int position) const;

    void ShowPage(int page);
    void SetEarth(bool on);
    void ClickSymbol(int position);
    void ReleaseSymbol();
    void LoadListFile(const std::wstring& path);
    // Save (asNew false) or save as; false when nothing was written.
    bool Save(bool asNew);
    void EditTexts();
    void ToggleExpanded();

    bool OnInit() override;
    void OnDismiss() override;
    host::LResult OnMessage(host::Message& m) override;

private:
    bool OnButton(int id);
    void FillButtons(bool earth, bool reload, int pageLeft, int pageShown);
    void FillTexts(bool reload);
    void ReadSettings();
    void WriteSettings();
    void SizeToState(bool atStart);
    void Message(unsigned textId, bool error) const;
    void Send(const wchar_t* command);
    void SymbolMenu(int position);
    void RegisterSymbol();

    std::array<CJosuButton, 10> m_symbols;
    std::wstring m_symbolFolder, m_listFile, m_stepListFile, m_userFolder;
    std::vector<std::wstring> m_names;  // 20 when a list was read, else none
    host::StringList m_texts;
    int m_page = 1;
    std::array<bool, 2> m_earth{};
    int m_selectedSymbol = -1;
    bool m_expanded = false;
    std::wstring m_text;
    double m_markScale = 1.0, m_textHeight = 2.0, m_offset = 0.8;
};

namespace wiremark {
host::DialogTemplate StampPaletteTemplate();
// The stamp palette once KX_WIRETOOL2 made it; null before.
CMainDlg2* StampPalette();
// Destroys the palette and its set (the unload and the tests).
void DestroyStampPalette();
// KX_WIRETOOL2: with option WIREING_STAMP "ON", "On" or "on" the palette made once in its palette
// set and shown again by later calls; otherwise nothing.
void WireTool2Command();
}  // namespace wiremark
