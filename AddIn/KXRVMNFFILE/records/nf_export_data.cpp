// The export data: one instance, main thread only.
#include "AddIn/KXRVMNFFILE/records/nf_export_data.h"

#include "AddIn/KXRVMNFFILE/duct/nf_plan_grid.h"

namespace kxrvmnf {

NfExportData& ExportData()
{
    static NfExportData data;
    return data;
}

void ResetExportData()
{
    ExportData() = NfExportData{};
    // The neighbour grid is made from the element list and goes with it.
    ResetNeighbourGrid();
}

}  // namespace kxrvmnf
