// The section-view lists of the flexible-duct engine over the duct engine's riser list builders:
// the elbow kind of this engine takes the place of the duct's plan representation number.
#include "tarvo/duct/linked/kduct_section_lists.h"

#include "tarvo/duct/core/riser_para_lists.h"

void KDuctCore_RewriteHopperParaForView(int kindOrRectangular, int, int, int, host::ObjectId,
                                        int vsNo, double newDoubleLineAngleDeg, double, double,
                                        const host::StringList& oldList, host::StringList& newList)
{
    tarvo::duct::MakeHopperPara(kindOrRectangular != 0, false, vsNo, newDoubleLineAngleDeg, oldList,
                                newList);
}

void KDuctCore_RewriteElbowParaForView(int, int rectangular, int rotationType, int elbowKind,
                                       host::ObjectId, int vsNo, double newDoubleLineAngleDeg,
                                       double firstSlope, double secondSlope,
                                       const host::StringList& oldList, host::StringList& newList)
{
    // Kinds 1 and 2 take the rows the duct's elbow takes for a plan-view source (numbers 1, 2).
    DuctCore_MakeStandElbowPara(rectangular, rotationType, elbowKind, vsNo, newDoubleLineAngleDeg,
                                firstSlope, secondSlope, oldList, newList);
}

void KDuctCore_RewriteTeeParaForView(int kindOrRectangular, int rectangular, int rotationType, int,
                                     host::ObjectId, int vsNo, double newDoubleLineAngleDeg, double,
                                     double, const host::StringList& oldList,
                                     host::StringList& newList)
{
    DuctCore_MakeStandTeePara(kindOrRectangular, rectangular, rotationType, vsNo,
                              newDoubleLineAngleDeg, oldList, newList);
}
