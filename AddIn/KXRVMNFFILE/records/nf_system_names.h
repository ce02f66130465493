// The system names of duct elements: the pieces read from the element's attributes and the
// customer project's system table (<system folder>\Custom\<project>\系統テーブル.txt, the project
// being key カレント of section プロジェクト of <system folder>\Custom\RVM.ini), the joined name,
// and the prefix of the NF file names.
#pragma once

#include "AddIn/KXRVMNFFILE/records/nf_duct_element.h"

#include "host/db/ids.h"

#include <string>

// Fills the name record from S037, S031, the system table (by S008) and SFLN: 0; -8 when the line
// number is missing, "-" or longer than three digits; -9 when the system name is not in the table.
int NfDuct_ReadNames(host::ObjectId entity, NfDuctNames& names);
// The system code (2 characters), code 2 and code 3 (4 characters each) of the first complete
// table row whose first field equals the entity's S008: 0, else -1 (outputs emptied first). The
// record writers know it as NfRec_LookupSystem.
int NfDuct_LookupSystem(host::ObjectId entity, std::wstring& code2, std::wstring& code3,
                        std::wstring& systemCode);
// "D" + letter + system code + floor code + line number of the element in the export data's name
// list; mode 1 first puts dashes in for blank pieces (in the record itself). Empty for an index
// outside the list.
void NfDuct_SystemName(std::wstring& name, int elementIndex, int mode);
// The current drawing's file name after its last "\" up to its last "."; "NFFile" without a
// folder part; empty without a current drawing. Separators and ":" become "_", and a name with
// ".." gives the empty prefix, so the NF files stay in their folder.
void NfExport_FilePrefix(std::wstring& prefix);

namespace kxrvmnf {

// The path of the system table; empty when the project is not one plain folder name (a "\", "/",
// ":" or ".." in it), which makes the table unreadable.
std::wstring SystemTablePath();
// "…RVM.ini: [プロジェクト] カレント": where the project that names the system table is set.
std::wstring ProjectSetting();

}  // namespace kxrvmnf
