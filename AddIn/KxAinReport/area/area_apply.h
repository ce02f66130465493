// 区画情報設定 (KX_AIN_REPORT_AREA_PROCOFAREA): every area of the drawing applied to the parts,
// route pieces cut at its outline and the parts inside given its attribute.
#pragma once

#include "host/db/ids.h"

#include <vector>

namespace kxreport {

struct RankedArea {
    host::ObjectId area;
    int kuio = 0;  // KUIO read as an integer
};
// Largest KUIO first, equal ones in the order found, so that the smallest is applied last and
// wins where areas overlap.
void OrderAreasByKuio(std::vector<RankedArea>& areas);

// The command's body on the current document.
void ApplyAreasToParts();

}  // namespace kxreport
