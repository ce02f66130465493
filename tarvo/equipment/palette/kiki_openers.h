// The commands that open the placement palette on a part and start its drag: the equipment
// design command, the duct, flexible-duct and cable-rack risers, and the duct fitting parts
// opener of KX_DUCT_VARIABLE. Main thread only.
#pragma once

#include <string>

class CKikiDlg;

namespace tarvo::equipment {

// The end of every opening: the layout points reset, the bar's placement page, the drag with the
// owner's selectors disabled, and the bar's section page back.
void RunPaletteDrag(CKikiDlg& palette, int dragType, int barPage);

// KX_KIKI_DESIGN: the chosen equipment part in a palette of kind 0, its drag owned by it.
void RunKikiDesignCommand();
// KX_DUCT_STAND and KX_KDUCT_STAND: a riser of the duct or flexible-duct palette (kind 2).
void RunDuctStandCommand();
void RunFlexDuctStandCommand();
// KX_CRACK_STAND: a riser of the cable-rack palette (kind 8); nothing without that palette.
void RunRackStandCommand();
// The duct fitting part of the duct parts state in a palette of kind 6.
void OpenDuctPartsPalette();

// The KX_LINK text of a cable-rack riser: "4|%d|4|%s|%s|%s" with the representation index, its
// part code ("LRDF0" or "LRDF1") and the two categories.
std::wstring RackRiserLinkText(int representation, const std::wstring& c1,
                               const std::wstring& c2);

// Hands the duct fitting parts command the palette as its single placement; at load.
void InstallDuctPartsPlacement();

}  // namespace tarvo::equipment
