/*
 * Chooses how a linked file is opened. OpenOtherFile shows pictures in the preview and hands other
 * files to the shell, while drawings go through OpenLinkedDrawing, which leaves the path and the
 * close choice in LinkFileState and then sends OPEN_DWG. OpenDwg_Command takes both from that
 * state, so they must be set before the command is sent. OpenDrawingOfNumberText builds a
 * drawing's path from a picked text and joins the same route.
 */
#include "AddIn/KxLinkFile/open/link_open.h"

#include "AddIn/KxLinkFile/app/link_state.h"
#include "AddIn/KxLinkFile/open/open_confirm_dialog.h"
#include "AddIn/KxLinkFile/preview/preview_dialog.h"
#include "AddIn/shared/frame_state.h"
#include "hostutil/commands.h"
#include "kxcomn/data/settings.h"

#include "host/base/format.h"
#include "host/base/paths.h"
#include "host/base/resources.h"
#include "host/base/text.h"
#include "host/db/entities/mtext.h"
#include "host/db/entities/text.h"
#include "host/db/open.h"
#include "host/dxf/dxf_file.h"
#include "host/editor/command_line.h"
#include "host/editor/document.h"
#include "host/editor/document_manager.h"
#include "host/ui/dialogs.h"
#include "host/ui/frame_window.h"
#include "host/ui/messages.h"

#include <filesystem>

namespace kxlinkfile {

namespace {

constexpr wchar_t kLinkFileSection[] = L"LINK_FILE";
constexpr wchar_t kNoDrawing[] = L"図面が見つかりません。";
constexpr wchar_t kOpenFailed[] = L"\nファイルのオープンに失敗しました。\n";

std::wstring ExtensionOf(const std::wstring& name)
{
    const std::size_t dot = name.rfind(L'.');
    // The extension comes without its dot, and a name without a dot has an empty one, which
    // matches no known type.
    return dot == std::wstring::npos ? std::wstring() : name.substr(dot + 1);
}

void Warn(const std::wstring& text)
{
    (void)host::ShowMessageBox(host::MainWindow(), text, L"", host::MessageBoxButtons::Ok,
                               host::MessageBoxIcon::Warning);
}

// The file a Windows path names here; a drawing's ".dwg" stands for the ".dxf" beside it.
std::optional<std::filesystem::path> ExistingFile(const std::wstring& path)
{
    const std::filesystem::path real = host::PathArg(path).Resolve();
    // Drawings take their own lookup, because the file read may have another extension than the
    // one the link names.
    if (IsDrawingName(path))
        return host::dxf::DrawingFileToRead(real);
    std::error_code error;
    if (std::filesystem::is_regular_file(real, error))
        return real;
    return std::nullopt;
}

bool IsFileOf(const host::Document& doc, const std::filesystem::path& file)
{
    // A drawing without a file name cannot be the target, and an empty path must not reach the
    // comparison.
    if (doc.FileName().empty())
        return false;
    const std::filesystem::path own = host::PathArg(doc.FileName()).Resolve();
    std::error_code error;
    // The file system's answer comes first and recognises one file under two spellings. If it
    // fails or says no, the normalised texts are compared ignoring case.
    return std::filesystem::equivalent(own, file, error) ||
           host::EqualCaseless(host::PathToText(own.lexically_normal()),
                               host::PathToText(file.lexically_normal()));
}

std::wstring TextOf(host::ObjectId entity, bool& isText)
{
    // The flag separates a text entity whose content is empty from an entity that is no text.
    isText = true;
    if (auto text = host::OpenForRead<host::Text>(entity))
        return text->TextString();
    if (auto mtext = host::OpenForRead<host::MText>(entity))
        return mtext->Contents();
    isText = false;
    return {};
}

}  // namespace

bool ConfigOn(const wchar_t* key)
{
    // Exactly "ON" counts; a missing key or any other value reads as off.
    return KxComn_readConfig(nullptr, kLinkFileSection, key) == L"ON";
}

void WriteConfigOn(const wchar_t* key, bool on)
{
    (void)KxComn_writeConfig(kLinkFileSection, key, on ? L"ON" : L"OFF", nullptr);
}

bool IsDrawingName(const std::wstring& name)
{
    const std::wstring extension = ExtensionOf(name);
    return host::EqualCaseless(extension, L"dwg") || host::EqualCaseless(extension, L"dxf");
}

bool IsPictureName(const std::wstring& name)
{
    const std::wstring extension = ExtensionOf(name);
    for (const wchar_t* picture : {L"bmp", L"jpg", L"jpeg", L"gif"})
        if (host::EqualCaseless(extension, picture))
            return true;
    return false;
}

void OpenDrawingOfNumberText(host::ObjectId entity)
{
    bool isText = false;
    const std::wstring text = TextOf(entity, isText);
    if (!isText) {
        host::Print(kOpenFailed);
        return;
    }
    // Both sides are put in capitals so that case does not matter, while the number is cut from
    // the original text at the position found. With the prefix "DWG-", the text "see dwg-102"
    // matches at 4 and leaves "102". An empty prefix is treated as not found.
    const std::wstring prefix = host::ToUpperWide(LinkFileState::Get().prefix);
    const std::size_t at =
        prefix.empty() ? std::wstring::npos : host::ToUpperWide(text).find(prefix);
    if (at == std::wstring::npos) {
        Warn(host::Format(L"選択したテキスト要素には、「%s」の文字が存在しません。", prefix));
        return;
    }
    const std::wstring number = text.substr(at + prefix.size());
    // A number that names another folder would open a drawing outside the drawing's own.
    if (number.find(L'\\') != std::wstring::npos || number.find(L'/') != std::wstring::npos ||
        number.find(L"..") != std::wstring::npos) {
        Warn(kNoDrawing);
        return;
    }
    std::wstring folder = DrawingFolder();
    // The folder's last backslash comes off because one is added again below: "C:\P\" and "102"
    // give "C:\P\102.dwg".
    if (!folder.empty())
        folder.pop_back();
    (void)OpenLinkedDrawing(folder + L"\\" + number + L".dwg", 1);
}

bool OpenLinkedDrawing(const std::wstring& path, int mode)
{
    // False means an empty path or a drawing that was not found. True does not promise an opened
    // drawing: it is also the answer for a name that is no drawing and for a cancelled
    // confirmation.
    if (path.empty())
        return false;
    if (!IsDrawingName(path))
        return true;
    if (!ExistingFile(path)) {
        Warn(kNoDrawing);
        return false;
    }
    LinkFileState& state = LinkFileState::Get();
    // Any other mode asks nothing and leaves closeFlag as it stands, so its caller must have set
    // it beforehand.
    if (mode == 1) {
        const std::wstring skip = KxComn_readConfig(nullptr, kLinkFileSection, kNotIndicationKey);
        // A value other than empty or "OFF" skips the confirmation, and the close choice then
        // comes from the settings instead of the dialog.
        if (!skip.empty() && skip != L"OFF") {
            state.closeFlag = ConfigOn(kClosingKey) ? 1 : 0;
        } else {
            const host::ScopedResourceModule resources(kxaddin::ResourceModule());
            CZOpenDlg confirm(path);
            if (confirm.RunModal() != host::kIdOk)
                return true;
            state.closeFlag = confirm.CloseChoice() ? 1 : 0;
        }
    }
    // The command text carries no path, so the target has to be in the shared state first.
    state.openTarget = path;
    (void)ApiComn_sendCommand(L"OPEN_DWG", true, false, false);
    return true;
}

bool OpenOtherFile(const std::wstring& path)
{
    if (path.empty())
        return false;
    // Checked here so that the user gets a message before the preview or the shell is given a path
    // that names nothing.
    if (!ExistingFile(path)) {
        Warn(L"ファイルが見つかりません。");
        return false;
    }
    if (IsPictureName(path)) {
        const host::ScopedResourceModule resources(kxaddin::ResourceModule());
        CPreviewDlg preview(path);
        (void)preview.RunModal();
        return true;
    }
    // The outcome of the shell call is not looked at; true says that the file was found and handed
    // over.
    host::ShellOpen(path);
    return true;
}

void OpenDwg_Command()
{
    host::DocumentManager& documents = host::DocumentManager::Get();
    // Taken before anything is opened, since opening can make another drawing the current one, and
    // this is the one to save and close.
    host::Document* from = documents.Current();
    const LinkFileState& state = LinkFileState::Get();
    // Looked up anew when the command runs, as the file may have gone since the path was stored;
    // the command then ends without a message.
    const auto target = ExistingFile(state.openTarget);
    if (from == nullptr || !target)
        return;
    // Stays null when the target is not open yet. The first matching document wins, and it is
    // reused instead of opening the file twice.
    host::Document* found = nullptr;
    for (host::Document* doc : documents.All())
        if (found == nullptr && IsFileOf(*doc, *target))
            found = doc;
    // The drawing the user is in, named by its own link: nothing is closed or opened again.
    if (found == from)
        return;
    (void)documents.EnableActivation();
    if (found == nullptr) {
        auto opened = documents.Open(*target);
        if (!opened) {
            host::Print(kOpenFailed);
            return;
        }
        (void)ApiComn_sendCommand(L"_ZOOM _E", false, false, false);
    }
    if (state.closeFlag == 1) {
        // Saving comes before closing, and a failed save leaves the drawing open with its changes.
        // The return also skips the activation below.
        if (!documents.Save(*from)) {
            host::Print(L"図面の保存に失敗しました。\n");
            return;
        }
        if (documents.Close(*from, true) != host::Status::Ok) {
            host::Print(L"図面のクローズに失敗しました。\n");
            return;
        }
    }
    // Concerns a target that was open before. It comes after the close, which may itself have
    // changed the active drawing.
    if (found != nullptr && documents.MdiActive() != found)
        (void)documents.Activate(*found);
}

}  // namespace kxlinkfile
