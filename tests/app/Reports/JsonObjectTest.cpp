/*
 * Checks JsonObject's text form. Members come out in the order added, indented two spaces per
 * level, with nested objects and lists, and empty ones written as {} and []. NaN and infinity are
 * written as null, whole numbers have no decimals, and quotes, backslashes, newlines, tabs and
 * other control characters are escaped.
 */
#include "app/Reports/JsonObject.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

namespace ornavel {
namespace {

TEST(JsonObjectTest, WritesMembersInOrderNestedAndEscaped) {
  JsonObject first;
  // Each adder returns the object, so calls chain; the first item carries a quote, a backslash and
  // a newline to be escaped.
  first.Text("figure", "rate of climb \"at\" 150 kt\\\n").Number("measured", 947.25);
  std::vector<JsonObject> items;
  items.push_back(first);
  items.push_back(JsonObject());
  JsonObject inner;
  inner.Flag("met", false);
  JsonObject summary;
  summary.Text("command", "performance")
      .Number("whole", 1000)
      .Number("none", std::numeric_limits<double>::quiet_NaN())
      .Number("far", -std::numeric_limits<double>::infinity())
      .Text("control", std::string("a\x01") + "b\t")
      .Object("inner", inner)
      .List("figures", items)
      .List("empty", {});
  EXPECT_EQ(summary.ToString(),
            "{\n"
            "  \"command\": \"performance\",\n"
            "  \"whole\": 1000,\n"
            "  \"none\": null,\n"
            "  \"far\": null,\n"
            "  \"control\": \"a\\u0001b\\t\",\n"
            "  \"inner\": {\n"
            "    \"met\": false\n"
            "  },\n"
            "  \"figures\": [\n"
            "    {\n"
            "      \"figure\": \"rate of climb \\\"at\\\" 150 kt\\\\\\n\",\n"
            "      \"measured\": 947.25\n"
            "    },\n"
            "    {}\n"
            "  ],\n"
            "  \"empty\": []\n"
            "}\n");
}

}  // namespace
}  // namespace ornavel
