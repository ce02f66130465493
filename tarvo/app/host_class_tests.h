// Tests whether a host object belongs to a host class, by the class's run-time identity: each
// gives the object back when its class is that class or derived from it, null for a null object
// or any other class. Main thread only.
#pragma once

#include "host/db/class_info.h"

// The double-click editing protocol ("DoubleClickHandler"), looked up once in the host's class
// dictionary (system-registry entry "ClassDictionary") and kept.
host::TypedObject* AsDoubleClickEdit(host::TypedObject* object);
// Multi-line text ("AcDbMText").
host::TypedObject* AsMText(host::TypedObject* object);
// Point entities ("AcDbPoint").
host::TypedObject* AsDbPoint(host::TypedObject* object);
// The command stack entry of the system registry ("ACAD_REGISTERED_COMMANDS").
host::TypedObject* AsCommandStack(host::TypedObject* object);
// The module linker entry of the system registry ("DynamicLinker").
host::TypedObject* AsDynamicLinker(host::TypedObject* object);
