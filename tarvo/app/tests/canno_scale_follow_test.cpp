// Following the current annotation scale: frame record, common-library and drag scale, and the
// scale change queued only when the drawing asks for it.
#include "tarvo/app/canno_scale_follow.h"

#include "hostutil/drag/drag.h"
#include "kxcomn/data/part_blocks.h"
#include "scale_drawing_fixture.h"
#include "tarvo/common/drawing_scale.h"

#include "host/base/numbers.h"
#include "host/editor/sysvars.h"

namespace tarvo::testing {
namespace {

class CannoScaleFollowTest : public ScaleDrawingTest {
public:
    bool Queued(host::Document& doc, std::wstring_view command)
    {
        for (const auto& pending : doc.PendingStrings())
            if (pending.text.find(command) != std::wstring::npos)
                return true;
        return false;
    }
};

TEST_F(CannoScaleFollowTest, AProgramScaleBecomesTheDrawingScale)
{
    struct Case {
        const char* name;
        const wchar_t* kxscale;  // null: the variable is missing
        const wchar_t* newScale;
        double expected;  // the drawing scale afterwards
        bool change;      // KX_SCALE_CHGE queued
    };
    const Case cases[] = {
        {"switch on", L"1", L"KX 1:50", 50, true},
        {"switch off", L"0", L"KX 1:50", 50, false},
        {"no switch", nullptr, L"KX 1:50", 50, false},
        {"same as the frame", L"1", L"KX 1:100", 100, false},
        {"not a program scale", L"1", L"1:1", 100, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        host::DocumentManager::Get().CloseAll();
        host::Document& doc = NewDrawing(L"100");
        ASSERT_EQ(EnsureAnnotationScales(), 0);
        KxComn_SetScale(100);
        CDrag::scale(100);
        if (c.kxscale != nullptr) {
            ASSERT_EQ(KxComn_SetCustomVar(L"KXSCALE", c.kxscale), 0);
        }
        ASSERT_EQ(host::SetVarString(L"CANNOSCALE", c.newScale), host::Status::Normal);
        FollowAnnotationScale();
        const auto record = hostutil::XDataStrings(Frame(), L"KX_WAKU");
        ASSERT_TRUE(record);
        EXPECT_EQ(host::WtoF((*record)[0]), c.expected);
        EXPECT_EQ((*record)[1], L"A1") << "the paper stays";
        EXPECT_EQ(KxComn_GetGlobalScale(), c.expected);
        EXPECT_EQ(CDrag::scale(), c.expected);
        EXPECT_EQ(Queued(doc, L"KX_SCALE_CHGE"), c.change);
    }
}

}  // namespace
}  // namespace tarvo::testing
