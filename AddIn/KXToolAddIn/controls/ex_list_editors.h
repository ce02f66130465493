// The in-place editors of CExListCtrl: an edit box that shows a cell's text without its number
// format's separators, and a drop-down list of a cell's choices. Each writes its text into the
// list's current cell when it loses the focus (unless Esc cancelled it) and tells the list.
#pragma once

#include "host/ui/framework.h"

#include <string>

class CExListCtrl;

class CExEdit : public host::Window {
public:
    explicit CExEdit(CExListCtrl& list, int formatKind) : m_list(list), m_formatKind(formatKind) {}
    ~CExEdit() override;

    // The text without the format kind's characters (kind 1: ",", kind 6: "," and "\"); shown
    // and kept as the starting text.
    void SetEditText(const std::wstring& text);
    static std::wstring StripFormat(const std::wstring& text, int formatKind);
    const std::wstring& StartingText() const { return m_startText; }

    host::LResult OnMessage(host::Message& m) override;

private:
    CExListCtrl& m_list;
    int m_formatKind = 0;
    std::wstring m_startText;
    bool m_cancelled = false;
};

class CExComboBox : public host::Window {
public:
    explicit CExComboBox(CExListCtrl& list) : m_list(list) {}
    ~CExComboBox() override;

    host::LResult OnMessage(host::Message& m) override;
    bool OnReflected(host::Message& m, host::LResult& result) override;

private:
    void Close();

    CExListCtrl& m_list;
    bool m_cancelled = false;
    bool m_hot = false;
};
