/*
 * Packs and unpacks the drag payloads with memcpy, so no alignment or struct layout is assumed. It
 * also turns a seven-column row into line-fed text and back.
 */
#include "ZAVLIB/Controls/ZAV_ListDragPayload.h"

#include <algorithm>
#include <cstring>

namespace {

constexpr std::size_t kPointBytes = 2 * sizeof(std::int32_t);

void Append(std::vector<std::uint8_t>& bytes, std::int32_t value) {
  std::uint8_t word[sizeof value];
  std::memcpy(word, &value, sizeof value);
  bytes.insert(bytes.end(), word, word + sizeof value);
}

std::int32_t ReadWord(std::span<const std::uint8_t> bytes, std::size_t at) {
  std::int32_t value = 0;
  std::memcpy(&value, bytes.data() + at, sizeof value);
  return value;
}

}  // namespace

std::vector<std::uint8_t> ZAV_ListDragPayload::ZAV_Encode(ZAV_Kind kind, platform::POINT point, std::string_view text) {
  // A hovering payload is 59 bytes: 50 of tag, 1 of kind and 8 of point. A drop with text "abc"
  // adds four more bytes for the text and its zero.
  std::vector<std::uint8_t> bytes(ZAV_Tag.begin(), ZAV_Tag.end());
  bytes.push_back(kind);
  if (kind == ZAV_Hovering || kind == ZAV_Drop) {
    Append(bytes, point.x);
    Append(bytes, point.y);
  }
  if (kind == ZAV_Drop) {
    bytes.insert(bytes.end(), text.begin(), text.end());
    bytes.push_back(0);
  }
  return bytes;
}

std::optional<ZAV_ListDragPayload::ZAV_Message> ZAV_ListDragPayload::ZAV_Decode(std::span<const std::uint8_t> payload) {
  // Checked before any byte past the tag is read; the kind byte at index 50 lies inside these 51
  // bytes.
  if (payload.size() < ZAV_DataOffset || !std::equal(ZAV_Tag.begin(), ZAV_Tag.end(), payload.begin())) {
    return std::nullopt;
  }
  const std::uint8_t kind = payload[ZAV_KindOffset];
  if (kind > ZAV_Drop) {
    return std::nullopt;
  }
  ZAV_Message message;
  message.ZAV_MessageKind = static_cast<ZAV_Kind>(kind);
  if (kind == ZAV_Hovering || kind == ZAV_Drop) {
    if (payload.size() < ZAV_DataOffset + kPointBytes) {
      return std::nullopt;
    }
    message.ZAV_Point = {ReadWord(payload, ZAV_DataOffset), ReadWord(payload, ZAV_DataOffset + sizeof(std::int32_t))};
  }
  if (kind == ZAV_Drop) {
    const auto text = payload.subspan(ZAV_DataOffset + kPointBytes);
    // The text ends at the first zero or, when there is none, at the end of the payload.
    const auto end = std::find(text.begin(), text.end(), std::uint8_t{0});
    message.ZAV_Text.assign(text.begin(), end);
  }
  return message;
}

std::string ZAV_ListDragPayload::ZAV_RowText(const ZAV_Row& row) {
  std::string text;
  for (const std::string& column : row) {
    std::string field = column;
    std::replace(field.begin(), field.end(), '\n', ' ');
    text += field;
    text += '\n';
  }
  return text;
}

std::optional<ZAV_ListDragPayload::ZAV_Row> ZAV_ListDragPayload::ZAV_ReadRow(std::string_view text) {
  ZAV_Row row;
  std::size_t at = 0;
  // Seven line feeds alone read as seven empty columns; a missing line feed gives nothing.
  for (std::string& field : row) {
    const std::size_t end = text.find('\n', at);
    if (end == std::string_view::npos) {
      return std::nullopt;
    }
    field = std::string(text.substr(at, end - at));
    at = end + 1;
  }
  // Anything after the seventh line feed rejects the row.
  if (at != text.size()) {
    return std::nullopt;
  }
  return row;
}
