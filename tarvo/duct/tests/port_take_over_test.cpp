// The duct palette set from the duct port records of the sample fan-coil unit.
#include "tarvo/duct/palette/port_take_over.h"

#include "common_settings_name.h"
#include "duct_palette_drawing_fixture.h"

#include "tarvo/duct/state/duct_engine_state.h"

#include "hostutil/drag/drag_data.h"

#include "host/base/file_cache.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace tarvo::testing {
namespace {

// Takes over a port picked by a point on a placed unit, then checks the palette's texts, its
// controls and the values in the duct engine. The result is 0 for a rectangular port, 1 for a
// round one and 255 when nothing was taken over. A port record lists division, use, type,
// material, size, offset and connection code after its leading letter. The palette starts out
// rectangular with an FL of 300, so a step that was skipped shows as an unchanged 300.
class PortTakeOverTest : public DuctPaletteDrawingTest {
protected:
    void SetUp() override
    {
        // The base fixture goes first, because the lines below already use the palette and its
        // controls.
        DuctPaletteDrawingTest::SetUp();
        CopySampleLibrary();
        m_settingsName.emplace();  // the library's folder lists read the main settings by it
        Fill(ids::kRiserList, {L"有", L"無"});
        Choose(ids::kDivisionList, 0);
        Palette().m_strDivision = L"角ダクト";
        Palette().m_strUse = L"一般";
        Palette().m_strUseCode = L"一般";
        Palette().m_strFL = L"300";
        Palette().m_strSizeH = L"300";
        fcu = duct->FanCoilUnit();
    }
    void TearDown() override
    {
        // Released before the base fixture is torn down, in the reverse order of SetUp. Clearing
        // the file cache keeps what was read from this test's library from serving the next test.
        m_settingsName.reset();
        host::ClearFileCache();
        DuctPaletteDrawingTest::TearDown();
    }
    int TakeOver(host::ObjectId part, host::Point3d at)
    {
        dragdata drag;
        drag.point = at;
        return DuctCore_SetPaletteFromPort(part, &Palette(), &drag);
    }
    bool Enabled(int id) const { return Control(id).IsEnabled(); }

    host::ObjectId fcu;

private:
    // Optional, so that it can be made in SetUp once the library is copied and ended in TearDown,
    // not with the fixture object.
    std::optional<CommonSettingsName> m_settingsName;
};

TEST_F(PortTakeOverTest, ARectangularPortSetsSizeBottomReferenceAndTheFLOfItsBottom)
{
    // Ticked beforehand, so the later check shows that a port of this kind leaves the tick in
    // place.
    SetChecked(ids::kEqualConnectCheck, true);
    ASSERT_EQ(TakeOver(fcu, {480, 10, 0}), 0);  // SPP1, the palette already 角ダクト
    EXPECT_EQ(Palette().m_strSizeW, L"400");
    EXPECT_EQ(Palette().m_strSizeH, L"300");
    EXPECT_EQ(SelectedText(ids::kWidthList), L"400");
    EXPECT_EQ(SelectedText(ids::kHeightList), L"300");
    EXPECT_EQ(Chosen(ids::kHeightReferenceList), 2);  // bottom
    EXPECT_TRUE(Enabled(ids::kHeightReferenceList));
    EXPECT_EQ(Palette().m_strHeightReference, L"下端");
    EXPECT_EQ(Palette().m_strFL, L"2350");  // 2000 + 500 - 300 / 2
    EXPECT_EQ(SelectedText(ids::kFLList), L"2350");
    // The same height has to arrive in three places: the palette text, the FL list and, as a
    // number, the engine's route height.
    EXPECT_DOUBLE_EQ(duct::DuctEngine().routeHeight, 2350);
    EXPECT_DOUBLE_EQ(duct::DuctEngine().currentWidth, 400);
    EXPECT_DOUBLE_EQ(duct::DuctEngine().currentHeight, 300);
    EXPECT_EQ(Palette().m_strType, L"低圧");
    EXPECT_EQ(Palette().m_strMaterial, L"亜鉛鉄板");
    // The path is built from division, use, type and material as nested folders; the material
    // appears once more as the name of the file.
    EXPECT_EQ(Palette().m_strPartsTable,
              L"C:\\kx\\Parts\\経路\\ダクト\\角ダクト\\一般\\低圧\\亜鉛鉄板\\亜鉛鉄板.csv");
    EXPECT_EQ(SelectedText(ids::kRiserList), L"無");
    EXPECT_TRUE(Enabled(ids::kEqualConnectCheck));
    EXPECT_TRUE(Checked(ids::kEqualConnectCheck));
    EXPECT_TRUE(Enabled(ids::kEqualWidthList));  // follows 498
}

TEST_F(PortTakeOverTest, TheConnectionCodeDecidesHeightAndRiser)
{
    struct Case {
        const wchar_t* code;
        const wchar_t* fl;
        const wchar_t* riser;
        bool equalConnectEnabled;
    };
    // Height and riser are decided separately: D sets the FL and no riser, E leaves the FL and
    // sets a riser, X leaves the FL and sets no riser. E is also the case that disables and
    // unticks the equal connection.
    const Case cases[] = {
        {L"D", L"2350", L"無", true},
        {L"E", L"300", L"有", false},  // the height step is skipped: the FL stays
        {L"X", L"300", L"無", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(host::ToUtf8(c.code));
        // Both values are set again for each case: D leaves an FL of 2350 behind and E clears the
        // tick, and either would falsify the case after it.
        Palette().m_strFL = L"300";
        SetChecked(ids::kEqualConnectCheck, true);
        const host::ObjectId unit =
            duct->FanCoilUnitWithPort1(std::wstring(L"D,角ダクト,一般,低圧,亜鉛鉄板,400x300,500,") + c.code);
        // The result is 0 for all three codes, so a skipped height step does not count as a failed
        // take-over.
        ASSERT_EQ(TakeOver(unit, {5500, 0, 0}), 0);
        EXPECT_EQ(Palette().m_strFL, c.fl);
        EXPECT_EQ(SelectedText(ids::kRiserList), c.riser);
        EXPECT_EQ(Enabled(ids::kEqualConnectCheck), c.equalConnectEnabled);
        EXPECT_EQ(Checked(ids::kEqualConnectCheck), c.equalConnectEnabled);
        EXPECT_EQ(Enabled(ids::kEqualWidthList), c.equalConnectEnabled);
    }
}

TEST_F(PortTakeOverTest, ARoundPortTurnsThePaletteRoundWithTheCentreReference)
{
    // SPP2, the older layout: 丸ダクト 一般, kind word 一般 (type and material through
    // 旧材質情報.ini), diameter 200, offset S401*0.5, with a riser.
    ASSERT_EQ(TakeOver(fcu, {0, 280, 0}), 1);
    EXPECT_EQ(Palette().m_strDivision, L"丸ダクト");
    EXPECT_EQ(Chosen(ids::kDivisionList), 1);
    EXPECT_EQ(Chosen(ids::kHeightReferenceList), 1);  // centre, disabled
    EXPECT_FALSE(Enabled(ids::kHeightReferenceList));
    EXPECT_EQ(Palette().m_strHeightReference, L"中心");
    EXPECT_EQ(Palette().m_strSizeD, L"200");
    EXPECT_EQ(SelectedText(ids::kDiameterList), L"200");
    EXPECT_EQ(Palette().m_strType, L"低圧");
    EXPECT_EQ(Palette().m_strMaterial, L"亜鉛鉄板");
    // The use list now holds the uses of the round division, so changing the division also
    // refilled the list that depends on it.
    EXPECT_EQ(Items(ids::kUseList), (std::vector<std::wstring>{L"一般", L"フレキ", L"給気"}));
    EXPECT_EQ(Palette().m_strFL, L"300");  // code E
    EXPECT_EQ(SelectedText(ids::kRiserList), L"有");
    EXPECT_EQ(duct::DuctEngine().currentShape, 0);
}

TEST_F(PortTakeOverTest, APortWithoutItsOwnRecordTakesSPPX)
{
    // Port 3: SPPX "D,丸ダクト,フレキ,フレキ,アルミ,250,S121+100,D", the centre at 2000 + 400.
    ASSERT_EQ(TakeOver(fcu, {-520, 0, 0}), 1);
    EXPECT_EQ(Palette().m_strUse, L"フレキ");
    EXPECT_EQ(Palette().m_strType, L"フレキ");
    EXPECT_EQ(Palette().m_strMaterial, L"アルミ");
    EXPECT_EQ(Palette().m_strSizeD, L"250");
    // The offset S121+100 comes to 400 here. Taking off half the diameter, as is done with the
    // height of a rectangular port, would give 2275.
    EXPECT_EQ(Palette().m_strFL, L"2400");  // round: the centre, nothing taken off
    EXPECT_EQ(Palette().m_strPartsTable,
              L"C:\\kx\\Parts\\経路\\ダクト\\丸ダクト\\フレキ\\フレキ\\アルミ\\アルミ.csv");
}

TEST_F(PortTakeOverTest, PortsWithoutADuctRecordLeaveThePaletteAlone)
{
    // Division, use, type and material become folders of the parts path, which is why fields such
    // as .. or C: make the record count as absent.
    const wchar_t* const records[] = {
        L"E,角ダクト,一般,低圧,亜鉛鉄板,400x300,500,D",   // E: no record, although SPPX has one
        L"D,角ダクト",                                    // fewer than two fields: absent
        L"D,角ダクト,一般,400x300,500",                   // five fields
        L"D,..,一般,低圧,亜鉛鉄板,400x300,500,D",          // a division leading out of the library
        L"D,角ダクト,一般,..\\..,亜鉛鉄板,400x300,500,D",  // a type likewise
        L"D,角ダクト,一般,低圧,C:亜鉛,400x300,500,D",
    };
    // Remembered because SetUp sets no width; the FL and the division are compared with the values
    // set there.
    const std::wstring widthBefore = Palette().m_strSizeW;
    for (const wchar_t* record : records) {
        SCOPED_TRACE(host::ToUtf8(record));
        EXPECT_EQ(TakeOver(duct->FanCoilUnitWithPort1(record), {5500, 0, 0}), 255);
        EXPECT_EQ(Palette().m_strSizeW, widthBefore);
        EXPECT_EQ(Palette().m_strFL, L"300");
        EXPECT_EQ(Palette().m_strDivision, L"角ダクト");
    }
    // Equipment made without any duct port record ends like a refused one, with 255.
    const host::ObjectId plain = duct->Equipment(L"KK-PLAIN", {9000, 0, 0}, {{9500, 0, 0}});
    EXPECT_EQ(TakeOver(plain, {9500, 0, 0}), 255);
    // The unit does have usable ports, so here it is the missing drag data alone that leads to
    // 255.
    EXPECT_EQ(DuctCore_SetPaletteFromPort(fcu, &Palette(), nullptr), 255);
}

}  // namespace
}  // namespace tarvo::testing
