// A plan symbol's view block: the list written for the view, the block drawn from it.
#include "tarvo/duct/linked/section_mirror_view_block.h"

#include "ductform/model/entity_model.h"
#include "hostutil/blocks_core.h"
#include "tarvo/duct/core/fitting_size_set.h"
#include "tarvo/duct/core/riser_para_lists.h"
#include "tarvo/duct/fitting/fitting_dispatch.h"
#include "tarvo/duct/linked/kduct_section_lists.h"
#include "tarvo/duct/linked/linked_seams.h"
#include "tarvo/duct/parts/fitting_para_parse.h"
#include "tarvo/duct/symbols/fitting_block_refit.h"

#include "host/base/text.h"
#include "host/db/block_record.h"

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

namespace {

// Picks which of three list rewriters runs for a fitting number; with None no rewriter runs and
// the output list stays as the caller passed it.
enum class ViewParaFamily { None, Hopper, Elbow, Tee };

// Both engines' rewriters dispatch through this one table, so adding or moving a number changes
// both of them. Each family holds numbers on both sides of 40, and the callers derive the
// rectangular flag from that split separately. Unlisted numbers, such as 41 or 45, fall to None.
ViewParaFamily ViewParaFamilyOf(int fittingNo)
{
    switch (fittingNo) {
        case 1:
        case 40:
            return ViewParaFamily::Hopper;
        case 15:
        case 30:
        case 33:
        case 42:
        case 43:
            return ViewParaFamily::Elbow;
        case 20:
        case 21:
        case 23:
        case 44:
        case 46:
            return ViewParaFamily::Tee;
        default:
            return ViewParaFamily::None;
    }
}

// Which engine writes and draws the plan symbols' view blocks now.
bool& FlexibleViewBlocksOn()
{
    // One flag for the whole program, starting at false, so the DuctCore engine is used unless a
    // FlexibleViewBlocks object is alive. It is a plain bool without locking, so scopes and
    // drawing belong on one thread.
    static bool on = false;
    return on;
}

}  // namespace

// A fitting seen in a new view is the riser counterpart of itself: the family flag is the
// rectangular flag, the source's VsNo the old representation, the view the new one and the
// insertion angle the new double-line angle.
void DuctCore_MakeViewParaHopper(int /*fittingNo*/, int family, int side, int vsNo,
                                 double /*angleDeg*/, int view, double insertAngleDeg,
                                 double /*firstSlope*/, double /*secondSlope*/,
                                 const host::StringList& para, host::StringList& out)
{
    DuctCore_MakeHopperPara(family, side, vsNo, view, insertAngleDeg, para, out);
}

// Of the three DuctCore adapters, this is the one that passes the two slopes on; the hopper and
// tee adapters drop them.
void DuctCore_MakeViewParaElbow(int /*fittingNo*/, int family, int side, int vsNo,
                                double /*angleDeg*/, int view, double insertAngleDeg,
                                double firstSlope, double secondSlope,
                                const host::StringList& para, host::StringList& out)
{
    DuctCore_MakeStandElbowPara(family, side, vsNo, view, insertAngleDeg, firstSlope, secondSlope,
                                para, out);
}

// Unlike the hopper and elbow adapters, this one passes the fitting number on and drops vsNo.
void DuctCore_MakeViewParaTee(int fittingNo, int family, int side, int /*vsNo*/,
                              double /*angleDeg*/, int view, double insertAngleDeg,
                              double /*firstSlope*/, double /*secondSlope*/,
                              const host::StringList& para, host::StringList& out)
{
    DuctCore_MakeStandTeePara(fittingNo, family, side, view, insertAngleDeg, para, out);
}

void DuctCore_RewriteParaForView(int side, int fittingNo, int vsNo, double angleDeg, int view,
                                 double insertAngleDeg, double firstSlope, double secondSlope,
                                 const host::StringList& para, host::StringList& out)
{
    // Numbers below 40 give 1, the rest 0: elbow 33 goes out with family 1, elbow 42 with family
    // 0.
    const int family = fittingNo < 40 ? 1 : 0;
    switch (ViewParaFamilyOf(fittingNo)) {
        case ViewParaFamily::Hopper:
            DuctCore_MakeViewParaHopper(fittingNo, family, side, vsNo, angleDeg, view,
                                        insertAngleDeg, firstSlope, secondSlope, para, out);
            break;
        case ViewParaFamily::Elbow:
            DuctCore_MakeViewParaElbow(fittingNo, family, side, vsNo, angleDeg, view,
                                       insertAngleDeg, firstSlope, secondSlope, para, out);
            break;
        case ViewParaFamily::Tee:
            DuctCore_MakeViewParaTee(fittingNo, family, side, vsNo, angleDeg, view, insertAngleDeg,
                                     firstSlope, secondSlope, para, out);
            break;
        case ViewParaFamily::None:
            break;
    }
}

namespace tarvo::duct {

// Turns the flag on and keeps its earlier value in a single step, so that scopes can nest.
FlexibleViewBlocks::FlexibleViewBlocks() : m_previous(std::exchange(FlexibleViewBlocksOn(), true))
{
}

FlexibleViewBlocks::~FlexibleViewBlocks()
{
    // Restores the saved value instead of writing false. With two nested scopes the outer saved
    // false and the inner true, so the inner's end leaves the flag on and the outer's end turns it
    // off. This relies on scopes ending in reverse order of their creation.
    FlexibleViewBlocksOn() = m_previous;
}

// The KDuctCore counterpart of DuctCore_RewriteParaForView, using the same family table and the
// same split at 40. It takes no angle; each rewriter gets a value-initialised argument between
// vsNo and the view.
void RewriteFlexParaForView(int side, int fittingNo, int vsNo, int view, double insertAngleDeg,
                            double firstSlope, double secondSlope, const host::StringList& para,
                            host::StringList& out)
{
    const int rectangular = fittingNo < 40 ? 1 : 0;
    switch (ViewParaFamilyOf(fittingNo)) {
        case ViewParaFamily::Hopper:
            KDuctCore_RewriteHopperParaForView(rectangular, rectangular, side, vsNo, {}, view,
                                               insertAngleDeg, firstSlope, secondSlope, para, out);
            break;
        case ViewParaFamily::Elbow:
            KDuctCore_RewriteElbowParaForView(fittingNo, rectangular, side, vsNo, {}, view,
                                              insertAngleDeg, firstSlope, secondSlope, para, out);
            break;
        case ViewParaFamily::Tee:
            KDuctCore_RewriteTeeParaForView(fittingNo, rectangular, side, vsNo, {}, view,
                                            insertAngleDeg, firstSlope, secondSlope, para, out);
            break;
        case ViewParaFamily::None:
            break;
    }
}

// Parses the list into a program code and sizes, draws the shape as groups and stores them in a
// new block record. Returns true only when the record was reported as Added; any other result of
// adding it counts as failure.
bool MakeFittingViewBlock(const std::wstring& blockName, const host::StringList& list,
                          double /*angleDeg*/, int view, bool /*swapped*/)
{
    // The swap has already exchanged the branch sizes in the list; the block is drawn unturned and
    // the reference carries the insertion angle.
    if (blockName.empty() || list.empty())
        return false;
    FittingParaFields fields;
    DuctParts_ParseFittingPara(list.size(), list, fields);
    if (fields.programCode.empty())
        return false;
    // Zeroed first, so entries the copy does not reach stay 0. The copy has no bounds check:
    // fields.values must not be longer than the record.
    FittingSizeRecord sizes{};
    std::copy(fields.values.begin(), fields.values.end(), sizes.begin());
    KXGroup* groups = nullptr;
    // The flag is read again here, after MakePlanSymbolViewBlock read it to choose the rewriter. A
    // FlexibleViewBlocks scope must therefore span the whole call, or a list written by one engine
    // would be drawn by the other.
    const int drawn = FlexibleViewBlocksOn()
                          ? KDuctCore_DrawFittingShape(fields.programCode, view, sizes, groups)
                          : DuctCore_DrawFittingShape(fields.programCode, view, sizes, groups);
    bool made = false;
    if (drawn == 0 && groups != nullptr) {
        auto record = std::make_unique<host::BlockRecord>(blockName);
        std::vector<host::Point3d> points;
        // The order matters: the record is handed over only after the groups were appended with
        // result 0. Otherwise the unique_ptr still owns it and destroys it at the end of this
        // block.
        made = DuctCore_AppendGroupsToBlock(*record, groups, points) == 0 &&
               hostutil::AddBlockRecord(std::move(record)) == hostutil::BlockAdding::Added;
    }
    // Reached after a failed draw or append as well, which is why those failures only leave made
    // at false instead of returning early.
    KXFreeGroupAll(&groups);
    return made;
}

bool MakePlanSymbolViewBlock(ViewBlockRequest& request)
{
    // A fitting of no view family keeps its list as it is (the rewrite leaves the output alone).
    host::StringList written = request.ductPara;
    // The rewriters read request.ductPara and write to the separate copy, so the request keeps its
    // list while the block is still uncertain.
    if (FlexibleViewBlocksOn())
        RewriteFlexParaForView(request.side, request.fittingNo, request.vsNo, request.view,
                               request.insertAngleDeg, request.firstSlope, request.secondSlope,
                               request.ductPara, written);
    else
        DuctCore_RewriteParaForView(request.side, request.fittingNo, request.vsNo,
                                    request.angleDeg, request.view, request.insertAngleDeg,
                                    request.firstSlope, request.secondSlope, request.ductPara,
                                    written);
    if (!MakeFittingViewBlock(request.blockName, written, request.angleDeg, request.view,
                              request.swapped))
        return false;
    // Taken over only once the block exists. On failure the request still holds the list it came
    // with.
    request.ductPara = std::move(written);
    return true;
}

// Registers only the function pointer. The engine is chosen at each call from the flag's value at
// that time, not at installation.
void InstallPlanSymbolViewBlock()
{
    SetViewBlockRoutine(&MakePlanSymbolViewBlock);
}

}  // namespace tarvo::duct
