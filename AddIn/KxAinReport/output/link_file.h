// The estimating link file of the customer モルヴァン: records of pipe pieces, route symbols,
// sleeves and sealing sockets, grouped by destination, hot water after water supply, equal
// pieces summed, sleeves shortened by their sockets, each socket a line of its own.
#pragma once

#include "AddIn/KxAinReport/takeoff/work_record.h"

#include <optional>
#include <string>
#include <vector>

namespace kxreport {

// Fields of a record: six leading fields, then the code table's columns.
inline constexpr std::size_t kLinkLeadingFields = 6;

// The columns of the customer's code table the records use, counted among the code columns; -1
// when the table does not name one.
struct LinkColumns {
    std::wstring indexLine;
    int quantity = -1;  // S304
    int size = -1;      // S120
    int use = -1;       // SC01
    int member = -1;    // SXXX
    int extra = -1;     // SYYY
};

// Scans the table from the top until the index row and the five columns were met; nullopt when
// the index row or S304, S120, SC01 or SXXX is missing.
std::optional<LinkColumns> FindLinkColumns(const TableRows& table, const std::wstring& separator);

struct LinkRecord {
    std::vector<std::wstring> fields;
    int sockets = 0;  // sleeve records: the sealing sockets at the sleeve's ends (0-2)
    // Sealing-socket records: the socket's two member texts, for the SXXX and SYYY columns of
    // the socket lines.
    std::wstring socketMember;
    std::wstring socketExtra;
};

// The lines of the link file after its index line.
std::vector<std::wstring> LinkFileLines(const std::vector<LinkRecord>& records,
                                        const LinkColumns& columns, const std::wstring& separator,
                                        int unit, double socketLength);

}  // namespace kxreport
