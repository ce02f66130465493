// The records of a part placed from the duct palette's side (palette kind 2): a duct-side part
// placed on a duct route or on nothing, and a duct riser; and the duct palette's texts these and
// the duct fittings take. Main thread only.
#pragma once

#include "host/base/text.h"
#include "host/db/ids.h"

#include <string>

class CKikiDlg;

namespace tarvo::equipment {

// What the duct palette shows: its shape ("角ダクト", "丸ダクト"), sizes, type, material and
// system texts, the size advice's S100 and S117 texts, the bus-duct mode and whether the
// customer variant RVM is in force. All empty without a duct palette.
struct DuctPaletteTexts {
    std::wstring shape, width, height, diameter;
    std::wstring type, material, system;
    std::wstring s100, s117;
    int busDuct = 0;
    bool rvm = false;
};
DuctPaletteTexts ReadDuctPaletteTexts();

// What a duct-side part takes besides the duct palette.
struct DuctSideRecordSource {
    bool located = false;  // placed on a located entity: its KX_ATTR and KX_DUCTPARA
    host::StringList part;
    host::StringList partParameters;
    std::wstring s501;      // the placement palette's S501 text
    std::wstring sizeText;  // the size of the chosen part
    DuctPaletteTexts duct;
};

// A duct-side part (drag type 0). On a located entity: its section sizes ("KAKU": S121, S122 and
// SSP1 "WxH", from W1:/H1: when either is empty; else S120 and SSP1, or the D1: parameter), then
// its S501, S303, S041, STYP, SZAI, S458 and SC01 to SC07, each when not empty. On nothing: the
// duct palette's sizes by its shape ("角ダクト" S121, S122, SSP1 "WxH"; "丸ダクト" S120 and SSP1).
// Then S501 the palette's S501 text and SSP1 the size text, each when not empty. Only items the
// list has are changed.
void WriteDuctSideRecords(const DuctSideRecordSource& source, host::StringList& attributes);

// A duct riser (drag type 2): the duct palette's sizes by its shape, S402 "0", STYP, SZAI and
// S458 from its type and material, $BD1 in bus-duct mode; for the customer variant RVM S100,
// S117 and S008 ("%s|%s|1|1|99|1|" when missing). Empty texts change nothing.
void WriteDuctRiserRecords(const DuctPaletteTexts& duct, host::StringList& attributes);

// The source as the palette, the located entity (null: none) and the duct palette give it.
DuctSideRecordSource ReadDuctSideRecordSource(const CKikiDlg& palette, host::ObjectId located);

}  // namespace tarvo::equipment
