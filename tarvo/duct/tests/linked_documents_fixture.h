// A plan drawing and its section drawing "A", paired by the section controller, each with a duct
// route builder, beside a duct palette from template 400 with its view direction list (265)
// filled; the plan is current. Helpers run a call as a command in one of the documents would
// (that document current and write-locked) and report what the call left behind.
#pragma once

#include "duct_palette_drawing_fixture.h"
#include "duct_route_builder.h"
#include "hostutil/xdata_core.h"
#include "tarvo/common/change_queue_3d.h"
#include "tarvo/duct/linked/linked_carry_state.h"
#include "tarvo/common/section/section_control.h"

#include "host/base/text.h"
#include "host/db/database.h"
#include "host/editor/document.h"
#include "host/editor/document_manager.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

namespace tarvo::testing {

class LinkedDocumentsTest : public DuctPaletteDrawingTest {
protected:
    void SetUp() override
    {
        DuctPaletteDrawingTest::SetUp();
        auto& manager = host::DocumentManager::Get();
        plan = doc;
        section = manager.Adopt(host::Database::CreateDefault());
        ASSERT_NE(section, nullptr);
        CSecCtrl::RegisterPlan({plan, {L"A"}, {section}});
        sectionDuct = std::make_unique<tarvo_test::DuctRouteBuilder>(section->GetDatabase());
        Fill(ids::kViewDirectionList, {L"A", L"B", L"C", L"D", L"任意"});
        ShowDirection(L"A");
        UseDocument(*plan);
    }
    void TearDown() override
    {
        sectionDuct.reset();
        DuctPaletteDrawingTest::TearDown();
    }

    // The settings name the view direction table of the test data, copied into the system
    // folder: the plan symbols of section parts are chosen by it.
    void UseViewDirections()
    {
        UseSettingsText("ﾀﾞｸﾄ部品視方向=C:\\kx\\System\\view_directions.txt");
        std::filesystem::copy_file(
            std::filesystem::path(KX_DUCT_TEST_DATA_DIR) / "view_directions.txt",
            SystemDir() / "view_directions.txt");
    }

    // Selects the direction list's row of the code ("A" to "D", anything else the free row).
    void ShowDirection(const std::wstring& code)
    {
        const std::wstring codes = L"ABCD";
        const std::size_t row = code.size() == 1 ? codes.find(code[0]) : std::wstring::npos;
        Choose(ids::kViewDirectionList, row == std::wstring::npos ? 4 : static_cast<int>(row));
    }

    // Makes the document current with its drawing the working one.
    void UseDocument(host::Document& document)
    {
        ASSERT_EQ(host::DocumentManager::Get().SetCurrent(document), host::Status::Ok);
        host::SetWorkingDatabase(&document.GetDatabase());
    }

    // Runs the call as a command of the document: current and write-locked around it. Afterwards
    // the same document must be current, and no document may keep a lock the call took.
    void RunIn(host::Document& document, const std::function<void()>& call)
    {
        UseDocument(document);
        const host::LockMode planLock = plan->CurrentLock();
        const host::LockMode sectionLock = section->CurrentLock();
        const int suspended3D = tarvo::Queue3D().gbl3DSuspend;
        {
            const host::DocumentLock command(document);
            call();
            EXPECT_EQ(host::DocumentManager::Get().Current(), &document)
                << "the current document comes back";
            EXPECT_EQ(host::WorkingDatabase(), &document.GetDatabase());
        }
        EXPECT_EQ(plan->CurrentLock(), planLock) << "the plan's lock is as before";
        EXPECT_EQ(section->CurrentLock(), sectionLock) << "the section's lock is as before";
        EXPECT_EQ(tarvo::Queue3D().gbl3DSuspend, suspended3D) << "3D updates as suspended before";
    }

    // Both drawings locked while a test builds its parts.
    class BuildLocks {
    public:
        explicit BuildLocks(LinkedDocumentsTest& test)
            : m_plan(*test.plan), m_section(*test.section)
        {
        }

    private:
        host::DocumentLock m_plan, m_section;
    };

    // One-way KX_PLANE from object to target, as the section generator leaves it.
    static void PointTo(host::ObjectId object, host::ObjectId target)
    {
        ASSERT_EQ(hostutil::WriteXDataStrings(object, L"KX_PLANE", {target.GetHandle().ToText()}),
                  hostutil::XDataWrite::Written);
    }

    static host::StringList Record(host::ObjectId id, const wchar_t* app)
    {
        return hostutil::XDataStrings(id, app).value_or(host::StringList{});
    }
    static std::wstring HandleOf(host::ObjectId id) { return id.GetHandle().ToText(); }

    host::Document* plan = nullptr;
    host::Document* section = nullptr;
    std::unique_ptr<tarvo_test::DuctRouteBuilder> sectionDuct;
};

}  // namespace tarvo::testing
