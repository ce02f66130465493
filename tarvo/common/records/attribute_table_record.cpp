// The first record of a part attribute table file (attribute_table_record.h).
#include "tarvo/common/records/attribute_table_record.h"

#include "kxcomn/data/attribute_data.h"

namespace tarvo {

host::StringList FirstAttrTableRecord(const std::wstring& tableFile, double scale, double level)
{
    // Scale and level are set before the read, which works with them.
    CAttributeData table;
    table.InitData(0);
    table.m_dScale = scale;
    table.m_dHeight = level;
    (void)table.ReadData2(tableFile, 0);
    kxcomn::StringListArray lists;
    (void)table.WriteData(table.m_attTable, lists);
    table.FreeData(0);
    host::StringList record;
    // The strings are copied out before the lists go to WriteDataFree, so the result does not
    // depend on them. Without a first list the record stays empty.
    if (!lists.empty() && lists.front() != nullptr)
        record = *lists.front();
    (void)table.WriteDataFree(lists);
    return record;
}

}  // namespace tarvo
