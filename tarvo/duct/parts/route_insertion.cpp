// The variable part cut into picked duct routes: picks, block, reference, records, groups and the
// rebuild of the picked pieces; and the part-code services of the insertion.
#include "tarvo/duct/parts/route_insertion.h"

#include "hostutil/blocks.h"
#include "hostutil/entities.h"
#include "hostutil/xdata.h"
#include "kxcomn/data/attribute_data.h"
#include "kxcomn/data/part_blocks.h"
#include "kxcomn/data/route/link_kinds.h"
#include "kxcomn/data/route/part_groups.h"
#include "kxcomn/data/route/part_properties.h"
#include "kxcomn/data/route/route_connection_queries.h"
#include "kxcomn/data/route/route_replacement.h"
#include "kxcomn/data/route_block_display.h"
#include "tarvo/annotation/part_picks.h"
#include "tarvo/common/resources.h"
#include "tarvo/common/change_queue_3d.h"
#include "tarvo/common/routines/document_focus.h"
#include "tarvo/duct/core/attr_items.h"
#include "tarvo/duct/core/attr_setters.h"
#include "tarvo/duct/core/para_record.h"
#include "tarvo/duct/core/part_classification.h"
#include "tarvo/duct/params/fitting_kind.h"
#include "tarvo/duct/parts/duct_part_state.h"
#include "tarvo/duct/parts/fitting_block.h"
#include "tarvo/duct/parts/insertion_geometry.h"
#include "tarvo/duct/parts/para_strings.h"
#include "tarvo/duct/parts/size_rules.h"
#include "tarvo/duct/piece/piece_rebuild.h"
#include "tarvo/duct/state/duct_palette_state.h"
#include "tarvo/common/routines/route_group_merge.h"

#include "host/base/format.h"
#include "host/base/numbers.h"
#include "host/base/text.h"
#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entities/block_reference.h"
#include "host/db/open.h"
#include "host/db/symbol_table.h"
#include "host/editor/redraw.h"
#include "host/geom/matrix.h"
#include "host/editor/command_line.h"

#include <array>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace tarvo::duct {
namespace {

// Cuts a variable fitting into duct routes that the user picks. InsertPicked drives the steps: it
// collects the pieces, finds the junction and angles, writes the measured sizes, builds a block,
// places a reference to it, writes its records, and finally joins the groups and rebuilds the
// picked pieces. The code, arm count, shape and table path come from the shared part state, which
// must be filled beforehand. A failure before the reference is placed takes the highlight off the
// picks and leaves the routes as they were.
constexpr int kInsertionPicked = 5100;
constexpr int kEmptyInput = 5000;
constexpr int kCancelled = -5002;
constexpr int kDuctRoute = 2;
constexpr int kBlockCounterWidth = 4;

struct PrefixRow {
    const wchar_t* prefix;
    // The list only refers to its array. That array lives as long as the row because the rows are
    // constants initialised in place; a row filled from a temporary list would be left dangling.
    std::initializer_list<std::wstring_view> codes;
};

// A code found in no row keeps the plain "RB" that DuctParts_GetSymbolBlockPrefix starts with.
const PrefixRow kPrefixes[] = {
    {L"RBT", {L"LJD140", L"LJD14A", L"LJD150", L"LJD151", L"LJD440"}},
    {L"RBTH", {L"LJD141"}},
    {L"RBTD", {L"LJD461"}},
    {L"RBC", {L"LJD170"}},
    {L"RBV", {L"LJD111", L"LJD411"}},
    {L"RBL",
     {L"LJD120", L"LJD420", L"LJD421", L"LJD121", L"LJD12B", L"LJD126", L"LMJD12A", L"LMJD12D",
      L"LJD127", L"LJD121K", L"LJD12BK", L"LJD127K", L"LJD120T"}},
    {L"RBMS", {L"LJD112", L"LJD11E"}},
    {L"RBHP", {L"LJD110", L"LJD410"}},
};

struct StraightRow {
    // Index into the size table counted from 0, so 4 means its fifth row; the length is in that
    // row's second column.
    std::size_t row;
    std::initializer_list<std::wstring_view> codes;
};

// Codes of no row (elbows, tees, crosses, the F-series, ...) have no straight part.
const StraightRow kStraightRows[] = {
    {4, {L"LJD111", L"LJD410"}},
    {5, {L"LJD11A", L"LJD11B", L"LJD116", L"LJD117", L"LJD118", L"LJD411", L"LMDP001",
         L"LMDP011"}},
    {6, {L"LJD110", L"LJD11T", L"LJD113"}},
    {9, {L"LJD112"}},
    {12, {L"LJD11C"}},
    {2, {L"LMDP001S", L"LMDP011S"}},
};

void UnhighlightPicks(const std::vector<InsertionPiece>& pieces)
{
    for (const InsertionPiece& piece : pieces)
        (void)host::Redraw(piece.id, static_cast<int>(host::RedrawMode::Unhighlight));
}

// The piece's shape: "MARU" round (0), "KAKU" rectangular (1), else -1 (no duct piece).
int PickedPieceShape(host::ObjectId piece)
{
    // S041 is asked only when S016 is empty; an S016 with some other word gives -1 at once. Letter
    // case does not matter here.
    std::wstring shape;
    DuctCore_GetAttrValue(piece, L"S016", shape);
    if (shape.empty())
        DuctCore_GetAttrValue(piece, L"S041", shape);
    if (host::EqualCaseless(shape, L"MARU"))
        return 0;
    if (host::EqualCaseless(shape, L"KAKU"))
        return 1;
    return -1;
}

// Decides whether a picked entity may become the piece at this index. It has to be a duct route
// piece that is unnamed or named with a leading "RT", and its shape must suit the part.
bool AcceptsPick(host::ObjectId picked, std::size_t index, const DuctPartState& state)
{
    const std::wstring name = PartNameOf(picked);
    if (!name.empty() && !host::StartsWithCaseless(name, L"RT"))
        return false;
    int kind = -1;
    if (RootComn_GetBlockRootKind(picked, kind) != 0 || kind != kDuctRoute)
        return false;
    const int shape = PickedPieceShape(picked);
    if (shape < 0)
        return false;
    // These two codes join different shapes: the first piece has the part's shape and later ones
    // the other. With shapeFlag 1 the first pick must be rectangular and the second round. For
    // other codes the pieces all share the part's shape.
    const bool otherShape =
        index > 0 && (state.programCode == L"LJD111" || state.programCode == L"LJD411");
    return otherShape ? shape != state.shapeFlag : shape == state.shapeFlag;
}

std::vector<InsertionPiece> PickPieces(const DuctPartState& state)
{
    std::vector<InsertionPiece> pieces;
    const std::size_t wanted = static_cast<std::size_t>(state.armCount);
    while (pieces.size() < wanted) {
        const std::wstring prompt =
            host::Format(LoadText(res::kPickDuctRouteFormat), static_cast<int>(pieces.size() + 1));
        host::ObjectId picked;
        host::Point3d at;
        const int result = PickEntityWithPrompt(picked, at, prompt.c_str());
        // Ends the picking but keeps what was accepted. With three arms and two pieces picked, the
        // insertion goes on with those two.
        if (result == kEmptyInput || result == kCancelled)
            break;
        // Other results ask again under the same number.
        if (result != kInsertionPicked)
            continue;
        InsertionPiece piece{picked, {}, {}};
        // The index is the count of accepted pieces, so a refused pick does not use up a number.
        // The end points are read only after the pick passes, and a piece without them is refused
        // as well.
        if (!AcceptsPick(picked, pieces.size(), state) ||
            GetPartEndPoints(picked, piece.first, piece.second) != 0) {
            (void)host::Redraw(picked, static_cast<int>(host::RedrawMode::Unhighlight));
            continue;
        }
        pieces.push_back(piece);
    }
    return pieces;
}

void GiveLineStyle(host::BlockReference& reference, host::ObjectId piece)
{
    std::wstring layer;
    std::wstring linetype;
    int lineWeight = 0;
    int colour = 0;
    // When the line data cannot be read, the reference keeps the properties it was created with.
    if (RootComn_GetRootLineInfo(piece, nullptr, layer, linetype, lineWeight, colour) != 0)
        return;
    (void)reference.SetLineWeight(static_cast<host::LineWeight>(lineWeight));
    (void)reference.SetLinetype(linetype);
    (void)reference.SetColorIndex(colour);
    (void)reference.SetLayer(layer);
}

// The reference at the junction turned by the insertion angle, as whole degrees.
host::ObjectId PlaceReference(const std::wstring& blockName, const host::Point3d& junction,
                              double insertionDeg, host::ObjectId piece0)
{
    host::BlockReference* made = nullptr;
    // Created at the origin with no rotation and scale 1, so the transform below alone decides
    // where it stands.
    if (ApiComn_CreateInsert(&made, blockName.c_str(), host::Point3d(0, 0, 0), 0.0, 1.0, 1.0,
                             1.0) != 0 ||
        made == nullptr)
        return {};
    std::unique_ptr<host::BlockReference> reference(made);
    const host::Matrix3d turn = host::Matrix3d::Rotation(ApiComn_ConvToRadian(insertionDeg),
                                                         host::Vector3d(0, 0, 1),
                                                         host::Point3d(0, 0, 0));
    // In move * turn the rotation acts first, about the origin, and the shift follows. The other
    // way round the junction itself would swing: (100, 0) with 90 degrees would end up at (0,
    // 100).
    const host::Matrix3d move =
        host::Matrix3d::Translation(junction - host::Point3d(0, 0, 0));
    (void)reference->TransformBy(move * turn);
    GiveLineStyle(*reference, piece0);
    host::ObjectId id;
    // Ownership passes to the database only when the entity is added. Releasing the pointer
    // earlier would leak the reference on failure, and keeping it afterwards would delete an
    // object that the database holds.
    if (KxComn_addEntity(reference.get(), &id) != 0)
        return {};  // not placed: still ours
    (void)reference.release();
    KxComn_ExChangeProperties(id, 0);
    return id;
}

// Builds the fitting's attribute record from the part table, then overwrites some items with the
// first picked piece's values, so the fitting carries on that route's data. If the table cannot be
// read, the part stays in place without this record.
void WriteAttributeRecord(host::ObjectId part, const std::wstring& partTablePath,
                          host::ObjectId piece0)
{
    CAttributeData attributes;
    attributes.m_dScale = 1.0;
    if (attributes.ReadData2(partTablePath, 0) != 0)
        return;
    // Filled by WriteData and handed to WriteDataFree on both ways out from here. The list
    // reference below points into it, so it must not be used after that call.
    kxcomn::StringListArray lists;
    (void)attributes.WriteData(attributes.m_attTable, lists);
    if (lists.empty() || lists.front() == nullptr || lists.front()->empty()) {
        // A table without records gives the part no KX_ATTR.
        attributes.WriteDataFree(lists);
        return;
    }
    host::StringList& list = *lists.front();
    const auto take = [&](const wchar_t* id) {
        std::wstring value;
        DuctCore_GetAttrValue(piece0, id, value);
        return value;
    };
    // Items are addressed by id plus a bar, such as "S501|".
    for (const wchar_t* id : {L"S501", L"S303", L"S401"})
        (void)attributes.SetAtAtt(&list, std::wstring(id) + L"|", take(id));
    DuctCore_SetAttrSELV(list, take(L"SELV"));
    DuctCore_SetAttrSFLN(list, take(L"SFLN"));
    DuctCore_SetAttrSELD(list, take(L"SELD"));
    (void)ApiComn_appendAttributesArray(part, kxcomn::kAttributeApp, &list, true);
    attributes.WriteDataFree(lists);
}

void WriteRecords(host::ObjectId part, const DuctPartState& state,
                  const std::vector<InsertionPiece>& pieces, const InsertionAngles& angles)
{
    // Without a part table the link and angle records are left out too, not just the attributes.
    if (state.partTablePath.empty())
        return;
    WriteAttributeRecord(part, state.partTablePath, pieces[0].id);
    // The fitting takes over the first piece's link record; a piece with none, or an empty one,
    // adds nothing.
    host::StringList link;
    if (ApiComn_extractAttributesArrayID(pieces[0].id, kxcomn::kLinkApp, &link, false) == 0 &&
        !link.empty())
        (void)ApiComn_appendAttributesArray(part, kxcomn::kLinkApp, &link, true);
    host::StringList items;
    (void)DuctParts_GetArmAngles(items, {}, angles.insertionDeg, angles.arms.data());
    if (!items.empty())
        (void)ApiComn_appendAttributesArray(part, kDuctParaRecordApp, &items, true);
}

void JoinRoutes(host::ObjectId part, const std::wstring& code,
                const std::vector<InsertionPiece>& pieces)
{
    // Collected before the rebuild changes the pieces. Two pieces of one group put that group in
    // twice, and pieces without a group are left out.
    host::ObjectIdList groups;
    for (const InsertionPiece& piece : pieces) {
        const host::ObjectId group = RuleComn_getGroupID(piece.id, kDuctRoute);
        if (!group.IsNull())
            groups.push_back(group);
    }
    (void)RootComn_MakeGroup({part}, groups);
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        (void)host::Redraw(pieces[i].id, static_cast<int>(host::RedrawMode::Unhighlight));
        if (i == 0 && host::EqualCaseless(code, L"LJD141"))
            continue;  // the main run of a side branch runs through the fitting
        // Receives the entities made in place of the piece; they are drawn in 3D only when the
        // replacement succeeds.
        host::ObjectIdList rebuilt;
        if (RuleComn_rootReplace(&DuctCore_RebuildPieceAlongLine, pieces[i].id, part, rebuilt,
                                 nullptr, kDuctRoute, true, true, false) == 0)
            KxceComn_Draw3DList(rebuilt, kDuctRoute, 1);
    }
    // Asked for after the rebuild, so the merges use the group the part belongs to by then.
    const host::ObjectId group = RuleComn_getGroupID(part, kDuctRoute);
    MergeRouteGroups(group, part);
    for (const InsertionPiece& piece : pieces)
        MergeRouteGroups(group, piece.id);
}

int InsertPicked()
{
    // The picks are made in the document, so it gets the focus first.
    PostActivateToDocument();
    DuctPartState& state = PartState();
    const std::wstring code = state.programCode;
    std::vector<InsertionPiece> pieces = PickPieces(state);
    // A junction needs at least two pieces. Too few picks count as an ended command, with a
    // message and 0, while the failures further down return 1.
    if (pieces.size() < 2) {
        host::Print(LoadText(res::kInsertionFailed));
        UnhighlightPicks(pieces);
        return 0;
    }
    // The straight length is read from the size table as it stands before WriteMeasuredSizes runs.
    const host::Point3d junction = PlaceJunction(pieces, code, state.fittingKind,
                                                 state.representationType,
                                                 DuctParts_GetStraightLength(code));
    const InsertionAngles angles =
        AnglesAtJunction(pieces, junction, code, state.fittingKind, state.representationType);
    // The name is settled before any size is written, so a failure here leaves the sizes
    // unchanged.
    const std::wstring blockName = NewFittingBlockName(code, nullptr);
    host::Database* db = host::WorkingDatabase();
    if (blockName.empty() || db == nullptr) {
        UnhighlightPicks(pieces);
        return 1;
    }
    // The sizes must be complete before AddFittingBlock, which is handed only the code and no
    // sizes.
    WriteMeasuredSizes(pieces, junction, code, state.representationType, state.shapeFlag == 1,
                       DuctOptions().realDecimals, DuctOptions().rvmVariant);
    (void)DuctParts_CompleteSizes(code);
    if (AddFittingBlock(*db, blockName, code).IsNull()) {
        UnhighlightPicks(pieces);
        return 1;
    }
    // Refers to the block by name, so the definition has to be in the database by now.
    const host::ObjectId part =
        PlaceReference(blockName, junction, angles.insertionDeg, pieces[0].id);
    if (part.IsNull()) {
        UnhighlightPicks(pieces);
        return 1;
    }
    // The records go on before the part is drawn in 3D. Joining comes last because the rebuild
    // needs the placed part.
    WriteRecords(part, state, pieces, angles);
    KxceComn_Draw3D(part, kDuctRoute, 1);
    JoinRoutes(part, code, pieces);
    return 0;
}

}  // namespace

std::wstring NewFittingBlockName(const std::wstring& code, const wchar_t* given)
{
    std::wstring prefix;
    (void)DuctParts_GetSymbolBlockPrefix(prefix, code, given);
    std::array<wchar_t, 512> buffer{};
    // copy adds no terminator; the zeroed buffer supplies it, which is why one place is kept free.
    // A prefix longer than 511 characters is cut. ApiComn_SpaceBlockName then works on the buffer
    // in place.
    prefix.copy(buffer.data(), buffer.size() - 1);
    if (ApiComn_SpaceBlockName(buffer.data(), kBlockCounterWidth) != 0)
        return {};
    return buffer.data();
}

host::ObjectId AddFittingBlock(host::Database& db, const std::wstring& name,
                               const std::wstring& code)
{
    // The geometry is made before the block table is opened. If that fails, the record is dropped
    // with its pointer and the table is not touched.
    auto record = std::make_unique<host::BlockRecord>(name);
    record->SetOrigin(host::Point3d(0, 0, 0));
    if (DuctParts_MakeFittingBlock(code, record.get()) != 0)
        return {};
    auto table = host::OpenForWrite<host::BlockTable>(db.BlockTableId());
    if (!table)
        return {};
    // The table takes over the record; a failed Add becomes a null id, which InsertPicked tests
    // for.
    return table->Add(std::move(record)).ValueOr(host::ObjectId{});
}

int InsertIntoRoutes()
{
    return InsertPicked();
}

}  // namespace tarvo::duct

int DuctParts_InsertIntoRoutes()
{
    return tarvo::duct::InsertIntoRoutes();
}

int DuctParts_GetSymbolBlockPrefix(std::wstring& out, std::wstring code, const wchar_t* given)
{
    // A given name wins over the code and is taken as it stands.
    if (given != nullptr && given[0] != L'\0') {
        out = given;
        return 0;
    }
    out = L"RB";
    for (const auto& row : tarvo::duct::kPrefixes) {
        // The first row that holds the code decides, so the order of rows matters if a code is
        // listed twice.
        if (tarvo::duct::IsCodeIn(code, row.codes)) {
            out = row.prefix;
            break;
        }
    }
    return 0;
}

// Finds the code's row number, then reads that row of the currently loaded size table. The result
// therefore depends on which table is loaded, not on the code alone.
double DuctParts_GetStraightLength(std::wstring code)
{
    const auto& table = tarvo::duct::PartState().sizeTable;
    for (const auto& row : tarvo::duct::kStraightRows) {
        if (!tarvo::duct::IsCodeIn(code, row.codes))
            continue;
        // LJD112 reads row 9 and so needs a table of at least ten rows. A shorter table gives 0.0,
        // the same answer as for a code without a straight part.
        if (row.row >= table.size() || table[row.row].size() < 2)
            return 0.0;
        return host::WtoF(table[row.row][1]);
    }
    return 0.0;
}

int DuctParts_GetParallelOffset(host::ObjectId a, host::ObjectId b, double& offset)
{
    tarvo::duct::InsertionPiece first{a, {}, {}};
    tarvo::duct::InsertionPiece second{b, {}, {}};
    if (GetPartEndPoints(a, first.first, first.second) != 0 ||
        GetPartEndPoints(b, second.first, second.second) != 0)
        return 1;
    // Worked out in a local, so the caller's offset changes only on success. The result 1 stands
    // both for missing end points and for a refusal by ParallelOffset.
    double value = 0.0;
    if (!tarvo::duct::ParallelOffset(first, second, value))
        return 1;
    offset = value;
    return 0;
}
