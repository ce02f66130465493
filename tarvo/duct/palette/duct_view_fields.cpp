// The palette's fields as the engine reads and sets them through the model: each field is one
// control of template 400 (the rise buttons four).
#include "tarvo/common/windows/combo_items.h"
#include "tarvo/common/windows/main_bar_port.h"
#include "tarvo/duct/core/dialog_controls.h"
#include "tarvo/duct/palette/duct_model_lists.h"
#include "tarvo/duct/palette/duct_view.h"
#include "tarvo/duct/palette/duct_view_ids.h"

#include "host/ui/message.h"

#include <span>

namespace ids = tarvo::duct::duct_view;
namespace ctl = tarvo::duct::controls;

namespace {

using tarvo::duct::DuctPaletteField;

// The one place that ties a field to its control id. A new enumerator needs a case here, or every
// method below would address control 0 for it.
int FieldControl(DuctPaletteField field)
{
    switch (field) {
        case DuctPaletteField::Division:
            return ids::kDivisionList;
        case DuctPaletteField::Use:
            return ids::kUseList;
        case DuctPaletteField::Type:
            return ids::kTypeList;
        case DuctPaletteField::Material:
            return ids::kMaterialList;
        case DuctPaletteField::FL:
            return ids::kFLList;
        case DuctPaletteField::HeightReference:
            return ids::kHeightReferenceList;
        case DuctPaletteField::Floor:
            return ids::kFloorList;
        case DuctPaletteField::EL:
            return ids::kELList;
        case DuctPaletteField::ViewDirection:
            return ids::kViewDirectionList;
        case DuctPaletteField::Riser:
            return ids::kRiserList;
        case DuctPaletteField::ConnectShape:
            return ids::kConnectShapeList;
        case DuctPaletteField::Diameter:
            return ids::kDiameterList;
        case DuctPaletteField::Width:
            return ids::kWidthList;
        case DuctPaletteField::Height:
            return ids::kHeightList;
        case DuctPaletteField::EqualWidth:
            return ids::kEqualWidthList;
        case DuctPaletteField::HatchPattern:
            return ids::kHatchPatternList;
        case DuctPaletteField::System:
            return ids::kSystemList;
        case DuctPaletteField::DoubleLine:
            return ids::kSingleDoubleCheck;
        case DuctPaletteField::HopperElbow:
            return ids::kHopperElbowCheck;
        case DuctPaletteField::ElbowKind:
            return ids::kElbowKindCheck;
        case DuctPaletteField::EqualConnect:
            return ids::kEqualConnectCheck;
        case DuctPaletteField::SideSwitch:
            return ids::kSideSwitch;
        case DuctPaletteField::UpDownSwitch:
            return ids::kUpDownSwitch;
        case DuctPaletteField::EnlargeRadio:
            return ids::kEnlargeRadio;
        case DuctPaletteField::ReduceRadio:
            return ids::kReduceRadio;
        case DuctPaletteField::LevelFitting:
            return ids::kLevelFittingButton;
        case DuctPaletteField::AttributeButton:
            return ids::kAttributeButton;
        case DuctPaletteField::LevelInterval:
            return ids::kLevelIntervalEdit;
        case DuctPaletteField::RiseButtons:
            // Stands for the group by its first button. Methods that call FieldControl directly
            // therefore reach one rise button, while EnableField reaches all four.
            return ids::kRiseButtons[0];
    }
    // Reached only by a value that has no case above.
    return 0;
}

// The controls of a field: one, or the four rise buttons.
std::span<const int> FieldControls(DuctPaletteField field, int& single)
{
    // This span views the constant id array itself, so single stays untouched.
    if (field == DuctPaletteField::RiseButtons)
        return ids::kRiseButtons;
    single = FieldControl(field);
    // The span points at the caller's variable, which must outlive it. Returning a span over a
    // local here would leave it dangling.
    return {&single, 1};
}

}  // namespace

bool CDuctView::HasWindow() const
{
    return Handle().Exists();
}

void CDuctView::SelectFieldRow(DuctPaletteField field, int row)
{
    ctl::Select(Item(FieldControl(field)), row);
}

void CDuctView::EnableField(DuctPaletteField field, bool enable)
{
    // Declared outside the loop because the span being walked may refer to it until the last pass.
    int single = 0;
    for (const int id : FieldControls(field, single))
        ctl::Enable(Item(id), enable);
}

void CDuctView::CheckField(DuctPaletteField field, bool checked)
{
    // The model gets the first say. Only when SetModelCheck returns false, meaning it didn't take
    // the field, is the check box set directly.
    if (!tarvo::duct::SetModelCheck(*this, field, checked))
        ctl::SetCheck(Item(FieldControl(field)), checked);
}

void CDuctView::SetFieldText(DuctPaletteField field, const std::wstring& text)
{
    Item(FieldControl(field)).SetText(text);
}

int CDuctView::AddFieldRow(DuctPaletteField field, const std::wstring& text)
{
    // Returns the row as the control helper reports it. Adding a row doesn't select it;
    // SelectFieldRow is a separate step.
    return ctl::Add(Item(FieldControl(field)), text);
}

int CDuctView::AddFieldNumber(DuctPaletteField field, const std::wstring& text, int formatMode)
{
    return ctl::AddNumber(Item(FieldControl(field)), text, formatMode);
}

int CDuctView::SetFieldNumber(DuctPaletteField field, const std::wstring& text, int decimals)
{
    // Goes through the palette's own SetSizeText instead of the plain control helper, so the text
    // gets the same handling as sizes set by DuctView_SelectComboValue. That function also selects
    // the row, which this one leaves to the caller.
    return SetSizeText(FieldControl(field), text, decimals);
}

void CDuctView::TakeFieldChange(DuctPaletteField field)
{
    // Calls the list handler directly with the control id, so a change made by the engine follows
    // the palette's own path for list changes.
    OnListChanged(FieldControl(field));
}

void CDuctView::ShowModelValues()
{
    (void)TransferData(false);
}

// Sent rather than posted, so the refresh has been handled by the time the caller continues.
void CDuctView::RequestRouteStyleRefresh()
{
    (void)host::Send(Handle(), ids::kRouteStyleRefresh);
}

// Does nothing while the main bar doesn't exist or isn't shown, so the bar can hold older items
// until the next call made with it visible.
void CDuctView::CopyChoicesToBar()
{
    tarvo::bar::MainBarPort* bar = tarvo::bar::ExistingMainBar();
    if (bar == nullptr || !bar->BarShown())
        return;
    // Each pair is a bar control followed by the palette list that fills it; for example, bar
    // control 12106 takes the items of division list 401. Keep that order, as the loop uses the
    // first number with the bar and the second with the palette.
    constexpr int kPairs[][2] = {{12107, 402}, {12106, 401}, {12162, 430},
                                 {12163, 435}, {12134, 431}, {12172, 442}};
    for (const auto& pair : kPairs)
        tarvo::bar::CopyComboItems(bar->Control(pair[0]), Item(pair[1]));
}
