// The three annotation texts inside a route block's definition: the size text (route sizes
// layer), the height text (heights layer) and the use text (uses layer), read or set together.
// Main thread only.
#pragma once

#include "host/db/fwd.h"
#include "host/db/ids.h"

#include <string>

// Mode 0 reads: the three texts are emptied, then each takes the string of the last text entity
// of the definition on its layer (layer names compared ignoring case). Mode 1 writes: every text
// entity on a layer gets that layer's text, unless the text given is empty. Nothing for an
// object that is no block reference.
void DuctCore_AccessBlockTexts(int mode, const host::Entity& reference, std::wstring& useText,
                               std::wstring& sizeText, std::wstring& heightText);

// The same for a reference by id, opened for reading here; nothing when it cannot be opened.
void DuctCore_AccessBlockAnnoTexts(int mode, host::ObjectId reference, std::wstring& sizeText,
                                   std::wstring& heightText, std::wstring& useText);
