#pragma once
// The printf dialect a function's format is checked against. MinGW's C
// library prints as the standard has it (__USE_MINGW_ANSI_STDIO: %zu, %lld),
// which GCC calls gnu_printf there; its plain printf is Windows' older one.

#if defined(__MINGW32__)
#define ZAV_PRINTF_FORMAT(formatIndex, firstArgument) __attribute__((format(gnu_printf, formatIndex, firstArgument)))
#else
#define ZAV_PRINTF_FORMAT(formatIndex, firstArgument) __attribute__((format(printf, formatIndex, firstArgument)))
#endif
