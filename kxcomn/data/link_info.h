// Link information files: pairs of a key text and a value text, one pair a line ("key|value"),
// with which add-ins remember which item belongs to which other item. The default file name is
// LinkInfo.lif.
//
// File format: CP932 text (read: a byte-order mark, else valid UTF-8, else CP932) with CR LF line
// ends. A key may hold one line feed; it is then written over two lines, its first part alone
// without "|". Characters CP932 cannot hold are written as "\U+XXXX" escapes, which the table
// reader decodes. Keys are compared exactly. Main thread only; neither function throws.
#pragma once

#include "kxcomn/export.h"

#include "host/base/text.h"

extern "C" {

// Appends to values one text per key, in key order: the value of the first line whose key equals
// it, or an empty text. True when the file was read; false, appending nothing, when path is null,
// the file is missing or unreadable, or it holds no data line.
KXCOMN_API bool KxComn_GetLinkInfo(const wchar_t* path, const host::StringList& keys,
                                   host::StringList& values) noexcept;

// Merges the pairs keys[i] / values[i] into the file: a line whose key is given gets the new
// value in its place, the other lines stay as they are, and keys the file lacks are appended in
// their order; a key given twice counts the first time. The previous file is first copied to the
// backup file (path with its extension replaced by ".bak", or ".bak" added when it has none),
// then the new content is written to a temporary file beside path that replaces it in one
// rename, so a failure at any step leaves the previous file whole in place.
// True when the file was replaced. False when nothing was written: a null path, lists of
// different lengths, or a pair that cannot be stored (a "|", a carriage return or a line feed
// in a value; a key with "|", a carriage return or more than one line feed, or whose line would
// be empty, start or end with white space, start with "#" or read "END") -- logged, no message;
// or a file step that failed (an existing file that cannot be read, the backup, the temporary
// file, the rename) -- then the message box "ファイルの保存に失敗しました。(<system error>)" is
// shown.
KXCOMN_API bool KxComn_SaveLinkInfo(const wchar_t* path, const host::StringList& keys,
                                    const host::StringList& values) noexcept;

}  // extern "C"
