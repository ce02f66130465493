// The palette's accessors: its choices read and set, its size and height lists, and the control
// states for the current division and drawing.
#include "tarvo/duct/palette/duct_view.h"

#include "tarvo/duct/palette/duct_model_lists.h"
#include "tarvo/common/plugin_settings.h"
#include "tarvo/common/records/current_project.h"
#include "tarvo/common/resources.h"
#include "tarvo/common/settings_access.h"
#include "tarvo/duct/core/duct_number_text.h"
#include "tarvo/duct/palette/duct_floor_levels.h"
#include "tarvo/duct/core/dialog_controls.h"
#include "tarvo/duct/palette/duct_view_ids.h"
#include "tarvo/duct/state/duct_palette_state.h"

#include "kxcomn/data/route/part_groups.h"
#include "kxcomn/data/settings.h"

#include "host/base/format.h"
#include "host/base/numbers.h"
#include "host/editor/prompts.h"
#include "host/ui/combo_box.h"
#include "host/ui/controls.h"
#include "host/ui/message.h"
#include "host/ui/messages.h"

#include <cmath>

namespace ids = tarvo::duct::duct_view;
namespace ctl = tarvo::duct::controls;

namespace {

bool EqualConnectOn()
{
    return tarvo::duct::DuctOptions().equalConnect != 0;
}

// The text of member kind (0 diameter, 1 width, 2 height) and its list.
struct SizeField {
    // Points at the palette's own string, so SelectSizeCombo can rewrite the stored size in place.
    std::wstring* member;
    int listId;
};

}  // namespace

double CDuctView::AddFloorLevel(double height) const
{
    return height + m_dFloorLevel;
}

// The two lists are parallel, the name at one index belonging to the height at the same index, so
// lists of different lengths give 0.0, as do a missing control, no names or a control without
// rows.
double CDuctView::GetSelectedFloorLevel(int listId, const host::StringList& names,
                                        const host::StringList& heights) const
{
    const host::WindowHandle list = Item(listId);
    if (!list.Exists() || names.empty() || names.size() != heights.size() || ctl::Count(list) == 0)
        return 0.0;
    // With nothing chosen the walk runs for an empty name with an empty reference.
    const int chosen = ctl::Selection(list);
    const std::wstring name = ctl::ItemText(list, chosen);
    int foundEl = 0;
    std::wstring before;
    std::wstring after;
    double referenceSum = 0.0;
    double elValue = 0.0;
    // The search fills foundEl, before, after, referenceSum and elValue, which go on unchanged to
    // DuctView_GetLevelAboveReference. Without a selection they keep their zero and empty start
    // values.
    if (chosen >= 0)
        DuctView_FindFloorLevel(name, names, heights, foundEl, before, after, referenceSum,
                                elValue);
    return DuctView_GetLevelAboveReference(name, names, heights, foundEl, before, after,
                                           referenceSum, elValue);
}

int CDuctView::GetHatchPatternIndex() const
{
    return m_hatchList.Chosen();
}

void CDuctView::GetSystemText(std::wstring& text) const
{
    text = ctl::SelectedText(Item(ids::kSystemList));
}

void CDuctView::EnableHatchPatternList(int enable)
{
    ctl::Enable(Item(ids::kHatchPatternList), enable != 0);
}

// Takes the row that FindStarting returns for the name. When there is none, the earlier choice,
// the list and m_strHatchPattern all stay as they were.
void CDuctView::SelectHatchPatternByName(const std::wstring& name)
{
    const int found = m_hatchList.FindStarting(name);
    if (found < 0)
        return;
    // The choice is made in the list model first, because ShowModelList then brings the control in
    // line with the model.
    m_hatchList.Choose(found);
    tarvo::duct::ShowModelList(*this, tarvo::duct::DuctPaletteField::HatchPattern);
    // The member takes the text of the row found, which can be longer than the name passed in.
    m_strHatchPattern = m_hatchList.Row(found);
    // The preview frame paints the chosen pattern.
    if (const host::WindowHandle preview = Item(390); preview.Exists())
        preview.Invalidate();
}

// Looks m_strFL up without regard to case. A text that is not in the list leaves the selection
// alone and adds no row, unlike DuctView_SetIntegerCombo, which adds the number it is given.
void CDuctView::SelectHeightCombo()
{
    if (const int found = m_flList.FindCaseless(m_strFL); found >= 0) {
        m_flList.Choose(found);
        tarvo::duct::ShowFLList(*this);
    }
}

// Writes the base angle straight into the edit control, leaving the palette's members alone. Both
// the view direction list and the angle edit must exist, otherwise nothing is changed.
void CDuctView::ResetBaseAngleText()
{
    const host::WindowHandle angle = Item(ids::kCornerAngleEdit);
    if (!Item(ids::kViewDirectionList).Exists() || !angle.Exists())
        return;
    std::wstring text;
    DuctCore_GetBaseAngleText(text);
    angle.SetText(text);
}

// Normalises valueText to a whole number, stores it in member and selects it in the list. A result
// of 0 is replaced by the fallback when one is given, so "0" with fallback "300" stores "300",
// while a null fallback keeps 0. Returns 0 when the list was set and -1 when there is no palette
// or no such control.
int DuctView_SetIntegerCombo(CDuctView* palette, int listId, const std::wstring& valueText,
                             std::wstring& member, const wchar_t* fallback)
{
    int value = host::WtoI(valueText);
    if (fallback != nullptr && value == 0)
        value = host::WtoI(fallback);
    // Stored before the control is looked up, so the caller gets the normalised text even when the
    // function returns -1.
    member = host::Format(L"%d", value);
    const host::WindowHandle list = palette != nullptr ? palette->Item(listId) : host::WindowHandle{};
    if (!list.Exists())
        return -1;
    // The FL list keeps its rows in the model m_flList, so the number is added and chosen there
    // and then shown. The other lists hold their rows in the control itself.
    if (listId == ids::kFLList) {
        palette->m_flList.Choose(palette->m_flList.AddNumber(member, 0));
        tarvo::duct::ShowFLList(*palette);
        return 0;
    }
    ctl::Select(list, ctl::AddNumber(list, member, 0));
    return 0;
}

// Brings the list for one size in line with its stored text, adding a row when the size is not
// listed. A kind outside 0 to 2 is ignored, since it indexes the table above.
void CDuctView::SelectSizeCombo(int kind)
{
    const SizeField fields[] = {{&m_strSizeD, ids::kDiameterList},
                                {&m_strSizeW, ids::kWidthList},
                                {&m_strSizeH, ids::kHeightList}};
    if (kind < 0 || kind > 2)
        return;
    std::wstring& member = *fields[kind].member;
    const host::WindowHandle list = Item(fields[kind].listId);
    const double value = host::WtoF(member);
    // A fractional size is cut toward zero, so "250.5" becomes "250". A size that is already whole
    // keeps its text exactly as it was.
    if (value != std::trunc(value))
        member = host::Format(L"%d", static_cast<int>(value));
    if (!list.Exists())
        return;
    // The start index -1 makes the search begin at the first row, and the exact form keeps "100"
    // from matching "1000".
    const auto found = host::Send(list, host::msg::kComboFindStringExact,
                                  static_cast<host::WParam>(-1),
                                  host::LParamFromPointer(member.c_str()));
    ctl::Select(list, found != host::kControlError ? static_cast<int>(found)
                                                   : ctl::AddNumber(list, member, 0));
}

// Appends to the list without clearing it, so the caller should pass an empty one. The loop gives
// 18 heights from 100 to 950, and the irregular steps above that come from the table.
void CDuctView::FillFLHeightList(host::StringList& heights)
{
    for (int height = 100; height <= 950; height += 50)
        heights.push_back(std::to_wstring(height));
    for (const int height : {1000, 1200, 1500, 1600, 1700, 2100, 2200, 2250, 2300, 2400, 2450,
                             2500, 2550, 2600, 2650, 2700, 2750, 2800, 2850, 2900, 2950, 3000,
                             3100, 3200, 3300, 3400, 3500, 3600, 3700, 3800, 4000, 4250})
        heights.push_back(std::to_wstring(height));
    // Filling the list also resets the palette's FL choice, whatever it was before. The value is
    // one of the rows just added.
    m_strFL = L"300";
}

// Round shows the diameter controls and rectangular the width and height controls. Any other
// division hides both groups. This sets visibility alone; whether the controls accept input is
// decided in EnableControls.
void CDuctView::ShowSizeFields(const std::wstring& division)
{
    const bool round = host::EqualCaseless(division, tarvo::LoadText(tarvo::res::kRoundDuct));
    const bool rectangular =
        !round && host::EqualCaseless(division, tarvo::LoadText(tarvo::res::kRectangularDuct));
    for (const int id : {ids::kDiameterList, ids::kDiameterLabel})
        ctl::Show(Item(id), round);
    for (const int id : {ids::kWidthList, ids::kHeightList, ids::kWidthLabel, ids::kHeightLabel})
        ctl::Show(Item(id), rectangular);
}

namespace {

void EnableAll(const CDuctView& palette, std::initializer_list<int> idList, bool enable)
{
    for (const int id : idList)
        ctl::Enable(palette.Item(id), enable);
}

// Equal connection off: the box unchecked and disabled, the width list disabled.
void ClearEqualConnect(CDuctView& palette)
{
    (void)tarvo::duct::SetModelCheck(palette, tarvo::duct::DuctPaletteField::EqualConnect, false);
    EnableAll(palette, {ids::kEqualConnectCheck, ids::kEqualWidthList}, false);
}

}  // namespace

// Kind picks the group of controls: 0 the view direction and corner button, 1 and 2 the wider
// drawing set, 4 the type list, 5 the equal connection. Other kinds change nothing. Several
// branches switch a control in one direction only, so the result can depend on the state left by
// an earlier call.
void CDuctView::EnableControls(int enable, int kind)
{
    const bool on = enable != 0;
    const bool rectangular =
        host::EqualCaseless(m_strDivision, tarvo::LoadText(tarvo::res::kRectangularDuct));
    const bool systemMode = tarvo::Settings().keitouMode;
    // True outside a section drawing while the first row of the riser list is selected. It is the
    // condition for offering the equal connection.
    const bool planWithRiser =
        !ctl::InSectionDrawing() && ctl::Selection(Item(ids::kRiserList)) == 0;
    switch (kind) {
        case 0:
            EnableAll(*this, {ids::kViewDirectionList, ids::kCornerButton}, on);
            return;
        case 1:
        case 2:
            // Switching off does not touch the width, height and diameter lists. Kind 2 goes
            // further than kind 1: it also locks the division list and clears the equal connection
            // if that option is on.
            if (!on) {
                EnableAll(*this, {ids::kViewDirectionList, ids::kCornerButton}, false);
                (void)tarvo::duct::SetModelCheck(*this, tarvo::duct::DuctPaletteField::DoubleLine,
                                                 true);
                if (kind == 2)
                    ctl::Enable(Item(ids::kDivisionList), false);
                EnableAll(*this, {ids::kHeightReferenceList, ids::kFLList, ids::kTypeList,
                                  ids::kMaterialList}, false);
                if (kind == 2 && EqualConnectOn())
                    ClearEqualConnect(*this);
                return;
            }
            EnableAll(*this, {ids::kViewDirectionList, ids::kCornerButton, ids::kDivisionList},
                      true);
            // For a division other than rectangular the height reference list keeps its present
            // state; it is not disabled here.
            if (rectangular)
                ctl::Enable(Item(ids::kHeightReferenceList), true);
            ctl::Enable(Item(ids::kTypeList), true);
            if (kind == 1)
                ctl::Enable(Item(ids::kFLList), true);
            // Must come after the kind 1 step above: in system mode that step enables the FL list
            // and this one disables it again, so the system mode wins.
            if (systemMode)
                ctl::Enable(Item(ids::kFLList), false);
            EnableAll(*this, {ids::kWidthList, ids::kHeightList, ids::kDiameterList,
                              ids::kMaterialList}, true);
            if (systemMode)
                EnableAll(*this, {ids::kELList, ids::kFloorList}, false);
            if (kind == 1)
                return;
            EnableAll(*this, {ids::kHopperElbowCheck, ids::kElbowKindCheck}, true);
            if (!EqualConnectOn())
                return;
            // The width list follows the check box, so it opens only when the box is already
            // checked.
            if (planWithRiser) {
                ctl::Enable(Item(ids::kEqualConnectCheck), true);
                ctl::Enable(Item(ids::kEqualWidthList),
                            ctl::IsChecked(Item(ids::kEqualConnectCheck)));
            } else {
                ClearEqualConnect(*this);
            }
            return;
        case 4:
            ctl::Enable(Item(ids::kTypeList), on);
            return;
        case 5:
            if (!EqualConnectOn())
                return;
            // Enabling frees the check box but leaves the width list as it is. Switching off, or a
            // drawing or riser choice that does not qualify, clears the whole equal connection.
            if (on && planWithRiser)
                ctl::Enable(Item(ids::kEqualConnectCheck), true);
            else
                ClearEqualConnect(*this);
            return;
        default:
            return;
    }
}

// Closes a route: groups the pieces collected in m_routePieceIds, disables the rise buttons,
// restores the FL controls for the current mode and lets go of the drag.
void CDuctView::EndRouteDrawing()
{
    (void)RootComn_MakeGroup(m_routePieceIds, m_routeGroupIds);
    for (const int id : ids::kRiseButtons)
        ctl::Enable(Item(id), false);
    const host::WindowHandle fl = Item(ids::kFLList);
    if (tarvo::Settings().keitouMode) {
        m_strFL = L"0";
        m_flList.SetShown(m_strFL);
        tarvo::duct::ShowFLList(*this);
        // The focus-lost notification runs the FL clean-up.
        (void)host::Post(Handle(), host::msg::kCommand,
                         host::MakeWParam(ids::kFLList, host::notify::kComboKillFocus),
                         fl.AsLParam());
    } else {
        ctl::Enable(fl, true);
        const tarvo::duct::DuctOptionSwitches& options = tarvo::duct::DuctOptions();
        // The EL and floor lists are enabled only when one of the two options is on and a project
        // is current. Otherwise they keep their state.
        if ((options.rvmVariant || options.elRoute) && !tarvo::CurrentProjectName().empty())
            EnableAll(*this, {ids::kELList, ids::kFloorList}, true);
    }
    // HandleButtonMap tests this pointer: once it is null, the height choice button sends its
    // command again instead of calling into the drag.
    m_pDrag = nullptr;
}

// Asks for the lower end (kind 1), the upper end (kind 2) or both (3 and above). Returns 0 when
// the option is off, with the results equal to the inputs, 1 when lengths were asked for and 2
// when heights were.
int CDuctView::AskStandLengths(int kind, double& lower, double& upper, double& lowerResult,
                               double& upperResult)
{
    lowerResult = lower;
    upperResult = upper;
    std::wstring option = tarvo::ReadOption(L"STAND_LENGTH");
    // ON in the first source only means that the configuration is consulted. Its text replaces the
    // option, so the test has to be made again below.
    if (tarvo::BeginsWith(option, L"ON"))
        option = KxComn_readConfig(L"", tarvo::LoadText(tarvo::res::kOptionSection).c_str(),
                                   L"STAND_LENGTH");
    if (!tarvo::BeginsWith(option, L"ON"))
        return 0;
    // A value such as "ON,H" asks for heights; plain "ON" asks for lengths measured from the FL
    // height.
    const bool heights = tarvo::Contains(option, L",H");
    const std::wstring word =
        tarvo::LoadText(heights ? tarvo::res::kHeightWord : tarvo::res::kLengthWord);
    const double fl = host::WtoF(m_strFL);
    // A height may be zero or negative, while a length must be greater than zero.
    const unsigned flags = heights ? 0u : unsigned{host::kNoZero | host::kNoNegative};
    const auto ask = [&](unsigned promptId, double shown) {
        return host::PromptReal(
            {.prompt = host::Format(tarvo::LoadText(promptId), word, shown), .flags = flags});
    };
    if (kind == 1 || kind >= 3) {
        // Enter without a value takes the default, and any other outcome, such as a cancel, keeps
        // the value passed in. With FL 300 the default is height -1200 or length 1500, and the
        // subtraction below turns either one into the other.
        const host::Answer<double> answer = ask(tarvo::res::kStandLowerPrompt, lower);
        if (answer.status == host::Status::Normal)
            lower = heights ? answer.value : std::fabs(answer.value);
        else if (answer.status == host::Status::None)
            lower = heights ? -1200.0 : fl + 1200.0;  // down to height -1200
        lowerResult = fl - lower;
    }
    if (kind >= 2) {
        const host::Answer<double> answer = ask(tarvo::res::kStandUpperPrompt, upper);
        // With FL 300 the default is height 4000 or length 3700, both of which end at height 4000.
        if (answer.status == host::Status::Normal)
            upper = heights ? answer.value : std::fabs(answer.value);
        else if (answer.status == host::Status::None)
            upper = heights ? 4000.0 : 4000.0 - fl;
        upperResult = upper - fl;
    }
    return heights ? 2 : 1;
}
