#include "AddIn/KxLinkFile/app/link_state.h"

#include "AddIn/KxLinkFile/links/link_paths.h"
#include "AddIn/shared/frame_state.h"
#include "kxcomn/data/settings.h"

#include "host/editor/command_line.h"
#include "host/editor/document.h"
#include "host/editor/document_manager.h"

namespace kxlinkfile {

namespace {

constexpr wchar_t kSettingsSection[] = L"環境設定";

std::wstring Setting(const wchar_t* key, const wchar_t* fallback)
{
    std::wstring value;
    (void)KxComn_GetEnv(value, LinkFileState::Get().settingsFile.c_str(), kSettingsSection, key);
    return value.empty() ? std::wstring(fallback) : value;
}

}  // namespace

LinkFileState& LinkFileState::Get()
{
    static LinkFileState state;  // main thread only
    return state;
}

void LinkFileState::Reset()
{
    Get() = LinkFileState{};
}

void LoadLinkSettings()
{
    LinkFileState& state = LinkFileState::Get();
    state.settingsFile = kxaddin::State().settingsFile;
    if (state.settingsFile.empty()) {
        state.prefix.clear();
        state.marks = {L"", L"", L"", L"", L""};
        return;
    }
    state.prefix = Setting(L"FILE_PREFIX", kDefaultPrefix);
    const MarkStyle defaults;
    state.marks.colour = Setting(L"LINKMARK_COLOR", defaults.colour.c_str());
    state.marks.radius = Setting(L"LINKMARK_RADIUS", defaults.radius.c_str());
    state.marks.pattern = Setting(L"LINKMARK_PATTERN", defaults.pattern.c_str());
    state.marks.scale = Setting(L"LINKMARK_SCALE", defaults.scale.c_str());
    state.marks.angle = Setting(L"LINKMARK_ANGLE", defaults.angle.c_str());
}

bool TakeDrawingPath()
{
    LinkFileState& state = LinkFileState::Get();
    const host::Document* doc = host::DocumentManager::Get().Current();
    // A drawing never saved goes by its title ("Drawing1.dwg"), which holds no folder.
    state.drawingPath = doc == nullptr            ? std::wstring()
                        : doc->FileName().empty() ? doc->Title()
                                                  : WindowsFormOf(doc->FileName());
    if (state.drawingPath.empty()) {
        host::Print(L"図面名の取得に失敗しました。\n");
        return false;
    }
    if (state.drawingPath.find(L'\\') == std::wstring::npos) {
        host::Print(L"図面パスが取得できません。\n");
        return false;
    }
    return true;
}

std::wstring DrawingFolder()
{
    const std::wstring& path = LinkFileState::Get().drawingPath;
    const std::size_t slash = path.rfind(L'\\');
    return slash == std::wstring::npos ? std::wstring() : path.substr(0, slash + 1);
}

}  // namespace kxlinkfile
