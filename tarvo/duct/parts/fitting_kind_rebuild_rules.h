// Where the single-line rebuilds of the duct and the flexible-duct fittings differ: one rebuild,
// two sets of rules. Main thread only.
#pragma once

#include "host/base/text.h"
#include "host/db/ids.h"
#include "host/geom/fwd.h"

namespace host {
class Entity;
}

namespace tarvo::duct {

struct SingleLineItems;
struct SingleLineCall;

struct SingleLineRebuildRules {
    bool flexible = false;  // the flexible list reading and routine choice
    // The engine's display factor: kept as its base, set for the call, restored from the base.
    void (*saveDisplay)() = nullptr;
    void (*setDisplay)(double factor) = nullptr;
    void (*restoreDisplay)() = nullptr;
    // The shared block scale takes the single-line scale for the call.
    bool blockScale = true;
    // The engine's bend radius, set from "R2:" for the call (null: the engine has none).
    int (*getBendRadius)() = nullptr;
    void (*setBendRadius)(int radius) = nullptr;
    // The vertical duct's stand pattern, looked up before the part is opened.
    int (*standPattern)(host::ObjectId part) = nullptr;
    // The vertical duct's open-side mark under the option SDUCT_SYMBOL.
    bool openingMark = true;
    // The reducer's previous single/double flag.
    int (*linkKind)(host::ObjectId part) = nullptr;
    // The chosen routine on the open entity.
    void (*draw)(host::Entity* entity, const SingleLineItems& items, const SingleLineCall& call,
                 const host::Point3d& at, int standPattern, int& previousFlag) = nullptr;
    // The scale factors a block reference is given after the routine.
    double (*referenceScale)(const SingleLineItems& items, const SingleLineCall& call) = nullptr;
    void (*setFlag)(host::ObjectId part, int flag) = nullptr;
};

int RebuildSingleLineWith(const SingleLineRebuildRules& rules, host::ObjectId fitting,
                          const host::StringList& para);

}  // namespace tarvo::duct
