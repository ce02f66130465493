// What the add-in's C exports keep (exports.cpp): the change callback slot of setkx3DReactor.
#pragma once

namespace kx3d {

// Called with a change kind and a list: kind 0 the handle texts (host::StringList) of changed
// entities before their 3D model is rebuilt; kind 2 two object ids (host::ObjectIdList).
using ChangeCallback = void (*)(int kind, const void* list);

ChangeCallback& ReactorSlot();

}  // namespace kx3d
