// A flexible-duct size-change test whose drawing is saved as DXF after every rework into the
// test's own output folder, where the run's audit of written drawings reads it, and checked for
// route parts' block definitions that no reference uses. It is saved once more when the test
// ends.
#pragma once

#include "kduct_fixture.h"

#include "hostutil/xdata_core.h"
#include "kxcomn/data/attribute_data.h"
#include "tarvo/duct/core/para_record.h"

#include "host/base/text.h"
#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/open.h"
#include "host/db/symbol_table.h"
#include "host/dxf/dxf_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace tarvo::testing {

class FlexResizeTest : public KDuctTest {
protected:
    // The part's attribute item; empty when it has none.
    static std::wstring Attr(host::ObjectId id, const wchar_t* item)
    {
        CAttributeData data;
        return data.GetValueAttID(id, item);
    }
    // The value of the part's KX_DUCTPARA item beginning with key, "(missing)" without the
    // item and "(no list)" without the record.
    static std::wstring Para(host::ObjectId id, const wchar_t* key)
    {
        const auto list = hostutil::XDataStrings(id, duct::kDuctParaRecordApp);
        if (!list)
            return L"(no list)";
        for (const std::wstring& item : *list)
            if (item.rfind(key, 0) == 0)
                return item.substr(std::wstring(key).size());
        return L"(missing)";
    }

    void TearDown() override
    {
        SaveReworkedDrawing("at_end");
        KDuctTest::TearDown();
    }

    // The names of the route parts' block definitions (pieces "RT…", fittings and reducers "RB…")
    // that no reference uses; the tests' own helper blocks are left out.
    std::vector<std::wstring> UnusedDefinitions()
    {
        std::vector<std::wstring> unused;
        auto table = host::OpenForRead<host::BlockTable>(Db().BlockTableId());
        if (!table)
            return {L"(no block table)"};
        for (const host::ObjectId id : table->Records()) {
            auto record = host::OpenForRead<host::BlockRecord>(id);
            if (!record || record->IsLayout())
                continue;
            const std::wstring name = record->Name();
            const bool routePart = name.rfind(L"RB", 0) == 0 || name.rfind(L"RT", 0) == 0;
            if (routePart && !record->IsAnonymous() && record->BlockReferenceIds().empty())
                unused.push_back(name);
        }
        return unused;
    }

    // Writes the drawing to <label>.dxf in the test's folder ("rework_N" when no label is given,
    // N counting the saves), reads it back, and expects no unused block definition; the file
    // written.
    std::filesystem::path SaveReworkedDrawing(std::string label = {})
    {
        if (label.empty())
            label = "rework_" + std::to_string(++m_saves);
        const std::filesystem::path file = Root() / "drawings" / (label + ".dxf");
        std::filesystem::create_directories(file.parent_path());
        EXPECT_TRUE(host::dxf::Write(Db(), file)) << label;
        EXPECT_TRUE(host::dxf::Read(file)) << label << " reads back";
        std::wstring names;
        for (const std::wstring& name : UnusedDefinitions())
            names += name + L" ";
        EXPECT_TRUE(names.empty()) << label << ": unused definitions " << host::ToUtf8(names);
        return file;
    }

private:
    int m_saves = 0;
};

}  // namespace tarvo::testing
