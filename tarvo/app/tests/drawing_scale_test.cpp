// The program's annotation scales, the frame scale made current at drawing load, the scale step
// and display factor, and the annotation-scaling switch commands.
#include "tarvo/common/drawing_scale.h"
#include "tarvo/app/anno_scale_commands.h"

#include "kxcomn/data/annotation_scaling.h"
#include "scale_drawing_fixture.h"

#include "host/db/annotation_scale.h"
#include "host/editor/sysvars.h"

namespace tarvo::testing {
namespace {

// Adds the reading of a scale by its name, so the tests can compare paper and drawing units as
// pairs.
class DrawingScaleTest : public ScaleDrawingTest {
public:
    host::AnnotationScaleCollection Scales(host::Document& doc)
    {
        auto list = host::AnnotationScaleCollection::Of(doc.GetDatabase(), true);
        EXPECT_TRUE(list);
        return *list;
    }
    // Paper and drawing units of the named scale; -1 and -1 when the drawing lacks it.
    ScaleUnits UnitsOf(host::Document& doc, const wchar_t* name)
    {
        // A missing scale is answered with -1 and -1, which match no expected units, so the
        // comparison fails with a readable value.
        const auto id = Scales(doc).Find(name);
        if (!id)
            return {-1, -1};
        auto scale = host::OpenForRead<host::AnnotationScale>(*id);
        return {scale->PaperUnits(), scale->DrawingUnits()};
    }
};

TEST_F(DrawingScaleTest, EveryProgramScaleIsMadeWithItsUnits)
{
    struct Case {
        const char* config;
        double drawing100;  // drawing units of "KX 1:100"
    };
    // An entry in the ANNOSCALE section overrides the units under the scale's name. It must have
    // the form paper:drawing; a bare 96 is passed over and 100 stays.
    const Case cases[] = {
        {"", 100},
        {"[ANNOSCALE]\nKX 1:100=1:96\n", 96},
        {"[ANNOSCALE]\nKX 1:100=96\n", 100},  // no ":" keeps the default
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.config);
        WriteConfig(c.config);
        // A new drawing for each config, so scales made under the row before are not found again.
        host::DocumentManager::Get().CloseAll();
        host::Document& doc = NewDrawing(nullptr);
        ASSERT_EQ(EnsureAnnotationScales(), 0);
        for (const int n : kProgramScaleNumbers) {
            const std::wstring name = L"KX 1:" + std::to_wstring(n);
            const ScaleUnits units = UnitsOf(doc, name.c_str());
            EXPECT_EQ(units.paper, 1.0) << n;
            // Only 1:100 has an entry in the file, so the other scales must keep their own number.
            EXPECT_EQ(units.drawing, n == 100 ? c.drawing100 : n) << n;
        }
    }
}

TEST_F(DrawingScaleTest, AWrongScaleIsCorrectedAndRegeneratesOnlyWhenCurrent)
{
    for (const bool current : {false, true}) {
        SCOPED_TRACE(current);
        host::DocumentManager::Get().CloseAll();
        host::Document& doc = NewDrawing(nullptr);
        auto scales = Scales(doc);
        // The name is right and the units, 2 to 7, are wrong, so the scale has to be corrected in
        // place.
        const auto wrong = scales.Add(L"KX 1:50", 2, 7);
        ASSERT_TRUE(wrong);
        if (current) {
            ASSERT_EQ(scales.MakeCurrent(*wrong), host::Status::Ok);
        }
        // Taken after the scale was made current, so that only the correction is counted.
        const int regens = doc.Counters().regens;
        ASSERT_EQ(EnsureAnnotationScales(), 0);
        const ScaleUnits units = UnitsOf(doc, L"KX 1:50");
        EXPECT_EQ(units.paper, 1.0);
        EXPECT_EQ(units.drawing, 50.0);
        // A correction to a scale not in use changes nothing on the screen and must not cost a
        // regeneration.
        EXPECT_EQ(doc.Counters().regens, regens + (current ? 1 : 0));
    }
}

TEST_F(DrawingScaleTest, TheDrawingLoadMakesTheFramesScaleCurrent)
{
    host::Document& doc = NewDrawing(L"100");
    // Set to 1 beforehand so that the 0 found after the load is known to come from it.
    ASSERT_EQ(host::SetVarInt(L"MSLTSCALE", 1), host::Status::Normal);
    EXPECT_EQ(SetDrawingAnnotationScale(true), 0);
    EXPECT_EQ(host::GetVarString(L"CANNOSCALE"), L"KX 1:100");
    EXPECT_EQ(host::GetVarInt(L"MSLTSCALE"), 0);

    // A frame scale that is none of the program's gets its own scale, not yet current.
    host::DocumentManager::Get().CloseAll();
    host::Document& odd = NewDrawing(L"75");
    // The result tells the cases apart: 0 when the scale was found and made current, 1 when it had
    // to be made first, -1 without a frame. After a 1 the current scale is still 1:1, and a second
    // call is needed to switch.
    EXPECT_EQ(SetDrawingAnnotationScale(true), 1);
    EXPECT_EQ(UnitsOf(odd, L"KX 1:75").drawing, 75.0);
    EXPECT_EQ(host::GetVarString(L"CANNOSCALE"), L"1:1");
    EXPECT_EQ(SetDrawingAnnotationScale(true), 0) << "the second load finds it";
    EXPECT_EQ(host::GetVarString(L"CANNOSCALE"), L"KX 1:75");
    (void)doc;

    host::DocumentManager::Get().CloseAll();
    NewDrawing(nullptr);
    EXPECT_EQ(SetDrawingAnnotationScale(true), -1) << "no frame";
}

TEST_F(DrawingScaleTest, ScaleStepAndDisplayFactorFollowTheScaleBands)
{
    struct Case {
        double scale;
        int step;
        double factor;
    };
    // The factor is the scale times a number fixed by the band: 1 below 30, 1.25 from 30 (99 gives
    // 123.75), 1 from 100 and 0.8 from 200 (500 gives 400). Scales below 1 fall into the last
    // band, so 0.5 has step 1 and gives 0.4.
    const Case cases[] = {{1, 7, 1},     {9.9, 7, 9.9}, {10, 6, 10},     {20, 5, 20},
                          {30, 4, 37.5}, {50, 3, 62.5}, {99, 3, 123.75}, {100, 2, 100},
                          {150, 2, 150}, {200, 1, 160}, {500, 1, 400},   {0.5, 1, 0.4}};
    for (const Case& c : cases) {
        EXPECT_EQ(ScaleStep(c.scale), c.step) << c.scale;
        EXPECT_DOUBLE_EQ(DisplayFactor(c.scale), c.factor) << c.scale;
    }
}

TEST_F(DrawingScaleTest, EquipmentTakesItsSsclEntryOnlyWhenTheListIsLongEnough)
{
    struct Case {
        const wchar_t* sscl;
        double scale;
        double expected;
    };
    // The entries are percentages of the scale: at 100 the step is 2, the second entry is 90, and
    // 90 % of 100 is 90. When the list has no more entries than the step, 1 % is used: 100 gives
    // 1, and scale 1 gives 0.01.
    const Case cases[] = {
        {L"", 100, 1},                            // no list: unscaled
        {L"80,90,100,110,120,130,140", 100, 90},  // step 2 takes the second entry
        {L"80,90", 100, 1},                       // two entries are not more than step 2
        {L"80,90,100", 100, 90},
        {L"80,90,100,110,120,130,140", 50, 50},   // step 3
        {L"80,90,100,110,120,130,140", 1, 0.01},  // step 7 needs more than seven
    };
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(EquipmentScale(c.sscl, c.scale), c.expected)
            << host::ToUtf8(c.sscl) << " at " << c.scale;
}

TEST_F(DrawingScaleTest, AnnoScaleOnWhenAlreadyOnChangesNothing)
{
    NewDrawing(L"100");
    AnnoScaleOn();
    EXPECT_EQ(KxComn_GetEnableAnnoScale(), 1);
    // Clears the mark left by the first switching on, so the check sees the second call alone.
    host::WorkingDatabase()->ClearModified();
    AnnoScaleOn();
    EXPECT_FALSE(host::WorkingDatabase()->IsModified()) << "the drawing was not touched";
    AnnoScaleOff();
    EXPECT_EQ(KxComn_GetEnableAnnoScale(), 0);
}

}  // namespace
}  // namespace tarvo::testing
