// A drawing of route pieces for the size and elevation notes: three parallel pipes of the
// example job, ducts, wiring and a piece at right angles, the annotation layers, and readers of
// what the notes drew (into the preview block or model space).
#pragma once

#include "tarvo/annotation/size_items.h"
#include "tarvo/app/tests/route_drawing_fixture.h"

#include "kxcomn/data/attribute_data.h"
#include "kxcomn/data/part_blocks.h"

#include "host/db/block_record.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/text.h"
#include "host/db/layer_record.h"
#include "host/db/open.h"
#include "host/db/symbol_table.h"

#include <string>
#include <utility>
#include <vector>

namespace tarvo::testing {

using Attributes = std::vector<std::pair<std::wstring, std::wstring>>;

class AnnoPlacementTest : public RouteDrawingTest {
protected:
    void SetUp() override
    {
        RouteDrawingTest::SetUp();
        UseSettingsText("");
        auto layers = host::OpenForWrite<host::LayerTable>(Db().LayerTableId());
        for (const wchar_t* name : {L"_KX_経路サイズ", L"_KX_高さ", L"_KX_引出線"})
            if (!layers->Has(name))
                (void)layers->Add(std::make_unique<host::LayerRecord>(name));
        layers.Close();
        KxComn_SetScale(100.0);
        AnnoPlace_State().drawingScale = 100.0;
        AnnoPlace_State().widthFactor = 1.0;
    }

    // A pipe "RT..." from (0,y) to (6000,y), kind 1, SGP.
    host::ObjectId Pipe(double y, const wchar_t* size, const wchar_t* level = L"2500",
                        const std::wstring& name = L"RT-PIPE")
    {
        return builder->Piece(name, {0, y, 0}, {6000, y, 0}, 1,
                              {{L"S120", size}, {L"S401", level}, {L"S040", L"SGP"}});
    }
    host::ObjectId Piece(const std::wstring& name, host::Point3d a, host::Point3d b, int kind,
                         Attributes attributes)
    {
        return builder->Piece(name, a, b, kind, std::move(attributes));
    }
    std::wstring AttributeOf(host::ObjectId part, const wchar_t* id)
    {
        return CAttributeData().GetValueAttID(part, id);
    }

    // The live entities of a block record (model space or the preview's definition).
    std::vector<host::ObjectId> LiveIds(host::ObjectId block)
    {
        auto record = host::OpenForRead<host::BlockRecord>(block);
        return record ? record->EntityIds() : std::vector<host::ObjectId>{};
    }
    // The texts of a block record in order, with their strings.
    std::vector<std::wstring> TextsIn(host::ObjectId block)
    {
        std::vector<std::wstring> texts;
        for (const host::ObjectId id : LiveIds(block))
            if (auto text = host::OpenForRead<host::Text>(id))
                texts.push_back(text->TextString());
        return texts;
    }
    host::ObjectId ModelSpace() { return Db().ModelSpaceId(); }
};

}  // namespace tarvo::testing
