// The picture of a contact sheet: the drawing's last model-space entity (the one reference of the
// sheet block) rendered to a PNG of the given size.
#pragma once

#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entity.h"
#include "host/db/open.h"
#include "host/editor/canvas_world_draw.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace tarvo::testing {

inline void RenderSheetPicture(host::Database& db, const std::filesystem::path& png,
                               int widthPx, int heightPx)
{
    auto model = host::OpenForRead<host::BlockRecord>(db.ModelSpaceId());
    ASSERT_TRUE(model);
    const auto ids = model->EntityIds();
    ASSERT_FALSE(ids.empty());
    auto reference = host::OpenForRead<host::Entity>(ids.back());
    host::EntityPicture picture;
    picture.size = {widthPx, heightPx};
    picture.db = &db;
    picture.dragging = false;
    ASSERT_TRUE(host::Succeeded(host::RenderEntityPng(*reference, picture, png)));
}

}  // namespace tarvo::testing
