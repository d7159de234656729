/*
 * Covers the byte layout of drag messages between lists and the row text they carry. Each message
 * is a 50-byte tag followed by a kind byte. Hovering and drop messages add the point as two 32-bit
 * words, and a drop adds the row text with a closing zero byte. ZAV_Decode refuses anything with a
 * different tag, an unknown kind or a missing part. A row is seven fields, each ended by a line
 * feed.
 */
#include "ZAVLIB/Controls/ZAV_ListDragPayload.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace {

using Payload = ZAV_ListDragPayload;
using Bytes = std::vector<std::uint8_t>;

// Reads an int32 at any byte offset in native byte order; memcpy avoids a misaligned read.
std::int32_t WordAt(const Bytes& bytes, std::size_t at) {
  std::int32_t value = 0;
  std::memcpy(&value, bytes.data() + at, sizeof value);
  return value;
}

TEST(ZAV_ListDragPayloadTest, ADropIsTheTagThenTheKindThenThePointThenTheRowText) {
  const Bytes bytes = Payload::ZAV_Encode(Payload::ZAV_Drop, {-20, 1080}, "a\nb\n");
  // Tag 50, kind 1, two int32 words 8, the text "a\nb\n" 4 and its zero byte 1.
  ASSERT_EQ(bytes.size(), 50u + 1u + 8u + 4u + 1u);
  EXPECT_EQ(std::string(bytes.begin(), bytes.begin() + 50), "ZAV_CListCtrl-6334177C-E872-469E-A5CA-E30665C7BB5A");
  EXPECT_EQ(bytes[50], 3);
  EXPECT_EQ(WordAt(bytes, 51), -20);
  EXPECT_EQ(WordAt(bytes, 55), 1080);
  EXPECT_EQ(std::string(bytes.begin() + 59, bytes.end()), std::string("a\nb\n") + '\0');
  // A hovering message stops after the point, and a cursor-left message stops after the kind byte.
  EXPECT_EQ(Payload::ZAV_Encode(Payload::ZAV_Hovering, {1, 2}).size(), 59u);
  EXPECT_EQ(Payload::ZAV_Encode(Payload::ZAV_CursorLeft).size(), 51u);
}

TEST(ZAV_ListDragPayloadTest, EveryKindReadsBackAsItWasWritten) {
  const struct {
    Payload::ZAV_Kind kind;
    platform::POINT point;
    std::string text;
  } cases[] = {
      {Payload::ZAV_DragEnded, {}, ""},       {Payload::ZAV_CursorLeft, {}, ""},
      {Payload::ZAV_Hovering, {640, -5}, ""}, {Payload::ZAV_Drop, {3, 4}, "WP1\n47.5\n-122.3\n1200\n\n\nfly\n"},
      {Payload::ZAV_Drop, {0, 0}, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.kind));
    // Each kind is encoded and decoded again; kinds that carry no point or text must read back the
    // zero point and empty text they were written with.
    const auto read = Payload::ZAV_Decode(Payload::ZAV_Encode(c.kind, c.point, c.text));
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(read->ZAV_MessageKind, c.kind);
    EXPECT_EQ(read->ZAV_Point, c.point);
    EXPECT_EQ(read->ZAV_Text, c.text);
  }
}

TEST(ZAV_ListDragPayloadTest, ForeignOrBrokenPayloadsAreIgnored) {
  const Bytes hover = Payload::ZAV_Encode(Payload::ZAV_Hovering, {1, 2});
  Bytes otherTag = hover;
  // Byte 20 lies inside the tag, so this copy carries a different tag.
  otherTag[20] = 'X';
  Bytes kind4 = hover;
  kind4[50] = 4;
  const struct {
    const char* name;
    Bytes bytes;
  } cases[] = {
      {"empty", {}},
      {"only the tag", Bytes(hover.begin(), hover.begin() + 50)},
      {"another tag", otherTag},
      {"a kind above 3", kind4},
      {"hovering without its point", Bytes(hover.begin(), hover.end() - 1)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_FALSE(Payload::ZAV_Decode(c.bytes).has_value());
  }
}

TEST(ZAV_ListDragPayloadTest, ARowIsSevenFieldsEachEndedByALineFeed) {
  const Payload::ZAV_Row row{"WP1", "47.5", "-122.3", "1200", "", "", "fly"};
  EXPECT_EQ(Payload::ZAV_RowText(row), "WP1\n47.5\n-122.3\n1200\n\n\nfly\n");
  EXPECT_EQ(Payload::ZAV_ReadRow(Payload::ZAV_RowText(row)), row);
  // A line feed inside a column would shift every field after it.
  const Payload::ZAV_Row split{"two\nlines", "", "", "", "", "", ""};
  // RowText writes a line feed inside a field as a space, since ReadRow would otherwise find eight
  // fields and refuse the row.
  EXPECT_EQ(Payload::ZAV_ReadRow(Payload::ZAV_RowText(split))->at(0), "two lines");

  // Refused: empty text, six fields, a seventh field without its line feed, eight fields, and text
  // after the seventh.
  const char* refused[] = {"", "a\nb\nc\nd\ne\nf\n", "a\nb\nc\nd\ne\nf\ng", "a\nb\nc\nd\ne\nf\ng\nh\n",
                           "a\nb\nc\nd\ne\nf\ng\nextra"};
  for (const char* text : refused) {
    SCOPED_TRACE(text);
    EXPECT_FALSE(Payload::ZAV_ReadRow(text).has_value());
  }
}

}  // namespace
