#include "ZAV_MatchCharacters/ZAV_MatchCharacters.h"

#include <bit>
#include <cstring>

#include "ZAVLIB/ZAV_Check.h"
#include "ZAV_MatchCharacters/ZAV_ProgramResource.h"

namespace {

static_assert(std::endian::native == std::endian::little, "the template resource is read in place as little-endian");

std::uint32_t ReadUInt32(std::span<const unsigned char> bytes, std::size_t offset) {
  std::uint32_t value = 0;
  std::memcpy(&value, bytes.data() + offset, sizeof value);
  return value;
}

double ReadDouble(std::span<const unsigned char> bytes, std::size_t offset) {
  double value = 0;
  std::memcpy(&value, bytes.data() + offset, sizeof value);
  return value;
}

template <typename T>
void Append(std::vector<unsigned char>& bytes, T value) {
  unsigned char raw[sizeof value];
  std::memcpy(raw, &value, sizeof value);
  bytes.insert(bytes.end(), raw, raw + sizeof value);
}

}  // namespace

void ZAV_MatchCharacters::ZAV_LoadBitmaps() {
  const std::span<const unsigned char> resource = ZAV_FindResource(ZAV_ResourceID, ZAV_ResourceType);
  if (resource.empty()) {
    return;
  }
  ZAV_LoadBitmaps(resource);
}

void ZAV_MatchCharacters::ZAV_LoadBitmaps(std::span<const unsigned char> resource) {
  ZAV_CHECK(resource.size() >= 8);
  const std::uint32_t nPixels = ReadUInt32(resource, 0);
  const std::uint32_t nAnswers = ReadUInt32(resource, 4);
  ZAV_CHECK(nPixels < 0x10000 && nAnswers < 0x100);
  const std::size_t recordBytes = 4 + 8 * static_cast<std::size_t>(nPixels);
  ZAV_CHECK(resource.size() == 8 + nAnswers * recordBytes);
  ZAV_Allocate(static_cast<int>(nPixels), static_cast<int>(nAnswers));
  std::size_t offset = 8;
  for (int a = 0; a < ZAV_NAnswers; ++a) {
    ZAV_Template& answer = pZAV_MatchCharacters_Bitmaps[a];
    answer.NSamples = ReadUInt32(resource, offset);
    offset += 4;
    for (int i = 0; i < ZAV_NPixels; ++i) {
      answer.pSumOfBrightnesses[i] = ReadDouble(resource, offset);
      offset += 8;
    }
  }
}

void ZAV_MatchCharacters::ZAV_Allocate(int nPixels, int nAnswers) {
  ZAV_CHECK(!ZAV_Allocated);
  ZAV_CHECK(nPixels >= 0 && nAnswers >= 0);
  ZAV_NPixels = nPixels;
  ZAV_NAnswers = nAnswers;
  ZAV_Allocated = true;
  pZAV_TotalSquareErrors.ZAV_Allocate(nAnswers);
  pZAV_MatchCharacters_Bitmaps.ZAV_Allocate(nAnswers);
  for (int a = 0; a < nAnswers; ++a) {
    pZAV_TotalSquareErrors[a] = 0.0;
    ZAV_Template& answer = pZAV_MatchCharacters_Bitmaps[a];
    answer.NSamples = 0;
    answer.pSumOfBrightnesses.ZAV_Allocate(nPixels);
    for (int i = 0; i < nPixels; ++i) {
      answer.pSumOfBrightnesses[i] = 0.0;
    }
  }
}

void ZAV_MatchCharacters::ZAV_Match(const ZAV_Array<double>& target) {
  ZAV_MaxTotalSquareError = 0.0;
  for (int a = 0; a < ZAV_NAnswers; ++a) {
    const ZAV_Template& answer = pZAV_MatchCharacters_Bitmaps[a];
    const double nSamples = answer.NSamples;
    double error = 0.0;
    for (int i = 0; i < ZAV_NPixels; ++i) {
      // Every element access is checked: a short image ends the program.
      const double difference = answer.pSumOfBrightnesses[i] / nSamples - target[i];
      error += difference * difference;
    }
    pZAV_TotalSquareErrors[a] = error;
    if (error > ZAV_MaxTotalSquareError) {
      ZAV_MaxTotalSquareError = error;
    }
  }
}

double ZAV_MatchCharacters::ZAV_GetScore(int answerN) const {
  return 1.0 - ZAV_GetTotalSquareError(answerN) / ZAV_MaxTotalSquareError;
}

double ZAV_MatchCharacters::ZAV_GetTotalSquareError(int answerN) const {
  ZAV_CHECK(answerN >= 0 && answerN < ZAV_NAnswers);
  return pZAV_TotalSquareErrors[answerN];
}

const ZAV_MatchCharacters::ZAV_Template& ZAV_MatchCharacters::ZAV_GetTemplate(int answerN) const {
  ZAV_CHECK(answerN >= 0 && answerN < ZAV_NAnswers);
  return pZAV_MatchCharacters_Bitmaps[answerN];
}

ZAV_MatchCharacters::ZAV_Template& ZAV_MatchCharacters::ZAV_GetTemplate(int answerN) {
  ZAV_CHECK(answerN >= 0 && answerN < ZAV_NAnswers);
  return pZAV_MatchCharacters_Bitmaps[answerN];
}

std::vector<unsigned char> ZAV_MatchCharacters::ZAV_Serialise() const {
  std::vector<unsigned char> bytes;
  bytes.reserve(8 + static_cast<std::size_t>(ZAV_NAnswers) * (4 + 8 * static_cast<std::size_t>(ZAV_NPixels)));
  Append(bytes, static_cast<std::uint32_t>(ZAV_NPixels));
  Append(bytes, static_cast<std::uint32_t>(ZAV_NAnswers));
  for (int a = 0; a < ZAV_NAnswers; ++a) {
    const ZAV_Template& answer = pZAV_MatchCharacters_Bitmaps[a];
    Append(bytes, answer.NSamples);
    for (int i = 0; i < ZAV_NPixels; ++i) {
      Append(bytes, answer.pSumOfBrightnesses[i]);
    }
  }
  return bytes;
}
