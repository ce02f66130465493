// A case of the table add-ins: the frame fixture's host root (main settings file, system folder
// and standard-parts folder of its own), a fresh table session, and equipment symbols placed in
// the current drawing with the attributes the tables read.
#pragma once

#include "AddIn/KXLGTList/common/symboltable/table_session.h"
#include "AddIn/shared/tests/frame_fixture.h"
#include "kxcomn/data/tests/route_drawing_builder.h"

#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entities/block_reference.h"
#include "host/db/open.h"
#include "host/db/symbol_table.h"
#include "host/editor/document.h"
#include "host/ui/input_queue.h"

#include <optional>
#include <string>

namespace symboltable_test {

namespace fs = std::filesystem;

struct Symbol {
    std::wstring s502 = L"E010";
    std::wstring category = L"照明器具";
    std::wstring name = L"ダウンライト";
    std::wstring code = L"";
    std::wstring remark = L"";
    double width = 200, height = 100;
    double rotationDeg = 0;
    host::Point3d at{};
};

class SymbolTableTest : public kxaddin_test::FrameFixture {
protected:
    void SetUp() override
    {
        FrameFixture::SetUp();
        symboltable::ResetSession();
        m_builder.emplace(host::DocumentManager::Get().Current()->GetDatabase());
    }
    void TearDown() override
    {
        for (const wchar_t* name : {L"KXLGTList.arx", L"KXEQPList.arx"})
            if (host::FindPlugIn(name))
                (void)host::UnloadPlugIn(name);
        symboltable::ResetSession();
        m_builder.reset();
        FrameFixture::TearDown();
    }

    host::Database& Db() { return m_builder->Db(); }
    kxcomn_test::RouteDrawingBuilder& Builder() { return *m_builder; }

    // An equipment symbol: a block whose lines span width x height from its origin.
    host::ObjectId Place(const Symbol& symbol)
    {
        kxcomn_test::PartSpec spec;
        spec.name = L"KK-" + symbol.name;
        spec.at = symbol.at;
        spec.rotationDeg = symbol.rotationDeg;
        spec.linkKind = 0;
        spec.codeLayerLines = {{L"0", {symbol.width, 0, 0}},
                               {L"0", {0, symbol.height, 0}},
                               {L"0", {symbol.width, symbol.height, 0}}};
        spec.attributes = {
            {L"S502", symbol.s502}, {L"SNAM", symbol.category}, {L"SBNM", symbol.name}};
        if (!symbol.code.empty())
            spec.attributes.push_back({L"S001", symbol.code});
        if (!symbol.remark.empty())
            spec.attributes.push_back({L"S315", symbol.remark});
        return m_builder->Place(spec);
    }

    fs::path SystemDir() const { return Folder() / "drive-c" / "kx" / "System"; }
    fs::path PartsDir() const { return Folder() / "drive-c" / "kx" / "Parts"; }
    fs::path ConfigFile() const { return SystemDir() / "KxConfig.ini"; }
    fs::path RowOrderFile() const { return SystemDir() / "LightSort.csv"; }

    static void Queue(host::InputEvent event) { host::InputQueue::Get().Push(std::move(event)); }

    // The entities of model space that are references to "KXHYO-" table blocks.
    std::vector<host::ObjectId> Tables()
    {
        std::vector<host::ObjectId> found;
        auto space = host::OpenForRead<host::BlockRecord>(Db().ModelSpaceId());
        for (host::ObjectId id : space->EntityIds())
            if (auto reference = host::OpenForRead<host::BlockReference>(id))
                if (auto block = host::OpenForRead<host::BlockRecord>(reference->BlockRecordId()))
                    if (block->Name().starts_with(L"KXHYO-"))
                        found.push_back(id);
        return found;
    }
    // Whether any block definition named "KXHYO-..." is in the drawing.
    bool HasTableBlock()
    {
        auto table = host::OpenForRead<host::SymbolTable>(Db().BlockTableId());
        for (host::ObjectId id : table->Records())
            if (auto block = host::OpenForRead<host::BlockRecord>(id))
                if (block->Name().starts_with(L"KXHYO-"))
                    return true;
        return false;
    }

private:
    std::optional<kxcomn_test::RouteDrawingBuilder> m_builder;
};

}  // namespace symboltable_test
