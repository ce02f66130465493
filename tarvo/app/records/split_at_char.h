// Splitting a text at one character, as the plug-in's record and list texts are split.
#pragma once

#include "host/base/text.h"

// Appends to pieces every piece of text before a separator (empty pieces between two separators
// included) and the piece after the last separator when it is not empty. An empty or null text
// appends nothing.
void SplitAtChar(const wchar_t* text, host::StringList& pieces, wchar_t separator);
