// System names, the system table and the NF file prefix.
#include "AddIn/KXRVMNFFILE/records/nf_system_names.h"

#include "AddIn/KXRVMNFFILE/records/nf_export_data.h"
#include "AddIn/KXRVMNFFILE/services/nf_file_names.h"
#include "AddIn/KXRVMNFFILE/services/nf_queries.h"
#include "AddIn/KXRVMNFFILE/services/nf_shared_texts.h"
#include "AddIn/KXRVMNFFILE/services/nf_strings.h"
#include "AddIn/KXRVMNFFILE/services/nf_text.h"

#include "kxcomn/data/attribute_data.h"
#include "kxcomn/data/data_warnings.h"
#include "kxcomn/data/settings.h"
#include "kxcomn/data/tables.h"

#include "host/base/format.h"
#include "host/base/numbers.h"
#include "host/base/paths.h"
#include "host/base/status.h"
#include "host/editor/document.h"
#include "host/editor/document_manager.h"

namespace {

// Finds the pieces of a duct element's system name, joins them, and derives the prefix of the
// output files from the current drawing. SystemTablePath picks the table through RVM.ini,
// NfDuct_LookupSystem searches it by S008, and NfDuct_ReadNames combines the codes found with the
// element's other attributes. NfDuct_SystemName does not read the element again but takes the
// pieces from the export data's list, so they must have been stored there first. Table problems
// are reported through WarnDataOnce and reach the caller only as -1 or -9.
constexpr std::size_t kSystemTableFields = 4;

std::wstring PaddedCut(const std::wstring& text, int width)
{
    return NfRec_FitWidth(width, text);
}

}  // namespace

namespace kxrvmnf {

std::wstring ProjectSetting()
{
    // Builds text for messages only; the setting itself is not read here.
    const std::wstring settings = Shared().systemFolder + L"\\Custom\\RVM.ini";
    return host::PathToText(host::NormalizePath(settings)) + L": [" +
           Text(text_id::kProjectSection) + L"] " + Text(text_id::kCurrentProjectKey);
}

std::wstring SystemTablePath()
{
    const std::wstring folder = Shared().systemFolder;
    const std::wstring settings = folder + L"\\Custom\\RVM.ini";
    const std::wstring project =
        KxComn_GetEnv(settings.c_str(), Text(text_id::kProjectSection).c_str(),
                      Text(text_id::kCurrentProjectKey).c_str());
    // Said once, with the settings file: the lookup's failure is otherwise only the export's
    // "system name not set" box.
    const std::wstring where = ProjectSetting();
    if (project.empty()) {
        kxcomn::WarnDataOnce(where + L": no project set; the system table is not read");
        return {};
    }
    // The project becomes a folder in the path, so a value such as ..\other would lead out of
    // Custom.
    if (!IsPlainNamePart(project)) {
        kxcomn::WarnDataOnce(where + L": \"" + project +
                             L"\" is no folder name below Custom; the system table is not read");
        return {};
    }
    // No separator is added after the project: the table file text has to bring its own leading
    // backslash.
    return folder + L"\\Custom\\" + project + Text(text_id::kSystemTableFile);
}

}  // namespace kxrvmnf

int NfDuct_LookupSystem(host::ObjectId entity, std::wstring& code2, std::wstring& code3,
                        std::wstring& systemCode)
{
    // Emptied before the first return, so no codes of a previous element survive a failure. On -1
    // some may still be filled from an incomplete row; go by the return value.
    code2.clear();
    code3.clear();
    systemCode.clear();
    const std::wstring path = kxrvmnf::SystemTablePath();
    const std::wstring systemName = CAttributeData().GetValueAttID(entity, L"S008");
    if (path.empty())
        return -1;
    // Parsed once while the file is unchanged: the look-up runs for every element exported.
    auto rows = kxcomn::ReadSharedTable(path, 0, L'|');
    const std::wstring shown = host::PathToText(host::NormalizePath(path));
    if (!rows) {
        kxcomn::WarnDataOnce(shown + (rows.status() == host::Status::FileNotFound
                                          ? L": not found (its project is set in " + kxrvmnf::ProjectSetting() + L")"
                                          : std::wstring(L": cannot be read")) +
                             L"; no system code is looked up");
        return -1;
    }
    if ((*rows)->empty()) {
        kxcomn::WarnDataOnce(shown + L": no data line; no system code is looked up");
        return -1;
    }
    // A last row cut short would give a cut code as if it were whole.
    if (kxcomn::TableEndsUnfinished(path)) {
        kxcomn::WarnDataOnce(shown + L": the last line has no line end; the file looks cut "
                                     L"short and no system code is looked up");
        return -1;
    }
    for (const kxcomn::NumberedRow& row : **rows) {
        // Checked before fields 1 to 3 are touched. One short row does not stop the search.
        if (row.fields.size() < kSystemTableFields) {
            host::LogLine(host::Format(L"%s:%d: fewer than 4 fields: row not used", path.c_str(),
                                       row.line));
            continue;
        }
        // The comparison is exact, including upper and lower case.
        if (row.fields[0] != systemName)
            continue;
        // Matching rows add up: an empty field leaves the value of an earlier row in place. A row
        // with only the system code, followed by one with only the other two codes, completes the
        // set at the second row, and the search ends there.
        if (!row.fields[1].empty())
            systemCode = PaddedCut(row.fields[1], 2);
        if (!row.fields[2].empty())
            code2 = PaddedCut(row.fields[2], 4);
        if (!row.fields[3].empty())
            code3 = PaddedCut(row.fields[3], 4);
        if (!systemCode.empty() && !code2.empty() && !code3.empty())
            return 0;
    }
    return -1;
}

int NfDuct_ReadNames(host::ObjectId entity, NfDuctNames& names)
{
    names = NfDuctNames{};
    CAttributeData attributes;
    const std::wstring lineNumber = attributes.GetValueAttID(entity, L"S037");
    if (lineNumber.empty() || lineNumber == L"-")
        return -8;
    // 7 becomes 007. The format pads but does not cut, so 1234 keeps four characters and is
    // refused.
    const std::wstring formatted = host::Format(L"%03d", host::WtoI(lineNumber));
    if (formatted.size() > 3)
        return -8;
    names.lineNumber = formatted;

    // The whole text must be SAH or RAH, in either case, to give X or Y; SAH1 gives S. The blank
    // for a missing system keeps the letter's place in the joined name.
    const std::wstring system = attributes.GetValueAttID(entity, L"S031");
    if (system.empty())
        names.systemLetter = L" ";
    else if (system.size() >= 3 && host::EqualCaseless(system, L"SAH"))
        names.systemLetter = L"X";
    else if (system.size() >= 3 && host::EqualCaseless(system, L"RAH"))
        names.systemLetter = L"Y";
    else
        names.systemLetter = system.substr(0, 1);

    // On -9 the line number and letter are already set, but the floor code is still empty.
    if (NfDuct_LookupSystem(entity, names.code2, names.code3, names.systemCode) != 0)
        return -9;
    names.floorCode = NfQry_FloorCode(attributes.GetValueAttID(entity, L"SFLN"), 2);
    return 0;
}

void NfDuct_SystemName(std::wstring& name, int elementIndex, int mode)
{
    name.clear();
    auto& list = kxrvmnf::ExportData().names;
    if (elementIndex < 0 || static_cast<std::size_t>(elementIndex) >= list.size())
        return;
    // A reference, so the dashes put in by mode 1 stay in the list, and later calls with another
    // mode return them too.
    NfDuctNames& pieces = list[static_cast<std::size_t>(elementIndex)];
    if (mode == 1) {
        if (pieces.systemLetter == L" ")
            pieces.systemLetter = L"-";
        if (pieces.systemCode == L"  ")
            pieces.systemCode = L"--";
        if (pieces.floorCode == L" ")
            pieces.floorCode = L"-";
    }
    // Letter X, system code AB, floor code 3 and line number 007 give DXAB3007. Blank pieces hold
    // their place, while empty ones shorten the name.
    name = L"D" + pieces.systemLetter + pieces.systemCode + pieces.floorCode + pieces.lineNumber;
}

void NfExport_FilePrefix(std::wstring& prefix)
{
    prefix.clear();
    host::Document* document = host::DocumentManager::Get().Current();
    if (document == nullptr)
        return;
    const std::wstring file = document->FileName();
    const std::size_t folderEnd = file.find_last_of(L"\\/");
    if (folderEnd == std::wstring::npos) {
        prefix = L"NFFile";
        return;
    }
    const std::wstring last = file.substr(folderEnd + 1);
    // Only the last dot counts: D:\jobs\A1.v2.dwg gives A1.v2. A name without a dot gives an empty
    // prefix, not the whole name.
    const std::size_t dot = last.rfind(L'.');
    prefix = dot == std::wstring::npos ? std::wstring() : kxrvmnf::SafeFileNamePart(last.substr(0, dot));
}
