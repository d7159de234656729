#pragma once
// Bitmap dumps of captured screen areas, for inspecting and replaying a
// reading. Each file is a 24-bit bottom-up bitmap (54 header bytes, rows
// padded to 4 bytes) named "%08i_%s.bmp" after a process-wide counter and a
// label, in the dump folder.
//
// The folder may be shared (/tmp), where another user could make it first or
// plant links named like the next dump: a dump never follows a link, never
// writes into a file it did not make, and goes only into a folder of the
// user's own that no one else may write to (made 0700 when missing). Any
// other folder is refused with one message on stderr; the dumps are
// skipped and the flight goes on.

#include <cstdint>
#include <string>

#include "ZAVLIB/ZAV_Array.h"
#include "ZAVLIB/ZAV_PixelTriple.h"

namespace platform {
class CDC;
}

// "C:\temp\Ornavel\" on Windows, /tmp/Ornavel/ elsewhere. Settable for tests.
std::string& ZAV_BitmapDumpFolder();

// "%08i_%s.bmp" of the counter and the label (none: empty).
std::string ZAV_BitmapFileName(std::int32_t fileN, const char* label);

// Pixel bytes of a 24-bit image of that size: rows padded to 4 bytes.
std::int64_t ZAV_BitmapImageSize(std::int64_t extentX, std::int64_t extentY);

// Reads extentX x extentY pixels of the context (bottom row first) and writes them.
bool ZAV_WriteBitmapFile(const platform::CDC* pCDC, int extentX, int extentY, const char* label);

// Writes pixel triples (bottom row first, each row left to right). False if
// the folder is refused or the file cannot be made or written; a beep marks
// every file written.
bool ZAV_WriteBitmapFile(int extentX, int extentY, const ZAV_Array<ZAV_PixelTriple>& pThePixels, const char* label);
