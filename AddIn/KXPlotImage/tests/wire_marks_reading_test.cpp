// The wire-count add-in's marks as this add-in reads them: data/wire_marks_placed.dxf is a run
// marked by WireMark.arx (its wire_marks_drawing_test writes it): three-stroke marks of the
// symbol "3" on two straight pieces and a bend, a raceway's size text and a legend.
#include "AddIn/KXPlotImage/legend/legend_state.h"
#include "AddIn/KXPlotImage/legend/legend_survey.h"
#include "AddIn/KXPlotImage/tests/wiring_fixture.h"
#include "AddIn/KXPlotImage/wiring/wire_count_text.h"

#include "host/db/database.h"
#include "host/editor/document.h"
#include "host/editor/document_manager.h"

#include <filesystem>

namespace kxplot::test {
namespace {

class WireMarksReadingTest : public WiringFixture {
protected:
    void SetUp() override
    {
        WiringFixture::SetUp();
        auto doc = host::DocumentManager::Get().Open(std::filesystem::path(KX_TEST_DATA_DIR) /
                                                     "wire_marks_placed.dxf");
        ASSERT_TRUE(doc) << host::ToUtf8(doc.error().message);
        m_doc = *doc;
    }
    void TearDown() override
    {
        if (m_doc != nullptr)
            (void)host::DocumentManager::Get().Close(*m_doc, true);
        WiringFixture::TearDown();
    }
    host::ObjectId ByHandle(const wchar_t* hex)
    {
        return *m_doc->GetDatabase().IdFromHandle(*host::Handle::FromText(hex));
    }
    host::Document* m_doc = nullptr;
};

TEST_F(WireMarksReadingTest, APlacedMarkReadsAsItsWireCount)
{
    LegendState().wireCountTextsWanted = true;
    // The vertical piece from (3500,500) to (3500,3500) carries one mark of three strokes.
    const host::ObjectId vertical = ByHandle(L"31");
    EXPECT_TRUE(HasWireCountRecord(vertical));
    int count1 = 0, count2 = 0;
    std::wstring text;
    ASSERT_EQ(ReadWireCountMarks(vertical, {3500, 500, 0}, {3500, 3500, 0}, count1, count2, text),
              0);
    EXPECT_EQ(count1, 3);
    EXPECT_EQ(count2, 0);
    std::wstring wireText, linetype;
    bool emptyConduit = false;
    ASSERT_EQ(MakeWireCountText(vertical, {3500, 500, 0}, {3500, 3500, 0}, wireText, linetype,
                                emptyConduit),
              0);
    EXPECT_EQ(wireText, L"3");
    EXPECT_FALSE(HasWireCountRecord(ByHandle(L"36"))) << "the raceway has a size text only";
}

}  // namespace
}  // namespace kxplot::test
