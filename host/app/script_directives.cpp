// The directives of a script line ("@pick 2F3", "@ui "Options" 1001 check 1" ...): their
// arguments read in order, each failure saying what was expected and what was found.
#include "host/app/script_parser.h"
#include "host/app/script_tokens.h"
#include "host/base/numbers.h"
#include "host/base/paths.h"
#include "host/base/text.h"
#include "host/ui/key_state.h"
#include "host/ui/messages.h"

#include <cstdint>
#include <cwctype>
#include <utility>

namespace host::script {
namespace {

constexpr wchar_t kPointLike[] = L"a point like 10,20";

// The arguments after a directive's name, read front to back.
class Arguments {
public:
    // The tokens come without the directive's own name; that is kept apart and leads each error
    // message.
    Arguments(std::wstring directive, std::vector<Token> tokens)
        : m_directive(std::move(directive)), m_tokens(std::move(tokens))
    {
    }

    bool AtEnd() const { return m_next >= m_tokens.size(); }
    // Null at the end of the line. The token list does not change after construction, so a pointer
    // from here stays good after later calls to Take.
    const Token* Peek() const { return AtEnd() ? nullptr : &m_tokens[m_next]; }
    // Does not check for the end: callers first make sure that a token is left, with AtEnd or
    // Peek.
    const Token& Take() { return m_tokens[m_next++]; }

    // "@move: expected a point like 10,20, got "x"", or "missing argument" at the end.
    Error Expected(const std::wstring& what) const
    {
        // The message shows the token at m_next, so a reader that fails must leave the token it
        // rejects untaken. That is why the readers below parse through Peek and step forward only
        // once the value is accepted.
        if (AtEnd())
            return Error{Status::InvalidInput,
                         m_directive + L": missing argument: expected " + what};
        return Error{Status::InvalidInput,
                     m_directive + L": expected " + what + L", got " + Shown(m_tokens[m_next])};
    }

    // Fails on anything left over.
    std::optional<Error> Finish() const
    {
        if (AtEnd())
            return std::nullopt;
        return Error{Status::InvalidInput,
                     m_directive + L": expected nothing more, got " + Shown(m_tokens[m_next])};
    }

    // Quotes turn any token into plain text, so a quoted "10,20" is refused here although its
    // characters would parse as a point.
    Result<Point3d> Point()
    {
        if (AtEnd() || Peek()->quoted)
            return Expected(kPointLike);
        const auto point = ParseCoordinates(Peek()->text);
        if (!point)
            return Expected(kPointLike);
        ++m_next;
        return *point;
    }

    // A bare integer from low to high; what names it in the message.
    Result<int> Integer(int low, int high, const std::wstring& what)
    {
        // The end of the line, a quoted token, a token that is no integer and a number out of
        // range share one message, so what should describe the range as well as the kind of value.
        const auto value = AtEnd() || Peek()->quoted ? std::nullopt : ParseIntStrict(Peek()->text);
        if (!value || *value < low || *value > high)
            return Expected(what);
        ++m_next;
        return *value;
    }

    // Takes a bare keyword (any case) when it is next.
    bool TakeKeyword(std::wstring_view keyword)
    {
        // A quoted word is not a keyword. This lets a script name a menu item "cancel" or a file
        // "copy" by quoting it, while the bare word keeps its special meaning.
        if (AtEnd() || Peek()->quoted || !EqualCaseless(Peek()->text, keyword))
            return false;
        ++m_next;
        return true;
    }

private:
    std::wstring m_directive;
    std::vector<Token> m_tokens;
    // Index of the next unread token, from 0 up to the number of tokens; the latter means that the
    // line is used up.
    std::size_t m_next = 0;
};

// Wraps a directive's event, or passes its error on.
// GCC 12 at -O3 sees the move of the action into the result reach the strings of the action's
// other alternatives, and calls them uninitialized (a false positive).
#if !defined(__clang__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#endif
// The last step of the directives that become input events. The check for leftovers comes first,
// so a line with a surplus argument is an error rather than an event with part of the line
// ignored. Directives that are not input events call Finish themselves and wrap their request
// directly in a ScriptAction.
template <class T>
Result<ScriptAction> Done(Arguments& args, T event)
{
    if (auto error = args.Finish())
        return *error;
    return ScriptAction{InputEvent{std::move(event)}};
}
#if !defined(__clang__)
#pragma GCC diagnostic pop
#endif

// Takes the null that Peek gives at the end, so callers need no check of their own. When it
// answers true, ParseIntStrict on the same text has a value and may be dereferenced without
// another test.
bool IsBareInteger(const Token* token)
{
    return token != nullptr && !token->quoted && ParseIntStrict(token->text).has_value();
}

// Hex digits, at most 16 (a 64-bit handle), upper-cased.
std::optional<std::wstring> ParseHandle(std::wstring_view text)
{
    if (text.empty() || text.size() > 16)
        return std::nullopt;
    for (wchar_t c : text) {
        // The wide-character test depends on the locale, and the upper-casing afterwards handles
        // ASCII, so anything above 0x7F is refused here.
        if (std::iswxdigit(static_cast<std::wint_t>(c)) == 0 || c > 0x7F)
            return std::nullopt;
    }
    return ToUpperAscii(text);
}

// "0x80" or "128".
std::optional<unsigned> ParseBits(std::wstring_view text)
{
    int base = 10;
    // The prefix counts only when something follows it. A lone "0x" stays decimal and fails at its
    // x in the loop below.
    if (text.size() > 2 && text[0] == L'0' && (text[1] == L'x' || text[1] == L'X')) {
        base = 16;
        text.remove_prefix(2);
    }
    // The limit counts digits after the prefix. Eight hex digits reach 0xFFFFFFFF, the full 32
    // bits, while decimal input ends at 99999999, so larger values have to be written in hex.
    if (text.empty() || text.size() > 8)
        return std::nullopt;
    unsigned long long value = 0;
    for (wchar_t c : text) {
        int digit = -1;
        if (c >= L'0' && c <= L'9')
            digit = c - L'0';
        else if (base == 16 && c >= L'a' && c <= L'f')
            digit = c - L'a' + 10;
        else if (base == 16 && c >= L'A' && c <= L'F')
            digit = c - L'A' + 10;
        if (digit < 0 || digit >= base)
            return std::nullopt;
        // Each digit shifts the value by one place of the base: 0x80 goes from 8 to 8 * 16 + 0 =
        // 128.
        value = value * static_cast<unsigned>(base) + static_cast<unsigned>(digit);
    }
    if (value > 0xFFFFFFFFull)
        return std::nullopt;
    return static_cast<unsigned>(value);
}

// Takes shift, ctrl or alt when one is next.
bool TakeModifier(Arguments& args, KeyModifiers& modifiers)
{
    // Takes at most one modifier per call, so callers loop to accept several in any order. The
    // flags are reached through pointers into modifiers, and giving the same word twice just sets
    // its flag again.
    for (auto [name, flag] :
         {std::pair{L"shift", &modifiers.shift}, std::pair{L"ctrl", &modifiers.ctrl},
          std::pair{L"alt", &modifiers.alt}}) {
        if (args.TakeKeyword(name)) {
            *flag = true;
            return true;
        }
    }
    return false;
}

// Chooses between two kinds of pick by looking for a comma in the first token. A point may be
// followed by an aperture; handles may not be followed by anything, which Done checks.
Result<ScriptAction> ParsePick(Arguments& args)
{
    constexpr wchar_t kWhat[] = L"a handle like 2F3 or a point like 10,20";
    const Token* first = args.Peek();
    if (first == nullptr || first->quoted)
        return args.Expected(kWhat);
    // A handle is made of hex digits and so cannot hold a comma, which makes the comma enough to
    // tell 10,20 from 2F3.
    if (first->text.find(L',') != std::wstring::npos) {
        auto point = args.Point();
        if (!point)
            return point.error();
        PickAtPoint pick{*point, std::nullopt};
        if (!args.AtEnd()) {
            const auto aperture =
                args.Peek()->quoted ? std::nullopt : ParseRealStrict(args.Peek()->text);
            // The aperture is optional, but whatever follows the point must be a bare number above
            // zero; a quoted number or 0 is an error.
            if (!aperture || *aperture <= 0.0)
                return args.Expected(L"an aperture like 0.5");
            pick.aperture = *aperture;
            args.Take();
        }
        return Done(args, pick);
    }
    PickByHandle pick;
    // Several handles may be joined by slashes: 2F3/1A gives the two handles 2F3 and 1A, in that
    // order. One bad part rejects the whole token, which is still untaken at that moment and so
    // appears complete in the message.
    for (const std::wstring& part : Split(first->text, L"/")) {
        auto handle = ParseHandle(part);
        if (!handle)
            return args.Expected(kWhat);
        pick.handles.push_back(std::move(*handle));
    }
    args.Take();
    return Done(args, std::move(pick));
}

// "249ms": how long a click holds its button or a window is dragged, at least 1 ms.
std::optional<std::uint32_t> HeldMilliseconds(const Token& token)
{
    std::wstring_view text = token.text;
    // The length includes the two letters of the unit, so 3 to 11 characters mean one to nine
    // digits. The unit has to be in lower case, and a sign or a decimal point fails in the loop
    // below.
    if (token.quoted || !text.ends_with(L"ms") || text.size() < 3 || text.size() > 11)
        return std::nullopt;
    text.remove_suffix(2);
    std::uint64_t ms = 0;
    for (wchar_t c : text) {
        if (c < L'0' || c > L'9')
            return std::nullopt;
        // For 249ms the value grows from 2 to 24 to 249.
        ms = ms * 10 + static_cast<std::uint64_t>(c - L'0');
    }
    if (ms == 0 || ms > UINT32_MAX)
        return std::nullopt;
    return static_cast<std::uint32_t>(ms);
}

// A window or crossing may end with how long it is dragged, like 300ms.
Result<ScriptAction> ParseArea(Arguments& args, AreaKind kind)
{
    AreaSelection area{kind, {}};
    // A window or crossing stops after exactly two points. A fence needs two as well but then
    // reads points up to the end of the line, so a drag time after a fence is reported as a bad
    // point.
    do {
        auto point = args.Point();
        if (!point)
            return point.error();
        area.points.push_back(*point);
    } while (area.points.size() < 2 || (kind == AreaKind::Fence && !args.AtEnd()));
    // After a window or crossing, one more token is allowed and it must be the drag time. When it
    // is absent, dragMs keeps the default of AreaSelection.
    if (kind != AreaKind::Fence && !args.AtEnd()) {
        const auto dragged = HeldMilliseconds(*args.Peek());
        if (!dragged)
            return args.Expected(L"how long the window is dragged, like 300ms");
        area.dragMs = *dragged;
        args.Take();
    }
    return Done(args, std::move(area));
}

Result<ScriptAction> ParseMove(Arguments& args)
{
    auto point = args.Point();
    if (!point)
        return point.error();
    // Starts with no modifiers, no snapped point and no history bits; the options after the point
    // fill these in. They come in any order, and when one is repeated the last value counts.
    CursorMove move{*point, {}, std::nullopt, 0};
    while (!args.AtEnd()) {
        if (TakeModifier(args, move.modifiers))
            continue;
        const Token& option = *args.Peek();
        // A quoted option gets an empty name, which matches no prefix and ends in the error below.
        // The lower-cased copy serves to recognise the option; its value is read from the text as
        // typed.
        const std::wstring name = option.quoted ? L"" : ToLowerAscii(option.text);
        if (name.starts_with(L"snap=")) {
            // The 5 is the length of "snap=": from snap=15,20 the part 15,20 is parsed.
            const auto snapped = ParseCoordinates(std::wstring_view(option.text).substr(5));
            if (!snapped)
                return args.Expected(L"snap= and a point like snap=15,20");
            move.osnapped = *snapped;
        } else if (name.starts_with(L"history=")) {
            const auto bits = ParseBits(std::wstring_view(option.text).substr(8));
            if (!bits)
                return args.Expected(L"history= and bits like history=0x80");
            move.history = *bits;
        } else if (name.starts_with(L"drawing=") && option.text.size() > 8) {
            // Taken from the text as typed, so the drawing's name keeps its case. An option with
            // nothing after the equals sign does not reach this branch and is refused.
            move.drawing = option.text.substr(8);
        } else {
            // Reached before the Take below, so the message shows the option that was not
            // understood.
            return args.Expected(L"shift, ctrl, alt, snap=x,y, history=0x80 or drawing=name");
        }
        args.Take();
    }
    return Done(args, move);
}

// Serves both @click and @dblclick. The left button is the default, and the words after the point
// may come in any order; if both right and middle are given, the later one counts.
Result<ScriptAction> ParseClick(Arguments& args, bool doubleClick)
{
    auto point = args.Point();
    if (!point)
        return point.error();
    MouseAction click{*point, MouseButton::Left, doubleClick, {}};
    while (!args.AtEnd()) {
        if (args.TakeKeyword(L"right")) {
            click.button = MouseButton::Right;
        } else if (args.TakeKeyword(L"middle")) {
            click.button = MouseButton::Middle;
        } else if (const auto held = HeldMilliseconds(*args.Peek()); held && !doubleClick) {
            // A double click has no hold time: with doubleClick set, a token like 250ms passes
            // this branch by, is no modifier either, and ends in the error.
            click.holdMs = *held;
            args.Take();
        } else if (!TakeModifier(args, click.modifiers)) {
            return args.Expected(L"right, middle, a hold time like 250ms, shift, ctrl or alt");
        }
    }
    return Done(args, click);
}

// A press is either a quoted text or one of four named keys. The quoted case is tested first, so
// "esc" in quotes is the text esc and the bare word is the Escape key.
Result<ScriptAction> ParseKey(Arguments& args)
{
    KeyPress key;
    if (args.Peek() != nullptr && args.Peek()->quoted)
        key.text = args.Take().text;
    else if (args.TakeKeyword(L"esc"))
        key.virtualKey = 0x1B;
    else if (args.TakeKeyword(L"tab"))
        key.virtualKey = 0x09;
    else if (args.TakeKeyword(L"enter"))
        key.virtualKey = 0x0D;
    else if (args.TakeKeyword(L"delete"))
        key.virtualKey = 0x2E;
    else
        return args.Expected(L"ESC, TAB, ENTER, DELETE or a text like \"abc\"");
    // The window is optional, as in @key "abc" in "Options". Its caption may be bare or quoted,
    // but a bare caption ends at its token, so one with spaces needs quotes.
    if (args.TakeKeyword(L"in")) {
        if (args.AtEnd())
            return args.Expected(L"a window caption after in");
        key.window = args.Take().text;
    }
    return Done(args, std::move(key));
}

// "Caption" or #202, then a control id or text (none before close), a verb and its value.
Result<ScriptAction> ParseUi(Arguments& args)
{
    UiAction ui;
    const Token* window = args.Peek();
    // The quotes decide how the window is named: a quoted token is a caption even when it begins
    // with #, and a bare one has to be an id such as #202.
    if (window != nullptr && window->quoted) {
        ui.windowCaption = window->text;
    } else {
        // Skips the # and parses the rest, so #202 gives 202. A lone # is too short to count as an
        // id and is refused.
        const auto id = window != nullptr && window->text.size() > 1 && window->text[0] == L'#'
                            ? ParseIntStrict(std::wstring_view(window->text).substr(1))
                            : std::nullopt;
        if (!id)
            return args.Expected(L"a window caption like \"Options\" or an id like #202");
        ui.windowId = *id;
    }
    // The window's token is taken only now, after both branches have read it, so that a failure
    // above can still show it.
    args.Take();
    // The control is named by quoted text or by bare number. It may be left out only when the next
    // word is close, and that word is merely looked at here: it stays in place to be taken as the
    // verb further down.
    if (args.Peek() != nullptr && args.Peek()->quoted)
        ui.controlText = args.Take().text;
    else if (IsBareInteger(args.Peek()))
        ui.controlId = *ParseIntStrict(args.Take().text);
    else if (args.Peek() == nullptr || !EqualCaseless(args.Peek()->text, L"close"))
        return args.Expected(L"a control id like 1001 or its text like \"OK\"");

    if (args.TakeKeyword(L"set")) {
        if (args.AtEnd())
            return args.Expected(L"the text to set, like \"abc\"");
        ui.verb = UiVerb::Set;
        // Any token will do as the text to set, so a bare 12 is stored as text and not as a
        // number.
        ui.value = args.Take().text;
    } else if (args.TakeKeyword(L"click")) {
        ui.verb = UiVerb::Click;
    } else if (args.TakeKeyword(L"dropdown")) {
        ui.verb = UiVerb::DropDown;
    } else if (args.TakeKeyword(L"rightclick")) {
        ui.verb = UiVerb::RightClick;
    } else if (args.TakeKeyword(L"check")) {
        auto state = args.Integer(0, 2, L"0, 1 or 2");
        if (!state)
            return state.error();
        ui.verb = UiVerb::Check;
        ui.value = *state;
        // The row is optional and follows the state, as in check 1 row 3. Quotes pick the row by
        // its text, a bare number by its index from 0, so a row whose text is 3 must be written in
        // quotes.
        if (args.TakeKeyword(L"row")) {
            if (args.Peek() != nullptr && args.Peek()->quoted) {
                ui.row = args.Take().text;
            } else {
                auto row = args.Integer(0, INT32_MAX, L"a row index like 3 or a text like \"Row\"");
                if (!row)
                    return row.error();
                ui.row = *row;
            }
        }
    } else if (const bool select = args.TakeKeyword(L"select");
               select || args.TakeKeyword(L"dblclick")) {
        // The two words share the same kind of value and differ only in the verb. The flag
        // remembers which one matched, because the word itself has been taken by now.
        ui.verb = select ? UiVerb::Select : UiVerb::DoubleClick;
        if (args.Peek() != nullptr && args.Peek()->quoted) {
            ui.value = args.Take().text;
        } else {
            auto index =
                args.Integer(0, INT32_MAX, L"an item index like 3 or a text like \"Item\"");
            if (!index)
                return index.error();
            ui.value = *index;
        }
    } else if (args.TakeKeyword(L"close")) {
        // The value of close is the id of the button that ends the window, so it must be followed
        // by ok or cancel.
        ui.verb = UiVerb::Close;
        if (args.TakeKeyword(L"ok"))
            ui.value = kIdOk;
        else if (args.TakeKeyword(L"cancel"))
            ui.value = kIdCancel;
        else
            return args.Expected(L"ok or cancel");
    } else {
        return args.Expected(L"set, click, dropdown, rightclick, check, select, dblclick or close");
    }
    return Done(args, std::move(ui));
}

// Answers a menu by quoted item text, by bare command id or with the bare word cancel. An item
// that is itself called cancel is reached by quoting it.
Result<ScriptAction> ParseMenu(Arguments& args)
{
    MenuAnswer answer;
    if (args.Peek() != nullptr && args.Peek()->quoted)
        answer.itemText = args.Take().text;
    else if (IsBareInteger(args.Peek()))
        answer.commandId = *ParseIntStrict(args.Take().text);
    else if (args.TakeKeyword(L"cancel"))
        answer.cancel = true;
    else
        return args.Expected(L"a command id like 32771, an item text like \"Item\" or cancel");
    return Done(args, std::move(answer));
}

// "@context command "Item"" is input for the running command's prompt; the others are carried
// out by the runner between inputs.
Result<ScriptAction> ParseCommandMenuChoice(Arguments& args)
{
    CommandMenuChoice choice;
    // The id is stored unsigned, so zero and negative numbers are turned away before the cast.
    // They are still untaken then, and the error shows them.
    if (args.Peek() != nullptr && args.Peek()->quoted)
        choice.itemText = args.Take().text;
    else if (IsBareInteger(args.Peek()) && *ParseIntStrict(args.Peek()->text) > 0)
        choice.commandId = static_cast<unsigned>(*ParseIntStrict(args.Take().text));
    else
        return args.Expected(L"an item text like \"Item\" or a command id like 32771");
    if (auto error = args.Finish())
        return *error;
    return ScriptAction{InputEvent{std::move(choice)}};
}

// Handles two different things. With the word command the line becomes an input event; otherwise
// it becomes a ContextMenuRequest for an entity's handle or the default menu, followed by the item
// to choose.
Result<ScriptAction> ParseContext(Arguments& args)
{
    if (args.TakeKeyword(L"command"))
        return ParseCommandMenuChoice(args);
    ContextMenuRequest request;
    // The word default cannot be mistaken for a handle, since its u, l and t are not hex digits.
    // With it the request's handle stays as it was constructed.
    if (!args.TakeKeyword(L"default")) {
        const auto handle = args.Peek() == nullptr || args.Peek()->quoted
                                ? std::nullopt
                                : ParseHandle(args.Peek()->text);
        if (!handle)
            return args.Expected(L"a handle like 2F3 or default");
        request.handle = *handle;
        args.Take();
    }
    if (args.Peek() != nullptr && args.Peek()->quoted)
        request.itemText = args.Take().text;
    else if (IsBareInteger(args.Peek()))
        request.commandId = *ParseIntStrict(args.Take().text);
    else
        return args.Expected(L"an item text like \"Item\" or a command id like 32771");
    if (auto error = args.Finish())
        return *error;
    // Wrapped without InputEvent, unlike the command form above.
    return ScriptAction{std::move(request)};
}

// "size 1600x1200": a drawing picture's size in pixels, when asked for.
std::optional<Error> TakePictureSize(Arguments& args, WindowPictureRequest& request)
{
    // An empty result means no error, whether the option was absent or was read successfully. An
    // absent option leaves both the arguments and the request untouched.
    if (!args.TakeKeyword(L"size"))
        return std::nullopt;
    constexpr int kLargest = 16384;
    const std::wstring_view size =
        args.AtEnd() || args.Peek()->quoted ? std::wstring_view{} : args.Peek()->text;
    const auto x = size.find_first_of(L"xX");
    // The text is split at its first x: in 1600x1200 that is position 4, giving 1600 before it and
    // 1200 after it. Without an x both sides are empty and the check below fails.
    const auto width =
        x == std::wstring_view::npos ? std::nullopt : ParseIntStrict(size.substr(0, x));
    const auto height =
        x == std::wstring_view::npos ? std::nullopt : ParseIntStrict(size.substr(x + 1));
    // The keyword has been taken by now but the size has not, so the message shows the faulty size
    // itself. The request is filled only after both sides pass.
    if (!width || !height || *width < 1 || *height < 1 || *width > kLargest ||
        *height > kLargest)
        return args.Expected(L"a size in pixels like 1600x1200, each side 1 to 16384");
    (void)args.Take();
    request.width = *width;
    request.height = *height;
    return std::nullopt;
}

// "margin 10": the share of a region's width and height, in percent, added on every side.
std::optional<Error> TakePictureMargin(Arguments& args, WindowPictureRequest& request)
{
    if (!args.TakeKeyword(L"margin"))
        return std::nullopt;
    const auto percent =
        args.AtEnd() || args.Peek()->quoted ? std::nullopt : ParseRealStrict(args.Peek()->text);
    // Written as not (>= 0) so that a value that is not a number is refused too, since each
    // comparison with it is false.
    if (!percent || !(*percent >= 0.0) || *percent > 100.0)
        return args.Expected(L"a margin in percent from 0 to 100 like 5");
    (void)args.Take();
    request.marginPercent = *percent;
    return std::nullopt;
}

// "style screen": the drawing's screen colours on a dark background; "style paper" (the default)
// white paper with the colours too light for it drawn darker.
std::optional<Error> TakePictureStyle(Arguments& args, WindowPictureRequest& request)
{
    if (!args.TakeKeyword(L"style"))
        return std::nullopt;
    // Unlike the size and margin, the value is itself a keyword, so a quoted "paper" is not
    // accepted.
    if (args.TakeKeyword(L"paper"))
        request.style = PictureStyle::Paper;
    else if (args.TakeKeyword(L"screen"))
        request.style = PictureStyle::Screen;
    else
        return args.Expected(L"a picture style: paper or screen");
    return std::nullopt;
}

// view FILE, window x0,y0 x1,y1 FILE or pages LAYER FILE, then size, margin and style in any
// order.
Result<ScriptAction> ParseRegionPicture(Arguments& args, DrawingRegion region)
{
    // Shared by three kinds of region that differ only in what precedes the file name: nothing for
    // view, two corners for window, a layer for pages. The caption is fixed to drawing since no
    // window is named.
    WindowPictureRequest request;
    request.caption = L"drawing";
    request.region = region;
    if (region == DrawingRegion::Window) {
        auto from = args.Point();
        if (!from)
            return from.error();
        auto to = args.Point();
        if (!to)
            return to.error();
        // The corners may be given in any order, but 0,0 and 5000,0 share a y and would enclose
        // nothing. Both tokens are already taken here, so the error is built directly instead of
        // through Expected, which would show the next token.
        if (from->x == to->x || from->y == to->y)
            return Error{Status::InvalidInput,
                         L"@picture: the window has no area: expected two opposite corners like "
                         L"0,0 5000,3000"};
        request.corner1 = *from;
        request.corner2 = *to;
    } else if (region == DrawingRegion::Pages) {
        if (args.AtEnd())
            return args.Expected(L"the layer of the page frames like _KX_PAGE");
        request.pageLayer = args.Take().text;
    }
    // The file name is taken before any option is looked for, so a word such as size in this place
    // is the file's name and not an option.
    if (args.AtEnd())
        return args.Expected(L"a file name like \"plan.png\"");
    request.file = args.Take().text;
    while (!args.AtEnd()) {
        const Token* next = args.Peek();
        // The word is checked here although each helper checks it again: a helper that does not
        // find its keyword takes nothing and reports no error, so calling it blindly could leave
        // this loop on the same token for good.
        if (!next->quoted && EqualCaseless(next->text, L"size")) {
            if (auto error = TakePictureSize(args, request))
                return *error;
        } else if (!next->quoted && EqualCaseless(next->text, L"margin")) {
            if (auto error = TakePictureMargin(args, request))
                return *error;
        } else if (!next->quoted && EqualCaseless(next->text, L"style")) {
            if (auto error = TakePictureStyle(args, request))
                return *error;
        } else {
            return args.Expected(
                L"size like size 1600x1200, margin like margin 5 or style like style screen");
        }
    }
    // No Finish is needed: the loop above ends only at the end of the line or with an error.
    return ScriptAction{std::move(request)};
}

// shown FILE: the current view as its window shows it, at the window's size.
Result<ScriptAction> ParseShownPicture(Arguments& args)
{
    // The picture takes the window's own size, so options for size, margin or style are left over
    // here and make Finish fail.
    WindowPictureRequest request;
    request.caption = L"drawing";
    request.region = DrawingRegion::Shown;
    if (args.AtEnd())
        return args.Expected(L"a file name like \"tip.png\"");
    request.file = args.Take().text;
    if (auto error = args.Finish())
        return *error;
    return ScriptAction{std::move(request)};
}

// copy FROM FILE: an earlier picture under another name.
Result<ScriptAction> ParsePictureCopy(Arguments& args)
{
    // Only copyOf and file are set; caption and region keep their defaults. The order is source
    // first, then the new name.
    WindowPictureRequest request;
    if (args.AtEnd())
        return args.Expected(L"the picture to copy like \"plan-S1.png\"");
    request.copyOf = args.Take().text;
    if (args.AtEnd())
        return args.Expected(L"a file name like \"plan.png\"");
    request.file = args.Take().text;
    if (auto error = args.Finish())
        return *error;
    return ScriptAction{std::move(request)};
}

// beside|stacked A B [C ...] FILE: earlier pictures side by side or stacked; the last name is the
// file written.
Result<ScriptAction> ParsePicturesBeside(Arguments& args, const std::wstring& arrangement)
{
    // The number of pictures is open, so the names are gathered up to the end of the line before
    // it is known which is the output.
    WindowPictureRequest request;
    request.stacked = arrangement == L"stacked";
    std::vector<std::wstring> names;
    while (!args.AtEnd())
        names.push_back(args.Take().text);
    // Three is the least that makes sense: two sources and the file they make.
    if (names.size() < 3)
        return Error{Status::InvalidInput,
                     L"@picture " + arrangement +
                         L": expected two or more pictures and the file they make, like "
                         L"dialog.png plan.png job.png"};
    // From dialog.png plan.png job.png the last becomes the file, and popping it leaves dialog.png
    // and plan.png as the sources in the order given.
    request.file = names.back();
    names.pop_back();
    request.besideOf = std::move(names);
    return ScriptAction{std::move(request)};
}

// "Caption" (or drawing, for the current drawing) then a file name like "palette.png"; or a
// region of the drawing: view or window and its corners, then the file name.
Result<ScriptAction> ParsePicture(Arguments& args)
{
    // These words select a form of the directive only when bare. A window whose caption is View
    // has to be written in quotes to get to the general form at the end.
    if (args.TakeKeyword(L"view"))
        return ParseRegionPicture(args, DrawingRegion::View);
    if (args.TakeKeyword(L"window"))
        return ParseRegionPicture(args, DrawingRegion::Window);
    if (args.TakeKeyword(L"pages"))
        return ParseRegionPicture(args, DrawingRegion::Pages);
    if (args.TakeKeyword(L"shown"))
        return ParseShownPicture(args);
    if (args.TakeKeyword(L"copy"))
        return ParsePictureCopy(args);
    if (args.TakeKeyword(L"beside"))
        return ParsePicturesBeside(args, L"beside");
    if (args.TakeKeyword(L"stacked"))
        return ParsePicturesBeside(args, L"stacked");
    WindowPictureRequest request;
    if (args.AtEnd())
        return args.Expected(L"a window caption like \"Options\", an id like #202, view or window");
    const Token& window = args.Take();
    // #id names the dialog by its template id, as @ui does; "drawing" and other bare words stay
    // captions.
    const auto id = !window.quoted && window.text.size() > 1 && window.text[0] == L'#'
                        ? ParseIntStrict(std::wstring_view(window.text).substr(1))
                        : std::nullopt;
    // When no id was parsed, the token is kept as the caption, and that includes a bare token that
    // starts with # but has no number after it.
    if (id)
        request.windowId = *id;
    else
        request.caption = window.text;
    if (args.AtEnd())
        return args.Expected(L"a file name like \"palette.png\"");
    request.file = args.Take().text;
    // A drawing's picture may ask for its size in pixels (a large sheet is unreadable at the
    // default size) and its style, in either order.
    for (int option = 0; option < 2; ++option) {
        // Two rounds allow for either order. With style screen size 800x600 the first round finds
        // no size and takes the style, and the second takes the size. With the size first, one
        // round takes both and the second finds nothing.
        if (auto error = TakePictureSize(args, request))
            return *error;
        if (auto error = TakePictureStyle(args, request))
            return *error;
    }
    // Looked for after the size and style, so fit has to be the last word on the line.
    request.checkFit = args.TakeKeyword(L"fit");
    if (auto error = args.Finish())
        return *error;
    return ScriptAction{std::move(request)};
}

Result<ScriptAction> ParseMessageBoxAnswer(Arguments& args)
{
    // Maps the words a script may use to button ids. They are bare words in any case; the first
    // that matches is taken, and anything after it is an error.
    static const std::pair<const wchar_t*, int> kAnswers[] = {
        {L"ok", kIdOk},         {L"cancel", kIdCancel}, {L"abort", kIdAbort}, {L"retry", kIdRetry},
        {L"ignore", kIdIgnore}, {L"yes", kIdYes},       {L"no", kIdNo},
    };
    for (const auto& [name, id] : kAnswers) {
        if (args.TakeKeyword(name))
            return Done(args, MessageBoxAnswer{id});
    }
    return args.Expected(L"ok, cancel, yes, no, abort, retry or ignore");
}

Result<ScriptAction> ParseFileAnswer(Arguments& args)
{
    FileDialogAnswer answer;
    // Only as the first word does a bare cancel dismiss the dialog. Once save or a path has been
    // read, the same word counts as a path.
    if (args.TakeKeyword(L"cancel")) {
        answer.cancel = true;
        return Done(args, std::move(answer));
    }
    // "save": the files the job writes, relative names taken in its output folder as @save's.
    const bool intoOutputFolder = args.TakeKeyword(L"save");
    if (args.AtEnd())
        return args.Expected(L"a path like \"C:\\data\\a.dxf\" or cancel");
    // Mixes paths and file types freely. A bare type starts a type choice wherever it stands, so a
    // file of that name needs quotes, and when several types are given the last one counts.
    while (!args.AtEnd()) {
        // "type N": the file type chosen, the dialog's N-th filter.
        if (args.TakeKeyword(L"type")) {
            auto type = args.Integer(1, 99, L"the number of the file type, from 1");
            if (!type)
                return type.error();
            answer.filter = *type;
            // Goes back to the check for the end, since the type may have been the last thing on
            // the line and the code below takes a token without checking.
            continue;
        }
        std::wstring path = args.Take().text;
        // With save in front, each path goes through ScriptOutputPath; otherwise it is kept
        // exactly as the script has it.
        answer.paths.push_back(intoOutputFolder ? PathToText(ScriptOutputPath(path)) : path);
    }
    // Catches a line with nothing but a type, such as type 2, which passes the earlier check for
    // the end without naming a file.
    if (answer.paths.empty())
        return args.Expected(L"a path like \"C:\\data\\a.dxf\" or cancel");
    return Done(args, std::move(answer));
}

Result<ScriptAction> ParseColorAnswer(Arguments& args)
{
    // Cancel is expressed by an answer with no index set, so it stays distinct from every index, 0
    // included.
    if (args.TakeKeyword(L"cancel"))
        return Done(args, ColorAnswer{});
    auto index = args.Integer(0, 256, L"a colour index from 0 to 256 or cancel");
    if (!index)
        return index.error();
    return Done(args, ColorAnswer{*index});
}

// A path under the host root: relative, with no ".." among its parts and no drive.
bool StaysUnderRoot(std::wstring_view path)
{
    // Judges the text alone, without touching the disk. A leading slash of either kind means an
    // absolute path, and a colon anywhere is treated as a drive.
    if (path.empty() || path.front() == L'/' || path.front() == L'\\' ||
        path.find(L':') != std::wstring_view::npos)
        return false;
    // Backslashes become slashes first, so that Template\..\x is split into its parts as well.
    // Only a part that is exactly two dots is refused; a name such as a..b passes.
    std::wstring forward(path);
    ReplaceAll(forward, L"\\", L"/");
    for (const std::wstring& part : Split(forward, L"/", false))
        if (part == L"..")
            return false;
    return true;
}

// @new: a default drawing, or one from a template named under the host root.
Result<ScriptAction> ParseNew(Arguments& args)
{
    DocumentAction action{DocumentVerb::New, {}, 0, false};
    if (!args.AtEnd()) {
        // Without a path the action's path stays empty, which stands for the default drawing.
        // Quoted and bare names are checked alike.
        if (!StaysUnderRoot(args.Peek()->text))
            return args.Expected(
                L"a template under the host root like \"Template/kx.dxf\" "
                L"(no \"..\", no absolute path or drive)");
        action.path = args.Take().text;
    }
    return Done(args, std::move(action));
}

// A plug-in module's bare file name, like Tarvo.arx.
Result<ScriptAction> ParseLoad(Arguments& args)
{
    // Accepts a quoted or a bare name, but no slash, backslash or colon, so the request carries a
    // file name with no folder or drive. The names . and .. hold none of these characters and are
    // refused separately.
    const Token* name = args.Peek();
    if (name == nullptr || name->text.empty() || name->text == L"." || name->text == L".." ||
        name->text.find_first_of(L"/\\:") != std::wstring::npos)
        return args.Expected(L"a module's file name like Tarvo.arx");
    ModuleLoadRequest request{args.Take().text};
    if (auto error = args.Finish())
        return *error;
    return ScriptAction{std::move(request)};
}

// zoom or fixed: whether the views' pixels follow their zoom from here on.
Result<ScriptAction> ParseViewPixels(Arguments& args)
{
    ViewPixelsRequest request;
    // One of the two words is required; a line with neither is an error rather than a default.
    if (args.TakeKeyword(L"zoom"))
        request.followZoom = true;
    else if (!args.TakeKeyword(L"fixed"))
        return args.Expected(L"zoom (the view's pixels follow its zoom) or fixed (a unit a pixel)");
    if (auto error = args.Finish())
        return *error;
    return ScriptAction{request};
}

// @foreign-window "Class" answer=N: a window class name and the answer to its copy-data messages.
Result<ScriptAction> ParseForeignWindow(Arguments& args)
{
    const Token* name = args.Peek();
    if (name == nullptr || name->text.empty())
        return args.Expected(L"a window class like \"KXAManager32Class\"");
    // The 0 only fills the field until the answer has been read; a line without an answer fails
    // before the request is returned.
    ForeignWindowRequest request{args.Take().text, 0};
    const Token* answer = args.Peek();
    constexpr std::wstring_view kAnswer = L"answer=";
    // The prefix must be in lower case and directly followed by the number: answer=1 yields 1,
    // whereas answer= 1 is split into two tokens and fails.
    const auto value = answer != nullptr && !answer->quoted && answer->text.starts_with(kAnswer)
                           ? ParseIntStrict(std::wstring_view(answer->text).substr(kAnswer.size()))
                           : std::nullopt;
    if (!value)
        return args.Expected(L"the answer like answer=1");
    args.Take();
    request.answer = *value;
    if (auto error = args.Finish())
        return *error;
    return ScriptAction{std::move(request)};
}

// @open: a path is required; @save: optional.
Result<ScriptAction> ParseDocumentPath(Arguments& args, DocumentVerb verb, bool required)
{
    DocumentAction action{verb, {}, 0, false};
    if (!args.AtEnd())
        action.path = args.Take().text;
    else if (required)
        return args.Expected(L"a drawing like \"a.dxf\"");
    return Done(args, std::move(action));
}

// @save [copy] ["b.dxf"]: a copy needs the file it is written to.
Result<ScriptAction> ParseSave(Arguments& args)
{
    DocumentAction action{DocumentVerb::Save, {}, 0, false};
    // Taken before the path, so a bare copy is the option and a drawing of that name has to be
    // quoted. A plain @save may stand alone, but with copy a path is required.
    action.copy = args.TakeKeyword(L"copy");
    if (!args.AtEnd())
        action.path = args.Take().text;
    else if (action.copy)
        return args.Expected(L"a drawing like \"a.dxf\" to save the copy in");
    return Done(args, std::move(action));
}

Result<ScriptAction> ParseClose(Arguments& args)
{
    DocumentAction action{DocumentVerb::Close, {}, 0, false};
    // The flag is true only when the bare word discard follows; any other word is left for Done to
    // report.
    action.discard = args.TakeKeyword(L"discard");
    return Done(args, std::move(action));
}

// A document by its number (from 1) or by its name.
Result<ScriptAction> ParseActivate(Arguments& args)
{
    DocumentAction action{DocumentVerb::Activate, {}, 0, false};
    // A bare number is a position and everything else a name, so a document named 2 is written
    // "2". A bare 0 or negative number is an error and is not tried as a name.
    if (IsBareInteger(args.Peek())) {
        auto index = args.Integer(1, INT32_MAX, L"a document number from 1 or a name");
        if (!index)
            return index.error();
        action.index = *index;
    } else if (!args.AtEnd()) {
        action.path = args.Take().text;
    } else {
        return args.Expected(L"a document number like 2 or a name like \"a.dxf\"");
    }
    return Done(args, std::move(action));
}

// A key by name: a letter or digit, F1 to F24, shift, ctrl, alt, tab, space, left, right, up,
// down, or a virtual-key code like 0x5A.
std::optional<int> VirtualKeyByName(std::wstring_view name)
{
    // Letters and digits have virtual-key codes equal to their upper-case ASCII codes, so z
    // becomes Z, 0x5A. Any other single character names no key. The name must not be empty, as its
    // first character is read below.
    if (name.size() == 1) {
        const wchar_t c = ToUpperAscii(name).front();
        if ((c >= L'A' && c <= L'Z') || (c >= L'0' && c <= L'9'))
            return static_cast<int>(c);
        return std::nullopt;
    }
    // Covers F1 to F24, whose codes run on from 0x70: F11 gives 0x70 + 11 - 1 = 0x7A. The sign
    // check keeps out forms like F+5, which could otherwise pass as the number 5. Returning at
    // once is right because no key word below starts with f.
    if ((name[0] == L'f' || name[0] == L'F') && name.size() <= 3) {
        const auto n = ParseIntStrict(name.substr(1));
        if (n && *n >= 1 && *n <= 24 && name[1] != L'+' && name[1] != L'-')
            return 0x70 + *n - 1;
        return std::nullopt;
    }
    for (auto [word, code] :
         {std::pair{L"shift", kVirtualKeyShift}, std::pair{L"ctrl", kVirtualKeyControl},
          std::pair{L"alt", kVirtualKeyAlt}, std::pair{L"tab", kVirtualKeyTab},
          std::pair{L"space", 0x20}, std::pair{L"left", kVirtualKeyLeft}, std::pair{L"up", 0x26},
          std::pair{L"right", kVirtualKeyRight}, std::pair{L"down", 0x28}}) {
        if (EqualCaseless(name, word))
            return code;
    }
    // The prefix is required, so a plain 90 is not taken for a key code while 0x5A is. The code
    // must lie between 1 and kLastVirtualKey.
    if (name.size() > 2 && name[0] == L'0' && (name[1] == L'x' || name[1] == L'X')) {
        const auto code = ParseBits(name);
        if (code && *code >= 1 && *code <= static_cast<unsigned>(kLastVirtualKey))
            return static_cast<int>(*code);
    }
    return std::nullopt;
}

// @hold Z: the key goes down for the inputs after the line; @release Z lets it go.
Result<ScriptAction> ParseHeldKey(Arguments& args, bool down)
{
    // Quoted tokens are refused since a key is named, not typed. The token is taken only after the
    // lookup succeeds, so the error shows the unknown name.
    const auto code =
        args.AtEnd() || args.Peek()->quoted ? std::nullopt : VirtualKeyByName(args.Peek()->text);
    if (!code)
        return args.Expected(
            L"a key like Z, 5, F11, SHIFT, CTRL, ALT, TAB, SPACE, LEFT or a code like 0x5A");
    args.Take();
    return Done(args, KeyTransition{*code, down});
}

Result<ScriptAction> ParseWait(Arguments& args)
{
    // The lower bound of 0 matters for the conversion below, where a negative number would turn
    // into a huge unsigned time.
    auto ms = args.Integer(0, INT32_MAX, L"a time in milliseconds like 500");
    if (!ms)
        return ms.error();
    return Done(args, ClockAdvance{static_cast<std::uint64_t>(*ms)});
}

}  // namespace

// Picks the parser by the first token, so tokens must hold at least the directive's name. Each
// branch returns either a complete action or an error, and an action is returned only when the
// whole line has been used.
Result<ScriptAction> ParseDirective(const std::vector<Token>& tokens)
{
    // Lower-casing makes @PICK and @pick the same. The unknown-directive message at the end uses
    // the raw token instead, so it shows what the script really says.
    const std::wstring name = ToLowerAscii(tokens.front().text);
    // Copies the tokens after the name, so the parsers can move through their own list and leave
    // the caller's untouched.
    Arguments args(name, std::vector<Token>(tokens.begin() + 1, tokens.end()));
    if (name == L"@pick")
        return ParsePick(args);
    if (name == L"@window")
        return ParseArea(args, AreaKind::Window);
    if (name == L"@crossing")
        return ParseArea(args, AreaKind::Crossing);
    if (name == L"@fence")
        return ParseArea(args, AreaKind::Fence);
    if (name == L"@move")
        return ParseMove(args);
    if (name == L"@click")
        return ParseClick(args, false);
    if (name == L"@dblclick")
        return ParseClick(args, true);
    if (name == L"@esc")
        return Done(args, EscapeKey{});
    if (name == L"@key")
        return ParseKey(args);
    if (name == L"@ui")
        return ParseUi(args);
    if (name == L"@menu")
        return ParseMenu(args);
    if (name == L"@context")
        return ParseContext(args);
    if (name == L"@msgbox")
        return ParseMessageBoxAnswer(args);
    if (name == L"@file")
        return ParseFileAnswer(args);
    if (name == L"@color")
        return ParseColorAnswer(args);
    if (name == L"@open")
        return ParseDocumentPath(args, DocumentVerb::Open, true);
    if (name == L"@new")
        return ParseNew(args);
    if (name == L"@save")
        return ParseSave(args);
    if (name == L"@close")
        return ParseClose(args);
    if (name == L"@activate")
        return ParseActivate(args);
    if (name == L"@picture")
        return ParsePicture(args);
    if (name == L"@load")
        return ParseLoad(args);
    if (name == L"@wait")
        return ParseWait(args);
    if (name == L"@foreign-window")
        return ParseForeignWindow(args);
    if (name == L"@view")
        return ParseViewPixels(args);
    if (name == L"@hold")
        return ParseHeldKey(args, true);
    if (name == L"@release")
        return ParseHeldKey(args, false);
    if (name == L"@fails") {
        // Takes no arguments, and its result is an action of its own rather than an input event,
        // so it cannot go through Done.
        if (auto error = args.Finish())
            return *error;
        return ScriptAction{ExpectedFailure{}};
    }
    return Error{Status::InvalidInput, L"unknown directive " +
                                           PrintableExcerpt(tokens.front().raw) +
                                           L" (expected @pick, @window, @crossing, @fence, "
                                           L"@move, @click, @dblclick, @esc, @key, @ui, @menu, "
                                           L"@context, @msgbox, @file, @color, @open, @new, "
                                           L"@save, @close, @activate, @picture, @load, @wait, "
                                           L"@hold, @release, @foreign-window, @view, @layout or "
                                           L"@fails)"};
}

}  // namespace host::script
