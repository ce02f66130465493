// The export data of the NF add-in: the duct element, link and name lists (one entry of each per
// element, same index) with the element count. Module-wide and main thread only; the export run
// and unload empty it with ResetExportData, and so do the test fixtures.
#pragma once

#include "AddIn/KXRVMNFFILE/records/nf_duct_element.h"

#include <cstddef>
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

// The export data's elements and links by index, and how many elements it holds.
inline int ExportElementCount()
{
    return static_cast<int>(ExportData().elements.size());
}
// Whether index names an element of the export data.
inline bool IsExportElement(int index)
{
    return index >= 0 && index < ExportElementCount();
}
inline NfDuctElement& ExportElement(int index)
{
    return ExportData().elements[static_cast<std::size_t>(index)];
}
inline NfDuctLink& ExportLink(int index)
{
    return ExportData().links[static_cast<std::size_t>(index)];
}

}  // namespace kxrvmnf
