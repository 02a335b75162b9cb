/*
 * Looks up seed books by seed or by pet, and combine values by star level. The moon pet test goes
 * through the book of the pet, so it depends on which books `seedBookOfPet` accepts. Every lookup
 * that finds no row gives null.
 */
#include "app/lookup/PetSynthesis.h"

#include <utility>

#include "app/lookup/Index.h"

namespace app::lookup {
namespace {

using exported_data::ExtractionBookCfgRow;
using exported_data::ProvidedCombineValueCfgRow;
using exported_data::RequireCombineValueCfgRow;

constexpr int kNamedPetBook = 1;
constexpr int kMoonStarLevel = 5;

}  // namespace

const ExtractionBookCfgRow* seedBookOfSeed(const GoodsAddress& seed) {
  // A seed's `GoodsSubType` is the key of its book. An address with another goods type or a
  // `GoodsId` other than 0 is turned away before that key is used.
  if (seed.GoodsType != GOODS_TYPE_PET_SEED || seed.GoodsId != 0) return nullptr;
  return exported_data::ExtractionBookCfg.find(seed.GoodsSubType);
}

const ExtractionBookCfgRow* seedBookOfPet(int petId) {
  static const Index byPet(exported_data::ExtractionBookCfg, &ExtractionBookCfgRow::PetType);
  const ExtractionBookCfgRow* book = byPet.find(petId);
  // A matching `PetType` is not enough: a book of another type does not count as naming the pet.
  return book && book->BookType == kNamedPetBook ? book : nullptr;
}

bool isMoonPet(int petId) {
  const ExtractionBookCfgRow* book = seedBookOfPet(petId);
  // A pet without a book gives false here, the same answer as a pet whose book has another star
  // level.
  return book && book->StarLevel == kMoonStarLevel;
}

const ProvidedCombineValueCfgRow* providedCombineValue(int starLevel, int petLevel) {
  // The pair is star level first, then pet level. Both are plain numbers, so a swapped call would
  // compile and find the wrong row.
  static const Index byStarAndLevel(
      exported_data::ProvidedCombineValueCfg,
      [](const ProvidedCombineValueCfgRow& row) { return std::pair(row.StarLevel, row.Level); });
  return byStarAndLevel.find({starLevel, petLevel});
}

const RequireCombineValueCfgRow* requiredCombineValue(int starLevel) {
  static const Index byStar(exported_data::RequireCombineValueCfg, &RequireCombineValueCfgRow::StarLevel);
  return byStar.find(starLevel);
}

}  // namespace app::lookup
