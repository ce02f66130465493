// The route quick edit: the current value the editor shows, the entered text read as a size or a
// height, and the change handed to the main plug-in's route search and rework (the stand-in
// Tarvo.arx logs the calls) from the piece's first or second connection point.
#include "AddIn/KXToolAddIn/quickedit/quick_edit_apply.h"
#include "AddIn/KXToolAddIn/quickedit/quick_edit_value.h"
#include "AddIn/KXToolAddIn/tests/tool_fixture.h"

#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entities/line.h"
#include "host/db/open.h"
#include "host/db/symbol_table.h"
#include "host/editor/document.h"

#include <memory>

namespace {

using kxtool::EditKind;

// The same kinds of record are read for both edits: S401 gives the height, S121 and S122 the width
// and height of a rectangular section, and S120 the single diameter.
TEST(QuickEditValueTest, TheCurrentValueIsTheHeightTheDiameterOrWidthByHeight)
{
    // Carries S120 with 0 beside S121 and S122. The expected text is still 300x200.5, so a zero
    // diameter must not win over the two sides.
    const host::StringList rectangular = {L"3|RT-D|1|", L"S121|300|1|", L"S122|200.5|1|",
                                          L"S401|2800|1|", L"S120|0|1|"};
    // S016 with MARU marks the round section, and the size is then the single number 250 from
    // S120.
    const host::StringList round = {L"3|RT-D|1|", L"S016|MARU|1|", L"S120|250|1|"};
    const host::StringList pipe = {L"3|RT-P|1|", L"S120|50|1|", L"S401|2700.25|1|"};
    // Numbers are written without needless decimals: 300 stays 300, while 200.5 keeps its
    // fraction.
    EXPECT_EQ(kxtool::CurrentValueText(EditKind::Size, kxtool::kDuctRoute, rectangular),
              L"300x200.5");
    EXPECT_EQ(kxtool::CurrentValueText(EditKind::Height, kxtool::kDuctRoute, rectangular), L"2800");
    EXPECT_EQ(kxtool::CurrentValueText(EditKind::Size, kxtool::kDuctRoute, round), L"250");
    EXPECT_EQ(kxtool::CurrentValueText(EditKind::Size, kxtool::kPipeRoute, pipe), L"50");
    EXPECT_EQ(kxtool::CurrentValueText(EditKind::Height, kxtool::kPipeRoute, pipe), L"2700.25");
}

// Covers text the user types, so bad input must come back as std::nullopt and not as a partly read
// number.
TEST(QuickEditValueTest, ARectangularSizeTakesXCommaOrBlankAndAHeightTakesAStep)
{
    using Size = std::optional<std::pair<double, double>>;
    struct Case {
        const wchar_t* text;
        Size size;
    } const sizes[] = {{L"300x200", std::pair{300.0, 200.0}},
                       {L"300,200", std::pair{300.0, 200.0}},
                       {L"300 200", std::pair{300.0, 200.0}},
                       {L"300", std::nullopt},
                       {L"300xabc", std::nullopt},
                       {L"x200", std::nullopt}};
    for (const Case& c : sizes) {
        SCOPED_TRACE(host::ToUtf8(c.text));
        EXPECT_EQ(kxtool::ParseRectangularSize(c.text), c.size);
    }
    // A leading @ makes the number a step from the current height: 2800 - 150 = 2650.
    EXPECT_EQ(kxtool::ParseHeight(L"@-150", 2800), std::optional(2650.0));
    // Without the @ the number is the new height itself and the current 2800 plays no part.
    EXPECT_EQ(kxtool::ParseHeight(L"2650", 2800), std::optional(2650.0));
    // A step without a number and an empty text are both refused; neither falls back to the
    // current height.
    EXPECT_EQ(kxtool::ParseHeight(L"@", 2800), std::nullopt);
    EXPECT_EQ(kxtool::ParseHeight(L"", 2800), std::nullopt);
}

// Hands ApplyQuickEdit a pending edit directly, with no click or editor involved. A plain line
// carrying the attribute record is therefore enough as a piece, without a named block.
class QuickEditApplyTest : public kxtool_test::ToolFixture {
protected:
    host::Document& Doc() { return *host::DocumentManager::Get().Current(); }
    host::ObjectId AddPiece(const host::StringList& attributes)
    {
        host::Database& db = Doc().GetDatabase();
        host::DocumentLock lock(Doc());
        (void)host::RegisterApp(db, L"KX_ATTR");
        // The attribute strings follow the application name as 1000 items, and RegisterApp runs
        // before they are attached.
        host::CodedList data{{1001, std::wstring(L"KX_ATTR")}};
        for (const std::wstring& item : attributes)
            data.push_back({1000, item});
        auto line = std::make_unique<host::Line>(host::Point3d(0, 0, 0), host::Point3d(10, 0, 0));
        EXPECT_EQ(line->SetXData(data), host::Status::Ok);
        auto space = host::OpenForWrite<host::BlockRecord>(db.ModelSpaceId());
        return *space->AppendEntity(std::move(line));
    }
    // Returns L"" when the loaded stub has no such export, as well as when it logged nothing.
    std::wstring TakeCalls()
    {
        std::wstring calls;
        if (const auto take =
                host::FindExportAs<void (*)(std::wstring&)>(m_stub, "MainStubTakeCalls"))
            take(calls);
        return calls;
    }
};

// The cases run in order on three shared pieces, and the log is compared after each one.
TEST_F(QuickEditApplyTest, TheEnteredValueGoesToTheReworkOfTheSearchedRoute)
{
    // Loaded before the first case, since ApplyQuickEdit needs the route search and the rework
    // calls to be found.
    LoadStub(KX_MAIN_STUB_PATH);
    const host::ObjectId duct =
        AddPiece({L"3|RT-D|1|", L"S121|300|1|", L"S122|200|1|", L"S401|2800|1|"});
    const host::ObjectId round = AddPiece({L"3|RT-D|1|", L"S016|MARU|1|", L"S120|250|1|"});
    const host::ObjectId pipe = AddPiece({L"3|RT-P|1|", L"S120|50|1|", L"S401|2800|1|"});
    // In the expected logs the search line starts with 1 1 for a size and 0 0 for a height, its
    // third number is 2 for a duct and 1 for a pipe, and its last is 1 just for the rectangular
    // duct. The rework line names the call for the route and the edit. A round duct's 300 is
    // passed twice, as 300 300.
    struct Case {
        const char* name;
        kxtool::PendingEdit edit;
        const wchar_t* text;
        bool changed;
        std::wstring calls;
    } const cases[] = {
        {"rectangular size",
         {EditKind::Size, kxtool::kDuctRoute, duct},
         L"500x300",
         true,
         L"KXAddinRootSearch 1 1 2 1 0 0,0 1\nKXAddinDuctSizeChange 1 500 300 handed\n"},
        {"rectangular size with a blank",
         {EditKind::Size, kxtool::kDuctRoute, duct},
         L"500 300",
         true,
         L"KXAddinRootSearch 1 1 2 1 0 0,0 1\nKXAddinDuctSizeChange 1 500 300 handed\n"},
        {"a width alone", {EditKind::Size, kxtool::kDuctRoute, duct}, L"500", false, L""},
        {"round size",
         {EditKind::Size, kxtool::kDuctRoute, round},
         L"300",
         true,
         L"KXAddinRootSearch 1 1 2 1 0 0,0 0\nKXAddinDuctSizeChange 0 300 300 handed\n"},
        {"duct height by a step",
         {EditKind::Height, kxtool::kDuctRoute, duct},
         L"@-150",
         true,
         L"KXAddinRootSearch 0 0 2 1 0 0,0 1\nKXAddinDuctHeightChange 1 2650 handed\n"},
        {"pipe size",
         {EditKind::Size, kxtool::kPipeRoute, pipe},
         L"65",
         true,
         L"KXAddinRootSearch 1 1 1 1 0 0,0 0\nKXAddinPipeSizeChange 65 handed\n"},
        {"pipe height",
         {EditKind::Height, kxtool::kPipeRoute, pipe},
         L"2650",
         true,
         L"KXAddinRootSearch 0 0 1 1 0 0,0 0\nKXAddinPipeHeightChange 2650 handed\n"},
        {"no height", {EditKind::Height, kxtool::kPipeRoute, pipe}, L"high", false, L""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The step case counts on the duct still recording S401 as 2800 after the size cases:
        // @-150 then gives the 2650 in its log.
        EXPECT_EQ(kxtool::ApplyQuickEdit(c.edit, c.text, kxtool::EditDirection::Forward),
                  c.changed);
        // Also read for refused input, where L"" shows that bad text is turned away before the
        // route search is called. Reading it each time keeps one case's calls out of the next.
        EXPECT_EQ(TakeCalls(), c.calls);
    }
}

// The same text 65 on a pipe is accepted with the full stub, so the false here comes from the
// missing search and not from the value.
TEST_F(QuickEditApplyTest, WithoutTheRouteSearchNothingChanges)
{
    LoadStub(KX_BARE_STUB_PATH);
    const host::ObjectId pipe = AddPiece({L"3|RT-P|1|", L"S120|50|1|"});
    EXPECT_FALSE(kxtool::ApplyQuickEdit({EditKind::Size, kxtool::kPipeRoute, pipe}, L"65",
                                        kxtool::EditDirection::Reverse));
}

}  // namespace
