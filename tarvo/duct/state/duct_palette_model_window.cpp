// The palette model's answers and its calls into the window that shows it. The lists, texts and
// check boxes the model holds (ModelList, ModelText, ModelCheck) are its own: their field
// routines answer and change them, and the window only shows them.
#include "tarvo/duct/state/duct_palette_model.h"

#include "tarvo/duct/state/duct_palette_state.h"

#include "tarvo/common/resources.h"
#include "tarvo/common/section/direction_code.h"

#include "host/base/format.h"

#include <algorithm>

namespace tarvo::duct {
namespace {

// Chooses text exactly in the model's list of field, else its first row, and has the window
// show it; member takes the chosen text. An empty list keeps member, but for a model no window
// shows, which takes text as it is.
void ChooseTextOrFirst(DuctPaletteModel& model, DuctPaletteField field, const std::wstring& text,
                       std::wstring& member)
{
    // The pointer is followed without a test, so field must be one ModelList has a list for; the
    // two callers pass Type and Material.
    DuctPaletteList& list = *model.ModelList(field);
    if (list.Count() == 0) {
        if (model.m_pDisplay == nullptr)
            member = text;
        return;
    }
    // The match is exact, case included: with rows Spiral and Flex, asking for "flex" finds
    // nothing and falls back to row 0, so member becomes "Spiral". A caller must therefore not
    // assume that member equals the text it passed.
    const int found = list.FindExact(text);
    list.Choose(found >= 0 ? found : 0);
    member = list.ChosenText();
    model.ShowField(field);
}

}  // namespace

// Although const, this refreshes the two type names shared through DuctPaletteGlobals at each
// call, even when the suffix ends up empty.
void DuctPaletteModel::GetFlexSuffix(std::wstring& suffix) const
{
    // A language module without these texts keeps the names read before.
    DuctPaletteValues& values = DuctPaletteGlobals();
    if (std::wstring name = tarvo::LoadText(tarvo::res::kFlexibleDuct); !name.empty())
        values.flexTypeName = name;
    if (std::wstring name = tarvo::LoadText(tarvo::res::kSilencerFlexibleDuct); !name.empty())
        values.silencerFlexTypeName = name;
    // Cleared before the first return, so the caller's old text never survives a call that finds
    // no suffix.
    suffix.clear();
    // Row 0 alone leaves here. With no division chosen the row is -1 and the type row still
    // decides.
    if (m_divisionList.Chosen() == 0)
        return;
    const int type = m_typeList.Chosen();
    if (type == 1)
        suffix = host::Format(L"-%s", values.flexTypeName);
    else if (type == 2)
        suffix = host::Format(L"-%s", values.silencerFlexTypeName);
}

// A search by beginning, unlike the exact one in SetTypeText: with rows AB1 and AB, the text "AB"
// gives row 0, not row 1.
int DuctPaletteModel::FindDuctType(const std::wstring& text) const
{
    return m_typeList.FindStarting(text);
}

int DuctPaletteModel::FindMaterial(const std::wstring& text) const
{
    return m_materialList.FindStarting(text);
}

// Reads the chosen row, not m_strType; the two can differ after SelectFieldRow, which moves the
// row and leaves the member alone.
void DuctPaletteModel::GetDuctTypeText(std::wstring& text) const
{
    text = FieldSelection(DuctPaletteField::Type);
}

void DuctPaletteModel::GetMaterialText(std::wstring& text) const
{
    text = FieldSelection(DuctPaletteField::Material);
}

int DuctPaletteModel::GetConnectShapeIndex() const
{
    return FieldRow(DuctPaletteField::ConnectShape);
}

int DuctPaletteModel::GetConnectShapeCount() const
{
    return m_connectShapeList.Count();
}

// The answer -1 covers both a field without a list and a list with nothing chosen; a caller that
// must tell them apart has to ask ModelList.
int DuctPaletteModel::FieldRow(DuctPaletteField field) const
{
    if (const DuctPaletteList* list = ModelList(field))
        return list->Chosen();
    return -1;
}

std::wstring DuctPaletteModel::FieldItemText(DuctPaletteField field, int row) const
{
    if (const DuctPaletteList* list = ModelList(field))
        return list->Row(row);
    return {};
}

std::wstring DuctPaletteModel::FieldSelection(DuctPaletteField field) const
{
    if (const DuctPaletteList* list = ModelList(field))
        return list->ChosenText();
    return {};
}

// The list is asked before the single text. For a list this is its field's text, which may match
// no row: after SetFieldText it is the new text while FieldSelection still gives the chosen row's.
std::wstring DuctPaletteModel::FieldText(DuctPaletteField field) const
{
    if (const DuctPaletteList* list = ModelList(field))
        return list->Shown();
    if (const std::wstring* text = ModelText(field))
        return *text;
    return {};
}

bool DuctPaletteModel::FieldChecked(DuctPaletteField field) const
{
    if (const bool* checked = ModelCheck(field))
        return *checked;
    return false;
}

int DuctPaletteModel::FindFieldRow(DuctPaletteField field, const std::wstring& text) const
{
    if (const DuctPaletteList* list = ModelList(field))
        return list->FindExact(text);
    return -1;
}

bool DuctPaletteModel::ShowHeight(const std::wstring& text, int& row)
{
    row = m_flList.FindExact(text);
    const bool listed = row >= 0;
    // The row AddNumber returns is dropped because it may show the number in another format. The
    // exact search is repeated instead, and when the format changed the text, -1 is raised to row
    // 0.
    if (!listed) {
        (void)m_flList.AddNumber(text, DuctOptions().realDecimals);
        row = std::max(m_flList.FindExact(text), 0);
    }
    // Choosing comes after the adding, since AddNumber may write the rows again and leave nothing
    // chosen.
    m_flList.Choose(row);
    // The FL takes the text as passed, so it keeps the requested height even when the list had to
    // fall back to its first row.
    m_strFL = text;
    ShowHeightList();
    return listed;
}

void DuctPaletteModel::ShowHeightList()
{
    ShowField(DuctPaletteField::FL);
}

void DuctPaletteModel::ShowField(DuctPaletteField field)
{
    // The model's own changes reach the window through here, after the new value is stored, so the
    // window can read it from the model. A model without a window keeps the value and shows
    // nothing.
    if (m_pDisplay != nullptr)
        m_pDisplay->ShowField(field);
}

// LevelFitting has no list, text or check in the model; its caption is held in m_riserCaption,
// which must be set before the window is told.
void DuctPaletteModel::ShowRiserCaption(RiserCaption caption)
{
    m_riserCaption = caption;
    ShowField(DuctPaletteField::LevelFitting);
}

// This switch decides who answers for a field: with a list here, the field routines work on the
// model; with null, those that change a field hand the call to the window and those that read it
// go on to ModelText or give an empty answer. A list added to the model needs its case here. The
// pointer is to a member and lasts as long as the model.
DuctPaletteList* DuctPaletteModel::ModelList(DuctPaletteField field)
{
    switch (field) {
        case DuctPaletteField::Division:
            return &m_divisionList;
        case DuctPaletteField::Use:
            return &m_useList;
        case DuctPaletteField::Type:
            return &m_typeList;
        case DuctPaletteField::Material:
            return &m_materialList;
        case DuctPaletteField::FL:
            return &m_flList;
        case DuctPaletteField::HeightReference:
            return &m_heightReferenceList;
        case DuctPaletteField::Floor:
            return &m_floorList;
        case DuctPaletteField::Riser:
            return &m_riserList;
        case DuctPaletteField::System:
            return &m_systemList;
        case DuctPaletteField::EL:
            return &m_elList;
        case DuctPaletteField::HatchPattern:
            return &m_hatchList;
        case DuctPaletteField::EqualWidth:
            return &m_equalWidthList;
        case DuctPaletteField::ViewDirection:
            return &m_viewDirectionList;
        case DuctPaletteField::ConnectShape:
            return &m_connectShapeList;
        default:
            return nullptr;
    }
}

const DuctPaletteList* DuctPaletteModel::ModelList(DuctPaletteField field) const
{
    // Casting const away is harmless here because the other overload just takes a member's address
    // and writes nothing; the result is const again for the caller.
    return const_cast<DuctPaletteModel*>(this)->ModelList(field);
}

std::wstring* DuctPaletteModel::ModelText(DuctPaletteField field)
{
    return field == DuctPaletteField::LevelInterval ? &m_strLevelInterval : nullptr;
}

const std::wstring* DuctPaletteModel::ModelText(DuctPaletteField field) const
{
    return const_cast<DuctPaletteModel*>(this)->ModelText(field);
}

// The two radios are separate flags: checking one through CheckField does not clear the other, so
// a caller switching between them sets both.
bool* DuctPaletteModel::ModelCheck(DuctPaletteField field)
{
    switch (field) {
        case DuctPaletteField::DoubleLine:
            return &m_bDoubleLine;
        case DuctPaletteField::HopperElbow:
            return &m_bHopperElbow;
        case DuctPaletteField::ElbowKind:
            return &m_bElbowKind;
        case DuctPaletteField::EqualConnect:
            return &m_bEqualConnect;
        case DuctPaletteField::SideSwitch:
            return &m_bSideSwitch;
        case DuctPaletteField::UpDownSwitch:
            return &m_bUpDownSwitch;
        case DuctPaletteField::EnlargeRadio:
            return &m_bEnlargeRadio;
        case DuctPaletteField::ReduceRadio:
            return &m_bReduceRadio;
        default:
            return nullptr;
    }
}

const bool* DuctPaletteModel::ModelCheck(DuctPaletteField field) const
{
    return const_cast<DuctPaletteModel*>(this)->ModelCheck(field);
}

void DuctPaletteModel::SelectSizeCombo(int kind)
{
    if (m_pDisplay != nullptr)
        m_pDisplay->SelectSizeCombo(kind);
}

void DuctPaletteModel::SelectHeightCombo()
{
    if (m_pDisplay != nullptr)
        m_pDisplay->SelectHeightCombo();
}

void DuctPaletteModel::EnableControls(int enable, int kind)
{
    if (m_pDisplay != nullptr)
        m_pDisplay->EnableControls(enable, kind);
}

void DuctPaletteModel::SetShapePicture(int kind)
{
    if (m_pDisplay != nullptr)
        m_pDisplay->SetShapePicture(kind);
}

void DuctPaletteModel::SetTypeText(const std::wstring& text)
{
    ChooseTextOrFirst(*this, DuctPaletteField::Type, text, m_strType);
}

void DuctPaletteModel::SetMaterialText(const std::wstring& text)
{
    ChooseTextOrFirst(*this, DuctPaletteField::Material, text, m_strMaterial);
}

// Without a window the type and material lists stay as they were, and so do m_strType and
// m_strMaterial.
void DuctPaletteModel::UpdateMaterialCombosByType(const DuctSizeDefaults& defaults, const int* skip)
{
    if (m_pDisplay != nullptr)
        m_pDisplay->UpdateMaterialCombosByType(defaults, skip);
}

void DuctPaletteModel::UpdateMaterialCombos(const DuctSizeDefaults& defaults, const int* skip)
{
    if (m_pDisplay != nullptr)
        m_pDisplay->UpdateMaterialCombos(defaults, skip);
}

void DuctPaletteModel::ResetBaseAngleText()
{
    if (m_pDisplay != nullptr)
        m_pDisplay->ResetBaseAngleText();
}

void DuctPaletteModel::UpdateHeightDisplay(int mode)
{
    if (m_pDisplay != nullptr)
        m_pDisplay->UpdateHeightDisplay(mode);
}

// A row outside the list, such as -1, clears the choice and empties the field. The applied member,
// for example m_strType for Type, is not touched; SetTypeText is the routine that sets both.
void DuctPaletteModel::SelectFieldRow(DuctPaletteField field, int row)
{
    if (DuctPaletteList* list = ModelList(field)) {
        list->Choose(row);
        ShowField(field);
        return;
    }
    if (m_pDisplay != nullptr)
        m_pDisplay->SelectFieldRow(field, row);
}

void DuctPaletteModel::EnableField(DuctPaletteField field, bool enable)
{
    if (m_pDisplay != nullptr)
        m_pDisplay->EnableField(field, enable);
}

void DuctPaletteModel::CheckField(DuctPaletteField field, bool checked)
{
    if (bool* held = ModelCheck(field)) {
        *held = checked;
        ShowField(field);
        return;
    }
    if (m_pDisplay != nullptr)
        m_pDisplay->CheckField(field, checked);
}

void DuctPaletteModel::SetFieldText(DuctPaletteField field, const std::wstring& text)
{
    // The chosen row stays, so FieldRow still answers the old row; use SelectFieldRow to move the
    // choice.
    if (DuctPaletteList* list = ModelList(field)) {
        list->SetShown(text);
        ShowField(field);
        return;
    }
    if (std::wstring* held = ModelText(field)) {
        *held = text;
        ShowField(field);
        return;
    }
    if (m_pDisplay != nullptr)
        m_pDisplay->SetFieldText(field, text);
}

int DuctPaletteModel::AddFieldRow(DuctPaletteField field, const std::wstring& text)
{
    if (DuctPaletteList* list = ModelList(field)) {
        // Adding does not choose: the new row goes to the end, and the caller passes the returned
        // row to SelectFieldRow if it is wanted.
        const int row = list->Add(text);
        ShowField(field);
        return row;
    }
    return m_pDisplay != nullptr ? m_pDisplay->AddFieldRow(field, text) : -1;
}

int DuctPaletteModel::AddFieldNumber(DuctPaletteField field, const std::wstring& text,
                                     int formatMode)
{
    if (DuctPaletteList* list = ModelList(field)) {
        // The rows may be written again here, which drops the choice and empties the field; a
        // caller that needs a choice selects the returned row afterwards.
        const int row = list->AddNumber(text, formatMode);
        ShowField(field);
        return row;
    }
    return m_pDisplay != nullptr ? m_pDisplay->AddFieldNumber(field, text, formatMode) : -1;
}

int DuctPaletteModel::SetFieldNumber(DuctPaletteField field, const std::wstring& text, int decimals)
{
    if (DuctPaletteList* list = ModelList(field)) {
        // Unlike AddFieldNumber, a row already showing text is used before anything is added. The
        // answer can be -1 even with a list, when the format changed the added text.
        const int row = list->FindOrAddNumber(text, decimals);
        ShowField(field);
        return row;
    }
    return m_pDisplay != nullptr ? m_pDisplay->SetFieldNumber(field, text, decimals) : -1;
}

void DuctPaletteModel::TakeFieldChange(DuctPaletteField field)
{
    if (m_pDisplay != nullptr)
        m_pDisplay->TakeFieldChange(field);
}

void DuctPaletteModel::ShowModelValues()
{
    if (m_pDisplay != nullptr)
        m_pDisplay->ShowModelValues();
}

void DuctPaletteModel::SelectViewDirection(const std::wstring& letter)
{
    // A row showing the letter itself wins over an arrow, and a row found here makes the loop
    // below end before its first pass.
    int row = m_viewDirectionList.FindCaseless(letter);
    // A letter A to D is shown by its arrow.
    const bool arrowLetter = letter.size() == 1 && letter[0] >= L'A' && letter[0] <= L'D';
    // Stops at the first arrow standing for the letter: for "B" with the matching arrow in row 1,
    // row 0 fails, row 1 is taken and row 2 is not read. A lower-case "b" skips the loop, as the
    // test takes capitals.
    for (int i = 0; row < 0 && arrowLetter && i < m_viewDirectionList.Count(); ++i)
        if (tarvo::DirectionCodeOf(m_viewDirectionList.Row(i)) == letter)
            row = i;
    // Appended at the end, so in a list of five rows it becomes row 5. A later call with the same
    // letter finds it by the first search and adds no second one.
    if (row < 0)
        row = m_viewDirectionList.Add(letter);
    m_viewDirectionList.Choose(row);
    ShowField(DuctPaletteField::ViewDirection);
}

void DuctPaletteModel::RequestRouteStyleRefresh()
{
    if (m_pDisplay != nullptr)
        m_pDisplay->RequestRouteStyleRefresh();
}

void DuctPaletteModel::CopyChoicesToBar()
{
    if (m_pDisplay != nullptr)
        m_pDisplay->CopyChoicesToBar();
}

}  // namespace tarvo::duct
