// The wire-count symbol library the add-ins share: one drawing per symbol in the folder 配線条数
// of the system folder (".dxf", or its ".kxf" twin), listed in the order of its sort file
// ソート順定義.csv ("name|state" rows, state "0" hiding the symbol), and their previews drawn
// into an image list and a list control at the preview size of the settings.
#pragma once

#include "host/base/text.h"

#include <string>

class CListCtrlEx;

namespace host {
class ImageList;
}

namespace kxaddin {

// "<system>\配線条数", with the system folder of the main settings.
std::wstring WireCountSymbolFolder();
// "<system>\配線条数\ソート順定義.csv".
std::wstring WireCountSortFilePath();

// Appends the symbol drawings' paths in display order: the sort file's records read by the
// common library's table reader ("END" ends it, "#" lines skipped), "<folder>\<name>.dxf" each;
// with shownOnly, records whose second field is exactly "0" are left out. Without any record,
// every "*.dxf" of the folder in the order the host lists the folder (by name).
void ListWireCountSymbols(bool shownOnly, host::StringList& paths);

// Key 条数記号ﾌﾟﾚﾋﾞｭｰｻｲｽﾞ of section 環境設定 of the main settings file: 0 to 128 as given;
// missing, negative or above 128 gives 64.
int WireCountPreviewSizePx();

// For each path whose drawing exists (else its ".kxf" twin): one preview in images (created at
// the first one, preview size square, black the mask colour) and one row k of list, labelled with
// the found file's name without extension, with item data and image k; nameCache, when given,
// gets the found file's name with its extension. Paths with neither file are passed over. When
// any preview was made, images becomes list's normal image list (images stays the caller's);
// otherwise the list keeps the one it had. With a preview size of 0 the rows come without
// pictures. True when any row was added.
bool BuildWireCountPreviews(const host::StringList& paths, CListCtrlEx& list,
                            host::ImageList& images, host::StringList* nameCache);

}  // namespace kxaddin
