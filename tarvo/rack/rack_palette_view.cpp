// CCRackView: the rack palette's values the rack engine uses.
#include "tarvo/rack/rack_palette_view.h"

#include "tarvo/common/routines/flex_part_list.h"
#include "tarvo/rack/rack_fitting_state.h"
#include "tarvo/rack/rack_route_queries.h"

#include "host/base/numbers.h"
#include "host/ui/combo_box.h"
#include "host/ui/controls.h"
#include "host/ui/icon.h"
#include "host/ui/tool_tip.h"
#include "host/ui/windows.h"
#include "kxcomn/ui/j_combo_box.h"

#include <utility>

namespace {

// The level list of a record without a window.
std::unique_ptr<host::ComboBox> MakeDetachedLevelList()
{
    // Created at once, because LevelList() dereferences the pointer without a test and must work
    // before a palette window exists.
    auto list = std::make_unique<host::ComboBox>();
    (void)list->Create({.className = std::wstring(host::kComboBoxClass),
                        .style = host::style::kComboDropDown,
                        .rect = {0, 0, 120, 200},
                        .id = CCRackView::kLevelList});
    return list;
}

}  // namespace

CCRackView::CCRackView() : host::Dialog(host::DialogTemplate{}), m_levelList(MakeDetachedLevelList())
{
}

// Starts with a detached level list as well, so the list can be used between construction and
// window creation. Unlike the constructor without arguments, which leaves these texts empty, this
// one fills them with start values.
CCRackView::CCRackView(host::DialogTemplate dialogTemplate, host::Window* parent)
    : host::Dialog(std::move(dialogTemplate), parent), m_levelList(MakeDetachedLevelList())
{
    girderKindText = L"親桁";
    bendKindText = L"外直角曲がり";
    widthText = L"500";
    heightText = L"100";
    currentHeightText = L"0";
}

// A palette going away is no longer the one the rack drag works with.
CCRackView::~CCRackView()
{
    // The vector holds plain handle values and would not release the icons itself.
    for (const std::uintptr_t icon : m_buttonIcons)
        (void)host::DestroyIcon(icon);
    // The test keeps the destruction of one palette from clearing the pointer when it names
    // another.
    if (tarvo::rack::RackPalette == this)
        tarvo::rack::RackPalette = nullptr;
}

bool CCRackView::SelectLevelEntry(const std::wstring& heightText)
{
    const int index = m_levelList->FindStringExact(-1, heightText);
    if (index < 0) {
        (void)m_levelList->SetSelection(-1);
        return false;
    }
    // Comparing the result with the index makes a refused selection count as false too.
    return m_levelList->SetSelection(index) == index;
}

namespace tarvo::rack {

void GetRackPaletteValues(const CCRackView& palette, int& girderStyle, int& bendStyle, int& width,
                          int& height, int* levelChoice)
{
    // All values are gathered in a local first, then copied out; the level choice is optional and
    // may be null.
    const RackPaletteValues values = GetRackPaletteValues(palette);
    girderStyle = values.girderStyle;
    bendStyle = values.bendStyle;
    width = values.width;
    height = values.height;
    if (levelChoice != nullptr)
        *levelChoice = values.levelChoice;
}

RackPaletteValues GetRackPaletteValues(const CCRackView& palette)
{
    RackPaletteValues values;
    RackPanelValues panel;
    // The panel holds pointers into values, so GetRackPanelValues fills the result directly and
    // values must outlive the call.
    panel.beam = &values.girderStyle;
    panel.bend = &values.bendStyle;
    panel.width = &values.width;
    panel.height = &values.height;
    GetRackPanelValues(palette, panel);
    // The level is a list position, not a height, and -1 when no entry is selected.
    values.levelChoice = palette.LevelList().Selection();
    return values;
}

void GetRackComboTexts(const CCRackView* palette, std::wstring& first, std::wstring& second)
{
    first = palette != nullptr ? palette->categoryText : std::wstring();
    second = palette != nullptr ? palette->divisionText : std::wstring();
}

}  // namespace tarvo::rack
