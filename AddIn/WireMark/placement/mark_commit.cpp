// What a placement writes: the mark in the route piece's block with its KX_JOSU_INDEX records,
// the run's attributes, records and linetype, the marks shown or hidden for a drag, and the
// attribute-only update.
#include "AddIn/WireMark/app/strings.h"
#include "AddIn/WireMark/placement/draw_josu.h"
#include "AddIn/WireMark/placement/hide_calls.h"
#include "AddIn/WireMark/placement/mark_helpers.h"
#include "AddIn/WireMark/placement/route_break.h"
#include "AddIn/WireMark/placement/route_pieces.h"
#include "AddIn/WireMark/placement/run_attributes.h"
#include "AddIn/WireMark/placement/wiring_height.h"
#include "hostutil/entities_core.h"
#include "hostutil/xdata_core.h"
#include "kxcomn/data/attribute_data.h"
#include "kxcomn/data/layer_names.h"
#include "kxcomn/data/route/route_upkeep.h"

#include "host/base/format.h"
#include "host/base/numbers.h"
#include "host/base/text.h"
#include "host/db/block_record.h"
#include "host/db/coded_value.h"
#include "host/db/entities/block_reference.h"
#include "host/db/open.h"
#include "host/editor/command_line.h"
#include "host/editor/redraw.h"
#include "host/editor/view.h"

#include <memory>
#include <vector>

namespace wiremark {

namespace {

// MarkNumberOf and the rescaling of notes read this record back, each through its own copy of the
// name, so all of them must change together.
constexpr wchar_t kIndexApp[] = L"KX_JOSU_INDEX";
constexpr wchar_t kWireCountApp[] = L"KX_WIREJOSU";
constexpr wchar_t kWireSizeApp[] = L"KX_WIRESIZE";
constexpr wchar_t kDeletedTextApp[] = L"KX_DELETE_DXFIN";

// The symbol's file name without folder and extension.
std::wstring SymbolName(const std::wstring& path)
{
    // The folder goes first, so that a dot in a folder name cannot cut the path: "C:\a.b\J3.dwg"
    // gives "J3.dwg", then "J3". Without a slash the whole path is taken, without a dot the name
    // stays whole.
    const std::size_t slash = path.find_last_of(L"\\/");
    std::wstring name = slash == std::wstring::npos ? path : path.substr(slash + 1);
    const std::size_t dot = name.rfind(L'.');
    if (dot != std::wstring::npos)
        name.resize(dot);
    return name;
}

// Gives an empty list when the piece or its block cannot be opened. block is set as soon as the
// piece opens, even if its definition then does not.
host::ObjectIdList BlockMembersOf(host::ObjectId piece, host::ObjectId* block = nullptr)
{
    auto reference = host::OpenForRead<host::BlockReference>(piece);
    if (!reference)
        return {};
    if (block != nullptr)
        *block = reference->BlockRecordId();
    auto definition = host::OpenForRead<host::BlockRecord>(reference->BlockRecordId());
    return definition ? definition->EntityIds() : host::ObjectIdList{};
}

// The index record: number, mode, a, b, c as texts, then the point as a point group.
host::CodedList IndexRecord(int number, int mode, double a, double b, double c,
                            const host::Point3d& relative)
{
    // The order is a contract: MarkNumberOf reads element 0, and the rescaling reads mode, a, b, c
    // and point from elements 1 to 5 and rewrites 3 and 5. Mark 4 in mode 1 with a 1.5, b 3 and c
    // 0 gives "4", "1", "1.5", "3", "0" and the point.
    host::CodedList values;
    values.push_back({1000, host::Format(L"%d", number)});
    values.push_back({1000, host::Format(L"%d", mode)});
    for (const double value : {a, b, c})
        values.push_back({1000, host::Format(L"%g", value)});
    values.push_back({1010, relative});
    return values;
}

}  // namespace

}  // namespace wiremark

// Explodes the placed preview, cuts the route line under a mark, then moves the parts into the
// piece's block and stamps them with the index record. FitToRoute calls it once the preview has
// its final scale, angle and position, since the exploded parts take these over. False when the
// piece, the explosion or the block fails.
bool CDrawJosu::AppendToRoute(host::ObjectId piece, host::BlockReference& preview, double a,
                              double b, const host::Point3d& point, double c)
{
    using namespace wiremark;
    // A moved mark's piece gets its whole lines back before the new break is made; the
    // equipment and riser symbols of the group hide it again where they cover it.
    if (placeKind > 0)
        if (const auto groupPiece = ObjectOfHandle(routeHandle); groupPiece)
            if (const auto source = ObjectOfHandle(sourceHandle); source) {
                (void)RestoreBrokenRoute(*source);
                for (const host::ObjectId member : CollectRouteGroupMembers(*groupPiece)) {
                    const int kind = PieceKind(member);
                    if (kind != kEquipmentPiece && kind != kRiserPiece)
                        continue;
                    (void)CallHide(member, *source);
                    (void)RuleComn_blockRefresh(member);
                }
            }
    host::Point3d position;
    host::ObjectId block;
    {
        auto reference = host::OpenForRead<host::BlockReference>(piece);
        if (!reference)
            return false;
        position = reference->Position();
        block = reference->BlockRecordId();
    }
    std::vector<std::unique_ptr<host::Entity>> parts;
    if (preview.Explode(parts) != host::Status::Ok)
        return false;
    if (mode == kMarkMode) {
        // Runs before the block is opened for writing below, because BreakRouteUnderMark opens the
        // same block for writing itself. The outline is cloned, as parts keeps owning its
        // entities; a size text cuts nothing.
        std::vector<std::unique_ptr<host::Entity>> outline;
        for (const std::unique_ptr<host::Entity>& part : parts)
            if (part->Layer() == KXHIDE_LAYER)
                outline.push_back(std::unique_ptr<host::Entity>(
                    static_cast<host::Entity*>(part->Clone().release())));
        (void)BreakRouteUnderMark(outline, piece);
    }
    // The insertion point in block coordinates, like the stored parts: a point at (1250, 400) on a
    // piece at (1000, 400) is recorded as (250, 0).
    const host::Point3d relative(point.x - position.x, point.y - position.y, point.z - position.z);
    {
        auto definition = host::OpenForWrite<host::BlockRecord>(block);
        if (!definition)
            return false;
        const host::Matrix3d back =
            host::Matrix3d::Translation(host::Vector3d(-position.x, -position.y, -position.z));
        for (std::unique_ptr<host::Entity>& part : parts) {
            // Outline parts served the cut above and stay out of the block.
            if (part->Layer() == KXHIDE_LAYER)
                continue;
            (void)part->TransformBy(back);
            if (mode == kMarkMode) {
                hostutil::SetEntityLayer(*part, KXANNO_LAYER);
                (void)part->SetLineWeight(host::LineWeight::ByLayer);
                (void)part->SetLinetype(L"ByLayer");
            }
            (void)part->SetColorIndex(kByLayerColour);
            const host::Result<host::ObjectId> added = definition->AppendEntity(std::move(part));
            // A part the block does not take gets no records, and the rest still go in. The parts
            // of one mark share the same index record, so that the rescaling can treat each entity
            // by itself.
            if (!added)
                continue;
            (void)hostutil::WriteXDataValues(*added, kIndexApp,
                                             IndexRecord(markIndex, mode, a, b, c, relative));
            if (textState == 1 || textState == 2) {
                host::StringList deleted{host::Format(L"%d", textState)};
                if (textState == 2) {
                    deleted.push_back(writtenText);
                    for (const double value :
                         {writtenTextOffset, writtenTextHeight, writtenMarkScale, writtenTextGap})
                        deleted.push_back(host::Format(L"%g", value));
                }
                (void)hostutil::WriteXDataStrings(*added, kDeletedTextApp, deleted);
            }
        }
    }
    (void)hostutil::RefreshGraphics(piece);
    if (placeKind > 0)
        (void)CallAutoHide(piece);
    host::UpdateDisplay();
    return true;
}

// Compares with the first piece of the run and answers true wherever nothing contradicts: no run,
// no marking record or no size value.
bool CDrawJosu::IsSameMarking()
{
    using namespace wiremark;
    CollectRoutePieces(routeHandle, routeKind, runPieces);
    if (runPieces.empty() || !host::OpenForRead<host::Entity>(runPieces.front()))
        return true;
    const host::ObjectId first = runPieces.front();
    // WriteRunAttributes leaves one of these records on the pieces after a placement, so a run
    // with neither counts as unmarked.
    const std::optional<host::StringList> count = hostutil::XDataStrings(first, kWireCountApp);
    if (!count && !hostutil::HasXData(first, kWireSizeApp))
        return true;
    // The record's first element was written through SymbolName, so the path must pass through it
    // too. A run with just a size text goes on to the size comparison.
    if (mode == kMarkMode && count && !count->empty() &&
        !host::EqualCaseless(count->front(), SymbolName(symbolPath)))
        return false;
    CAttributeData attributes;
    // "-" is no value, as an empty one.
    const std::wstring size = attributes.GetValueAttID(first, L"S002");
    return size.empty() || size == L"-" || host::EqualCaseless(size, sizeText);
}

// Changes the visibility of the run's annotation entities and erases nothing. onlyMovedMark limits
// the work to the piece whose handle is routeHandle; hiding then takes just the entities numbered
// markIndex, while showing brings back all annotation on that piece.
void CDrawJosu::ShowRunMarks(bool hide, bool onlyMovedMark)
{
    using namespace wiremark;
    CollectRoutePieces(routeHandle, routeKind, runPieces);
    bool anything = false;
    for (const host::ObjectId piece : runPieces) {
        if (onlyMovedMark && piece.GetHandle() != routeHandle)
            continue;
        bool changed = false;
        for (const host::ObjectId member : BlockMembersOf(piece)) {
            auto entity = host::OpenForWrite<host::Entity>(member);
            if (!entity || entity->Layer() != KXANNO_LAYER)
                continue;
            bool visible = !hide;
            if (hide && onlyMovedMark) {
                // MarkNumberOf reads the record through the id, so the entity is closed first and
                // opened again for the change.
                entity.Close();
                if (MarkNumberOf(member) != markIndex)
                    continue;
                entity = host::OpenForWrite<host::Entity>(member);
                if (!entity)
                    continue;
                visible = false;
            }
            if (entity->IsVisible() != visible) {
                (void)entity->SetVisible(visible);
                changed = true;
            }
        }
        if (!changed)
            continue;
        anything = true;
        (void)hostutil::RefreshGraphics(piece);
        if (hide)
            (void)host::Redraw(piece, static_cast<int>(host::RedrawMode::Highlight));
    }
    if (anything)
        host::UpdateDisplay();
}

// Works on runPieces as last collected, so callers collect first. afterPlacement is true behind a
// new mark or text and false from UpdateRunAttributes, where there is no new marking to record.
void CDrawJosu::WriteRunAttributes(bool afterPlacement)
{
    using namespace wiremark;
    const std::wstring symbolName = SymbolName(symbolPath);
    const std::optional<int> height = GetWiringHeight(linetypeIndex);
    for (const host::ObjectId piece : runPieces) {
        if (std::optional<host::StringList> attributes =
                hostutil::XDataStrings(piece, kxcomn::kAttributeApp);
            attributes && !attributes->empty()) {
            // S002 is the value IsSameMarking compares; emptied in text states 1 and 2, it then
            // agrees with any size.
            SetAttributeValue(*attributes, L"S002",
                              textState == 1 || textState == 2 ? std::wstring() : sizeText);
            if (linetypeIndex >= 0)
                SetWireTypeAttributes(*attributes, sizeText, linetypeIndex);
            // Without a height both values keep what they held; S390 also stays when no difference
            // can be summed for the piece.
            if (height) {
                SetAttributeValue(*attributes, L"S401", host::Format(L"%d", *height));
                if (const std::optional<int> rise = SumHeightDifference(piece, *height))
                    SetAttributeValue(*attributes, L"S390", host::Format(L"%d", *rise));
            }
            (void)hostutil::WriteXDataStrings(piece, kxcomn::kAttributeApp, *attributes);
            // Without these two records IsSameMarking takes the run for unmarked.
            if (!afterPlacement && replaceMarks) {
                (void)hostutil::RemoveXData(piece, kWireCountApp);
                (void)hostutil::RemoveXData(piece, kWireSizeApp);
            }
        } else if (!afterPlacement) {
            continue;  // the attribute-only update leaves a piece without records as it is
        }
        if (afterPlacement) {
            // The record's name tells the kind of marking. When marks are replaced the other
            // kind's record goes, so that the run does not count as both. A scale of 2 is stored
            // as "2.0".
            if (mode == kMarkMode) {
                (void)hostutil::WriteXDataStrings(piece, kWireCountApp,
                                                  {symbolName, host::Format(L"%.1f", josuScale)});
                if (replaceMarks)
                    (void)hostutil::RemoveXData(piece, kWireSizeApp);
            } else {
                (void)hostutil::WriteXDataStrings(piece, kWireSizeApp, {L"1"});
                if (replaceMarks)
                    (void)hostutil::RemoveXData(piece, kWireCountApp);
            }
        }
        if (auto entity = host::OpenForWrite<host::Entity>(piece))
            hostutil::SetEntityLinetype(*entity, linetypeName);
    }
}

bool CDrawJosu::UpdateRunAttributes()
{
    using namespace wiremark;
    CollectRoutePieces(routeHandle, routeKind, runPieces);
    for (const host::ObjectId piece : runPieces) {
        // Annotation is erased from straight pieces; bends and other kinds keep theirs.
        if (PieceKind(piece) != kStraightPiece)
            continue;
        bool erased = false;
        for (const host::ObjectId member : BlockMembersOf(piece))
            if (auto entity = host::OpenForWrite<host::Entity>(member);
                entity && entity->Layer() == KXANNO_LAYER && entity->Erase() == host::Status::Ok)
                erased = true;
        if (erased)
            (void)hostutil::RefreshGraphics(piece);
    }
    // The reset comes before WriteRunAttributes, here as in FitToRoute, so that it cannot undo the
    // values written for the run.
    if (routeKind == kWiringRoute)
        ResetWiringAttributes(routeHandle);
    WriteRunAttributes(false);
    host::Print(LoadText(res::kAttributesUpdated));
    return true;
}
