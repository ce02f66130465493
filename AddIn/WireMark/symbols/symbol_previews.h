// Previews of the wire-count symbols: each listed drawing (or its ".kxf" twin) drawn in black into
// a square of the preview size, one image and one list row per drawing found.
#pragma once

#include "host/base/text.h"

#include <string>

class CListCtrlEx;

namespace host {
class ImageList;
}

namespace wiremark {

// Key 条数記号ﾌﾟﾚﾋﾞｭｰｻｲｽﾞ of section 環境設定 of the main settings file: 0 to 128 as given;
// missing, negative or above 128 gives 64.
int SymbolPreviewSizePx();

// For each path whose drawing exists (else its ".kxf" twin): one preview in images (created at
// the first one, preview size square) and one row k of list, labelled with the found file's name
// without extension, with item data and image k; nameCache, when given, gets the found file's
// name with its extension. Paths with neither file are passed over. When any preview was made,
// images becomes list's normal image list (images stays the caller's); otherwise the list keeps
// the one it had. With a preview size of 0 the rows come without pictures. True when any row was
// added.
bool BuildSymbolPreviews(const host::StringList& paths, CListCtrlEx& list, host::ImageList& images,
                         host::StringList* nameCache);

}  // namespace wiremark
