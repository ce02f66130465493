// The insertion entity of pipe-type route parts: combinations, in-line parts, placement sets and
// flanged parts.
#include "tarvo/equipment/engine/route_part_entity.h"

#include "hostutil/drag/drag.h"
#include "hostutil/drag/drag_data.h"
#include "kxcomn/data/attribute_data.h"
#include "kxcomn/data/part_blocks.h"
#include "kxcomn/data/tables.h"
#include "tarvo/common/routines/part_reads.h"
#include "tarvo/common/routines/pick_routines.h"
#include "tarvo/equipment/engine/attribute_table.h"
#include "tarvo/equipment/engine/flange_rules.h"
#include "tarvo/equipment/engine/inline_combination.h"
#include "tarvo/equipment/engine/placement_set.h"
#include "tarvo/equipment/engine/route_part_members.h"
#include "tarvo/equipment/kiki_dialog.h"
#include "tarvo/equipment/palette/kiki_attribute_records.h"
#include "tarvo/equipment/palette/kiki_lookups.h"
#include "tarvo/equipment/palette/kiki_part_builders.h"
#include "tarvo/equipment/palette/kiki_part_finish.h"
#include "tarvo/equipment/palette/kiki_placement_settings.h"
#include "tarvo/pipe/commands/flange_tables.h"
#include "tarvo/common/routines/pipe_common.h"
#include "tarvo/common/section/section_control.h"

#include "host/base/format.h"
#include "host/base/numbers.h"
#include "host/base/paths.h"
#include "host/db/block_record.h"
#include "host/db/entities/block_reference.h"
#include "host/db/open.h"
#include "host/editor/document_manager.h"
#include "host/geom/matrix.h"

#include <numbers>

namespace tarvo::equipment {
namespace {

// Builds the entity that is dragged and inserted for a pipe-type route part, trying the most
// specific form first. KikiDlg_MakeRoutePartEntity asks MakeInlineOrSet for a combination, an
// in-line part or a placement set; when none applies it makes the part with flanges, or the plain
// part if no flange drawing can be found. The steps share the chosen part in KikiPlacement() and
// the palette, and several of them write there as well as read. Combinations need a resolver,
// which InstallRoutePartMaker registers along with the maker itself.
constexpr int kPlainPipeRouteKind = 1;
constexpr int kStraightPipePiece = 1;  // part class of "RT" pieces

// Holds the one resolver in a function-local static, returned by reference so that
// SetCombinationResolver can assign it. It is null until then, which PlaceCombination tests before
// calling.
CombinationResolver& Resolver()
{
    static CombinationResolver resolver = nullptr;
    return resolver;
}

bool DrawingExists(const std::wstring& drawing)
{
    std::wstring twin;
    KXComn_GetKxfNameFromDxfName(drawing.c_str(), &twin);
    // The drawing is looked for together with its kxf twin; results 1 and 2 both count as present.
    const int found = KXComn_DxfOrKxfFileExistOrNot(drawing.c_str(), twin.c_str());
    return found == 1 || found == 2;
}

void Turn(host::Entity& part, double degrees, const host::Point3d& about)
{
    // Turns about the Z direction through the given point, with degrees converted to radians; a
    // zero angle leaves the part untouched.
    if (degrees != 0)
        (void)part.TransformBy(host::Matrix3d::Rotation(degrees * std::numbers::pi / 180.0,
                                                        host::Vector3d(0, 0, 1), about));
}

// A flange drawing converted at the point and turned there; null when it cannot be made.
std::unique_ptr<host::Entity> FlangeAt(const CKikiDlg& palette, const std::wstring& drawing,
                                       const host::Point3d& at, double degrees)
{
    std::unique_ptr<host::Entity> flange;
    if (ConvertPartDrawing(drawing, palette.m_partName, palette.m_doubleLine, flange) != 0)
        return nullptr;
    (void)flange->TransformBy(host::Matrix3d::Translation(at - host::Point3d::kOrigin));
    // Turned after the move and about the target point, so that what lay at the drawing's origin
    // stays on the connection point.
    Turn(*flange, degrees, at);
    return flange;
}

// The part with a flange on each of its two end connection points, as one block with KX_FLANGE.
int MakeFlangedPart(CKikiDlg& palette, const std::wstring& flangeFile,
                    std::unique_ptr<host::Entity>& out)
{
    std::unique_ptr<host::Entity> part =
        MakeChosenPart(palette, KikiPlacement().currentPart.tablePaths[0]);
    if (!part)
        return -1;
    const std::optional<FlangeEnds> ends = FlangeEndPoints(PartConnectPoints(*part));
    // A part without two end points to carry flanges goes out as it is, and that counts as
    // success.
    if (!ends) {
        out = std::move(part);
        return 0;
    }
    const std::wstring partSuffix = PartViewSuffix(palette.m_partRecord.drawing);
    const int view = SuffixView(partSuffix);
    const SecondFlange second = SecondFlangeFor(view);
    std::unique_ptr<host::Entity> first = FlangeAt(palette, flangeFile, ends->a, second.firstTurn);
    const std::wstring secondFile = SecondFlangeFile(flangeFile, second.view);
    // The second flange has a drawing of its own view where one exists. Otherwise the first
    // flange's drawing is used again, half a turn further on: a first turn of 90 gives 270 here.
    std::unique_ptr<host::Entity> last =
        DrawingExists(secondFile) ? FlangeAt(palette, secondFile, ends->b, second.secondTurn)
                                  : FlangeAt(palette, flangeFile, ends->b, second.firstTurn + 180);
    if (!first || !last)
        return -1;
    // For folded view 6 the second flange's connection points are listed before the first's; the
    // part's own points lead in either case.
    const bool lastFirst = FoldedView(view) == 6;
    // Collected before the entities are moved into the block, since the three pointers are empty
    // after that.
    std::vector<host::Point3d> points = PartConnectPoints(*part);
    for (host::Entity* flange :
         {lastFirst ? last.get() : first.get(), lastFirst ? first.get() : last.get()})
        for (const host::Point3d& point : PartConnectPoints(*flange))
            points.push_back(point);
    const host::ObjectId block = NewAssemblyBlock(palette.m_partName);
    // The part and flanges are still owned here, so they are freed on this return.
    if (block.IsNull())
        return -1;
    // The record goes out of scope at the end of this block, before AppendConnectPoint works on
    // the same block by its id.
    if (auto record = host::OpenForWrite<host::BlockRecord>(block)) {
        (void)record->AppendEntity(std::move(part));
        (void)record->AppendEntity(std::move(first));
        (void)record->AppendEntity(std::move(last));
    }
    for (const host::Point3d& point : points)
        AppendConnectPoint(block, point);
    auto reference = std::make_unique<host::BlockReference>(host::Point3d::kOrigin, block);
    // The record holds two view numbers of two digits, the second flange's and then the part's:
    // second view 4 and part suffix "-03" give "04" and "03". A suffix shorter than three
    // characters leaves the part's entry empty.
    const host::StringList views = {host::Format(L"%02d", second.view),
                                    partSuffix.size() >= 3 ? partSuffix.substr(1, 2) : L""};
    (void)SetXDataStrings(*reference, kFlangeRecordApp, &views);
    out = std::move(reference);
    return 0;
}

// The part without flanges: its parametric part, else its drawing.
int MakePlainRoutePart(CKikiDlg& palette, std::unique_ptr<host::Entity>& out)
{
    // Null here means that the table yields no parametric part, and the drawing is converted
    // instead.
    out = MakeTableParamPart(palette, KikiPlacement().currentPart.tablePaths[0],
                             SuffixView(PartViewSuffix(palette.m_partRecord.drawing)));
    if (out)
        return 0;
    return ConvertPartDrawing(palette.m_partRecord.drawing, palette.m_partName,
                              palette.m_doubleLine, out);
}

// Gives 0 for a plain pipe piece and 1 for other objects. A null id gives 0 too, and
// PlaceCombination tests the picked object once more.
int PickedRouteFilter(host::ObjectId object, const host::Point3d&, void*)
{
    return object.IsNull() || !IsNonPlainPipeRoute(object) ? 0 : 1;
}

// A combination of parts resolved against the located (or picked) pipe route piece.
int PlaceCombination(CKikiDlg& palette, const InlineCombination& combination,
                     std::unique_ptr<host::Entity>& out)
{
    // The drag must exist; MakeInlineOrSet checks that before it looks for a combination. The
    // reference is to the drag's own data, so a piece picked below is entered there as if it had
    // been located.
    dragdata& data = palette.m_drag->Data();
    if (data.locate.ids.empty()) {
        host::ObjectIdList picked;
        if (KxceComn_PickLinkedObjects(L"\n配管経路を選択:", picked, {}, 1, false, 1,
                                       &PickedRouteFilter) != host::Status::Normal ||
            picked.empty() || IsNonPlainPipeRoute(picked.front()))
            return kCombinationNotPlaced;
        data.locate.ids.push_back(picked.front());
    }
    const host::ObjectId piece = data.locate.ids.front();
    host::StringList tables;
    // The null test comes first so that an unset resolver is never called. Only the first of the
    // resolved tables is used.
    if (Resolver() == nullptr || !Resolver()(combination.parts, piece, tables) || tables.empty())
        return kCombinationNotPlaced;
    const std::wstring size = tarvo::pipe::PartAttribute(piece, L"S120");
    // Both ends take the size of the route piece: S120 of "50" gives "50x50".
    KikiPlacement().currentPart.sizeText = size + L"x" + size;
    std::wstring resolved = tables.front();
    // The extension is dropped in any letter case, so "VALVE.csv" is looked up as "VALVE". A text
    // of four characters or fewer is left alone.
    if (resolved.size() > 4 && host::EqualCaseless(resolved.substr(resolved.size() - 4), L".csv"))
        resolved.resize(resolved.size() - 4);
    // The resolved table is taken only inside the part libraries, as a set row's.
    const std::optional<std::wstring> first = SetRowTable(resolved);
    const std::optional<host::StringList> attributes =
        first ? ReadAttributeTable(*first) : std::nullopt;
    if (!attributes)
        return kCombinationNotPlaced;
    // The attributes can only have been read if the table path was found, so first holds a value
    // here.
    palette.m_partTable = *first;
    const CAttributeData values;
    std::wstring connection = values.GetValueAtt(&*attributes, L"CTYP");
    const std::wstring fitting = values.GetValueAtt(&*attributes, L"CGKT");
    // The fitting is added only to a real connection type: "A" with "B" gives "A|B", while an
    // empty type or "-" stays as it is.
    if (!connection.empty() && connection != L"-" && !fitting.empty())
        connection += L"|" + fitting;
    // Passing the connection text makes KikiDlg_PlaceInPipeRoute take its flange rows from that
    // text instead of from the chosen part's table.
    if (!KikiDlg_PlaceInPipeRoute(palette, out, piece, &connection, combination.extraAngle))
        return kCombinationNotPlaced;
    palette.m_work.inLineInsertion = 1;
    palette.m_update.flangeSet = true;
    // The piece is kept as the bound one before the located list is emptied; piece is a copy of
    // the id and does not depend on that list.
    palette.m_locate.boundPiece = piece;
    palette.m_drag->locateClear();
    return 0;
}

// Steps A and B: a combination, an in-line part on the located pipe route, a placement set.
// nullopt when none of them applies.
std::optional<int> MakeInlineOrSet(CKikiDlg& palette, std::unique_ptr<host::Entity>& out)
{
    const KikiCurrentPart& part = KikiPlacement().currentPart;
    // The attribute table is read here only to see that it can be; the rows for the combination
    // come from ReadSetRows.
    if (palette.m_drag != nullptr && ReadAttributeTable(part.tablePaths[0])) {
        host::StringList lines;
        for (const host::StringList& row : ReadSetRows(part.tablePaths[0]))
            lines.push_back(host::Join(row, L"|"));
        // Once the table describes a combination its result is final: a failure is returned to the
        // caller and no other form of the part is tried.
        if (const std::optional<InlineCombination> combination = ParseInlineCombination(lines))
            return PlaceCombination(palette, *combination, out);
        const dragdata& data = palette.m_drag->Data();
        // Only a part without set or flange file goes in line this way, and only on a plain pipe
        // piece. The placing call comes last because it changes the palette; if it fails, the
        // caller goes on to the plain part.
        if (!data.locate.ids.empty() && !IsNonPlainPipeRoute(data.locate.ids.front()) &&
            part.setFile.empty() && part.flangeFile.empty() &&
            KikiDlg_PlaceInPipeRoute(palette, out, data.locate.ids.front(), nullptr, 0)) {
            if (auto* reference = host::Cast<host::BlockReference>(out.get())) {
                // Emptied first, so that the list holds the figure of this reference alone.
                KikiPlacement().previewList.clear();
                palette.WritePreviewFigure(*reference, KikiPlacement().previewList);
            }
            palette.m_work.inLineInsertion = 1;
            palette.m_update.flangeSet = true;
            return 0;
        }
    }
    // A set file that is named but does not exist is passed over, and the part is made with
    // flanges or plain.
    if (!part.setFile.empty() && host::PathExists(part.setFile))
        return KikiDlg_MakePlacementSet(palette, out, nullptr, {});
    return std::nullopt;
}

}  // namespace

std::optional<std::wstring> FlangeDrawingFor(const CKikiDlg& palette, const std::wstring& partFile,
                                             const host::StringList& flangeAttributes)
{
    // The flange's view follows from the view in the part's file name, so the part and its flange
    // are drawn from matching sides.
    const std::wstring suffix = FlangeViewSuffix(PartViewSuffix(partFile));
    const CAttributeData data;
    const bool doubleLine = UsesDoubleLineSymbol(palette);
    const std::wstring symbol = data.GetValueAtt(&flangeAttributes, doubleLine ? L"SDNM" : L"SSNM");
    // Without a symbol name for the line style in use there is no flange drawing, and the caller
    // makes the plain part.
    if (symbol.empty())
        return std::nullopt;
    return LibraryPath(RoutePartLibraryFolder(),
                       symbol + (doubleLine ? FirstSizeTwice() : L"") + suffix);
}

// True for everything but a straight pipe piece whose S402 is zero; an S402 of "1.5" makes even a
// straight piece non-plain. The kind and class are tested on the object itself, also in a section
// drawing. There a piece without a plan piece is judged by its own S402.
bool IsNonPlainPipeRoute(host::ObjectId object)
{
    if (tarvo::RouteKindOf(object) != kPlainPipeRouteKind ||
        PipeComn_PgetPartsType(object) != kStraightPipePiece)
        return true;
    // A piece of a section drawing is judged by the slope of its plan piece.
    host::ObjectId judged = object;
    if (CSecCtrl::GetDocumentRole(host::DocumentManager::Get().Current()) ==
        CSecCtrl::kSectionDrawingRole)
        if (const host::ObjectId plan = PlanPieceOf(object); !plan.IsNull())
            judged = plan;
    return host::WtoF(tarvo::pipe::PartAttribute(judged, L"S402")) != 0;
}

bool KikiDlg_PlaceInPipeRoute(CKikiDlg& palette, std::unique_ptr<host::Entity>& out,
                              host::ObjectId routePiece, const std::wstring* connection,
                              double extraAngle)
{
    out.reset();
    const KikiCurrentPart& part = KikiPlacement().currentPart;
    const bool withSet = !part.setFile.empty() && host::PathExists(part.setFile);
    int points = 0;
    if (!withSet) {
        // The drawing is converted under a work name only to count its connection points, which
        // the flange rows need. With a set file this is skipped and the count stays 0.
        std::unique_ptr<host::Entity> probe;
        if (ConvertPartDrawing(palette.m_partRecord.drawing, L"WRK_BLK", palette.m_doubleLine,
                               probe) != 0)
            return false;
        points = static_cast<int>(PartConnectPoints(*probe).size());
        // The work block is erased again once counted, so that the probe leaves no definition
        // behind in the drawing.
        if (auto* reference = host::Cast<host::BlockReference>(probe.get()))
            if (auto record = host::OpenForWrite<host::BlockRecord>(reference->BlockRecordId()))
                (void)record->Erase();
    }
    const std::vector<host::StringList> setRows =
        withSet ? ReadSetRows(part.setFile) : std::vector<host::StringList>{};
    // Both ways use the same piece, point count, set rows and extra angle; they differ only in
    // whether the connection is given or read from the part's table.
    const std::optional<std::vector<host::StringList>> rows =
        connection != nullptr
            ? PipeRouteFlangeRowsFor(*connection, routePiece, points, setRows, extraAngle)
            : PipeRouteFlangeRows(part.tablePaths[0], routePiece, points, setRows, extraAngle);
    if (!rows)
        return false;
    // Set only once the rows are known, so a return before this leaves the part name as it was.
    // The set is then made under this name.
    palette.m_partName = L"RBRD";
    return KikiDlg_MakePlacementSet(palette, out, &*rows, routePiece) == kPlacementSetMade;
}

int KikiDlg_MakeRoutePartEntity(CKikiDlg& palette, std::unique_ptr<host::Entity>& out)
{
    out.reset();
    // Only a part put in line is a flange set (the Tab key steps through its grip points).
    palette.m_update.flangeSet = false;
    // The flag above must be cleared before this call, because the in-line forms set it again when
    // they succeed.
    if (const std::optional<int> made = MakeInlineOrSet(palette, out)) {
        // A failed form may have left an entity in out; it is dropped so that the caller gets one
        // only with result 0.
        if (*made != 0)
            out.reset();
        return *made;
    }
    const KikiCurrentPart& part = KikiPlacement().currentPart;
    // The flange file only tells that flanges are wanted; their attributes come from the separate
    // flange table. If that cannot be read, the plain part is made.
    const std::optional<host::StringList> flangeTable =
        part.flangeFile.empty() ? std::nullopt : ReadAttributeTable(KikiPlacement().flangeTable);
    if (!flangeTable)
        return MakePlainRoutePart(palette, out);
    const std::optional<std::wstring> flange =
        FlangeDrawingFor(palette, palette.m_partRecord.drawing, *flangeTable);
    // Checked before anything is built, so that a missing flange drawing costs the flanges and not
    // the whole part.
    if (!flange || !DrawingExists(*flange))
        return MakePlainRoutePart(palette, out);
    // From here on the settings name the drawing that was found. It is not empty, so a later call
    // still sees that flanges are wanted.
    KikiPlacement().currentPart.flangeFile = *flange;
    return MakeFlangedPart(palette, *flange, out);
}

void SetCombinationResolver(CombinationResolver resolver)
{
    Resolver() = resolver;
}

void InstallRoutePartMaker()
{
    SetRoutePartMaker(&KikiDlg_MakeRoutePartEntity);
    // The lambda fits the pipe routine, which takes the table list by pointer, to the resolver's
    // form, where it is a reference.
    SetCombinationResolver(
        [](const host::StringList& pieces, host::ObjectId routePiece, host::StringList& tables) {
            return PipeComn_WritePartsCompositeList(pieces, routePiece, &tables);
        });
}

}  // namespace tarvo::equipment
