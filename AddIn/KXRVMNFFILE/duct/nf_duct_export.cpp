// The duct category's conversion and files.
#include "AddIn/KXRVMNFFILE/duct/nf_duct_export.h"

#include "AddIn/KXRVMNFFILE/collect/nf_duct_collector.h"
#include "AddIn/KXRVMNFFILE/dialog/nf_export_dialog.h"
#include "AddIn/KXRVMNFFILE/duct/nf_duct_heights.h"
#include "AddIn/KXRVMNFFILE/duct/nf_duct_line_file.h"
#include "AddIn/KXRVMNFFILE/duct/nf_inline_tees.h"
#include "AddIn/KXRVMNFFILE/duct/nf_line_finishing.h"
#include "AddIn/KXRVMNFFILE/duct/nf_line_grouping.h"
#include "AddIn/KXRVMNFFILE/duct/nf_port_frames.h"
#include "AddIn/KXRVMNFFILE/records/nf_line_table.h"
#include "AddIn/KXRVMNFFILE/records/nf_system_names.h"

namespace kxrvmnf {

int ConvertDuctLines(CKXNFDlg& dialog, NfLineTable& lines)
{
    if (const int collected = NfCollect_Ducts(dialog); collected != 0)
        return collected;
    PlaceInLineTees();
    NfDuct_TreatOutlets();
    std::vector<int> starts;
    if (!NfDuct_FindStartElements(starts))
        return -2;
    if (const int built = NfDuct_BuildSystems(lines, starts); built != 0)
        return built;
    NfLine_SetHeights(lines);
    NfLine_OrientEnds(lines, 0);
    NfLine_OrientEnds(lines, 1);
    NfLine_SetHopperMiddles();
    NfLine_SetTeeExtraPoint();
    NfLine_FlipBranchOutlets();
    NfLine_Apply3DPlacement(lines);
    NfLine_SetPortFrames(lines);
    NfLine_SetStraightLengths();
    NfLine_FinishNames();
    NfLine_Number(lines);
    return NfLine_CheckDuplicateNumbers(lines, dialog);
}

int WriteDuctLineFiles(CKXNFDlg& dialog, const NfLineTable& lines, const std::wstring& folder,
                       const std::wstring& prefix, host::StringList& written)
{
    host::StringList header;
    dialog.GetHeaderTexts(header);
    for (int line = 0; line < lines.LineCount(); ++line) {
        const std::vector<int>& members = lines.Line(line);
        if (members.empty())
            continue;
        std::wstring name;
        NfDuct_SystemName(name, members.front(), 1);
        // The pieces come from the system table: they never lead out of the folder.
        for (wchar_t& c : name)
            if (c == L'\\' || c == L'/' || c == L':' || c == L'.')
                c = L'_';
        const std::wstring file = prefix + L"_" + name + L".csv";
        if (NfDuctFile_Write(folder + L"\\" + file, line, lines, header) != 0)
            return -1;
        written.push_back(file);
    }
    return 0;
}

}  // namespace kxrvmnf
