/*
 * Takes the conversion's RBR parts one by one, snapshots each plan part, chooses a drawing variant
 * from the view direction and builds a block reference from the main plug-in's parametric block or
 * from the library drawing. The reference is rotated in the plan, turned out of it, added to model
 * space, styled, given the part's records and lifted. When no reference can be built or added, a
 * copy of the part's own block takes its place. Both ways end in Record, which pairs plan part and
 * symbol for the rest of the conversion.
 */
#include "AddIn/KXIsoPipe/symbols/rbr_symbols.h"

#include "AddIn/KXIsoPipe/convert/conversion_ids.h"
#include "AddIn/KXIsoPipe/settings/iso_files.h"
#include "AddIn/KXIsoPipe/shared/entity_style.h"
#include "AddIn/KXIsoPipe/shared/iso_view.h"
#include "AddIn/KXIsoPipe/shared/part_block_copy.h"
#include "AddIn/KXIsoPipe/symbols/iso_records.h"
#include "AddIn/KXIsoPipe/symbols/part_symbols.h"
#include "AddIn/shared/main_plugin_binder.h"
#include "AddIn/shared/main_plugin_exports.h"
#include "hostutil/blocks_core.h"
#include "hostutil/entities.h"
#include "kxcomn/data/attribute_data.h"
#include "kxcomn/data/part_blocks.h"

#include "host/base/format.h"
#include "host/base/numbers.h"
#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entities/block_reference.h"
#include "host/db/open.h"
#include "host/db/symbol_table.h"
#include "host/editor/sysvars.h"
#include "host/geom/matrix.h"

#include <algorithm>
#include <cmath>

namespace kxisopipe {

namespace {

// Both indexes count from 0: the view needs six fields in KX_LINK, the scale field eleven.
constexpr std::size_t kRbrViewField = 5;
constexpr std::size_t kRbrScaleField = 10;

// A snapshot of the plan part, so later steps need not keep its reference open. Only PlaceFallback
// uses scale and keepsScale; a symbol built from a drawing takes neither.
struct RbrPart {
    host::ObjectId id;
    EntityStyle style;
    std::wstring view;       // vv
    bool keepsScale = true;  // field 10 absent or 0
    std::wstring partName;
    double height = 0;
    host::Point3d position;
    double rotationRad = 0;
    host::Scale3d scale;
};

std::optional<RbrPart> RbrPartOf(host::ObjectId id)
{
    RbrPart part;
    part.id = id;
    {
        auto reference = host::OpenForRead<host::BlockReference>(id);
        if (!reference)
            return std::nullopt;
        part.style = EntityStyleOf(*reference);
        part.position = reference->Position();
        part.rotationRad = reference->RotationRad();
        part.scale = reference->ScaleFactors();
    }
    const host::StringList link = LinkFields(id);
    if (link.size() > kRbrViewField)
        part.view = link[kRbrViewField];
    part.keepsScale = link.size() <= kRbrScaleField || host::WtoI(link[kRbrScaleField]) == 0;
    wchar_t name[260] = {};
    (void)KxComn_GetIDByBlockName(id, name);
    part.partName = name;
    CAttributeData attributes;
    part.height = host::WtoF(attributes.GetValueAttID(id, L"S401"));
    return part;
}

// The two symbol lists grow together, so the same index gives a plan part in symbolSrcIds and its
// symbol in symbolIsoIds.
void Record(host::ObjectId source, host::ObjectId symbol)
{
    ConversionIds& ids = Conversion();
    ids.symbolSrcIds.push_back(source);
    ids.symbolIsoIds.push_back(symbol);
    ids.isoObjIds.push_back(symbol);
}

void PlaceFallback(const RbrPart& part)
{
    // When the block cannot be copied the part gets no symbol and no entry in the lists.
    host::ObjectId copy;
    if (!DuplicatePartBlock(part.id, copy))
        return;
    MoveEntityZ(copy, part.height);
    CopyIsoRecords(part.id, copy);
    Record(part.id, copy);
    if (part.keepsScale)
        if (auto reference = host::OpenForWrite<host::BlockReference>(copy))
            (void)reference->SetScaleFactors(part.scale);
}

// The turn out of the plan by the part's view code n.
std::optional<host::Matrix3d> RbrTurn(const RbrPart& part, bool se, const std::wstring& variant)
{
    const int n = host::WtoI(part.view);
    const double rho = part.rotationRad;
    // Both axes lie in the plan: along follows the part's rotation, across is 90 degrees further.
    // At rotation 0 they are (1,0,0) and (0,1,0), and view 03 turns by -90 degrees about the
    // second.
    const host::Vector3d along{std::cos(rho), std::sin(rho), 0};
    const host::Vector3d across{std::cos(rho + M_PI / 2), std::sin(rho + M_PI / 2), 0};
    if (se)
        return host::Matrix3d::Rotation(M_PI / 2, along, part.position);
    // Views 01 and 02 leave the plan only in variant 05. At an apparent angle of 90 the variant is
    // the view itself, and the symbol stays flat.
    if (variant == L"05" && (n == 1 || n == 2))
        return host::Matrix3d::Rotation(n == 1 ? M_PI / 2 : -M_PI / 2, along, part.position);
    if (n == 3 || n == 4)
        return host::Matrix3d::Rotation(n == 3 ? -M_PI / 2 : M_PI / 2, across, part.position);
    return std::nullopt;
}

// A part without a drawing of its own whose name is a bare code beginning "P" is a parametric
// part: the main plug-in draws it from its parameter table.
bool IsParametricPart(const std::wstring& path, std::wstring name)
{
    const std::wstring figure = path.substr(0, path.rfind(L'.')) + L".kxf";
    // A drawing under either extension, .dxf or .kxf, rules the parametric build out.
    if (KXComn_DxfOrKxfFileExistOrNot(path.c_str(), figure.c_str()) != 0)
        return false;
    std::replace(name.begin(), name.end(), L'\\', L'/');
    return name.find(L'/') == std::wstring::npos && name.starts_with(L'P');
}

// A reference at the point to the block the main plug-in builds from the part's parameter
// table; null when it builds none with entities on layer "0" (the empty block is erased).
std::unique_ptr<host::BlockReference> ParametricReference(host::ObjectId part, int view,
                                                          const host::Point3d& at)
{
    const std::optional<std::wstring> name = hostutil::FreeBlockName(L"ISO", 4);
    if (!name)
        return nullptr;
    // The result of the call is ignored, and a missing export is no error here: the layer test
    // below decides whether a usable block came of it.
    if (const auto make =
            kxaddin::MainExportAs<kxaddin::exports::MakePartsVariableFn>(L"_stMakePartsVariable"))
        (void)make(part, name->c_str(), view);
    if (!BlockHasLayerEntity(*name, L"0"))
        return nullptr;
    host::Database* db = host::WorkingDatabase();
    host::ObjectId block;
    if (auto table = db->OpenForRead<host::BlockTable>(db->BlockTableId()))
        if (auto found = table->GetId(*name))
            block = *found;
    if (block.IsNull())
        return nullptr;
    auto reference = std::make_unique<host::BlockReference>(at, block);
    (void)reference->SetLinetype(L"CONTINUOUS");
    return reference;
}

// Builds the symbol's reference from the drawing, read again the other way when nothing of it
// lies on layer "0"; null when the drawing gives none.
std::unique_ptr<host::BlockReference> DrawingReference(const std::wstring& path,
                                                       const host::Point3d& at, int firstMode)
{
    // Starting at 0 allows a second reading in mode 1; starting at 1 reads once. The layer test
    // applies to mode 0 alone, so whatever block reference mode 1 gives is accepted.
    for (int mode = firstMode; mode <= 1; ++mode) {
        host::Entity* made = nullptr;
        if (KxComn_makeDxfEntity(&made, path.c_str(), L"ISO", at, false, mode) != 0) {
            delete made;
            return nullptr;
        }
        std::unique_ptr<host::Entity> entity(made);
        auto* reference = host::Cast<host::BlockReference>(entity.get());
        if (reference == nullptr)
            return nullptr;
        std::wstring blockName;
        if (auto block = host::OpenForRead<host::BlockRecord>(reference->BlockRecordId()))
            blockName = block->Name();
        if (mode == 0 && !BlockHasLayerEntity(blockName, L"0"))
            continue;
        (void)entity.release();
        // Both pointers name one object, so entity had to let go of it first or it would be
        // deleted twice.
        return std::unique_ptr<host::BlockReference>(reference);
    }
    return nullptr;
}

std::unique_ptr<host::BlockReference> RbrReference(const RbrPart& part, const std::wstring& path,
                                                   const std::wstring& name,
                                                   const std::wstring& variant)
{
    if (!IsParametricPart(path, name))
        return DrawingReference(path, part.position, 0);
    if (auto reference = ParametricReference(part.id, host::WtoI(variant), part.position))
        return reference;
    // The rebuild of a block with nothing on layer "0" reads the drawing the other way.
    return DrawingReference(path, part.position, 1);
}

void PlaceRbrSymbol(host::ObjectId id, const std::wstring& folder)
{
    const std::optional<RbrPart> part = RbrPartOf(id);
    if (!part)
        return;
    // A view direction of (1,1,1) adds 45 degrees and (-1,1,1) takes 45 away. A part at 45 degrees
    // seen from (1,1,1) appears at 90 and keeps its own view; one at 225 gives 270, which folds to
    // 90 as well, since opposite directions look alike.
    const host::Point3d direction = host::GetVarPoint(L"VIEWDIR");
    int apparent = static_cast<int>(ApiComn_ConvToAngle(part->rotationRad)) +
                   static_cast<int>(45 * direction.x * direction.y * direction.z);
    if (apparent >= 180)
        apparent -= 180;
    std::wstring variant = RbrVariant(apparent, part->view);
    CAttributeData attributes;
    const std::wstring name = attributes.GetValueAttID(id, L"SDNM");
    if (name.empty()) {
        PlaceFallback(*part);
        return;
    }
    const std::size_t slash = name.rfind(L'/');
    // Only the text after the last slash counts, so a folder beginning with SE does not make an SE
    // part. Views 01 and 02 then override the variant chosen from the angle.
    const bool se = name.substr(slash == std::wstring::npos ? 0 : slash + 1).starts_with(L"SE");
    if (se && part->view == L"01")
        variant = L"05";
    else if (se && part->view == L"02")
        variant = L"06";
    // Nothing is put between folder and name, so the folder must bring its own separator. SDNM
    // "ELB", SSP1 "50x80" and variant 05 give "ELB80x50-05.dxf".
    const std::wstring path =
        host::Format(L"%s%s%s-%s.dxf", folder, name,
                     RbrSizeText(attributes.GetValueAttID(id, L"SSP1")), variant);
    auto reference = RbrReference(*part, path, name, variant);
    if (!reference) {
        PlaceFallback(*part);
        return;
    }
    (void)reference->SetRotationRad(part->rotationRad);
    // The plan rotation comes first because the turn's axes are computed for the part already
    // rotated.
    if (const auto turn = RbrTurn(*part, se, variant))
        (void)reference->TransformBy(*turn);
    host::ObjectId symbol;
    // On failure the unique_ptr still owns the reference and frees it; ownership is released only
    // after success.
    if (KxComn_addEntity(reference.get(), &symbol) != 0) {
        PlaceFallback(*part);
        return;
    }
    (void)reference.release();  // the drawing has it
    if (auto placed = host::OpenForWrite<host::BlockReference>(symbol)) {
        (void)placed->SetLayer(part->style.layer);
        (void)placed->SetLinetype(part->style.linetype);
        (void)placed->SetLineWeight(part->style.lineWeight);
        (void)placed->SetColorIndex(part->style.colorIndex);
    }
    CopyIsoRecords(id, symbol);
    // The lift follows the turn, whose axis runs through the plan position; lifted earlier, the
    // symbol would swing away from its place.
    MoveEntityZ(symbol, part->height);
    SetElementRecord(symbol, part->partName);
    Record(id, symbol);
}

}  // namespace

// View "01" at 0 degrees gives "05", at 90 it stays "01"; "06" stays "06" at any angle.
std::wstring RbrVariant(int apparentDegrees, const std::wstring& view)
{
    if (apparentDegrees == 90 || view == L"05" || view == L"06")
        return view;
    return L"05";
}

// The sides are compared as numbers: "50x80" becomes "80x50", while "100x80" stays, though as text
// "100" sorts before "80". A size without an x, or with two, comes back unchanged.
std::wstring RbrSizeText(const std::wstring& size)
{
    const std::size_t x = size.find(L'x');
    if (x == std::wstring::npos || size.find(L'x', x + 1) != std::wstring::npos)
        return size;
    const std::wstring first = size.substr(0, x);
    const std::wstring second = size.substr(x + 1);
    if (host::WtoF(first) < host::WtoF(second))
        return host::Format(L"%sx%s", second, first);
    return size;
}

void PlaceRbrSymbols()
{
    const std::wstring folder = RoutePartsFolder();
    if (folder.empty())
        return;
    // The loop runs over a copy, so it does not depend on rbrIds staying unchanged while symbols
    // are placed.
    const host::ObjectIdList parts = Conversion().rbrIds;
    for (host::ObjectId id : parts)
        PlaceRbrSymbol(id, folder);
}

}  // namespace kxisopipe
