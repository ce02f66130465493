// A preview drawing for the drag tests that keeps a copy of every entity drawn at its top level
// (what a drawn block draws inside it is its own, not the preview's).
#pragma once

#include "host/db/draw_context.h"
#include "host/db/entity.h"

#include <memory>
#include <vector>

namespace kxdrag3d_test {

class TopLevelDrawRecorder : public host::DrawContext {
public:
    explicit TopLevelDrawRecorder(const host::Database* db) : DrawContext(db) {}
    bool Draw(const host::Entity& entity) override
    {
        if (m_depth == 0)
            drawn.emplace_back(static_cast<host::Entity*>(entity.Clone().release()));
        ++m_depth;
        const bool drew = DrawContext::Draw(entity);
        --m_depth;
        return drew;
    }
    std::vector<std::unique_ptr<host::Entity>> drawn;

private:
    int m_depth = 0;
};

}  // namespace kxdrag3d_test
