// Where the double-line redraws of the duct and the flexible-duct fittings differ: one redraw,
// two sets of rules. Main thread only.
#pragma once

#include "tarvo/duct/core/fitting_size_set.h"

#include "host/base/text.h"
#include "host/db/ids.h"
#include "host/geom/fwd.h"

#include <cstddef>
#include <string>

struct KXGroup;
namespace host {
class BlockRecord;
class Entity;
}  // namespace host

namespace tarvo::duct {

struct FittingParaFields;
struct StandDuctParaFields;

struct FittingRedrawRules {
    void (*parse)(std::size_t, const host::StringList&, FittingParaFields&) = nullptr;
    void (*parseStand)(std::size_t, const host::StringList&, StandDuctParaFields&) = nullptr;
    // The engine's route-joint routine with drawing flag 1 (double-line).
    void (*drawJoint)(host::Entity& reference, int shape, const host::Point3d& position,
                      double angleDeg) = nullptr;
    // The stand pattern the vertical duct is drawn with, looked up before the part is opened.
    int (*standPattern)(host::ObjectId part) = nullptr;
    // The engine's vertical-duct redraw with drawing flag 1 on the open reference.
    void (*drawStand)(host::Entity& reference, const StandDuctParaFields& stand,
                      const host::Point3d& position, int pattern) = nullptr;
    int (*dispatch)(const std::wstring& code, int type, FittingSizeRecord& record,
                    KXGroup*& groups) = nullptr;
    int (*fallback)(host::ObjectId, double, const host::StringList&) = nullptr;
    // The groups into the block (open for write).
    void (*refill)(host::BlockRecord& record, const KXGroup* groups, int colour) = nullptr;
    double (*rotation)(double angleDeg) = nullptr;
    // The reference's scale is the list's double-line scale, kept in the shared block scale for
    // the call; off: the scale factors become 1.
    bool doubleLineScale = true;
    // Run on the open reference before it is closed (null: nothing).
    void (*finishReference)(host::Entity& reference, const FittingParaFields& fields) = nullptr;
    // Run on the closed part after the flag is written (null: nothing).
    void (*finishPart)(host::ObjectId part, const FittingParaFields& fields) = nullptr;
    bool refreshDisplay = true;  // mark the reference for redraw and refresh the screen
};

int RedrawFittingWith(const FittingRedrawRules& rules, host::ObjectId fitting,
                      double singleLineScale, const host::StringList& para);

}  // namespace tarvo::duct
