// The export data of the NF add-in: the duct element, link and name lists (one entry of each per
// element, same index) with the element count. Module-wide and main thread only; the export run
// and unload empty it with ResetExportData, and so do the test fixtures.
#pragma once

#include "AddIn/KXRVMNFFILE/records/nf_duct_element.h"

#include <vector>

namespace kxrvmnf {

struct NfExportData {
    std::vector<NfDuctElement> elements;
    std::vector<NfDuctLink> links;
    std::vector<NfDuctNames> names;
    int elementCount = 0;
};

NfExportData& ExportData();
void ResetExportData();

}  // namespace kxrvmnf
