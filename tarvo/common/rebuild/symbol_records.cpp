// Route symbols of a part's block as records, and their rescale.
#include "tarvo/common/rebuild/symbol_records.h"

#include "tarvo/common/rebuild/saved_notes.h"

#include "hostutil/xdata_core.h"
#include "kxcomn/data/layer_names.h"
#include "kxcomn/data/route/connect_points.h"

#include "host/base/text.h"
#include "host/db/block_record.h"
#include "host/db/entities/arc.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/line.h"
#include "host/db/entities/text.h"
#include "host/db/open.h"
#include "host/geom/matrix.h"

#include <cmath>
#include <numbers>
#include <optional>

namespace {

// How near two symbol lines' distance must come to the double symbol's spacing.
constexpr double kSymbolSpacingTolerance = 1e-6;

// Gives the plan direction from a to b in the range 0 up to but not including 360; z is ignored. A
// line pointing straight down gets -90 from atan2 and comes out as 270.
double SymbolDirectionDeg(const host::Point3d& a, const host::Point3d& b)
{
    double deg = std::atan2(b.y - a.y, b.x - a.x) * 180.0 / std::numbers::pi;
    while (deg < 0.0)
        deg += 360.0;
    // Needed even after the loop above: a tiny negative angle plus 360 rounds to exactly 360,
    // which has to read as 0.
    while (deg >= 360.0)
        deg -= 360.0;
    return deg;
}

host::Point3d SymbolMidpoint(const host::Point3d& a, const host::Point3d& b)
{
    return {(a.x + b.x) / 2.0, (a.y + b.y) / 2.0, 0.0};
}

double SymbolPlanDistance(const host::Point3d& a, const host::Point3d& b)
{
    return std::hypot(a.x - b.x, a.y - b.y);
}

// Takes the difference of two directions that each lie in [0, 360), so square lines can differ by
// 90 or by 270: directions 10 and 280 give -270, which counts as a right angle.
bool SymbolIsRightAngle(double differenceDeg)
{
    const double d = std::abs(differenceDeg);
    return std::abs(d - 90.0) < 1e-9 || std::abs(d - 270.0) < 1e-9;
}

}  // namespace

int CollectRouteSymbols(host::ObjectId part, int /*flag*/,
                        const tarvo::routeedit::RouteSymbolSizes* sizes,
                        std::vector<tarvo::routeedit::RouteSymbolRecord>& symbols)
{
    using tarvo::routeedit::RouteSymbolRecord;
    // Emptied before the first check, so each early return leaves an empty list, including those
    // that return 1.
    symbols.clear();
    std::vector<host::Point3d> connections;
    host::ObjectId id = part;
    if (KxComn_GetConnectPoint(id, connections, KXCONECT_LAYER.c_str(), nullptr) != 0 ||
        connections.size() != 2)
        return -1;
    auto reference = host::OpenForRead<host::BlockReference>(part);
    if (!reference)
        return 1;
    // Block members are stored relative to the block; adding the insertion point moves their
    // positions into the drawing.
    const host::Vector3d offset = reference->Position() - host::Point3d(0, 0, 0);
    auto record = host::OpenForRead<host::BlockRecord>(reference->BlockRecordId());
    if (!record)
        return 1;
    const tarvo::routeedit::RouteSymbolSizes m = sizes != nullptr ? *sizes
                                                                   : tarvo::routeedit::RouteSymbolSizes{};
    const double oldScale = tarvo::routeedit::CurrentNoteScales().oldScale;
    const double axisDeg = SymbolDirectionDeg(connections[0], connections[1]);
    // A nominal size of 0 gives the factor 0 instead of a division by zero; with sizes null every
    // factor is therefore 0.
    auto per = [](double value, double size) { return size != 0.0 ? value / size : 0.0; };
    // True while the last stored "2" or "4" was not itself the result of a merge and so may still
    // take a partner. Four "2" lines in a row thus become two records, not one.
    bool mergeOn = false;
    // Block order matters: a symbol is compared only with the record stored last, so the two
    // halves of a double symbol must follow each other.
    for (const host::ObjectId member : record->EntityIds()) {
        auto entity = host::OpenForRead<host::Entity>(member);
        if (!entity || !host::EqualCaseless(entity->Layer(), KXRTSIGN_LAYER))
            continue;
        const auto data = hostutil::XDataStrings(*entity, L"KX_LSYMBOL");
        if (!data || data->empty())
            continue;
        RouteSymbolRecord symbol;
        symbol.part = part;
        symbol.type = data->front();
        if (const auto* line = host::Cast<host::Line>(entity.get())) {
            const host::Point3d a = line->Start() + offset, b = line->End() + offset;
            symbol.position = SymbolMidpoint(a, b);
            // SymbolMidpoint returns z 0, so the line's mean height is put back here.
            symbol.position.z = (a.z + b.z) / 2.0;
            // Only a stored "1" is tested against the axis; lines stored as "2", "3" or "4" keep
            // their type. This has to precede the size factor, which picks its nominal size by the
            // final type.
            if (symbol.type == L"1" &&
                SymbolIsRightAngle(SymbolDirectionDeg(a, b) - axisDeg))
                symbol.type = L"3";
            const double length = SymbolPlanDistance(a, b) / oldScale;
            if (symbol.type == L"1" || symbol.type == L"2")
                symbol.sizeFactor = per(length, m.m0);
            else if (symbol.type == L"3")
                symbol.sizeFactor = per(length, m.m2);
            else if (symbol.type == L"4")
                symbol.sizeFactor = per(length, m.m3);
        } else if (const auto* arc = host::Cast<host::Arc>(entity.get())) {
            // For arcs and texts the entity kind decides the type, whatever the data holds.
            symbol.type = L"5";
            symbol.position = arc->Center() + offset;
            symbol.sizeFactor = per(2.0 * arc->Radius() / oldScale, m.m4);
            symbol.startAngleRad = arc->StartAngleRad();
            symbol.endAngleRad = arc->EndAngleRad();
        } else if (const auto* text = host::Cast<host::Text>(entity.get())) {
            symbol.type = L"0";
            const host::Point3d& align = text->AlignmentPoint();
            // An alignment point at exactly the origin is taken as not set, and the text's own
            // position is used instead.
            const bool atOrigin = align.x == 0.0 && align.y == 0.0 && align.z == 0.0;
            symbol.position = (atOrigin ? text->Position() : align) + offset;
            symbol.text = text->TextString();
            symbol.height = text->Height() / oldScale;
        } else {
            // Skipped before anything is stored, so such a member does not keep the symbols on
            // either side of it from pairing.
            continue;
        }
        bool merged = false;
        if (!symbols.empty() && symbols.back().type == symbol.type) {
            const RouteSymbolRecord& previous = symbols.back();
            const double apart = SymbolPlanDistance(previous.position, symbol.position);
            const bool pairOfDoubles = (symbol.type == L"2" || symbol.type == L"4") && mergeOn;
            const bool singleAlong =
                symbol.type == L"1" &&
                std::abs(apart - (oldScale * m.m1 - oldScale * m.m0)) < kSymbolSpacingTolerance;
            const bool singleAcross =
                symbol.type == L"3" && std::abs(apart - oldScale * m.m5) < kSymbolSpacingTolerance;
            if (pairOfDoubles || singleAlong || singleAcross) {
                // The new record takes over the earlier one's place and must read its position
                // before pop_back ends the reference. Its other fields, the size factor included,
                // stay those of the later line.
                symbol.position = SymbolMidpoint(previous.position, symbol.position);
                if (singleAlong)
                    symbol.type = L"2";
                else if (singleAcross)
                    symbol.type = L"4";
                symbols.pop_back();
                merged = true;
            }
        }
        // Tests the type after a possible change: two "1" lines that have just become a "2" switch
        // merging off, so a stored "2" that follows starts a symbol of its own.
        if (symbol.type == L"2" || symbol.type == L"4")
            mergeOn = !merged;
        symbols.push_back(std::move(symbol));
    }
    return 1;
}

int RescaleSymbolEntities(const host::ObjectIdList& entities)
{
    const tarvo::routeedit::NoteScales scales = tarvo::routeedit::CurrentNoteScales();
    // Going from scale 50 to 100 gives 2, so a line doubles in length around its midpoint. An old
    // scale of 0 gives 1, which leaves the sizes as they are.
    const double factor = scales.oldScale != 0.0 ? scales.newScale / scales.oldScale : 1.0;
    for (const host::ObjectId id : entities) {
        auto entity = host::OpenForWrite<host::Entity>(id);
        // An entity that cannot be opened for writing is passed over and the rest are still
        // scaled.
        if (!entity)
            continue;
        if (auto* line = host::Cast<host::Line>(entity.get())) {
            const host::Point3d centre = SymbolMidpoint(line->Start(), line->End());
            (void)line->TransformBy(host::Matrix3d::Scaling(factor, centre));
        } else if (auto* arc = host::Cast<host::Arc>(entity.get())) {
            (void)arc->TransformBy(host::Matrix3d::Scaling(factor, arc->Center()));
        }
    }
    return 1;
}
