// KX_DUCT_VEDIT: the parts dialog in edit mode on one placed variable duct fitting, and the
// fitting rebuilt in place from the edited sizes. Main thread only.
#pragma once

#include "host/db/ids.h"

#include <array>
#include <string>

namespace tarvo::duct {

// The items of an edited "LJD110" hopper kept for the list of its rebuild, in this order.
inline constexpr std::array<const wchar_t*, 12> kSavedHopperKeys = {
    L"ARM1:", L"ARM2:", L"REVE:", L"PTCG:", L"HFLG:", L"HLE1:",
    L"HLE2:", L"HLE3:", L"ODIX:", L"ODIY:", L"ODIZ:", L"ARML:"};

// The command's whole run: the implied selection's first object with a KX_DUCTPARA list, else
// one picked; a fitting without a part name (SPNM) or with one leaving the parts library does
// nothing. After "OK" the fitting is rebuilt and the duct reconstruction is sent.
void RunDuctFittingEditCommand();

// Rebuilds the placed fitting from the part state (code, view, shape and size table, as the
// dialog left them): a new block under the old block name's prefix (up to its first "-"), a
// reference with the old position, rotation and line style that takes over the fitting's id,
// handle, records and groups, and a new KX_DUCTPARA list for the old rotation. The old block is
// erased when nothing references it any more. 0 when rebuilt; 1, the fitting as it was and no
// new block left behind, otherwise.
int RebuildEditedFitting(host::ObjectId fitting);

}  // namespace tarvo::duct
