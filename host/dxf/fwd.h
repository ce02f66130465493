// Forward declarations of the drawing-file layer's types.
#pragma once

namespace host::dxf {

struct WriteOptions;
struct Diagnostic;
struct ReadOutcome;
struct Group;
class GroupReader;
class GroupWriter;

}  // namespace host::dxf
