// The export data: one instance, main thread only.
#include "AddIn/KXRVMNFFILE/records/nf_export_data.h"

namespace kxrvmnf {

NfExportData& ExportData()
{
    static NfExportData data;
    return data;
}

void ResetExportData()
{
    ExportData() = NfExportData{};
}

}  // namespace kxrvmnf
