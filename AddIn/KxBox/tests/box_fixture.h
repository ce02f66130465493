// A drainage run for the pit-tool tests, built into the current document's drawing: pits
// ("KK-..." parts 600 square around their connection point, link kind 0) and pipe pieces
// ("RT-...", link kind 1) joined at their connection points, in one route group.
#pragma once

#include "AddIn/KxBox/numbering/number_dialog.h"
#include "kxcomn/data/attribute_data.h"
#include "kxcomn/data/tests/route_drawing_builder.h"

#include "host/editor/document.h"
#include "host/editor/document_manager.h"
#include "host/ui/input_queue.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace kxbox_test {

using Items = std::vector<std::pair<std::wstring, std::wstring>>;

// Gives each test its own document. Parts are placed with Pit and Pipe, joined with Group, and
// later found by the short name they were placed under; picks are queued before the command that
// will consume them is called.
class BoxFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The document has to exist first, because the builder works on its database. ASSERT_TRUE
        // leaves SetUp at once if it could not be made.
        ASSERT_TRUE(host::DocumentManager::Get().New());
        m_drawing = std::make_unique<kxcomn_test::RouteDrawingBuilder>(Doc().GetDatabase());
        // The sizes live in a static that outlasts the test, so values confirmed in one test would
        // otherwise show up in the next.
        kxbox::ResetNumberTextSize();
    }
    void TearDown() override
    {
        // The builder goes before the document whose database it was given.
        m_drawing.reset();
        host::DocumentManager::Get().CloseAll();
    }
    // Dereferences the current document, so it may be called only while one is open.
    static host::Document& Doc() { return *host::DocumentManager::Get().Current(); }
    static void Queue(host::InputEvent event) { host::InputQueue::Get().Push(std::move(event)); }
    static void QueuePick(host::ObjectId id)
    {
        Queue(host::PickByHandle{{id.GetHandle().ToText()}});
    }
    // Items must include a non-empty SM01 if the pit is to be picked, because KxBox_IsPit refuses
    // it otherwise.
    host::ObjectId Pit(const std::wstring& name, host::Point3d at, Items items,
                       const std::wstring& partName = L"")
    {
        kxcomn_test::PartSpec spec;
        // The default prefix makes KxBox_GetPartKind return 0; a partName replaces the whole name,
        // so a test can place a part of another kind.
        spec.name = partName.empty() ? L"KK-" + name : partName;
        spec.at = at;
        spec.connectMarks = {{0, 0, 0}};
        // A pit placed at (1000, 0) thus reaches from 700 to 1300 in x and from -300 to 300 in y.
        spec.hiddenOutline = {{-300, -300}, {300, -300}, {300, 300}, {-300, 300}};
        spec.linkKind = 0;
        spec.attributes = std::move(items);
        // Placing a second part under the same name replaces the first one's entry in the map.
        return m_ids[name] = m_drawing->Place(spec);
    }
    host::ObjectId Pipe(const std::wstring& name, host::Point3d a, host::Point3d b)
    {
        // The "RT-" prefix gives part kind 1 and the last argument link kind 1, which
        // KxBox_IsRouteOfPit and the pick loop both need.
        return m_ids[name] = m_drawing->Piece(L"RT-" + name, a, b, 1);
    }
    // Call it after its members are placed: at() throws for a name not yet in the map.
    void Group(std::initializer_list<const wchar_t*> names)
    {
        host::ObjectIdList members;
        for (const wchar_t* name : names)
            members.push_back(m_ids.at(name));
        (void)m_drawing->Group(L"*", members);
    }
    host::ObjectId Id(const std::wstring& name) const { return m_ids.at(name); }
    std::wstring Value(const std::wstring& name, const wchar_t* id) const
    {
        return CAttributeData().GetValueAttID(Id(name), id);
    }
    // What was sent to the drawing since the last call.
    static std::vector<std::wstring> TakeSent()
    {
        // Copied out before the queue is cleared, so a later call returns only what was sent in
        // between, such as KX_BOX_TOOL.
        std::vector<std::wstring> sent;
        for (const auto& pending : Doc().PendingStrings())
            sent.push_back(pending.text);
        Doc().PendingStrings().clear();
        return sent;
    }

    std::unique_ptr<kxcomn_test::RouteDrawingBuilder> m_drawing;
    // Filled by Pit and Pipe; it starts empty in each test because the framework builds a new
    // fixture object every time.
    std::map<std::wstring, host::ObjectId> m_ids;
};

}  // namespace kxbox_test
