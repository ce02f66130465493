// The flexible engine's rules for the group-list refit of fitting blocks.
#include "tarvo/flexduct/kduct/kregen_group_refit.h"

#include "tarvo/duct/symbols/fitting_block_refit.h"

#include "host/geom/point_vector.h"

int KDuctCore_AppendGroupsToBlock(host::BlockRecord& record, const KXGroup* groups,
                                  std::vector<host::Point3d>& connectPoints)
{
    tarvo::duct::GroupRefitRules rules;
    rules.parkOnShelter = false;
    rules.wholeDegreeArcs = true;
    rules.hatchByCode = true;
    return tarvo::duct::AppendGroupsToBlockWith(record, groups, connectPoints, rules);
}
