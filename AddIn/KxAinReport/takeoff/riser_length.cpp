#include "AddIn/KxAinReport/takeoff/riser_length.h"

#include "AddIn/KxAinReport/check/info_texts.h"
#include "AddIn/KxAinReport/takeoff/work_record.h"
#include "kxcomn/data/attribute_data.h"
#include "AddIn/KxAinReport/takeoff/element_id.h"

#include "host/base/numbers.h"

#include <cmath>

namespace kxreport {

double FloorHeight()
{
    return host::WtoF(TakeOffWork().floorHeightText);
}

bool IsRiserStandName(const std::wstring& partName)
{
    return partName.starts_with(L"RBS") &&
           (partName.size() < 4 || (partName[3] != L'L' && partName[3] != L'T'));
}

double RiserLength(host::ObjectId entity)
{
    const double floor = std::fabs(FloorHeight());
    if (EtatValueOf(entity) == 2)
        return floor;
    if (!IsRiserStandName(ElementIdOf(entity)))
        return 0;
    const double own = host::WtoF(CAttributeData().GetValueAttID(entity, L"S304"));
    return own > 0 ? own : floor;
}

}  // namespace kxreport
