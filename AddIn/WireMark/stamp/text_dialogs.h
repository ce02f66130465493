// The stamp palette's ready texts edited by the user: CCharDlg (template 234 "文字登録") lists
// them in a text list that deletes selected rows with Delete, with add, delete, move up and down
// and edit by double-click; CCharDlg2 (template 235) is the one-line prompt that adds or edits a
// text. The palette hands its texts over before the run and takes them back after OK.
#pragma once

#include "kxcomn/ui/list_ctrl_ext.h"

#include "host/base/text.h"
#include "host/ui/dialog.h"

#include <string>

namespace wiremark::text_dialogs {
inline constexpr int kListResource = 234;
inline constexpr int kPromptResource = 235;
inline constexpr int kList = 330;
inline constexpr int kAdd = 3;
inline constexpr int kDelete = 4;
inline constexpr int kUp = 393;
inline constexpr int kDown = 394;
inline constexpr int kPromptEdit = 213;
}  // namespace wiremark::text_dialogs

class CCharDlg2 : public host::Dialog {
public:
    enum Mode { kAddText = 0, kEditText = 1 };

    explicit CCharDlg2(host::Window* parent = nullptr);
    ~CCharDlg2() override;

    void SetMode(Mode mode) { m_mode = mode; }
    void SetText(std::wstring text) { m_text = std::move(text); }
    const std::wstring& Text() const { return m_text; }

    bool OnInit() override;
    void OnAccept() override;

private:
    Mode m_mode = kAddText;
    std::wstring m_text;
};

class CCharDlg : public host::Dialog {
public:
    explicit CCharDlg(host::Window* parent = nullptr);
    ~CCharDlg() override;

    // The dialog's working copy: set before the run, read after OK.
    void SetTexts(const host::StringList& texts) { m_texts = texts; }
    const host::StringList& Texts() const { return m_texts; }
    CListCtrlExt& List() { return m_list; }

    void AddText();
    void DeleteSelected();
    void Move(int step);
    void EditSelected();

    bool OnInit() override;
    host::LResult OnMessage(host::Message& m) override;

private:
    void ShowTexts();
    // The one selected row; -1 (after the warning) when not exactly one is selected.
    int OnlySelectedRow();
    void SelectRow(int row);

    host::StringList m_texts;
    CListCtrlExt m_list;
};
