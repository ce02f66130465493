/*
 * Runs the whole export for the category chosen in the dialog: reset, collect, write, convert.
 * NfRunRecords carries the collected records from Collect to WriteFiles, and the list of names
 * carries the written files from there to the converter. Each stage starts only when the one
 * before it succeeded, and a failure leaves as a negative code. Both switches must agree on which
 * container a category fills.
 */
#include "AddIn/KXRVMNFFILE/run/nf_export_run.h"

#include "AddIn/KXRVMNFFILE/collect/nf_category_collectors.h"
#include "AddIn/KXRVMNFFILE/dialog/nf_export_dialog.h"
#include "AddIn/KXRVMNFFILE/duct/nf_duct_export.h"
#include "AddIn/KXRVMNFFILE/pipe/nf_pipe.h"
#include "AddIn/KXRVMNFFILE/pipe/nf_pipe_export.h"
#include "AddIn/KXRVMNFFILE/records/equipment/nf_equipment.h"
#include "AddIn/KXRVMNFFILE/records/nf_attached_part.h"
#include "AddIn/KXRVMNFFILE/records/nf_embedded.h"
#include "AddIn/KXRVMNFFILE/records/nf_export_data.h"
#include "AddIn/KXRVMNFFILE/services/nf_queries.h"
#include "AddIn/KXRVMNFFILE/records/nf_file_writer.h"
#include "AddIn/KXRVMNFFILE/records/nf_line_table.h"
#include "AddIn/KXRVMNFFILE/records/nf_misc_run_state.h"
#include "AddIn/KXRVMNFFILE/records/nf_penetration.h"
#include "AddIn/KXRVMNFFILE/records/nf_support.h"
#include "AddIn/KXRVMNFFILE/records/nf_system_names.h"
#include "AddIn/KXRVMNFFILE/run/nf_converter_run.h"
#include "AddIn/KXRVMNFFILE/run/nf_equipment_file_texts.h"
#include "AddIn/KXRVMNFFILE/run/nf_folder.h"

#include "host/base/paths.h"

#include <vector>

namespace kxrvmnf {

namespace {

// Joins the lines of all records in record order, with nothing put between them; an empty vector
// gives an empty list, for which no file is written.
template <class Record>
host::StringList AllTexts(const std::vector<Record>& records)
{
    host::StringList texts;
    for (const Record& record : records)
        texts.insert(texts.end(), record.Lines().begin(), record.Lines().end());
    return texts;
}

// The records and lines of one run; they live only while it runs.
struct NfRunRecords {
    // Filled for ducts (category 1) and pipes (category 3); pipes also fill the vector below.
    NfLineTable lines;
    std::vector<CNfPipe> pipes;
    std::vector<CNfSupport> supports;
    std::vector<CNfEmbedded> plates;
    std::vector<CNfPenetration> penetrations;
    std::vector<CNfAttachedPart> attached;  // hanging pieces or instruments
    std::vector<CNfEquipment> equipment;
};

// Returns 0 when the category was collected. Any other value is passed on unchanged as the result
// of the run, so the collectors' codes have to keep the meanings ResultMessage gives them.
int Collect(CKXNFDlg& dialog, int category, NfRunRecords& run)
{
    switch (category) {
        case 1: return ConvertDuctLines(dialog, run.lines);
        case 2:
        case 9: return NfCollect_SupportsAndStands(category, dialog, run.supports);
        case 3: return NfCollect_Pipes(dialog, run.pipes, run.lines);
        case 4: return NfCollect_EmbeddedHardware(dialog, run.plates);
        case 5: return NfCollect_Penetrations(dialog, run.penetrations);
        case 6: return NfCollect_HangingPieces(dialog, run.attached);
        case 7: return NfCollect_Equipment(dialog, run.equipment);
        case 8: return NfCollect_Instruments(dialog, run.attached);
        default: return -1;
    }
}

bool WriteFiles(CKXNFDlg& dialog, int category, NfRunRecords& run, host::StringList& names)
{
    // The list is emptied first, so that it names only files of this run. The result of
    // EnsureNfFolder is dropped: without the folder the writing itself has to report the failure.
    names.clear();
    (void)EnsureNfFolder();
    const std::wstring folder = host::PathToText(NfFolderPath());
    std::wstring prefix;
    NfExport_FilePrefix(prefix);
    const auto one = [&](const wchar_t* part, const host::StringList& texts) {
        return NfExport_WriteOneFile(folder, prefix, part, texts, names);
    };
    switch (category) {
        // The duct and pipe writers return a code with 0 for success, hence the comparison, and
        // add to names themselves; the other categories go through the lambda, which already gives
        // a bool.
        case 1: return WriteDuctLineFiles(dialog, run.lines, folder, prefix, names) == 0;
        case 3: return WritePipeLineFiles(run.pipes, run.lines, folder, prefix, names) == 0;
        // Categories 2 and 9 share the supports container and differ in the file only by the name
        // part, SUPT or GDAI.
        case 2: return one(L"SUPT", AllTexts(run.supports));
        case 9: return one(L"GDAI", AllTexts(run.supports));
        case 4: return one(L"UMEK", EmbeddedFileLines(run.plates));
        case 5: return one(L"KANN", AllTexts(run.penetrations));
        case 6: return one(L"TURI", HangerPieceFileLines(run.attached));
        case 7: return one(L"KIKI", EquipmentFileTexts(run.equipment));
        case 8: return one(L"KEIS", AllTexts(run.attached));
        default: return false;
    }
}

}  // namespace

bool NfExport_WriteOneFile(const std::wstring& folder, const std::wstring& prefix,
                           const wchar_t* part, const host::StringList& texts,
                           host::StringList& names)
{
    // Nothing to write counts as success. The name is not added either, so the converter is not
    // started on a file that does not exist.
    if (texts.empty())
        return true;
    // With prefix "A" and part "KIKI" the name is "A_KIKI.csv".
    const std::wstring name = prefix + L"_" + part + L".csv";
    if (WriteNfFile(folder + L"/" + name, texts) != 0)
        return false;
    // The bare name goes into the list, not the path: the converter run joins it to the folder
    // itself and refuses a name containing a slash. It is added only after the file was written.
    names.push_back(name);
    return true;
}

int NfExport_Run(CKXNFDlg& dialog)
{
    const NfQry_RunFloorsScope floors;  // the drawing's frames do not change while it runs
    // These resets and the clearing of the problem list work on state that outlives the run, so
    // they have to come before Collect.
    ResetExportData();
    ResetPipeData();
    ResetMiscRunState();
    dialog.Problems().clear();
    // Read once, so that collecting, writing and converting all work on the same category.
    const int category = dialog.GetKind();
    NfRunRecords run;
    // A refused collection returns here, before WriteFiles, so files from an earlier run are left
    // as they are.
    if (const int collected = Collect(dialog, category, run); collected != 0)
        return collected;
    host::StringList names;
    if (!WriteFiles(dialog, category, run, names))
        return -4;
    // When each list of texts was empty, names is empty as well; the converter run then returns
    // true and the result is 0.
    return RunNfConverter(category, names) ? 0 : -5;
}

}  // namespace kxrvmnf
