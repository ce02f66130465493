/*
 * Surveys the model space of one drawing per call and adds what it finds to the tables of
 * LegendState: legend wiring to legendEntries, the distinct kinds of ordinary wiring to wireKinds,
 * and visible texts to legendTexts. CollectLegendData picks the current drawing or reads a side
 * drawing, and SurveyDrawing goes through it twice, first for connection points and ordinary
 * wiring, then for the rows that depend on them. Nothing here empties those three tables, so rows
 * of successive drawings add up and are told apart by drawing index. Rows hold object ids, so side
 * drawings stay loaded until ReleaseSurveyedDrawings is called.
 */
#include "AddIn/KXPlotImage/legend/legend_survey.h"

#include "AddIn/KXPlotImage/legend/check_layer.h"
#include "AddIn/KXPlotImage/legend/legend_state.h"
#include "AddIn/KXPlotImage/legend/wire_pattern.h"
#include "AddIn/KXPlotImage/util/library_calls.h"
#include "AddIn/KXPlotImage/util/wiring_pieces.h"
#include "AddIn/KXPlotImage/wiring/wire_count_text.h"
#include "AddIn/KXPlotImage/wiring/wiring_walk.h"
#include "hostutil/xdata_core.h"
#include "kxcomn/data/layer_names.h"
#include "kxcomn/data/route/link_kinds.h"
#include "kxcomn/data/route/route_line_blocks.h"

#include "host/base/paths.h"
#include "host/base/text.h"
#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/mtext.h"
#include "host/db/entities/point_entity.h"
#include "host/db/entities/text.h"
#include "host/db/entity.h"
#include "host/db/layer_record.h"
#include "host/db/symbol_table.h"
#include "host/dxf/dxf_file.h"
#include "host/editor/document.h"
#include "host/editor/document_manager.h"

#include <cwchar>
#include <memory>
#include <optional>

namespace kxplot {

namespace {

constexpr wchar_t kSurveyLegendApp[] = L"KX_WIREHANREI";

// A bare raceway prefix counts as no kind: "R-" is kindless, "R-3" is not. A "U-" prefix is not
// looked for, so the test must come before that prefix is added.
bool IsKindless(const std::wstring& kind)
{
    return kind.empty() || host::EqualCaseless(kind, L"R-") || host::EqualCaseless(kind, L"F-");
}

// Two distinct length points (z 0), or nullopt.
std::optional<std::pair<host::Point3d, host::Point3d>> DistinctLengthPoints(host::ObjectId id)
{
    std::vector<host::Point3d> points = MarksOnLayer(id, KXLENGTH_LAYER);
    if (points.size() != 2 || SamePlanPoint(points[0], points[1]))
        return std::nullopt;
    points[0].z = points[1].z = 0.0;
    return std::make_pair(points[0], points[1]);
}

// A set noWire keeps an ordinary piece out of the wiring kinds; for legend wiring it is not
// consulted.
struct SurveyKind {
    std::wstring kindText, wireName;
    bool noWire = false;
};

// W1 and W2: nullopt when the route ends coincide or there are not two length points.
std::optional<SurveyKind> SurveyKindOf(host::ObjectId id)
{
    host::Point3d start, end;
    if (RuleComn_rootPoint(id, start, end, false) != 0 || SamePlanPoint(start, end))
        return std::nullopt;
    std::vector<host::Point3d> points = MarksOnLayer(id, KXLENGTH_LAYER);
    if (points.size() != 2)
        return std::nullopt;
    points[0].z = points[1].z = 0.0;
    SurveyKind kind;
    (void)MakeWireCountText(id, points[0], points[1], kind.kindText, kind.wireName, kind.noWire);
    return kind;
}

// Entity properties read once in SurveyDrawing, so that the row builders need not open the piece
// again for them.
struct SurveyPiece {
    host::ObjectId id;
    std::wstring handle, layer, colourText;
};

// Common part of legend rows and wiring kinds. LegendDrawingName sets racewayFlag through its
// reference parameter; ends, text layer and duplicate mark keep their defaults unless the caller
// fills them.
LegendEntry SurveyRow(int drawingIndex, const SurveyPiece& piece, const SurveyKind& kind)
{
    LegendEntry row;
    row.drawingIndex = drawingIndex;
    row.object = piece.id;
    row.handle = piece.handle;
    row.kindText = kind.kindText;
    row.wireName = kind.wireName;
    row.legendDrawingName = LegendDrawingName(kind.kindText, row.racewayFlag);
    row.colourText = piece.colourText;
    row.layer = piece.layer;
    return row;
}

// Filled by the first pass of SurveyDrawing and only read in the second. The points are connection
// marks of the riser parts and of the other parts of route kind 0.
struct SurveyLists {
    std::vector<host::Point3d> riserPoints, equipmentPoints;
    host::ObjectIdList ordinaryWiring;
};

void SurveyOrdinaryWiring(int drawingIndex, const SurveyPiece& piece, const SurveyLists& lists)
{
    std::optional<SurveyKind> kind = SurveyKindOf(piece.id);
    if (!kind)
        return;
    // A kindless piece is dropped when it has a wire count record of its own. With mismatch
    // handling on it is also dropped when a joined piece states the count, or when the neighbour
    // search gives -1.
    if (IsKindless(kind->kindText)) {
        if (HasWireCountRecord(piece.id))
            return;
        if (LegendState().settings.handleMismatchedCounts &&
            HasSpecifiedNeighbour(piece.id, lists.ordinaryWiring, lists.equipmentPoints) != 0)
            return;
    }
    // Added after the kindless test, so a piece without a kind at a riser is listed as plain "U-".
    if (!lists.riserPoints.empty() && IsWireAtRiserPoint(piece.id, lists.riserPoints) == 1)
        kind->kindText = L"U-" + kind->kindText;
    if (kind->noWire)
        return;
    std::vector<WireKindEntry>& kinds = LegendState().wireKinds;
    // Kind text and wire name must both match exactly, case included. The first piece found stands
    // for the kind and supplies its object, layer and colour.
    for (const WireKindEntry& known : kinds)
        if (known.kindText == kind->kindText && known.wireName == kind->wireName)
            return;
    kinds.push_back(SurveyRow(drawingIndex, piece, *kind));
}

// The caller passes only records of more than three elements, which the fixed indexes 0 to 2 rely
// on. A third element other than zero keeps the piece out of the legend table.
void SurveyLegendWiring(int drawingIndex, const SurveyPiece& piece, const host::StringList& record,
                        const SurveyLists& lists)
{
    if (std::wcstol(record[2].c_str(), nullptr, 10) != 0)
        return;
    host::Point3d position, left, right;
    host::ObjectId definition;
    {
        auto reference = host::OpenForRead<host::BlockReference>(piece.id);
        if (!reference)
            return;
        position = reference->Position();
        definition = reference->BlockRecordId();
    }
    if (GetLegendLineEnds(definition, left, right) != 0)
        return;
    SurveyKind kind;
    // At a riser point the kind is taken from the record, where the "U-" was stored when the
    // legend was made. Elsewhere it is worked out anew from the piece, so the row follows its
    // present state.
    if (IsWireAtRiserPoint(piece.id, lists.riserPoints) == 1) {
        kind.kindText = record[0];
        kind.wireName = record[1];
    } else {
        std::optional<SurveyKind> read = SurveyKindOf(piece.id);
        if (!read)
            return;
        kind = *read;
    }
    LegendEntry row = SurveyRow(drawingIndex, piece, kind);
    // The ends come in the coordinates of the block definition and are shifted by the insertion
    // point: an end at x 2000 in a piece inserted at x 500 becomes 2500.
    row.leftEnd = {left.x + position.x, left.y + position.y, 0.0};
    row.rightEnd = {right.x + position.x, right.y + position.y, 0.0};
    row.textLayer = piece.layer;
    std::vector<LegendEntry>& legends = LegendState().legendEntries;
    // Stopping at the first match is enough. Of three equal legends the second marks the first and
    // itself, and the third marks itself and meets the first, which is marked already.
    for (LegendEntry& earlier : legends)
        if (earlier.kindText == row.kindText && earlier.wireName == row.wireName) {
            earlier.duplicate = 1;
            row.duplicate = 1;
            break;
        }
    legends.push_back(std::move(row));
}

// The plain text of a multi-line text, its paragraphs joined by "+"; the text is set back as it
// was, and its layer's frozen and locked state too.
std::wstring SurveyMTextPlain(host::ObjectId id, const std::wstring& layer)
{
    // Frozen and locked state is lifted for the write access below and put back at the end. When
    // the state cannot be read, the layer is left untouched.
    bool frozen = false, locked = false;
    const bool known = GetLayerFrozenLocked(layer, frozen, locked) == 0;
    if (known && (frozen || locked))
        (void)SetLayerFrozenLocked(layer, false, false);
    std::wstring plain;
    if (auto text = host::OpenForWrite<host::MText>(id)) {
        // PlainText works on the stored contents, so the paragraph marks are replaced in the text
        // itself for a moment: "A\PB" is read as "A+B", then the original contents are set again.
        const std::wstring contents = text->Contents();
        std::wstring joined = contents;
        (void)host::ReplaceAll(joined, L"\\P", L"+");
        (void)text->SetContents(joined);
        plain = text->PlainText();
        (void)text->SetContents(contents);
    } else if (auto read = host::OpenForRead<host::MText>(id)) {
        plain = read->PlainText();
    }
    // The text handles have gone out of scope here, so the layer gets its former state back only
    // after the text is closed.
    if (known && (frozen || locked))
        (void)SetLayerFrozenLocked(layer, frozen, locked);
    return plain;
}

// Adds one row for a text or multi-line text; other entities are ignored. When no valid extents
// are given, both corner points stay at the origin.
void SurveyText(const host::Database& db, int drawingIndex, host::ObjectId id)
{
    LegendTextEntry row;
    row.drawingIndex = drawingIndex;
    // Remembers the type past the scope of the read handle. SurveyMTextPlain opens the same text
    // for writing, so it may run only after the read handles are closed.
    bool isMText = false;
    {
        auto entity = host::OpenForRead<host::Entity>(id);
        if (!entity)
            return;
        row.layer = entity->Layer();
        row.colourText = std::to_wstring(entity->ColorIndex());
        if (auto extents = entity->GeomExtents(); extents && extents->IsValid()) {
            row.minPoint = extents->Min();
            row.maxPoint = extents->Max();
        }
    }
    // A layer whose visibility cannot be determined (-1) is treated like a hidden one. Texts on
    // the check layer are left out as well.
    if (IsLayerVisible(db, row.layer) != 1 || row.layer == kCheckLayerName)
        return;
    if (auto text = host::OpenForRead<host::Text>(id)) {
        row.text = text->TextString();
        row.height = text->Height();
    } else if (auto mtext = host::OpenForRead<host::MText>(id)) {
        row.height = mtext->TextHeight();
        isMText = true;
    } else {
        return;
    }
    if (isMText)
        row.text = SurveyMTextPlain(id, row.layer);
    LegendState().legendTexts.push_back(std::move(row));
}

// The side drawing made working for the survey; the former one comes back.
class SurveyWorkingDrawing {
public:
    // With a null database the working drawing is left as it is, and the destructor merely sets
    // the same one again.
    explicit SurveyWorkingDrawing(host::Database* db) : m_former(host::WorkingDatabase())
    {
        if (db != nullptr)
            host::SetWorkingDatabase(db);
    }
    ~SurveyWorkingDrawing() { host::SetWorkingDatabase(m_former); }
    SurveyWorkingDrawing(const SurveyWorkingDrawing&) = delete;
    SurveyWorkingDrawing& operator=(const SurveyWorkingDrawing&) = delete;

private:
    host::Database* m_former;
};

// Two passes are needed because a piece may come before the riser or neighbour it touches; the
// lists must be complete before any kind is decided. The -1 is returned before any row is added.
int SurveyDrawing(host::Database& db, int drawingIndex)
{
    auto space = host::OpenForRead<host::BlockRecord>(db.ModelSpaceId());
    if (!space)
        return -1;
    const host::ObjectIdList ids = space->EntityIds();
    // The ids are a list of their own, so model space is closed before its entities are opened one
    // by one.
    space.Close();

    SurveyLists lists;
    for (host::ObjectId id : ids) {
        if (!host::OpenForRead<host::BlockReference>(id))
            continue;
        const int kind = PartRouteKind(id);
        // Connection marks of parts with route kind 0 go to the riser points or the equipment
        // points. Route-line pieces of kind 3 without a legend record become the candidates for
        // the neighbour search.
        if (kind == 0) {
            auto& target = IsWiringRiserPart(id) ? lists.riserPoints : lists.equipmentPoints;
            const auto marks = MarksOnLayer(id, KXCONECT_LAYER);
            target.insert(target.end(), marks.begin(), marks.end());
        } else if (kind == 3 && PartName(id).starts_with(L"RT") &&
                   !hostutil::HasXData(id, kSurveyLegendApp)) {
            lists.ordinaryWiring.push_back(id);
        }
    }

    for (host::ObjectId id : ids) {
        SurveyPiece piece{id, {}, {}, {}};
        bool isReference = false;
        {
            auto entity = host::OpenForRead<host::Entity>(id);
            if (!entity)
                continue;
            piece.handle = entity->GetHandle().ToText();
            piece.layer = entity->Layer();
            piece.colourText = std::to_wstring(entity->ColorIndex());
            isReference = host::OpenForRead<host::BlockReference>(id).operator bool();
        }
        if (!isReference) {
            SurveyText(db, drawingIndex, id);
            continue;
        }
        const std::wstring part = PartName(id);
        const int kind = PartRouteKind(id);
        if (part.empty() || kind < 0 || !IsWiringPiece(id, kind) || !part.starts_with(L"RT"))
            continue;
        // The record decides the table: none means ordinary wiring, more than three elements a
        // legend. A piece with a shorter record goes into neither.
        const auto record = hostutil::XDataStrings(id, kSurveyLegendApp);
        if (!record)
            SurveyOrdinaryWiring(drawingIndex, piece, lists);
        else if (record->size() > 3)
            SurveyLegendWiring(drawingIndex, piece, *record, lists);
    }
    return 0;
}

}  // namespace

// Index 0 means the current drawing, which is used as it is loaded; its path is not read but must
// not be empty. Any other index reads the file into a side drawing. The result is 0, or -1 when
// there is no drawing or its model space cannot be opened.
int CollectLegendData(int drawingIndex, std::wstring_view drawingPath)
{
    if (drawingPath.empty())
        return -1;
    if (drawingIndex == 0) {
        host::Database* db = nullptr;
        if (host::Document* doc = host::DocumentManager::Get().Current())
            db = &doc->GetDatabase();
        else
            db = host::WorkingDatabase();
        return db != nullptr ? SurveyDrawing(*db, 0) : -1;
    }
    auto read = host::dxf::Read(host::PathArg(drawingPath).Resolve());
    if (!read)
        return -1;
    auto side = std::make_shared<host::Database>(std::move(read->db));
    int result = 0;
    {
        SurveyWorkingDrawing working(side.get());
        result = SurveyDrawing(*side, drawingIndex);
    }
    // Kept so that the object ids in the new rows stay valid. A failed survey has added no rows,
    // so its drawing may go when the function returns.
    if (result == 0)
        LegendState().surveyedDrawings.push_back(std::move(side));
    return result;
}

// Object ids in rows from side drawings must not be used after this; rows of the current drawing
// do not depend on the list.
void ReleaseSurveyedDrawings() { LegendState().surveyedDrawings.clear(); }

// Needs exactly two points on the connection layer, otherwise -1 with left and right unchanged.
// They are ordered by x: points at 2000 and 0 give 0 as left. With equal x the second point found
// becomes the left one.
int GetLegendLineEnds(host::ObjectId blockDefinition, host::Point3d& left, host::Point3d& right)
{
    auto definition = host::OpenForRead<host::BlockRecord>(blockDefinition);
    if (!definition)
        return -1;
    std::vector<host::Point3d> points;
    for (host::ObjectId id : definition->EntityIds())
        if (auto point = host::OpenForRead<host::PointEntity>(id); point && point->Layer() == L"_KX_CONNECT")
            points.push_back(point->Position());
    if (points.size() != 2)
        return -1;
    const bool firstIsLeft = points[0].x < points[1].x;
    left = firstIsLeft ? points[0] : points[1];
    right = firstIsLeft ? points[1] : points[0];
    return 0;
}

// Compares the first two length points in plan with each given point. No points, or fewer than two
// length points, gives 0.
int IsWireAtRiserPoint(host::ObjectId piece, const std::vector<host::Point3d>& points)
{
    const std::vector<host::Point3d> lengthPoints = MarksOnLayer(piece, KXLENGTH_LAYER);
    if (points.empty() || lengthPoints.size() < 2)
        return 0;
    for (const host::Point3d& point : points)
        if (SamePlanPoint(lengthPoints[0], point) || SamePlanPoint(lengthPoints[1], point))
            return 1;
    return 0;
}

// Tells whether a piece joined to either end states a wire count: 1 when one does, 0 when none
// does or the list is empty, -1 when the piece lacks two distinct length points. An end at an
// equipment point is skipped, since the run stops there.
int HasSpecifiedNeighbour(host::ObjectId piece, const host::ObjectIdList& ordinaryWiring,
                          const std::vector<host::Point3d>& equipmentPoints)
{
    if (ordinaryWiring.empty())
        return 0;
    const auto ends = DistinctLengthPoints(piece);
    if (!ends)
        return -1;
    for (const host::Point3d& end : {ends->first, ends->second}) {
        bool atEquipment = false;
        for (const host::Point3d& point : equipmentPoints)
            atEquipment = atEquipment || SamePlanPoint(end, point);
        if (atEquipment)
            continue;
        for (host::ObjectId other : ordinaryWiring) {
            if (other == piece)
                continue;
            const auto otherEnds = DistinctLengthPoints(other);
            if (!otherEnds ||
                !(SamePlanPoint(otherEnds->first, end) || SamePlanPoint(otherEnds->second, end)))
                continue;
            // A wire count record settles it at once; otherwise the neighbour's kind is worked
            // out, and a bare "R-" or "F-" does not count.
            if (HasWireCountRecord(other))
                return 1;
            std::wstring kind, wire;
            bool noWire = false;
            (void)MakeWireCountText(other, otherEnds->first, otherEnds->second, kind, wire, noWire);
            if (!IsKindless(kind))
                return 1;
            break;  // the first joined piece decides for this end
        }
    }
    return 0;
}

// A record that exists but holds no strings counts as none.
bool HasWireCountRecord(host::ObjectId id)
{
    const auto record = hostutil::XDataStrings(id, L"KX_WIREJOSU");
    return record && !record->empty();
}

// Gives 1 for visible, 0 for off or frozen, and -1 when the layer cannot be found or opened. If
// only the frozen state cannot be read, a layer that is not off counts as visible.
int IsLayerVisible(const host::Database& db, std::wstring_view layer)
{
    auto table = db.OpenForRead<host::LayerTable>(db.LayerTableId());
    if (!table)
        return -1;
    const auto id = table->GetId(layer);
    table.Close();
    if (!id)
        return -1;
    auto record = host::OpenForRead<host::LayerRecord>(*id);
    if (!record)
        return -1;
    if (record->IsOff())
        return 0;
    bool frozen = false, locked = false;
    if (GetLayerFrozenLocked(layer, frozen, locked) == 0 && frozen)
        return 0;
    return 1;
}

// The raceway prefix is taken off in any letter case and reported in racewayFlag: "R-3" gives flag
// 1 and "3.dxf", "3" gives flag 0 and the same name. A name the pattern check refuses gives an
// empty result, but the flag is set all the same.
std::wstring LegendDrawingName(const std::wstring& kindText, int& racewayFlag)
{
    racewayFlag = kindText.size() >= 2 && (host::StartsWithCaseless(kindText, L"R-") ||
                                           host::StartsWithCaseless(kindText, L"F-"))
                      ? 1
                      : 0;
    const std::wstring name = racewayFlag == 1 ? kindText.substr(2) : kindText;
    if (!IsSafeWirePatternName(name))
        return {};
    return name + L".dxf";
}

}  // namespace kxplot
