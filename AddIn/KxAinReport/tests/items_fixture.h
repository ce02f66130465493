// A take-off test over the item fixtures (tables of the classes P010, E010 and E040, the
// conduit settings of 拾い) with a drawing of parts built in it and the error log beside it.
#pragma once

#include "AddIn/KxAinReport/takeoff/error_log.h"
#include "AddIn/KxAinReport/tests/takeoff_fixture.h"
#include "kxcomn/data/attribute_data.h"
#include "kxcomn/data/tests/route_drawing_builder.h"

#include "hostutil/xdata.h"

#include "host/db/database.h"

#include <optional>
#include <utility>
#include <vector>

namespace kxreport::testing {

using Attributes = std::vector<std::pair<std::wstring, std::wstring>>;

class ItemsFixture : public TakeOffFixture {
protected:
    void SetUp() override
    {
        TakeOffFixture::SetUp();
        const fs::path items =
            fs::path(KX_SOURCE_ROOT) / "AddIn/KxAinReport/tests/data/takeoff_items";
        fs::copy(items, m_root / "items", fs::copy_options::recursive);
        std::ofstream(m_root / "main.ini")
            << "[環境設定]\nｼｽﾃﾑ=" << (m_root / "items" / "System").string()
            << "\n標準部品=" << (m_root / "items" / "Parts").string() << "\n";
        LoadTables();
        UseErrorLogOf(RootText("plan.dwg"));
        m_builder.emplace(*host::WorkingDatabase());
    }
    void TearDown() override
    {
        m_builder.reset();
        TakeOffFixture::TearDown();
    }

    host::ObjectId Part(const std::wstring& name, std::optional<int> kind, const Attributes& a)
    {
        return m_builder->PartAt(name, {m_x += 100, 0, 0}, {}, kind, a);
    }
    // Gives the attribute of this ID the type in its KX_ATTR record.
    static void SetType(host::ObjectId entity, const std::wstring& id, const std::wstring& type)
    {
        host::StringList record;
        ASSERT_EQ(CAttributeData().GetExtensionElementData(entity, record), 0);
        for (std::wstring& entry : record) {
            host::StringList fields = host::Split(entry, L"|");
            if (entry.starts_with(id + L"|") && fields.size() > 2) {
                fields[2] = type;
                entry = host::Join(fields, L"|");
            }
        }
        ASSERT_EQ(ApiComn_appendAttributesArray(entity, L"KX_ATTR", &record, false), 0);
    }
    std::wstring Log() const { return FileText(m_root / "plan.log"); }
    std::wstring TablePath(const wchar_t* table) const
    {
        return RootText("items/System") + L"\\拾い\\" + table + L".csv";
    }

    std::optional<kxcomn_test::RouteDrawingBuilder> m_builder;
    double m_x = 0;
};

}  // namespace kxreport::testing
