/*
 * Builds a JSON object member by member and writes it out in insertion order. Each setter appends
 * one Member, and scalars are turned into their JSON text at once. A nested object is kept as a
 * one-element vector flagged isObject, and a list as a vector flagged isList, so Write can recurse
 * through both with growing indentation. Setters return the object itself so calls can be chained.
 */
#include "app/Reports/JsonObject.h"

#include <cmath>
#include <cstdio>
#include <utility>

namespace ornavel {

namespace {

std::string Quoted(std::string_view text) {
  std::string quoted = "\"";
  for (const char c : text) {
    switch (c) {
      case '"':
        quoted += "\\\"";
        break;
      case '\\':
        quoted += "\\\\";
        break;
      case '\n':
        quoted += "\\n";
        break;
      case '\t':
        quoted += "\\t";
        break;
      default:
        if (static_cast<unsigned char>(c) < 0x20) {
          char escaped[8];
          std::snprintf(escaped, sizeof escaped, "\\u%04x", static_cast<unsigned>(c));
          quoted += escaped;
        } else {
          quoted += c;
        }
    }
  }
  return quoted + "\"";
}

}  // namespace

JsonObject& JsonObject::Text(std::string_view key, std::string_view value) {
  members_.push_back({std::string(key), Quoted(value), {}, false, false});
  return *this;
}

JsonObject& JsonObject::Number(std::string_view key, double value) {
  char text[40] = "null";
  // %.10g keeps ten significant digits, so 0.1 + 0.2 prints as 0.3. Infinities and NaN keep the
  // initial null.
  if (std::isfinite(value)) std::snprintf(text, sizeof text, "%.10g", value);
  members_.push_back({std::string(key), text, {}, false, false});
  return *this;
}

JsonObject& JsonObject::Flag(std::string_view key, bool value) {
  members_.push_back({std::string(key), value ? "true" : "false", {}, false, false});
  return *this;
}

JsonObject& JsonObject::Object(std::string_view key, JsonObject value) {
  std::vector<JsonObject> objects;
  objects.push_back(std::move(value));
  members_.push_back({std::string(key), {}, std::move(objects), true, false});
  return *this;
}

JsonObject& JsonObject::List(std::string_view key, std::vector<JsonObject> items) {
  members_.push_back({std::string(key), {}, std::move(items), false, true});
  return *this;
}

std::string JsonObject::ToString() const {
  std::string text;
  Write(text, 0);
  return text + "\n";
}

void JsonObject::Write(std::string& text, int indent) const {
  // An object with no members is written inline as {}.
  if (members_.empty()) {
    text += "{}";
    return;
  }
  const std::string inner(static_cast<std::size_t>(indent + 2), ' ');
  text += "{\n";
  for (std::size_t n = 0; n < members_.size(); ++n) {
    const Member& member = members_[n];
    text += inner + Quoted(member.key) + ": ";
    if (member.isObject) {
      // An object member's braces start on the key's line, and its closing brace aligns with the
      // key at indent + 2.
      member.objects.front().Write(text, indent + 2);
    } else if (member.isList) {
      if (member.objects.empty()) {
        text += "[]";
      } else {
        text += "[\n";
        for (std::size_t i = 0; i < member.objects.size(); ++i) {
          text += inner + "  ";
          // List items sit two spaces deeper than the key, so their members and closing braces use
          // indent + 4.
          member.objects[i].Write(text, indent + 4);
          text += i + 1 < member.objects.size() ? ",\n" : "\n";
        }
        text += inner + "]";
      }
    } else {
      text += member.scalar;
    }
    // The last member gets no comma, as JSON requires.
    text += n + 1 < members_.size() ? ",\n" : "\n";
  }
  text += std::string(static_cast<std::size_t>(indent), ' ') + "}";
}

}  // namespace ornavel
