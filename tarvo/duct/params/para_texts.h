// The fixed texts of the parameter record (part names, programs, header items), loaded from the
// plug-in's string table once for the resource module in use (the engine state owns the copy; a
// change of module reloads them).
// Main thread only.
#pragma once

#include <string>

namespace tarvo::duct {

struct ParaTextCache;
// The texts for the resource module in use, emptied when it is not the one they came from. The
// reference stays valid until the next call or the engine state reset.
ParaTextCache& CurrentParaTexts();
// The string-table text of id (tarvo::LoadText), loaded on its first use.
const std::wstring& TextOf(ParaTextCache& texts, unsigned id);
// Puts text in place of id's string-table text until the module changes or the state is reset:
// how a language module that lacks a text (an empty one) is stood for.
void SetParaText(ParaTextCache& texts, unsigned id, std::wstring text);

// format (a header text) with its one number or text appended to out, as host::Format
// gives it; a format that is a prefix followed by its single conversion takes the quick way.
void AppendFormatted(std::wstring& out, const std::wstring& format, double value);
void AppendFormatted(std::wstring& out, const std::wstring& format, int value);
void AppendFormatted(std::wstring& out, const std::wstring& format, const std::wstring& value);

}  // namespace tarvo::duct
