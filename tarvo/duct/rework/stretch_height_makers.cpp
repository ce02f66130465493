// The 45-degree fittings of a stretch offset, made apart from the drawing with their table names.
#include "tarvo/duct/rework/stretch_height.h"

#include "tarvo/duct/core/route_table_names.h"
#include "tarvo/duct/symbols/level_symbol_builders.h"
#include "tarvo/duct/symbols/plan_symbol_makers.h"

#include "host/db/entities/block_reference.h"

#include <memory>
#include <string>

// Makes the two 45-degree fittings of an offset as entities outside the drawing, each paired with
// the name of its parts table. Both functions take the same path: a symbol maker draws the fitting
// and reports the arm ends, then a table lookup runs on the same directions. The caller keeps
// ownership of the entity and adds it to the drawing itself.
int DuctCore_MakeElbow45Entity(std::unique_ptr<host::BlockReference>& out, std::wstring& tableName,
                               int rectangular, int forked, int whisker, int material,
                               int linkKind, int upDown, int swingNo,
                               const host::Point3d& insertion, double direction1Deg,
                               double direction2Deg, host::Point3d& armEnd1,
                               host::Point3d& armEnd2)
{
    // The preview's elbow placement always draws the plain form; the offset needs the rise or
    // drop and the swing, so the maker is called with them.
    const int result = DuctCore_MakeElbow45Symbol(out, rectangular, forked, whisker, upDown,
                                                  swingNo, insertion, direction1Deg,
                                                  direction2Deg, armEnd1, armEnd2, linkKind,
                                                  material);
    // Without an entity the lookup is skipped and tableName keeps what the caller had in it.
    if (out)
        (void)DuctCore_GetElbowTableName(rectangular, direction1Deg, direction2Deg, &tableName,
                                         material);
    // The entity decides: when there is one, the maker's own result is passed on, whatever its
    // value.
    return out ? result : -1;
}

int DuctCore_MakeTee45Entity(std::unique_ptr<host::BlockReference>& out, std::wstring& tableName,
                             int rectangular, int forked, int whisker, int material, int linkKind,
                             int upDown, int swingNo, const host::Point3d& insertion,
                             double direction1Deg, double direction2Deg, double direction3Deg,
                             host::Point3d& armEnd1, host::Point3d& armEnd2,
                             host::Point3d& armEnd3)
{
    // This maker takes the three directions ahead of the insertion point, the reverse of the elbow
    // maker's order.
    const int result = DuctCore_MakeRB45TSymbol(out, rectangular, 0, forked, whisker, upDown,
                                                swingNo, direction1Deg, direction2Deg,
                                                direction3Deg, insertion, armEnd1, armEnd2,
                                                armEnd3, linkKind, material, 0);
    // The branch table is looked up by the three directions; unlike the elbow lookup, it is given
    // neither the section shape nor the material.
    if (out)
        (void)DuctCore_GetBranchTableName(0, 0, 0, 0, direction1Deg, direction2Deg, direction3Deg,
                                          &tableName);
    return out ? result : -1;
}
