#pragma once
// Loads a bitmap dump back into a device context, in place of the screen.
// Only files of exactly the layout ZAV_WriteBitmapFile writes, with the
// expected width and height, are accepted; anything else is refused before
// a single pixel is set.

namespace platform {
class CDC;
}

bool ZAV_ReadBitmapFile(int expectedWidth, int expectedHeight, platform::CDC* pCDC, const char* fileName);
