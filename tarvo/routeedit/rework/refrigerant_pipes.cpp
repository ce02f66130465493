// Refrigerant copper pipe tests.
#include "tarvo/routeedit/rework/refrigerant_pipes.h"

#include "tarvo/common/resources.h"
#include "tarvo/common/routines/part_reads.h"

#include "host/base/text.h"

#include <string>

namespace {

std::wstring LinkFieldOrEmpty(const host::StringList& fields, std::size_t index)
{
    return index < fields.size() ? fields[index] : std::wstring();
}

}  // namespace

bool IsCopperRefrigerantPipe(host::ObjectId part)
{
    const auto fields = tarvo::LinkFieldsOf(part);
    if (!fields)
        return false;
    return LinkFieldOrEmpty(*fields, 1) == tarvo::LoadText(tarvo::res::kRefrigerantUse) &&
           LinkFieldOrEmpty(*fields, 2) == tarvo::LoadText(tarvo::res::kRefrigerantPipe) &&
           LinkFieldOrEmpty(*fields, 4) == L"CUPR";
}

int RouteEdit_AnyRefrigerantPipe(host::ObjectIdList ids)
{
    int any = 0;
    for (host::ObjectId id : ids)
        any |= IsCopperRefrigerantPipe(id) ? 1 : 0;
    return any;
}
