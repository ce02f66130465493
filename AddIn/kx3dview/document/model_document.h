// The 3D document: the separate drawing made from the template "Kx3d.dwt" (found in the data's
// Template folder, a ".dwt" read from the ".dxf" beside it), marked by the revision text "3D",
// with undo off, shown shaded from the south-west; the windows arranged around it; and the
// redraw and refresh of its blocks. Main thread only.
#pragma once

#include "host/ui/geometry_px.h"

#include <string>
#include <vector>

namespace kx3d {

inline constexpr wchar_t kModelTemplate[] = L"Kx3d.dwt";
inline constexpr wchar_t kModelDocumentMark[] = L"3D";
inline constexpr wchar_t kTemplatePrompt[] = L"\nﾃﾝﾌﾟﾚｰﾄ名";  // text 169

// The body of makeMDocument: nothing while a 3D document is open; else asks the template name
// (Enter keeps "Kx3d.dwt") and creates the document from it.
void Open3dDocument();
// Creates the 3D document from the template and makes the document current before it current
// again; false (nothing remembered, no drawing touched, a line naming the template) when the
// template cannot be found below the host root or read.
bool Create3dDocument(const std::wstring& templateName);
// Whether a 3D document was created since the whole-drawing conversion last cleared the flag.
bool& Model3dDocumentFreshlyOpened();
// Whether the 3D document is being created just now (the drawing-load handler stays quiet).
bool Creating3dDocument();

// The window rectangles of the tiling: the 3D window on the right half, the count - 1 others
// stacked on the left half in window order; the 3D document alone fills the client area.
std::vector<host::RectPx> Tile3dRects(const host::RectPx& client, const std::vector<bool>& isModel);
// The body of mdiTile: the drawing windows of the main frame tiled around the 3D window.
void Tile3dWindows();

// The body of refresh: every entity of the 3D document's model space redrawn, the display
// flushed; nothing without the 3D document.
void Refresh3dBlocks();
// The 3D document's graphics flushed and its display updated; nothing without it.
void Redraw3dDocument();

}  // namespace kx3d
