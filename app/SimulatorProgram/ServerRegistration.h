#pragma once
// This program as the user's automation server for Google Earth's
// application class (HKEY_CURRENT_USER\Software\Classes, so no
// administrator is needed): the class's LocalServer32 and the type library,
// whose registration also lets COM marshal the dual interfaces. Each says
// on out what it did and on err why it could not.

#include <ostream>
#include <string>

namespace ornavel {

class ServerRegistration {
 public:
  static bool Register(const std::wstring& programPath, std::ostream& out, std::ostream& err);
  // Removing what is not there is no failure.
  static bool Unregister(std::ostream& out, std::ostream& err);
};

}  // namespace ornavel
