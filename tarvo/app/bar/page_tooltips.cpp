// The tooltips of the main dialog bar's pages: each page build gives its controls the texts of
// that page, and the first build of each group of pages sets the tip's colours and margins.
#include "tarvo/app/bar/dialog_bar.h"

#include "host/ui/tool_tip.h"
#include "tarvo/ui/palette_tooltip.h"

#include <vector>

namespace tarvo::bar::page_tips {

namespace {

// The text pointer is not owned. The entries here point at string literals, so a tip text stays
// valid for as long as the program runs.
struct Tip {
    int id;
    const wchar_t* text;
};

// Groups that share their tip style; the flags of m_toolTipFlags count from here.
enum TipGroup : unsigned { kRouteTips = 0, kEquipmentTips = 1, kBoxTips = 2, kSectionTips = 3 };
// The flags that say the duct and the cable-rack pages have been built.
constexpr unsigned kDuctBuilt = 1u << 4;
// Bits 4 and 5 sit directly above the four group bits: groups 0 to 3 take the values 1, 2, 4 and
// 8, these two flags 16 and 32. A fifth TipGroup value would land on kDuctBuilt, so the flags must
// move up before a group is added.
constexpr unsigned kRackBuilt = 1u << 5;

// Added for whichever page has an entry in the table, after the page's own tips. Since a later tip
// replaces an earlier one on the same control, an id listed here wins over the same id in a page's
// list.
const std::vector<Tip> kSectionGroupTips{
    {12016, L"連動断面生成"}, {13000, L"視方向選択"}, {12018, L"断面再構築"}};
// Added just for entries with routePage set. The equipment and section pages leave them out; the
// section page brings its own tip for 13003.
const std::vector<Tip> kRoutePageTips{{13003, L"経路"}, {12013, L"経路作図"}, {12140, L"ｵﾌﾟｼｮﾝ"}};

// One page's entry: its name as PageName() gives it, the group whose style flag it uses, and
// whether the shared route tips are added to its own.
struct PageTips {
    const wchar_t* page;
    TipGroup group;
    bool routePage;
    std::vector<Tip> tips;
};

const std::vector<PageTips>& AllPageTips()
{
    // Built on the first call and never changed afterwards, so the pointers TipsOf hands out into
    // this vector stay valid.
    static const std::vector<PageTips> pages{
        {L"ﾀﾞｸﾄ作図",
         kRouteTips,
         true,
         {{12107, L"用途"},
          {12106, L"区分"},
          {12162, L"ﾀｲﾌﾟ"},
          {12163, L"材質"},
          {12145, L"D"},
          {12104, L"W"},
          {12105, L"H"},
          {12134, L"下端上端中心"},
          {12172, L"系統名"},
          {12014, L"高さ選択"},
          {12102, L"取付高さ"},
          {12111, L"EL取付高さ"},
          {12022, L"部品形状変更"}}},
        {L"ｹｰﾌﾞﾙﾗｯｸ作図",
         kRouteTips,
         true,
         {{12119, L"設備"},
          {12106, L"区分"},
          {12107, L"用途"},
          {12121, L"種別"},
          {12108, L"材質"},
          {12104, L"W"},
          {12105, L"H"},
          {12014, L"高さ選択"},
          {12102, L"取付高さ"},
          {12115, L"曲がり形状"},
          {12022, L"部品形状変更"}}},
        {L"電路作図",
         kRouteTips,
         true,
         {{12106, L"区分"},
          {12107, L"用途"},
          {12108, L"管材"},
          {12168, L"口径"},
          {12014, L"高さ選択"},
          {12102, L"取付高さ"}}},
        {L"桝作図",
         kBoxTips,
         true,
         {{12106, L"区分"},
          {12107, L"用途"},
          {12143, L"管材"},
          {12156, L"口径"},
          {12157, L"桝ｻｲｽﾞ"},
          {12158, L"管底"},
          {12159, L"管底区分"},
          {12160, L"勾配"}}},
        {L"機器配置",
         kEquipmentTips,
         false,
         {{12149, L"動作選択"}, {12170, L"上側FL取付高さ"}, {12171, L"下側FL取付高さ"},
          {12014, L"高さ選択"}, {12146, L"取付高さ"},       {12147, L"EL取付高さ"},
          {12144, L"角度"},     {12046, L"角度取得"},       {12164, L"基準角度"},
          {12169, L"倍率"},     {12040, L"掴み位置"},       {12148, L"台数"},
          {12150, L"ピッチ"},   {12151, L"台数"},           {12152, L"ピッチ"},
          {12153, L"ピッチ"},   {12206, L"部品接触"},       {12059, L"色選択"},
          {12056, L"一括置換"}, {12057, L"個別一括置換"}}},
        {L"配管作図",
         kRouteTips,
         true,
         {{12106, L"区分"},
          {12107, L"用途"},
          {12108, L"管材"},
          {12142, L"管材"},
          {12103, L"口径"},
          {12123, L"口径"},
          {12014, L"高さ選択"},
          {12102, L"取付高さ"},
          {12111, L"EL取付高さ"},
          {12117, L"TCB"},
          {12126, L"R作図"},
          {12122, L"R作図半径"},
          {12128, L"実寸"},
          {12023, L"45°振り"},
          {12161, L"ﾗｲﾝ№"}}},
        {kWiringPageName,
         kRouteTips,
         true,
         {{12119, L"設備"},
          {12106, L"区分"},
          {12107, L"用途"},
          {12024, L"線種ﾊﾟﾀｰﾝ表示"},
          {12135, L"機器工事区分"},
          {12120, L"配線曲がり"},
          {12138, L"半径"},
          {12014, L"高さ選択"},
          {12102, L"取付高さ"},
          {12026, L"定型配線"},
          {12027, L"円弧配線"},
          {12137, L"端部記号の有/無"},
          {12165, L"定型"},
          {12166, L"任意角"},
          {12167, L"ｵﾌｾｯﾄ"}}},
        {kSectionPageName, kSectionTips, false, {{13003, L"経路"}}},
    };
    return pages;
}

// Finds the entry by exact page name. An unlisted page gives nullptr, and AddPageToolTips then
// leaves the tool tip and its flags as they are.
const PageTips* TipsOf(const std::wstring& page)
{
    // The bus-duct page shares the duct page's tips.
    const std::wstring name = page == L"ﾊﾞｽﾀﾞｸﾄ作図" ? std::wstring(L"ﾀﾞｸﾄ作図") : page;
    for (const PageTips& tips : AllPageTips()) {
        if (name == tips.page)
            return &tips;
    }
    return nullptr;
}

}  // namespace

}  // namespace tarvo::bar::page_tips

// Runs as the last step of a page build and relies on two earlier ones: the page name picks the
// tips, and the run-time controls must already be made, because a control that does not exist is
// passed over without a tip.
void CTarvoDlgBar::AddPageToolTips()
{
    using namespace tarvo::bar::page_tips;
    const host::WindowHandle page = PageWindow();
    const PageTips* tips = TipsOf(PageName());
    if (!page.Exists() || tips == nullptr)
        return;
    // One tool tip window serves all pages. It is stored after Create has succeeded, so a failed
    // creation leaves m_toolTip empty and the next page build tries again.
    if (!m_toolTip) {
        auto tip = std::make_unique<host::ToolTip>();
        if (!tip->Create(Handle()))
            return;
        m_toolTip = std::move(tip);
    }
    // Pages share controls but not texts: 12108 is 材質 on the cable-rack page and 管材 on the pipe
    // page. The old tool is therefore removed before the new one is added, so that the control
    // shows the text of the page built last.
    const auto add = [&](const Tip& t) {
        const host::WindowHandle control = Control(t.id);
        if (!control.Exists())
            return;
        // The control is its own tool: the mouse over it, relayed, shows its text.
        m_toolTip->DeleteTool(control, control.Value());
        (void)m_toolTip->AddTool(
            {host::kToolIdIsWindow, control, control.Value(), control.ClientRect(), t.text});
    };
    for (const Tip& t : tips->tips)
        add(t);
    for (const Tip& t : kSectionGroupTips)
        add(t);
    if (tips->routePage) {
        for (const Tip& t : kRoutePageTips)
            add(t);
    }
    // The bus-duct page counts as the duct page here too, so building either one sets the flag.
    if (PageName() == L"ﾀﾞｸﾄ作図" || PageName() == L"ﾊﾞｽﾀﾞｸﾄ作図")
        m_toolTipFlags |= kDuctBuilt;
    if (PageName() == L"ｹｰﾌﾞﾙﾗｯｸ作図")
        m_toolTipFlags |= kRackBuilt;
    // The pipe page names two controls it does not show once the pages that show them exist.
    if (PageName() == L"配管作図" &&
        (m_toolTipFlags & (kDuctBuilt | kRackBuilt)) == (kDuctBuilt | kRackBuilt)) {
        // Both flags come from earlier calls, as the pipe page sets neither. With the duct page
        // built but not the cable-rack page the flags hold 16 and not 48, and these two tips are
        // left out.
        add({12125, L"単複切替"});
        add({12115, L"ｺﾈｸﾄ形状"});
    }
    // The style flag is 1 shifted by the group: the first route page tests bit value 1, the
    // equipment page 2. A conduit page after a duct page finds bit 1 set and skips the styling,
    // while the first equipment page styles the shared tool tip again.
    const unsigned styled = 1u << tips->group;
    if ((m_toolTipFlags & styled) == 0) {
        m_toolTipFlags |= styled;
        tarvo::ui::StylePaletteToolTip(*m_toolTip);
    }
}

// The tool tip gets the message before the base class does, so it still sees mouse moves that the
// base class consumes. Relaying has no say in the result, which is the base class's alone.
bool CTarvoDlgBar::PreTranslate(host::Message& m)
{
    if (m_toolTip && m_toolTip->Handle().Exists())
        m_toolTip->RelayEvent(m);
    return host::DialogBar::PreTranslate(m);
}
