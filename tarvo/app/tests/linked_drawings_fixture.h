// A plan drawing with two linked section drawings ("A" and "C"), each with a route-part builder,
// registered with the section controller; the plan is current. Parts are built by the tests.
#pragma once

#include "tarvo/common/section/section_control.h"

#include "tarvo_fixture.h"

#include "hostutil/xdata_core.h"
#include "kxcomn/data/tests/route_drawing_builder.h"

#include "host/db/database.h"
#include "host/editor/document.h"
#include "host/editor/document_manager.h"

#include <memory>
#include <string>

namespace tarvo::testing {

class LinkedDrawingsTest : public TarvoTest {
protected:
    void SetUp() override
    {
        TarvoTest::SetUp();
        UseOptions("");
        auto& manager = host::DocumentManager::Get();
        sectionA = manager.Adopt(host::Database::CreateDefault());
        sectionC = manager.Adopt(host::Database::CreateDefault());
        plan = manager.Adopt(host::Database::CreateDefault());
        const EditLocks locks(*this);
        planParts = std::make_unique<kxcomn_test::RouteDrawingBuilder>(plan->GetDatabase());
        partsA = std::make_unique<kxcomn_test::RouteDrawingBuilder>(sectionA->GetDatabase());
        partsC = std::make_unique<kxcomn_test::RouteDrawingBuilder>(sectionC->GetDatabase());
        ASSERT_TRUE(CSecCtrl::AddSectionDocument(plan));
        for (auto [code, doc] : {std::pair{L"A", sectionA}, std::pair{L"C", sectionC}}) {
            const SecSection section{code, doc, 0.0, {}, {}};
            ASSERT_TRUE(CSecCtrl::AddSectionDocument(plan, &section));
        }
        ASSERT_EQ(manager.Current(), plan);
    }
    void TearDown() override
    {
        planParts.reset();
        partsA.reset();
        partsC.reset();
        TarvoTest::TearDown();
    }

    // Write locks on the three documents while a test builds its parts; each document's lock is
    // as before when the scope ends.
    class EditLocks {
    public:
        explicit EditLocks(LinkedDrawingsTest& test)
            : m_plan(*test.plan), m_a(*test.sectionA), m_c(*test.sectionC)
        {
        }

    private:
        host::DocumentLock m_plan, m_a, m_c;
    };

    // The application's strings on the object; empty when it has none.
    static host::StringList Record(host::ObjectId id, const wchar_t* app)
    {
        return hostutil::XDataStrings(id, app).value_or(host::StringList{});
    }

    // The main settings file with these [ｵﾌﾟｼｮﾝ] lines.
    void UseOptions(const std::string& options) { UseSettingsText("", options); }
    void UseSeparateDocuments() { UseOptions("断面連動=MDI"); }

    // Makes doc current and its drawing the working one, as a command running in it has it.
    static void MakeCurrent(host::Document& doc)
    {
        ASSERT_EQ(host::DocumentManager::Get().SetCurrent(doc), host::Status::Ok);
    }

    host::Document* plan = nullptr;
    host::Document* sectionA = nullptr;
    host::Document* sectionC = nullptr;
    std::unique_ptr<kxcomn_test::RouteDrawingBuilder> planParts, partsA, partsC;
};

}  // namespace tarvo::testing
