// The preview update of the placement drag and the small rules it is made of.
#pragma once

#include "host/base/text.h"
#include "host/geom/point_vector.h"

#include <optional>
#include <string>

namespace host {
class Entity;
}

class CKikiDlg;
struct dragdata;

namespace tarvo::equipment {

// The offset of copy n in rows of rowLength copies: pitchFront along the row, pitchDepth per row.
host::Point3d CopyOffset(int n, int rowLength, double pitchFront, double pitchDepth);
// The offset turned by degrees about the origin.
host::Point3d TurnOffsetPoint(const host::Point3d& offset, double degrees);
// The drawing the line-mode switch gives: the current path's folder, the table's SSNM (single)
// or SDNM (double) name and the current view suffix; the path itself without a name.
std::wstring SwitchedLineDrawing(const std::wstring& current, const host::StringList& fields,
                                 int doubleLine);
// The magnification a part's tooltip names: the text between "倍率：" and the next blank.
std::optional<double> MagnificationOfToolTip(const std::wstring& toolTip);
// An air terminal's arrow takes the look of its layer.
void StyleArrow(host::Entity& arrow);
// Gives a preview entity the palette's layer, colour and linetype.
void StylePreviewEntity(CKikiDlg& palette, host::Entity& entity);

// The reverse button's step of the preview update: true when it built the preview anew. The
// placement engine registers it when the plug-in loads; without it nothing is reversed.
using ReverseStep = bool (*)(CKikiDlg& palette, dragdata& data);
void SetReverseStep(ReverseStep step);
bool RunReverseStep(CKikiDlg& palette, dragdata& data);

}  // namespace tarvo::equipment
