// Shared steps of the stand symbol inserters.
#include "tarvo/duct/piece/stand_symbol_support.h"

#include "hostutil/blocks_core.h"
#include "hostutil/xdata_core.h"
#include "kxcomn/data/attribute_data.h"
#include "kxcomn/data/route/route_texts.h"
#include "kxcomn/data/string_utils.h"
#include "tarvo/common/resources.h"
#include "tarvo/duct/core/para_record.h"
#include "tarvo/duct/core/real_precision.h"

#include "host/base/numbers.h"
#include "host/db/block_record.h"
#include "host/db/entities/block_reference.h"
#include "host/db/open.h"

#include <optional>
#include <utility>

namespace tarvo::duct::preview {

host::ObjectId AddSymbolToModelSpace(std::unique_ptr<host::BlockReference> reference)
{
    if (!reference)
        return {};
    const host::ObjectId definition = reference->BlockRecordId();
    host::ObjectId id;
    const int added = RuleComn_addEntity(reference.get(), &id);
    if (added == 0)
        (void)reference.release();  // the drawing has it; anything else is still ours
    reference.reset();
    if (added == 0 && !id.IsNull())
        return id;
    hostutil::EraseBlockIfUnreferenced(definition);
    return {};
}

std::wstring StandNumberText(double value)
{
    const int decimals = RealPrecision();
    return kxcomn::FormatReal(value, decimals, decimals != 0);
}

bool WriteStandRecords(host::ObjectId symbol, const host::StringList& links,
                       const host::StringList& attrs, const host::StringList& para)
{
    bool written = true;
    for (const auto& [app, list] :
         {std::pair{kxcomn::kLinkApp, &links}, std::pair{kxcomn::kAttributeApp, &attrs},
          std::pair{kDuctParaRecordApp, &para}})
        written = hostutil::WriteXDataStrings(symbol, app, *list, /*refresh=*/true) ==
                      hostutil::XDataWrite::Written &&
                  written;
    return written;
}

int StandMaterial(const host::StringList& para)
{
    std::wstring value;
    if (DuctCore_FindParaValue(para, tarvo::LoadText(tarvo::res::kMaterialKey), value) != 0)
        return 0;
    return host::WtoI(value);
}

host::StringList ReadRecord(host::ObjectId id, const wchar_t* app)
{
    return hostutil::XDataStrings(id, app).value_or(host::StringList());
}

}  // namespace tarvo::duct::preview
