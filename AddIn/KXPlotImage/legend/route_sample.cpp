/*
 * Gathers the entities of one legend sample in two local lists, the route and the mark, and moves
 * both to the caller's list at the very end. The route comes first because the mark's outline is
 * cut out of its lines. The mark's geometry passes through a temporary block: made from the file,
 * referenced, exploded, then given up for erasing. A failure on that path returns before the
 * caller's list is touched.
 */
#include "AddIn/KXPlotImage/legend/route_sample.h"

#include "AddIn/KXPlotImage/legend/mark_cut.h"

#include "kxcomn/data/layer_names.h"

#include "hostutil/blocks_core.h"
#include "hostutil/entities_core.h"
#include "hostutil/xdata_core.h"

#include "host/base/format.h"
#include "host/base/paths.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/line.h"
#include "host/db/entities/point_entity.h"
#include "host/db/entity.h"

#include <filesystem>
#include <system_error>

namespace kxplot {

namespace {

// Colour index 0 takes the colour from the enclosing block reference, 256 from the layer.
constexpr int kSampleByBlock = 0;
constexpr int kSampleByLayer = 256;
constexpr double kSampleHalfWidth = 50.0;  // the double line's half width, not scaled

// Weight, linetype and colour are ByBlock, so the line follows the block reference it is placed
// in. Pieces that replace such lines after a cut come ByLayer instead.
std::unique_ptr<host::Entity> SampleLine(const host::Point3d& a, const host::Point3d& b,
                                         const std::wstring& layer)
{
    auto line = std::make_unique<host::Line>(a, b);
    (void)line->SetLayer(layer);
    (void)line->SetLineWeight(host::LineWeight::ByBlock);
    (void)line->SetLinetype(L"ByBlock");
    (void)line->SetColorIndex(kSampleByBlock);
    return line;
}

// Leaves the linetype unset; the caller that adds the mark's middle point sets it there.
std::unique_ptr<host::Entity> SamplePoint(const host::Point3d& at, const std::wstring& layer)
{
    auto point = std::make_unique<host::PointEntity>(at);
    (void)point->SetLayer(layer);
    (void)point->SetLineWeight(host::LineWeight::ByLayer);
    (void)point->SetColorIndex(kSampleByLayer);
    return point;
}

// A double line is a closed rectangle around the start's y. With the start at (0, 0) and a length
// of 2000, the long lines run at y -50 and 50 and the short ones close them at x 0 and 2000.
void AddRouteLines(const RouteSampleSpec& spec, std::vector<std::unique_ptr<host::Entity>>& route)
{
    const host::Point3d& p = spec.start;
    const double x2 = p.x + spec.length;
    if (!spec.doubleLine) {
        route.push_back(SampleLine(p, {x2, p.y, p.z}, spec.routeLayer));
        return;
    }
    const double low = p.y - kSampleHalfWidth, high = p.y + kSampleHalfWidth;
    route.push_back(SampleLine({p.x, low, p.z}, {x2, low, p.z}, spec.routeLayer));
    route.push_back(SampleLine({p.x, high, p.z}, {x2, high, p.z}, spec.routeLayer));
    route.push_back(SampleLine({p.x, low, p.z}, {p.x, high, p.z}, spec.routeLayer));
    route.push_back(SampleLine({x2, low, p.z}, {x2, high, p.z}, spec.routeLayer));
}

// Takes only x from the middle, the other two coordinates being written as zero: a middle at x
// 1000 gives "1000.000000,0.000000,0.000000" as the last string.
host::StringList MarkIndexRecord(const host::Point3d& middle)
{
    return {L"1", L"1", L"1", L"1", L"0", host::Format(L"%.6lf,%.6lf,%.6lf", middle.x, 0.0, 0.0)};
}

// The mark file's entities, inserted at the middle at G x 0.01 and exploded; false when its block
// cannot be made or referenced.
bool ExplodedMark(const RouteSampleSpec& spec, const host::Point3d& middle,
                  std::vector<std::unique_ptr<host::Entity>>& mark)
{
    // A free name keeps the mark file's block apart from the blocks the drawing already has.
    const auto name = hostutil::FreeBlockName(L"JOSU", 4);
    if (!name)
        return false;
    if (hostutil::MakeBlockFromFile(spec.symbolPath, *name) != hostutil::FileBlockMaking::Made)
        return false;
    std::unique_ptr<host::BlockReference> reference;
    // The factor 0.01 undoes the enlargement by 100 in the mark files: a stroke of 3 paper units
    // is 300 in the file and comes out at 150 when the global scale is 50.
    const double scale = spec.globalScale * 0.01;
    const bool made = hostutil::MakeInsert(reference, *name, middle, 0.0,
                                           host::Scale3d(scale, scale, scale)) ==
                      hostutil::InsertMaking::Made;
    const bool exploded = made && reference->Explode(mark) == host::Status::Ok;
    // The reference is let go before its block is offered for erasing. This also runs after a
    // failed insert or explode, so the temporary block is given up on those ways too.
    reference.reset();
    (void)hostutil::EraseBlockIfUnused(*name);
    return exploded;
}

}  // namespace

int BuildRouteSample(const RouteSampleSpec& spec, std::vector<std::unique_ptr<host::Entity>>& out)
{
    std::vector<std::unique_ptr<host::Entity>> route;
    AddRouteLines(spec, route);
    const host::Point3d& p = spec.start;
    const host::Point3d far{p.x + spec.length, p.y, p.z};
    // Start and far end each get one point per layer. For a double line they lie on the centre
    // line, not on the rectangle's corners.
    for (const std::wstring* layer : {&KXCONECT_LAYER, &KXLENGTH_LAYER}) {
        route.push_back(SamplePoint(p, *layer));
        route.push_back(SamplePoint(far, *layer));
    }
    // Half way along x at the start's y, with z set to 0 whatever the start's z: a start at x 100
    // and a length of 2000 give 1100.
    const host::Point3d middle{(p.x + far.x) / 2.0, p.y, 0.0};

    std::vector<std::unique_ptr<host::Entity>> copies;
    std::error_code error;
    // With the error code passed in, a path that cannot be checked counts as having no mark
    // instead of throwing.
    const bool hasMark = !spec.symbolPath.empty() &&
                         std::filesystem::exists(host::PathArg(spec.symbolPath).Resolve(), error);
    bool markHadPoint = false;
    if (hasMark) {
        std::vector<std::unique_ptr<host::Entity>> mark;
        if (!ExplodedMark(spec, middle, mark))
            return 0;
        // The route lines give way to their pieces outside the mark's outline; the sample keeps
        // its four points, by which the legend survey knows it.
        std::vector<std::unique_ptr<host::Entity>> pieces;
        if (CutRouteUnderMark(mark, route, pieces)) {
            std::erase_if(route, [](const std::unique_ptr<host::Entity>& entity) {
                return dynamic_cast<const host::Line*>(entity.get()) != nullptr;
            });
            // Each piece goes in at its own index, so the pieces keep their order and stay ahead
            // of the four points, as the uncut lines were.
            for (std::size_t i = 0; i < pieces.size(); ++i)
                route.insert(route.begin() + static_cast<std::ptrdiff_t>(i), std::move(pieces[i]));
        }
        // Has to follow the cut, which needs the outline still in the list; entities moved out
        // below leave null pointers behind.
        for (std::unique_ptr<host::Entity>& entity : mark) {
            markHadPoint = markHadPoint || dynamic_cast<host::PointEntity*>(entity.get()) != nullptr;
            // The outline is compared exactly: "_kx_hide" is a visible part of the mark.
            if (entity->Layer() == KXHIDE_LAYER)
                continue;
            (void)entity->SetLayer(KXANNO_LAYER);
            (void)entity->SetLineWeight(host::LineWeight::ByLayer);
            (void)entity->SetLinetype(L"ByLayer");
            (void)entity->SetColorIndex(kSampleByLayer);
            (void)hostutil::WriteXDataStrings(*entity, L"KX_JOSU_INDEX", MarkIndexRecord(middle));
            copies.push_back(std::move(entity));
        }
        // A mark made of strokes and text alone has no point, so one is added to carry the index
        // record at the middle.
        if (!markHadPoint) {
            auto point = SamplePoint(middle, KXANNO_LAYER);
            (void)point->SetLinetype(L"ByLayer");
            (void)hostutil::WriteXDataStrings(*point, L"KX_JOSU_INDEX", MarkIndexRecord(middle));
            copies.push_back(std::move(point));
        }
    }
    for (auto* list : {&route, &copies})
        for (std::unique_ptr<host::Entity>& entity : *list)
            out.push_back(std::move(entity));
    return 1;
}

}  // namespace kxplot
