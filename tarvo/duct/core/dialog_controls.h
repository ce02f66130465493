// Small helpers for the controls of the duct palette and its dialogs that tolerate a missing
// control: the palette and the dialogs read and set lists and check boxes through these.
#pragma once

#include "host/ui/window_handle.h"
#include "tarvo/duct/core/section_drawing.h"

#include <string>

namespace tarvo::duct::controls {

// The chosen index; -1 when none or without the control.
int Selection(host::WindowHandle list);
// The number of items; 0 without the control.
int Count(host::WindowHandle list);
// The item's text; empty for a bad index or without the control.
std::wstring ItemText(host::WindowHandle list, int index);
// The chosen item's text; empty when none.
std::wstring SelectedText(host::WindowHandle list);
// First item beginning with text (caseless, from the top); -1 none or without the control.
int FindPrefix(host::WindowHandle list, const std::wstring& text);
// First item equal to text as the list's whole-text search finds it (caseless), confirmed by an
// exact comparison: a row that differs only in case is passed over. -1 when none.
int FindExact(host::WindowHandle list, const std::wstring& text);
void Select(host::WindowHandle list, int index);
void Reset(host::WindowHandle list);
int Add(host::WindowHandle list, const std::wstring& text);
int Insert(host::WindowHandle list, int index, const std::wstring& text);
void Enable(host::WindowHandle control, bool enable);
void Show(host::WindowHandle control, bool show);
bool IsChecked(host::WindowHandle box);
void SetCheck(host::WindowHandle box, bool checked);
// Adds a number text to a list of numbers in value order (KxComn_ComboBoxAdd, whole numbers in
// mode 0); the index of the item that shows it, -1 without the control.
int AddNumber(host::WindowHandle list, const std::wstring& text, int formatMode);
// Tells dialog that its list listId (list) has a new selection, as the user's choice would: sent
// at once, or queued for the message pump.
void AnnounceSelection(host::WindowHandle dialog, int listId, host::WindowHandle list,
                       bool queued = false);

// Whether the current document is a linked section drawing (section_drawing.h).
using tarvo::duct::InSectionDrawing;

}  // namespace tarvo::duct::controls

// The chosen item's text of combo id of window; empty when none is chosen or there is no combo.
std::wstring DuctCore_GetComboSel(host::WindowHandle window, int id);
