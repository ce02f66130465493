// CDimReplace: hears the route rules replace a route part and moves the part's oldest dimension
// over to the one new part when that part still measures what the dimension shows.
#pragma once

#include "kxcomn/data/route/replace_reactors.h"

class CDimReplace : public CReplaceReactor {
public:
    CDimReplace();
    ~CDimReplace() override;
    // Relinks element 0 of the old part's list to the one new part whose two length points (the
    // connection points of a rectangular part) lie within 0.2 of the dimension's measurement.
    // Nothing for no list, none or several new parts, the same handle, or a dimension gone.
    void terminated(host::ObjectId line, host::ObjectIdList replacements) override;
};

namespace kxdim {

// Measurements closer than this are the same length.
inline constexpr double kRelinkTolerance = 0.2;

// The add-in's one reactor, registered with the common library from load to unload.
void RegisterDimReplace();
void UnregisterDimReplace();

}  // namespace kxdim
