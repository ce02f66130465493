// Tarvo.arx loaded into a new drawing over the sample supply-air duct tables and fittings, and
// the probe add-in that calls its duct exports by name; with the drawing's entity and block sets,
// a part's records and part name for the checks.
#pragma once

#include "hostutil/xdata_core.h"
#include "tarvo/app/tests/addin_fixture.h"
#include "tarvo/common/routines/part_reads.h"

#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entity.h"
#include "host/db/open.h"
#include "host/db/symbol_table.h"
#include "host/geom/point_vector.h"

#include <set>
#include <string>
#include <vector>

namespace tarvo::testing {

class DuctCreateTest : public AddInTest {
protected:
    // The sample tables, the plug-in in a new drawing and the probe; false, with the failure
    // recorded, when any of them does not come.
    bool Load()
    {
        UseSettingsText("");
        CopySampleFolders({"Parts/経路/ダクト/角ダクト/給気ダクト",
                           "Parts/経路/ダクト/丸ダクト/給気ダクト", "Parts/経路部品/ダクト継手"});
        m_db = NewDrawingWithPlugIn(m_tarvo);
        return m_db != nullptr &&
               LoadTestAddIn<void()>(KX_ADDIN_PROBE_PATH, "probe_make_duct_att") != nullptr;
    }
    template <class F>
    F* Probe(const char* name)
    {
        auto* call = reinterpret_cast<F*>(host::FindExport(m_addIn, name));
        EXPECT_NE(call, nullptr) << "no probe call " << name;
        return call;
    }

    // What the drawing holds: its model-space entities and its block names.
    struct DrawingSets {
        std::set<host::ObjectId> entities;
        std::set<std::wstring> blocks;
        bool operator==(const DrawingSets&) const = default;
    };
    DrawingSets Sets() const
    {
        DrawingSets sets;
        if (auto space = m_db->OpenForRead<host::BlockRecord>(m_db->ModelSpaceId()))
            for (const host::ObjectId id : space->EntityIds())
                sets.entities.insert(id);
        if (auto table = m_db->OpenForRead<host::BlockTable>(m_db->BlockTableId()))
            for (const host::ObjectId id : table->Records())
                if (auto record = m_db->OpenForRead<host::BlockRecord>(id))
                    sets.blocks.insert(std::wstring(record->Name()));
        return sets;
    }

    static host::StringList Record(host::ObjectId part, const wchar_t* app)
    {
        return hostutil::XDataStrings(part, app).value_or(host::StringList{});
    }
    // The value of a KX_ATTR item ("ID|value|..."); "?" when the part has none.
    static std::wstring Attr(host::ObjectId part, const std::wstring& id)
    {
        for (const std::wstring& item : Record(part, L"KX_ATTR"))
            if (item.rfind(id + L"|", 0) == 0) {
                const std::size_t end = item.find(L'|', id.size() + 1);
                return item.substr(id.size() + 1, end - id.size() - 1);
            }
        return L"?";
    }
    // The rest of the first KX_DUCTPARA item beginning with key; "?" when none does.
    static std::wstring Para(host::ObjectId part, const std::wstring& key)
    {
        for (const std::wstring& item : Record(part, L"KX_DUCTPARA"))
            if (item.rfind(key, 0) == 0)
                return item.substr(key.size());
        return L"?";
    }
    int ColourOf(host::ObjectId part) const
    {
        auto entity = m_db->OpenForRead<host::Entity>(part);
        return entity ? entity->GetColor().Index() : -1;
    }

    host::ModuleHandle m_tarvo;
    host::Database* m_db = nullptr;
};

}  // namespace tarvo::testing
