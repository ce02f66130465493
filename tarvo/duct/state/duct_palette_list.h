// A list of the duct palette as its model holds it (the FL heights, the riser choices): the
// rows in list order, the row chosen and the text its field shows. The engine and the palette
// change it only through these routines, each answering as the palette's combo box would; the
// palette window shows it. Main thread only.
#pragma once

#include "host/base/text.h"

#include <string>

namespace tarvo::duct {

class DuctPaletteList {
public:
    const host::StringList& Rows() const { return m_rows; }
    int Count() const { return static_cast<int>(m_rows.size()); }
    // The text of row; empty outside the list.
    std::wstring Row(int row) const;
    // The chosen row (-1 none) and its text (empty when none).
    int Chosen() const { return m_chosen; }
    std::wstring ChosenText() const { return Row(m_chosen); }
    // The text the list's field shows: the chosen row's, or what was typed or set since.
    const std::wstring& Shown() const { return m_shown; }
    // The height the list gives: its chosen row's text, else its field's text.
    std::wstring Value() const { return m_chosen >= 0 ? ChosenText() : m_shown; }

    // The first row equal to text ignoring case; -1 none.
    int FindCaseless(const std::wstring& text) const;
    // The first row equal to text exactly; -1 none.
    int FindExact(const std::wstring& text) const;
    // The first row beginning with text, ignoring case (any row for an empty text); -1 none.
    int FindStarting(const std::wstring& text) const;

    // Appends text, or inserts it before row (appended when row is outside the list); the row
    // it went to. A chosen row at or after it moves down with it.
    int Add(const std::wstring& text) { return Insert(-1, text); }
    int Insert(int row, const std::wstring& text);
    // Adds a number text in value order as KxComn_ComboBoxAdd does (formatMode as there); the
    // row that shows it, -1 none. When the rows are written again nothing stays chosen and the
    // field is empty, as a combo box's reset leaves it.
    int AddNumber(const std::wstring& text, int formatMode);
    // The row showing text (caseless); else the number added as by AddNumber, giving the row it
    // found in its formatted form, or when it was added the row showing text itself (-1 when the
    // list's format changed it).
    int FindOrAddNumber(const std::wstring& text, int formatMode);
    // Rows replaced by rows: nothing chosen, the field empty.
    void Fill(const host::StringList& rows);
    // Chooses row and shows its text; outside the list nothing is chosen and the field is empty.
    void Choose(int row);
    // The field shows text; the chosen row stays.
    void SetShown(const std::wstring& text) { m_shown = text; }
    // As the user typing text: the field shows it and the row equal to it (ignoring case) is
    // chosen, -1 none.
    void Type(const std::wstring& text);

private:
    host::StringList m_rows;
    int m_chosen = -1;
    std::wstring m_shown;
};

}  // namespace tarvo::duct
