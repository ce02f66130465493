// Size check texts: the size of pipe and duct route pieces written as plain texts beside them on
// a check layer, and the clearing of such a layer.
#pragma once

#include "kxcomn/data/size_check_layer.h"

#include "host/db/ids.h"

#include <string>

namespace tarvo::equipment::tools {

using kxcomn::kSizeCheckLayer;
inline constexpr wchar_t kWorkSizeLayer[] = L"_KX_WORK_SIZE";

// Text height, width factor and offset (paper units) of the size texts of one route kind.
struct RouteSizeTextSettings {
    double height = 2;
    double widthFactor = 1;
    double offset = 0.5;
};
// The settings for pipes and for ducts, as the automatic annotation settings the plug-in reads at
// load hold them ([配管注記] and [ﾀﾞｸﾄ注記] of KxConfig.ini over KXDefault.dat): the kind's
// current text height (the 文字高さ-N of the drawing scale's band that KxceComn_GetScaleSize last
// chose, 2 before it ever chose), its 文字縦横比 and its 間隔.
RouteSizeTextSettings PipeSizeTextSettings();
RouteSizeTextSettings DuctSizeTextSettings();

// Writes the size of each pipe or duct piece of the list on the layer (the check layer when
// empty or null, made when missing) in the colour (256 ByLayer). A piece that shows a size note
// of its own is skipped unless the layer is the work layer.
void WriteRouteSizeInfo(const host::ObjectIdList& ids, int color, const wchar_t* layer);
// One size text beside the piece: centred above its axis (turned to read from the left or from
// below) at the half size plus offset × scale for a double-line piece, the offset alone
// otherwise; on the work layer on the other side, top-aligned and two thirds as high. On a layer
// other than the check layer the piece's KX_ATTR gets the text's handle as "$PSZ".
void PlaceRouteSizeText(host::ObjectId piece, int routeKind, const std::wstring& text,
                        const RouteSizeTextSettings& settings, const std::wstring& layer,
                        int color, double scale);
// 1 rectangular ("KAKU"), 0 circular ("MARU"), -1 other or empty: S016, else S041.
int GetDuctShape(host::ObjectId id);
// False when a text on the size-annotation layer lies in the piece's block; true otherwise.
bool HasNoSizeNote(host::ObjectId id);
// Erases every entity on the layer, then the layer; nothing when no entity is on it.
void EraseLayerAndEntities(const std::wstring& layer);
void EraseLayer(const std::wstring& layer);

}  // namespace tarvo::equipment::tools
