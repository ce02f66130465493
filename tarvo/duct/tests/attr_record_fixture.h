// A route drawing whose placed parts carry KX_ATTR records the test writes whole, and the read
// of a record back.
#pragma once

#include "tarvo/app/tests/route_drawing_fixture.h"

#include "hostutil/xdata_core.h"
#include "kxcomn/data/attribute_data.h"

#include "host/base/text.h"
#include "host/db/ids.h"

#include <gtest/gtest.h>

#include <string>

namespace tarvo::testing {

class AttrRecordTest : public RouteDrawingTest {
protected:
    // A placed part whose record is exactly record; an empty one leaves it without a record.
    host::ObjectId Part(const std::wstring& name, const host::StringList& record)
    {
        const host::ObjectId id = builder->Place({.name = name, .at = {0, 0, 0}});
        SetRecord(id, record);
        return id;
    }
    static void SetRecord(host::ObjectId id, const host::StringList& record)
    {
        EXPECT_EQ(hostutil::WriteXDataStrings(id, kxcomn::kAttributeApp, record),
                  hostutil::XDataWrite::Written);
    }
    static host::StringList Record(host::ObjectId id)
    {
        host::StringList list;
        (void)hostutil::ReadXDataStrings(id, kxcomn::kAttributeApp, list);
        return list;
    }
};

}  // namespace tarvo::testing
