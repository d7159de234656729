#pragma once
// A JSON object built member by member, for `--summary-json FILE`: texts,
// numbers, flags, objects and lists of objects, written in the order added.
// Numbers that are not finite are written as null, which JSON has room for.

#include <string>
#include <string_view>
#include <vector>

namespace ornavel {

class JsonObject {
 public:
  JsonObject& Text(std::string_view key, std::string_view value);
  JsonObject& Number(std::string_view key, double value);
  JsonObject& Flag(std::string_view key, bool value);
  JsonObject& Object(std::string_view key, JsonObject value);
  JsonObject& List(std::string_view key, std::vector<JsonObject> items);

  // Indented two spaces a level, ending in a new line.
  std::string ToString() const;

 private:
  struct Member {
    std::string key;
    std::string scalar;  // a text already quoted, a number, true, false or null
    std::vector<JsonObject> objects;
    bool isObject = false;
    bool isList = false;
  };

  void Write(std::string& text, int indent) const;

  std::vector<Member> members_;
};

}  // namespace ornavel
