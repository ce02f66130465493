// The record by which the virtual grid asks its owner for every cell's data, the notification
// codes it sends, and the end-of-edit record the in-place editors send back through the owner.
#pragma once

#include "host/base/text.h"
#include "host/ui/geometry_px.h"
#include "host/ui/message.h"

#include <string>

namespace host {
class Canvas;
}
class CGridHeaderSection;

namespace kxcomn {

// A cell address over all columns, the fixed ones included; (-1, -1) is no cell.
struct GridCell {
    int column = -1;
    int row = -1;
    friend bool operator==(const GridCell&, const GridCell&) = default;
};

// Bits of NMVIRTUALGRID::cellFlags that the owner may set in its data answers.
inline constexpr unsigned char kCellFlagReadOnly = 0x1;
inline constexpr unsigned char kCellFlagClickIsDoubleClick = 0x4;

// GVN_GETCELLDATA request kinds.
inline constexpr int kCellDataText = 1;
inline constexpr int kCellDataImage = 2;
inline constexpr int kCellDataColors = 4;

}  // namespace kxcomn

// The notification codes; owners compare these numbers.
inline constexpr int GVN_QUERYTABSTOP = -160;
inline constexpr int GVN_GETEDITSTYLE = -161;
inline constexpr int GVN_QUERYREADONLY = -162;
inline constexpr int GVN_EDITBUTTON = -163;
inline constexpr int GVN_GETEDITLIST = -164;
inline constexpr int GVN_QUERYEDITSHOW = -165;
inline constexpr int GVN_CELLNOTIFY = -166;
inline constexpr int GVN_GETTEXTINDENT = -167;
inline constexpr int GVN_CUSTOMDRAW = -168;
inline constexpr int GVN_GETIMAGEINDENT = -169;
inline constexpr int GVN_QUERYHEADERCLICK = -171;
inline constexpr int GVN_HEADERCLICK = -172;
inline constexpr int GVN_GETCHECKKIND = -174;
inline constexpr int GVN_GETCHECKSTATE = -175;
inline constexpr int GVN_GETHEADERIMAGE = -176;
inline constexpr int GVN_GETCELLDATA = -177;
inline constexpr int GVN_SETCELLTEXT = -178;
inline constexpr int GVN_CELLDBLCLICK = -179;
inline constexpr int GVN_CHECKCLICK = -190;
inline constexpr int GVN_CELLCLICK = -191;
inline constexpr int GVN_TABMOVE = -192;
// The in-place editor's Tab, reflected to the grid.
inline constexpr int kGridEditTabCode = 2025;

// One record per grid, reused by every notification: an owner must not set off another
// notification of the same grid while it handles one and then rely on this one's fields.
struct NMVIRTUALGRID {
    host::NotifyHeader hdr{};
    int request = 0;  // GVN_GETCELLDATA: kxcomn::kCellData...
    int column = -1;
    int row = -1;
    std::wstring text{};
    int image = -1;
    unsigned char cellFlags = 0;
    bool answerA = false;  // tab stop, header click allowed, click in a tab-stop column
    bool answerB = false;  // read-only
    bool answerC = false;  // editor may show
    bool answerD = false;  // custom draw: still TRUE, the grid draws the content
    int answerE = 0;       // edit style
    host::StringList strings{};
    host::PointPx point{};  // indents
    host::RectPx rect{};    // the cell, for owner drawing
    host::Canvas* canvas = nullptr;  // the canvas being painted
    int checkKind = 0;
    int checkState = 0;
    CGridHeaderSection* section = nullptr;
};

// What an in-place editor sends with notify::kListEndLabelEdit (-176) when it closes: the row in
// item, the column in subItem, the text, null when the edit was cancelled, and for a choice its
// item data.
struct GridEndEditNotify {
    host::NotifyHeader hdr{};
    int item = -1;
    int subItem = -1;
    const wchar_t* text = nullptr;
    host::LParam itemData = 0;
};
