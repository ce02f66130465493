/*
 * Fills the sheet in two passes around a TILEMODE switch. In model space it erases marked
 * entities, groups the rest into a CBuhinList, frames the view and draws balloons; in paper space
 * it erases marked texts, fits the viewport, gathers the grid lines and writes one row per group.
 * PartsListCommand fixes this order, and the helpers hand their results on through the CBuhinList,
 * ModelFrame, TableLines and RowContext. The checks on the grid come late, so a sheet without
 * enough lines gets its error message after the balloons and the viewport have been renewed.
 */
#include "AddIn/KXIsoPipe/sheet/parts_list_command.h"

#include "AddIn/KXIsoPipe/app/iso_options.h"
#include "AddIn/KXIsoPipe/app/iso_texts.h"
#include "AddIn/KXIsoPipe/palette/palette_command.h"
#include "AddIn/KXIsoPipe/palette/view_inf_dialog.h"
#include "AddIn/KXIsoPipe/settings/iso_files.h"
#include "AddIn/KXIsoPipe/settings/pipe_note_settings.h"
#include "AddIn/KXIsoPipe/shared/attribute_value.h"
#include "AddIn/KXIsoPipe/shared/iso_view.h"
#include "AddIn/KXIsoPipe/shared/part_kind.h"
#include "AddIn/KXIsoPipe/sheet/balloon_command.h"
#include "AddIn/KXIsoPipe/sheet/buhin_list.h"
#include "AddIn/KXIsoPipe/sheet/buhin_text.h"
#include "AddIn/KXIsoPipe/sheet/parts_quantity.h"
#include "AddIn/KXIsoPipe/sheet/parts_table_layout.h"
#include "AddIn/KXIsoPipe/sheet/table_text.h"
#include "AddIn/shared/frame_state.h"
#include "hostutil/xdata.h"
#include "kxcomn/data/route/route_upkeep.h"
#include "kxcomn/data/settings.h"

#include "host/base/format.h"
#include "host/base/numbers.h"
#include "host/base/profile.h"
#include "host/base/text.h"
#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entities/line.h"
#include "host/db/entities/viewport.h"
#include "host/db/open.h"
#include "host/db/summary_info.h"
#include "host/editor/sysvars.h"
#include "host/editor/view.h"
#include "host/geom/extents.h"
#include "host/ui/dialogs.h"
#include "host/ui/frame_window.h"

#include <algorithm>
#include <cmath>

namespace kxisopipe {

namespace {

constexpr wchar_t kTableSection[] = L"部品表";
constexpr wchar_t kSizeSection[] = L"部品表:サイズ";
constexpr wchar_t kNameSection[] = L"部品表:部材名";
// Both passes erase whatever carries this application name, so an entity given it for another
// purpose disappears on the next run.
constexpr wchar_t kPartsTableApp[] = L"KX_ISOTABLE";
constexpr wchar_t kIsoMarker[] = L"アイソメ図";
constexpr double kViewportZoom = 0.95;
constexpr int kEquipmentPartKind = 0;

bool IsIsometricDrawing(const host::Database& db)
{
    return host::EqualCaseless(db.GetSummaryInfo().revisionNumber, kIsoMarker);
}

void ShowError(unsigned textId)
{
    (void)host::ShowMessageBox(host::MainWindow(), IsoText(textId), IsoText(text::kPaletteCaption),
                               host::MessageBoxButtons::Ok, host::MessageBoxIcon::Error);
}

// A result of 0 means the mark is there; the null list asks for its presence only, not for its
// values.
bool HasTableMark(host::ObjectId id)
{
    return ApiComn_extractAttributesArrayID(id, kPartsTableApp, nullptr, false) == 0;
}

// A missing settings file and a missing key both come back as empty text, so callers test for
// empty alone.
std::wstring Setting(const std::wstring& file, const wchar_t* section, const wchar_t* key)
{
    return file.empty() ? std::wstring() : host::ReadProfileString(file, section, key, L"");
}

std::vector<std::wstring> Keys(const std::wstring& file, const wchar_t* key)
{
    const std::wstring text = Setting(file, kTableSection, key);
    // Without this test IsoPipe_SplitByChar would make one empty piece of an empty text, and the
    // list would get a nameless key instead of no keys.
    if (text.empty())
        return {};
    host::StringList pieces;
    IsoPipe_SplitByChar(text, pieces, L'|');
    return pieces;
}

// Old balloons go; the rest is sorted into routes, parts and equipment in model-space order.
void CollectModel(host::Database& db, CBuhinList& list)
{
    host::ObjectIdList routes, parts, equipment;
    // The ids are copied out before the loop, so erasing entities does not disturb the list being
    // walked.
    host::ObjectIdList ids;
    if (auto space = db.OpenForRead<host::BlockRecord>(db.ModelSpaceId()))
        ids = space->EntityIds();
    for (host::ObjectId id : ids) {
        if (HasTableMark(id)) {
            (void)RuleComn_eraseAll(id);
            continue;
        }
        // Entities without a KX_ATTR record are not parts and stay out of the list.
        if (ApiComn_extractAttributesArrayID(id, L"KX_ATTR", nullptr, false) != 0)
            continue;
        const int kind = PartKindOfName(PartNameOf(id));
        // Kind 0 is equipment and the two piece kinds are routes; whatever other value
        // PartKindOfName returns ends among the parts.
        if (kind == kEquipmentPartKind)
            equipment.push_back(id);
        else if (kind == kRoutePieceKind || kind == kVerticalPieceKind)
            routes.push_back(id);
        else
            parts.push_back(id);
    }
    // Numbering starts again at 1 on each run. Feeding the three lists one after the other means
    // routes are met first, then parts, then equipment, whatever their mixture in model space.
    list.nextNumber = 1;
    for (const host::ObjectIdList* ids : {&routes, &parts, &equipment})
        for (host::ObjectId id : *ids)
            AddBuhinEntity(list, id, false);
}

// The model seen along the direction: its box in the view's axes.
struct ModelFrame {
    // World point at the middle of the box; width and height are measured along the view's x and y
    // axes, not the world's.
    host::Point3d target;
    double width = 0;
    double height = 0;
};

// Joins the boxes of the model-space entities after turning them into view axes. Nothing comes
// back when no entity has a valid box, and the callers then leave the view and the viewport as
// they are.
std::optional<ModelFrame> FrameModel(host::Database& db, const ViewAxes& axes)
{
    host::ObjectIdList ids;
    if (auto space = db.OpenForRead<host::BlockRecord>(db.ModelSpaceId()))
        ids = space->EntityIds();
    host::Extents3d inView;
    // Maps the view's axes onto world x, y and z, so x and y of the joined box are the extent
    // across and up the screen, and z is depth.
    const host::Matrix3d toView = host::Matrix3d::AlignCoordSys(
        host::Point3d::kOrigin, axes.x, axes.y, axes.z, host::Point3d::kOrigin,
        host::Vector3d::kXAxis, host::Vector3d::kYAxis, host::Vector3d::kZAxis);
    for (host::ObjectId id : ids) {
        auto entity = host::OpenForRead<host::Entity>(id);
        if (!entity)
            continue;
        host::Result<host::Extents3d> box = entity->GeomExtents();
        // An entity without a box is passed over rather than ending the measurement.
        if (!box || !box->IsValid())
            continue;
        box->TransformBy(toView);
        inView.AddExtents(*box);
    }
    if (!inView.IsValid())
        return std::nullopt;
    const host::Point3d mid = inView.Min() + (inView.Max() - inView.Min()) * 0.5;
    ModelFrame frame;
    // The middle is still in view coordinates and has to go back to the world. With axes x =
    // (0,1,0), y = (0,0,1) and z = (1,0,0), a middle of (10,20,5) becomes the target (5,10,20).
    frame.target = host::Point3d::kOrigin + axes.x * mid.x + axes.y * mid.y + axes.z * mid.z;
    frame.width = inView.Max().x - inView.Min().x;
    frame.height = inView.Max().y - inView.Min().y;
    return frame;
}

void ShowModel(const ModelFrame& frame, const host::Vector3d& direction)
{
    host::ViewParams view = host::CurrentView();
    view.direction = direction;
    view.target = frame.target;
    // The target already is the middle of the model, so the view needs no offset from it.
    view.center = {0, 0};
    view.twistRad = 0;
    const double aspect = view.height > 0 ? view.width / view.height : 1.0;
    // The height must cover the model both ways. At aspect 2 a model 300 wide and 100 high needs
    // max(100, 150, 1) = 150, which gives a width of 300. The floor of 1 keeps the view from
    // collapsing when the model has no extent in either direction.
    view.height = std::max({frame.height, frame.width / aspect, 1.0});
    view.width = view.height * aspect;
    (void)host::SetCurrentView(view);
}

void FitViewport(host::Viewport& viewport, const ModelFrame& frame, const host::Vector3d& direction)
{
    (void)viewport.SetViewDirection(direction);
    (void)viewport.SetViewTarget(frame.target);
    (void)viewport.SetTwistRad(0);
    (void)viewport.SetViewCenter({0, 0});
    const double aspect = viewport.Height() > 0 ? viewport.Width() / viewport.Height() : 1.0;
    // Same fit as in ShowModel, but with the viewport's own proportions. The division by
    // kViewportZoom leaves a margin: 190 to be shown gives a view height of 200.
    const double shown = std::max({frame.height, frame.width / aspect, 1.0});
    (void)viewport.SetViewHeight(shown / kViewportZoom);
}

// Old table texts go, the viewport is fitted, the grid's lines are gathered.
TableLines ScanPaper(host::Database& db, const std::optional<ModelFrame>& frame,
                     const host::Vector3d& direction)
{
    TableLines lines;
    host::ObjectIdList ids;
    if (auto space = db.OpenForRead<host::BlockRecord>(db.PaperSpaceId()))
        ids = space->EntityIds();
    for (host::ObjectId id : ids) {
        // Tested before the layer, so a marked entity is erased even if it lies on one of the grid
        // layers.
        if (HasTableMark(id)) {
            if (auto entity = host::OpenForWrite<host::Entity>(id))
                (void)entity->Erase();
            continue;
        }
        // The layer is copied out under a read open that ends before the viewport branch opens the
        // same entity for writing.
        std::wstring layer;
        if (auto entity = host::OpenForRead<host::Entity>(id))
            layer = entity->Layer();
        else
            continue;
        if (host::EqualCaseless(layer, L"_KX_ISO_VPORT")) {
            if (frame)
                if (auto viewport = host::OpenForWrite<host::Viewport>(id))
                    FitViewport(*viewport, *frame, direction);
        } else if (host::EqualCaseless(layer, L"_KX_TABLE_HORZ")) {
            // One point per line is enough: the layout takes rows from the y of horizontal lines
            // and columns from the x of vertical ones. The highest line's x also places the first
            // row's number.
            if (auto line = host::OpenForRead<host::Line>(id))
                lines.AddHorizontal(line->StartPoint().ValueOr(host::Point3d::kOrigin));
        } else if (host::EqualCaseless(layer, L"_KX_TABLE_VERT")) {
            if (auto line = host::OpenForRead<host::Line>(id))
                lines.AddVertical(line->StartPoint().ValueOr(host::Point3d::kOrigin));
        }
    }
    return lines;
}

LengthDecimals ReadDecimals()
{
    // Stays empty when there is no palette or it reports no decimals; ReadLengthDecimals turns
    // that into -1, which leads to the one-decimal form.
    std::optional<int> paletteDecimals;
    int decimals = 0;
    if (const CViewInfDlg* palette = Palette())
        if (palette->GetMeasuredDecimals(&decimals))
            paletteDecimals = decimals;
    return ReadLengthDecimals(IsoOptionKey(L"ISO_DIMDEC"), IsoOptionKey(L"ISO_PL_DECIMALPLACE"),
                              paletteDecimals);
}

// What is the same for every row. PartsListCommand fills it completely before the first WriteRows,
// which only reads it.
struct RowContext {
    std::wstring settings;
    BarTable parameters;
    BarTable bSizes;
    bool bSizeMode = false;
    LengthDecimals decimals;
    bool slopeMode = false;
    TableSettings table;
    std::wstring layer;
};

// The group must have at least one member, because the first one supplies the unit for all.
std::wstring Quantity(const CBuhinData& group, bool route, const RowContext& context)
{
    const std::wstring unit = IsoPipe_GetPickupUnit(group.members.front());
    if (!route)
        return CountQuantityText(static_cast<int>(group.members.size()), unit);
    // Each piece is corrected for slope before it is added, since slopes may differ within the
    // group. The sum is divided by 1000 to get metres: pieces of 1500 and 2250 give 3.75.
    double total = 0;
    for (host::ObjectId member : group.members)
        total += RoutePieceLength(PartAttributeNumber(member, L"S304"),
                                  PartAttribute(member, L"S402"), context.slopeMode);
    return RouteQuantityText(total / 1000, unit, context.decimals);
}

// The key picks the templates from the size and name sections. The layout is shared by the three
// calls, so each list goes on in the row after the previous one.
void WriteRows(const std::vector<std::unique_ptr<CBuhinData>>& groups, const wchar_t* key,
               bool route, const RowContext& context, PartsTableLayout& layout)
{
    const std::wstring sizeTemplate = Setting(context.settings, kSizeSection, key);
    const std::wstring nameTemplate = Setting(context.settings, kNameSection, key);
    for (const auto& group : groups) {
        // Size and name are read from the first member alone, which stands for the whole group.
        const host::ObjectId first = group->members.front();
        const std::wstring texts[4] = {
            host::Format(L"%d", group->number),
            IsoPipe_FormatBuhinText(first, sizeTemplate, context.parameters, context.bSizeMode,
                                    context.bSizes),
            IsoPipe_FormatBuhinText(first, nameTemplate, context.parameters, context.bSizeMode,
                                    context.bSizes),
            Quantity(*group, route, context)};
        // Called once per group and outside the column loop, because each call moves the position
        // on by a row.
        const TableRowPlace row = layout.NextRow();
        for (int column = 0; column < 4; ++column)
            (void)IsoPipe_WriteTableText(texts[column], layout.TextHeight(),
                                         context.table.widthFactor, layout.MaxWidth(column),
                                         row.column[column], context.layer);
    }
}

}  // namespace

void PartsListCommand()
{
    host::Database* db = host::WorkingDatabase();
    if (db == nullptr)
        return;
    // Comes before the first change, so a drawing without the isometric marker is left untouched.
    if (!IsIsometricDrawing(*db)) {
        ShowError(text::kNotIsometric);
        return;
    }
    (void)host::SetVarInt(L"TILEMODE", 1);
    const CViewInfDlg* palette = Palette();
    const host::Vector3d direction =
        IsoViewDirection(palette != nullptr ? palette->GetViewDir() : 0).Normal();
    const ViewAxes axes = ViewAxesOf(direction, 0);

    RowContext context;
    context.settings = IsoSettingsFile();
    CBuhinList list;
    // The key lists are in place before CollectModel passes the list to AddBuhinEntity.
    list.routeKeys = Keys(context.settings, L"経路");
    list.partKeys = Keys(context.settings, L"部品");
    list.equipmentKeys = Keys(context.settings, L"機器");
    CollectModel(*db, list);
    // Measured after CollectModel has erased the old balloons, so they do not widen the view.
    std::optional<ModelFrame> frame = FrameModel(*db, axes);
    if (frame)
        ShowModel(*frame, direction);
    DrawGroupBalloons(list, true);
    frame = FrameModel(*db, axes);  // the new balloons included

    (void)host::SetVarInt(L"TILEMODE", 0);
    // Runs before the line counts are checked because it is what collects the lines; the old table
    // texts are therefore gone even when an error follows.
    const TableLines lines = ScanPaper(*db, frame, direction);
    context.decimals = ReadDecimals();
    context.slopeMode = SlopeRightValueOn();

    const std::wstring& file = context.settings;
    // An empty setting keeps the default from TableSettings, here a gap of 0.3.
    if (const std::wstring gap = Setting(file, kTableSection, L"はなれ量"); !gap.empty())
        context.table.gap = host::WtoF(gap);
    if (const std::wstring factor = Setting(file, kTableSection, L"高係数"); !factor.empty())
        context.table.heightFactor = host::WtoF(factor);
    context.layer = Setting(file, kTableSection, L"画層");
    // Make refuses the same grids, but without a message; testing here tells the user whether rows
    // or columns are lacking.
    if (lines.horizontal.size() < 3) {
        ShowError(text::kNoTableRows);
        return;
    }
    // Has to precede Make, which works out column widths only if fitWidths is already set.
    ReadWidthFactor(Setting(file, kTableSection, L"幅係数"), context.table);
    if (lines.vertical.size() < 4) {
        ShowError(text::kNoTableColumns);
        return;
    }
    std::optional<PartsTableLayout> layout = PartsTableLayout::Make(lines, context.table);
    if (!layout)
        return;
    const std::wstring& main = kxaddin::State().settingsFile;
    const std::wstring standardParts =
        main.empty() ? std::wstring() : KxComn_GetEnv(main.c_str(), L"環境設定", L"標準部品");
    context.parameters = ReadBarTable(standardParts + L"\\属性IDパラメータ.csv");
    (void)ReadPipeNoteSettings();
    context.bSizeMode = PipeNotes().nominalSize;
    // Outside B-size mode the table stays empty and the file is not read.
    if (context.bSizeMode)
        context.bSizes = ReadBarTable(IsoSystemFolder() + L"\\Ｂサイズ.csv");
    // Rows follow the order in which CollectModel fed the groups: routes, parts, equipment.
    WriteRows(list.routes, L"経路", true, context, *layout);
    WriteRows(list.parts, L"部品", false, context, *layout);
    WriteRows(list.equipment, L"機器", false, context, *layout);
}

}  // namespace kxisopipe
