#pragma once
// <windows.h> for the Win32 edge. Include it after every platform header: its
// macros (WM_*, RGB, PostMessage and the like) would rewrite the platform's
// own names of the same spelling. The function-like names it redefines are
// taken back here, so the edge names the real calls by their A or W forms.

#ifndef NOMINMAX
#define NOMINMAX
#endif
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>

#undef CreateWindow
#undef DispatchMessage
#undef GetMessage
#undef GetWindowText
#undef MessageBox
#undef PeekMessage
#undef PostMessage
#undef RGB
#undef GetRValue
#undef GetGValue
#undef GetBValue
#undef MAKELPARAM
