#include "app/SimulatorProgram/TypeLibrary.h"

#include <cstring>
#include <map>
#include <vector>

#include <oleauto.h>

namespace ornavel {

namespace {

struct GuidOrder {
  bool operator()(const GUID& a, const GUID& b) const { return std::memcmp(&a, &b, sizeof a) < 0; }
};

// The interface's own type: a dual interface's library entry describes its
// dispatch side, whose vtable half is the one the calls are made through.
ITypeInfo* VtableInfo(ITypeLib* library, REFIID iid) {
  ITypeInfo* info = nullptr;
  if (FAILED(library->GetTypeInfoOfGuid(iid, &info))) {
    return nullptr;
  }
  TYPEATTR* attributes = nullptr;
  if (FAILED(info->GetTypeAttr(&attributes))) {
    info->Release();
    return nullptr;
  }
  const bool dualDispatch = attributes->typekind == TKIND_DISPATCH && (attributes->wTypeFlags & TYPEFLAG_FDUAL) != 0;
  info->ReleaseTypeAttr(attributes);
  if (!dualDispatch) {
    return info;
  }
  HREFTYPE vtable = 0;
  ITypeInfo* vtableInfo = nullptr;
  if (FAILED(info->GetRefTypeOfImplType(static_cast<UINT>(-1), &vtable)) ||
      FAILED(info->GetRefTypeInfo(vtable, &vtableInfo))) {
    vtableInfo = nullptr;
  }
  info->Release();
  return vtableInfo;
}

}  // namespace

std::wstring TypeLibrary::ProgramPath() {
  std::vector<wchar_t> path(MAX_PATH);
  for (;;) {
    const DWORD length = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
    if (length < path.size()) {
      return std::wstring(path.data(), length);
    }
    path.resize(path.size() * 2);
  }
}

ITypeLib* TypeLibrary::Program() {
  // Loaded once for the program's life, on the thread that serves COM.
  static ITypeLib* const library = [] {
    ITypeLib* loaded = nullptr;
    return SUCCEEDED(LoadTypeLibEx(ProgramPath().c_str(), REGKIND_NONE, &loaded)) ? loaded : nullptr;
  }();
  return library;
}

ITypeInfo* TypeLibrary::InterfaceInfo(REFIID iid) {
  static std::map<GUID, ITypeInfo*, GuidOrder> infos;
  ITypeLib* library = Program();
  if (library == nullptr) {
    return nullptr;
  }
  auto found = infos.find(iid);
  if (found == infos.end()) {
    found = infos.emplace(iid, VtableInfo(library, iid)).first;
  }
  return found->second;
}

}  // namespace ornavel
