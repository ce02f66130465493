// The checks of the system diagnosis, its log and the start of its dialog.
#include "tarvo/ui/diagnosis/system_diagnosis.h"

#include "kxcomn/data/settings.h"
#include "kxcomn/data/tables.h"
#include "tarvo/ui/diagnosis/diagnosis_texts.h"
#include "tarvo/ui/diagnosis/medical_dialog.h"
#include "tarvo/ui/log_line.h"

#include "host/base/format.h"
#include "host/base/paths.h"
#include "host/base/text.h"
#include "host/editor/command_line.h"
#include "host/ui/frame_window.h"

#include <algorithm>
#include <optional>

namespace {

using tarvo::diagnosis::DiagnosisText;
namespace text = tarvo::diagnosis::text;

// The value of a key of section 環境設定 of the main settings file; none when it is missing (an
// empty value is present).
std::optional<std::wstring> DiagnosisSetting(unsigned keyId)
{
    std::wstring value;
    const std::wstring section = DiagnosisText(text::kEnvironmentSection);
    const std::wstring key = DiagnosisText(keyId);
    // Any nonzero return counts as a missing key, which keeps a missing value apart from an empty
    // one.
    if (KxComn_GetEnv(value, KXCE_INIFILE.c_str(), section.c_str(), key.c_str()) != 0)
        return std::nullopt;
    return value;
}

// A group of checks runs when its switch is present and not "0".
bool DiagnosisSwitchOn(unsigned keyId)
{
    const auto value = DiagnosisSetting(keyId);
    // Only exactly "0" switches a group off: a key present with an empty value runs the checks,
    // and a missing key does not.
    return value && *value != L"0";
}

std::wstring WithBackslash(const std::wstring& folder)
{
    // "D:\lib" becomes "D:\lib\", and "D:\lib\" stays as it is, so names can be appended directly.
    return !folder.empty() && folder.back() == L'\\' ? folder : folder + L"\\";
}

// The last name of a folder given with its trailing backslash.
std::wstring LastFolderName(const std::wstring& folderWithBackslash)
{
    // "D:\lib\duct\" is cut to "D:\lib\duct", whose part after the last separator is "duct".
    const std::wstring bare = folderWithBackslash.substr(0, folderWithBackslash.size() - 1);
    const std::size_t cut = bare.find_last_of(L"\\/");
    return cut == std::wstring::npos ? bare : bare.substr(cut + 1);
}

bool HasExtension(const std::wstring& name, std::wstring_view extension)
{
    // The extension is passed without its dot and compared with what follows the last dot, in any
    // case: "a.b.CSV" matches "csv".
    const std::size_t dot = name.rfind(L'.');
    return dot != std::wstring::npos && host::EqualCaseless(name.substr(dot + 1), extension);
}

std::wstring WithoutExtension(const std::wstring& name)
{
    // With no dot, rfind gives npos and the whole name is returned.
    return name.substr(0, name.rfind(L'.'));
}

struct FolderEntries {
    std::vector<std::wstring> folders;
    std::vector<std::wstring> files;
};

// The entries of folder (its "." and ".." never listed); none when it cannot be listed.
std::optional<FolderEntries> ListFolderEntries(const std::wstring& folder)
{
    // Tested before listing, because an empty folder must give two empty lists and an unlistable
    // one no value; CheckCsvFolders reports the two differently.
    if (!host::PathExists(folder) || host::IsRegularFile(folder))
        return std::nullopt;
    return FolderEntries{host::ListFiles(folder, L"*.*", host::ListKind::Folders),
                         host::ListFiles(folder, L"*.*", host::ListKind::Files)};
}

void AddMissingKeyLine(unsigned keyId, unsigned messageId, std::vector<std::wstring>& faults)
{
    // Only presence counts: a key with an empty value adds no line.
    if (!DiagnosisSetting(keyId))
        faults.push_back(DiagnosisText(messageId));
}

void CheckCsvSettings(std::vector<std::wstring>& faults)
{
    if (const auto parts = DiagnosisSetting(text::kStandardPartsKey)) {
        // Each text holds a %s for the parts folder: "D:\p" gives "D:\p\経路\ダクト" for the first
        // kind.
        for (const unsigned kindFolder :
             {text::kDuctRoutesFolder, text::kPipeRoutesFolder, text::kWiringRoutesFolder})
            CheckCsvFolders(host::Format(DiagnosisText(kindFolder), *parts), faults);
    } else {
        faults.push_back(DiagnosisText(text::kStandardPartsMissing));
    }
    // Each key is reported under its own name.
    AddMissingKeyLine(text::kRoutePartsKey, text::kRoutePartsMissing, faults);
    AddMissingKeyLine(text::kEquipmentLayerKey, text::kEquipmentLayerMissing, faults);
    AddMissingKeyLine(text::kDrawingFrameKey, text::kDrawingFrameMissing, faults);
    AddMissingKeyLine(text::kErrorFileKey, text::kErrorFileMissing, faults);
    AddMissingKeyLine(text::kSeparatorKey, text::kSeparatorMissing, faults);
}

}  // namespace

void CheckCsvFolders(const std::wstring& folder, std::vector<std::wstring>& faults)
{
    const std::wstring listed = WithBackslash(folder);
    const auto entries = ListFolderEntries(listed);
    if (!entries) {
        // The directory search names no folder for one it cannot list.
        faults.push_back(DiagnosisText(text::kNoCsvFile));
        return;
    }
    // A subfolder is enough to excuse a folder from having its own CSV; what the subfolder lacks
    // is reported by the recursive call, ahead of this folder's own faults.
    bool good = !entries->folders.empty();
    for (const std::wstring& subfolder : entries->folders)
        CheckCsvFolders(listed + subfolder, faults);
    const std::wstring folderName = LastFolderName(listed);
    for (const std::wstring& file : entries->files) {
        if (!HasExtension(file, L"csv"))
            continue;
        // Set before the name is compared, so a folder "duct" holding just "pipe.csv" gets the
        // misnaming line and not the "no CSV" line as well.
        good = true;
        if (!host::EqualCaseless(WithoutExtension(file), folderName))
            faults.push_back(listed + DiagnosisText(text::kCsvNameDiffers));
    }
    if (!good)
        faults.push_back(listed + DiagnosisText(text::kNoCsvFile));
}

void CheckDxfFiles(const std::wstring& folder, std::vector<std::wstring>& faults)
{
    const std::wstring listed = WithBackslash(folder);
    const auto entries = ListFolderEntries(listed);
    // A folder that cannot be listed adds nothing here, unlike in CheckCsvFolders.
    if (!entries)
        return;
    for (const std::wstring& subfolder : entries->folders)
        CheckDxfFiles(listed + subfolder, faults);
    for (const std::wstring& file : entries->files) {
        const std::wstring name = WithoutExtension(file);
        // The length test also guards the index below: with two characters or fewer, size() - 3
        // would wrap around to a huge unsigned value.
        if (!HasExtension(file, L"dxf") || name.size() <= 2)
            continue;
        const std::wstring path = listed + file;
        // Part drawings are named "<part>-<two-digit view>.dxf".
        if (name[name.size() - 3] != L'-') {
            // "pump-01" has 7 characters and its hyphen at index 4, so it passes; "pump01" has "p"
            // at index 3 and lands here. The CSV is then not looked for, so a drawing gets at most
            // one line.
            faults.push_back(path + DiagnosisText(text::kNoViewNumber));
            continue;
        }
        // A return of 0 is taken as "no such file".
        if (KxComn_findFile(CsvPathOfDxf(path).c_str()) == 0)
            faults.push_back(path + DiagnosisText(text::kNoCsvFile));
    }
}

std::wstring CsvPathOfDxf(const std::wstring& dxfPath)
{
    const std::size_t slash = dxfPath.rfind(L'\\');
    const std::wstring folder = slash == std::wstring::npos ? L"" : dxfPath.substr(0, slash);
    const std::wstring name = slash == std::wstring::npos ? dxfPath : dxfPath.substr(slash + 1);
    // For "D:\p\pump-01.dxf" the hyphen is at 4, the part is "pump" and the result
    // "D:\p\pump.csv". The last hyphen counts, so "a-b-02.dxf" belongs to "a-b.csv", and all views
    // of a part share one table.
    const std::size_t dash = name.rfind(L'-');
    const std::wstring part = name.substr(0, dash != std::wstring::npos ? dash : name.rfind(L'.'));
    return folder + L"\\" + part + L".csv";
}

std::wstring SetupLogPath()
{
    const auto system = DiagnosisSetting(text::kSystemFolderKey);
    if (!system)
        return {};
    return WithBackslash(*system) + L"setup.log";
}

bool WriteSetupLog(const std::vector<std::wstring>& faults)
{
    const std::wstring path = SetupLogPath();
    if (path.empty())
        return false;
    // A run's log replaces the last one.
    if (host::ReplaceFileAtomically(path, std::string_view()) != host::Status::Ok)
        return false;
    // Type 0 writes the text without a line end, so it is added here. The first line that fails
    // stops the writing; those before it stay in the file.
    return std::all_of(faults.begin(), faults.end(), [&](const std::wstring& line) {
        return WriteLogLine(path, line + L"\n", 0) == 0;
    });
}

std::vector<std::wstring> CollectSystemFaults()
{
    std::vector<std::wstring> faults;
    if (DiagnosisSwitchOn(text::kCsvCheckKey))
        CheckCsvSettings(faults);
    if (DiagnosisSwitchOn(text::kDxfCheckKey)) {
        // A missing parts folder is passed over in silence here; the line about it comes from
        // CheckCsvSettings, when that group is on.
        if (const auto parts = DiagnosisSetting(text::kStandardPartsKey))
            CheckDxfFiles(*parts, faults);
    }
    return faults;
}

std::size_t RunSystemDiagnosis()
{
    const std::vector<std::wstring> faults = CollectSystemFaults();
    if (faults.empty())
        return 0;
    // WriteSetupLog is also false when no system folder is set; the second test keeps the message
    // to cases where there is a path to name.
    if (!WriteSetupLog(faults) && !SetupLogPath().empty())
        host::Print(L"\n" + SetupLogPath() + L" を書き込めませんでした。\n");
    // The dialog takes its own copy of the faults, so the count is still right after the modal
    // loop ends.
    CMedical dialog(faults, &host::MainFrame());
    (void)dialog.RunModal();
    return faults.size();
}
