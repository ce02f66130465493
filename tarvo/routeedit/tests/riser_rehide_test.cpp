// A duct piece cut again under the standalone riser fitting at its position.
#include "tarvo/routeedit/edit/riser_rehide.h"

#include "tarvo/app/tests/hide_fixture.h"

#include "hostutil/xdata_core.h"

#include "host/db/entity.h"
#include "host/db/open.h"

#include <gtest/gtest.h>

namespace tarvo::testing {
namespace {

class RiserRehideTest : public HideDrawingTest {
protected:
    // A riser "RBS-001" whose cover lies across the piece, joined to the piece's position.
    host::ObjectId Riser(const wchar_t* placedAlone, const wchar_t* direction)
    {
        const host::ObjectId riser = Equipment(L"RBS-001", L"2|0|0|0|01|0", {0, 0, 0}, L"3000",
                                               {{L"S304", direction}});
        EXPECT_EQ(hostutil::WriteXDataStrings(riser, L"KX_DUCTPARA", {placedAlone}),
                  hostutil::XDataWrite::Written);
        return riser;
    }
    host::ObjectId Duct() { return Piece({0, 0, 0}, {1000, 0, 0}, L"2500", L"1", L"2|0|0|0|01|0"); }
};

TEST_F(RiserRehideTest, OnlyAStandaloneRiserAboveThePieceCutsIt)
{
    struct Case {
        const char* says;
        const wchar_t* placedAlone;
        const wchar_t* direction;
        int mode;
        bool cut;
    };
    const Case cases[] = {
        {"standalone, going up", L"単独配置:1", L"+", 2, true},
        {"standalone, higher than the piece", L"単独配置:1", L"", 2, true},
        {"standalone, going down", L"単独配置:1", L"-", 2, false},
        {"going down, but any riser is taken", L"単独配置:1", L"-", routeedit::kRehideAnyRiser, true},
        {"not placed alone", L"単独配置:0", L"+", 2, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.says);
        const host::ObjectId duct = Duct();
        const host::ObjectId riser = Riser(c.placedAlone, c.direction);
        routeedit::RehideUnderStandaloneRiser(duct, c.mode);
        EXPECT_EQ(IsCut(duct), c.cut);
        for (const host::ObjectId id : {duct, riser})  // the next case starts on a clear drawing
            ASSERT_EQ(host::OpenForWrite<host::Entity>(id)->Erase(), host::Status::Ok);
    }
}

}  // namespace
}  // namespace tarvo::testing
