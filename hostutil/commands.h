// Driving the host as a user would: command lines queued for the current drawing, keys typed into
// the command line, system variables read and written by type, drawings opened through OPEN,
// object selections that one module may replace with its own, and single-object picks.
// C exports; none throws.
//
// These exports are the firewall for other modules; code inside the suite calls the C++
// functions of hostutil/commands_core.h.
#pragma once

#include "hostutil/export.h"

#include "host/db/coded_value.h"
#include "host/db/ids.h"

#include <cstdint>
#include <string>

// System-variable type codes of ApiComn_GetVariable and ApiComn_SetVariable.
enum ApiComnVariableType : int {
    kApiComnVarInt16 = 0,   // get: std::int32_t (sign-extended); set: std::int16_t
    kApiComnVarReal = 1,    // double
    kApiComnVarInt32 = 2,   // std::int32_t
    kApiComnVarString = 3,  // get: a wchar_t buffer; set: the text itself
    kApiComnVarPoint = 4,   // three doubles x, y, z
};

// Wide characters a string read with ApiComn_GetVariable may take in the caller's buffer,
// terminating zero included; longer values are cut to fit.
inline constexpr int kApiComnVariableTextCapacity = 1024;

// A selection function as the host's, plus one trailing integer for the replacement's own use.
// Points are x, y, z (null when not given); set receives the new selection set's name.
using ApiComnSelectionFunction = int (*)(const wchar_t* mode, const double* p1, const double* p2,
                                         const host::CodedList* filter, host::SelectionSetName& set,
                                         int extra);

// Asked of each picked object by ApiComn_SingleLocate: 0 refuses it (the prompt repeats).
using ApiComnLocateTest = int (*)(host::ObjectId picked);

extern "C" {

// The command switch: while it is 0, ApiComn_sendCommand does nothing. On at start.
HOSTUTIL_API void ApiComn_enableCommand(int on);

// Queues the text and one blank for the current drawing; it runs when the running command and
// the caller have returned to the host. cancelFirst: Esc goes to the text-window command line
// first when a command is running. activate: the drawing is made current for it. wrapUp: it
// runs even while another drawing is current. Not echoed. Empty text queues the blank alone
// (an Enter). The text is one command line: a line break anywhere but as its single last
// character ("\n" or "\r\n") would start further commands, so such text is refused. Words taken
// from outside (file names, attribute values) belong in ApiComn_QuoteToken first.
// True when the text was queued; false, with nothing queued and no Esc sent, for null or refused
// text, the switch off, no current drawing or a queue the host refused.
HOSTUTIL_API bool ApiComn_sendCommand(const wchar_t* text, bool cancelFirst, bool activate,
                                      bool wrapUp);

// Makes text one word of a command line as the host splits it: text with a blank, tab, quote or
// Esc, and empty text, is put in double quotes with each inner quote doubled; other text is
// copied as it is. False, leaving out unchanged, for null or text with a line break (no command
// line can carry one).
HOSTUTIL_API bool ApiComn_QuoteToken(const wchar_t* text, std::wstring& out);

// Types the text and one blank into the docked command line, character by character.
HOSTUTIL_API void ApiComn_sendKeyin(const wchar_t* text);

// Reads a system variable into *value by type code (see ApiComnVariableType); stores nothing for
// another code, an unknown name or a value of another kind. The host status of the read.
HOSTUTIL_API int ApiComn_GetVariable(const wchar_t* name, int type, void* value);

// Writes a system variable from *value by type code (for kApiComnVarString, value is the text).
// The variable is read first and the value written with the variable's own type; the host
// status of the write (5100 when taken), or of the read for another code or an unknown name.
HOSTUTIL_API int ApiComn_SetVariable(const wchar_t* name, int type, const void* value);

// Opens a drawing through OPEN, with SDI on and FILEDIA off for the call; both are set back
// afterwards. The path is handed over as one answer, blanks and quotes included. Always 0.
HOSTUTIL_API int ApiComn_Open(const wchar_t* path);

// Installs the function ApiComn_acedSSGet calls instead of the host's; null removes it.
HOSTUTIL_API void ApiComn_ssgetFunc(ApiComnSelectionFunction replacement);
// The installed replacement, or null.
HOSTUTIL_API ApiComnSelectionFunction ApiComn_ssget();

// Runs a selection: the replacement with all six arguments when one is installed, else the
// host's selection with the first five. The status of the call made.
HOSTUTIL_API int ApiComn_acedSSGet(const wchar_t* mode, const double* p1, const double* p2,
                                   const host::CodedList* filter, host::SelectionSetName* set,
                                   int extra);

// The number of objects in a selection set (0 when the host gives none); the host status.
HOSTUTIL_API int spedSSLength(host::SelectionSetName set, std::int32_t* length);

// Asks the user to pick one object until one passes test (null: any object). Without keep the
// first such object is stored and 5100 returned; Enter or Space ends with 5100 and stores
// nothing. With keep each accepted object stays highlighted, replacing the one before, and the
// last one kept is stored when the loop ends (Enter: 5100, Esc: -5002); none stays highlighted.
HOSTUTIL_API int ApiComn_SingleLocate(host::ObjectId* id, ApiComnLocateTest test,
                                      const wchar_t* prompt, int keep);

}  // extern "C"
