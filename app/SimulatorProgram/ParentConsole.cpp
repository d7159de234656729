/*
 * Points stdout and stderr at the parent's console when standard output is not already connected
 * to a file, pipe or console.
 */
#include "app/SimulatorProgram/ParentConsole.h"

#include <cstdio>

#include "ZAV_Platform/Win32/WindowsApi.h"

namespace ornavel {

namespace {

bool Connected(DWORD handle) {
  const HANDLE stream = GetStdHandle(handle);
  // A handle counts as connected only if it is non-null, valid, and of a known file type.
  return stream != nullptr && stream != INVALID_HANDLE_VALUE && GetFileType(stream) != FILE_TYPE_UNKNOWN;
}

}  // namespace

void WriteToParentConsole() {
  // Nothing changes when output already goes somewhere or when there is no parent console to
  // attach to.
  if (Connected(STD_OUTPUT_HANDLE) || !AttachConsole(ATTACH_PARENT_PROCESS)) {
    return;
  }
  (void)std::freopen("CONOUT$", "w", stdout);
  (void)std::freopen("CONOUT$", "w", stderr);
}

}  // namespace ornavel
