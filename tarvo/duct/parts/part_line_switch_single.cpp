// The part switch's single-line direction: the block filled from the part's symbol drawing at its
// symbol scale, or the part rebuilt by kind when it has no usable drawing.
#include "tarvo/duct/parts/part_line_switch.h"

#include "tarvo/common/resources.h"
#include "tarvo/duct/core/entity_colours.h"
#include "tarvo/duct/core/para_record.h"
#include "tarvo/duct/core/part_classification.h"
#include "tarvo/duct/parts/fitting_rebuild.h"
#include "tarvo/duct/parts/fitting_redraw.h"
#include "tarvo/duct/parts/part_line_switch_style.h"
#include "tarvo/duct/piece/piece_styles.h"
#include "tarvo/duct/state/duct_engine_state.h"

#include "kxcomn/data/attribute_data.h"
#include "kxcomn/data/dxf/part_drawing.h"
#include "kxcomn/data/tables.h"

#include "host/base/numbers.h"
#include "host/db/block_record.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entity.h"
#include "host/db/open.h"
#include "host/geom/scale3d.h"

#include <numbers>
#include <optional>

namespace tarvo::duct {
namespace {

// Turns a part into its single-line form by one of two routes. When the symbol drawing exists, the
// arms are square, the link kind is not 0 and the view is 1 or 2, the part's block is emptied and
// filled from that drawing; otherwise the part is rebuilt by kind, with end plates and insect
// screens redrawn from their list. Both routes then meet for layer and refresh, except that a part
// whose block could not be prepared ends the switch early.
constexpr int kRectRoundPartDetail = 10;  // "RBH" parts

bool IsEndPlateOrScreen(const std::wstring& name)
{
    for (const unsigned id : {res::kSquareEndPlate, res::kRoundEndPlate, res::kSquareInsectScreen,
                              res::kRoundInsectScreen}) {
        // Matched by beginning, so a name with further text after the plate's or screen's name
        // still counts.
        if (name.starts_with(LoadText(id)))
            return true;
    }
    return false;
}

// Steps on the open reference: the symbol scale, the emptied block, the view's turn; the name
// of its block, nullopt when it is no block reference or its block cannot be opened.
std::optional<std::wstring> PrepareSymbolBlock(host::ObjectId part, std::optional<double> scale,
                                               int view)
{
    auto entity = host::OpenForWrite<host::Entity>(part);
    auto* reference = entity ? host::Cast<host::BlockReference>(&*entity) : nullptr;
    if (reference == nullptr)
        return std::nullopt;
    std::wstring name;
    {
        // The name is copied out in its own scope, so the block is no longer held open for read
        // when its members are erased below. Both failing returns come before the first change to
        // the part.
        auto block = host::OpenForRead<host::BlockRecord>(reference->ReferencedBlockId());
        if (!block)
            return std::nullopt;
        name = block->Name();
    }
    if (scale)
        (void)reference->SetScaleFactors({*scale, *scale, *scale});
    EraseBlockMembers(reference->ReferencedBlockId());
    // View 2 is turned back by 90 degrees, the reverse of the turn the double-line direction gives
    // an unmirrored part in that view.
    if (view == 2)
        (void)reference->SetRotationRad(reference->RotationRad() - std::numbers::pi / 2.0);
    return name;
}

// Steps 4 to 6: false when the part could not take the drawing (the switch ends there).
bool FillFromSymbolDrawing(host::ObjectId part, const SwitchPartRecords& records,
                           const std::wstring& drawing, int view)
{
    CAttributeData attributes;
    // A flexible-duct part keeps its scale factors.
    std::optional<double> scale;
    if (!records.flexible)
        scale = SwitchSymbolScale(attributes.GetValueAttID(part, L"SSCL"),
                                  attributes.GetValueAttID(part, L"$P01"));
    // The open reference is released when this call returns, before the drawing is loaded into the
    // block by its name.
    const std::optional<std::wstring> block = PrepareSymbolBlock(part, scale, view);
    if (!block)
        return false;
    {
        CAcadDxf symbol(drawing, 1, 0, 0);
        (void)symbol.MakeBlock(*block, true, 0, false);
    }
    // Styling has to follow the fill, since the block was emptied and its new members come from
    // the drawing.
    RestyleSwitchedPart(part, records);
    // The stored list gains the placement item; a part without a list stays without one here.
    if (records.hasPara)
        (void)StoreDuctParaRecord(part, WithPartPlacement(records.para));
    if (records.flexible)
        KDuctParts_SetSingleDoubleFlag(part, 0);
    else
        DuctParts_SetSingleDoubleFlag(part, 0);
    return true;
}

void RebuildWithoutDrawing(host::ObjectId part, const SwitchPartRecords& records,
                           const std::wstring& name, double scale)
{
    if (!IsEndPlateOrScreen(name)) {
        if (records.flexible) {
            (void)KDuctParts_RebuildFittingByKind(part, scale, records.para);
            return;
        }
        // The rebuild is skipped only when all three hold: shape replacement is under way, the
        // name begins with "RBH" and the kind detail is 10. Such a part keeps its present drawing.
        const bool replacingShape = DuctEngine().shapeReplacement != 0 &&
                                    name.starts_with(L"RBH") &&
                                    DuctCore_GetPartKindDetail(part) == kRectRoundPartDetail;
        if (!replacingShape)
            (void)DuctParts_RebuildFittingByKind(part, scale, records.para);
        return;
    }
    // The item changed below has index 12, so the list needs at least 13 items; a shorter one, or
    // link kind 0, leaves the plate or screen as it is.
    if (DuctCore_GetLinkKind(part) == 0 || records.para.size() < 13)
        return;
    // The plate or screen is drawn without its collar; the stored list keeps its own.
    host::StringList para = records.para;
    para[12] = L"M1:0.0";
    if (records.flexible)
        (void)KDuctParts_RedrawFitting(part, scale, para);
    else
        (void)DuctParts_RedrawFitting(part, scale, para);
}

}  // namespace

void SwitchPartToSingleLine(host::ObjectId part, const SwitchPartRecords& records, double scale)
{
    CAttributeData attributes;
    // Without a list the name is empty, so the part cannot be recognised as a plate or screen and
    // takes the rebuild by kind.
    const std::wstring name = records.hasPara && !records.para.empty() ? records.para.front()
                                                                       : std::wstring();
    const std::wstring symbolName = attributes.GetValueAttID(part, L"SSNM");
    const std::wstring drawing = SwitchPartFile(symbolName, L".dxf");
    const bool drawingExists = SwitchFileExists(drawing);

    bool square = false;
    int view = 1;
    if (drawingExists && records.hasPara) {
        square = IsSquareArmed(records.para);
        const std::wstring vsNo = SwitchParaValue(records.para, L"VsNo:");
        view = vsNo.empty() ? 1 : host::WtoI(vsNo);
    } else if (drawingExists) {
        // With no list there are no arms to test, so the part counts as square and keeps view 1.
        square = true;
    }

    // A view other than 1 or 2 goes to the rebuild even when the drawing exists, because the fill
    // has a turn for those two only.
    if (drawingExists && square && DuctCore_GetLinkKind(part) != 0 && (view == 1 || view == 2)) {
        if (!FillFromSymbolDrawing(part, records, drawing, view))
            return;
    } else {
        RebuildWithoutDrawing(part, records, name, scale);
    }

    // Fields 6 and 7 hold the single-line layer values. A record with fewer than ten fields gets
    // the by-block call instead, so this direction has a fallback where the double-line one has
    // none.
    if (records.linkFields.size() >= 10)
        DuctCore_SetEntityLayer(part, records.layer, records.linkFields[6],
                                host::WtoI(records.linkFields[7]), records.colour);
    else
        DuctParts_SetBlockEntitiesByBlock(part, 0);
    RefreshSwitchedPart(part);
}

}  // namespace tarvo::duct
