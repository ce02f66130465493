// The notation lines of a final riser note as route pieces: a block of their own carrying the
// riser's link and attribute records, the size written back into the riser, and the route sign
// drawn into the piece with its line cut around it.
#include "tarvo/annotation/riser_note_drawing.h"

#include "tarvo/annotation/part_records.h"
#include "tarvo/annotation/riser_note_state.h"
#include "tarvo/annotation/route_signs.h"
#include "tarvo/annotation/route_symbols.h"
#include "tarvo/annotation/size_leader.h"
#include "tarvo/annotation/text_entities.h"
#include "tarvo/common/resources.h"
#include "tarvo/common/settings_access.h"

#include "kxcomn/data/attribute_data.h"
#include "kxcomn/data/layer_names.h"
#include "kxcomn/data/part_blocks.h"
#include "kxcomn/data/route/part_properties.h"
#include "kxcomn/data/route/route_groups.h"
#include "kxcomn/data/tables.h"

#include "hostutil/blocks_core.h"
#include "hostutil/xdata_core.h"

#include "host/base/numbers.h"
#include "host/base/text.h"
#include "host/db/block_record.h"
#include "host/db/color.h"
#include "host/db/database.h"
#include "host/db/entities/arc.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/line.h"
#include "host/db/entities/point_entity.h"
#include "host/db/open.h"
#include "host/db/symbol_table.h"
#include "host/geom/matrix.h"

#include <cmath>
#include <numbers>
#include <optional>

namespace {

namespace res = tarvo::res;

// Counter width handed to FreeBlockName for the names of the piece blocks.
constexpr int kPieceCounterWidth = 4;

// The look of a route line. It is filled from the route first and then partly overridden by the
// product file, and the same values go to the line inside the block and to the block reference.
struct PieceLineStyle {
    std::wstring layer;
    std::wstring linetype;
    int lineWeight = -1;
    int colour = 256;
};

void ApplyStyle(host::Entity& entity, const PieceLineStyle& style)
{
    (void)entity.SetLayer(style.layer);
    (void)entity.SetLinetype(style.linetype);
    (void)entity.SetLineWeight(static_cast<host::LineWeight>(style.lineWeight));
    (void)entity.SetColorIndex(style.colour);
}

// A product-folder name taken from a link field: no parent steps, no root, no drive, so that the
// file looked for stays below the standard-parts folder.
bool SafeFolderName(const std::wstring& field)
{
    // The empty test has to come first, since front() may not be called on an empty string.
    return !field.empty() && field.find(L"..") == std::wstring::npos &&
           field.find(L':') == std::wstring::npos && field.front() != L'\\' &&
           field.front() != L'/';
}

// Splits only the first string of the link record at the bars. A part without a link gives an
// empty list, which TakeProductStyle then turns away by its field count.
std::vector<std::wstring> LinkFields(host::ObjectId part)
{
    const std::optional<host::StringList> link =
        hostutil::XDataStrings(part, kxcomn::kLinkApp);
    if (!link || link->empty())
        return {};
    return host::Split(link->front(), L"|");
}

// Line weight and linetype from the route's product file, when it names them.
void TakeProductStyle(host::ObjectId riser, int kind, PieceLineStyle& style)
{
    // Every early return from here on leaves style as the caller filled it, so the route's own
    // line weight and linetype remain in force.
    const std::wstring folder = tarvo::ReadSetting(res::kEnvironmentSection, res::kStandardPartsKey);
    const std::vector<std::wstring> fields = LinkFields(riser);
    if (folder.empty() || fields.size() < 3 || !SafeFolderName(fields[1]) ||
        !SafeFolderName(fields[2]))
        return;
    // The folder names are consecutive string resources starting with that of kind 1: kind 1 loads
    // kRiserPipeFolder itself, kind 2 the one after it.
    const unsigned kindFolder = res::kRiserPipeFolder + static_cast<unsigned>(kind - 1);
    // The third link field is used twice, as folder and as file name: fields A|B|C end in
    // B\C\C.pro.
    const std::wstring path = folder + tarvo::LoadText(res::kRiserRouteFolder) +
                              tarvo::LoadText(kindFolder) + fields[1] + L"\\" + fields[2] +
                              L"\\" + fields[2] + L".pro";
    auto rows = kxcomn::ReadTable(path, 2, kxcomn::ColumnSelection(), L'|');
    if (!rows)
        return;
    // The rows are joined into one list, so the values are found by overall position, whether the
    // file has them on one line or on several.
    std::vector<std::wstring> all;
    for (const host::StringList& row : *rows)
        all.insert(all.end(), row.begin(), row.end());
    // Index 2 is read below, so at least three values are needed; with fewer neither value is
    // taken, not even the line weight alone.
    if (all.size() <= 2)
        return;
    style.lineWeight = host::WtoI(all[1]);
    style.linetype = all[2];
}

// The riser's KX_ATTR list with its size attributes replaced by the texts of column index.
std::optional<host::StringList> EditedAttributes(host::ObjectId riser, int index)
{
    // Works on a copy and writes nothing. The route piece and the riser both get their record from
    // here, which keeps their sizes the same.
    std::optional<host::StringList> record = hostutil::XDataStrings(riser, kxcomn::kAttributeApp);
    if (!record || record->empty())
        return std::nullopt;
    const RiserNoteState& state = RiserNote_State();
    const auto at = static_cast<std::size_t>(index);
    // A column that is shorter than the riser list gives an empty text rather than reading past
    // its end.
    const auto text = [at](const std::vector<std::wstring>& values) {
        return at < values.size() ? values[at] : std::wstring();
    };
    CAttributeData attributes;
    // A rectangular duct has two sizes, in S121 and S122; the other kinds have one, in S120.
    if (state.kind == kRiserRectDuct) {
        (void)attributes.SetAtAtt(&*record, L"S121|", text(state.widths));
        (void)attributes.SetAtAtt(&*record, L"S122|", text(state.heights));
    } else {
        (void)attributes.SetAtAtt(&*record, L"S120|", text(state.sizes));
    }
    return record;
}

// Gives the piece a newly named group with itself as the first member.
void MakeOwnGroup(host::ObjectId piece)
{
    std::wstring name;
    (void)RootComn_GetNewGroupName(name);
    host::ObjectId group;
    (void)RootComn_CreateNewGroup(name, piece, group, true);
}

// Coordinates inside a piece's block count from its insertion point, and z is flattened to 0.
host::Point3d Relative(const host::Point3d& p, const host::Point3d& origin)
{
    return {p.x - origin.x, p.y - origin.y, 0.0};
}

}  // namespace

// Returns 0 once the reference is in the drawing, and -1 for an index outside the risers, a riser
// without attributes or a failed database step. The sign is optional: DrawRouteSign reports
// nothing, so a piece without one still counts as made.
int RiserNote_CreateRoutePiece(const host::Point3d& start, const host::Point3d& end, int index)
{
    RiserNoteState& state = RiserNote_State();
    if (index < 0 || index >= static_cast<int>(state.risers.size()))
        return -1;
    const host::ObjectId riser = state.risers[static_cast<std::size_t>(index)];
    // The prefix is relied on later: FindRiserNoteParts recognises route pieces by a part name
    // beginning with RT.
    const std::optional<std::wstring> name = hostutil::FreeBlockName(L"RT", kPieceCounterWidth);
    host::Database* db = host::WorkingDatabase();
    if (!name || db == nullptr)
        return -1;
    PieceLineStyle style;
    (void)RootComn_GetRootLineInfo(riser, nullptr, style.layer, style.linetype, style.lineWeight,
                                   style.colour);
    // Must follow the route lookup, because the product file's values are meant to replace the
    // route's.
    TakeProductStyle(riser, state.kind, style);
    // Read before the block is built, so a riser without attributes ends the work with nothing
    // added to the drawing.
    const std::optional<host::StringList> attributes = EditedAttributes(riser, index);
    if (!attributes)
        return -1;
    auto block = std::make_unique<host::BlockRecord>(*name);
    // The block starts at its own origin and is inserted at start. For start (100,50) and end
    // (160,50) the line runs from (0,0) to (60,0) and the reference stands at (100,50).
    const host::Point3d far = Relative(end, start);
    auto line = std::make_unique<host::Line>(host::Point3d(0, 0, 0), far);
    ApplyStyle(*line, style);
    (void)block->AppendEntity(std::move(line));
    // Both ends of the line get a point entity on the connection layer, in the block along with
    // the line.
    for (const host::Point3d& at : {host::Point3d(0, 0, 0), far}) {
        auto point = std::make_unique<host::PointEntity>(at);
        SetEntityLayerCreating(*point, KXCONECT_LAYER);
        (void)block->AppendEntity(std::move(point));
    }
    std::optional<host::ObjectId> definition;
    {
        // The inner scope closes the block table before the reference to the new definition is
        // made.
        auto blocks = db->OpenForWrite<host::BlockTable>(db->BlockTableId());
        if (!blocks)
            return -1;
        auto added = blocks->Add(std::move(block));
        if (!added)
            return -1;
        definition = *added;
    }
    auto reference = std::make_unique<host::BlockReference>(start, *definition);
    ApplyStyle(*reference, style);
    host::ObjectId piece;
    // The call gets a plain pointer, so ownership is given up only after it succeeds; on failure
    // the unique_ptr still deletes the reference.
    if (KxComn_addEntity(reference.get(), &piece) != 0)
        return -1;
    (void)reference.release();  // the drawing's now
    // The order of this list matters: the link records pair the created entities with the risers
    // by number.
    state.createdIds.push_back(piece);
    // The link is copied before the sign is drawn, because DrawRouteSign takes the route code from
    // the piece's own link. A riser without a link gives a piece without one.
    if (const std::optional<host::StringList> link = hostutil::XDataStrings(riser, kxcomn::kLinkApp))
        (void)hostutil::WriteXDataStrings(piece, kxcomn::kLinkApp, *link);
    (void)hostutil::WriteXDataStrings(piece, kxcomn::kAttributeApp, *attributes);
    // In this style the pieces are also noted as targets for the arrows.
    if (state.style == 2)
        state.arrowLinkTargets.push_back(piece);
    (void)hostutil::WriteXDataStrings(piece, L"KX_REPORT", {L"0"});
    MakeOwnGroup(piece);
    if (state.settings.routeSignOn != 0)
        RiserNote_DrawRouteSign(piece, start, end);
    // Opened for write and closed: the reference is redrawn with its sign.
    (void)host::OpenForWrite<host::BlockReference>(piece);
    return 0;
}

// Rewrites only the riser's attribute record; its drawn shape is not touched. A riser without such
// a record gives -1 and gets none.
int RiserNote_WriteRiserSize(int index)
{
    const RiserNoteState& state = RiserNote_State();
    if (index < 0 || index >= static_cast<int>(state.risers.size()))
        return -1;
    const host::ObjectId riser = state.risers[static_cast<std::size_t>(index)];
    const std::optional<host::StringList> attributes = EditedAttributes(riser, index);
    if (!attributes)
        return -1;
    (void)hostutil::WriteXDataStrings(riser, kxcomn::kAttributeApp, *attributes);
    return 0;
}

// Takes start and end in drawing coordinates, the same ones the piece was created with, and
// expects the link record to be on the piece already. Each early return comes before the block is
// changed, so the line then stays whole and unsigned.
void RiserNote_DrawRouteSign(host::ObjectId piece, const host::Point3d& start,
                             const host::Point3d& end)
{
    // Loaded here, ahead of the reference taken from RouteSignLineWeights further down.
    LoadRouteSignLineWeights();
    std::wstring code;
    if (GetLinkField3(piece, code) != 0 || code.empty())
        return;
    // Written as a negated comparison so that a NaN scale is replaced as well as zero and negative
    // ones.
    double scale = KxComn_GetGlobalScale();
    if (!(scale > 0.0))
        scale = 1.0;
    PieceLineStyle style;
    if (RootComn_GetRootLineInfo(piece, nullptr, style.layer, style.linetype, style.lineWeight,
                                 style.colour) != 0)
        return;
    auto reference = host::OpenForRead<host::BlockReference>(piece);
    if (!reference)
        return;
    const host::Point3d origin = reference->Position();
    // The sign goes into the block definition, not beside the reference. Each piece is created
    // with a definition of its own, so no other piece changes.
    auto block = host::OpenForWrite<host::BlockRecord>(reference->ReferencedBlockId());
    reference.Close();
    if (!block)
        return;
    const host::Point3d from = Relative(start, origin);
    const host::Point3d to = Relative(end, origin);
    // The line to be cut is recognised by its two ends, with a tolerance of 1e-6 for the
    // subtraction of the origin. It is only remembered here and erased once its halves are in the
    // block.
    host::ObjectId pieceLine;
    for (const host::ObjectId id : block->EntityIds())
        if (auto line = host::OpenForRead<host::Line>(id))
            if (line->Start().DistanceTo(from) < 1e-6 && line->End().DistanceTo(to) < 1e-6)
                pieceLine = id;

    // α in whole degrees, turned into (-90, 90] so that the sign reads from the left.
    double alpha = std::round(std::atan2(end.y - start.y, end.x - start.x) * 180.0 / std::numbers::pi);
    // atan2 gives -180 to 180; after this step the angle lies in 0 to 360, which lets the next
    // test cover the whole left half with one range.
    if (alpha < 0)
        alpha += 360.0;
    // A line at 135 degrees becomes -45, and one pointing straight down, 270, becomes 90. Angles
    // above 270 stay as they are: 300 already reads from the left like -60.
    if (alpha > 90.0 && alpha <= 270.0)
        alpha -= 180.0;
    const double alphaRad = alpha * std::numbers::pi / 180.0;
    const host::Vector3d along(std::cos(alphaRad), std::sin(alphaRad), 0.0);
    const host::Point3d middle((from.x + to.x) / 2, (from.y + to.y) / 2, 0.0);
    // Kind 0 means the code is written as text; any other kind is drawn as a symbol made of lines
    // and arcs.
    const int kind = tarvo::annotation::RouteSymbolKind(code);
    const tarvo::annotation::RouteSymbolWeights& weights = RouteSignLineWeights();
    // Takes ownership of the sign and hands it to the block. The symbol record needs the id from
    // the append, so it is written only when that succeeded.
    const auto addSign = [&](std::unique_ptr<host::Entity> sign) {
        SetEntityLayerCreating(*sign, KXRTSIGN_LAYER);
        (void)sign->SetColorIndex(256);
        (void)sign->SetLinetype(L"ByLayer");
        (void)sign->SetLineWeight(static_cast<host::LineWeight>(weights.weight[kind]));
        if (const auto id = block->AppendEntity(std::move(sign)))
            (void)WriteLineSymbolRecord(*id, kind);
    };
    double halfGap = 0.0;
    if (kind == 0) {
        const double height = scale * RiserNote_State().settings.routeSignTextHeight;
        const double widthFactor = RiserNote_State().widthFactor;
        // A trial text at angle 0, used for its width alone and never added to the drawing. The
        // extents of a turned text would measure its upright bounding box instead of its length.
        std::unique_ptr<host::Entity> measure;
        CreateTextEntity(measure, middle, code, 0.0, 5, height, widthFactor, true);
        double width = 0.0;
        if (measure != nullptr)
            if (const auto extents = measure->GeomExtents())
                width = extents->Max().x - extents->Min().x;
        std::unique_ptr<host::Entity> text;
        CreateTextEntity(text, middle, code, alphaRad, 5, height, widthFactor, true);
        if (text != nullptr)
            addSign(std::move(text));
        // Half the text plus one scale unit of air on either side: width 30 at scale 10 leaves a
        // half gap of 25. When the text could not be measured, only the scale remains.
        halfGap = width / 2 + scale;
    } else {
        const tarvo::annotation::RouteSymbolShape shape =
            tarvo::annotation::MakeRouteSymbolShape(kind, middle, along, scale);
        // Arc angles come in degrees and are converted, as the arc entity is given radians; a mark
        // that is no arc is a straight line from a to b.
        for (const tarvo::annotation::RouteSymbolMark& mark : shape.marks) {
            if (mark.arc)
                addSign(std::make_unique<host::Arc>(mark.a, host::Vector3d(0, 0, 1), mark.radius,
                                                    mark.startDeg * std::numbers::pi / 180.0,
                                                    mark.endDeg * std::numbers::pi / 180.0));
            else
                addSign(std::make_unique<host::Line>(mark.a, mark.b));
        }
        halfGap = shape.halfGap;
    }
    // The line from start to end in two halves either side of the sign.
    const host::Point3d a1(middle.x + halfGap * along.x, middle.y + halfGap * along.y, 0.0);
    const host::Point3d a2(middle.x - halfGap * along.x, middle.y - halfGap * along.y, 0.0);
    // The reading direction may run against the line, so the gap's ends are assigned by distance.
    // From (0,0) to (-100,0) the angle 180 becomes 0; with a half gap of 10, a1 is (-40,0) and a2
    // is (-60,0), so a1 closes the first half and a2 opens the second.
    const bool a1NearStart = a1.DistanceTo(from) < a2.DistanceTo(from);
    for (const auto& [p, q] : {std::pair{from, a1NearStart ? a1 : a2},
                               std::pair{a1NearStart ? a2 : a1, to}}) {
        auto half = std::make_unique<host::Line>(p, q);
        ApplyStyle(*half, style);
        (void)block->AppendEntity(std::move(half));
    }
    if (!pieceLine.IsNull())
        if (auto line = host::OpenForWrite<host::Line>(pieceLine))
            (void)line->Erase();
    block.Close();
    (void)SetLinkField3(piece, code);
}
