// Queued expressions: the little of the host's expression language that plug-ins use to run a
// command once the running one is over. Only the command call with string arguments,
// (command "NAME" "arg" ...), and the load of a LISP file, (load "file"), are understood; the host
// has no interpreter beyond them, so a loaded file is found and recorded, not evaluated.
#pragma once

#include "host/base/result.h"
#include "host/base/status.h"
#include "host/base/text.h"
#include "host/export.h"

#include <string>
#include <string_view>
#include <vector>

namespace host {

class Document;

// The tokens of (command "NAME" "arg" ...): the command word first, then one answer per string
// ("" answers Enter). Strings take the escapes \" \\ \n \t; blanks and line breaks between the
// parts are free; "command" is caseless. InvalidInput, with a message saying what was expected,
// for anything else: another function, a number, a symbol, nested lists, no command name.
HOST_API Result<std::vector<std::wstring>> ParseCommandExpression(std::wstring_view expression);

// The file of (load "file"): one non-empty string, escapes as above, "load" caseless.
// InvalidInput, saying what was expected, for anything else.
HOST_API Result<std::wstring> ParseLoadExpression(std::wstring_view expression);

// Queues the expression for the current document: it runs at that document's command prompt,
// after the running command (and whatever started it) has returned, in the order queued and
// before text sent with Document::SendString. Editor reactors hear OnLispWillStart with the
// expression, the command's own notifications, then OnLispEnded, or OnLispCancelled when the
// command was cancelled, failed or is unknown. A form the host does not understand is refused at
// once: Error, and a command-line line naming the expression. Refused, with a line, when no
// drawing is open. Expressions still queued when their document closes are dropped.
HOST_API Status QueueExpression(std::wstring_view expression);

// The same for a command and its answers given as tokens (as ParseCommandExpression gives
// them), so that a caller never has to build expression text from data such as a file path.
// InvalidInput for no tokens or an empty command word.
HOST_API Status QueueCommandTokens(std::vector<std::wstring> tokens);

// Queues the load of a LISP file given as it is, so that a caller never builds expression text
// from a path. When it runs, a file that is not there prints 'LOAD failed: "<file>"' and ends
// the expression cancelled; otherwise the file is added to LoadedLispFiles. InvalidInput for an
// empty name; Refused, with a line, when no drawing is open.
HOST_API Status QueueLoadFile(std::wstring file);

// The LISP files loaded so far in this process, oldest first, as they were named.
HOST_API StringList LoadedLispFiles();

// The expressions queued for the document and not yet run, oldest first, as the reactors are
// told them (a command queued as tokens is shown in expression form).
HOST_API std::vector<std::wstring> QueuedExpressions(Document& doc);

namespace detail {
// For the command prompt: runs the oldest expression queued for doc. False when none is queued.
// status: the command's result (RunCommandTokens).
bool RunQueuedExpression(Document& doc, Status& status);
}  // namespace detail

}  // namespace host
