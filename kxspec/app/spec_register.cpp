/*
 * Takes a registration from the settings file to the final message box. RunRegistration fills the
 * folders of the shared SpecState, StartRegistration loads the size and material lists from them
 * and pairs the table definitions, and the modal dialog runs only when both returned 0. The
 * folders must be read first, because the later steps build their paths from them. A folder
 * failure shows its own box and returns at once, while the results of the later steps are reported
 * once at the end.
 */
#include "kxspec/app/spec_register.h"

#include "kxspec/app/main_plugin.h"
#include "kxspec/dialogs/setup_dlg.h"
#include "kxspec/tables/folder_files.h"
#include "kxspec/tables/table_readers.h"

#include "kxcomn/data/data_warnings.h"

#include "host/base/paths.h"
#include "host/base/profile.h"
#include "host/base/resources.h"
#include "host/base/modules.h"
#include "host/ui/dialogs.h"
#include "host/ui/messages.h"

namespace kxspec {

namespace {

constexpr wchar_t kSettingsSection[] = L"環境設定";
constexpr wchar_t kSystemKey[] = L"ｼｽﾃﾑ";
constexpr wchar_t kPartsKey[] = L"標準部品";
constexpr std::size_t kKeyBufferChars = 1024;
// Every size of the list is a choice in every size cell: a list of more is not a size list (a
// damaged file) and would take the dialog minutes to fill.
constexpr std::size_t kMaxSizes = 1000;
// Each material is offered in the rows of its category: likewise.
constexpr std::size_t kMaxMaterials = 10000;

struct ResultMessage {
    int result;
    const wchar_t* text;
    host::MessageBoxIcon icon;
};

constexpr ResultMessage kResultMessages[] = {
    {-1, L"サイズ情報が取得出来ません。", host::MessageBoxIcon::Warning},
    {-2, L"材質情報が取得出来ません。", host::MessageBoxIcon::Warning},
    {-3, L"表の行情報または列情報が取得出来ません。", host::MessageBoxIcon::Warning},
    {-4, L"表の作成に失敗しました。", host::MessageBoxIcon::Error},
};

// An empty folder stays empty instead of turning into the root "\"; "C:\KX" becomes "C:\KX\", and
// a folder that already ends with a backslash is unchanged.
std::wstring WithBackslash(std::wstring folder)
{
    if (!folder.empty() && folder.back() != L'\\')
        folder += L'\\';
    return folder;
}

// Having no settings file and finding no value both give an empty string, so callers need a single
// test for failure.
std::wstring ReadKey(const std::wstring& settingsFile, const wchar_t* key)
{
    if (settingsFile.empty())
        return {};
    return host::ReadProfileString(host::PathArg(settingsFile), kSettingsSection, key, L"",
                                   kKeyBufferChars);
}

// Hands the result back so that a caller can warn and leave in one statement.
int Refuse(const wchar_t* text, int result)
{
    (void)host::ShowMessageBox({}, text, L"", host::MessageBoxButtons::Ok,
                               host::MessageBoxIcon::Warning);
    return result;
}

}  // namespace

int ReadSpecFolders(const std::wstring& settingsFile, SpecFolders& folders)
{
    // Reset first, so that a refused call keeps no folder of an earlier registration; folders
    // found before the refusal stay set.
    folders = SpecFolders();
    const std::wstring system = ReadKey(settingsFile, kSystemKey);
    if (system.empty())
        return Refuse(L"システムパスが取得出来ません。\n処理を継続出来ません。", -1);
    folders.system = WithBackslash(system);
    // With the system folder "C:\KX", info becomes "C:\KX\スペック\Info\". File names are appended to
    // these folders directly, so each must keep its trailing backslash.
    folders.spec = folders.system + L"スペック\\";
    folders.info = folders.spec + L"Info\\";
    const std::wstring parts = ReadKey(settingsFile, kPartsKey);
    if (parts.empty())
        return Refuse(L"部品フォルダパスが取得出来ません。\n処理を継続出来ません。", -1);
    folders.parts = WithBackslash(parts);
    if (!host::PathExists(host::PathArg(folders.system + L"スペック")))
        return Refuse(L"スペック設定情報ファイルが見つかりません。\n処理を継続出来ません。", -2);
    if (ReadKey(settingsFile, kPartsKey).empty())
        return Refuse(L"属性IDパラメータ.csvパスが取得出来ません。\n処理を継続出来ません。", -3);
    folders.attrParams = folders.parts + L"属性IDパラメータ.csv";
    return 0;
}

// The first check that fails decides the result, and tables is empty whenever the result is not 0.
int StartRegistration(SpecState& state, std::vector<std::pair<std::wstring, std::wstring>>& tables)
{
    tables.clear();
    const std::wstring sizeList = state.folders.info + L"FromTo.csv";
    if (!SpecTable_ReadFromTo(sizeList, state.sizes) || state.sizes.empty())
        return -1;
    // Exactly 1000 sizes pass; with 1001 the shared list is emptied again, so the oversized list
    // does not stay in the state.
    if (state.sizes.size() > kMaxSizes) {
        kxcomn::WarnDataOnce(host::PathToText(host::NormalizePath(sizeList)) + L": " +
                             std::to_wstring(state.sizes.size()) + L" sizes, more than the " +
                             std::to_wstring(kMaxSizes) + L" a size list holds");
        state.sizes.clear();
        return -1;
    }
    const std::wstring materialList = state.folders.info + L"Material.csv";
    if (!SpecTable_ReadMaterials(materialList, state.materials) || state.materials.empty())
        return -2;
    if (state.materials.size() > kMaxMaterials) {
        kxcomn::WarnDataOnce(host::PathToText(host::NormalizePath(materialList)) + L": " +
                             std::to_wstring(state.materials.size()) + L" materials, more than the " +
                             std::to_wstring(kMaxMaterials) + L" a material list holds");
        state.materials.clear();
        return -2;
    }
    // Asked at each start rather than once at load, so the state holds the main plug-in's present
    // answer.
    state.bSizeSwitch = BSizeSwitch();
    host::StringList files;
    SpecTable_ListFiles(state.folders.info, L"odr", files);
    tables = PairTableDefinitions(files);
    // More tables than the dialog has grids for would overrun its slots: refused like a bad pair.
    if (tables.empty() || tables.size() > static_cast<std::size_t>(kMaxTables)) {
        // The message box for -3 is general, so each definition file without its partner is named
        // here.
        for (const std::wstring& missing : MissingTableDefinitions(files))
            kxcomn::WarnDataOnce(host::PathToText(host::NormalizePath(state.folders.info + missing)) +
                                 L": not found; the table it defines with its partner is not made");
        tables.clear();
        return -3;
    }
    return 0;
}

// The order of the tests matters: an empty name would be looked up as ".spec", and a forbidden
// character would end up in the path. specFolder must end with a backslash, since "A1" is looked
// up as specFolder followed by "A1.spec".
int CheckSpecName(const std::wstring& name, const std::wstring& specFolder)
{
    if (name.empty())
        return 0;
    // The name becomes a file name: the eight characters a file name cannot hold are refused.
    if (name.find_first_of(L"\\/:?\"<>|") != std::wstring::npos)
        return -1;
    if (host::PathExists(host::PathArg(specFolder + name + L".spec")))
        return -2;
    return 1;
}

void ShowRegistrationResult(host::WindowHandle parent, int result)
{
    for (const ResultMessage& message : kResultMessages)
        if (message.result == result)
            (void)host::ShowMessageBox(parent, message.text, L"", host::MessageBoxButtons::Ok,
                                       message.icon);
}

int RunRegistration(int mode, const std::wstring& specName, host::WindowHandle parent)
{
    SpecState& state = State();
    // Leaves without ShowRegistrationResult: ReadSpecFolders has already shown its warning, and
    // its -1 to -3 would pick texts that belong to other failures.
    if (const int refused = ReadSpecFolders(state.settingsFile, state.folders); refused != 0)
        return refused;
    int result = 0;
    {
        // The dialog's templates and texts are this plug-in's own.
        const host::ScopedResourceModule resources(host::ModuleOfAddress(&kResultMessages));
        std::vector<std::pair<std::wstring, std::wstring>> tables;
        result = StartRegistration(state, tables);
        if (result == 0) {
            host::Window* owner = host::Window::FromHandle(parent);
            CSetUpDlg dialog(mode, specName, std::move(tables), owner);
            // An answer of -3 is kept so that its own text is shown, any other negative answer
            // becomes -4, and a non-negative one other than OK counts as cancelled.
            const int answer = dialog.RunModal();
            // The dialog itself ends with -3 or -4; a window it could not make is a failed build.
            result = answer == host::kIdOk ? kRegistered
                     : answer == -3        ? -3
                     : answer < 0          ? -4
                                           : kCancelled;
        }
    }
    // Called after the block, when the dialog object and the scoped resource module have been
    // destroyed.
    ShowRegistrationResult(parent, result);
    return result;
}

}  // namespace kxspec
