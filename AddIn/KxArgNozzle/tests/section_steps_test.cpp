// The section figure's steps without Tarvo.arx: no figure is made, nothing is carried over, and
// the deletion erases the figure and its links (in section mode from the equipment, after the
// carry-over from the figure with the nozzles placed in it), or changes nothing when the links
// do not resolve; each step gives the document's lock back.
#include "AddIn/KxArgNozzle/arrange/section_steps.h"

#include "AddIn/KxArgNozzle/app/nozzle_work.h"
#include "AddIn/shared/xdata_strings.h"

#include "host/base/process_state.h"
#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entities/line.h"
#include "host/db/open.h"
#include "host/editor/document.h"
#include "host/editor/document_manager.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

class SectionSteps : public ::testing::Test {
protected:
    void SetUp() override
    {
        host::DocumentManager::Get().CloseAll();
        auto doc = host::DocumentManager::Get().New();
        ASSERT_TRUE(doc);
        m_doc = *doc;
        m_equipment = AppendLine(0);
        m_figure = AppendLine(1);
        m_nozzle = AppendLine(2);
        for (const wchar_t* app : {L"KX_NZL_PLANE", L"KX_PLANE"}) {
            ASSERT_TRUE(kxaddin::WriteXDataStrings(m_equipment, {HandleOf(m_figure), L"1"}, app));
            ASSERT_TRUE(kxaddin::WriteXDataStrings(m_figure, {HandleOf(m_equipment), L"1"}, app));
        }
    }
    void TearDown() override
    {
        kxnozzle::Work() = {};
        host::DocumentManager::Get().CloseAll();
        host::ResetProcessState();
    }
    host::ObjectId AppendLine(double y)
    {
        host::Database& db = m_doc->GetDatabase();
        auto space = host::OpenForWrite<host::BlockRecord>(db.ModelSpaceId());
        return *space->AppendEntity(
            std::make_unique<host::Line>(host::Point3d{0, y, 0}, host::Point3d{10, y, 0}));
    }
    static std::wstring HandleOf(host::ObjectId id)
    {
        return host::OpenForRead<host::DbObject>(id)->GetHandle().ToText();
    }
    static bool Exists(host::ObjectId id) { return bool(host::OpenForRead<host::DbObject>(id)); }
    static std::size_t Elements(host::ObjectId id, const wchar_t* app)
    {
        host::StringList strings;
        (void)kxaddin::ReadXDataStrings(id, app, strings);
        return strings.size();
    }

    host::Document* m_doc = nullptr;
    host::ObjectId m_equipment, m_figure, m_nozzle;
};

TEST_F(SectionSteps, WithoutTarvoNoFigureIsMadeAndNothingIsCarriedOver)
{
    kxnozzle::Work().currentTarget = m_equipment;
    EXPECT_EQ(kxnozzle::SectionStep(), -1);
    kxnozzle::Work().currentTarget = m_figure;
    kxnozzle::Work().placedNozzles = {m_nozzle};
    kxnozzle::ReflectionStep();
    EXPECT_TRUE(Exists(m_nozzle));
}

TEST_F(SectionSteps, InSectionModeTheFigureGoesAndTheEquipmentLosesItsLinks)
{
    kxnozzle::Work().currentTarget = m_equipment;
    kxnozzle::Work().sectionMode = true;
    kxnozzle::Work().placedNozzles = {m_nozzle};
    EXPECT_EQ(kxnozzle::DeletionStep(), 1);
    EXPECT_FALSE(Exists(m_figure));
    EXPECT_TRUE(Exists(m_equipment));
    EXPECT_TRUE(Exists(m_nozzle));
    EXPECT_EQ(Elements(m_equipment, L"KX_NZL_PLANE"), 0u);
    EXPECT_EQ(Elements(m_equipment, L"KX_PLANE"), 0u);
}

TEST_F(SectionSteps, AfterTheCarryOverTheFigureGoesWithItsNozzles)
{
    kxnozzle::Work().currentTarget = m_figure;
    kxnozzle::Work().placedNozzles = {m_nozzle};
    EXPECT_EQ(kxnozzle::DeletionStep(), 1);
    EXPECT_FALSE(Exists(m_figure));
    EXPECT_FALSE(Exists(m_nozzle));
    EXPECT_TRUE(Exists(m_equipment));
    EXPECT_EQ(Elements(m_equipment, L"KX_NZL_PLANE"), 0u);
}

TEST_F(SectionSteps, WithoutResolvingLinksTheDeletionChangesNothing)
{
    kxnozzle::Work().currentTarget = m_nozzle;  // no KX_NZL_PLANE
    kxnozzle::Work().placedNozzles = {m_nozzle};
    EXPECT_EQ(kxnozzle::DeletionStep(), 0);
    kxnozzle::Work().currentTarget = m_figure;
    {
        auto equipment = host::OpenForWrite<host::DbObject>(m_equipment);
        ASSERT_TRUE(equipment);
        (void)equipment->Erase();
    }
    EXPECT_EQ(kxnozzle::DeletionStep(), 0);
    EXPECT_TRUE(Exists(m_figure));
    EXPECT_TRUE(Exists(m_nozzle));
}

TEST_F(SectionSteps, EveryStepLeavesTheDocumentAsLockedAsItFoundIt)
{
    const host::LockMode before = m_doc->CurrentLock();
    struct Case {
        const char* what;
        host::ObjectId target;
        bool sectionMode;
        std::function<void()> step;
    };
    const Case cases[] = {
        {"section without Tarvo", m_equipment, false, [] { (void)kxnozzle::SectionStep(); }},
        {"reflection without Tarvo", m_figure, false, [] { kxnozzle::ReflectionStep(); }},
        {"deletion without links", m_nozzle, false, [] { (void)kxnozzle::DeletionStep(); }},
        {"deletion in section mode", m_equipment, true, [] { (void)kxnozzle::DeletionStep(); }},
        {"deletion after the carry-over", m_figure, false,
         [] { (void)kxnozzle::DeletionStep(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        kxnozzle::Work().currentTarget = c.target;
        kxnozzle::Work().sectionMode = c.sectionMode;
        c.step();
        EXPECT_EQ(m_doc->CurrentLock(), before);
    }
}

}  // namespace
