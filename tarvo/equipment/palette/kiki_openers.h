// The commands that open the placement palette on a part and start its drag: the equipment
// design command, the duct, flexible-duct and cable-rack risers, and the duct fitting parts
// opener of KX_DUCT_VARIABLE. Main thread only.
#pragma once

#include "host/db/ids.h"

#include <string>
#include <string_view>

class CKikiDlg;

namespace tarvo::equipment {

// The end of every opening: the layout points reset, the bar's placement page, the drag with the
// owner's selectors disabled, and the bar's section page back.
void RunPaletteDrag(CKikiDlg& palette, int dragType, int barPage);

// KX_KIKI_DESIGN: the chosen equipment part in a palette of kind 0, its drag owned by it.
void RunKikiDesignCommand();
// The variable part in hand placed from a palette of kind 5 titled "可変部品配置", its placement
// method from its table's SPLT and SPOS as for KX_KIKI_DESIGN, its drag of type 5.
void RunVariablePartPlacement();
// KX_DUCT_STAND and KX_KDUCT_STAND: a riser of the duct or flexible-duct palette (kind 2).
void RunDuctStandCommand();
void RunFlexDuctStandCommand();
// KX_CRACK_STAND: a riser of the cable-rack palette (kind 8); nothing without that palette.
void RunRackStandCommand();
// The copy (mode 1) or move (mode 0) of the part KikiPlacement().copySource in a palette of kind
// 4 titled "機器複写", its placement method from the source's SPLT and SPOS: the placement drag's
// result (0 when the part was placed), or -1 when the palette cannot be made.
int OpenKikiCopyPalette(int mode);
// The batch move's palette (kind 7, titled "機器一括移動") on the chosen part, its reference part
// given before its window is made, since the window builds the moved part from it; null when it
// cannot be made.
CKikiDlg* OpenKikiBatchMovePalette(host::ObjectId reference);
// The copy's placement method by the source's SPLT: 2-6 give 1-5, 0 and 1 give 1 ("接触") for
// SPOS "WALL" (any case) else 0; any other value keeps the remembered index.
int CopyOperationIndex(std::wstring_view splt, std::wstring_view spos, int remembered);
// The duct fitting part of the duct parts state in a palette of kind 6.
void OpenDuctPartsPalette();

// The KX_LINK text of a cable-rack riser: "4|%d|4|%s|%s|%s" with the representation index, its
// part code ("LRDF0" or "LRDF1") and the two categories.
std::wstring RackRiserLinkText(int representation, const std::wstring& c1,
                               const std::wstring& c2);

// Hands the duct fitting parts command the palette as its single placement; at load.
void InstallDuctPartsPlacement();

}  // namespace tarvo::equipment
