// One run of the NF export for the export dialog's category: the drawing's elements collected
// and converted, the category's NF files written into the NF folder and the converter started
// on each. The result codes are those the export dialog turns into messages (nf_result_messages.h).
#pragma once

#include "host/base/text.h"

class CKXNFDlg;

namespace kxrvmnf {
class NfLineTable;

// 0 written and converted; -1 nothing of the category (or a category outside 1-9); -2 no duct
// line start; -4 a file not written; -5 a converter run failed; -6 a duplicated line number;
// -8 to -13 the first problem code of the dialog's list; -14 more lines than the table holds.
int NfExport_Run(CKXNFDlg& dialog);

// The one file of a category other than ducts and pipes: folder + "/" + prefix + "_" + part +
// ".csv" holding texts, its bare name added to names. No texts: nothing written or named, true.
bool NfExport_WriteOneFile(const std::wstring& folder, const std::wstring& prefix,
                           const wchar_t* part, const host::StringList& texts,
                           host::StringList& names);

}  // namespace kxrvmnf
