// The table size dialog: its template, the settings it reads and writes, and its checks.
#include "AddIn/KxKXCAL/ventilation/table_size_dialog.h"

#include "AddIn/KxKXCAL/app/strings.h"
#include "AddIn/KxKXCAL/ui/view_corner.h"
#include "AddIn/KxKXCAL/ventilation/room_dialog_fields.h"
#include "kxcomn/data/settings.h"

#include "host/base/format.h"
#include "host/base/numbers.h"
#include "host/base/profile.h"
#include "host/ui/button.h"
#include "host/ui/messages.h"

namespace {

namespace sizes = kxcal::table_size_ids;
namespace res = kxcal::res;

// One section name serves both the reads at opening and the writes on OK, so a changed name would
// cut the dialog off from values already stored.
constexpr wchar_t kSection[] = L"VENTILATION";

// The settings file; empty when the system folder is not known.
std::wstring SettingsFile()
{
    std::wstring folder;
    // A failed call and an empty folder both give an empty path, which callers take as "no
    // settings": they then neither read nor write, and the dialog works from its members alone.
    if (!KxComn_GetSystemPath(folder) || folder.empty())
        return {};
    // The separator is added just when it is lacking, since the folder may come with or without
    // one.
    if (folder.back() != L'\\')
        folder += L'\\';
    return folder + L"KxConfig.ini";
}

// The ids given here are the ones OnInit binds and OnAccept reads, so a field added to the
// template needs its counterpart in both. Labels share -1 because no code looks them up.
host::DialogTemplate SizeTemplate()
{
    using namespace host::style;
    host::DialogTemplate t{.id = sizes::kResource,
                           .caption = kxcal::kVentilationCaption,
                           .fontFace = L"ＭＳ Ｐゴシック",
                           .fontPt = 9,
                           .style = kPopup | kCaption | kSysMenu,
                           .rectDlu = {0, 0, 150, 86}};
    const unsigned edit = kBorder | kTabStop | kEditAutoHScroll;
    t.items = {
        {-1, L"Static", L"文字高さ", {8, 9, 50, 19}, 0},
        {sizes::kTextHeight, L"Edit", L"", {54, 7, 104, 20}, edit},
        {-1, L"Static", L"文字幅", {8, 28, 50, 38}, 0},
        {sizes::kTextWidth, L"Edit", L"", {54, 26, 104, 39}, edit},
        {-1, L"Static", L"行間隔", {8, 47, 50, 57}, 0},
        {sizes::kLineSpace, L"Edit", L"", {54, 45, 104, 58}, edit},
        {host::kIdOk, L"Button", L"OK", {20, 66, 70, 80}, kTabStop | kButtonDefaultPush},
        {host::kIdCancel, L"Button", L"ｷｬﾝｾﾙ", {78, 66, 128, 80}, kTabStop | kButtonPush},
    };
    return t;
}

}  // namespace

cKKch_KankiTxtSizeDlg::cKKch_KankiTxtSizeDlg(host::Window* parent)
    : host::Dialog(SizeTemplate(), parent)
{
}

cKKch_KankiTxtSizeDlg::~cKKch_KankiTxtSizeDlg() = default;

// The members hold the defaults on entry, and each field replaces its own when the settings have a
// text for it.
bool cKKch_KankiTxtSizeDlg::OnInit()
{
    (void)host::Dialog::OnInit();
    (void)m_heightEdit.Bind(Item(sizes::kTextHeight));
    (void)m_widthEdit.Bind(Item(sizes::kTextWidth));
    (void)m_spacingEdit.Bind(Item(sizes::kLineSpace));
    const std::wstring settings = SettingsFile();
    // The empty default tells a missing key from a stored one, so a missing key leaves the member
    // as it was. The member keeps the stored precision while the edit shows one decimal: a stored
    // 2.54 appears as 2.5, and 2.5 is what OnAccept reads back if the user changes nothing.
    const auto field = [&](int id, const wchar_t* key, double& value) {
        if (!settings.empty()) {
            const std::wstring text = host::ReadProfileString(settings, kSection, key, L"", 256);
            if (!text.empty())
                value = host::WtoF(text.c_str());
        }
        (void)Item(id).SetText(host::Format(L"%.1f", value));
    };
    field(sizes::kTextHeight, L"TEXT_HEIGHT", m_height);
    field(sizes::kTextWidth, L"TEXT_WIDTH", m_width);
    field(sizes::kLineSpace, L"LINE_SPACE", m_spacing);
    CalComn_PlaceAtViewCorner(Handle());
    return true;
}

// All three fields are checked before a member or the file is touched, so a rejected value leaves
// the earlier results whole. The first failure ends the call, and the user deals with one field at
// a time.
void cKKch_KankiTxtSizeDlg::OnAccept()
{
    const auto height = kxcal::PositiveValue(Handle(), Item(sizes::kTextHeight).Text(),
                                             res::kTextHeightMissing, res::kTextHeightBad);
    if (!height)
        return;
    const auto width = kxcal::PositiveValue(Handle(), Item(sizes::kTextWidth).Text(),
                                            res::kTextWidthMissing, res::kTextWidthBad);
    if (!width)
        return;
    const auto spacing = kxcal::PositiveValue(Handle(), Item(sizes::kLineSpace).Text(),
                                              res::kLineSpaceMissing, res::kLineSpaceBad);
    if (!spacing)
        return;
    m_height = *height;
    m_width = *width;
    m_spacing = *spacing;
    // The file is written after the members are set. With no settings path the values still reach
    // the caller, but are not kept for the next opening. A width typed as 1.64 is returned as 1.64
    // and stored as 1.6.
    const std::wstring settings = SettingsFile();
    if (!settings.empty()) {
        (void)host::WriteProfileString(settings, kSection, L"TEXT_HEIGHT",
                                       host::Format(L"%.1f", m_height));
        (void)host::WriteProfileString(settings, kSection, L"TEXT_WIDTH",
                                       host::Format(L"%.1f", m_width));
        (void)host::WriteProfileString(settings, kSection, L"LINE_SPACE",
                                       host::Format(L"%.1f", m_spacing));
    }
    End(host::kIdOk);
}
