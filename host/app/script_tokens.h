// The pieces of one script line, shared by the line parser and the directive parser. Messages
// here leave out the file and line; the caller puts them in front.
#pragma once

#include "host/app/script_parser.h"
#include "host/base/result.h"
#include "host/geom/point_vector.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace host::script {

// A blank-separated piece of a line: a bare token, or a quoted string with "" read as a quote.
struct Token {
    std::wstring text{};  // the string's content for a quoted token, else as written
    std::wstring raw{};   // as written, quotes included
    bool quoted = false;
    std::size_t begin = 0;  // where raw starts and ends in the line
    std::size_t end = 0;
};

struct Tokens {
    std::vector<Token> tokens{};
    bool comment = false;  // the line has a comment, so it is no blank line even when empty
};

// Splits a line at spaces and tabs, up to a ';' outside quotes. Fails on an unclosed quote, a
// quote inside a bare token, and text stuck to a closing quote.
Result<Tokens> Tokenize(std::wstring_view line);

// '@' and a letter.
bool IsDirective(const Token& token);

// Parses a directive line (tokens[0] is the directive) into what it asks for.
Result<ScriptAction> ParseDirective(const std::vector<Token>& tokens);

// "10,20" or "10,20,5", numbers only; nullopt otherwise.
std::optional<Point3d> ParseCoordinates(std::wstring_view text);

// How a token is quoted in a message: "x" for a bare x; a quoted token as written.
std::wstring Shown(const Token& token);

}  // namespace host::script
