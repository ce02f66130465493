// Driving the host as a user would: the C++ side of the command exports (commands.h), which code
// inside the suite calls. Main thread only.
#pragma once

#include "hostutil/export.h"

#include "host/base/status.h"
#include "host/db/coded_value.h"
#include "host/db/ids.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace hostutil {

// The command switch: while it is off, SendCommandLine queues nothing. On at start.
HOSTUTIL_API void EnableCommands(bool on);

// Queues the text and one blank for the current drawing, as ApiComn_sendCommand describes
// (cancelFirst, activate, wrapUp). False, with nothing queued and no Esc sent, for text with a
// line break anywhere but as its single last character, the switch off, no current drawing or a
// queue the host refused.
[[nodiscard]] HOSTUTIL_API bool SendCommandLine(std::wstring_view text, bool cancelFirst,
                                                bool activate, bool wrapUp);

// The text as one word of a command line (quoted when it holds a blank, tab, quote or Esc, or is
// empty); nullopt for text with a line break.
HOSTUTIL_API std::optional<std::wstring> QuoteCommandWord(std::wstring_view text);

// Types the text and one blank into the docked command line, character by character.
HOSTUTIL_API void TypeIntoCommandLine(std::wstring_view text);

// Opens a drawing through OPEN, with SDI on and FILEDIA off for the call; both are set back
// afterwards.
HOSTUTIL_API void OpenThroughCommand(std::wstring_view path);

// Writes a system variable: it is read first and value written with the variable's own
// result-type code. The status of the write, or of the read for an unknown name; Normal,
// writing nothing, for an empty value (std::monostate).
[[nodiscard]] HOSTUTIL_API host::Status WriteVariable(std::wstring_view name,
                                                      const host::Value& value);

// A selection function as the host's, plus one trailing integer for the replacement's own use
// (the type of ApiComnSelectionFunction).
using SelectionFunction = int (*)(const wchar_t* mode, const double* p1, const double* p2,
                                  const host::CodedList* filter, host::SelectionSetName& set,
                                  int extra);
// Installs the function SelectObjects calls instead of the host's; null removes it.
HOSTUTIL_API void SetSelectionReplacement(SelectionFunction replacement);
// The installed replacement, or null.
HOSTUTIL_API SelectionFunction SelectionReplacement();

// Runs a selection: the replacement installed with ApiComn_ssgetFunc with all six arguments when
// there is one, else the host's selection with the first five (a null mode as ""). Points are
// x, y, z, null when not given. The status of the call made.
[[nodiscard]] HOSTUTIL_API int SelectObjects(const wchar_t* mode, const double* p1,
                                             const double* p2, const host::CodedList* filter,
                                             host::SelectionSetName& set, int extra = 0);

// The number of objects in a selection set; 0 when the host gives none.
[[nodiscard]] HOSTUTIL_API host::Status SelectionSetLength(host::SelectionSetName set,
                                                           std::int32_t& length);

// Asks the user to pick one object until one passes test (null: any object), as
// ApiComn_SingleLocate describes; picked is written only when an object is taken.
[[nodiscard]] HOSTUTIL_API host::Status LocateOne(host::ObjectId& picked,
                                                  int (*test)(host::ObjectId),
                                                  std::wstring_view prompt, bool keep);

}  // namespace hostutil
