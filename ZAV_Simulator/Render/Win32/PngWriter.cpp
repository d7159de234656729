/*
 * Writes a bitmap as a PNG with the Windows Imaging Component. The pixels are packed into one BGR
 * byte buffer and encoded into a memory stream, and the stream's bytes are then written to a file
 * opened through the C library. COM and encoder failures give a plain message, while file failures
 * carry the C library's errno text.
 */
#include "ZAV_Simulator/Render/PngWriter.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "ZAV_Platform/Win32/WindowsApi.h"

#include <wincodec.h>

namespace simulator {

namespace {

// Holds one reference of a COM object.
template <class T>
struct Held {
  T* p = nullptr;
  ~Held() {
    if (p != nullptr) p->Release();
  }
};

// Converts UTF-8 to UTF-16 in two passes: the first gives the length including the terminator,
// which is then cut off. For "a.png" the length is 6 and the result is 5 characters, and a failed
// conversion leaves an empty string.
std::wstring Wide(const std::string& text) {
  const int length = ::MultiByteToWideChar(CP_UTF8, 0, text.c_str(), -1, nullptr, 0);
  std::wstring wide(static_cast<std::size_t>(length > 0 ? length : 1), L'\0');
  ::MultiByteToWideChar(CP_UTF8, 0, text.c_str(), -1, wide.data(), length);
  wide.resize(wide.size() - 1);
  return wide;
}

}  // namespace

// Windows' own imaging component encodes the file.
bool PngWriter::Write(const platform::Bitmap& bitmap, const std::string& path, std::string* error) {
  auto fail = [error](const std::string& message) {
    if (error != nullptr) *error = message;
    return false;
  };
  if (bitmap.Width() < 1 || bitmap.Height() < 1) {
    return fail("empty picture");
  }
  // COM may already be set up on this thread, in either model; either serves.
  const HRESULT started = ::CoInitializeEx(nullptr, COINIT_MULTITHREADED);
  // Ending is declared before the COM holders, so it is destroyed after them and every reference
  // is released before COM is closed. S_FALSE still needs its CoUninitialize, while a failure
  // needs none.
  struct Ending {
    bool end;
    ~Ending() {
      if (end) ::CoUninitialize();
    }
  } ending{SUCCEEDED(started)};

  const auto width = static_cast<UINT>(bitmap.Width());
  const auto height = static_cast<UINT>(bitmap.Height());
  std::vector<BYTE> pixels(static_cast<std::size_t>(width) * height * 3);
  for (int y = 0; y < bitmap.Height(); ++y) {
    for (int x = 0; x < bitmap.Width(); ++x) {
      const platform::COLORREF c = bitmap.GetPixel(x, y);
      const std::size_t i = (static_cast<std::size_t>(y) * width + static_cast<std::size_t>(x)) * 3;
      // Bits 16 to 23 come first, then 8 to 15, then 0 to 7, and rows are packed without padding
      // at width times three bytes.
      pixels[i] = static_cast<BYTE>((c >> 16) & 0xFF);  // 24bppBGR
      pixels[i + 1] = static_cast<BYTE>((c >> 8) & 0xFF);
      pixels[i + 2] = static_cast<BYTE>(c & 0xFF);
    }
  }

  // The file is the C library's, as on Linux, so a file that cannot be written says why the same way.
  std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(::_wfopen(Wide(path).c_str(), L"wb"), &std::fclose);
  if (!file) {
    return fail("cannot write " + path + ": " + std::strerror(errno));
  }
  Held<IWICImagingFactory> factory;
  Held<IStream> memory;
  Held<IWICBitmapEncoder> encoder;
  Held<IWICBitmapFrameEncode> frame;
  if (FAILED(::CoCreateInstance(CLSID_WICImagingFactory, nullptr, CLSCTX_INPROC_SERVER, IID_PPV_ARGS(&factory.p)))) {
    return fail("no imaging component to write " + path);
  }
  // Encoded in memory, then written out.
  WICPixelFormatGUID format = GUID_WICPixelFormat24bppBGR;
  // Each step runs only if the one before it succeeded. SetPixelFormat may answer with another
  // format, so the format is checked before the buffer is handed over with a stride of width times
  // three.
  const bool encoded =
      SUCCEEDED(::CreateStreamOnHGlobal(nullptr, TRUE, &memory.p)) &&
      SUCCEEDED(factory.p->CreateEncoder(GUID_ContainerFormatPng, nullptr, &encoder.p)) &&
      SUCCEEDED(encoder.p->Initialize(memory.p, WICBitmapEncoderNoCache)) &&
      SUCCEEDED(encoder.p->CreateNewFrame(&frame.p, nullptr)) && SUCCEEDED(frame.p->Initialize(nullptr)) &&
      SUCCEEDED(frame.p->SetSize(width, height)) && SUCCEEDED(frame.p->SetPixelFormat(&format)) &&
      format == GUID_WICPixelFormat24bppBGR &&
      SUCCEEDED(frame.p->WritePixels(height, width * 3, static_cast<UINT>(pixels.size()), pixels.data())) &&
      SUCCEEDED(frame.p->Commit()) && SUCCEEDED(encoder.p->Commit());
  HGLOBAL bytes = nullptr;
  STATSTG stored{};
  if (!encoded || FAILED(::GetHGlobalFromStream(memory.p, &bytes)) ||
      FAILED(memory.p->Stat(&stored, STATFLAG_NONAME))) {
    return fail("cannot write " + path);
  }
  // The size comes from the stream rather than the memory block, which can be larger than what the
  // encoder wrote.
  const auto size = static_cast<std::size_t>(stored.cbSize.QuadPart);
  const void* data = ::GlobalLock(bytes);
  const bool complete = data != nullptr && std::fwrite(data, 1, size, file.get()) == size;
  ::GlobalUnlock(bytes);
  // The holder drops fclose's result, so flushing here is where a failed write of buffered bytes
  // shows.
  if (!complete || std::fflush(file.get()) != 0) {
    return fail("cannot write " + path + ": " + std::strerror(errno));
  }
  return true;
}

}  // namespace simulator
