/*
 * Sorts object ids by part kind into the one set of lists that the conversion's steps share.
 */
#include "AddIn/KXIsoPipe/convert/conversion_ids.h"

namespace kxisopipe {

void ConversionIds::Clear()
{
    // A list added to the struct must be added here too, or it would carry ids over from the
    // previous conversion.
    for (host::ObjectIdList* list :
         {&equipIds, &rbrIds, &symbolSrcIds, &symbolIsoIds, &routeIds, &rbsIds, &isoObjIds})
        list->clear();
}

bool ConversionIds::Classify(host::ObjectId id, int partKind)
{
    switch (partKind) {
        case 0:
            equipIds.push_back(id);
            return true;
        case 1:
            routeIds.push_back(id);
            return true;
        case 2:
        case 3:
        case 4:
        case 5:
        case 6:
        case 10:
        case 11:
            // Only the source list grows here; its counterpart symbolIsoIds is left for a later
            // step to fill.
            symbolSrcIds.push_back(id);
            return true;
        case 7:
            rbsIds.push_back(id);
            return true;
        case 8:
            rbrIds.push_back(id);
            return true;
        default:
            return false;
    }
}

ConversionIds& Conversion()
{
    static ConversionIds ids;
    return ids;
}

}  // namespace kxisopipe
