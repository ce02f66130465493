/*
 * Replaces chosen elbows and bends by their reversed symbols, and passes chosen route pieces to
 * the size and height text. ChosenFittings feeds both commands. The reversal first reads the
 * fitting's records and placement, asks ReversedSymbol for variant and rotation and ReversalTilt
 * for the isometric tilt, and only then builds and adds the new symbol. Records are written after
 * the add because they are addressed by the new id. The old fitting must stay until that is done,
 * since its line properties are read last.
 */
#include "AddIn/KXIsoPipe/sheet/symbol_reversal.h"

#include "AddIn/KXIsoPipe/app/iso_texts.h"
#include "AddIn/KXIsoPipe/commands/creation_commands.h"
#include "AddIn/KXIsoPipe/convert/size_height_text.h"
#include "AddIn/KXIsoPipe/settings/iso_files.h"
#include "AddIn/KXIsoPipe/shared/attribute_value.h"
#include "AddIn/KXIsoPipe/shared/part_kind.h"
#include "AddIn/KXIsoPipe/sheet/sign_45.h"
#include "AddIn/KXIsoPipe/sheet/symbol_reversal_rules.h"
#include "AddIn/KXIsoPipe/symbols/iso_records.h"
#include "AddIn/KXIsoPipe/symbols/part_symbols.h"
#include "hostutil/entities.h"
#include "hostutil/xdata.h"
#include "kxcomn/data/part_blocks.h"
#include "kxcomn/data/route/link_kinds.h"
#include "kxcomn/data/route/part_properties.h"
#include "kxcomn/data/route/route_upkeep.h"
#include "kxcomn/data/route_block_display.h"

#include "host/base/format.h"
#include "host/base/numbers.h"
#include "host/db/entities/block_reference.h"
#include "host/db/open.h"
#include "host/editor/command_line.h"
#include "host/editor/selection.h"
#include "host/geom/matrix.h"

#include <cmath>
#include <numbers>

namespace kxisopipe {

namespace {

constexpr int kElbowKind = 2;
constexpr int kSlopedElbowKind = 5;
constexpr int kBendKind = 10;
constexpr int kNinetyBendKind = 11;
// Zero-based positions in the split KX_LINK record. Records can be shorter, so each use is
// preceded by a size check.
constexpr std::size_t kLinkViewField = 5;
constexpr std::size_t kLinkLinetypeField = 6;
constexpr std::size_t kLinkWeightField = 7;

// The chosen route fittings; nothing on a cancel, an empty or a failed choice (reported).
host::ObjectIdList ChosenFittings()
{
    host::SelectionSetName set{};
    const host::Status status =
        host::SelectionGet(L"", nullptr, nullptr, &IsoFilter(), set, nullptr);
    if (status == host::Status::Cancel)
        return {};
    if (status != host::Status::Normal) {
        host::Print(IsoText(text::kNothingOrError));
        return {};
    }
    const host::ObjectIdList chosen = host::SelectionSet(set).Ids();
    if (chosen.empty())
        host::Print(IsoText(text::kNothing));
    host::ObjectIdList fittings;
    for (host::ObjectId id : chosen) {
        // The return code is ignored; the starting -1 keeps out an entity for which the call sets
        // nothing.
        int kind = -1;
        (void)RootComn_GetBlockRootKind(id, kind);
        if (kind == 1)
            fittings.push_back(id);
    }
    return fittings;
}

std::wstring SymbolDrawing(host::ObjectId fitting, int variant)
{
    const std::wstring folder = RoutePartsFolder();
    if (folder.empty())
        return {};
    // Nothing is put between folder and name, so the folder has to bring its own separator.
    // Variant 2 ends the path in "-02.dxf"; an empty path tells the caller that there is no
    // folder.
    return host::Format(L"%s%s-%02d.dxf", folder, PartAttribute(fitting, L"SSNM"), variant);
}

}  // namespace

// Every return of false comes before or at the add, so a failure leaves no half-made symbol
// behind. After the add the results of the record writes are ignored and the answer is true.
bool IsoPipe_ReversePartSymbol(host::ObjectId fitting)
{
    const std::wstring partName = PartNameOf(fitting);
    SymbolFacing facing;
    int kind = PartKindOfName(partName);
    // A 45-degree elbow is handled as a bend from here on, which gives it the 135-degree turn in
    // the plan and the 45-degree correction in isometric views.
    if (kind == kElbowKind && IsoPipe_Is45Piece(fitting))
        kind = kBendKind;
    facing.bend45 = kind == kBendKind;
    host::StringList link = LinkFields(fitting);
    host::StringList attributes;
    // Both records go onto the replacement, so a fitting lacking either is refused before anything
    // is made.
    if (link.empty() ||
        ApiComn_extractAttributesArrayID(fitting, L"KX_ATTR", &attributes, false) != 0)
        return false;
    host::StringList isometric;
    if (ApiComn_extractAttributesArrayID(fitting, L"KX_ISOMETRIC", &isometric, false) == 0 &&
        !isometric.empty()) {
        // "13|90.00|1" gives view code 13, angle 90 and flag 1; fields that are absent count as 0.
        const host::StringList fields = host::Split(isometric.front(), L"|");
        facing.isometric = true;
        facing.viewCode = fields.empty() ? 0 : host::WtoI(fields[0]);
        facing.angle = fields.size() > 1 ? host::WtoF(fields[1]) : 0;
        facing.flag = fields.size() > 2 ? host::WtoI(fields[2]) : 0;
    } else if (link.size() > kLinkViewField) {
        facing.viewCode = host::WtoI(link[kLinkViewField]);
    }
    host::Point3d insertion;
    host::Scale3d scale;
    {
        auto reference = host::OpenForRead<host::BlockReference>(fitting);
        if (!reference)
            return false;
        insertion = reference->Position();
        scale = reference->ScaleFactors();
        // An isometric fitting keeps the angle from its record; only a plain one is measured from
        // its reference.
        if (!facing.isometric)
            facing.angle = ApiComn_ConvToAngle(reference->RotationRad());
    }
    const Reversal reversal = ReversedSymbol(facing);
    const std::wstring path = SymbolDrawing(fitting, reversal.variant);
    if (path.empty())
        return false;
    std::unique_ptr<host::Entity> made;
    // Mode 0 lets the maker swap the path for another drawing of the part, keeping the variant
    // suffix.
    if (MakePartEntityFromDxf(fitting, made, path, L"ISO", insertion, false, 0) != 0 || !made)
        return false;
    auto* symbol = host::Cast<host::BlockReference>(made.get());
    if (symbol == nullptr)
        return false;
    (void)symbol->SetRotationRad(ApiComn_ConvToRadian(reversal.rotation));
    (void)symbol->SetScaleFactors(scale);
    // The tilt comes after rotation and scale, as it turns the finished symbol as a whole. Its
    // axis passes through the insertion point, which therefore stays where it was.
    if (facing.isometric) {
        const Tilt tilt = ReversalTilt(facing.viewCode, facing.angle, facing.flag);
        (void)symbol->TransformBy(
            host::Matrix3d::Rotation(tilt.angle * std::numbers::pi / 180, tilt.axis, insertion));
    }
    host::ObjectId added;
    // The pointer is released only after a successful add; a refused symbol is still owned by made
    // and is deleted on return.
    if (KxComn_addEntity(made.get(), &added) != 0)
        return false;
    (void)made.release();  // the drawing has it
    SetElementRecord(added, partName);

    // A later reversal of a plain symbol reads this field as its view code, and so finds the way
    // back: view 1 at 30 degrees becomes variant 2 at 120, and that becomes variant 1 at 30 again.
    if (link.size() > kLinkViewField)
        link[kLinkViewField] = host::Format(L"%02d", reversal.variant);
    const host::StringList linkRecord{JoinedFields(link)};
    (void)ApiComn_appendAttributesArray(added, L"KX_LINK", &linkRecord, false);
    const host::StringList attributeRecord(attributes.begin(), attributes.end());
    (void)ApiComn_appendAttributesArray(added, L"KX_ATTR", &attributeRecord, false);
    // View code and angle stay as they were and only the flag changes over: "5|90.00|0" becomes
    // "5|90.00|1", and any non-zero flag becomes 0.
    if (facing.isometric) {
        const host::StringList record{
            host::Format(L"%d|%.2f|%d", facing.viewCode, facing.angle, facing.flag == 0 ? 1 : 0)};
        (void)ApiComn_appendAttributesArray(added, L"KX_ISOMETRIC", &record, false);
    }
    std::wstring layer, linetype;
    int weight = -1, colour = 256;
    // Layer and colour come from the old fitting, but linetype and weight from KX_LINK when the
    // record reaches field 7. If the line information cannot be read, the symbol keeps the
    // properties it was made with and the reversal still counts as done.
    if (RootComn_GetRootLineInfo(fitting, nullptr, layer, linetype, weight, colour) == 0) {
        if (link.size() > kLinkWeightField) {
            linetype = link[kLinkLinetypeField];
            weight = host::WtoI(link[kLinkWeightField]);
        }
        KxComn_ExChangeProperties(added, layer.c_str(), linetype.c_str(), weight, colour, 0, 0);
    }
    return true;
}

void PipeNoteCommand()
{
    for (host::ObjectId id : ChosenFittings()) {
        const int kind = PartKindOfName(PartNameOf(id));
        if (kind == kRoutePieceKind || kind == kVerticalPieceKind)
            DrawSizeHeightText(id);
    }
}

void PartsReverseCommand()
{
    for (host::ObjectId id : ChosenFittings()) {
        const int kind = PartKindOfName(PartNameOf(id));
        if (kind != kElbowKind && kind != kSlopedElbowKind && kind != kBendKind &&
            kind != kNinetyBendKind)
            continue;
        // Erased only on success, so a fitting that cannot be reversed stays in the drawing. The
        // list of ids was complete before the loop, so new symbols are not visited and turned
        // back.
        if (IsoPipe_ReversePartSymbol(id))
            (void)RuleComn_eraseAll(id);
    }
}

}  // namespace kxisopipe
