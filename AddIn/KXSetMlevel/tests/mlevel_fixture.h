// A drawing for the depth-study tests, built into the current document: pits ("KK-..." parts,
// link kind 0, with their KX_ATTR items), plain inserts, level texts and lines; and the helpers
// that queue a user's input and read the command line, the drawing's marks and what was sent.
#pragma once

#include "AddIn/KXSetMlevel/levels/ground_points.h"
#include "AddIn/KXSetMlevel/marks/level_marks.h"
#include "hostutil/entities.h"
#include "kxcomn/data/attribute_data.h"
#include "kxcomn/data/tests/route_drawing_builder.h"

#include "host/db/block_record.h"
#include "host/db/class_info.h"
#include "host/db/entities/circle.h"
#include "host/db/entities/line.h"
#include "host/db/entities/text.h"
#include "host/db/open.h"
#include "host/editor/command_line.h"
#include "host/editor/document.h"
#include "host/editor/document_manager.h"
#include "host/ui/input_queue.h"
#include "host/ui/transcript.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace kxmlevel_test {

using Items = std::vector<std::pair<std::wstring, std::wstring>>;

// One entity on the mark layer, as the tests compare them.
struct Mark {
    std::wstring kind;  // "CIRCLE", "TEXT" or "LINE"
    std::wstring text;  // a text's string
};

class MlevelFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(host::DocumentManager::Get().New());
        m_drawing = std::make_unique<kxcomn_test::RouteDrawingBuilder>(Doc().GetDatabase());
        kxmlevel::ResetGroundPoints();
        host::Transcript::Get().Clear();
    }
    void TearDown() override
    {
        m_drawing.reset();
        host::InputQueue::Get().Clear();
        host::DocumentManager::Get().CloseAll();
    }
    static host::Document& Doc() { return *host::DocumentManager::Get().Current(); }
    static void Queue(host::InputEvent event) { host::InputQueue::Get().Push(std::move(event)); }
    static void QueuePick(host::ObjectId id)
    {
        Queue(host::PickByHandle{{id.GetHandle().ToText()}});
    }
    static void QueueTyped(const wchar_t* text) { Queue(host::TypedText{text}); }

    host::ObjectId Pit(host::Point3d at, Items items, int linkKind = 0)
    {
        kxcomn_test::PartSpec spec;
        spec.name = L"KK-" + std::to_wstring(++m_parts);
        spec.at = at;
        spec.hiddenOutline = {{-300, -300}, {300, -300}, {300, 300}, {-300, 300}};
        spec.linkKind = linkKind;
        spec.attributes = std::move(items);
        return m_drawing->Place(spec);
    }
    static host::ObjectId Add(std::unique_ptr<host::Entity> entity)
    {
        host::ObjectId id;
        EXPECT_EQ(ApiComn_AddEntity(entity.get(), &id), 0);
        (void)entity.release();
        return id;
    }
    static host::ObjectId LevelText(host::Point3d at, const wchar_t* text)
    {
        return Add(std::make_unique<host::Text>(at, text, 250));
    }
    static std::wstring Value(host::ObjectId pit, const wchar_t* id)
    {
        return CAttributeData().GetValueAttID(pit, id);
    }
    // The entities on the mark layer in drawing order.
    static std::vector<Mark> Marks()
    {
        std::vector<Mark> marks;
        auto space = host::OpenForRead<host::BlockRecord>(Doc().GetDatabase().ModelSpaceId());
        for (const host::ObjectId id : space->EntityIds()) {
            auto entity = host::OpenForRead<host::Entity>(id);
            if (!entity || entity->Layer() != kxmlevel::kMarkLayer)
                continue;
            if (const auto* text = host::Cast<host::Text>(entity.get()))
                marks.push_back({L"TEXT", text->TextString()});
            else if (host::Cast<host::Circle>(entity.get()) != nullptr)
                marks.push_back({L"CIRCLE", L""});
            else if (host::Cast<host::Line>(entity.get()) != nullptr)
                marks.push_back({L"LINE", L""});
            else
                marks.push_back({L"OTHER", L""});
        }
        return marks;
    }
    static std::vector<std::wstring> MarkTexts()
    {
        std::vector<std::wstring> texts;
        for (const Mark& mark : Marks())
            if (mark.kind == L"TEXT")
                texts.push_back(mark.text);
        return texts;
    }
    // Everything printed since the test began.
    static std::wstring Printed() { return host::Transcript::Get().Text(); }
    // What was sent to the drawing since the last call.
    static std::vector<std::wstring> TakeSent()
    {
        std::vector<std::wstring> sent;
        for (const auto& pending : Doc().PendingStrings())
            sent.push_back(pending.text);
        Doc().PendingStrings().clear();
        return sent;
    }

    std::unique_ptr<kxcomn_test::RouteDrawingBuilder> m_drawing;
    int m_parts = 0;
};

}  // namespace kxmlevel_test
