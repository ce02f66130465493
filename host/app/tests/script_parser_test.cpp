// Script files: every line form and directive, the errors with their exact messages, encodings,
// and pushing events on to the input queue.
#include "host/app/script_parser.h"

#include "host/base/paths.h"
#include "host/base/text.h"
#include "host/ui/input_queue.h"
#include "host/ui/key_state.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace host {
namespace {

namespace fs = std::filesystem;

// Turns script text into events through the parser and compares each event with a line of plain
// text, so that expectations can be kept as tables. Describe renders any event, with the small
// helpers writing numbers, points, modifiers and quoted text; ParseOk supplies the events of text
// that must parse. The first tests work on strings, the ScriptFiles fixture on real files in a
// folder of its own, and the last ones push events on to the shared input queue and take them off
// again. That queue, the key state, the host root and an environment variable outlive a single
// test, so the tests that use them set or clear them first.
std::wstring Num(double value)
{
    wchar_t buffer[64];
    // %g keeps six significant digits and drops trailing zeros, so 10.0 reads 10, 12.5 stays 12.5
    // and 5000 stays 5000. Expected strings have to use that short form.
    std::swprintf(buffer, 64, L"%g", value);
    return buffer;
}

// All three coordinates are written even when the script gave two, so a pick at 10,20 is expected
// as 10,20,0. This is how the tables check that a missing z becomes zero.
std::wstring Pt(const Point3d& p)
{
    return Num(p.x) + L"," + Num(p.y) + L"," + Num(p.z);
}

// The order is fixed as shift, ctrl, alt whatever the script wrote: "alt shift ctrl" on a move
// line is expected as " shift ctrl alt". Each word brings its own leading blank, so no modifiers
// add nothing.
std::wstring Mods(const KeyModifiers& m)
{
    return std::wstring(m.shift ? L" shift" : L"") + (m.ctrl ? L" ctrl" : L"") +
           (m.alt ? L" alt" : L"");
}

// Quotes inside the text are not doubled again. The script's "a ""b""" therefore shows as "a "b"",
// which proves that the parser has already undone the doubling.
std::wstring Quote(const std::wstring& text)
{
    return L"\"" + text + L"\"";
}

// A plain description of an event, so the tables below read as the script does.
struct Describe {
    // Gives the text the prompt reads and nothing else. The kind of the word and its form in the
    // file sit on the ScriptEvent, outside this event, and are checked by the typed input test.
    std::wstring operator()(const TypedText& e) const { return L"text " + Quote(e.text); }
    std::wstring operator()(const EnterKey&) const { return L"enter"; }
    std::wstring operator()(const EscapeKey&) const { return L"esc"; }
    std::wstring operator()(const PickByHandle& e) const
    {
        // Handles are printed as stored. Since nothing here changes case, the row that turns
        // 2a0/2f3 into 2A0/2F3 tests the parser's upper-casing.
        return L"pick handles " + Join(e.handles, L"/");
    }
    std::wstring operator()(const PickAtPoint& e) const
    {
        // The aperture is optional and its presence is tested, not its value, so a pick without
        // one differs from a pick with one in the text.
        return L"pick at " + Pt(e.point) + (e.aperture ? L" aperture " + Num(*e.aperture) : L"");
    }
    std::wstring operator()(const AreaSelection& e) const
    {
        // Whatever is neither a window nor a crossing reads as a fence, so a new area kind needs
        // its own branch here or the tables would report it as a fence.
        std::wstring out = e.kind == AreaKind::Window     ? L"window"
                           : e.kind == AreaKind::Crossing ? L"crossing"
                                                          : L"fence";
        for (const Point3d& p : e.points)
            out += L" " + Pt(p);
        // A drag time of zero stands for no drag and prints nothing; "300ms" in the script comes
        // back as " dragged 300ms".
        return out + (e.dragMs > 0 ? L" dragged " + std::to_wstring(e.dragMs) + L"ms" : L"");
    }
    std::wstring operator()(const CursorMove& e) const
    {
        wchar_t bits[16];
        // The history bits are printed in hexadecimal whichever way the script wrote them:
        // history=524288 and history=0x80000 would both read 0x80000. They are printed even when
        // zero, so a plain move ends in "history 0x0".
        std::swprintf(bits, 16, L"0x%x", e.history);
        return L"move " + Pt(e.point) + Mods(e.modifiers) +
               (e.osnapped ? L" snap " + Pt(*e.osnapped) : L"") + L" history " + bits +
               (e.drawing.empty() ? L"" : L" in " + e.drawing);
    }
    std::wstring operator()(const MouseAction& e) const
    {
        // Left is the fallback for a button that is neither right nor middle, and it is spelled
        // out, so "@click 10,20" is expected as "click left 10,20,0" although the script names no
        // button.
        return std::wstring(e.doubleClick ? L"dblclick " : L"click ") +
               (e.button == MouseButton::Right    ? L"right "
                : e.button == MouseButton::Middle ? L"middle "
                                                  : L"left ") +
               Pt(e.point) + Mods(e.modifiers) +
               (e.holdMs > 0 ? L" held " + std::to_wstring(e.holdMs) + L"ms" : L"");
    }
    std::wstring operator()(const KeyPress& e) const
    {
        // A text takes precedence over the key code. "@key ESC" has no text and reads "key 27",
        // while a quoted "abc" reads as the text itself.
        return L"key " + (e.text.empty() ? std::to_wstring(e.virtualKey) : Quote(e.text)) +
               (e.window.empty() ? L"" : L" in " + Quote(e.window));
    }
    std::wstring operator()(const UiAction& e) const
    {
        // The verb's numeric value is used as an index below, so these words must stand in the
        // order of the enum and there must be one for each verb. A verb added to the enum without
        // a word here would read past the array.
        static const wchar_t* const kVerbs[] = {L"set",   L"click",    L"check",
                                                L"select", L"dblclick", L"close",
                                                L"dropdown", L"rightclick"};
        // The caption wins, and the numeric id with its # appears when there is no caption. This
        // mirrors the two ways a script can name a window.
        std::wstring out = L"ui " + (e.windowCaption.empty() ? L"#" + std::to_wstring(e.windowId)
                                                             : Quote(e.windowCaption));
        // An action on the window itself has neither control text nor id, so it prints control 0:
        // "@ui #202 close cancel" becomes "ui #202 0 close 2".
        out += L" " + (e.controlText.empty() ? std::to_wstring(e.controlId) : Quote(e.controlText));
        out += std::wstring(L" ") + kVerbs[static_cast<int>(e.verb)];
        // The value is a variant, and get_if gives null for an alternative it does not hold. At
        // most one of the two tests succeeds, and a verb without a value, such as click, prints
        // nothing. An index 3 and a text "3" stay apart because only the text is quoted.
        if (const int* n = std::get_if<int>(&e.value))
            out += L" " + std::to_wstring(*n);
        if (const std::wstring* s = std::get_if<std::wstring>(&e.value))
            out += L" " + Quote(*s);
        // The row works like the value but is marked with the word "row", so "check 1 row 2"
        // cannot be confused with a check whose value is 2.
        if (const int* n = std::get_if<int>(&e.row))
            out += L" row " + std::to_wstring(*n);
        if (const std::wstring* s = std::get_if<std::wstring>(&e.row))
            out += L" row " + Quote(*s);
        return out;
    }
    std::wstring operator()(const MenuAnswer& e) const
    {
        // Cancel is tested first, so the text and command id do not show for a cancelled menu.
        return e.cancel ? L"menu cancel"
                        : L"menu " + (e.itemText.empty() ? std::to_wstring(e.commandId)
                                                         : Quote(e.itemText));
    }
    std::wstring operator()(const MessageBoxAnswer& e) const
    {
        // The answer is shown as its number, which lets the table pin down the mapping from words:
        // ok is 1, cancel 2, up to yes 6 and no 7.
        return L"msgbox " + std::to_wstring(e.answerId);
    }
    std::wstring operator()(const FileDialogAnswer& e) const
    {
        std::wstring out = e.cancel ? L"file cancel" : L"file";
        for (const auto& path : e.paths)
            out += L" " + Quote(path);
        // File types count from 1 and 1 is the unspoken value. A row without "type" therefore also
        // checks that the filter was left at 1, since any other number would show up in the text.
        if (e.filter != 1)
            out += L" type " + std::to_wstring(e.filter);
        return out;
    }
    std::wstring operator()(const ColorAnswer& e) const
    {
        // Cancel is the absence of an index, not a special number. Colour 0 is a valid index and
        // would read "color 0", because the optional is tested for presence.
        return e.colorIndex ? L"color " + std::to_wstring(*e.colorIndex) : L"color cancel";
    }
    std::wstring operator()(const FontAnswer&) const { return L"font"; }
    std::wstring operator()(const DocumentAction& e) const
    {
        // Indexed by the verb's numeric value, so the order has to follow the enum, as with the
        // words for the ui actions.
        static const wchar_t* const kVerbs[] = {L"open", L"new", L"save", L"close", L"activate"};
        // Each part appears only when it is set, so a bare "save" also proves that there is no
        // path, index, discard or copy. Document numbers start at 1, which leaves index 0 free to
        // mean that none was given.
        return kVerbs[static_cast<int>(e.verb)] + (e.path.empty() ? L"" : L" " + Quote(e.path)) +
               (e.index != 0 ? L" " + std::to_wstring(e.index) : L"") +
               (e.discard ? L" discard" : L"") + (e.copy ? L" copy" : L"");
    }
    std::wstring operator()(const ClockAdvance& e) const
    {
        return L"wait " + std::to_wstring(e.ms);
    }
    std::wstring operator()(const CommandMenuChoice& e) const
    {
        // A choice from the command's own menu is a separate event from a context menu on an
        // object. The words "command menu" keep it apart from "context default", which the script
        // writes in nearly the same way.
        return L"command menu " +
               (e.itemText.empty() ? std::to_wstring(e.commandId) : Quote(e.itemText));
    }
    std::wstring operator()(const ContextMenuRequest& e) const
    {
        // An empty handle stands for the default menu, so "@context default 32772" comes back with
        // the word and not with a gap.
        return L"context " + (e.handle.empty() ? std::wstring(L"default") : e.handle) + L" " +
               (e.itemText.empty() ? std::to_wstring(e.commandId) : Quote(e.itemText));
    }
    std::wstring operator()(const WindowPictureRequest& e) const
    {
        // Collects the words that come before the window and file names. Each piece ends in a
        // blank, so an empty region leaves just the one blank after "picture".
        std::wstring region;
        if (e.region == DrawingRegion::View)
            region = L"view ";
        else if (e.region == DrawingRegion::Window)
            region = L"window " + Pt(e.corner1) + L" " + Pt(e.corner2) + L" ";
        else if (e.region == DrawingRegion::Shown)
            region = L"shown ";
        // The margin is shown for regions that are fitted into the picture, even if the script
        // gave none; that is how the tables pin the margin of 5 that applies by default. A region
        // without words in the chain above still gets its margin, as the "pages" row shows.
        const std::wstring margin =
            e.region != DrawingRegion::None && e.region != DrawingRegion::Shown
                ? L" margin " + Num(e.marginPercent)
                : L"";
        // This replaces the region text instead of adding to it, so a copy reads "copy" and its
        // source with no view or window words before it.
        if (!e.copyOf.empty())
            region = L"copy " + Quote(e.copyOf) + L" ";
        // The leading word is added only while the region text is empty, that is for the first
        // source. With dialog.png and "a plan.png" the first pass gives beside "dialog.png" and
        // the second just appends "a plan.png".
        for (const std::wstring& source : e.besideOf)
            region += (region.empty() ? (e.stacked ? L"stacked " : L"beside ") : L"") +
                      Quote(source) + L" ";
        // Window id 0 means the window is named by caption, which is printed even if empty. Copies
        // and joined pictures have no window, hence the "" before the file name in their expected
        // text.
        return L"picture " + region +
               (e.windowId != 0 ? L"#" + std::to_wstring(e.windowId) : Quote(e.caption)) + L" " +
               Quote(e.file) +
               (e.width > 0 ? L" " + std::to_wstring(e.width) + L"x" + std::to_wstring(e.height) : L"") +
               margin +
               (e.style ? (*e.style == PictureStyle::Screen ? L" screen" : L" paper") : L"") +
               (e.checkFit ? L" fit" : L"");
    }
    std::wstring operator()(const ModuleLoadRequest& e) const { return L"load " + Quote(e.file); }
    std::wstring operator()(const ForeignWindowRequest& e) const
    {
        return L"foreign window " + Quote(e.className) + L" answer " + std::to_wstring(e.answer);
    }
    std::wstring operator()(const ViewPixelsRequest& e) const
    {
        // Both settings are spelled out, so neither of them can pass for the absence of a value.
        return e.followZoom ? L"view pixels follow the zoom" : L"view pixels fixed";
    }
    std::wstring operator()(const ExpectedFailure&) const { return L"expect a failure"; }
    std::wstring operator()(const KeyTransition& e) const
    {
        wchar_t code[16];
        // Key codes are in upper-case hexadecimal with no padding, so Z reads 0x5A and F1 reads
        // 0x70. Letters, names and plain codes all end in the same form, which shows that "@hold
        // Z" and "@hold 0x5a" give the same key.
        std::swprintf(code, 16, L"0x%X", static_cast<unsigned>(e.virtualKey));
        return std::wstring(e.down ? L"key down " : L"key up ") + code;
    }
    // One alternative of a ScriptEvent's action is itself a variant, InputEvent. This overload
    // opens it and visits the inner event with the same object, so a single call to std::visit
    // from outside reaches both levels. Each alternative at either level needs an overload here,
    // or the visit does not compile.
    std::wstring operator()(const InputEvent& e) const { return std::visit(*this, e); }
};

std::wstring DescribeEvent(const ScriptEvent& event)
{
    // Only the action is described. The source line, the written form and the typed kind are not
    // part of the text, so a test that cares about them has to compare them itself.
    return std::visit(Describe{}, event.action);
}

// Comparisons go through UTF-8 so that a failure prints readable text, including the Japanese
// captions in the tables, on a narrow stream.
std::string Narrow(const std::wstring& text)
{
    return ToUtf8(text);
}

// The check is an EXPECT because an ASSERT returns without a value and cannot be used in a
// function that returns one. After a failed parse the caller gets an empty list, so it should
// check the size before it indexes.
std::vector<ScriptEvent> ParseOk(const std::wstring& text)
{
    auto events = ParseScriptText(text, L"a.scr");
    // The error is read only when parsing failed, as a successful result has none.
    EXPECT_TRUE(events) << (events ? "" : Narrow(events.error().message));
    return events ? *events : std::vector<ScriptEvent>{};
}

// Typed words are tested apart from directives because here three things matter at once: what the
// prompt reads, the exact source text, and the kind it was taken for.
TEST(ScriptParser, TypedInputKeepsWhatWasWrittenAndHowItWasMeant)
{
    struct Expected {
        TypedKind kind;
        std::wstring text;     // what the prompt reads
        std::wstring written;  // as in the file
    };
    struct Case {
        std::wstring line;
        std::vector<Expected> events;
    };
    using K = TypedKind;
    // Rows worth knowing: 3DFACE starts with a digit yet is a word, a lone @ is a point, and a
    // directive inside quotes stays a string. "@layout" is the directive that turns into two typed
    // events, a command word and the layout name, and both carry the whole directive as their
    // written form.
    const Case cases[] = {
        {L"LINE", {{K::Word, L"LINE", L"LINE"}}},
        {L"  _LINE\t'ZOOM -LAYER  ",
         {{K::Word, L"_LINE", L"_LINE"},
          {K::Word, L"'ZOOM", L"'ZOOM"},
          {K::Word, L"-LAYER", L"-LAYER"}}},
        {L"3DFACE", {{K::Word, L"3DFACE", L"3DFACE"}}},
        {L"@layout \"Layout 1\"",
         {{K::Word, L"LAYOUT_CONTROL", L"@layout \"Layout 1\""},
          {K::String, L"Layout 1", L"@layout \"Layout 1\""}}},
        {L"10,20", {{K::Point, L"10,20", L"10,20"}}},
        {L"10,20,5", {{K::Point, L"10,20,5", L"10,20,5"}}},
        {L"-1.5,2e1", {{K::Point, L"-1.5,2e1", L"-1.5,2e1"}}},
        {L"@5,0", {{K::Point, L"@5,0", L"@5,0"}}},
        {L"@-5,0,1", {{K::Point, L"@-5,0,1", L"@-5,0,1"}}},
        {L"@10<45", {{K::Point, L"@10<45", L"@10<45"}}},
        {L"10<-30", {{K::Point, L"10<-30", L"10<-30"}}},
        {L"@", {{K::Point, L"@", L"@"}}},
        {L"12.5", {{K::Number, L"12.5", L"12.5"}}},
        {L"-3", {{K::Number, L"-3", L"-3"}}},
        {L".5", {{K::Number, L".5", L".5"}}},
        {L"\"two words\"", {{K::String, L"two words", L"\"two words\""}}},
        {L"\"say \"\"hi\"\"\"", {{K::String, L"say \"hi\"", L"\"say \"\"hi\"\"\""}}},
        {L"\"\"", {{K::String, L"", L"\"\""}}},
        {L"\"a;b\" ; a comment", {{K::String, L"a;b", L"\"a;b\""}}},
        {L"\"@pick 2F3\"", {{K::String, L"@pick 2F3", L"\"@pick 2F3\""}}},
        {L"LINE 0,0 10,0 ; a line",
         {{K::Word, L"LINE", L"LINE"}, {K::Point, L"0,0", L"0,0"}, {K::Point, L"10,0", L"10,0"}}},
        {L"TEXT;no blank before the comment", {{K::Word, L"TEXT", L"TEXT"}}},
    };
    for (const Case& c : cases) {
        // Adds the script line to each failure message, as the checks below are shared by all
        // rows.
        SCOPED_TRACE(Narrow(c.line));
        const auto events = ParseOk(c.line);
        // Has to stop the test on a mismatch, since the loop below indexes the expected events
        // with the same counter.
        ASSERT_EQ(events.size(), c.events.size());
        for (std::size_t i = 0; i < events.size(); ++i) {
            // The two steps follow the nested variants. std::get throws if the action is not an
            // input at all, while get_if returns null for an input of another type, which the next
            // check reports.
            const auto* typed = std::get_if<TypedText>(&std::get<InputEvent>(events[i].action));
            ASSERT_NE(typed, nullptr);
            EXPECT_EQ(typed->text, c.events[i].text);
            EXPECT_EQ(events[i].written, c.events[i].written);
            EXPECT_EQ(events[i].typed, c.events[i].kind);
            EXPECT_EQ(events[i].where.line, 1);
        }
    }
}

TEST(ScriptParser, BlankLinesAreEnterAndCommentsNothing)
{
    const auto events = ParseOk(L"; a comment\r\n\r\n   \n  ; indented\nLINE\n\nEND");
    std::vector<std::pair<std::wstring, int>> got;
    for (const auto& e : events)
        got.emplace_back(DescribeEvent(e), e.where.line);
    const std::vector<std::pair<std::wstring, int>> expected = {
        {L"enter", 2}, {L"enter", 3}, {L"text \"LINE\"", 5}, {L"enter", 6}, {L"text \"END\"", 7}};
    EXPECT_EQ(got, expected);
    for (const auto& e : events)
        EXPECT_EQ(e.where.file, L"a.scr");

    // A final line break ends the last line and adds no Enter; a blank line before it does.
    EXPECT_EQ(ParseOk(L"LINE\n").size(), 1u);
    // The first break ends LINE and the second ends an empty line, so the result is the word and
    // one Enter.
    EXPECT_EQ(ParseOk(L"LINE\r\n\r\n").size(), 2u);
    // No text at all has no lines, so it must not be taken for one blank line, which would send an
    // Enter.
    EXPECT_TRUE(ParseOk(L"").empty());
    // The byte order mark has to be dropped before the line is read. If it stayed, it would stand
    // in front of the semicolon and come out as a typed word.
    EXPECT_TRUE(ParseOk(L"\xFEFF; marked UTF-8\n").empty());
}

// Covers each directive through its description, including the values that apply when an argument
// is left out.
TEST(ScriptParser, DirectivesBecomeTheirEvents)
{
    struct Case {
        std::wstring line;
        std::wstring expected;
    };
    // Several rows are there for a boundary. A template folder named "..kx" is allowed because it
    // is a name and not a step upwards. "view" in quotes is a window caption, while the bare word
    // is a region. Window corners may come in any order and are kept as given, as 50,40 and -10,0
    // show.
    const Case cases[] = {
        {L"@pick 2F3", L"pick handles 2F3"},
        {L"@pick 2a0/2f3", L"pick handles 2A0/2F3"},
        {L"@pick 10,20", L"pick at 10,20,0"},
        {L"@pick 10,20,5 0.5", L"pick at 10,20,5 aperture 0.5"},
        {L"@window 0,0 100,80", L"window 0,0,0 100,80,0"},
        {L"@crossing 0,0 100,80", L"crossing 0,0,0 100,80,0"},
        {L"@window 0,0 100,80 300ms", L"window 0,0,0 100,80,0 dragged 300ms"},
        {L"@crossing 0,0 100,80 1ms", L"crossing 0,0,0 100,80,0 dragged 1ms"},
        {L"@fence 0,0 50,50 100,0", L"fence 0,0,0 50,50,0 100,0,0"},
        {L"@move 10,20", L"move 10,20,0 history 0x0"},
        {L"@move 10,20 alt shift ctrl snap=15,20 history=0x80",
         L"move 10,20,0 shift ctrl alt snap 15,20,0 history 0x80"},
        {L"@move 1,2 history=524288", L"move 1,2,0 history 0x80000"},
        {L"@move 5,6 drawing=section.dxf", L"move 5,6,0 history 0x0 in section.dxf"},
        {L"@click 10,20", L"click left 10,20,0"},
        {L"@click 10,20 right shift ctrl alt", L"click right 10,20,0 shift ctrl alt"},
        {L"@click 10,20 middle 249ms", L"click middle 10,20,0 held 249ms"},
        {L"@click 10,20 middle", L"click middle 10,20,0"},
        {L"@dblclick 10,20 ctrl", L"dblclick left 10,20,0 ctrl"},
        {L"@esc", L"esc"},
        {L"@hold Z", L"key down 0x5A"},
        {L"@hold z", L"key down 0x5A"},
        {L"@release Z", L"key up 0x5A"},
        {L"@hold 7", L"key down 0x37"},
        {L"@hold F11", L"key down 0x7A"},
        {L"@hold f1", L"key down 0x70"},
        {L"@hold F24", L"key down 0x87"},
        {L"@hold SHIFT", L"key down 0x10"},
        {L"@release ctrl", L"key up 0x11"},
        {L"@hold Alt", L"key down 0x12"},
        {L"@hold space", L"key down 0x20"},
        {L"@hold down", L"key down 0x28"},
        {L"@hold 0x5a", L"key down 0x5A"},
        {L"@release 0xFE", L"key up 0xFE"},
        {L"@key ESC", L"key 27"},
        {L"@key DELETE", L"key 46"},
        {L"@key tab in \"Layer Properties\"", L"key 9 in \"Layer Properties\""},
        {L"@key \"abc\" in Drawing1", L"key \"abc\" in \"Drawing1\""},
        {L"@ui \"Options\" 1001 set \"a \"\"b\"\"\"", L"ui \"Options\" 1001 set \"a \"b\"\""},
        {L"@ui #202 \"OK\" click", L"ui #202 \"OK\" click"},
        {L"@ui \"Options\" 1002 check 2", L"ui \"Options\" 1002 check 2"},
        {L"@ui \"ｸｲｯｸ選択\" 208 check 1 row 2", L"ui \"ｸｲｯｸ選択\" 208 check 1 row 2"},
        {L"@ui #218 208 check 0 row \"色番号\"", L"ui #218 208 check 0 row \"色番号\""},
        {L"@ui \"Options\" 1003 select 3", L"ui \"Options\" 1003 select 3"},
        {L"@ui \"Options\" 1003 select \"Red\"", L"ui \"Options\" 1003 select \"Red\""},
        {L"@ui \"Parts\" 102 dblclick \"VALVE\"", L"ui \"Parts\" 102 dblclick \"VALVE\""},
        {L"@ui \"Parts\" 102 dblclick 0", L"ui \"Parts\" 102 dblclick 0"},
        {L"@ui \"Options\" close ok", L"ui \"Options\" 0 close 1"},
        {L"@ui #202 close cancel", L"ui #202 0 close 2"},
        {L"@ui \"配線\" 240 dropdown", L"ui \"配線\" 240 dropdown"},
        {L"@ui #202 \"Part\" rightclick", L"ui #202 \"Part\" rightclick"},
        {L"@menu 32771", L"menu 32771"},
        {L"@menu \"Zoom In\"", L"menu \"Zoom In\""},
        {L"@menu cancel", L"menu cancel"},
        {L"@context 2f3 \"Properties\"", L"context 2F3 \"Properties\""},
        {L"@context default 32772", L"context default 32772"},
        {L"@context command \"Undo last\"", L"command menu \"Undo last\""},
        {L"@context COMMAND 32771", L"command menu 32771"},
        {L"@picture \"Layer palette\" layers.png", L"picture \"Layer palette\" \"layers.png\""},
        {L"@picture #11002 bar.png", L"picture #11002 \"bar.png\""},
        {L"@picture \"Layer palette\" layers.png fit", L"picture \"Layer palette\" \"layers.png\" fit"},
        {L"@picture drawing plan.png", L"picture \"drawing\" \"plan.png\""},
        {L"@picture drawing sheet.png size 1600x4800",
         L"picture \"drawing\" \"sheet.png\" 1600x4800"},
        {L"@picture view plan.png", L"picture view \"drawing\" \"plan.png\" margin 5"},
        {L"@picture VIEW plan.png margin 0 size 400x300",
         L"picture view \"drawing\" \"plan.png\" 400x300 margin 0"},
        {L"@picture window 10,20 5000,3000 plan.png size 1200x900 margin 12.5",
         L"picture window 10,20,0 5000,3000,0 \"drawing\" \"plan.png\" 1200x900 margin 12.5"},
        {L"@picture window 50,40 -10,0 \"a b.png\"",
         L"picture window 50,40,0 -10,0,0 \"drawing\" \"a b.png\" margin 5"},
        {L"@picture \"view\" view.png", L"picture \"view\" \"view.png\""},
        {L"@picture view plan.png style screen margin 2",
         L"picture view \"drawing\" \"plan.png\" margin 2 screen"},
        {L"@picture pages _KX_PAGE s.png STYLE Paper",
         L"picture \"drawing\" \"s.png\" margin 5 paper"},
        {L"@picture copy \"plan-S1.png\" plot.png", L"picture copy \"plan-S1.png\" \"\" \"plot.png\""},
        {L"@picture beside dialog.png \"a plan.png\" job.png",
         L"picture beside \"dialog.png\" \"a plan.png\" \"\" \"job.png\""},
        {L"@picture STACKED bar.png plan.png job.png",
         L"picture stacked \"bar.png\" \"plan.png\" \"\" \"job.png\""},
        {L"@picture drawing plan.png style screen size 400x300",
         L"picture \"drawing\" \"plan.png\" 400x300 screen"},
        {L"@picture shown tip.png", L"picture shown \"drawing\" \"tip.png\""},
        {L"@view zoom", L"view pixels follow the zoom"},
        {L"@VIEW Fixed", L"view pixels fixed"},
        {L"@msgbox ok", L"msgbox 1"},
        {L"@msgbox cancel", L"msgbox 2"},
        {L"@msgbox abort", L"msgbox 3"},
        {L"@msgbox retry", L"msgbox 4"},
        {L"@msgbox ignore", L"msgbox 5"},
        {L"@msgbox YES", L"msgbox 6"},
        {L"@msgbox no", L"msgbox 7"},
        {L"@file \"C:\\data\\a.dxf\" \"b.dxf\"", L"file \"C:\\data\\a.dxf\" \"b.dxf\""},
        {L"@file cancel", L"file cancel"},
        {L"@file \"b.dxf\" type 2", L"file \"b.dxf\" type 2"},
        {L"@color 3", L"color 3"},
        {L"@color cancel", L"color cancel"},
        {L"@open \"a.dxf\"", L"open \"a.dxf\""},
        {L"@new \"t.dxf\"", L"new \"t.dxf\""},
        {L"@new", L"new"},
        {L"@new \"Template/kx.dxf\"", L"new \"Template/kx.dxf\""},
        {L"@new Template\\..kx\\kx.dxf", L"new \"Template\\..kx\\kx.dxf\""},
        {L"@load Tarvo.arx", L"load \"Tarvo.arx\""},
        {L"@foreign-window \"KXAManager32Class\" answer=0",
         L"foreign window \"KXAManager32Class\" answer 0"},
        {L"@LOAD \"Kx Steps.arx\"", L"load \"Kx Steps.arx\""},
        {L"@fails", L"expect a failure"},
        {L"@save", L"save"},
        {L"@save \"b.dxf\"", L"save \"b.dxf\""},
        {L"@save copy \"b.dxf\"", L"save \"b.dxf\" copy"},
        {L"@close", L"close"},
        {L"@close discard", L"close discard"},
        {L"@activate 2", L"activate 2"},
        {L"@activate \"a.dxf\"", L"activate \"a.dxf\""},
        {L"@wait 500", L"wait 500"},
        {L"@WAIT 0 ; directives and keywords in any case", L"wait 0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(Narrow(c.line));
        const auto events = ParseOk(c.line);
        // Each directive in this table makes exactly one event. The one that makes two, @layout,
        // belongs to the typed input table.
        ASSERT_EQ(events.size(), 1u);
        EXPECT_EQ(Narrow(DescribeEvent(events[0])), Narrow(c.expected));
        // The kind is set for typed words alone, so a directive must leave it empty.
        EXPECT_FALSE(events[0].typed.has_value());
        // The directive as written, without its comment.
        EXPECT_EQ(events[0].written, Trim(c.line.substr(0, c.line.find(L" ;"))));
    }
}

// Messages are compared whole, so a change of wording in the parser, or a new directive in the
// list of known ones, has to be made here as well.
TEST(ScriptParser, ErrorsNameFileLineAndWhatWasExpected)
{
    struct Case {
        std::wstring text;
        std::wstring message;
    };
    const Case cases[] = {
        {L"@foo 1",
         L"a.scr:1: unknown directive @foo (expected @pick, @window, @crossing, @fence, @move, "
         L"@click, @dblclick, @esc, @key, @ui, @menu, @context, @msgbox, @file, @color, @open, "
         L"@new, @save, @close, @activate, @picture, @load, @wait, @hold, @release, "
         L"@foreign-window, @view, @layout or @fails)"},
        {L"@view", L"a.scr:1: @view: missing argument: expected zoom (the view's pixels follow "
                   L"its zoom) or fixed (a unit a pixel)"},
        {L"@view zoom 2", L"a.scr:1: @view: expected nothing more, got \"2\""},
        {L"@picture shown",
         L"a.scr:1: @picture: missing argument: expected a file name like \"tip.png\""},
        {L"@picture shown tip.png size 400x300",
         L"a.scr:1: @picture: expected nothing more, got \"size\""},
        {L"@layout", L"a.scr:1: @layout: expected a layout name like \"Layout1\""},
        {L"@layout \"A\" \"B\"", L"a.scr:1: @layout: expected a layout name like \"Layout1\""},
        {L"@foreign-window",
         L"a.scr:1: @foreign-window: missing argument: expected a window class like "
         L"\"KXAManager32Class\""},
        {L"@foreign-window \"KXAManager32Class\"",
         L"a.scr:1: @foreign-window: missing argument: expected the answer like answer=1"},
        {L"@foreign-window \"KXAManager32Class\" answer=x",
         L"a.scr:1: @foreign-window: expected the answer like answer=1, got \"answer=x\""},
        {L"@hold",
         L"a.scr:1: @hold: missing argument: expected a key like Z, 5, F11, SHIFT, CTRL, ALT, "
         L"TAB, SPACE, LEFT or a code like 0x5A"},
        {L"@hold F25",
         L"a.scr:1: @hold: expected a key like Z, 5, F11, SHIFT, CTRL, ALT, TAB, SPACE, LEFT or "
         L"a code like 0x5A, got \"F25\""},
        {L"@release 0x100",
         L"a.scr:1: @release: expected a key like Z, 5, F11, SHIFT, CTRL, ALT, TAB, SPACE, LEFT "
         L"or a code like 0x5A, got \"0x100\""},
        {L"@hold \"Z\"",
         L"a.scr:1: @hold: expected a key like Z, 5, F11, SHIFT, CTRL, ALT, TAB, SPACE, LEFT or "
         L"a code like 0x5A, got \"Z\""},
        {L"@hold Z X", L"a.scr:1: @hold: expected nothing more, got \"X\""},
        {L"@hold Z\n@hold !", L"a.scr:2: @hold: expected a key like Z, 5, F11, SHIFT, CTRL, "
                              L"ALT, TAB, SPACE, LEFT or a code like 0x5A, got \"!\""},
        {L"LINE\n\n10,x",
         L"a.scr:3: bad point: expected a point like 10,20, 10,20,5, @5,0 or @10<45, got "
         L"\"10,x\""},
        {L"@5",
         L"a.scr:1: bad point: expected a point like 10,20, 10,20,5, @5,0 or @10<45, got "
         L"\"@5\""},
        {L"1,2,3,4",
         L"a.scr:1: bad point: expected a point like 10,20, 10,20,5, @5,0 or @10<45, "
         L"got \"1,2,3,4\""},
        {L"@10<",
         L"a.scr:1: bad point: expected a point like 10,20, 10,20,5, @5,0 or @10<45, "
         L"got \"@10<\""},
        {L"TEXT \"two words ; not a comment",
         L"a.scr:1: unclosed quote: expected \" to end \"two words ; not a comment"},
        {L"\"a\"b", L"a.scr:1: expected a space after \"a\", got \"b\""},
        {L"ab\"c d",
         L"a.scr:1: expected quotes around a whole text like \"two words\", got "
         L"\"ab\"c\""},
        {L"LINE @esc", L"a.scr:1: expected @esc at the start of its own line"},
        {L"@move x", L"a.scr:1: @move: expected a point like 10,20, got \"x\""},
        {L"@move", L"a.scr:1: @move: missing argument: expected a point like 10,20"},
        {L"@move \"1,2\"", L"a.scr:1: @move: expected a point like 10,20, got \"1,2\""},
        // Input is shown escaped and cut short: a control character never reaches the terminal.
        {L"@move \x01x\x1B[2J",
         L"a.scr:1: @move: expected a point like 10,20, got \"\\x01x\\x1B[2J\""},
        {L"@move \"x\x7F\"", L"a.scr:1: @move: expected a point like 10,20, got \"x\\x7F\""},
        {L"@move " + std::wstring(60, L'y'),
         L"a.scr:1: @move: expected a point like 10,20, got \"" + std::wstring(40, L'y') +
             L"...\""},
        {L"@move 1,2 fast",
         L"a.scr:1: @move: expected shift, ctrl, alt, snap=x,y, history=0x80 or drawing=name, got "
         L"\"fast\""},
        {L"@move 1,2 snap=1",
         L"a.scr:1: @move: expected snap= and a point like snap=15,20, got \"snap=1\""},
        {L"@move 1,2 history=0xZZ",
         L"a.scr:1: @move: expected history= and bits like history=0x80, got \"history=0xZZ\""},
        {L"@pick",
         L"a.scr:1: @pick: missing argument: expected a handle like 2F3 or a point "
         L"like 10,20"},
        {L"@pick 2F3/zz",
         L"a.scr:1: @pick: expected a handle like 2F3 or a point like 10,20, got \"2F3/zz\""},
        {L"@pick 1,2 0", L"a.scr:1: @pick: expected an aperture like 0.5, got \"0\""},
        {L"@pick 2F3 extra", L"a.scr:1: @pick: expected nothing more, got \"extra\""},
        {L"@window 0,0", L"a.scr:1: @window: missing argument: expected a point like 10,20"},
        {L"@crossing 0,0 1,y", L"a.scr:1: @crossing: expected a point like 10,20, got \"1,y\""},
        {L"@fence 0,0", L"a.scr:1: @fence: missing argument: expected a point like 10,20"},
        {L"@window 0,0 100,80 soon",
         L"a.scr:1: @window: expected how long the window is dragged, like 300ms, got \"soon\""},
        {L"@click 1,2 middle 0ms",
         L"a.scr:1: @click: expected right, middle, a hold time like 250ms, shift, ctrl or alt, "
         L"got \"0ms\""},
        {L"@dblclick 1,2 middle 20ms",
         L"a.scr:1: @dblclick: expected right, middle, a hold time like 250ms, shift, ctrl or "
         L"alt, got \"20ms\""},
        {L"@dblclick", L"a.scr:1: @dblclick: missing argument: expected a point like 10,20"},
        {L"@esc now", L"a.scr:1: @esc: expected nothing more, got \"now\""},
        {L"@key F1", L"a.scr:1: @key: expected ESC, TAB, ENTER, DELETE or a text like \"abc\", got \"F1\""},
        {L"@key ESC in", L"a.scr:1: @key: missing argument: expected a window caption after in"},
        {L"@ui Options 1 click",
         L"a.scr:1: @ui: expected a window caption like \"Options\" or an id like #202, got "
         L"\"Options\""},
        {L"@ui #202 click",
         L"a.scr:1: @ui: expected a control id like 1001 or its text like \"OK\", got \"click\""},
        {L"@ui #202 1001",
         L"a.scr:1: @ui: missing argument: expected set, click, dropdown, rightclick, check, "
         L"select, dblclick or close"},
        {L"@ui #202 1001 press",
         L"a.scr:1: @ui: expected set, click, dropdown, rightclick, check, select, dblclick or "
         L"close, got \"press\""},
        {L"@ui #202 1001 check 3", L"a.scr:1: @ui: expected 0, 1 or 2, got \"3\""},
        {L"@ui #202 208 check 1 row first",
         L"a.scr:1: @ui: expected a row index like 3 or a text like \"Row\", got \"first\""},
        {L"@ui #202 208 check 1 row",
         L"a.scr:1: @ui: missing argument: expected a row index like 3 or a text like \"Row\""},
        {L"@ui #202 1001 select red",
         L"a.scr:1: @ui: expected an item index like 3 or a text like \"Item\", got \"red\""},
        {L"@ui #202 1001 set",
         L"a.scr:1: @ui: missing argument: expected the text to set, like \"abc\""},
        {L"@ui #202 close maybe", L"a.scr:1: @ui: expected ok or cancel, got \"maybe\""},
        {L"@menu Item",
         L"a.scr:1: @menu: expected a command id like 32771, an item text like \"Item\" or "
         L"cancel, got \"Item\""},
        {L"@context",
         L"a.scr:1: @context: missing argument: expected a handle like 2F3 or "
         L"default"},
        {L"@context 2F3",
         L"a.scr:1: @context: missing argument: expected an item text like \"Item\" or a "
         L"command id like 32771"},
        {L"@context command",
         L"a.scr:1: @context: missing argument: expected an item text like \"Item\" or a "
         L"command id like 32771"},
        {L"@context command 0",
         L"a.scr:1: @context: expected an item text like \"Item\" or a command id like 32771, "
         L"got \"0\""},
        {L"@msgbox sure",
         L"a.scr:1: @msgbox: expected ok, cancel, yes, no, abort, retry or ignore, got "
         L"\"sure\""},
        {L"@file",
         L"a.scr:1: @file: missing argument: expected a path like \"C:\\data\\a.dxf\" or cancel"},
        {L"@file \"b.dxf\" type 0",
         L"a.scr:1: @file: expected the number of the file type, from 1, got \"0\""},
        {L"@color 300",
         L"a.scr:1: @color: expected a colour index from 0 to 256 or cancel, got \"300\""},
        {L"@open", L"a.scr:1: @open: missing argument: expected a drawing like \"a.dxf\""},
        {L"@new \"../kx.dxf\"",
         L"a.scr:1: @new: expected a template under the host root like \"Template/kx.dxf\" (no "
         L"\"..\", no absolute path or drive), got \"../kx.dxf\""},
        {L"@new Template\\..\\..\\kx.dxf",
         L"a.scr:1: @new: expected a template under the host root like \"Template/kx.dxf\" (no "
         L"\"..\", no absolute path or drive), got \"Template\\..\\..\\kx.dxf\""},
        {L"@new /etc/kx.dxf",
         L"a.scr:1: @new: expected a template under the host root like \"Template/kx.dxf\" (no "
         L"\"..\", no absolute path or drive), got \"/etc/kx.dxf\""},
        {L"@new \\\\server\\kx.dxf",
         L"a.scr:1: @new: expected a template under the host root like \"Template/kx.dxf\" (no "
         L"\"..\", no absolute path or drive), got \"\\\\server\\kx.dxf\""},
        {L"@new C:\\Template\\kx.dxf",
         L"a.scr:1: @new: expected a template under the host root like \"Template/kx.dxf\" (no "
         L"\"..\", no absolute path or drive), got \"C:\\Template\\kx.dxf\""},
        {L"@new \"\"",
         L"a.scr:1: @new: expected a template under the host root like \"Template/kx.dxf\" (no "
         L"\"..\", no absolute path or drive), got \"\""},
        {L"@new a.dxf b.dxf", L"a.scr:1: @new: expected nothing more, got \"b.dxf\""},
        {L"@load",
         L"a.scr:1: @load: missing argument: expected a module's file name like Tarvo.arx"},
        {L"@load plugins/Tarvo.arx",
         L"a.scr:1: @load: expected a module's file name like Tarvo.arx, got "
         L"\"plugins/Tarvo.arx\""},
        {L"@load ..", L"a.scr:1: @load: expected a module's file name like Tarvo.arx, got \"..\""},
        {L"@load C:Tarvo.arx",
         L"a.scr:1: @load: expected a module's file name like Tarvo.arx, got \"C:Tarvo.arx\""},
        {L"@load Tarvo.arx now", L"a.scr:1: @load: expected nothing more, got \"now\""},
        {L"@fails now", L"a.scr:1: @fails: expected nothing more, got \"now\""},
        {L"@save a.dxf b.dxf", L"a.scr:1: @save: expected nothing more, got \"b.dxf\""},
        {L"@save copy",
         L"a.scr:1: @save: missing argument: expected a drawing like \"a.dxf\" to save the copy "
         L"in"},
        {L"@close now", L"a.scr:1: @close: expected nothing more, got \"now\""},
        {L"@activate 0",
         L"a.scr:1: @activate: expected a document number from 1 or a name, got \"0\""},
        {L"@activate",
         L"a.scr:1: @activate: missing argument: expected a document number like 2 or a name "
         L"like \"a.dxf\""},
        {L"@wait soon", L"a.scr:1: @wait: expected a time in milliseconds like 500, got \"soon\""},
        {L"@picture drawing a.png size 0x600",
         L"a.scr:1: @picture: expected a size in pixels like 1600x1200, each side 1 to 16384, got "
         L"\"0x600\""},
        {L"@picture drawing a.png size 800",
         L"a.scr:1: @picture: expected a size in pixels like 1600x1200, each side 1 to 16384, got "
         L"\"800\""},
        {L"@picture drawing a.png size",
         L"a.scr:1: @picture: missing argument: expected a size in pixels like 1600x1200, each "
         L"side 1 to 16384"},
        {L"@wait -1", L"a.scr:1: @wait: expected a time in milliseconds like 500, got \"-1\""},
        {L"@picture view", L"a.scr:1: @picture: missing argument: expected a file name like "
                           L"\"plan.png\""},
        {L"@picture view a.png zoom", L"a.scr:1: @picture: expected size like size 1600x1200, "
                                      L"margin like margin 5 or style like style screen, got "
                                      L"\"zoom\""},
        {L"@picture view a.png style dark",
         L"a.scr:1: @picture: expected a picture style: paper or screen, got \"dark\""},
        {L"@picture drawing a.png style",
         L"a.scr:1: @picture: missing argument: expected a picture style: paper or screen"},
        {L"@picture drawing a.png fit style screen",
         L"a.scr:1: @picture: expected nothing more, got \"style\""},
        {L"@picture view a.png margin 120",
         L"a.scr:1: @picture: expected a margin in percent from 0 to 100 like 5, got \"120\""},
        {L"@picture view a.png margin",
         L"a.scr:1: @picture: missing argument: expected a margin in percent from 0 to 100 like 5"},
        {L"@picture window 0,0 a.png",
         L"a.scr:1: @picture: expected a point like 10,20, got \"a.png\""},
        {L"@picture window a.png",
         L"a.scr:1: @picture: expected a point like 10,20, got \"a.png\""},
        {L"@picture window 0,0 100,0 a.png",
         L"a.scr:1: @picture: the window has no area: expected two opposite corners like 0,0 "
         L"5000,3000"},
        {L"@picture window 0,0 10,10 a.png size 10",
         L"a.scr:1: @picture: expected a size in pixels like 1600x1200, each side 1 to 16384, got "
         L"\"10\""},
        {L"@picture copy", L"a.scr:1: @picture: missing argument: expected the picture to copy "
                           L"like \"plan-S1.png\""},
        {L"@picture copy a.png", L"a.scr:1: @picture: missing argument: expected a file name like "
                                 L"\"plan.png\""},
        {L"@picture beside a.png b.png", L"a.scr:1: @picture beside: expected two or more "
                                          L"pictures and the file they make, like dialog.png "
                                          L"plan.png job.png"},
        {L"@picture copy a.png b.png size 10x10",
         L"a.scr:1: @picture: expected nothing more, got \"size\""},
        {L"@picture", L"a.scr:1: @picture: missing argument: expected a window caption like "
                      L"\"Options\", an id like #202, view or window"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(Narrow(c.text));
        // Calls the parser directly, because ParseOk would report the expected failure as an error
        // of the test.
        auto events = ParseScriptText(c.text, L"a.scr");
        // Must end the test if the text parsed after all, since there is no error to read in that
        // case.
        ASSERT_FALSE(events);
        EXPECT_EQ(Narrow(events.error().message), Narrow(c.message));
    }
}

// Gives each file test an empty folder and a way to put exact bytes into it.
class ScriptFiles : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The folder carries the name of the running test, so tests of this fixture do not delete
        // each other's files.
        m_dir = fs::path(KX_TEST_OUTPUT_DIR) / "script_parser" /
                ::testing::UnitTest::GetInstance()->current_test_info()->name();
        // Clears what an earlier run left behind. A folder that does not exist is no error for
        // remove_all, so the first run passes here too.
        fs::remove_all(m_dir);
        fs::create_directories(m_dir);
    }
    // Takes raw bytes rather than text, because the encoding of the file is itself what some tests
    // are about.
    fs::path Write(const char* name, const std::string& bytes)
    {
        const fs::path path = m_dir / name;
        // Binary mode keeps the line endings and bytes as given. The stream is a temporary that is
        // closed at the end of the statement, so the content is on disk before the path is
        // returned to a caller that reads it.
        std::ofstream(path, std::ios::binary) << bytes;
        return path;
    }
    fs::path m_dir;
};

TEST_F(ScriptFiles, ReadsUtf8AndCp932)
{
    // 図面 and 表示 in each encoding; 表's second CP932 byte is a backslash.
    const fs::path utf8 =
        Write("utf8.scr", "-LAYER\n\"\xE5\x9B\xB3\xE9\x9D\xA2 \xE8\xA1\xA8\xE7\xA4\xBA\"\n");
    // This copy also uses CRLF line ends, so the second line must come out the same for both
    // endings. The backslash byte must not be treated as a character of its own.
    const fs::path cp932 =
        Write("cp932.scr", "-LAYER\r\n\"\x90\x7D\x96\xCA \x95\x5C\x8E\xA6\"\r\n");
    for (const fs::path& path : {utf8, cp932}) {
        SCOPED_TRACE(path.filename().string());
        // No encoding is passed in; the parser has to tell the two files apart by their bytes.
        auto events = ParseScript(path);
        ASSERT_TRUE(events) << Narrow(events.error().message);
        ASSERT_EQ(events->size(), 2u);
        // The expected characters are written as code points, so the check does not depend on how
        // this source file is encoded. Both files must give the same text.
        EXPECT_EQ(DescribeEvent((*events)[1]), L"text \"\x56F3\x9762 \x8868\x793A\"");
        // For a script read from disk the event names the path it was read from, where
        // ParseScriptText uses the name handed to it.
        EXPECT_EQ((*events)[1].where.file, PathToText(path));
        EXPECT_EQ((*events)[1].where.line, 2);
    }
}

TEST_F(ScriptFiles, NamesTheFileInErrors)
{
    const fs::path bad = Write("bad.scr", "LINE\n@move x\n");
    auto events = ParseScript(bad);
    ASSERT_FALSE(events);
    EXPECT_EQ(Narrow(events.error().message),
              Narrow(PathToText(bad) + L":2: @move: expected a point like 10,20, got \"x\""));

    // SetUp has just emptied the folder and nothing writes this name, so the file is certain to be
    // missing.
    auto missing = ParseScript(m_dir / "none.scr");
    ASSERT_FALSE(missing);
    EXPECT_EQ(missing.error().status, Status::FileNotFound);
    // The start of the message and the path are checked separately, which leaves the rest of the
    // wording free, such as a reason after the path.
    EXPECT_TRUE(missing.error().message.starts_with(L"cannot read the script: "));
    EXPECT_NE(missing.error().message.find(PathToText(m_dir / "none.scr")), std::wstring::npos);
}

// Pushing hands over inputs up to the first event the runner has to carry out itself. The caller
// is told where that is and goes on behind it.
TEST(ScriptParser, PushStopsAtWhatTheRunnerDoesItself)
{
    auto events = ParseScriptText(L"ERASE\n@context 2F3 \"Erase\"\n@pick 2F3\n\n", L"p.scr");
    ASSERT_TRUE(events);
    ASSERT_EQ(events->size(), 4u);
    InputQueue& queue = InputQueue::Get();
    // The queue is one object shared by the whole process, so anything another test left in it has
    // to go first.
    queue.Clear();

    // The result is the index of the event that stopped the push. The context menu request is at
    // index 1, so just the word before it was queued.
    EXPECT_EQ(PushScript(*events), 1u);
    ASSERT_EQ(queue.Size(), 1u);
    // Looking at the position does not take the input, which is still there for the next
    // statement.
    EXPECT_EQ(queue.PeekWhere()->line, 1);
    EXPECT_EQ(std::get<TypedText>(*queue.Take()).text, L"ERASE");

    // Starts behind the request at index 1. The result is again an index and not a count: 4 is the
    // size of the list and means that nothing stopped the push, though only two events were
    // queued.
    EXPECT_EQ(PushScript(*events, 2), 4u);
    // Lists the source lines of inputs still waiting, oldest first, without removing them; both
    // are taken below.
    const std::vector<SourceLine> where = queue.Unconsumed();
    ASSERT_EQ(where.size(), 2u);
    EXPECT_EQ(where[0].file, L"p.scr");
    EXPECT_EQ(where[0].line, 3);
    EXPECT_EQ(where[1].line, 4);
    EXPECT_TRUE(std::holds_alternative<PickByHandle>(*queue.Take()));
    EXPECT_TRUE(std::holds_alternative<EnterKey>(*queue.Take()));
    EXPECT_TRUE(queue.IsEmpty());
}

// A held key goes down once the inputs before its line are taken and handled, and up at its
// release line the same way.
TEST(ScriptParser, AHeldKeyIsDownForTheInputsBetweenHoldAndRelease)
{
    // By line: 1 the command word, 2 hold Z, 3 hold F11, 4 the pick, 5 release Z, 6 the move, 7
    // release F11. The two holds overlap, so each key has to be followed by itself.
    auto events = ParseScriptText(L"KX_REJOB1\n@hold Z\n@hold F11\n@pick 2F3\n@release Z\n"
                                  L"@move 5,5\n@release F11\n",
                                  L"h.scr");
    ASSERT_TRUE(events);
    InputQueue& queue = InputQueue::Get();
    queue.Clear();
    // The key state is shared as well, and a key left down elsewhere would spoil the first check.
    ReleaseAllKeys();
    // Key lines do not stop a push as a context menu request does, so all seven events go through
    // in one call.
    EXPECT_EQ(PushScript(*events), events->size());
    // In this test 0 means the key is up and a negative state means it is down. Pushing the hold
    // line alone must not press the key.
    EXPECT_EQ(KeyState(kVirtualKeyZ), 0) << "the command word comes first";

    EXPECT_EQ(std::get<TypedText>(*queue.Take()).text, L"KX_REJOB1");
    // Taking an input does not yet apply the key lines behind it, because the one who took it is
    // still working on it.
    EXPECT_EQ(KeyState(kVirtualKeyZ), 0) << "not while the command word is handled";
    // This look at the next input is what lets the pending key lines take effect, so it has to
    // come before the checks that the keys are down.
    ASSERT_NE(queue.PeekWhere(), nullptr);
    EXPECT_EQ(queue.PeekWhere()->line, 4) << "the pick waits, the key lines are gone";
    EXPECT_LT(KeyState(kVirtualKeyZ), 0);
    EXPECT_LT(KeyState(kVirtualKeyF11), 0);

    EXPECT_TRUE(std::holds_alternative<PickByHandle>(*queue.Take()));
    EXPECT_LT(KeyState(kVirtualKeyZ), 0) << "still held while the pick is handled";
    ASSERT_NE(queue.Peek(), nullptr);
    EXPECT_EQ(KeyState(kVirtualKeyZ), 0);
    EXPECT_LT(KeyState(kVirtualKeyF11), 0) << "still held for the move";
    EXPECT_TRUE(std::holds_alternative<CursorMove>(*queue.Take()));
    // No input follows the last release. The queue must still count as empty, and by the next
    // check F11 must be up, so a trailing key line is not left behind.
    EXPECT_TRUE(queue.IsEmpty());
    EXPECT_EQ(KeyState(kVirtualKeyF11), 0);
}

// A template is pushed as a path under the host root; a module load waits for the runner.
TEST(ScriptParser, PushTakesTheTemplateUnderTheRootAndStopsAtALoad)
{
    // The event indexes are 0 for the template, 1 for the load and 2 for the bare @new.
    auto events = ParseScriptText(L"@new \"Template\\kx.dxf\"\n@load Tarvo.arx\n@new\n", L"n.scr");
    ASSERT_TRUE(events);
    ASSERT_EQ(events->size(), 3u);
    // The host root is a setting for the whole process, so the old value is kept and put back
    // further down.
    const fs::path previousRoot = HostRoot();
    const fs::path root = fs::path(KX_TEST_OUTPUT_DIR) / "script_parser" / "root";
    SetHostRoot(root);
    // Read back through HostRoot instead of taken from the local path, so the comparison uses the
    // root in the form in which it was stored.
    const std::wstring rootText = PathToText(HostRoot());
    InputQueue& queue = InputQueue::Get();
    queue.Clear();
    const std::size_t stop = PushScript(*events);
    // Steps over the load at index 1 and pushes the rest. With three events the second result must
    // be 3, the end of the list.
    const std::size_t end = PushScript(*events, stop + 1);
    // Restored before the first check, because an ASSERT that fails leaves the test at once and
    // would otherwise pass the changed root on to later tests.
    SetHostRoot(previousRoot);

    EXPECT_EQ(stop, 1u);
    EXPECT_EQ(end, 3u);
    ASSERT_EQ(queue.Size(), 2u);
    const auto first = std::get<DocumentAction>(*queue.Take());
    EXPECT_EQ(first.verb, DocumentVerb::New);
    // The root and the template are joined with a forward slash, and the backslash inside the
    // template name stays as the script wrote it.
    EXPECT_EQ(Narrow(first.path), Narrow(rootText + L"/Template\\kx.dxf"));
    const auto second = std::get<DocumentAction>(*queue.Take());
    EXPECT_EQ(second.verb, DocumentVerb::New);
    // Without a template the path stays empty. It must not become the root itself, which would
    // look like a template that was asked for.
    EXPECT_TRUE(second.path.empty());
}

// "@file save" answers with the files a job writes: relative names in its output folder, as an
// @save's, absolute ones as they are; a plain @file answer keeps its paths as written.
TEST(ScriptParser, FileAnswersToSaveGoToTheOutputFolder)
{
    // The folder does not have to exist, since the test compares names and writes no file.
    const std::string out = (fs::path(KX_TEST_OUTPUT_DIR) / "script_parser" / "out").string();
    ::setenv("KX_OUT_DIR", out.c_str(), 1);
    // The variable is set only around this call, so the test also pins down that the output folder
    // is worked out while parsing and not when the answer is used later.
    auto events = ParseScriptText(L"@file save \"report.csv\" \"/abs/b.csv\"\n@file \"c.csv\"\n",
                                  L"f.scr");
    ::unsetenv("KX_OUT_DIR");
    ASSERT_TRUE(events);
    ASSERT_EQ(events->size(), 2u);
    // The dialog answer sits inside the input variant, which sits inside the action, hence two
    // gets. These are references into the parsed list, which lives until the end of the test.
    const auto& saved = std::get<FileDialogAnswer>(std::get<InputEvent>((*events)[0].action));
    // Also shows that the word save is taken as a keyword and does not end up among the paths.
    ASSERT_EQ(saved.paths.size(), 2u);
    EXPECT_EQ(Narrow(saved.paths[0]), Narrow(PathToText(fs::path(out) / "report.csv")));
    EXPECT_EQ(Narrow(saved.paths[1]), "/abs/b.csv");
    const auto& plain = std::get<FileDialogAnswer>(std::get<InputEvent>((*events)[1].action));
    // This line was parsed with the same output folder in force, so the unchanged c.csv shows that
    // the folder is applied for save answers and not for every relative name.
    ASSERT_EQ(plain.paths.size(), 1u);
    EXPECT_EQ(Narrow(plain.paths[0]), "c.csv");
}

}  // namespace
}  // namespace host
