// What the flexible-duct route drag reads about the piece it located, over the duct engine's
// readers and checks.
#include "tarvo/flexduct/kduct/kduct_join_checks.h"

#include "tarvo/duct/core/join_level_checks.h"
#include "tarvo/common/records/attribute_values.h"
#include "tarvo/common/routines/part_reads.h"
#include "tarvo/duct/core/part_record_readers.h"
#include "tarvo/duct/core/piece_end_points.h"
#include "tarvo/flexduct/kduct/kduct_paths.h"
#include "tarvo/flexduct/kduct/kduct_state.h"
#include "tarvo/flexduct/kduct/kduct_view.h"

#include "host/base/numbers.h"
#include "host/base/text.h"
#include "host/geom/point_vector.h"

#include <optional>
#include <string>

#include <cmath>

int KDuctCore_GetRouteShapeSize(host::ObjectId id, int& shape, double& width, double& height,
                                double& diameter, double& level)
{
    const host::StringList record = tarvo::AttributesOf(id);
    // Nothing has been written at this point, nor at the return for an unknown shape word below;
    // later failures can leave some outputs changed.
    if (record.empty())
        return -1;
    std::wstring shapeText = tarvo::AttributeValue(record, L"S016").value_or(L"");
    if (shapeText.empty())
        shapeText = tarvo::AttributeValue(record, L"S041").value_or(L"");
    const bool round = host::EqualCaseless(shapeText, L"MARU");
    if (!round && !host::EqualCaseless(shapeText, L"KAKU"))
        return -1;
    shape = round ? 0 : 1;
    // The flexible-duct engine works in whole millimetres: a fraction in a record is dropped.
    const auto read = [&record](const wchar_t* item, double& out) {
        const std::optional<std::wstring> value = tarvo::AttributeValue(record, item);
        // A missing item leaves out alone, so the caller's preset value survives.
        if (value)
            out = static_cast<double>(host::WtoI(value->c_str()));
        return value.has_value();
    };
    // Reading stops at the first missing item: with S121 present and S122 missing, width is
    // already replaced when -1 comes back. A round piece leaves width and height untouched, a
    // rectangular one the diameter.
    if (round ? !read(L"S120", diameter) : !read(L"S121", width) || !read(L"S122", height))
        return -1;
    // The level comes last, so -1 here still means that the shape and its sizes were stored.
    return read(L"S401", level) ? 0 : -1;
}

int KDuctCore_ReadPieceAttrs(host::ObjectId id, int& shape, double& width, double& height,
                             double& diameter, double& level)
{
    return KDuctCore_GetRouteShapeSize(id, shape, width, height, diameter, level);
}

int KDuctCore_LoadLinkRecord(host::ObjectId id, int /*spare1*/, int /*spare2*/, int /*spare3*/,
                             double diameter, double level)
{
    using namespace tarvo::duct;
    // The folder reload is an argument of the look-up and so runs on each call, even when no table
    // is found. The engine fields below are assigned only after the look-up has succeeded.
    const auto table = PartTableLinkOf(id, flex::ReloadFlexRouteFolder(), false);
    if (!table)
        return -1;
    flex::KDuctEngineState& engine = flex::KDuctEngine();
    engine.rememberedLink = table->linkText;
    engine.sizeTablePath = table->tablePath;
    engine.current.diameter = static_cast<int>(std::lround(diameter));
    // currentLevel is deliberately absent from these assignments: KDuctCore_IsHeightDifferent and
    // KDuctCore_ChooseJoinFitting still need the route's own level after this call, to compare it
    // with the piece's.
    engine.startLevel = level;
    engine.previousLevel = level;
    return 0;
}

int KDuctCore_IsHeightDifferent(const CKDuctView* palette, int shape, double height, double level)
{
    const tarvo::duct::flex::KDuctEngineState& engine = tarvo::duct::flex::KDuctEngine();
    // The route's side of the comparison comes from the engine, the piece's from the arguments.
    // The height is the shown one, which does not change when a piece's size is taken into the
    // current size. Kind number 0 stands for no palette.
    const tarvo::duct::JoinRouteLevel route{
        engine.rectangularRoute != 0, palette != nullptr ? CKDuctView_GetKindNumber(*palette) : 0,
        engine.currentLevel, static_cast<double>(engine.shown.height)};
    return tarvo::duct::TargetLevelDiffers(route, shape, height, level) ? 1 : 0;
}

int KDuctCore_IsSectionHeightDifferent(const CKDuctView* palette, host::ObjectId routeObject,
                                       host::ObjectId located, int& side)
{
    // side is not written on this path, so the caller has to preset it, as
    // KDuctCore_ChooseJoinFitting does with 0.
    if (palette == nullptr)
        return 0;
    return tarvo::duct::SectionLevelsDiffer(routeObject, located, palette->m_sectionLetter, side);
}

int KDuctCore_GetCornerIntersection(host::Point3d& result, const dragdata* drag,
                                    const host::Point3d& a, const host::Point3d& b)
{
    return DuctCore_GetCornerIntersection(result, drag, a, b);
}
