// Removing parts of a parsed document without pugixml's own removal, which recurses once per
// nesting level: a damaged part nested a few hundred thousand deep would overflow the stack.
#pragma once

#include <pugixml.hpp>

namespace sheetlink::book {

// Removes every child of node and what they hold, deepest first; node stays. A null node is left.
void RemoveChildrenIteratively(pugi::xml_node node);
// Removes node and what it holds from its parent. A null node is left.
void RemoveNodeIteratively(pugi::xml_node node);

}  // namespace sheetlink::book
