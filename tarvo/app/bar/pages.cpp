// The route pages of the main dialog bar. A page is a selection from the bar's pool of controls:
// the flow layout gives each its rectangle, run-time buttons and labels are made on first use
// and moved afterwards, and the page shows what its route kind shows.
#include "tarvo/app/bar/dialog_bar.h"

#include "tarvo/common/windows/bar_bitmaps.h"
#include "tarvo/common/windows/color_swatch.h"
#include "tarvo/app/bar/palette_copy.h"
#include "tarvo/common/double_click_state.h"
#include "tarvo/common/plugin_settings.h"
#include "tarvo/common/records/current_project.h"
#include "tarvo/common/resources.h"
#include "tarvo/common/settings_access.h"

#include "host/ui/controls_ranges.h"
#include "host/ui/message.h"
#include "host/ui/windows.h"

#include <initializer_list>
#include <utility>
#include <vector>

namespace tarvo::bar {

namespace {

// The title label and the route kind are handled by BuildPage itself, so a page does not list them
// in its runTime or fromTemplate ids.
constexpr int kTitleLabelId = 12201;
constexpr int kRouteKindId = 13003;
// The route kind has this fixed place on every page; it is not looked up in the layout's places.
constexpr host::RectPx kRouteKindRect{0, 2, 32, 20};

struct Caption {
    int id;
    const wchar_t* text;
};

// What BuildPage needs to know about a page. The type and flag go unchanged to LayoutPage, and the
// flag's meaning depends on the type: 1 is a round duct or an electric conduit pipe, and on the
// equipment page it is the palette's operation number.
struct PageSpec {
    int type = layout_type::kPipe;
    int flag = 0;
    const wchar_t* name = L"";
    std::wstring shortName;
    // These controls may not exist yet. BuildPage creates or moves them, so code that touches
    // them, such as SetButtonIcon, must come after BuildPage.
    std::vector<Caption> runTime;  // made or moved, with their captions
    // These come with the dialog template and are never created here; a missing one is skipped.
    std::vector<int> fromTemplate;  // moved
    unsigned routeBitmap = 0;       // the route button's picture; 0: none
};

// Buttons and labels every route page ends with: the section group.
const std::vector<Caption> kSectionGroup{{12016, L"断面"}, {12018, L"再構"}};

// Ids without a control are ignored, and a control already in the wanted state is not shown or
// hidden again.
void Show(CTarvoDlgBar& bar, std::initializer_list<int> ids, bool visible = true)
{
    for (int id : ids) {
        const host::WindowHandle control = bar.Control(id);
        if (control.Exists() && control.IsVisible() != visible)
            control.Show(visible ? host::ShowCommand::Show : host::ShowCommand::Hide);
    }
}

// The vector form for longer lists. It hands the ids to Show one at a time, in order.
void ShowList(CTarvoDlgBar& bar, const std::vector<int>& ids)
{
    for (int id : ids)
        Show(bar, {id});
}

// Steps shared by every page: name, hide-all, layout, place, titles.
void BuildPage(CTarvoDlgBar& bar, const PageSpec& page)
{
    // The wrap width goes back to its default before LayoutPage, so a width left from an earlier
    // page does not shape this one.
    bar.SetWrapWidth(kDefaultWrapWidthPx);
    // The name must be set first: PreparePagePalette, CopyPaletteIntoPage and AddPageToolTips all
    // choose what to do by PageName().
    bar.SetPageName(page.name);
    // The palette is brought into its starting state before anything is copied from it, so the
    // values mirrored further down are the prepared ones.
    PreparePagePalette(bar);
    // Everything is hidden here, and the page functions show their own controls after BuildPage
    // returns. An id missing from those lists therefore stays hidden even though it was placed and
    // filled.
    bar.HideAllControls();
    bar.LayoutPage(page.type, page.flag);
    bar.ApplyPageFont();
    const ControlPlaces& places = bar.Places();
    // An id the layout does not know gets a default rectangle, not an error.
    const auto place = [&](int id) {
        const auto it = places.find(id);
        return it == places.end() ? host::RectPx{} : it->second;
    };
    for (const Caption& c : page.runTime)
        bar.CreateOrMoveControl(c.id, c.text, place(c.id));
    for (const Caption& c : kSectionGroup)
        bar.CreateOrMoveControl(c.id, c.text, place(c.id));
    // Unlike the run-time controls, a template control without a place in the layout keeps its
    // present position.
    for (int id : page.fromTemplate) {
        const host::WindowHandle control = bar.Control(id);
        if (control.Exists() && places.contains(id))
            control.Place(places.at(id));
    }
    // The view direction is placed on each page but is in no page's list; ShowSectionGroup makes
    // it visible.
    if (const host::WindowHandle control = bar.Control(13000); control.Exists())
        control.Place(place(13000));
    if (const host::WindowHandle title = bar.Control(kTitleLabelId); title.Exists()) {
        title.SetText(page.shortName);
        title.Place(place(kTitleLabelId));
    }
    // The equipment page has no route kind: its control is given the general text 経路 and hidden.
    // The other pages write their short name into it and show it.
    if (const host::WindowHandle kind = bar.Control(kRouteKindId); kind.Exists()) {
        kind.SetText(page.type == layout_type::kEquipment ? L"経路" : page.shortName);
        kind.Place(kRouteKindRect);
        kind.Show(page.type == layout_type::kEquipment ? host::ShowCommand::Hide
                                                       : host::ShowCommand::Show);
    }
    // The route button is made in the run-time loop above, so its picture can be set from here on.
    // The equipment page leaves routeBitmap at 0 and has no route button.
    if (page.routeBitmap != 0)
        bar.SetButtonIcon(12013, page.routeBitmap, 0);
    // Copying comes once the controls exist and are placed, since copies to a missing control do
    // nothing. The tips follow because they take each control's handle and client rectangle.
    CopyPaletteIntoPage(bar);
    bar.AddPageToolTips();
}

// The annotation option PBSIZE: the pipe page shows the palette's second size list; on when the
// key is missing.
bool PipeSizeListOn()
{
    // The comparison is exact: a missing key counts as ON, but a key holding "on" or an empty
    // value turns the second list off.
    return ReadKey(Settings().settingsFile, LoadText(res::kOptionSection), L"PBSIZE")
               .value_or(L"ON") == L"ON";
}

// Called last by each route page, after BuildPage has hidden the group. The conduit page passes
// false for the options button, which it does not place either.
void ShowSectionGroup(CTarvoDlgBar& bar, bool optionsButton)
{
    Show(bar, {12016, 13000, 12018});
    if (optionsButton)
        Show(bar, {12140});
}

// Builds the round, rectangular and bus-duct pages from one control pool. Both kinds of duct read
// the same duct palette; the page name set here tells the later steps which one is meant.
void BuildDuct(CTarvoDlgBar& bar, bool circular, bool busDuct)
{
    PageSpec page;
    page.type = layout_type::kDuct;
    // A bus duct is always laid out as rectangular: circular with busDuct still gives 0, and just
    // a round ordinary duct gives 1. The same flag decides below between the diameter and the W
    // and H fields.
    page.flag = circular && !busDuct ? 1 : 0;
    page.name = busDuct ? L"ﾊﾞｽﾀﾞｸﾄ作図" : L"ﾀﾞｸﾄ作図";
    page.shortName = busDuct ? L"ＢＤ" : L"ﾀﾞｸﾄ";
    page.routeBitmap = kDuctRouteBitmap;
    page.runTime = {{12013, L" "},    {12047, L"径:"},  {12048, L"W:"}, {12049, L"H:"},
                    {12008, L"基準:"}, {12209, L"系統:"}, {12014, L"FL:"}, {12004, L"EL:"},
                    {12022, L"向変更"}};
    page.fromTemplate = {12101, 12107, 12106, 12162, 12163, 12145, 12104,
                         12105, 12134, 12172, 12102, 12111, 12140};
    BuildPage(bar, page);
    Show(bar, {12101, 12013, 12014, 12102, 12022});
    // Opened to edit a drawn duct: its use, kind, type and material stay hidden.
    if (DoubleClicks().lastObject.IsNull()) {
        // A null last object means that no drawn duct is being edited, so the choices that define
        // the duct are offered. On the bus-duct page 12106 stays hidden even then.
        Show(bar, {12107, 12162, 12163});
        if (!busDuct)
            Show(bar, {12106});
    }
    // A round duct shows its diameter alone, without the system or the reference fields; those
    // belong to the rectangular branch.
    if (page.flag != 0) {
        Show(bar, {12047, 12145});
    } else {
        Show(bar, {12048, 12104, 12049, 12105});
        // The system name and the reference position take turns. This must test the same setting
        // as CopyPaletteIntoPage, which fills 12172 from the palette under rvmCustomer alone.
        if (Settings().rvmCustomer)
            Show(bar, {12209, 12172});
        else
            Show(bar, {12008, 12134});
    }
    // The EL list belongs to the current project.
    if (!CurrentProjectName().empty())
        Show(bar, {12004, 12111});
    ShowSectionGroup(bar, true);
}

}  // namespace

}  // namespace tarvo::bar

// Without a page window nothing is built, and the bar keeps its page name and controls. The other
// page functions start with the same test.
void CTarvoDlgBar::ShowDuctPage(bool circular)
{
    if (PageWindow().Exists())
        tarvo::bar::BuildDuct(*this, circular, false);
}

void CTarvoDlgBar::ShowBusDuctPage()
{
    if (PageWindow().Exists())
        tarvo::bar::BuildDuct(*this, false, true);
}

// PreparePagePalette opens the cable-rack palette when there is none yet, so the lists can be
// filled even on the first visit. The layout flag stays at 0, as this page has one form.
void CTarvoDlgBar::ShowCableRackPage()
{
    if (!PageWindow().Exists())
        return;
    tarvo::bar::PageSpec page;
    page.type = tarvo::bar::layout_type::kCableRack;
    page.name = L"ｹｰﾌﾞﾙﾗｯｸ作図";
    page.shortName = L"ＣＲ";
    page.routeBitmap = tarvo::bar::kCableRackRouteBitmap;
    page.runTime = {{12013, L" "},    {12031, L"種別:"}, {12032, L"材質:"}, {12033, L"W:"},
                    {12034, L"H:"},   {12014, L"FL:"},  {12022, L"部品形状"}};
    page.fromTemplate = {12101, 12119, 12106, 12107, 12121, 12108,
                         12104, 12105, 12102, 12115, 12140};
    tarvo::bar::BuildPage(*this, page);
    // The captions 12031 to 12034 are named next to their combos because BuildPage hid both. The
    // options button is not in this list; ShowSectionGroup adds it.
    tarvo::bar::ShowList(*this, {12101, 12013, 12119, 12106, 12107, 12031, 12121, 12032, 12108,
                                 12033, 12104, 12034, 12105, 12014, 12102, 12115, 12022});
    tarvo::bar::ShowSectionGroup(*this, true);
}

void CTarvoDlgBar::ShowConduitPage()
{
    if (!PageWindow().Exists())
        return;
    tarvo::bar::PageSpec page;
    page.type = tarvo::bar::layout_type::kConduit;
    page.name = L"電路作図";
    page.shortName = L"電路";
    page.routeBitmap = tarvo::bar::kPipeRouteBitmap;
    page.runTime = {{12013, L" "}, {12055, L"W:"}, {12014, L"FL:"}};
    page.fromTemplate = {12101, 12106, 12107, 12108, 12168, 12102};
    tarvo::bar::BuildPage(*this, page);
    // Setting the subtitle after the build is enough here, since the conduit copies do not read
    // it. The pipe page has to set it earlier.
    m_pageSubTitle = L"電路";
    tarvo::bar::ShowList(*this, {12101, 12013, 12106, 12107, 12108, 12055, 12168, 12014, 12102});
    tarvo::bar::ShowSectionGroup(*this, false);
}

// Reuses the pipe page's captions 12007, 12002 and 12008 with its own combos 12143, 12156 and
// 12159, so a change to one of those shared captions touches both pages.
void CTarvoDlgBar::ShowBoxRoutePage()
{
    if (!PageWindow().Exists())
        return;
    tarvo::bar::PageSpec page;
    page.type = tarvo::bar::layout_type::kBoxRoute;
    page.name = L"桝作図";
    page.shortName = L"桝";
    page.routeBitmap = tarvo::bar::kPipeRouteBitmap;
    page.runTime = {{12013, L" "},     {12007, L"材質:"}, {12002, L"径:"},  {12045, L"桝ｻｲｽﾞ:"},
                    {12054, L"GL:"},   {12008, L"基準:"}, {12050, L"勾配:"}};
    page.fromTemplate = {12101, 12106, 12107, 12143, 12156, 12157, 12158, 12159, 12160, 12140};
    tarvo::bar::BuildPage(*this, page);
    tarvo::bar::ShowList(*this, {12101, 12013, 12106, 12107, 12007, 12143, 12002, 12156, 12045,
                                 12157, 12054, 12158, 12008, 12159, 12050, 12160});
    tarvo::bar::ShowSectionGroup(*this, true);
}

// The mode picks the title and the operation picks the layout. The operation is read before
// BuildPage because it is the layout flag, and the same value is used at the end to choose the
// visible controls.
void CTarvoDlgBar::ShowEquipmentPage(int mode)
{
    if (!PageWindow().Exists())
        return;
    // The palette's operation; without the equipment palette it counts as the first one.
    const host::WindowHandle operation =
        tarvo::bar::MirrorPaletteControl(tarvo::bar::mirror_kind::kEquipment, 2018);
    const int action = operation.Exists() ? tarvo::bar::ComboSelection(operation) : 0;
    // The mode is brought into 0 to 2 before it indexes the three titles below. A mode of 3 or -1
    // becomes 0 and gives 機器. A new mode needs both a wider range here and another title.
    SetEquipmentMode(mode >= 0 && mode <= 2 ? mode : 0);
    tarvo::bar::PageSpec page;
    page.type = tarvo::bar::layout_type::kEquipment;
    page.flag = action;
    page.name = L"機器配置";
    const wchar_t* titles[] = {L"機器", L"部品", L"竪管"};
    page.shortName = titles[EquipmentMode()];
    page.runTime = {{12003, L"階:"},    {12037, L"角度:"},  {12046, L"角度取得"}, {12014, L"FL:"},
                    {12004, L"EL:"},    {12058, L"倍率:"},  {12040, L"掴み"},     {12051, L"間口:"},
                    {12052, L"奥行:"},  {12053, L"ｵﾌｾｯﾄ:"}, {12059, L""},         {12056, L"置"},
                    {12057, L"個"}};
    page.fromTemplate = {12101, 12110, 12149, 12207, 12170, 12208, 12171, 12146, 12147, 12144,
                         12164, 12169, 12148, 12154, 12150, 12151, 12155, 12152, 12153, 12206};
    tarvo::bar::BuildPage(*this, page);
    // Mode 2 is 竪管. Its upper and lower FL heights are not among the values copied from the
    // palette, so texts from an earlier use would remain without this.
    if (EquipmentMode() == 2) {
        for (int id : {12170, 12171}) {
            if (const host::WindowHandle edit = Control(id); edit.Exists())
                edit.SetText(L"");
        }
    }
    // Both spin controls run from 1 to 100, so a count stepped with the arrows cannot reach zero.
    for (int id : {12154, 12155})
        (void)host::Send(Control(id), host::msg::kSpinSetRange32, 1, 100);
    // The title label takes the place of the route kind, which BuildPage hides on this page. The
    // title, angles and scale are shown for every operation; the rest depends on the operation.
    tarvo::bar::Show(*this, {12201, 12144, 12164, 12169});
    ShowEquipmentControls(action);
}

void CTarvoDlgBar::ShowPipePage(bool conduitPipe)
{
    if (!PageWindow().Exists())
        return;
    tarvo::bar::PageSpec page;
    page.type = tarvo::bar::layout_type::kPipe;
    page.flag = conduitPipe ? 1 : 0;
    page.name = L"配管作図";
    page.shortName = conduitPipe ? L"電管" : L"配管";
    page.routeBitmap = tarvo::bar::kPipeRouteBitmap;
    page.runTime = {{12013, L" "},   {12007, L"材質:"}, {12002, L"径:"},  {12014, L"FL:"},
                    {12004, L"EL:"}, {12008, L"基準:"}, {12023, L"45振"}, {12012, L"ﾗｲﾝ№:"}};
    page.fromTemplate = {12101, 12106, 12107, 12108, 12142, 12103, 12123, 12102,
                         12111, 12117, 12126, 12122, 12128, 12161, 12140};
    // This must come before BuildPage: CopyPipePalette reads the subtitle to tell an electric
    // conduit pipe from an ordinary one. Set later, the copy would follow the previous page's
    // subtitle.
    m_pageSubTitle = conduitPipe ? L"電線管" : L"配管";
    tarvo::bar::BuildPage(*this, page);
    // Neither material control and neither size list is named here, because which one shows is
    // decided further down.
    tarvo::bar::ShowList(*this, {12101, 12140, 12013, 12106, 12107, 12007, 12002, 12014, 12102,
                                 12008, 12117});
    // A material fixed by the piping spec shows in the read-only edit in the combo's place.
    if (tarvo::bar::PipeSpecMaterialText().empty()) {
        // Without a spec material the combo is used and the edit stays hidden from BuildPage. The
        // edit's text is cleared so that it does not keep the material of an earlier spec.
        tarvo::bar::Show(*this, {12108});
        if (const host::WindowHandle edit = Control(12142); edit.Exists())
            edit.SetText(L"");
    } else {
        tarvo::bar::ApplySpecMaterialRule(*this);
    }
    // One of the two size lists; the other waits 500 pixels lower.
    const bool second = tarvo::bar::PipeSizeListOn();
    // With PBSIZE at ON or missing, 12123 is shown and 12103 is the one moved away; any other
    // value swaps the two.
    const int shownSize = second ? 12123 : 12103;
    const int hiddenSize = second ? 12103 : 12123;
    tarvo::bar::Show(*this, {shownSize});
    if (const host::WindowHandle other = Control(hiddenSize); other.Exists()) {
        // The rectangle is a copy, so the stored place of 12103 does not change. The place of
        // 12103 serves for either list, so the pipe layout must contain that id.
        host::RectPx rect = Places().at(12103);
        rect.Offset(0, 500);
        other.Place(rect);
    }
    // Actual size belongs to the ordinary pipe. CopyPipePalette makes the same distinction and
    // leaves 12128 uncopied for an electric conduit pipe.
    if (!conduitPipe)
        tarvo::bar::Show(*this, {12128});
    // Label and list appear together, and just while a project is current. UpdatePipeElevationList
    // applies the same rule when the bar's elevation list is refreshed.
    if (!tarvo::CurrentProjectName().empty())
        tarvo::bar::Show(*this, {12004, 12111});
    tarvo::bar::ShowSectionGroup(*this, true);
}

void CTarvoDlgBar::ShowWiringPage()
{
    if (!PageWindow().Exists())
        return;
    tarvo::bar::PageSpec page;
    page.type = tarvo::bar::layout_type::kWiring;
    page.name = tarvo::bar::kWiringPageName;
    page.shortName = L"配線";
    page.routeBitmap = tarvo::bar::kWiringBitmap;
    page.runTime = {{12013, L" "}, {12025, L"線種:"}, {12014, L"FL:"}, {12026, L" "}, {12027, L" "}};
    page.fromTemplate = {12101, 12119, 12106, 12107, 12024, 12135, 12120, 12138,
                         12102, 12137, 12165, 12166, 12167, 12140};
    tarvo::bar::BuildPage(*this, page);
    // Two further pictures from the bitmap that BuildPage uses with number 0 for the route button.
    // The buttons are made on first use inside BuildPage, so their icons cannot be set before it.
    SetButtonIcon(12026, tarvo::bar::kWiringBitmap, 1);
    SetButtonIcon(12027, tarvo::bar::kWiringBitmap, 5);
    tarvo::bar::ShowList(*this, {12101, 12013, 12119, 12106, 12107, 12025, 12024, 12135, 12120,
                                 12138, 12014, 12102, 12026, 12027, 12137, 12165, 12166, 12167});
    // A square bend has no radius.
    const host::WindowHandle bend =
        tarvo::bar::MirrorPaletteControl(tarvo::bar::mirror_kind::kWiring, 283);
    // The radius was shown with the list above and is taken away again here. The test compares the
    // selected item's text, so renaming the item 角 in the palette would leave the radius visible.
    if (tarvo::bar::ComboItemText(bend, tarvo::bar::ComboSelection(bend)) == L"角")
        tarvo::bar::Show(*this, {12138}, false);
    tarvo::bar::ShowSectionGroup(*this, true);
}
