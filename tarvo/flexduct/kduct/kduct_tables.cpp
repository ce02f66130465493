// File names of the flexible-duct engine's fitting size tables and the titles of its type folders.
#include "tarvo/flexduct/kduct/kduct_tables.h"

#include "tarvo/common/resources.h"
#include "tarvo/duct/core/route_legs.h"
#include "tarvo/duct/core/route_table_names.h"
#include "tarvo/flexduct/kduct/kduct_paths.h"
#include "tarvo/flexduct/kduct/kduct_state.h"
#include "tarvo/duct/library/kind_tables.h"
#include "tarvo/duct/state/kind_use_lists.h"

#include <cmath>

namespace {

namespace res = tarvo::res;

int Choose(unsigned textId, std::wstring* name)
{
    if (name != nullptr)
        *name = tarvo::LoadText(textId);
    return 0;
}

bool IsFortyFive(double angle1, double angle2)
{
    const double d = std::fabs(angle1 - angle2);
    return d == 135.0 || d == 225.0;
}

bool IsTee(double arm1Deg, double arm2Deg, double arm3Deg)
{
    double g1 = 0.0, g2 = 0.0, g3 = 0.0;
    // The gaps between neighbouring arms, the directions rounded to whole degrees.
    (void)DuctCore_OrderLegAngles(arm1Deg, arm2Deg, arm3Deg, g1, g2, g3);
    const int straight = (g1 == 180.0) + (g2 == 180.0) + (g3 == 180.0);
    const int square = (g1 == 90.0) + (g2 == 90.0) + (g3 == 90.0);
    return straight == 1 && square == 2;
}

}  // namespace

int KDuctCore_GetElbowTableName(int rectangular, double angle1, double angle2, std::wstring* name,
                                int elbowType)
{
    if (rectangular == 0 && (elbowType == 1 || elbowType == 2))
        return Choose(res::kTableElbow, name);
    return Choose(IsFortyFive(angle1, angle2) ? res::kTableElbow45 : res::kTableElbow90, name);
}

int KDuctCore_GetBranchTableName(int rectangular, int oneSided, int collar, int /*unused*/,
                                 double arm1Deg, double arm2Deg, double arm3Deg,
                                 std::wstring* name)
{
    if (rectangular != 0)
        return Choose(oneSided != 0 ? res::kTableSideBranch : res::kTableMountedBranch, name);
    if (!IsTee(arm1Deg, arm2Deg, arm3Deg))
        return Choose(res::kTableYPiece, name);
    return Choose(collar != 0 ? res::kTableTCollar : res::kTableTPiece, name);
}

int KDuctCore_GetBranchFormTableName(int rectangular, int branchForm, int branchType, int collar,
                                     double arm1Deg, double arm2Deg, double arm3Deg,
                                     std::wstring* name)
{
    const bool tee = IsTee(arm1Deg, arm2Deg, arm3Deg);
    if (rectangular == 0)
        return Choose(tee ? res::kTableTPiece : res::kTableYPiece, name);
    if (branchForm == 0)
        return Choose(collar == 0 ? res::kTableMountedBranch : res::kTableTCollar, name);
    return Choose(branchType == 2 && tee ? res::kTableBothSideBranch : res::kTableSideBranch,
                  name);
}

// The names below are the duct engine's for the same shapes.
int KDuctCore_GetCrossTableName(int rectangular, std::wstring* name)
{
    return DuctCore_GetCrossTableName(rectangular, name);
}

int KDuctCore_GetReducerTableName(int rectangular, std::wstring* name)
{
    // The duct engine's slope-disposition tables have no counterpart here.
    return Choose(rectangular != 0 ? res::kTableEnlargeReduce : res::kTableReducer, name);
}

int KDuctCore_GetShapeTransitionTableName(int rectangular, std::wstring* name)
{
    return DuctCore_GetTransitionTableName(rectangular, name);
}

int KDuctCore_GetSShapeTableName(int rectangular, std::wstring* name)
{
    return DuctCore_GetSOffsetTableName(rectangular, name);
}

int KDuctCore_GetRouteJointTableName(int rectangular, std::wstring* name)
{
    return DuctCore_GetRouteJointTableName(rectangular, name);
}

void KDuctCore_LoadPartTable()
{
    namespace flex = tarvo::duct::flex;
    flex::KDuctEngine().partTable = tarvo::duct::LoadKindUses(flex::ReloadFlexRouteFolder());
}

std::wstring KDuctCore_GetTypeTitle(int rectangular, const std::wstring& folder)
{
    const tarvo::duct::KindUseLists& table = tarvo::duct::flex::KDuctEngine().partTable;
    if (table.kindsOfDivision0.empty() && table.kindsOfDivision1.empty())
        KDuctCore_LoadPartTable();
    std::wstring title;
    if (!tarvo::duct::FindKindUse(table, rectangular != 0, folder, title))
        title.clear();
    return title;
}
