// Small list services of the duct route core: inserting and replacing items of parameter lists
// (items made of a key, a colon and a value; keys compare with case at the start of an item) and
// splitting comma lists.
#pragma once

#include "host/base/text.h"

#include <string>

// Inserts first + second right after the first item that begins with key; 0, or -1 with the list
// unchanged when no item does.
int DuctCore_InsertParaItemAfter(host::StringList& list, const std::wstring& key,
                                 const std::wstring& first, const std::wstring& second);
// The first item that begins with key becomes key + value; 0, or -1 with the list unchanged.
int DuctCore_ReplaceParaItem(host::StringList& list, const std::wstring& key,
                             const std::wstring& value);

// Empties fields, then appends every comma-separated field after the first (empty ones too); a
// text without a comma is appended whole, an empty text gives nothing. The number of fields.
int DuctCore_SplitCommaList(const std::wstring& text, host::StringList& fields);
