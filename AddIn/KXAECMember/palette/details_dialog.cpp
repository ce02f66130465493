/*
 * Lets the user edit three drawing measures and stores them in the settings file, which is the
 * only route by which new values get back to the palette. AecMember_EditDetails runs the dialog on
 * a copy of the shared settings. OnAccept checks the fields, writes them and ends with OK or
 * Cancel. Only after OK does the caller read the file again into the shared state and raise
 * settingsChanged.
 */
#include "AddIn/KXAECMember/palette/details_dialog.h"

#include "AddIn/Steel3D/steel_state.h"

#include "host/base/format.h"
#include "host/base/numbers.h"
#include "host/base/profile.h"
#include "host/base/resources.h"
#include "host/editor/command_line.h"
#include "host/ui/button.h"
#include "host/ui/controls.h"
#include "host/ui/edit_box.h"
#include "host/ui/messages.h"

#include <utility>

namespace {

namespace did = aecmember::details_ids;

// Matches the two decimals that are written: 0.005 is stored as "0.01", while 0.004 would be
// stored as "0.00", a zero measure.
constexpr double kSmallest = 0.005;

host::DialogTemplate DetailsTemplate()
{
    using namespace host::style;
    host::DialogTemplate t{.id = did::kResource,
                           .caption = L"詳細設定",
                           .fontFace = L"ＭＳ Ｐゴシック",
                           .fontPt = 9,
                           .style = kPopup | kCaption | kSysMenu,
                           .rectDlu = {0, 0, 141, 70}};
    const unsigned edit = kBorder | kTabStop | kEditAutoHScroll;
    // Takes a position and a size but stores corners: 7, 8, 56, 13 becomes the rectangle 7, 8, 63,
    // 21. Labels get the id -1 because no code looks them up.
    const auto item = [&t](int id, std::wstring_view cls, const wchar_t* text, int x, int y, int w,
                           int h, unsigned style) {
        t.items.push_back({id, std::wstring(cls), text, {x, y, x + w, y + h}, style});
    };
    item(-1, host::kStaticClass, L"グレーチング厚", 7, 8, 56, 13, 0);
    item(-1, host::kStaticClass, L"丸鋼曲げ半径", 7, 21, 56, 13, 0);
    item(-1, host::kStaticClass, L"丸鋼曲げ長さ", 7, 33, 56, 13, 0);
    item(did::kThickness, host::kEditClass, L"", 70, 8, 43, 12, edit);
    item(did::kRadius, host::kEditClass, L"", 69, 21, 43, 12, edit);
    item(did::kLength, host::kEditClass, L"", 69, 33, 43, 12, edit);
    for (const int y : {8, 21, 33})
        item(-1, host::kStaticClass, L"ｍｍ", 121, y, 17, 11, 0);
    item(host::kIdOk, host::kButtonClass, L"OK", 13, 48, 50, 14, kButtonDefaultPush | kTabStop);
    item(host::kIdCancel, host::kButtonClass, L"キャンセル", 79, 48, 50, 14, kTabStop);
    return t;
}

}  // namespace

CSetradiusDlg::CSetradiusDlg(host::Window* parent, const aecmember::DrawingSettings& shown,
                             std::wstring configFile)
    : host::Dialog(DetailsTemplate(), parent), m_shown(shown), m_configFile(std::move(configFile))
{
}

CSetradiusDlg::~CSetradiusDlg() = default;

bool CSetradiusDlg::OnInit()
{
    (void)host::Dialog::OnInit();
    (void)Item(did::kThickness).SetText(host::Format(L"%.2f", m_shown.gratingThickness));
    (void)Item(did::kRadius).SetText(host::Format(L"%.2f", m_shown.barRadius));
    (void)Item(did::kLength).SetText(host::Format(L"%.2f", m_shown.barLength));
    return true;
}

void CSetradiusDlg::OnAccept()
{
    const struct {
        int id;
        const wchar_t* key;
    } fields[] = {{did::kThickness, L"グレーチング厚"},
                  {did::kRadius, L"丸鋼半径"},
                  {did::kLength, L"丸鋼長さ"}};
    double values[3] = {};
    // All three fields are checked before the first write, so a rejected value leaves the file as
    // it was and the dialog open.
    for (int i = 0; i < 3; ++i) {
        values[i] = host::WtoF(Item(fields[i].id).Text());
        if (values[i] < kSmallest) {
            host::Print(aecmember::kNotPositiveMessage);
            return;
        }
    }
    // Any write that fails is told, once; the palette keeps its values then.
    bool written = true;
    // The write stands before "&& written" so that it runs even after an earlier one failed. With
    // the operands swapped, the first failure would skip the remaining keys.
    for (int i = 0; i < 3; ++i)
        written = host::WriteProfileString(m_configFile, aecmember::kDrawingSection, fields[i].key,
                                           host::Format(L"%.2f", values[i])) &&
                  written;
    // Ending as cancelled makes AecMember_EditDetails skip the reload. Keys that were written
    // before or after the failing one stay in the file.
    if (!written) {
        host::Print(aecmember::kWriteFailedMessage);
        End(host::kIdCancel);
        return;
    }
    End(host::kIdOk);
}

namespace aecmember {

void AecMember_EditDetails(host::Window* parent)
{
    const std::wstring configFile = steel3d::Steel3D_State().configIni;
    int result = host::kIdCancel;
    {
        // The resource module is switched only while the dialog exists; the block ends before the
        // settings are read.
        const host::ScopedResourceModule ours(host::ThisModule());
        CSetradiusDlg dialog(parent, State().settings, configFile);
        result = dialog.RunModal();
    }
    if (result != host::kIdOk)
        return;
    // Reading back gives the shared state the same two-decimal values as the file: a typed 12.346
    // is written as "12.35" and used as 12.35.
    ReadDrawingSettings(configFile, State().settings);
    State().settingsChanged = true;
}

}  // namespace aecmember
