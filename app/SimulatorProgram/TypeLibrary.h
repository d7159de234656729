#pragma once
// The automation interface's type library, embedded in the running program
// as resource 1: where the dispatch objects find their names and COM finds
// the interfaces it marshals once the library is registered.

#include <string>

#include "ZAV_Platform/Win32/WindowsApi.h"

#include <oaidl.h>

namespace ornavel {

class TypeLibrary {
 public:
  // The program's own, loaded on first use; null when it cannot be.
  static ITypeLib* Program();
  // The type of an interface's vtable, which the dispatch calls go
  // through; null if the library or the interface is missing. Held by the
  // library: not to be released.
  static ITypeInfo* InterfaceInfo(REFIID iid);
  // The running program's full path.
  static std::wstring ProgramPath();
};

}  // namespace ornavel
