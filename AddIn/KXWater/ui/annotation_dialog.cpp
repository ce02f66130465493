// The tab dialog CTabWater over the two pages, the writers of their settings and the command
// Kx_Water_Config.
#include "AddIn/KXWater/ui/annotation_dialog.h"

#include "AddIn/KXWater/app/water_settings.h"

#include "host/base/format.h"
#include "host/base/profile.h"
#include "host/ui/frame_window.h"
#include "host/ui/message.h"

#include <utility>

namespace kxwater {

namespace {

constexpr int kTabGapPx = 3;  // below the first tab's row
namespace aids = annotation_ids;

// The pointer is returned by reference so that Water_OpenConfig can set and clear it, while
// AnnotationDialog hands out only its value.
CTabWater*& OpenDialog()
{
    static CTabWater* dialog = nullptr;  // main thread only: the one modal dialog while it runs
    return dialog;
}

// Writes the keys in order and stops at the first that fails.
bool WriteInOrder(const wchar_t* section,
                  std::initializer_list<std::pair<const wchar_t*, std::wstring>> values)
{
    const std::wstring file = WaterIniFile();
    for (const auto& [key, value] : values)
        if (!host::WriteProfileString(file, section, std::wstring_view(key),
                                      std::wstring_view(value)))
            return false;
    return true;
}

}  // namespace

// The position of the key in kPageClassKeys is also the class index passed to ClassIds, so both
// have to keep the same order. Keys are compared by content; an unknown key writes nothing and
// returns false.
bool Water_SaveClassList(const CHataDlg& page, const wchar_t* classKey,
                         const std::wstring& settingsFile)
{
    for (std::size_t i = 0; i < kPageClassKeys.size(); ++i)
        if (std::wstring_view(kPageClassKeys[i]) == classKey)
            return host::WriteProfileString(settingsFile, kFlagSection, std::wstring_view(classKey),
                                            host::Join(page.ClassIds(static_cast<int>(i)), L","));
    return false;
}

// The seven mark settings go first, then the class lists. If a list fails, the settings and the
// lists before it are already in the file.
bool Water_SaveFlagMarkSettings(const CHataDlg& page)
{
    if (!WriteInOrder(kFlagSection,
                      {{L"文字高さ", page.ItemText(aids::kTextHeight)},
                       {L"引出し角", page.ItemText(aids::kLeaderAngle)},
                       {L"引出し長", page.ItemText(aids::kLeaderLength)},
                       {L"矢印サイズ", page.ItemText(aids::kArrowSize)},
                       {L"区切り記号", page.ItemText(aids::kSeparator)},
                       {L"色", host::Format(L"%d", page.Colors().SelectedColorIndex())},
                       {L"矢印", page.Arrows().SelectedArrowHead()}}))
        return false;
    const std::wstring file = WaterIniFile();
    for (const wchar_t* key : kPageClassKeys)
        if (!Water_SaveClassList(page, key, file))
            return false;
    return true;
}

// The route page reuses the flag page's control ids, so the id names do not match the keys. The
// arrow size, for example, is read from kSeparator here and from kArrowSize on the flag page.
bool Water_SaveDimSettings(const CDimDlg& page)
{
    return WriteInOrder(kRouteDimSection,
                        {{L"文字高さ", page.ItemText(aids::kTextHeight)},
                         {L"文字はなれ量", page.ItemText(aids::kLeaderAngle)},
                         {L"補助線はなれ量", page.ItemText(aids::kLeaderLength)},
                         {L"矢印サイズ", page.ItemText(aids::kSeparator)},
                         {L"色", host::Format(L"%d", page.Colors().SelectedColorIndex())},
                         {L"矢印", page.Arrows().SelectedArrowHead()}});
}

// Non-null only while RunModal is running in Water_OpenConfig; the pointer must not be kept after
// that.
CTabWater* AnnotationDialog()
{
    return OpenDialog();
}

void Water_OpenConfig()
{
    CTabWater dialog(&host::MainFrame());
    // The dialog lives on this stack frame. The pointer is set before the modal loop, so code
    // running inside it can reach the dialog, and cleared before the object is destroyed.
    OpenDialog() = &dialog;
    (void)dialog.RunModal();
    OpenDialog() = nullptr;
}

}  // namespace kxwater

CTabWater::CTabWater(host::Window* parent)
    : host::Dialog(kxwater::AnnotationDialogTemplate(), parent)
{
}

CTabWater::~CTabWater() = default;

bool CTabWater::OnInit()
{
    (void)host::Dialog::OnInit();
    (void)m_tabs.Bind(Item(kxwater::annotation_ids::kTabs));
    (void)m_flag.CreateModeless(&m_tabs);
    (void)m_dim.CreateModeless(&m_tabs);
    (void)m_tabs.InsertItem(0, L"旗上げ");
    (void)m_tabs.InsertItem(1, L"ルート寸法");
    // The tabs have to be inserted by now, because the height of the first one is measured. With a
    // height of 20 the pages start 20 + 3 = 23 pixels below the top of the client area; without a
    // rectangle, only 3 below.
    const host::RectPx client = m_tabs.Handle().ClientRect();
    const auto first = m_tabs.ItemRect(0);
    const int top = (first ? first->Height() : 0) + kxwater::kTabGapPx;
    const host::RectPx area{client.left, client.top + top, client.right, client.bottom};
    (void)m_flag.Handle().Place(area);
    (void)m_dim.Handle().Place(area);
    (void)m_tabs.SetSelection(0);
    // The first page is shown by a direct call and does not wait for a tab change notification.
    ShowPage(0);
    return true;
}

void CTabWater::ShowPage(int tab)
{
    (void)m_flag.Handle().Show(tab == 0 ? host::ShowCommand::Show : host::ShowCommand::Hide);
    (void)m_dim.Handle().Show(tab == 0 ? host::ShowCommand::Hide : host::ShowCommand::Show);
}

void CTabWater::OnAccept()
{
    // Index 1 is the route page, following the insertion order in OnInit. Reordering the tabs
    // means changing this test and ShowPage together.
    if (m_tabs.Selection() == 1)
        m_dim.Save();
    else
        m_flag.Save();
}

host::LResult CTabWater::OnMessage(host::Message& m)
{
    if (m.id == host::msg::kNotify) {
        const auto* header = host::PointerFromParam<const host::NotifyHeader>(m.lParam);
        // Other controls can send the same message, so both the sender and the code are checked.
        // Whatever does not match goes on to the base class.
        if (header != nullptr && header->from == Item(kxwater::annotation_ids::kTabs) &&
            header->code == host::notify::kTabSelChange) {
            ShowPage(m_tabs.Selection());
            return 0;
        }
    }
    return host::Dialog::OnMessage(m);
}
