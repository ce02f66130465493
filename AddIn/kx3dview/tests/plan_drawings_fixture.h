// Two plan drawings and a 3D document built in code, for the model update and the reactors: plan
// parts are references of block "DUCT" at the handles given, each with its 3D block
// "_KX_3D<handle>" (and "_KX_3D<handle>_H" on request) referenced in the plan's model space and
// copied into the 3D document under the plan document's copy name.
#pragma once

#include "AddIn/kx3dview/app/startup.h"
#include "AddIn/kx3dview/context/document_blocks.h"
#include "AddIn/kx3dview/context/part_context.h"
#include "AddIn/kx3dview/context/separate_document.h"

#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/line.h"
#include "host/db/open.h"
#include "host/db/symbol_table.h"
#include "host/editor/document.h"
#include "host/editor/document_manager.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>

namespace kx3d::plan_fixture {

class PlanDrawingsFixture : public ::testing::Test {
public:
    void SetUp() override
    {
        host::DocumentManager::Get().CloseAll();
        ResetProcessState();
        m_planA = NewDocument();
        m_planB = NewDocument();
        m_model = NewDocument();
        ASSERT_NE(m_model, nullptr);
        RememberSeparate3dDocument(m_model);
        (void)host::DocumentManager::Get().SetCurrent(*m_planA, false);
    }
    void TearDown() override
    {
        host::DocumentManager::Get().CloseAll();
        ResetProcessState();
    }

    static host::Document* NewDocument()
    {
        auto made = host::DocumentManager::Get().New();
        EXPECT_TRUE(made);
        return made ? *made : nullptr;
    }
    static host::ObjectId Block(host::Database& db, const std::wstring& name)
    {
        auto table = host::OpenForWrite<host::BlockTable>(db.BlockTableId());
        if (auto found = table->GetId(name))
            return *found;
        auto id = table->Add(std::make_unique<host::BlockRecord>(name));
        EXPECT_TRUE(id);
        return id ? *id : host::ObjectId{};
    }
    static std::optional<host::ObjectId> BlockIn(host::Database& db, const std::wstring& name)
    {
        auto table = host::OpenForRead<host::BlockTable>(db.BlockTableId());
        auto id = table->GetId(name);
        return id ? std::optional<host::ObjectId>(*id) : std::nullopt;
    }
    static std::size_t ReferenceCount(host::Database& db, const std::wstring& name)
    {
        auto block = BlockIn(db, name);
        return block ? host::OpenForRead<host::BlockRecord>(*block)->BlockReferenceIds().size() : 0;
    }
    static host::ObjectId AppendReference(host::Database& db, host::ObjectId block,
                                          std::uint64_t handle = 0)
    {
        auto space = host::OpenForWrite<host::BlockRecord>(db.ModelSpaceId());
        auto reference = std::make_unique<host::BlockReference>(host::Point3d{}, block);
        auto added = handle != 0 ? space->AppendEntity(std::move(reference), host::Handle(handle))
                                 : space->AppendEntity(std::move(reference));
        EXPECT_TRUE(added);
        return added ? *added : host::ObjectId{};
    }
    // A 3D block of one line, referenced in the plan and copied into the 3D document.
    static void Add3dBlock(host::Document& plan, const std::wstring& name)
    {
        host::Database& db = plan.GetDatabase();
        host::ObjectId reference;
        {
            const host::DocumentLock lock(plan);
            const host::ObjectId block = Block(db, name);
            {
                auto record = host::OpenForWrite<host::BlockRecord>(block);
                (void)record->AppendEntity(
                    std::make_unique<host::Line>(host::Point3d(0, 0, 0), host::Point3d(100, 0, 0)));
            }
            reference = AppendReference(db, block);
        }
        host::Document* previous = host::DocumentManager::Get().Current();
        (void)host::DocumentManager::Get().SetCurrent(plan, false);
        {
            const host::DocumentLock lock(plan);
            C3dPartContext context(&db);
            (void)Copy3dReferenceToDocument(context, reference);
        }
        if (previous != nullptr)
            (void)host::DocumentManager::Get().SetCurrent(*previous, false);
    }
    // The plan part at the handle (add every part of a drawing before its 3D blocks, whose
    // handles the drawing gives).
    static host::ObjectId AddPlanPart(host::Document& plan, std::uint64_t handle)
    {
        const host::DocumentLock lock(plan);
        return AppendReference(plan.GetDatabase(), Block(plan.GetDatabase(), L"DUCT"), handle);
    }
    // The plan part's 3D block and, when asked, its insulation block.
    static void Add3dBlocksOf(host::Document& plan, std::uint64_t handle, bool withInsulation)
    {
        const std::wstring name = L"_KX_3D" + host::Handle(handle).ToText();
        Add3dBlock(plan, name);
        if (withInsulation)
            Add3dBlock(plan, name + L"_H");
    }
    // References of the plan's 3D block and of its copy in the 3D document.
    std::size_t PlanReferences(host::Document& plan, const std::wstring& name)
    {
        return ReferenceCount(plan.GetDatabase(), name);
    }
    std::size_t CopyReferences(host::Document& plan, const std::wstring& name)
    {
        return ReferenceCount(m_model->GetDatabase(), CopyBlockName(name, plan));
    }
    static void EraseObject(host::Document& doc, host::ObjectId id, bool erase = true)
    {
        const host::DocumentLock lock(doc);
        auto object = host::OpenForWrite<host::DbObject>(id, !erase);
        ASSERT_TRUE(object);
        ASSERT_EQ(object->Erase(erase), host::Status::Ok);
    }

    host::Document* m_planA = nullptr;
    host::Document* m_planB = nullptr;
    host::Document* m_model = nullptr;
};

}  // namespace kx3d::plan_fixture
