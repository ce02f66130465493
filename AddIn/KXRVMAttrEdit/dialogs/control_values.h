// The few control calls the editor's dialogs make on controls they do not bind: drop-down list
// entries, check boxes and showing or hiding, each one message to the control.
#pragma once

#include "host/ui/window_handle.h"

#include <string>

namespace kxattredit::controls {

void ResetList(host::WindowHandle list);
void AddEntry(host::WindowHandle list, const std::wstring& text);
// The selected entry's index; -1 when none.
int Selection(host::WindowHandle list);
// -1 selects none.
void Select(host::WindowHandle list, int index);
// The entry's text; empty for -1 or an index past the end.
std::wstring EntryText(host::WindowHandle list, int index);
void Show(host::WindowHandle control, bool show);
bool IsChecked(host::WindowHandle box);
void SetCheck(host::WindowHandle box, bool on);

}  // namespace kxattredit::controls
