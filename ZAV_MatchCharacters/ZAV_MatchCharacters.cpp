/*
 * Keeps per-answer brightness sums and sample counts, filled by ZAV_LoadBitmaps from a resource or
 * by ZAV_Allocate plus ZAV_GetTemplate; ZAV_Serialise writes the same layout back. ZAV_Match turns
 * the sums into means, cached side by side in blocks of kLanes answers and rebuilt only when sums
 * or counts change. It then totals each answer's squared pixel differences against the balanced
 * image. ZAV_GetScore is relative to the largest error of the last ZAV_Match, so it must follow
 * one.
 */
#include "ZAV_MatchCharacters/ZAV_MatchCharacters.h"

#include <bit>
#include <cstring>

#include "ZAVLIB/ZAV_Check.h"
#include "ZAV_MatchCharacters/ZAV_ProgramResource.h"

namespace {

// The memcpy reads below take the bytes in native order, which matches the resource only on
// little-endian machines.
static_assert(std::endian::native == std::endian::little, "the template resource is read in place as little-endian");

std::uint32_t ReadUInt32(std::span<const unsigned char> bytes, std::size_t offset) {
  std::uint32_t value = 0;
  // memcpy allows any alignment of offset; the bounds are the caller's job, checked against the
  // header sizes in ZAV_LoadBitmaps.
  std::memcpy(&value, bytes.data() + offset, sizeof value);
  return value;
}

double ReadDouble(std::span<const unsigned char> bytes, std::size_t offset) {
  double value = 0;
  std::memcpy(&value, bytes.data() + offset, sizeof value);
  return value;
}

// Grows the vector and copies into the new tail: GCC 12 at -O3 reports a
// false overflow on a range insert here.
template <typename T>
void Append(std::vector<unsigned char>& bytes, T value) {
  const std::size_t size = bytes.size();
  bytes.resize(size + sizeof value);
  std::memcpy(bytes.data() + size, &value, sizeof value);
}

}  // namespace

void ZAV_MatchCharacters::ZAV_LoadBitmaps() {
  const std::span<const unsigned char> resource = ZAV_FindResource(ZAV_ResourceID, ZAV_ResourceType);
  // Without a resource nothing is allocated and ZAV_GetNAnswers stays 0.
  if (resource.empty()) {
    return;
  }
  ZAV_LoadBitmaps(resource);
}

void ZAV_MatchCharacters::ZAV_LoadBitmaps(std::span<const unsigned char> resource) {
  ZAV_CHECK(resource.size() >= 8);
  const std::uint32_t nPixels = ReadUInt32(resource, 0);
  const std::uint32_t nAnswers = ReadUInt32(resource, 4);
  // With these limits the largest possible block is about 134 million bytes, so the size product
  // below cannot wrap.
  ZAV_CHECK(nPixels < 0x10000 && nAnswers < 0x100);
  const std::size_t recordBytes = 4 + 8 * static_cast<std::size_t>(nPixels);
  // For 323 pixels and 15 answers a record is 4 + 8 x 323 = 2588 bytes and the block is 8 + 15 x
  // 2588 = 38828 bytes, the size the header gives.
  ZAV_CHECK(resource.size() == 8 + nAnswers * recordBytes);
  // ZAV_Allocate checks that it has not run before, so a second load on the same object is fatal.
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

void ZAV_MatchCharacters::ZAV_RefreshMeans() {
  const std::size_t nPixels = static_cast<std::size_t>(ZAV_NPixels);
  const std::size_t nAnswers = static_cast<std::size_t>(ZAV_NAnswers);
  // The cache is reused only when its sizes match and every count and sum equals the copy taken
  // when the means were made.
  bool same = ZAV_MeansMadeFromSums.size() == nPixels * nAnswers && ZAV_MeansMadeFromSamples.size() == nAnswers;
  for (std::size_t a = 0; same && a < nAnswers; ++a) {
    const ZAV_Template& answer = pZAV_MatchCharacters_Bitmaps[static_cast<int>(a)];
    // Compared as bytes: any change, even to a NaN, makes new means.
    same = answer.NSamples == ZAV_MeansMadeFromSamples[a] &&
           (nPixels == 0 || std::memcmp(answer.pSumOfBrightnesses.ZAV_GetThePointer(),
                                        ZAV_MeansMadeFromSums.data() + a * nPixels, nPixels * sizeof(double)) == 0);
  }
  if (same) {
    return;
  }
  // Answers are padded to whole blocks: 15 answers make one block of 16 lanes, with the spare lane
  // left at zero.
  const std::size_t nBlocks = (nAnswers + kLanes - 1) / kLanes;
  ZAV_Means.assign(nBlocks * nPixels * kLanes, 0.0);
  ZAV_MeansMadeFromSums.resize(nPixels * nAnswers);
  ZAV_MeansMadeFromSamples.resize(nAnswers);
  for (std::size_t a = 0; a < nAnswers; ++a) {
    const ZAV_Template& answer = pZAV_MatchCharacters_Bitmaps[static_cast<int>(a)];
    const double nSamples = answer.NSamples;
    ZAV_MeansMadeFromSamples[a] = answer.NSamples;
    for (std::size_t i = 0; i < nPixels; ++i) {
      const double sum = answer.pSumOfBrightnesses[static_cast<int>(i)];
      ZAV_MeansMadeFromSums[a * nPixels + i] = sum;
      // A mean sits at (block x nPixels + pixel) x kLanes + lane; answer 17, pixel 5 of 323 lands
      // at (323 + 5) x 16 + 1 = 5249.
      ZAV_Means[(a / kLanes * nPixels + i) * kLanes + a % kLanes] = sum / nSamples;
    }
  }
}

void ZAV_MatchCharacters::ZAV_Match(const ZAV_Array<double>& target) {
  // Reset first, so with no answers the maximum reads 0.
  ZAV_MaxTotalSquareError = 0.0;
  if (ZAV_NAnswers == 0) {
    return;
  }
  // A short image ends the program: its last pixel is a checked access.
  if (ZAV_NPixels > 0) {
    static_cast<void>(target[ZAV_NPixels - 1]);
  }
  ZAV_RefreshMeans();
  const double* pixels = target.ZAV_GetThePointer();
  const std::size_t nPixels = static_cast<std::size_t>(ZAV_NPixels);
  // Each answer's error adds its pixels up in pixel order, as one answer at a
  // time would: the same sums to the last bit.
  using Pair = double __attribute__((vector_size(16)));
  constexpr int kPairs = kLanes / 2;
  for (int a0 = 0; a0 < ZAV_NAnswers; a0 += kLanes) {
    const double* means = ZAV_Means.data() + static_cast<std::size_t>(a0 / kLanes) * nPixels * kLanes;
    // Each Pair holds two neighbouring answers, so errors[k] collects lanes 2k and 2k + 1 over all
    // pixels.
    Pair errors[kPairs] = {};
    for (std::size_t i = 0; i < nPixels; ++i) {
      const Pair pixel = {pixels[i], pixels[i]};
      for (int k = 0; k < kPairs; ++k) {
        Pair mean;
        std::memcpy(&mean, means + i * kLanes + 2 * static_cast<std::size_t>(k), sizeof mean);
        const Pair difference = mean - pixel;
        errors[k] += difference * difference;
      }
    }
    // Padding lanes beyond the last answer are computed but not stored.
    for (int k = 0; k < kLanes && a0 + k < ZAV_NAnswers; ++k) {
      pZAV_TotalSquareErrors[a0 + k] = errors[k / 2][k % 2];
    }
  }
  for (int a = 0; a < ZAV_NAnswers; ++a) {
    if (pZAV_TotalSquareErrors[a] > ZAV_MaxTotalSquareError) {
      ZAV_MaxTotalSquareError = pZAV_TotalSquareErrors[a];
    }
  }
}

double ZAV_MatchCharacters::ZAV_GetScore(int answerN) const {
  // With errors 10 and 40 and a maximum of 40, the scores are 0.75 and 0.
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
  // Reserves the exact size, the same 8 + answers x (4 + 8 x pixels) that ZAV_LoadBitmaps demands.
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
