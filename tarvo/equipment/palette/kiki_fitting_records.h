// The records of a duct fitting placed from the duct palette's fitting choice (palette kind 6):
// what its attribute list takes from the duct route it is placed on or, placed on nothing, from
// the route being drawn and the duct palette; and its duct parameter list. Main thread only.
#pragma once

#include "host/base/text.h"
#include "host/db/ids.h"

#include <string>
#include <vector>

class CKikiDlg;

namespace tarvo::equipment {

// What the fitting's items are taken from.
struct FittingRecordSource {
    // Placed on a duct route piece or symbol (located kind 2 or 3): its KX_ATTR and KX_DUCTPARA.
    bool onRoute = false;
    host::StringList route;
    host::StringList routeParameters;
    bool partContact = false;  // the palette's 部品接触 check
    std::wstring heightText;   // the palette's height with the set decimals
    std::wstring partCode;     // the fitting's part code ("LMDP001", ...)
    // Placed on nothing: the use code of the duct route's link (its third field).
    std::wstring useCode;
    // The duct palette's type, material and system texts and its bus-duct mode.
    std::wstring type, material, system;
    int busDuct = 0;
    bool rvm = false;  // the customer variant RVM: S008 from the system text
};

// The fitting's items by the source; fittingRows is the duct palette's fitting table (the
// damper sizes of a fitting placed on nothing).
// On a route: S501 and S303 from the route (when not empty), S401 the palette's height with part
// contact on, else the route's, SELV, SFLN and SELD the route's; a damper (LMDP001, LMDP001SS)
// takes the route's sizes and SSP1 ("KAKU": S121, S122, "WxH", from W1:/H1: when either is
// empty; else S120 or the "D1:" parameter).
// On nothing: S303 the use code (when not empty), S401 the palette's height, the elevation items
// from that height (customer variant RVM or EL_ROUTE, through the duct palette), the damper sizes
// of the fitting choice.
// Then STYP, SZAI and S458 from the duct palette, $BD1 in bus-duct mode, S008 of the RVM variant;
// on a "KAKU" route whose double-line program is LJD461, S401 rises by half of S122 (whole
// numbers). Items the list lacks are only added where their own format is known (STYP, SZAI,
// S458, $BD1, S008); empty values change nothing.
void WriteFittingRecords(const FittingRecordSource& source,
                         const std::vector<host::StringList>& fittingRows,
                         host::StringList& attributes);

// The source as the palette, the located entity (null: placed on nothing) and the duct palette
// give it.
FittingRecordSource ReadFittingRecordSource(const CKikiDlg& palette, host::ObjectId located);

// The fitting's duct parameter list: the duct part state's current fitting with its ports at the
// palette's angle (modulo 360), its scales by the line mode; empty without a current fitting.
host::StringList FittingParameters(const CKikiDlg& palette);

}  // namespace tarvo::equipment
