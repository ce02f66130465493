// The insertion entity of the chosen part by palette kind, and the duct riser symbols.
#include "tarvo/equipment/palette/kiki_part_entity.h"

#include "hostutil/entities.h"
#include "hostutil/xdata_core.h"
#include "kxcomn/data/attribute_data.h"
#include "kxcomn/data/layer_names.h"
#include "kxcomn/data/part_blocks.h"
#include "kxcomn/data/route_block_display.h"
#include "kxcomn/data/settings.h"
#include "kxcomn/data/tables.h"
#include "tarvo/common/plugin_settings.h"
#include "tarvo/common/settings_access.h"
#include "tarvo/common/routines/block_routines.h"
#include "tarvo/flexduct/kduct/kduct_paths.h"
#include "tarvo/duct/library/kind_tables.h"
#include "tarvo/duct/palette/duct_view_ids.h"
#include "tarvo/duct/preview/stand_symbol_block.h"
#include "tarvo/duct/state/duct_engine_state.h"
#include "tarvo/duct/state/duct_palette_state.h"
#include "tarvo/equipment/kiki_dialog.h"
#include "tarvo/equipment/palette/kiki_attribute_records.h"
#include "tarvo/equipment/palette/kiki_fitting_code_block.h"
#include "tarvo/equipment/palette/kiki_part_builders.h"
#include "tarvo/equipment/palette/kiki_part_paths.h"
#include "tarvo/equipment/palette/kiki_placement_settings.h"
#include "tarvo/equipment/palette/kiki_riser_route.h"
#include "tarvo/pipe/palette/pipe_palette_owner.h"
#include "tarvo/pipe/palette/pipe_view.h"
#include "tarvo/pipe/palette/pipe_view_reads.h"

#include "host/base/numbers.h"
#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/circle.h"
#include "host/db/entities/point_entity.h"
#include "host/db/layer_record.h"
#include "host/db/open.h"

#include <algorithm>
#include <cmath>

namespace {

using tarvo::equipment::KikiPlacement;

// The code layers a drawing's conversion may leave behind, purged when unused.
const host::StringList kCodeLayers = {L"1",  L"2",  L"3",  L"6",  L"10", L"11",
                                      L"13", L"14", L"16", L"12", L"8",  L"9"};

// The shape names are matched against the palette's first category. A category that matches
// neither makes no symbol, and the duct builder then leaves its output empty.
constexpr wchar_t kRectangularDuct[] = L"角ダクト";
constexpr wchar_t kRoundDuct[] = L"丸ダクト";

void PurgeCodeLayers()
{
    (void)KxceComn_FindLayerIds(kCodeLayers);
}

// The converted drawing as the caller's entity; the converter's code (and no entity) on failure.
int Convert(const std::wstring& drawing, const std::wstring& prefix, int doubleLine,
            std::unique_ptr<host::Entity>& out, bool keepLayout)
{
    // The converter hands back a raw pointer, which is owned here until it moves into out. An
    // empty drawing name gives -2 without calling the converter at all.
    host::Entity* made = nullptr;
    const int status =
        drawing.empty()
            ? -2
            : (keepLayout ? KxComn_makeDxfEntity2(&made, drawing.c_str(), prefix.c_str(),
                                                  host::Point3d::kOrigin, doubleLine)
                          : KxComn_makeDxfEntity(&made, drawing.c_str(), prefix.c_str(),
                                                 host::Point3d::kOrigin, doubleLine != 0, 0));
    // An entity returned along with an error code is deleted here, and a 0 without an entity
    // becomes -1. Callers can therefore rely on 0 meaning that out is set.
    if (status != 0 || made == nullptr) {
        delete made;
        return status != 0 ? status : -1;
    }
    out.reset(made);
    return 0;
}

// Splits the chosen path, looks for the part's table, lets the table pick the drawing for the line
// mode and converts that drawing. On the way it records the view, the folder and the scale rules
// in the palette, and those stay set even when the conversion then fails.
int MakeEquipmentEntity(CKikiDlg& palette, std::unique_ptr<host::Entity>& out)
{
    tarvo::equipment::KikiCurrentPart& part = KikiPlacement().currentPart;
    const std::wstring chosen = palette.m_partRecord.drawing;
    std::wstring table, suffix, folder, relative;
    SplitPartFilePath(chosen, table, suffix, folder, relative);
    // Only a suffix of exactly three characters updates the view text, which takes its last two.
    // With any other length the earlier text stays.
    if (suffix.size() == 3)
        palette.m_work.viewLinkText = suffix.substr(1);
    tarvo::equipment::SetCurrentPartFolder(palette, relative, table);
    // Tested after the folder has been set, so a table path that is already present wins. The one
    // split from the chosen file only fills a gap.
    if (part.tablePaths[0].empty())
        part.tablePaths[0] = table;
    std::wstring drawing = chosen;
    host::StringList fields;
    // Without a readable table the chosen drawing is converted as it is at a fixed scale, and
    // effectiveScale is not touched. With a table, the scale is fixed only when SSCL has no value;
    // otherwise fixedScale stays false, as KikiDlg_MakePartEntity set it.
    if (part.tablePaths[0].empty() ||
        KxComn_ReadConfigFile(part.tablePaths[0].c_str(), fields, 0, nullptr, L"|", 0) != 0) {
        palette.m_work.fixedScale = true;
    } else {
        drawing = ChooseTableDrawing(fields, chosen, folder, suffix, palette.m_doubleLine);
        if (CAttributeData().GetValueAtt(&fields, L"SSCL").empty()) {
            palette.m_work.effectiveScale = palette.m_scale;
            palette.m_work.fixedScale = true;
        }
    }
    const int status = Convert(drawing, L"KK", palette.m_doubleLine, out, true);
    if (status == 0) {
        if (!palette.m_layer.empty())
            (void)ApiComn_SetLayer(out.get(), palette.m_layer.c_str());
        host::Entity* entity = out.get();
        (void)KxComn_UpDateSingleDoubleEntity(entity, palette.m_doubleLine);
    }
    // Reached after a failed conversion too, so the status is returned only after the layer
    // clean-up has run.
    PurgeCodeLayers();
    return status;
}

host::Database* Working()
{
    return host::WorkingDatabase();
}

// The name is empty when there is no working database or the layer cannot be opened. It serves as
// the layer filter for the riser's snap points.
std::wstring CurrentLayerName()
{
    host::Database* db = Working();
    if (db == nullptr)
        return {};
    auto layer = host::OpenForRead<host::LayerRecord>(db->CurrentLayer());
    return layer ? layer->Name() : std::wstring();
}

// The pipe palette the placement was opened from: its double-line drawing switch and the pipe
// diameter of its current material and size.
struct OwnerPipe {
    // These defaults also stand for "no owning pipe palette": a diameter of 0 keeps the RBS
    // scaling from running.
    bool doubleLineDrawing = false;
    double diameter = 0;
};

// An open pipe palette is not enough: its window must be the very one this palette was opened
// from. Otherwise the sizes of an unrelated pipe palette would scale the symbol.
OwnerPipe OwnerPipeOf(const CKikiDlg& palette)
{
    const CPipeView* pipe = tarvo::pipe::LivePipePalette();
    if (pipe == nullptr || palette.m_ownerWindow.IsNull() ||
        pipe->Handle() != palette.m_ownerWindow)
        return {};
    const tarvo::pipe::PipeViewReads reads;
    return {reads.DoubleLine(*pipe), reads.FirstDiameter(*pipe)};
}

// The definition takes the reference's scale: its entities are replaced by the exploded (scaled)
// ones. The number of entities written.
int BakeScaleIntoBlock(const host::BlockReference& reference)
{
    std::vector<std::unique_ptr<host::Entity>> parts;
    // Exploding comes before anything is erased, so a failure here leaves the definition
    // untouched.
    if (reference.Explode(parts) != host::Status::Ok)
        return 0;
    auto block = host::OpenForWrite<host::BlockRecord>(reference.BlockRecordId());
    if (!block)
        return 0;
    // The old members go before the exploded ones are appended; otherwise the block would hold
    // both the unscaled and the scaled geometry.
    for (const host::ObjectId id : block->EntityIds())
        if (auto member = host::OpenForWrite<host::Entity>(id))
            (void)member->Erase();
    int written = 0;
    for (auto& part : parts)
        if (block->AppendEntity(std::move(part)))
            ++written;
    return written;
}

RoutePartMaker& RegisteredRoutePartMaker()
{
    static RoutePartMaker maker = nullptr;
    return maker;
}

// Uses the registered maker, or a plain conversion named after the part when none is registered,
// then adjusts the result for detail blocks and RBS risers. Those adjustments need a block
// reference; an entity of another type is returned as it was made.
int MakeRoutePartEntity(CKikiDlg& palette, std::unique_ptr<host::Entity>& out)
{
    const int status =
        RegisteredRoutePartMaker() != nullptr
            ? RegisteredRoutePartMaker()(palette, out)
            : Convert(palette.m_partRecord.drawing, palette.m_partName, palette.m_doubleLine, out,
                      false);
    if (status == 0 && !out)
        return -1;
    if (status != 0) {
        PurgeCodeLayers();
        return status;
    }
    auto* reference = host::Cast<host::BlockReference>(out.get());
    // A block carrying this data switches the palette itself to double line, and the switch
    // outlasts this call. It comes before the RBS step, whose first scaling is for single line
    // only.
    if (reference != nullptr && hostutil::HasXData(reference->BlockRecordId(), L"KX_SDETAIL"))
        palette.m_doubleLine = 1;
    if (reference != nullptr && host::EqualCaseless(palette.m_partName, L"RBS")) {
        const OwnerPipe pipe = OwnerPipeOf(palette);
        // Half the pipe diameter is the scale on all three axes: a diameter of 100 gives 50. A
        // diameter of 0, from no owning pipe palette or no size, skips the scaling.
        const double half = pipe.diameter / 2;
        if (palette.m_doubleLine == 0 && pipe.doubleLineDrawing && half > 0) {
            (void)reference->SetScaleFactors(host::Scale3d(half, half, half));
            (void)BakeScaleIntoBlock(*reference);
        }
        if (StandSnapOn(tarvo::ReadOption(L"STAND_SNAP"))) {
            if (half > 0)
                (void)reference->SetScaleFactors(host::Scale3d(half, half, half));
            (void)AddStandSnapPoints(*reference, CurrentLayerName());
        }
    }
    PurgeCodeLayers();
    return 0;
}

// Without an owner window the text is empty, so the size readers need no check of their own before
// converting it to a number.
std::wstring OwnerText(const CKikiDlg& palette, int id)
{
    return palette.m_ownerWindow.IsNull() ? std::wstring()
                                          : palette.m_ownerWindow.Child(id).Text();
}

// Moves the finished reference into the caller's pointer. When nothing was made, out is left
// alone; both riser makers reset it first, so an empty out is how they report that no symbol
// exists.
void GiveDuctLineWeight(std::unique_ptr<host::BlockReference>& made,
                        std::unique_ptr<host::Entity>& out)
{
    if (!made)
        return;
    (void)SetPartLayerLineWeight(*made, gblComn_ductLineWeight);
    out = std::move(made);
}

// Puts the stand builder's line-mode switch back to 0 and the duct-size symbol flag as it was.
class StandSwitchScope {
public:
    // The flag is read here, so the scope has to be created before the riser code changes it. The
    // style is not saved, since the destructor sets it to 0 whatever it was before.
    StandSwitchScope() : m_ductSize(tarvo::duct::DuctOptions().ductSymbol) {}
    ~StandSwitchScope()
    {
        tarvo::duct::DuctEngine().standSymbolStyle = 0;
        tarvo::duct::DuctOptions().ductSymbol = m_ductSize;
    }
    StandSwitchScope(const StandSwitchScope&) = delete;
    StandSwitchScope& operator=(const StandSwitchScope&) = delete;

private:
    bool m_ductSize;
};

}  // namespace

// Replaces any earlier maker; passing null brings back the plain conversion.
void SetRoutePartMaker(RoutePartMaker maker)
{
    RegisteredRoutePartMaker() = maker;
}

std::wstring ChooseTableDrawing(const host::StringList& fields, const std::wstring& chosen,
                                const std::wstring& folder, const std::wstring& viewSuffix,
                                int doubleLine)
{
    const CAttributeData data;
    // A table's drawing name that would lead out of the part's folder names no drawing.
    const auto below = [](std::wstring name) { return StaysBelowFolder(name) ? name : L""; };
    const std::wstring single = below(data.GetValueAtt(&fields, L"SSNM"));
    const std::wstring twin = below(data.GetValueAtt(&fields, L"SDNM"));
    const auto path = [&](const std::wstring& name) { return folder + name + viewSuffix + L".dxf"; };
    // With folder "P/", names "A" and "B" and suffix "_2", double line gives "P/B_2.dxf" and
    // single line "P/A_2.dxf". If only "A" is named, double line falls through to the chosen
    // drawing. A name rejected by the folder test is empty by now and counts as not named.
    if (!single.empty() && !twin.empty())
        return path(doubleLine == 0 || single == twin ? single : twin);
    if (!single.empty() && doubleLine == 0)
        return path(single);
    if (!twin.empty() && doubleLine != 0)
        return path(twin);
    return chosen;
}

// Only the beginning is compared, so "on" and "ON,1" both switch the points on, while an empty
// setting leaves them off.
bool StandSnapOn(const std::wstring& setting)
{
    return host::StartsWithCaseless(setting, L"ON");
}

// Works in the block's own coordinates, so the scale of the reference plays no part in finding the
// circle or placing the points. The points go into the definition and show in every reference to
// it.
int AddStandSnapPoints(const host::BlockReference& reference, const std::wstring& layer)
{
    auto block = host::OpenForWrite<host::BlockRecord>(reference.BlockRecordId());
    if (!block)
        return 0;
    host::Point3d centre;
    double radius = 0;
    for (const host::ObjectId id : block->EntityIds()) {
        auto circle = host::OpenForRead<host::Circle>(id);
        // The strict comparison keeps the first of several equally large circles and never picks
        // one of radius 0.
        if (circle && host::EqualCaseless(circle->Layer(), layer) && circle->Radius() > radius) {
            radius = circle->Radius();
            centre = circle->Center();
        }
    }
    if (radius <= 0)
        return 0;
    // The circle met by the X axis (y = 0) and the Y axis (x = 0), taken as infinite lines.
    std::vector<host::Point3d> points;
    // Here across is the centre's distance from the axis and along its position on that axis. A
    // circle of radius 50 centred at (30, 0) meets the X axis at 80 and -20, and the Y axis, with
    // a half chord of 40, at 40 and -40.
    const auto cross = [&](double across, double along, bool onX) {
        // An axis that misses the circle gives no point; going on would take the root of a
        // negative number.
        if (std::fabs(across) > radius)
            return;
        const double half = std::sqrt(radius * radius - across * across);
        for (const double at : {along + half, along - half}) {
            points.push_back(onX ? host::Point3d(at, 0, 0) : host::Point3d(0, at, 0));
            // An axis that only touches the circle has both crossings in one place, so the second
            // is dropped.
            if (half == 0)
                break;
        }
    };
    cross(centre.y, centre.x, true);
    cross(centre.x, centre.y, false);
    int added = 0;
    for (const host::Point3d& p : points) {
        auto point = std::make_unique<host::PointEntity>(p);
        (void)point->SetLayer(KXSNAP_LAYER);
        if (block->AppendEntity(std::move(point)))
            ++added;
    }
    return added;
}

// Clears the previous result and the two work flags, then dispatches by kind. The flags must be
// cleared here because the equipment path only ever sets fixedScale to true; without this a fixed
// scale would carry over to the next part.
int KikiDlg_MakePartEntity(CKikiDlg& palette, std::unique_ptr<host::Entity>& out, int kind)
{
    out.reset();
    palette.m_work.inLineInsertion = 0;
    palette.m_work.fixedScale = false;
    if (kind == 0)
        return MakeEquipmentEntity(palette, out);
    if (kind == 1)
        return MakeRoutePartEntity(palette, out);
    // Kinds other than 0 and 1 get a plain conversion under the part's name, with no table look-up
    // and no riser handling.
    const int status =
        Convert(palette.m_partRecord.drawing, palette.m_partName, palette.m_doubleLine, out, false);
    PurgeCodeLayers();
    return status;
}

int KikiDlg_MakeDuctStandSymbol(CKikiDlg& palette, std::unique_ptr<host::Entity>& out)
{
    namespace ids = tarvo::duct::duct_view;
    out.reset();
    const bool rectangular = host::EqualCaseless(palette.m_category1, kRectangularDuct);
    const int pattern = DuctCore_GetStandPattern(palette.m_category2);
    const std::wstring shape = palette.m_category1;
    const bool doubleLine = palette.m_doubleLine != 0;
    // The stand builder's line-mode switch and the duct-size symbol flag hold only for this call.
    const StandSwitchScope scope;
    // Both references reach shared engine state that the builder call below depends on. They are
    // changed only while the scope above is alive, which undoes the changes on return.
    int& lineMode = tarvo::duct::DuctEngine().standSymbolStyle;
    bool& ductSize = tarvo::duct::DuctOptions().ductSymbol;
    std::unique_ptr<host::BlockReference> made;
    if (host::EqualCaseless(shape, kRectangularDuct)) {
        const double width = host::WtoF(OwnerText(palette, ids::kWidthList));
        const double height = host::WtoF(OwnerText(palette, ids::kHeightList));
        int patternFlag = palette.m_doubleLine;
        // Bus duct mode and the customer setting both pass the line mode through the engine (2
        // double, 1 single) and send 0 as the pattern flag. Only bus duct also turns the size
        // symbol off for double line. In other cases the engine's line mode is left as it stands
        // and the palette's own flag is passed.
        if (tarvo::duct::DuctPaletteGlobals().busDuctMode == 1) {
            lineMode = doubleLine ? 2 : 1;
            if (doubleLine)
                ductSize = false;
            patternFlag = 0;
        } else if (tarvo::Settings().rvmCustomer) {
            lineMode = doubleLine ? 2 : 1;
            patternFlag = 0;
        }
        (void)DuctCore_MakeStandBlock(made, rectangular ? 1 : 0, pattern, 0,
                                      host::Point3d::kOrigin, 0, patternFlag, width, height);
    } else if (host::EqualCaseless(shape, kRoundDuct)) {
        const int kind = DuctCore_ReadTypeFile(palette.m_category1, palette.m_category2,
                                               palette.m_subCategory1, palette.m_subCategory2);
        const double diameter = host::WtoF(OwnerText(palette, ids::kDiameterList));
        // Kind 2 adds 50 to the diameter before halving: a size of 200 gives a radius of 125
        // instead of 100.
        const double radius = (kind == 2 ? diameter + 50 : diameter) * 0.5;
        lineMode = doubleLine ? 2 : 1;
        (void)DuctCore_MakeStandBlock(made, rectangular ? 1 : 0, pattern, 0,
                                      host::Point3d::kOrigin, 0,
                                      ductSize ? palette.m_doubleLine : 1, radius, 0);
    }
    GiveDuctLineWeight(made, out);
    // The result is 0 even when no symbol was made, so callers have to test out, as
    // BuildRouteRiserPart does.
    return 0;
}

// Draws a round symbol in either line mode, with only the source of the diameter differing. The
// type read from the palette's categories matters for double line alone, where kind 2 enlarges a
// size of 100 to 150, a radius of 75.
int KikiDlg_MakeDuctStandSymbolFlex(CKikiDlg& palette, std::unique_ptr<host::Entity>& out)
{
    out.reset();
    const int kind = KDuctCore_ReadTypeFile(palette.m_category1, palette.m_category2,
                                            palette.m_subCategory1, palette.m_subCategory2);
    KikiPlacement().flexSingleStand = true;
    double diameter = 0;
    if (palette.m_doubleLine != 0) {
        // The flexible-duct palette's own diameter list, not the duct palette's.
        diameter =
            host::WtoF(OwnerText(palette, tarvo::equipment::FlexRiserControls().diameter)) +
            (kind == 2 ? 50 : 0);
    } else {
        // Single line uses the stored stand size rather than the owner's list. A stored value
        // below 1 counts as not set and becomes 140, a radius of 70.
        diameter = KikiPlacement().flexSingleStandSize;
        if (diameter < 1)
            diameter = 140;
    }
    std::unique_ptr<host::BlockReference> made;
    (void)DuctCore_MakeStandBlock(made, 0, 10, 0, host::Point3d::kOrigin, 0, 1, diameter * 0.5, 0);
    GiveDuctLineWeight(made, out);
    if (out)
        (void)out->SetLineWeight(host::LineWeight::W015);
    return 0;
}

// The order of the tests matters: type 10 must be caught before the general non-zero test, or
// flexible risers would be drawn as duct risers. Kind 2 with type 0 matches none of them and ends
// in the plain conversion of the last line.
int MakeKindEntity(CKikiDlg& palette, std::unique_ptr<host::Entity>& out)
{
    const int kind = palette.m_mode;
    if (kind == 2 && palette.m_work.placementType == 10)
        return KikiDlg_MakeDuctStandSymbolFlex(palette, out);
    if (kind == 2 && palette.m_work.placementType != 0)
        return KikiDlg_MakeDuctStandSymbol(palette, out);
    if (kind == 6)
        return KikiDlg_MakeFittingCodeBlock(palette, out);
    // Each further copy of a copy or a batch move is a copy of its source part's block.
    if (kind == 4 || kind == 7)
        return BuildFromExistingPart(palette, out, 1);
    return KikiDlg_MakePartEntity(palette, out, kind);
}

// Passes the mode on as the palette kind, so 0 takes the equipment path, 1 the route-part path and
// other values the plain conversion.
int BuildLibraryPart(CKikiDlg& palette, std::unique_ptr<host::Entity>& out, int mode)
{
    return KikiDlg_MakePartEntity(palette, out, mode);
}
