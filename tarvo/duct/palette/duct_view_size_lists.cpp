// The palette's size, height and riser choice lists, the clean-up of a typed size or height, and
// the rise/drop fitting style chosen from the popup of button 439.
#include "tarvo/duct/palette/duct_view.h"

#include "tarvo/duct/palette/duct_model_lists.h"
#include "tarvo/common/resources.h"
#include "tarvo/duct/core/engine_values.h"
#include "tarvo/duct/state/duct_size_defaults.h"
#include "tarvo/duct/core/dialog_controls.h"
#include "tarvo/duct/palette/duct_view_ids.h"
#include "tarvo/duct/palette/duct_view_lists.h"
#include "tarvo/duct/palette/duct_view_numbers.h"
#include "tarvo/duct/state/duct_engine_state.h"
#include "tarvo/duct/state/duct_palette_state.h"

#include "kxcomn/data/string_utils.h"

#include "host/base/format.h"
#include "host/base/numbers.h"
#include "host/base/text.h"

#include <cmath>
#include <string>

namespace ids = tarvo::duct::duct_view;
namespace ctl = tarvo::duct::controls;

namespace {

// First entry of the size lists while ormundVariant is on; without the variant the lists begin at
// 100.
constexpr wchar_t kOrmundNone[] = L"0";

bool OrmundVariant()
{
    return tarvo::duct::DuctPaletteGlobals().ormundVariant;
}

// The 100 width and height choices: 100 to 2500 by 25, then 2550 to 2650 by 50.
void FillSectionSizes(host::StringList& list)
{
    if (OrmundVariant())
        list.push_back(kOrmundNone);
    // This loop gives 97 entries and the next one 3. With the variant's leading "0" every size
    // sits one row lower, so 100 is row 1 instead of row 0; find a size by its text, not by a
    // fixed row.
    for (int size = 100; size <= 2500; size += 25)
        list.push_back(std::to_wstring(size));
    for (const int size : {2550, 2600, 2650})
        list.push_back(std::to_wstring(size));
}

// A typed D, W or H: its member, default, and the engine's advised size of that kind.
struct SizeCommit {
    std::wstring* member;
    // Borrowed pointer into a DuctSizeDefaults object, which must outlive this struct.
    const wchar_t* defaultSize;
    double (*advised)();
};

// One row of the rise/drop fitting table: popup kind and choice, style, caption of 439.
struct LevelFittingRow {
    unsigned kind;
    unsigned choice;
    // Has meaning only together with the kind: 2 is the centre-aligned choice for
    // kFittingRectDirect but the up elbow for kFittingRound.
    int style;
    tarvo::duct::RiserCaption caption;
};

namespace res = tarvo::res;
using enum tarvo::duct::RiserCaption;
// Style numbers restart at 0 for each kind, so the same choice can map to different styles:
// kChoiceUpElbow is 4, 3 or 2. A lookup therefore has to match both kind and choice.
constexpr LevelFittingRow kLevelFittings[] = {
    {res::kFittingRectDirect, res::kChoiceDownElbow, 0, Up},
    {res::kFittingRectDirect, res::kChoiceBottomAligned, 1, Middle},
    {res::kFittingRectDirect, res::kChoiceCentreAligned, 2, Middle},
    {res::kFittingRectDirect, res::kChoiceTopAligned, 3, Middle},
    {res::kFittingRectDirect, res::kChoiceUpElbow, 4, Down},
    {res::kFittingRectForked, res::kChoiceDownElbow, 0, Up},
    {res::kFittingRectForked, res::kChoiceSideBranchDown, 1, Middle},
    {res::kFittingRectForked, res::kChoiceSideBranchUp, 2, Middle},
    {res::kFittingRectForked, res::kChoiceUpElbow, 3, Down},
    {res::kFittingRound, res::kChoiceDownElbow, 0, Up},
    {res::kFittingRound, res::kChoiceTee, 1, Middle},
    {res::kFittingRound, res::kChoiceUpElbow, 2, Down},
};

}  // namespace

void CDuctView::FillDiameterList(host::StringList& list)
{
    if (OrmundVariant())
        list.push_back(kOrmundNone);
    for (const int size : {100, 125, 150, 175, 200, 225, 250, 275, 300, 350, 400, 450, 500})
        list.push_back(std::to_wstring(size));
    // Filling the list also puts the held diameter back to its default, so a size chosen earlier
    // must be set again after a refill. The width and height fills do the same with their members.
    m_strSizeD = tarvo::duct::PaletteSizeDefaults().diameter;
}

void CDuctView::FillWidthSizeList(host::StringList& list)
{
    FillSectionSizes(list);
    m_strSizeW = tarvo::duct::PaletteSizeDefaults().width;
}

void CDuctView::FillHeightSizeList(host::StringList& list)
{
    FillSectionSizes(list);
    m_strSizeH = tarvo::duct::PaletteSizeDefaults().height;
}

void CDuctView::FillRiserChoices(host::StringList& list)
{
    list.push_back(tarvo::LoadText(tarvo::res::kRiserNone));
    list.push_back(tarvo::LoadText(tarvo::res::kRiserPresent));
    list.push_back(L"45");
}

int CDuctView::SetSizeText(int listId, const std::wstring& text, int decimals)
{
    return DuctView_SelectOrInsertNumber(Item(listId), text, decimals);
}

// Takes the typed text of one list, turns it into a number and writes the normalised text back to
// both the member and the list. FL and EL keep the configured decimals, while D, W and H become
// whole numbers; other list ids change nothing.
void CDuctView::CommitSizeText(int listId)
{
    const host::WindowHandle list = Item(listId);
    if (!list.Exists())
        return;
    const double value = host::WtoF(list.Text());
    const tarvo::duct::DuctOptionSwitches& options = tarvo::duct::DuctOptions();
    if (listId == ids::kFLList || listId == ids::kELList) {
        const int decimals = options.realDecimals;
        const bool fl = listId == ids::kFLList;
        std::wstring text;
        // With no decimals the fraction is cut off, not rounded: 2700.9 becomes "2700".
        if (decimals == 0)
            text = host::Format(L"%d", static_cast<int>(value));
        else
            text = fl ? DuctView_FormatDecimals(value, decimals)
                      : KxComn_RealFormat(value, decimals, 1);
        (fl ? m_strFL : m_strEL) = text;
        tarvo::duct::DuctPaletteList& held = fl ? m_flList : m_elList;
        held.Choose(held.FindOrAddNumber(text, decimals));
        held.SetShown(text);
        tarvo::duct::ShowModelList(*this, fl ? tarvo::duct::DuctPaletteField::FL
                                             : tarvo::duct::DuctPaletteField::EL);
        // The other height displays are refreshed last, once the member and the list hold the new
        // text.
        if (options.rvmVariant || options.elRoute)
            UpdateHeightDisplay(fl ? 5 : 6);
        return;
    }
    // Kept as a local object because commit.defaultSize points into its strings until the size is
    // worked out below.
    const tarvo::duct::DuctSizeDefaults defaults = tarvo::duct::PaletteSizeDefaults();
    SizeCommit commit{};
    if (listId == ids::kDiameterList)
        commit = {&m_strSizeD, defaults.diameter.c_str(), &DuctCore_GetEquipDiameter};
    else if (listId == ids::kWidthList)
        commit = {&m_strSizeW, defaults.width.c_str(), &DuctCore_GetEquipWidth};
    else if (listId == ids::kHeightList)
        commit = {&m_strSizeH, defaults.height.c_str(), &DuctCore_GetEquipHeight};
    else
        return;
    // Only a negative entry falls back to the default: -1 gives the default, 0 stays 0 and 312.8
    // becomes 312.
    const int size = value < 0 ? host::WtoI(commit.defaultSize) : static_cast<int>(value);
    *commit.member = host::Format(L"%d", size);
    ctl::Select(list, ctl::AddNumber(list, *commit.member, 0));
    // A size other than the advised one no longer carries the advice's texts.
    if (options.rvmVariant && commit.advised() != static_cast<double>(size)) {
        DuctCore_SetEquipText1(L"");
        DuctCore_SetEquipText2(L"");
    }
}

void CDuctView::SetLevelFittingStyle(const std::wstring& kind, const std::wstring& choice)
{
    // Both names are compared, ignoring case, with the loaded resource texts. The first matching
    // row sets style and caption together; without a match both stay as they were.
    for (const LevelFittingRow& row : kLevelFittings) {
        if (!host::EqualCaseless(kind, tarvo::LoadText(row.kind)) ||
            !host::EqualCaseless(choice, tarvo::LoadText(row.choice)))
            continue;
        m_nRiserStyle = row.style;
        ShowRiserCaption(row.caption);
        return;
    }
}
