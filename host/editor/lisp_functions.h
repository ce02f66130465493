// LISP functions that plug-ins define for a drawing: a name and a function code, kept per
// document. A call "(name)" typed or read from a script at the command prompt sends the
// defining plug-in the invoke message (EntryMessage::InvokeFunction); while it runs, the plug-in
// asks which function was called (LispFunctionCode) and may set a void result (LispReturnVoid).
// The host has no interpreter: only a call without arguments reaches a function.
#pragma once

#include "host/base/status.h"
#include "host/export.h"

#include <string>
#include <string_view>
#include <vector>

namespace host {

class Document;

// Defines the function for the current document, owned by the plug-in whose entry or command is
// running. InvalidInput for an empty name or a name with blanks or parentheses; Refused when no
// drawing is open or no plug-in is being served. A name already defined for the document is
// replaced (caseless), as the host's own defun replaces it.
HOST_API Status DefineLispFunction(std::wstring_view name, int code);
// Undefines the function of the current document with this name and code; KeyNotFound when the
// document has none such.
HOST_API Status UndefineLispFunction(std::wstring_view name, int code);
// The names defined for the document, in the order defined.
HOST_API std::vector<std::wstring> DefinedLispFunctions(const Document& doc);

// During an invoke message: the code of the function called; -1 outside one.
HOST_API int LispFunctionCode();
// During an invoke message: the call's result is void (the command line shows nothing).
HOST_API void LispReturnVoid();

// The function name of a call "(name)" with no arguments; empty for any other text.
HOST_API std::wstring LispCallName(std::wstring_view text);

// Runs the call "(name)" in the current document: KeyNotFound when the document defines no such
// function (nothing printed), Error when its plug-in is gone or answers Error, else Ok. A call
// whose result was not set void prints "nil".
HOST_API Status RunLispCall(std::wstring_view text);

namespace detail {
// Drops the definitions the module made, in every document (its unload).
HOST_API std::size_t DropLispFunctionsOf(void* module);
}  // namespace detail

}  // namespace host
