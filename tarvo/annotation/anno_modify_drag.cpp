// The annotation-modify dialog as the owner of the editing drags: the move and rotation previews,
// the accepted point, the keywords and the Delete key, and the controls the commands read.
#include "tarvo/annotation/anno_modify_dialog.h"

#include "hostutil/commands.h"
#include "hostutil/drag/drag.h"
#include "kxcomn/data/attribute_data.h"
#include "kxcomn/data/part_blocks.h"
#include "kxcomn/data/route/link_kinds.h"
#include "kxcomn/data/route/route_upkeep.h"
#include "kxcomn/data/settings.h"
#include "tarvo/annotation/anno_leader_drag.h"
#include "tarvo/annotation/anno_modify_context.h"
#include "tarvo/annotation/anno_route_place.h"
#include "tarvo/annotation/anno_route_texts.h"
#include "tarvo/common/annotation_settings.h"
#include "tarvo/annotation/size_drawing.h"
#include "tarvo/annotation/text_entities.h"
#include "tarvo/common/hide/layer_locks.h"
#include "tarvo/common/resources.h"
#include "tarvo/common/settings_access.h"
#include "tarvo/common/routines/number_texts.h"

#include "host/base/format.h"
#include "host/base/numbers.h"
#include "host/base/text.h"
#include "host/db/block_record.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/text.h"
#include "host/db/open.h"
#include "host/editor/document.h"
#include "host/editor/document_manager.h"
#include "host/editor/jig.h"
#include "host/editor/view.h"
#include "host/ui/button.h"
#include "host/ui/combo_box.h"
#include "host/ui/frame_window.h"
#include "host/ui/message.h"
#include "host/ui/messages.h"
#include "host/ui/view.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>

namespace {

namespace ids = tarvo::annotation::anno_modify;
namespace annotation = tarvo::annotation;

constexpr unsigned kDeleteKey = 0x2E;

// The preview is the first entity appended to the drag; null when the list is empty. OnDragMessage
// tests the result before it moves or rotates it.
host::BlockReference* MovePreviewOf(const dragdata& drag)
{
    if (drag.entities.empty())
        return nullptr;
    return host::Cast<host::BlockReference>(drag.entities.front());
}

int ComboSelection(host::WindowHandle combo)
{
    return static_cast<int>(host::Send(combo, host::msg::kComboGetCurSel));
}

void ShowControl(const host::Dialog& dialog, int id, bool show)
{
    (void)dialog.Item(id).Show(show ? host::ShowCommand::Show : host::ShowCommand::Hide);
}

// Chooses the text's alignment in two places: the code 5 or 8 in MakeMovePreview and Middle or
// Base in AcceptRotation. The two have to change together, or the stored text jumps away from
// where the preview showed it.
bool RectangularRtmPart(const annotation::AnnoModifyContext& context)
{
    return context.isRtm && context.shape == 1;
}

// The preview of a move or rotation: a new "AAAA" block holding the edited text at its origin.
std::unique_ptr<host::BlockReference> MakeMovePreview(const annotation::AnnoModifyContext& context)
{
    // The caller owns the returned reference, but the block it refers to outlives it. RunMoveDrag
    // and StartRotation therefore note the block id and erase the block once the drag is over.
    std::unique_ptr<host::BlockReference> preview;
    if (AnnoPlace_NewPreviewBlock(preview, host::Point3d(0, 0, 0)) != 0)
        return nullptr;
    std::wstring string = context.textString;
    // Drops leading blanks, U+3000 included. For a string of blanks only the search gives npos,
    // which min cuts to the string's length, so the text becomes empty.
    string.erase(0, std::min(string.size(), string.find_first_not_of(L" \t\u3000")));
    // The text is drawn outside its part block here, so the block's scale and rotation have to be
    // multiplied and added in for it to look as it does inside the part.
    double height = context.blockScale * context.textHeight;
    double widthFactor = context.widthFactor;
    // With two or more targets the height comes from the settings of the route kind and not from
    // the one loaded text: a paper height of 2.5 at a global scale of 50 gives 125. Mode 4, the
    // rotation, keeps the height of its text.
    if (context.mode != 4 && context.targets.size() >= 2) {
        double paper = 0.0, factor = 1.0, gap = 0.0;
        KindTextSettings(context.routeKind, paper, factor, gap);
        height = paper * KxComn_GetGlobalScale();
    }
    std::unique_ptr<host::Entity> text;
    CreateTextEntity(text, host::Point3d(0, 0, 0), string,
                     context.blockRotation + context.textRotation,
                     RectangularRtmPart(context) ? 5 : 8, height, widthFactor, true);
    if (!text)
        return nullptr;
    (void)text->SetLinetype(context.textLinetype.empty() ? L"BYLAYER" : context.textLinetype);
    (void)text->SetColorIndex(256);
    (void)text->SetLineWeight(host::LineWeight::ByLayer);
    auto block = host::OpenForWrite<host::BlockRecord>(preview->ReferencedBlockId());
    if (!block || !block->AppendEntity(std::move(text)))
        return nullptr;
    return preview;
}

// Whether the values the text is made from differ from the loaded ones.
bool ValuesChanged(annotation::AnnoModifyContext& context)
{
    // Mode 1 compares both width and height for a shaped part but the diameter alone for shape 0.
    // A mode without editable values reports no change.
    switch (context.mode) {
        case 1:
            if (context.shape != 0)
                return context.value1 != context.widthText || context.value2 != context.heightText;
            return context.value1 != context.diameterText;
        case 3: return context.value1 != context.useText;
        case 2: {
            bool changed = context.value1 != context.elevText;
            // This case also updates the context: the word choice and the cop setting just
            // compared become the new reference. Going from choice 1 to 2 is thus reported once,
            // while a differing elevation value is reported at each call, since elevText is left
            // as loaded.
            if (context.elevWords) {
                const int cop = AutoAnno_Settings().pipe.cop ? 1 : 0;
                if (context.elevWordChoice != context.elevWordSel || cop != context.copSnapshot)
                    changed = true;
                context.elevWordSel = context.elevWordChoice;
                context.copSnapshot = cop;
            }
            return changed;
        }
        default: return false;
    }
}

// Decides which parts the drag may locate. The name is put in upper case first, so the "RT" prefix
// matches in either case; a part that fails the layer-lock check or has no readable block name is
// refused.
bool IsRoutePiece(host::ObjectId id)
{
    if (KxceComn_CheckEntityLayerLock(id, false) != 0)
        return false;
    wchar_t name[260] = {};
    if (KxComn_GetIDByBlockName(id, name) != 0)
        return false;
    return tarvo::BeginsWith(host::ToUpperWide(name), L"RT");
}

void EraseTextAndRefresh(host::ObjectId text, host::ObjectId part)
{
    // The opened text goes out of scope at the end of this statement, so the part is refreshed
    // after the erasure and not while the text is still open for writing. The refresh runs even if
    // the text could not be opened.
    if (auto entity = host::OpenForWrite<host::Entity>(text))
        (void)entity->Erase();
    (void)RuleComn_blockRefresh(part);
}

void SendEscape()
{
    if (host::Document* doc = host::DocumentManager::Get().Current()) {
        host::SendOptions options;
        options.echo = false;
        (void)doc->SendString(L"\x1b", options);
    }
}

}  // namespace

void CAnnoModify::FocusDrawing()
{
    if (host::View* view = host::MainFrame().ActiveView())
        (void)view->Handle().TakeFocus();
}

void CAnnoModify::TakeControlValues()
{
    // Without a window there is nothing to read, and the context keeps the values it had.
    if (Handle().IsNull())
        return;
    (void)TransferData(true);
    // Comes after the transfer, because m_moveAlongRoute and m_leader hold the state of the checks
    // only once that has run.
    annotation::AnnoModifyContext& context = annotation::AnnoModify();
    context.moveAlongRoute = m_moveAlongRoute;
    context.leader = m_leader;
    context.multiSelect = multiSelect;
    context.elevWords = elevWords;
    context.placeAtCentre = ComboSelection(Item(ids::kPlaceAt)) == 1;
    // A combo without a selection reports a negative index, which is taken as item 0, the blank
    // word.
    const int word = ComboSelection(Item(ids::kElevationWord));
    context.elevWordChoice = word < 0 ? 0 : word;
    // Hidden edits are not read, so the values last stored in the context stay in force instead of
    // being replaced by leftover text.
    if (Item(ids::kValue1).IsVisible()) {
        context.value1 = Item(ids::kValue1).Text();
        context.value2 = Item(ids::kValue2).Text();
    }
}

void CAnnoModify::ShowAnnoValues(bool fill)
{
    annotation::AnnoModifyContext& context = annotation::AnnoModify();
    if (!fill) {
        for (const int id : {ids::kValue1, ids::kValue1Label, ids::kValue2, ids::kValue2Label})
            ShowControl(*this, id, false);
        return;
    }
    // The case fills the first pair of controls. A part with shape 1, width "300" and height "200"
    // shows W 300 and H 200; with shape 0 it shows D and the diameter alone. Other modes return
    // before touching an edit or the context.
    std::wstring value, label;
    switch (context.mode) {
        case 1:
            value = context.shape != 0 ? context.widthText : context.diameterText;
            label = context.shape != 0 ? L"W" : L"D";
            break;
        case 2: value = context.elevText; label = L"FL"; break;
        case 3: value = context.useText; label = tarvo::LoadText(tarvo::res::kTipUse); break;
        default: return;
    }
    (void)Item(ids::kValue1).SetText(value);
    (void)Item(ids::kValue1Label).SetText(label);
    const bool second = context.mode == 1 && context.shape != 0;
    if (second) {
        (void)Item(ids::kValue2).SetText(context.heightText);
        (void)Item(ids::kValue2Label).SetText(L"H");
    }
    // The context gets the same texts as the edits, so ValuesChanged finds no difference until the
    // user types something.
    context.value1 = value;
    context.value2 = second ? context.heightText : std::wstring{};
}

void CAnnoModify::PresetElevationWord()
{
    const annotation::AnnoModifyContext& context = annotation::AnnoModify();
    // Judged by the first text alone. A text such as "COP+2500" selects item 2; an empty list or
    // another beginning selects item 0. The item numbers are those OnDragMessage uses for the
    // keywords T, C and B.
    std::wstring shown = context.texts.empty() ? std::wstring{} : context.texts.front();
    int item = 0;
    if (tarvo::BeginsWith(shown, L"TOP"))
        item = 1;
    else if (tarvo::BeginsWith(shown, L"COP"))
        item = 2;
    else if (tarvo::BeginsWith(shown, L"BOP"))
        item = 3;
    (void)host::Send(Item(ids::kElevationWord), host::msg::kComboSetCurSel,
                     static_cast<host::WParam>(item));
    (void)Item(ids::kElevationWord).Enable(true);
    // Choice and reference are set to the same item, so presetting the combo does not count as a
    // change of word in ValuesChanged.
    annotation::AnnoModify().elevWordChoice = item;
    annotation::AnnoModify().elevWordSel = item;
}

void CAnnoModify::ResetElevationWord()
{
    (void)host::Send(Item(ids::kElevationWord), host::msg::kComboSetCurSel, 0);
    (void)Item(ids::kElevationWord).Enable(false);
    annotation::AnnoModify().elevWordChoice = 0;
}

void CAnnoModify::SetMoveAlongRoute(int on)
{
    // Member, context and check box must agree: TakeControlValues reloads the member from the
    // control and copies it to the context, so a value set in only one of them would be lost at
    // the next reading.
    m_moveAlongRoute = on;
    annotation::AnnoModify().moveAlongRoute = on;
    (void)host::Send(Item(ids::kMoveAlongRoute), host::msg::kButtonSetCheck,
                     static_cast<host::WParam>(on));
}

// Needs the context loaded with the text, its part and the mode. While Dynamic runs, OnDragMessage
// does the work: it places the preview and, on acceptance, writes the moved text.
int CAnnoModify::RunMoveDrag()
{
    annotation::AnnoModifyContext& context = annotation::AnnoModify();
    std::unique_ptr<host::BlockReference> preview = MakeMovePreview(context);
    if (!preview)
        return -1;
    // Taken before release() hands the reference to the drag; afterwards the preview pointer is
    // empty and the block could not be found for erasing.
    const host::ObjectId block = preview->ReferencedBlockId();
    int result = -1;
    {
        CDrag drag;
        drag.Data().drag = &drag;
        (void)drag.Append(preview.release());
        // Locating parts is switched on only for moves along the route, where the located part
        // supplies a text to align to or a further target.
        if (context.moveAlongRoute != 0)
            drag.SetLocate(1, 0, nullptr, nullptr);
        drag.DistEnabled(0, 0.0, 0, 0.0, 0.0, 0, nullptr, 0);
        const std::wstring deleteText = tarvo::LoadText(tarvo::res::kAnnoDeleteOption);
        drag.AddOption(L"D", deleteText.c_str());
        // The word keywords are offered under the same condition that the option branch of
        // OnDragMessage tests, so an offered keyword is also acted on.
        if (context.elevWords && context.mode == 2) {
            drag.AddOption(L"T", L"TOP(T)");
            drag.AddOption(L"C", L"COP(C)");
            drag.AddOption(L"B", L"BOP(B)");
        }
        const std::wstring prompt = tarvo::LoadText(context.leader != 0 ? tarvo::res::kAnnoLeaderPlace
                                                                         : tarvo::res::kAnnoMovePlace);
        result = drag.Dynamic(this, prompt.c_str(), true, nullptr, 0.0, 1.0, 1.0, 1.0);
    }
    busy = 0;
    // A temporary reference that serves only to name the block to AnnoPlace_ErasePreviewBlock. It
    // comes after the inner scope, so the drag and its entities are gone before their block is
    // erased.
    const host::BlockReference finished(host::Point3d(0, 0, 0), block);
    AnnoPlace_ErasePreviewBlock(finished);
    return result;
}

// The context is filled step by step, so a false return can leave the new text id and text values
// in it; a caller must not take false to mean that the context is unchanged.
bool CAnnoModify::StartRotation(host::ObjectId entity, host::ObjectId part)
{
    annotation::AnnoModifyContext& context = annotation::AnnoModify();
    context.textId = entity;
    double rotation = 0.0;
    {
        auto text = host::OpenForRead<host::Text>(entity);
        if (!text)
            return false;
        context.textString = text->TextString();
        context.textHeight = text->Height();
        context.widthFactor = text->WidthFactor();
        rotation = text->RotationRad();
        context.textColor = text->ColorIndex();
        context.textLinetype = text->Linetype();
        context.textLineWeight = static_cast<int>(text->GetLineWeight());
        // The angle is carried by the preview reference, not by the text inside it. Keeping the
        // text's own rotation here as well would count the angle twice in the preview and again in
        // AcceptRotation.
        context.textRotation = 0.0;
    }
    context.partId = part;
    // The part must have root kind 1, 2 or 4 and a block name beginning with "RT"; this is checked
    // before the dialog's controls are changed. The angle then goes into the edit in degrees, so
    // π/4 shows as 45, and the drag reads it back from there at each move.
    int kind = -1;
    wchar_t name[260] = {};
    if (RootComn_GetBlockRootKind(part, kind) != 0 || (kind != 1 && kind != 2 && kind != 4) ||
        KxComn_GetIDByBlockName(part, name) != 0 || !tarvo::BeginsWith(name, L"RT"))
        return false;
    (void)Item(ids::kRotateValue)
        .SetText(host::Format(L"%.*g", 5, rotation * 180.0 / std::numbers::pi));
    context.isRtm = tarvo::BeginsWith(name, L"RTM");
    context.shape = 0;
    // Only kind 2 can have a shape other than 0. S041 is consulted when S016 is empty; "MARU"
    // gives 0 and everything else gives 1, including when both are empty.
    if (kind == 2) {
        std::wstring shape = CAttributeData().GetValueAttID(part, L"S016");
        if (shape.empty())
            shape = CAttributeData().GetValueAttID(part, L"S041");
        context.shape = shape == L"MARU" ? 0 : 1;
    }
    // Neutral values, so MakeMovePreview draws the text at its stored height and unrotated.
    context.blockRotation = 0.0;
    context.blockScale = 1.0;
    std::unique_ptr<host::BlockReference> preview = MakeMovePreview(context);
    if (!preview)
        return false;
    (void)preview->SetRotationRad(rotation);
    const host::ObjectId block = preview->ReferencedBlockId();
    (void)Item(ids::kRotateValue).Enable(true);
    // The angle control takes the place of the route check for the length of the drag;
    // PutAwayRotation swaps them back, as the cancel branch of OnDragMessage does in mode 4.
    ShowControl(*this, ids::kRotateValue, true);
    ShowControl(*this, ids::kMoveAlongRoute, false);
    {
        CDrag drag;
        drag.Data().drag = &drag;
        (void)drag.Append(preview.release());
        drag.DistEnabled(0, 0.0, 0, 0.0, 0.0, 0, nullptr, 0);
        const std::wstring prompt = tarvo::LoadText(tarvo::res::kAnnoRotatePrompt);
        busy = 1;
        (void)drag.Dynamic(this, prompt.c_str(), true, nullptr, 0.0, 1.0, 1.0, 1.0);
        busy = 0;
    }
    const host::BlockReference finished(host::Point3d(0, 0, 0), block);
    AnnoPlace_ErasePreviewBlock(finished);
    // True means that the drag was run, not that a rotation was accepted: the result of Dynamic is
    // dropped.
    return true;
}

void CAnnoModify::PutAwayRotation()
{
    (void)Item(ids::kRotateValue).Enable(false);
    ShowControl(*this, ids::kRotateValue, false);
    ShowControl(*this, ids::kMoveAlongRoute, true);
}

int CAnnoModify::AcceptRotation(const host::Point3d& at, double rotationRad)
{
    annotation::AnnoModifyContext& context = annotation::AnnoModify();
    host::Point3d insertion;
    if (auto reference = host::OpenForRead<host::BlockReference>(context.partId))
        insertion = reference->Position();
    // Turns the drawing point into one relative to the part's insertion point: (1200, 800) with
    // the part at (1000, 500) gives (200, 300). Z is passed on as it is.
    const host::Point3d inside(at.x - insertion.x, at.y - insertion.y, at.z);
    if (auto text = host::OpenForWrite<host::Text>(context.textId)) {
        (void)text->SetTextString(context.textString);
        (void)text->SetHorizontalMode(host::TextHorzMode::Center);
        (void)text->SetVerticalMode(RectangularRtmPart(context) ? host::TextVertMode::Middle
                                                                : host::TextVertMode::Base);
        (void)text->SetPosition(inside);
        (void)text->SetAlignmentPoint(inside);
        (void)text->SetRotationRad(rotationRad + context.textRotation);
    }
    // Rebuilds while the context still names the part, before ClearPartSelection gets the context.
    // The command queued in between starts the next rotation.
    RebuildAfterAnnotationMove(context.partId);
    host::UpdateDisplay();
    (void)ApiComn_sendCommand(L"KX_ANNO_ANMODROT", false, true, false);
    ClearPartSelection(context);
    return 0;
}

int CAnnoModify::AcceptMove(const host::Point3d& accepted, const host::ObjectIdList& located)
{
    // Reads the dialog once more, so that a check or value changed since the last mouse move
    // counts for the accepted point.
    TakeControlValues();
    annotation::AnnoModifyContext& context = annotation::AnnoModify();
    // The leader takes precedence over both ways of moving below; its drag starts from the
    // accepted point, and neither the move nor the rebuild here is run.
    if (context.leader != 0) {
        (void)RunLeaderDrag(context, accepted);
        return 0;
    }
    if (context.targets.size() < 2) {
        host::Point3d at = accepted;
        if (context.moveAlongRoute != 0) {
            // The last located part is the one to align to. If there is none, if it is the edited
            // part itself or if it has no text of this mode, the accepted point is placed along
            // the edited part's route instead.
            const host::ObjectId picked = located.empty() ? host::ObjectId{} : located.back();
            host::Point3d other;
            std::wstring text;
            double widthFactor = 1.0, height = 0.0;
            if (picked.IsNull() || picked == context.partId ||
                FindAnnoText(picked, context.mode, text, widthFactor, height, &other) != 0)
                (void)AlongRoutePosition(context, at, accepted, false);
            else
                (void)AlignToAnnotation(context, at, other, accepted);
        }
        (void)MoveAnnoText(context, at);
        RebuildAfterAnnotationMove(context.partId);
        ClearPartSelection(context);
    } else {
        // Each target gets its own position, worked out from the foot of the accepted point on
        // that target's axis. A target without a foot is skipped and its text stays unchanged.
        for (std::size_t i = 0; i < context.targets.size(); ++i) {
            host::Point3d first, second, foot;
            if (!FootOnAxis(context.targets[i], accepted, foot, &first, &second))
                continue;
            (void)CalcAnnoPosition(context, i, context.positions[i], foot, first, second);
            (void)UpdateTargetText(context, i);
        }
        // A separate pass, so that the parts are rebuilt only after the texts of all targets have
        // been updated.
        for (const host::ObjectId part : context.targets)
            RebuildAfterAnnotationMove(part);
    }
    host::UpdateDisplay();
    return 0;
}

void CAnnoModify::DeleteMovedTexts()
{
    annotation::AnnoModifyContext& context = annotation::AnnoModify();
    // Picked parts take precedence, and each one's text is looked up by the mode. The single text
    // in the context is erased only when nothing was picked.
    if (!context.pickedIds.empty()) {
        for (const host::ObjectId part : context.pickedIds)
            EraseTextAndRefresh(FindAnnoTextId(part, context.mode), part);
    } else if (!context.textId.IsNull() && !context.partId.IsNull()) {
        EraseTextAndRefresh(context.textId, context.partId);
    }
    host::UpdateDisplay();
    // The texts being dragged no longer exist, so an Escape is sent to the document to end the
    // drag.
    SendEscape();
}

host::LResult CAnnoModify::OnDragMessage(host::Message& m)
{
    // Handled before lParam is read, since this message needs no drag data.
    if (m.id == DRAGMSG_FOCUS) {
        TakeControlValues();
        return 0;
    }
    dragdata* drag = host::PointerFromParam<dragdata>(m.lParam);
    // Without drag data, accept and cancel answer 0 and the rest answer 1, the same values the
    // branches below give when they have nothing to do.
    if (drag == nullptr)
        return m.id == DRAGMSG_ACCEPT || m.id == DRAGMSG_CANCEL ? 0 : 1;
    annotation::AnnoModifyContext& context = annotation::AnnoModify();
    host::BlockReference* preview = MovePreviewOf(*drag);
    switch (m.id) {
        case DRAGMSG_MOVE: {
            if (preview == nullptr || context.mode == 5)
                return 1;
            if (context.mode == 4) {
                (void)preview->SetPosition(drag->point);
                // Read at each move, so a newly typed angle shows as soon as the cursor moves.
                // Whole turns are removed and the sign is kept: 450 becomes 90, -30 stays -30.
                const double degrees = host::WtoF(Item(ids::kRotateValue).Text());
                (void)preview->SetRotationRad(KxceComn_DegToRad(std::fmod(degrees, 360.0)));
                return 1;
            }
            host::Point3d at = drag->point;
            if (context.moveAlongRoute != 0)
                (void)AlongRoutePosition(context, at, drag->point, false);
            // The controls are read again only when the flag is set, which spares the preview text
            // a rebuild at each mouse move. The flag is cleared even if the values turn out to be
            // the same.
            if (context.modified != 0) {
                TakeControlValues();
                if (ValuesChanged(context))
                    (void)RefreshPreviewText(context, *preview);
                context.modified = 0;
            }
            (void)preview->SetPosition(at);
            if (context.moveAlongRoute != 0) {
                // AddAnnoTarget stands to the left of ||, so it is called for each part even when
                // an earlier one has already asked for a rebuild. With the operands swapped, later
                // parts would not be added.
                bool rebuild = false;
                if (!drag->locate.ids.empty())
                    rebuild = AddAnnoTarget(context, drag->locate.ids.back()) || rebuild;
                for (const host::ObjectId part : context.pickedIds)
                    rebuild = AddAnnoTarget(context, part) || rebuild;
                if (rebuild && BuildMultiPreview(context, *preview, at))
                    return 0;
            }
            return 1;
        }
        case DRAGMSG_ACCEPT:
            // Enter gives no point: the drag ends and the text stays where it is.
            if (drag->status == static_cast<int>(host::DragStatus::Null))
                return 0;
            if (context.mode == 4) {
                // Position and angle are taken from the preview, so the text ends up as it was
                // last shown; without a preview the drag point and angle 0 are used.
                const host::Point3d at = preview != nullptr ? preview->Position() : drag->point;
                const double rotation = preview != nullptr ? preview->RotationRad() : 0.0;
                return AcceptRotation(at, rotation);
            }
            if (context.mode < 1 || context.mode > 3)
                return 0;
            return AcceptMove(drag->point, drag->locate.ids);
        // 0 lets the drag take the located part, 1 refuses it.
        case DRAGMSG_LOCATE: return IsRoutePiece(drag->locate.id) ? 0 : 1;
        case DRAGMSG_CANCEL:
            busy = 0;
            if (context.mode == 4)
                PutAwayRotation();
            return 0;
        case DRAGMSG_OPTION: {
            const std::wstring keyword = host::ToUpperWide(drag->optionKeyword);
            if (keyword == L"D") {
                DeleteMovedTexts();
            } else if (context.elevWords && context.mode == 2 &&
                       (keyword == L"T" || keyword == L"C" || keyword == L"B")) {
                // The combo has to be set along with the context, because the next move reads the
                // combo again through TakeControlValues. elevWordSel is left alone: with T typed
                // while it is 0, choice 1 differs from it, and the preview text is refreshed.
                const int item = keyword == L"T" ? 1 : keyword == L"C" ? 2 : 3;
                (void)host::Send(Item(ids::kElevationWord), host::msg::kComboSetCurSel,
                                 static_cast<host::WParam>(item));
                (void)Item(ids::kElevationWord).Enable(true);
                context.elevWordChoice = item;
                context.modified = 1;
            }
            return 1;
        }
        case DRAGMSG_WINMSG:
            // The Delete key is sent on as the keyword D, so key and keyword both end in
            // DeleteMovedTexts through the option branch.
            if (drag->message != nullptr && drag->message->id == host::msg::kKeyDown &&
                drag->message->wParam == kDeleteKey)
                (void)ApiComn_sendCommand(L"D", false, true, false);
            return 0;
        default: return 1;
    }
}
