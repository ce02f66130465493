// Size texts of route parts from their records.
#include "tarvo/routeedit/rework/part_size_text.h"

#include "hostutil/xdata_core.h"
#include "tarvo/pipe/common/prog_parts_record.h"
#include "tarvo/duct/core/para_record.h"
#include "tarvo/routeedit/rework/number_texts.h"

#include <optional>
#include <utility>

int ReadProgPartsRecord(host::ObjectId part, host::StringList& strings)
{
    return KxceComn_ReadProgPartsOfRef(part, strings) == 0 ? 0 : -1;
}

int GetPartSizeText(host::ObjectId part, int routeKind, std::wstring& text)
{
    std::optional<host::StringList> record;
    if (routeKind == 1) {
        host::StringList strings;
        if (ReadProgPartsRecord(part, strings) == 0)
            record = std::move(strings);
    } else if (routeKind == 2) {
        record = hostutil::XDataStrings(part, tarvo::duct::kDuctParaRecordApp);
    } else if (routeKind == 3) {
        (void)GetBendRadiusText(part, text);  // a wiring bend has no record: -1 all the same
    }
    int result = -1;
    if (record && !record->empty()) {
        for (const std::wstring& item : *record)
            if (item.starts_with(L"R2:")) {
                text = item.substr(3);
                break;
            }
        result = 0;
    }
    TrimTrailingZeros(text);
    return result;
}
