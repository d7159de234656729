/*
 * Registers and unregisters this program as the current user's local COM server for the
 * ApplicationGE class, and registers its embedded type library. Register writes two
 * HKEY_CURRENT_USER keys and checks whether HKEY_CLASSES_ROOT resolves to that registration,
 * warning when it does not; it then registers the type library for the user. Unregister removes
 * the type library registration first and then the class key tree. Progress messages go to out and
 * failures go to err, with false returned at the first hard failure.
 */
#include "app/SimulatorProgram/ServerRegistration.h"

#include "ZAV_Platform/Win32/WindowsApi.h"

#include <oleauto.h>

#include <cstdio>
#include <string>
#include <utility>

#include "ApplicationGE.h"
#include "app/SimulatorProgram/TypeLibrary.h"

// The user's own registration of a type library; MinGW's headers leave them out.
extern "C" HRESULT WINAPI RegisterTypeLibForUser(ITypeLib* library, OLECHAR* fullPath, OLECHAR* helpFolder);
extern "C" HRESULT WINAPI UnRegisterTypeLibForUser(REFGUID library, WORD major, WORD minor, LCID locale,
                                                   SYSKIND system);

namespace ornavel {

namespace {

// Converts to UTF-8 in two calls, one to size the buffer and one to fill it; empty text gives size
// 0 and an empty string.
std::string Narrow(const std::wstring& text) {
  const int size =
      WideCharToMultiByte(CP_UTF8, 0, text.c_str(), static_cast<int>(text.size()), nullptr, 0, nullptr, nullptr);
  std::string narrow(static_cast<std::size_t>(size), '\0');
  WideCharToMultiByte(CP_UTF8, 0, text.c_str(), static_cast<int>(text.size()), narrow.data(), size, nullptr, nullptr);
  return narrow;
}

std::wstring GuidText(REFGUID guid) {
  // Forty wide characters hold the braced GUID text with its terminator.
  wchar_t text[40] = {};
  StringFromGUID2(guid, text, 40);
  return text;
}

std::string HresultText(HRESULT hr) {
  char text[16];
  // Prints the HRESULT as eight uppercase hex digits.
  std::snprintf(text, sizeof text, "0x%08lX", static_cast<unsigned long>(hr));
  return text;
}

// The class key sits under the user's Software\Classes, which is where Register writes and
// Unregister deletes.
std::wstring ClassKey() { return L"Software\\Classes\\CLSID\\" + GuidText(__uuidof(ApplicationGE)); }

// The key's default value.
LSTATUS SetDefault(HKEY parent, const std::wstring& subKey, const std::wstring& value) {
  HKEY key = nullptr;
  LSTATUS status =
      RegCreateKeyExW(parent, subKey.c_str(), 0, nullptr, REG_OPTION_NON_VOLATILE, KEY_WRITE, nullptr, &key, nullptr);
  if (status != ERROR_SUCCESS) {
    return status;
  }
  status = RegSetValueExW(key, nullptr, 0, REG_SZ, reinterpret_cast<const BYTE*>(value.c_str()),
                          static_cast<DWORD>((value.size() + 1) * sizeof(wchar_t)));
  // The key is closed whether or not the write succeeded.
  RegCloseKey(key);
  return status;
}

// The class's server as COM will find it, through HKEY_CLASSES_ROOT; empty when there is none.
std::wstring ServerSeenByCom() {
  const std::wstring key = L"CLSID\\" + GuidText(__uuidof(ApplicationGE)) + L"\\LocalServer32";
  wchar_t value[MAX_PATH * 2] = {};
  // One wide character is kept spare so that the text read stays terminated.
  DWORD size = sizeof value - sizeof(wchar_t);
  // Any read failure, including a missing key, gives the empty result.
  if (RegGetValueW(HKEY_CLASSES_ROOT, key.c_str(), nullptr, RRF_RT_REG_SZ, nullptr, value, &size) != ERROR_SUCCESS) {
    return {};
  }
  return value;
}

std::string LibraryText(const TLIBATTR& attributes) {
  return "OrnavelSimulatorLib " + std::to_string(attributes.wMajorVerNum) + "." +
         std::to_string(attributes.wMinorVerNum) + " " + Narrow(GuidText(attributes.guid));
}

}  // namespace

bool ServerRegistration::Register(const std::wstring& programPath, std::ostream& out, std::ostream& err) {
  // The path is quoted so that spaces in it do not split the server's command line.
  const std::wstring server = L"\"" + programPath + L"\"";
  // The class's name is written first and LocalServer32 second; the first failure returns false
  // and leaves any key already written in place.
  for (const auto& [subKey, value] : {std::pair{ClassKey(), std::wstring(L"Ornavel simulator (ApplicationGE)")},
                                      std::pair{ClassKey() + L"\\LocalServer32", server}}) {
    if (const LSTATUS status = SetDefault(HKEY_CURRENT_USER, subKey, value); status != ERROR_SUCCESS) {
      err << "ornavel-sim: can't write HKEY_CURRENT_USER\\" << Narrow(subKey) << " (error " << status << ")\n";
      return false;
    }
  }
  out << "Registered HKEY_CURRENT_USER\\" << Narrow(ClassKey()) << "\\LocalServer32 = " << Narrow(server) << "\n";
  // Windows merges the user's classes into HKEY_CLASSES_ROOT; Wine's holds the machine's alone.
  if (const std::wstring seen = ServerSeenByCom(); seen != server) {
    out << "Note: COM here finds " << (seen.empty() ? std::string("no server") : Narrow(seen))
        << " for the class, not this registration, so it will not start ornavel-sim for a client: "
           "start it first (clients reach it while it runs)\n";
  }

  // By this point the class keys are already written, so a missing type library leaves them
  // registered while Register reports failure.
  ITypeLib* library = TypeLibrary::Program();
  if (library == nullptr) {
    err << "ornavel-sim: no type library in " << Narrow(programPath) << "\n";
    return false;
  }
  // A copy is taken because RegisterTypeLibForUser takes a non-const OLECHAR pointer.
  std::wstring path = programPath;
  if (const HRESULT hr = RegisterTypeLibForUser(library, path.data(), nullptr); FAILED(hr)) {
    err << "ornavel-sim: can't register the type library (" << HresultText(hr) << ")\n";
    return false;
  }
  TLIBATTR* attributes = nullptr;
  // The attributes serve only the message, so failing to read them does not fail the registration.
  if (SUCCEEDED(library->GetLibAttr(&attributes))) {
    out << "Registered the type library " << LibraryText(*attributes) << " and its interfaces for this user\n";
    library->ReleaseTLibAttr(attributes);
  }
  return true;
}

bool ServerRegistration::Unregister(std::ostream& out, std::ostream& err) {
  ITypeLib* library = TypeLibrary::Program();
  TLIBATTR* attributes = nullptr;
  // The library's identity (GUID, version, locale, system kind) is required to say which
  // registration to remove.
  if (library == nullptr || FAILED(library->GetLibAttr(&attributes))) {
    err << "ornavel-sim: no type library in the program to say which one to remove\n";
    return false;
  }
  const HRESULT hr = UnRegisterTypeLibForUser(attributes->guid, attributes->wMajorVerNum, attributes->wMinorVerNum,
                                              attributes->lcid, attributes->syskind);
  // A failed type library removal is reported as nothing to remove and does not stop the class key
  // removal.
  out << (SUCCEEDED(hr) ? "Removed the type library " : "No type library to remove: ") << LibraryText(*attributes)
      << "\n";
  library->ReleaseTLibAttr(attributes);

  // RegDeleteTreeW removes the key and all its subkeys; a missing key is reported but still counts
  // as success.
  const LSTATUS status = RegDeleteTreeW(HKEY_CURRENT_USER, ClassKey().c_str());
  if (status == ERROR_FILE_NOT_FOUND) {
    out << "No HKEY_CURRENT_USER\\" << Narrow(ClassKey()) << " to remove\n";
  } else if (status != ERROR_SUCCESS) {
    err << "ornavel-sim: can't remove HKEY_CURRENT_USER\\" << Narrow(ClassKey()) << " (error " << status << ")\n";
    return false;
  } else {
    out << "Removed HKEY_CURRENT_USER\\" << Narrow(ClassKey()) << "\n";
  }
  return true;
}

}  // namespace ornavel
