// The nozzle list's last values, "ノズル前回値.dat" in the system folder: the equipment number and
// the rows of the last placement, a CP932 text file with CR LF line ends, written anew each time.
// The reader takes the older layout without the nozzle number too.
#pragma once

#include "AddIn/KxArgNozzle/records/nozzle_row.h"

#include <filesystem>
#include <string>
#include <vector>

namespace kxnozzle {

inline constexpr wchar_t kLastValuesFile[] = L"ノズル前回値.dat";

struct LastValues {
    std::wstring equipmentNumber;
    std::vector<NozzleRow> rows;
};

// Reads the file into values (rows appended): "#" lines skipped; a line of one field is the
// equipment number (a later one, an empty line too, replaces it); lines of two to seven fields
// are dropped; eight or nine fields are the older layout without the number (no offset with
// eight); ten or more the current one. 1 when read to its end, 0 when it cannot be opened, -1 on
// a read error (the rows read until then stay).
int ReadLastValues(const std::filesystem::path& file, LastValues& values);

// Writes the header lines, the equipment number and one line per row in the ten-field layout.
// 1 on success, 0 when the file cannot be created, -1 on a write error (the old file then stays
// whole).
int WriteLastValues(const std::filesystem::path& file, const std::wstring& equipmentNumber,
                    const std::vector<NozzleRow>& rows);

// The text WriteLastValues writes, lines ended by "\r\n".
std::wstring LastValuesText(const std::wstring& equipmentNumber, const std::vector<NozzleRow>& rows);

}  // namespace kxnozzle
