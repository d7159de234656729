#pragma once
// What one list sends another while a row is dragged between them:
//   bytes 0 … 49  the tag (its 50 characters; the kind byte takes the place
//                 of its terminating zero)
//   byte 50       the kind
//   then          kind 0 drag ended, 1 cursor left: nothing;
//                 kind 2 hovering: screen x, y (32-bit each, host order);
//                 kind 3 drop: screen x, y, then the row's text and a zero.
// The row's text is its seven column texts, each followed by a line feed.

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "ZAV_Platform/Core/Types.h"

class ZAV_ListDragPayload {
 public:
  static constexpr std::string_view ZAV_Tag = "ZAV_CListCtrl-6334177C-E872-469E-A5CA-E30665C7BB5A";
  static constexpr std::size_t ZAV_KindOffset = 50;
  static constexpr std::size_t ZAV_DataOffset = ZAV_KindOffset + 1;
  static constexpr std::size_t ZAV_Columns = 7;
  static_assert(ZAV_Tag.size() == ZAV_KindOffset);

  enum ZAV_Kind : std::uint8_t { ZAV_DragEnded = 0, ZAV_CursorLeft = 1, ZAV_Hovering = 2, ZAV_Drop = 3 };
  using ZAV_Row = std::array<std::string, ZAV_Columns>;

  struct ZAV_Message {
    ZAV_Kind ZAV_MessageKind = ZAV_DragEnded;
    platform::POINT ZAV_Point;  // hovering and drop
    std::string ZAV_Text;       // drop
  };

  static std::vector<std::uint8_t> ZAV_Encode(ZAV_Kind kind, platform::POINT point = {}, std::string_view text = {});
  // Nothing for a payload shorter than the tag, with another tag, of a kind
  // above 3, or too short for its kind's point.
  static std::optional<ZAV_Message> ZAV_Decode(std::span<const std::uint8_t> payload);

  // Line feeds inside a column would split it; they are sent as spaces.
  static std::string ZAV_RowText(const ZAV_Row& row);
  // Exactly seven fields, each ended by a line feed, or nothing.
  static std::optional<ZAV_Row> ZAV_ReadRow(std::string_view text);
};
