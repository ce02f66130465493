// The 45-degree duct height change.
#include "tarvo/duct/rework/height45_change.h"

#include "tarvo/duct/core/engine_values.h"
#include "tarvo/duct/rework/stretch_height.h"

int DuctCore_ChangeDuctHeight45(int shapeFlag, double newHeight, host::ObjectIdList picked,
                                std::vector<host::Point3d> points, host::ObjectIdList& listA,
                                host::ObjectIdList& listB)
{
    // As in the plain height change: the 45-degree fittings are drawn at the symbol base length,
    // which is 0 until a duct command has set it, and a 0 would give them arms of no length.
    if (DuctCore_GetSymbolLength() < 1.0)
        (void)DuctCore_ResetSymbolLength();
    // Only round ducts take 45-degree offsets: any other shape is the stretch change's skip.
    return DuctCore_ChangeStretchHeight(shapeFlag, newHeight, std::move(picked), std::move(points),
                                        listA, listB);
}
