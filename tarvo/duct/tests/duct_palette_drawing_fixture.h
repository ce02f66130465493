// A duct palette from template 400 beside an open drawing that the duct route builder fills, with
// the palette's division (401), use (402) and height-reference (431) lists made as the window
// makes them, and the sample duct parts library copied into the installation.
#pragma once

#include "duct_route_builder.h"
#include "kxcomn/data/settings.h"
#include "tarvo/app/tests/duct_palette_fixture.h"
#include "tarvo/common/section/section_control.h"

#include "host/base/file_cache.h"
#include "host/db/database.h"
#include "host/editor/document_manager.h"

#include <memory>

namespace tarvo::testing {

class DuctPaletteDrawingTest : public DuctPaletteTest {
protected:
    void SetUp() override
    {
        DuctPaletteTest::SetUp();
        doc = host::DocumentManager::Get().Adopt(host::Database::CreateDefault());
        ASSERT_NE(doc, nullptr);
        host::SetWorkingDatabase(&doc->GetDatabase());
        duct = std::make_unique<tarvo_test::DuctRouteBuilder>(doc->GetDatabase());
        AddRunTimeList(ids::kDivisionList, {L"角ダクト", L"丸ダクト"});
        AddRunTimeList(ids::kUseList, {L"一般", L"排気"});
        Fill(ids::kHeightReferenceList, {L"上端", L"中心", L"下端"});
        Palette().m_strRouteFolder = L"\\経路\\ダクト";
        duct::DuctOptions().realDecimals = 0;
        // The library's folder lists read the main settings through the common library's name.
        m_savedSettingsFile = KXCE_INIFILE;
        KXCE_INIFILE = tarvo::Settings().settingsFile;
    }
    void TearDown() override
    {
        KXCE_INIFILE = m_savedSettingsFile;
        host::ClearFileCache();
        duct.reset();
        host::SetWorkingDatabase(nullptr);
        DuctPaletteTest::TearDown();
    }
    // data/Parts/経路 into the installation's parts folder (標準部品 C:\kx\Parts).
    void CopySampleLibrary()
    {
        fs::copy(fs::path(KX_SOURCE_ROOT) / "data" / "Parts" / "経路",
                 Installation() / "Parts" / "経路", fs::copy_options::recursive);
    }
    // Makes the test's drawing the linked section drawing "A" of a new plan drawing, and current.
    void MakeLinkedSection()
    {
        auto& manager = host::DocumentManager::Get();
        host::Document* plan = manager.Adopt(host::Database::CreateDefault());
        ASSERT_TRUE(CSecCtrl::AddSectionDocument(plan));
        const SecSection section{L"A", doc, 0.0, {}, {}};
        ASSERT_TRUE(CSecCtrl::AddSectionDocument(plan, &section));
        ASSERT_EQ(manager.SetCurrent(*doc), host::Status::Ok);
        host::SetWorkingDatabase(&doc->GetDatabase());
    }
    // Division row (0 角ダクト, 1 丸ダクト), reference row (0 top, 1 centre, 2 bottom), FL and H.
    void Show(int division, int reference, const std::wstring& fl, const std::wstring& h = L"300")
    {
        Choose(ids::kDivisionList, division);
        Choose(ids::kHeightReferenceList, reference);
        Palette().m_strFL = fl;
        Palette().m_strSizeH = h;
    }
    std::wstring SelectedText(int id) const
    {
        const int row = Chosen(id);
        return row < 0 ? L"" : Items(id)[static_cast<std::size_t>(row)];
    }

    host::Database& Db() { return doc->GetDatabase(); }

    host::Document* doc = nullptr;
    std::unique_ptr<tarvo_test::DuctRouteBuilder> duct;

private:
    std::wstring m_savedSettingsFile;
};

}  // namespace tarvo::testing
