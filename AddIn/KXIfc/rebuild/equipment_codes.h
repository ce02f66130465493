// The equipment code table of the import: category codes (CGRYCODE) and the part lists of the
// parts library that go with them, read from "\IFC\EquipmentCode.csv" of the system folder or
// gathered from the equipment folder of the parts library; and the list KX_IFC_CGRYCODE writes.
#pragma once

#include "host/base/text.h"

#include <string>
#include <vector>

namespace kxifc {

struct EquipmentCodeTable {
    std::vector<host::StringList> rows;  // code, part-list path (and more)
    host::StringList messages;           // one per row skipped, or for a cut or empty table
};

// The table file when it exists (each part list made a full path), else the gathering. A row
// that is not "code|part list" with the list below the parts folder is skipped, a table cut
// short gives no row; each is said once on the command line with the file and line.
EquipmentCodeTable LoadEquipmentCodeTable();

// The codes of the library: the first file of every 14-character code met in an SNET row, files
// visited depth first in name order below the folder of DrawManager.csv's first row of kind 0.
EquipmentCodeTable GatherEquipmentCodes();

// The part list of the code: the first row of at least two fields whose first field is the code
// (any case) and whose second is not empty; empty when none.
std::wstring EquipmentPartListOf(const EquipmentCodeTable& table, const std::wstring& code);

// The list as KX_IFC_CGRYCODE writes it: header, rule and one line per code.
std::wstring EquipmentCodeListText(const EquipmentCodeTable& table);

// KX_IFC_CGRYCODE: the gathered table written in CP932 to "c:\EquipmentCode.csv" of the host
// root's C drive, through a temporary file renamed over the old list. false when nothing could
// be written (the old list is kept).
bool WriteEquipmentCodeList();

}  // namespace kxifc
