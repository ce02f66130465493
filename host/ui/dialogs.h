// The platform's standard dialogs, answered from the front of the input queue and recorded in the
// transcript: message boxes, file and folder dialogs, the colour and font dialogs, and opening a document
// with its associated program (recorded, never run).
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "host/base/text.h"
#include "host/export.h"
#include "host/ui/messages.h"
#include "host/ui/painting.h"
#include "host/ui/window_handle.h"

namespace host {

// Shows a message box and returns the answer id (kIdOk ... kIdNo). A MessageBoxAnswer at the
// front of the input queue answers it; one naming a button the box does not have is taken out,
// logged with its script line, and the default button answers. With no answer queued the default
// button answers: defaultButton counts the box's buttons from 0 (out of range: the first).
// owner is the window the box belongs to; it is not used otherwise.
HOST_API int ShowMessageBox(WindowHandle owner, std::wstring_view text, std::wstring_view caption,
                            MessageBoxButtons buttons = MessageBoxButtons::Ok,
                            MessageBoxIcon icon = MessageBoxIcon::None, int defaultButton = 0);

struct FileDialogSpec {
    bool save = false;
    std::wstring title{};
    std::wstring folder{};  // where the dialog starts
    std::wstring file{};  // the name it proposes
    std::wstring extension{};  // added to a name typed without one
    std::wstring filter{};  // "Drawings (*.dxf)|*.dxf||"
    bool overwritePrompt = false;
    bool mustExist = false;
    bool multiSelect = false;
};

// The chosen paths, as the FileDialogAnswer at the front of the input queue gives them. nullopt
// when the answer is cancel, when nothing answers, or when several paths answer a single-choice
// dialog (logged).
HOST_API std::optional<StringList> RunFileDialog(const FileDialogSpec& spec);
// The same with the file type chosen: filter gets the number of the filter's pair the answer
// names, counted from 1 (1 when it names none).
HOST_API std::optional<StringList> RunFileDialog(const FileDialogSpec& spec, int& filter);

// The chosen folder, from a FileDialogAnswer with one path; onSelect, when given, hears the choice
// first (as the dialog reports a selection). nullopt on cancel or when nothing answers.
HOST_API std::optional<std::wstring>
BrowseForFolder(std::wstring_view title, std::wstring_view start,
                const std::function<void(std::wstring_view)>& onSelect = {});

// A colour index 1-255 (also 0 ByBlock and 256 ByLayer when allowed) from the ColorAnswer at the
// front of the input queue. nullopt on cancel, when nothing answers, or for an index out of range
// (logged).
HOST_API std::optional<int> PickColorIndex(int initial, bool allowByLayerByBlock);

// The font chosen in the font dialog: initial with the face, height, weight and slant of the
// FontAnswer at the front of the input queue (its other fields kept). nullopt on cancel, when
// nothing answers, or for an answer without a face or with a weight outside 1-1000 (logged).
HOST_API std::optional<FontSpec> PickFont(const FontSpec& initial);

// Records "shell open: path" in the transcript; nothing is run.
HOST_API void ShellOpen(std::wstring_view path);

}  // namespace host
