// The palette's lists the model holds, as views of the model's lists.
#include "tarvo/duct/palette/duct_model_lists.h"

#include "tarvo/common/resources.h"
#include "tarvo/duct/core/dialog_controls.h"
#include "tarvo/duct/palette/duct_view.h"
#include "tarvo/duct/palette/duct_view_ids.h"

#include "host/ui/message.h"

#include <algorithm>
#include <iterator>

namespace ids = tarvo::duct::duct_view;
namespace ctl = tarvo::duct::controls;

namespace {

// Links the palette's model to its controls in both directions through one table of control and
// field pairs. ShowModelList writes model to control and TakeModelList writes control to model;
// the fill, choose and set functions change the model first and then call ShowModelList. A field
// is held as a check, a text or a list, and the palette's ModelCheck, ModelText and ModelList
// accessors return null for the kinds it is not. Controls that do not exist are skipped, so the
// model can be changed without them.
struct HeldList {
    int controlId;
    tarvo::duct::DuctPaletteField field;
};

// Lookups run both ways and take the first match, so a control or field should appear only once.
// Each check field needs an entry, because ShowModelList uses its control number without testing
// for 0. The level-fitting button is absent since ShowModelList handles its caption separately.
constexpr HeldList kHeldLists[] = {
    {ids::kDivisionList, tarvo::duct::DuctPaletteField::Division},
    {ids::kUseList, tarvo::duct::DuctPaletteField::Use},
    {ids::kTypeList, tarvo::duct::DuctPaletteField::Type},
    {ids::kMaterialList, tarvo::duct::DuctPaletteField::Material},
    {ids::kFLList, tarvo::duct::DuctPaletteField::FL},
    {ids::kHeightReferenceList, tarvo::duct::DuctPaletteField::HeightReference},
    {ids::kRiserList, tarvo::duct::DuctPaletteField::Riser},
    {ids::kSystemList, tarvo::duct::DuctPaletteField::System},
    {ids::kFloorList, tarvo::duct::DuctPaletteField::Floor},
    {ids::kELList, tarvo::duct::DuctPaletteField::EL},
    {ids::kHatchPatternList, tarvo::duct::DuctPaletteField::HatchPattern},
    {ids::kEqualWidthList, tarvo::duct::DuctPaletteField::EqualWidth},
    {ids::kConnectShapeList, tarvo::duct::DuctPaletteField::ConnectShape},
    {ids::kViewDirectionList, tarvo::duct::DuctPaletteField::ViewDirection},
    {ids::kLevelIntervalEdit, tarvo::duct::DuctPaletteField::LevelInterval},
    {ids::kSingleDoubleCheck, tarvo::duct::DuctPaletteField::DoubleLine},
    {ids::kHopperElbowCheck, tarvo::duct::DuctPaletteField::HopperElbow},
    {ids::kElbowKindCheck, tarvo::duct::DuctPaletteField::ElbowKind},
    {ids::kEqualConnectCheck, tarvo::duct::DuctPaletteField::EqualConnect},
    {ids::kSideSwitch, tarvo::duct::DuctPaletteField::SideSwitch},
    {ids::kUpDownSwitch, tarvo::duct::DuctPaletteField::UpDownSwitch},
    {ids::kEnlargeRadio, tarvo::duct::DuctPaletteField::EnlargeRadio},
    {ids::kReduceRadio, tarvo::duct::DuctPaletteField::ReduceRadio}};

// The radio buttons a click checks one of and unchecks the others of, telling only the one
// clicked: all are taken into the model together.
constexpr int kRadioGroup[] = {ids::kEnlargeRadio, ids::kReduceRadio};

// The control that shows the model's list of field; 0 none.
int HeldControl(tarvo::duct::DuctPaletteField field)
{
    for (const HeldList& held : kHeldLists) {
        if (held.field == field)
            return held.controlId;
    }
    return 0;
}

// The text of the rise/drop fitting button's caption.
unsigned RiserCaptionText(tarvo::duct::RiserCaption caption)
{
    switch (caption) {
        case tarvo::duct::RiserCaption::Up: return tarvo::res::kLevelCaptionUp;
        case tarvo::duct::RiserCaption::Down: return tarvo::res::kLevelCaptionDown;
        default: return tarvo::res::kLevelCaptionMiddle;
    }
}

// Whether list shows exactly rows, in order.
bool ShowsRows(host::WindowHandle list, const host::StringList& rows)
{
    // Comparing the counts first keeps the indexes below valid for both sides.
    if (ctl::Count(list) != static_cast<int>(rows.size()))
        return false;
    for (int i = 0; i < static_cast<int>(rows.size()); ++i) {
        if (ctl::ItemText(list, i) != rows[static_cast<std::size_t>(i)])
            return false;
    }
    return true;
}

}  // namespace

namespace tarvo::duct {

// The pointer refers to an entry of the constant table, so it stays valid and the caller must not
// free it.
const DuctPaletteField* ModelField(int controlId)
{
    for (const HeldList& held : kHeldLists) {
        if (held.controlId == controlId)
            return &held.field;
    }
    return nullptr;
}

// Tries the kinds in the order caption, check, text, list, and stops at the first the model holds.
// Check, text and caption are written only when they differ from what the control shows, so
// showing an unchanged field leaves its control untouched.
void ShowModelList(CDuctView& palette, DuctPaletteField field)
{
    if (field == DuctPaletteField::LevelFitting) {
        const host::WindowHandle button = palette.Item(ids::kLevelFittingButton);
        const std::wstring caption = tarvo::LoadText(RiserCaptionText(palette.m_riserCaption));
        if (button.Exists() && button.Text() != caption)
            (void)button.SetText(caption);
        return;
    }
    if (const bool* checked = palette.ModelCheck(field)) {
        const host::WindowHandle box = palette.Item(HeldControl(field));
        if (box.Exists() && ctl::IsChecked(box) != *checked)
            ctl::SetCheck(box, *checked);
        return;
    }
    if (const std::wstring* text = palette.ModelText(field)) {
        const int controlId = HeldControl(field);
        const host::WindowHandle edit =
            controlId != 0 ? palette.Item(controlId) : host::WindowHandle{};
        if (edit.Exists() && edit.Text() != *text)
            (void)edit.SetText(*text);
        return;
    }
    const DuctPaletteList* model = palette.ModelList(field);
    const int controlId = HeldControl(field);
    const host::WindowHandle list = controlId != 0 ? palette.Item(controlId) : host::WindowHandle{};
    if (model == nullptr || !list.Exists())
        return;
    // The rows are written again only when they differ, so a list the palette fills with
    // pictures (the connect shapes) keeps them.
    if (!ShowsRows(list, model->Rows())) {
        ctl::Reset(list);
        for (const std::wstring& row : model->Rows())
            (void)ctl::Add(list, row);
    }
    // The row is selected before the text is compared, because selecting a combo row replaces the
    // text in its field. If row "2700" is chosen but the model shows "2750", the field first
    // becomes "2700" and is then set to "2750".
    ctl::Select(list, model->Chosen());
    // A text set or typed after the choice stays in the field.
    if (list.Text() != model->Shown())
        (void)list.SetText(model->Shown());
}

// Changes the model only and shows nothing, so the control keeps what the user did.
void TakeModelList(CDuctView& palette, int controlId)
{
    const DuctPaletteField* field = ModelField(controlId);
    if (field == nullptr)
        return;
    if (bool* checked = palette.ModelCheck(*field)) {
        if (const host::WindowHandle box = palette.Item(controlId); box.Exists())
            *checked = ctl::IsChecked(box);
        // An ordinary check box is finished here; only the two reducer radios go on to read their
        // partner.
        if (std::find(std::begin(kRadioGroup), std::end(kRadioGroup), controlId) ==
            std::end(kRadioGroup))
            return;
        for (const int radio : kRadioGroup) {
            const host::WindowHandle button = palette.Item(radio);
            // ModelField and ModelCheck are used without a null test, so both radios must stay in
            // kHeldLists and be held by the model as checks.
            bool* held = palette.ModelCheck(*ModelField(radio));
            // The clicked radio was read above. After a click on the enlarge radio, this reads the
            // reduce radio, so the model does not keep both as checked.
            if (radio != controlId && button.Exists())
                *held = ctl::IsChecked(button);
        }
        return;
    }
    if (std::wstring* text = palette.ModelText(*field)) {
        if (const host::WindowHandle edit = palette.Item(controlId); edit.Exists())
            *text = edit.Text();
        return;
    }
    DuctPaletteList* model = palette.ModelList(*field);
    const host::WindowHandle list = palette.Item(controlId);
    if (model == nullptr || !list.Exists())
        return;
    model->Choose(ctl::Selection(list));
    // The text is taken as well as the row, because a typed height need not equal any row.
    model->SetShown(list.Text());
}

void FillModelList(CDuctView& palette, DuctPaletteField field, const host::StringList& rows,
                   int row)
{
    DuctPaletteList* list = palette.ModelList(field);
    if (list == nullptr)
        return;
    // The rows go in before the choice, since row counts within the new rows. The model is updated
    // even when the control is missing.
    list->Fill(rows);
    list->Choose(row);
    ShowModelList(palette, field);
}

void ChooseModelRow(CDuctView& palette, DuctPaletteField field, int row)
{
    DuctPaletteList* list = palette.ModelList(field);
    if (list == nullptr)
        return;
    // The rows stay as they are, and -1 leaves none chosen.
    list->Choose(row);
    ShowModelList(palette, field);
}

void SetModelText(CDuctView& palette, DuctPaletteField field, const std::wstring& text)
{
    // A text field takes precedence; for a list only the shown text changes, while its rows and
    // chosen row stay.
    if (std::wstring* held = palette.ModelText(field))
        *held = text;
    else if (DuctPaletteList* list = palette.ModelList(field))
        list->SetShown(text);
    else
        return;
    ShowModelList(palette, field);
}

bool SetModelCheck(CDuctView& palette, DuctPaletteField field, bool checked)
{
    // The result tells whether the model holds the check, not whether a box was on screen: true is
    // returned even when there is no control to update.
    bool* held = palette.ModelCheck(field);
    if (held == nullptr)
        return false;
    *held = checked;
    ShowModelList(palette, field);
    return true;
}

}  // namespace tarvo::duct

void CDuctView::ShowField(tarvo::duct::DuctPaletteField field)
{
    tarvo::duct::ShowModelList(*this, field);
}

void CDuctView::ShowRouteHeight()
{
    tarvo::duct::ShowFLList(*this);
    // The palette's own selection-change handler of list 406 takes the new FL.
    const host::WindowHandle list = Item(ids::kFLList);
    // Selecting a row from code raises no selection-change message in a combo box, so the change
    // is announced here. It comes after ShowFLList so that the handler finds the new row and text
    // already in the control.
    ctl::AnnounceSelection(Handle(), ids::kFLList, list);
}
