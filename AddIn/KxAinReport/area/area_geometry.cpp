/*
 * Works on plain points and texts, with no drawing object opened. A limit that is not set becomes
 * one of two sentinel numbers, and Unlimited recognises an open band by exact equality with both,
 * so the sentinels must reach the band unchanged.
 */
#include "AddIn/KxAinReport/area/area_geometry.h"

#include "host/base/numbers.h"
#include "host/base/text.h"

#include <cmath>
#include <optional>

namespace kxreport {

host::Point3d AreaLabelPoint(const std::vector<host::Point3d>& points)
{
    // An empty list would wrap size() - 1 around in the loop below, so this return has to come
    // first.
    if (points.size() < 2)
        return host::Point3d(0, 0, 0);
    host::Point3d choice = points[0];
    // The choice is compared with points 1..k for k from n-1 down to 1; the passes repeat the
    // comparisons, and a later pass can still move the choice for ties within 0.5.
    for (std::size_t k = points.size() - 1; k >= 1; --k) {
        for (std::size_t i = 1; i <= k; ++i) {
            const host::Point3d& p = points[i];
            // With (0, 10) chosen, (-5, 9.8) still wins: it is lower, but by less than 0.5, and
            // lies further left.
            if (p.y > choice.y || (std::fabs(p.y - choice.y) < 0.5 && p.x < choice.x))
                choice = p;
        }
    }
    return choice;
}

namespace {

std::optional<double> HeightLimit(const std::wstring& text)
{
    const std::wstring trimmed = host::Trim(text, L" \t\r\n　");
    if (trimmed.empty() || trimmed == L"-" || trimmed == L"－")
        return std::nullopt;
    return host::WtoF(trimmed);
}

}  // namespace

HeightBand HeightBandFrom(const std::wstring& kuet, const std::wstring& kueb)
{
    HeightBand band;
    band.upper = HeightLimit(kuet).value_or(kNoUpperLimit);
    band.lower = HeightLimit(kueb).value_or(kNoLowerLimit);
    // Texts "0" and "0" open the band completely, while "0" over "-" stays a real band: a height
    // of 5 is above its upper limit and fails.
    if (band.upper == 0.0 && band.lower == 0.0)
        band = HeightBand{};
    return band;
}

bool InHeightBand(const HeightBand& band, double height)
{
    return band.Unlimited() || (band.lower <= height && height <= band.upper);
}

std::vector<host::Point3d> DistinctVertices(const std::vector<host::Point3d>& points)
{
    std::vector<host::Point3d> kept;
    for (const host::Point3d& p : points) {
        bool near = false;
        // The distance is taken to kept points only: at X 0, 0.08 and 0.16 the second drops out
        // and the third stays, being 0.16 from the first.
        for (const host::Point3d& q : kept)
            near = near || std::hypot(p.x - q.x, p.y - q.y, p.z - q.z) <= 0.1;
        if (!near)
            kept.push_back(p);
    }
    return kept;
}

}  // namespace kxreport
