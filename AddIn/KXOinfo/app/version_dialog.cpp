#include "AddIn/KXOinfo/app/version_dialog.h"

#include "AddIn/shared/main_plugin_binder.h"
#include "kxcomn/data/settings.h"

#include "host/ui/button.h"
#include "host/ui/canvas.h"
#include "host/ui/painting.h"
#include "host/ui/controls.h"
#include "host/ui/frame_window.h"
#include "host/ui/label.h"

namespace kxoinfo {

namespace {
namespace ids = version_ids;
}  // namespace

std::wstring InstalledVersion()
{
    std::wstring mainFile;
    if (!kxaddin::MainIniFile(mainFile))
        return {};
    std::wstring system;
    if (KxComn_GetEnv(system, mainFile.c_str(), L"環境設定", L"ｼｽﾃﾑ") != 0)
        return {};
    // A folder given with a trailing backslash gives two before "Custom", which paths accept.
    const std::wstring file = system + L"\\Custom\\Version.ini";
    std::wstring version;
    if (KxComn_GetEnv(version, file.c_str(), L"VERSION", L"Ver") != 0)
        return {};
    return version;
}

host::DialogTemplate VersionTemplate()
{
    using namespace host::style;
    host::DialogTemplate t{.id = ids::kResource,
                           .caption = L"バージョン情報",
                           .fontFace = L"MS Shell Dlg",
                           .fontPt = 8,
                           .style = kPopup | kCaption | kSysMenu | kDialogFrame,
                           .rectDlu = {0, 0, 239, 97}};
    t.items.push_back({host::kIdOk, L"Button", L"OK", {199, 80, 235, 94}, kTabStop | kButtonDefaultPush});
    // The version artwork, drawn at the start.
    t.items.push_back({ids::kPicture, L"Static", L"", {0, 0, 238, 77}, kLabelBitmap});
    t.items.push_back({ids::kVersionLine, L"Static", L"", {5, 83, 196, 91}, kLabelLeft});
    return t;
}

CKxoVersion::CKxoVersion() : host::Dialog(VersionTemplate(), &host::MainFrame()) {}

CKxoVersion::~CKxoVersion()
{
    if (m_artwork != host::kNoIcon)
        (void)host::DestroyIcon(m_artwork);
}

void CKxoVersion::ShowArtwork()
{
    if (!m_picture.Bind(Item(ids::kPicture)))
        return;
    const host::RectPx area = m_picture.Handle().ClientRect();
    if (area.Width() <= 0 || area.Height() <= 0)
        return;
    host::Canvas canvas(area.Width(), area.Height(), {24, 56, 112});
    host::Font title;
    title.spec.height = -area.Height() / 4;
    title.spec.weight = host::kFontWeightBold;
    title.spec.faceName = L"MS Shell Dlg";
    (void)canvas.Use(title);
    (void)canvas.SetTextRgb({255, 255, 255});
    (void)canvas.SetBackTransparent(true);
    host::RectPx text = area;
    (void)canvas.DrawTextIn(text, L"建築設備 CAD",
                            host::text_flag::kCenter | host::text_flag::kVCenter |
                                host::text_flag::kSingleLine);
    m_artwork = host::CreateIconFromImage(canvas.RenderToBitmap());
    if (m_artwork != host::kNoIcon)
        (void)m_picture.SetImage(m_artwork);
}

bool CKxoVersion::OnInit()
{
    (void)host::Dialog::OnInit();
    ShowArtwork();
    const std::wstring version = InstalledVersion();
    if (!version.empty())
        (void)Item(ids::kVersionLine).SetText(version);
    return true;
}

void KxoVersion_Command()
{
    CKxoVersion dialog;
    (void)dialog.RunModal();
}

}  // namespace kxoinfo
