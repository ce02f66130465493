// A plan symbol's view block: the list written for the view, the block drawn from it.
#include "tarvo/duct/linked/section_mirror_view_block.h"

#include "ductform/model/entity_model.h"
#include "hostutil/blocks_core.h"
#include "tarvo/duct/core/fitting_size_set.h"
#include "tarvo/duct/core/para_record.h"
#include "tarvo/duct/fitting/fitting_block_refit.h"
#include "tarvo/duct/fitting/fitting_dispatch.h"
#include "tarvo/duct/linked/linked_seams.h"
#include "tarvo/duct/rework/fitting_para_parse.h"

#include "host/base/format.h"
#include "host/base/text.h"
#include "host/db/block_record.h"

#include <algorithm>
#include <memory>
#include <vector>

namespace {

// The three families' lists differ only in the items they carry, which the source list already
// holds; what the view changes is the representation and the turn.
void WriteListForView(int view, double insertAngleDeg, const host::StringList& para,
                      host::StringList& out)
{
    out = para;
    const int add = 1;
    (void)DuctCore_SetOrAddParaValue(out, L"VsNo:", host::Format(L"%d", view), &add);
    (void)DuctCore_SetOrAddParaValue(out, L"複線角度:", host::Format(L"%f", insertAngleDeg), &add);
}

enum class ViewParaFamily { None, Hopper, Elbow, Tee };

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

}  // namespace

void DuctCore_MakeViewParaHopper(int /*fittingNo*/, int /*family*/, int /*side*/, int /*vsNo*/,
                                 double /*angleDeg*/, int view, double insertAngleDeg,
                                 double /*firstSlope*/, double /*secondSlope*/,
                                 const host::StringList& para, host::StringList& out)
{
    WriteListForView(view, insertAngleDeg, para, out);
}

void DuctCore_MakeViewParaElbow(int /*fittingNo*/, int /*family*/, int /*side*/, int /*vsNo*/,
                                double /*angleDeg*/, int view, double insertAngleDeg,
                                double /*firstSlope*/, double /*secondSlope*/,
                                const host::StringList& para, host::StringList& out)
{
    WriteListForView(view, insertAngleDeg, para, out);
}

void DuctCore_MakeViewParaTee(int /*fittingNo*/, int /*family*/, int /*side*/, int /*vsNo*/,
                              double /*angleDeg*/, int view, double insertAngleDeg,
                              double /*firstSlope*/, double /*secondSlope*/,
                              const host::StringList& para, host::StringList& out)
{
    WriteListForView(view, insertAngleDeg, para, out);
}

void DuctCore_RewriteParaForView(int side, int fittingNo, int vsNo, double angleDeg, int view,
                                 double insertAngleDeg, double firstSlope, double secondSlope,
                                 const host::StringList& para, host::StringList& out)
{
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
    FittingSizeRecord sizes{};
    std::copy(fields.values.begin(), fields.values.end(), sizes.begin());
    KXGroup* groups = nullptr;
    const int drawn = DuctCore_DrawFittingShape(fields.programCode, view, sizes, groups);
    bool made = false;
    if (drawn == 0 && groups != nullptr) {
        auto record = std::make_unique<host::BlockRecord>(blockName);
        std::vector<host::Point3d> points;
        made = DuctCore_AppendGroupsToBlock(*record, groups, points) == 0 &&
               hostutil::AddBlockRecord(std::move(record)) == hostutil::BlockAdding::Added;
    }
    KXFreeGroupAll(&groups);
    return made;
}

bool MakePlanSymbolViewBlock(ViewBlockRequest& request)
{
    // A fitting of no view family keeps its list as it is (the rewrite leaves the output alone).
    host::StringList written = request.ductPara;
    DuctCore_RewriteParaForView(request.side, request.fittingNo, request.vsNo, request.angleDeg,
                                request.view, request.insertAngleDeg, request.firstSlope,
                                request.secondSlope, request.ductPara, written);
    if (!MakeFittingViewBlock(request.blockName, written, request.angleDeg, request.view,
                              request.swapped))
        return false;
    request.ductPara = std::move(written);
    return true;
}

void InstallPlanSymbolViewBlock()
{
    SetViewBlockRoutine(&MakePlanSymbolViewBlock);
}

}  // namespace tarvo::duct
