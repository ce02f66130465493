// The variable-part commands.
#include "tarvo/equipment/engine/variable_part_commands.h"

#include "kxcomn/data/attribute_data.h"
#include "kxcomn/data/string_utils.h"
#include "kxcomn/data/tables.h"
#include "hostutil/commands.h"
#include "hostutil/drag/drag.h"
#include "tarvo/common/chosen_part.h"
#include "tarvo/common/double_click_state.h"
#include "tarvo/equipment/engine/param_edit.h"
#include "tarvo/common/resources.h"
#include "tarvo/common/settings_access.h"
#include "tarvo/common/routines/pick_routines.h"
#include "tarvo/duct/core/attr_items.h"
#include "tarvo/equipment/engine/diagonal_outline.h"
#include "tarvo/equipment/engine/outline_line_pick.h"
#include "tarvo/equipment/engine/variable_part_dialog.h"
#include "tarvo/equipment/engine/variable_part_rebuild.h"
#include "tarvo/equipment/implied_selection.h"
#include "tarvo/equipment/palette/kiki_openers.h"
#include "tarvo/equipment/palette/kiki_placement_settings.h"
#include "tarvo/equipment/palette/kiki_rect_drag.h"
#include "tarvo/equipment/tower_link.h"

#include "host/base/format.h"
#include "host/base/numbers.h"
#include "host/db/entities/line.h"
#include "host/db/ids.h"
#include "host/editor/prompts.h"
#include "host/ui/dialogs.h"

#include <optional>

namespace tarvo::equipment {
namespace {

constexpr wchar_t kVariableDialogNotMade[] = L"画面の新規作成に失敗しました。";

constexpr wchar_t kFirstCornerPrompt[] = L"\n１点目を指示: ";
constexpr wchar_t kSecondCornerPrompt[] = L"\n２点目を指示: ";

std::optional<host::StringList> ReadVariablePartTable(const std::wstring& path)
{
    host::StringList fields;
    if (path.empty() || KxComn_ReadConfigFile(path.c_str(), fields, 0, nullptr, L"|", 0) != 0)
        return std::nullopt;
    return fields;
}

// A double-line part is known by its SDNM code, a single-line one by SSNM. The result goes to the
// dialog, the height rule and the rebuild, so all three must be given the same choice.
std::wstring VariablePartSymbolCode(const host::StringList& table, bool doubleLine)
{
    return CAttributeData().GetValueAtt(&table, doubleLine ? L"SDNM" : L"SSNM");
}

void ShowVariableDialogNotMade()
{
    (void)host::ShowMessageBox({}, kVariableDialogNotMade, tarvo::LoadText(tarvo::res::kCaption),
                               host::MessageBoxButtons::Ok);
}

// Makes the dialog's window anew; the failure box and false when it cannot be made.
bool OpenVariableDialog(const VariablePartDialogOpening& opening)
{
    VariablePartDialog& dialog = CurrentVariablePartDialog();
    // The one current dialog object is used again, so a window still open from an earlier part has
    // to go before Create.
    if (dialog.HasWindow())
        dialog.Destroy();
    if (dialog.Create(opening))
        return true;
    ShowVariableDialogNotMade();
    return false;
}

std::optional<double> ValueOfId(const host::StringList& ids, const host::StringList& values,
                                std::wstring_view id)
{
    // Ids and values are paired by position and the shorter list ends the search, so an id without
    // a value counts as missing. With a repeated id the first one wins.
    for (std::size_t i = 0; i < ids.size() && i < values.size(); ++i)
        if (ids[i] == id)
            return host::WtoF(values[i]);
    return std::nullopt;
}

// PARAMKIKIEDIT: on unless set without "ON".
bool VariablePartEditInPlace()
{
    // The search is for "ON" anywhere in the text and minds case: an empty option and "ON" give
    // true, "OFF" and "on" give false.
    const std::wstring value = tarvo::ReadOption(L"PARAMKIKIEDIT");
    return value.empty() || value.find(L"ON") != std::wstring::npos;
}

double HeightText(const std::wstring& text)
{
    return host::WtoF(text);
}

// The dialog's height, elevation, floor and number written into the placed part's items.
void WriteEditedPartLevels(host::ObjectId part, const VariablePartDialogValues& values)
{
    const double height = HeightText(values.height);
    const double elevation = HeightText(values.elevation);
    DuctCore_SetAttrValue(part, L"S001", values.number);
    DuctCore_SetAttrValue(part, L"S401", values.height);
    DuctCore_SetAttrValue(part, L"SELV", values.elevation);
    // SELD is the one item computed here; height and elevation are stored as the dialog's own
    // texts. A height of 3000 with an elevation of 3500 gives 500, the floor's share that stays
    // the same when a part moves up or down.
    DuctCore_SetAttrValue(part, L"SELD", KxComn_RealFormat(elevation - height, 2, 0));
    DuctCore_SetAttrValue(part, L"SFLN", values.floor);
}

// Step 6: the dialog's values become the variable part in hand.
void HandOverDialogValues(const VariablePartDialogValues& values, const std::wstring& code)
{
    KikiVariablePart& part = KikiPlacement().variablePart;
    part.holeCategory = values.holeCategory;
    part.holeSize = values.holeSize;
    part.holeType = values.holeType;
    part.holeNumber = values.holeNumber;
    part.variantTexts = values.variantTexts;
    part.towerDrawing = values.towerDrawing;
    part.towerRow = values.towerRow;
    // A new request starts as pending and not ready, so a ready mark left by the part before
    // cannot be taken for this one.
    part.nozzleRequestPending = values.nozzleArrangement;
    part.nozzleRequestReady = false;
    part.arrowOn = values.arrowOn;
    part.arrowReturn = values.arrowReturn;
    part.arrowOnePlace = values.arrowOnePlace;
    part.arrowBottom = values.arrowBottom;
    part.paramIds = values.paramIds;
    part.paramNames = values.paramNames;
    part.patternFile = values.patternFile;
    KikiParametricPart& inHand = KikiPlacement().parametricPart;
    // The values are reset before copying because the dialog may give fewer than the array holds;
    // without it the tail would keep numbers of the previous part. The loop is bounded by both
    // sizes, so surplus dialog values are dropped.
    inHand.values = KikiParametricPart::UnsetParamValues();
    for (std::size_t i = 0; i < values.paramValues.size() && i < inHand.values.size(); ++i)
        inHand.values[i] = host::WtoF(values.paramValues[i]);
    part.height = VariablePartHeight(values.paramIds, values.paramNames, values.paramValues, code);
    part.width = VariablePartWidth(values.paramIds, values.paramValues);
    std::wstring& partsCommand = KikiPlacement().partsCommand;
    // Two commands keep their place as the parts command; any other, an empty one included, is
    // replaced by KX_KIKI_PARTS.
    if (partsCommand != L"KX_KIKI_SEIKIKO" && partsCommand != L"KX_DRAW_MANAGER")
        partsCommand = L"KX_KIKI_PARTS";
}

// The edited tower: its body (the edited part) with the dialog's values, its skirt (tower link 1)
// and base (link 2) with the two values of each the body's code gives them, each at its height:
// in views 1 and 2 the skirt stands on the base (its height d) and the body on the skirt (e).
void RebuildTower(host::ObjectId body, const VariablePartDialogValues& values, int view)
{
    const host::ObjectId skirt = GetTowerLinkedId(body, 1);
    const host::ObjectId base = GetTowerLinkedId(body, 2);
    std::wstring bodyCode;
    DuctCore_GetAttrValue(body, L"SDNM", bodyCode);
    // The index is not checked, so the size test below must stay ahead of the first call. P391
    // uses positions up to 4 and so needs five values, P392 up to 7 and so needs eight; for other
    // codes this is not called.
    const auto value = [&](std::size_t i) { return host::WtoF(values.paramValues[i]); };
    const bool p391 = bodyCode == L"P391", p392 = bodyCode == L"P392";
    // A tower whose dialog gave fewer values than its code needs is left alone.
    if ((p391 && values.paramValues.size() < 5) || (p392 && values.paramValues.size() < 8))
        return;
    const double d = p391 || p392 ? value(0) : 0;
    const double e = p391 ? value(2) : p392 ? value(5) : 0;
    const double h = HeightText(values.height);
    // The difference of elevation and height is shared by the three pieces. With height 1000 and
    // elevation 1500 it is 500: each piece stores 500 as SELD and its own height plus 500 as SELV.
    const double s = HeightText(values.elevation) - h;
    // In any other view the factor is 0 and all three pieces keep the dialog's height. A missing
    // skirt or base likewise adds nothing to what would stand on it.
    const int k = view == 1 || view == 2 ? 1 : 0;
    const double y = !base.IsNull() ? h + d * k : h;
    const double z = !skirt.IsNull() ? y + e * k : y;
    // The height comes as text and the elevation as a number, so that the base can keep the
    // dialog's height text exactly as entered.
    const auto levels = [&](host::ObjectId piece, const std::wstring& height, double elevation) {
        DuctCore_SetAttrValue(piece, L"S001", values.number);
        DuctCore_SetAttrValue(piece, L"SFLN", values.floor);
        DuctCore_SetAttrValue(piece, L"SELD", KxComn_RealFormat(s, 2, 0));
        DuctCore_SetAttrValue(piece, L"S401", height);
        DuctCore_SetAttrValue(piece, L"SELV", KxComn_RealFormat(elevation, 2, 0));
    };
    // This code comes from the chosen table and is what the body is redrawn with; bodyCode, read
    // from the placed body, decides the values and heights. An unreadable table is treated as an
    // empty list.
    const std::wstring code = VariablePartSymbolCode(
        ReadVariablePartTable(tarvo::ChosenPart().ParamPartTable).value_or(host::StringList{}),
        tarvo::ChosenPart().ParamDoubleLine);
    levels(body, KxComn_RealFormat(z, 2, 0), z + s);
    (void)RebuildVariablePart(body, code, view);
    tarvo::ParamValues& inHand = KikiPlacement().parametricPart.values;
    // RebuildVariablePart is not passed any values, so they are exchanged in hand before each
    // call. The body is rebuilt first, with the dialog's values still in place; this copy then
    // serves the other pieces and the restoring at the end.
    const tarvo::ParamValues bodyValues = inHand;
    const auto pieceValues = [&](std::size_t second) {
        inHand = KikiParametricPart::UnsetParamValues();
        if (p391 || p392) {
            inHand[0] = bodyValues[0];
            inHand[1] = bodyValues[second];
        }
    };
    if (!skirt.IsNull()) {
        pieceValues(p391 ? 2 : 5);
        levels(skirt, KxComn_RealFormat(y, 2, 0), y + s);
        (void)RebuildVariablePart(skirt, L"P394", view);
    }
    if (!base.IsNull()) {
        pieceValues(p391 ? 4 : 7);
        levels(base, values.height, h + s);
        (void)RebuildVariablePart(base, L"P393", view);
    }
    // Without this the values in hand would stay those of the last piece rebuilt, and a later step
    // would take them for the tower's.
    inHand = bodyValues;
}

// The outline's two corners: the first asked for, the second dragged as the rectangle along the
// outline angle. True when the drag was accepted; Enter at the first corner sends the parts
// command's KX_KIKI_PARTS.
bool PickOutlineCorners(double angle)
{
    KikiVariablePart& part = KikiPlacement().variablePart;
    // The repeat mark is cleared before the first prompt, so a cancelled pick cannot leave a
    // repeat behind. PickVariableOutline therefore has to test it before calling this.
    part.outlineRepeat = false;
    part.cursorSent = false;
    const host::Answer<host::Point3d> first = host::PromptPoint({kFirstCornerPrompt});
    if (first.status == host::Status::None) {
        (void)ApiComn_sendCommand(L"KX_KIKI_PARTS", false, false, false);
        return false;
    }
    if (first.status != host::Status::Normal)
        return false;
    // The drag's callbacks share one state, so it is reset first and then filled; a reset after
    // the assignments would lose the base point and the angle.
    ResetKikiRectDrag();
    KikiRectDragState& rect = KikiRectDrag();
    rect.base = first.value;
    rect.cursor = first.value;
    rect.cornerP = rect.cornerQ = first.value;
    rect.angle = angle;
    CDrag drag;
    // One line for each side of the rectangle, all of zero length at the first corner until the
    // cursor moves.
    for (int edge = 0; edge < 4; ++edge)
        (void)drag.Append(new host::Line(first.value, first.value));
    drag.SetUserPrompt(1);
    drag.SetSamplerFunc(&RectDragSample);
    // The callbacks tell how it ended: 0 accepted at a point, 1 cancelled, 2 Enter.
    rect.result = 1;
    (void)drag.Dynamic(kSecondCornerPrompt, &RectDragAccept, &RectDragCancel, &RectDragUpdate,
                       nullptr, nullptr, nullptr);
    // What Dynamic returns is dropped and the state written by the callbacks decides. As the
    // result was set to 1 beforehand, a drag that ends without any callback counts as cancelled.
    return rect.result == 0;
}

// Steps 4 and 5: the outline's settings (or those kept for a repeat) and its corners. False ends
// the command.
bool PickVariableOutline(const VariablePartDialogValues& values)
{
    KikiVariablePart& part = KikiPlacement().variablePart;
    if (part.outlineRepeat) {
        // A repeat takes levels and other settings from the dialog but the pattern file, ids,
        // names and values from the part in hand, so the next outline is drawn with the same
        // parameters as the last.
        VariablePartDialogValues kept = values;
        kept.patternIndex = 0;
        kept.patternFile = part.patternFile;
        kept.paramIds = part.paramIds;
        kept.paramNames = part.paramNames;
        kept.paramValues.clear();
        const tarvo::ParamValues& inHand = KikiPlacement().parametricPart.values;
        // The loop runs over the ids, so unset places behind the last named parameter are not put
        // in the dialog. "%f" writes six decimals: 1200 becomes "1200.000000".
        for (std::size_t i = 0; i < part.paramIds.size() && i < inHand.size(); ++i)
            kept.paramValues.push_back(host::Format(L"%f", inHand[i]));
        // The OK command reads the dialog a second time after the corners are picked, and that is
        // how the kept values reach the part in hand.
        CurrentVariablePartDialog().PutBack(kept);
    } else {
        const DiagonalOutlineInnerLine inner = ParseOutlineInnerLine(values.outlineInnerLine);
        part.outlineXYCorrection = values.outlineXYCorrection;
        part.outlineEdgeOffset = inner.edgeOffset;
        part.outlineInnerLineType = inner.lineType;
        part.outlineInnerExtension = inner.extension;
        part.outlineHeight = values.outlineHeight;
        // The angle is asked for once and kept in the part; a repeat skips this branch and uses it
        // again. A result of 0 ends the command before any corner is asked for.
        if (PickLineAngle(part.outlineAngle, nullptr) == 0)
            return false;
    }
    if (!PickOutlineCorners(part.outlineAngle))
        return false;
    // Set after both corners were accepted; the OK command clears it beforehand, so a cancelled
    // pick leaves it false.
    part.outlinePicked = true;
    return true;
}

// An edit that ends without a rebuild leaves nothing behind: the next OK places a new part.
void DropVariablePartEdit()
{
    KikiVariablePart& part = KikiPlacement().variablePart;
    part.editedPart = {};
    part.editedView = 0;
    // The pending edit object goes as well, otherwise the next edit command would find it and take
    // it up again.
    paramEditObject = {};
}

}  // namespace

double VariablePartHeight(const host::StringList& ids, const host::StringList& names,
                          const host::StringList& values, const std::wstring& symbolCode)
{
    // An SSH0 of at least 0.1 overrides everything else. A smaller or blank one is treated as not
    // given and the sum below is used.
    if (const std::optional<double> height = ValueOfId(ids, values, L"SSH0"); height && *height >= 0.1)
        return *height;
    if (symbolCode == L"P363")
        return 0;
    // These are matched by name, not by id, and every match counts: names W, H2, BH with values
    // 500, 300, 120 give 420. Without a match the height is 0.
    double sum = 0;
    for (std::size_t i = 0; i < names.size() && i < values.size(); ++i)
        if (names[i] == L"H2" || names[i] == L"BH")
            sum += host::WtoF(values[i]);
    return sum;
}

double VariablePartWidth(const host::StringList& ids, const host::StringList& values)
{
    return ValueOfId(ids, values, L"SSW0").value_or(0);
}

void RunKikiVariableCommand()
{
    const tarvo::ChosenPartValues& chosen = tarvo::ChosenPart();
    const std::optional<host::StringList> table = ReadVariablePartTable(chosen.ParamPartTable);
    if (!table) {
        DropVariablePartEdit();
        return;
    }
    VariablePartDialog& dialog = CurrentVariablePartDialog();
    // With a repeat pending the open dialog is kept and OK is sent in the user's place; opening it
    // anew would lose the values the repeat needs.
    if (dialog.HasWindow() && KikiPlacement().variablePart.outlineRepeat) {
        (void)ApiComn_sendCommand(L"KX_KIKI_VARIABLE_OK", true, true, false);
        return;
    }
    if (!OpenVariableDialog(
            {chosen.ParamPartTable, VariablePartSymbolCode(*table, chosen.ParamDoubleLine), {}}))
        DropVariablePartEdit();
}

void RunKikiVariableEditCommand()
{
    DoubleClicks().paramEditRequested = false;
    KikiVariablePart& part = KikiPlacement().variablePart;
    host::ObjectIdList picked;
    CollectImpliedEquipment(picked);
    // A selection is looked at only when no edit is under way, and of several picked parts the
    // last is taken.
    if (!picked.empty() && part.editedPart.IsNull())
        (void)PrepareParamKikiEdit(picked.back());
    // The object is moved to the part in hand and cleared, so it serves one edit. The chosen table
    // is switched to the edited part's pattern before the dialog opens, since the dialog is built
    // from it. Without an object the command goes on as the plain one.
    if (!paramEditObject.IsNull()) {
        part.editedPart = paramEditObject;
        part.editedView = paramPatternNumber;
        tarvo::ChosenPart().ParamPartTable = paramPatternCsv;
        paramEditObject = {};
    }
    RunKikiVariableCommand();
}

void RunKikiVariableHeightCommand()
{
    int height = 0;
    // A cancelled pick returns before OpenVariableDialog, which would destroy the open window, so
    // the dialog and any edit stay as they were.
    if (!KxceComn_PickHeightInt(height, nullptr))
        return;
    if (!OpenVariableDialog({tarvo::ChosenPart().ParamPartTable, L"",
                             KxComn_RealFormat(static_cast<double>(height), 2, 0)}))
        DropVariablePartEdit();
}

void RunKikiVariableOkCommand()
{
    const tarvo::ChosenPartValues& chosen = tarvo::ChosenPart();
    const std::optional<host::StringList> table = ReadVariablePartTable(chosen.ParamPartTable);
    if (!table) {
        DropVariablePartEdit();
        return;
    }
    const std::wstring code = VariablePartSymbolCode(*table, chosen.ParamDoubleLine);
    // Read before the outline is picked, because a repeat writes other parameter values into the
    // dialog during the pick.
    const VariablePartDialogValues values = CurrentVariablePartDialog().Values();
    KikiVariablePart& part = KikiPlacement().variablePart;
    // Taken now because editedPart is cleared further down, while the choice between rebuilding
    // and placing still depends on it.
    const bool editing = !part.editedPart.IsNull();
    if (!editing) {
        KikiVariableRequest& request = KikiPlacement().variableRequest;
        request = {true, values.height, values.elevation, values.floor, values.number};
    }
    part.outlinePicked = false;
    if (values.outlineByCorners && !PickVariableOutline(values))
        return;
    // The edited part takes the dialog's levels only once its outline is drawn: a cancelled line
    // or corner pick ends the command with the drawing as it was.
    if (editing && GetTowerLinkedId(part.editedPart, 0).IsNull())
        WriteEditedPartLevels(part.editedPart, values);
    // A repeated outline keeps the values it was drawn with.
    HandOverDialogValues(values.outlineByCorners ? CurrentVariablePartDialog().Values() : values,
                         code);
    KikiParametricPart& inHand = KikiPlacement().parametricPart;
    inHand.attrFile = chosen.ParamPartTable;
    inHand.doubleLine = chosen.ParamDoubleLine ? 1 : 0;
    if (editing && VariablePartEditInPlace()) {
        const host::ObjectId edited = part.editedPart;
        // Cleared before the rebuild, so the edit is over whatever the rebuild returns and the
        // next OK does not change this part again.
        part.editedPart = {};
        // A part without tower link 0 is rebuilt alone. A tower goes to RebuildTower, which also
        // writes the levels of each piece; that is why they were not written above.
        if (GetTowerLinkedId(edited, 0).IsNull())
            (void)RebuildVariablePart(edited, code, part.editedView);
        else
            RebuildTower(edited, values, part.editedView);
        return;
    }
    part.editedPart = {};
    inHand.view = 1;
    RunVariablePartPlacement();
    // The placement may ask for another outline; the window then stays open, as
    // RunKikiVariableCommand repeats only with a window present.
    if (!part.outlineRepeat)
        CurrentVariablePartDialog().Destroy();
}

}  // namespace tarvo::equipment
