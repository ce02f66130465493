// Records the calls a rework makes through the duct fittings' rebuild registry (redraw, rebuild by
// kind, library-part redraw) instead of drawing, so tests can read what each fitting was handed.
#pragma once

#include "tarvo/duct/parts/fitting_rebuild.h"

#include "host/base/text.h"
#include "host/db/ids.h"

#include <string>
#include <vector>

namespace tarvo_test {

enum class RebuildHow { Redraw, RebuildByKind, Library };

struct FittingRebuildCall {
    RebuildHow how = RebuildHow::Redraw;
    host::ObjectId fitting;
    double scale = 0.0;
    host::StringList para;       // the parameter list handed over (not for library parts)
    std::wstring nameAttribute;  // the library part's name attribute
};

// The calls recorded since the last RecordFittingRebuilds, in order.
inline std::vector<FittingRebuildCall>& FittingRebuildCalls()
{
    static std::vector<FittingRebuildCall> calls;
    return calls;
}

// The kinds of the calls made for one fitting, in order.
inline std::vector<RebuildHow> FittingRebuildsOf(host::ObjectId fitting)
{
    std::vector<RebuildHow> hows;
    for (const FittingRebuildCall& call : FittingRebuildCalls()) {
        if (call.fitting == fitting)
            hows.push_back(call.how);
    }
    return hows;
}

// Empties the record and registers the recorders for the duct family.
inline void RecordFittingRebuilds()
{
    FittingRebuildCalls().clear();
    const auto redraw = [](host::ObjectId fitting, double scale, const host::StringList& para) {
        FittingRebuildCalls().push_back({RebuildHow::Redraw, fitting, scale, para, {}});
        return 0;
    };
    const auto byKind = [](host::ObjectId fitting, double scale, const host::StringList& para) {
        FittingRebuildCalls().push_back({RebuildHow::RebuildByKind, fitting, scale, para, {}});
        return 0;
    };
    const auto library = [](host::ObjectId fitting, const std::wstring& nameAttribute,
                            double scale) {
        FittingRebuildCalls().push_back({RebuildHow::Library, fitting, scale, {}, nameAttribute});
        return 0;
    };
    tarvo::duct::RegisterFittingRebuilders(tarvo::duct::FittingFamily::Duct,
                                           {+redraw, +byKind, nullptr, +library});
}

}  // namespace tarvo_test
