/*
 * Checks that the goods entries of pets, their seeds and their books agree with each other in name
 * and text. Known exceptions are gathered in sets and compared as a whole, so a new mismatch
 * fails, and so does an old one that has been put right.
 */
#include <set>
#include <string_view>

#include <gtest/gtest.h>

#include "app/lookup/Goods.h"
#include "app/lookup/PetSynthesis.h"

namespace app::lookup {
namespace {

using exported_data::GoodsInfo;
using exported_data::GoodsInfoRow;

// Answers the first entry with goods id 0, or null if there is none.
const GoodsInfoRow* entry(int type, int subType) {
  const auto entries = goodsByAddress({type, subType, 0});
  return entries.empty() ? nullptr : entries.front();
}

TEST(PetGoods, BooksAndSeedsBearTheirPetsName) {
  std::set<int> booksNamedOtherwise;
  std::set<int> seedsNamedOtherwise;
  for (const auto& book : exported_data::ExtractionBookCfg) {
    const GoodsInfoRow* seed = entry(GOODS_TYPE_PET_SEED, book.BookID);
    // A book with PetType 0 yields the seed itself, any other the pet of that number. The seed is
    // found by the book's own id in both cases.
    const GoodsInfoRow* yielded = book.PetType == 0 ? seed : entry(GOODS_TYPE_PET, book.PetType);
    ASSERT_TRUE(seed && yielded) << book.BookID;
    if (book.Desc != yielded->GoodsName) booksNamedOtherwise.insert(book.BookID);
    if (!seed->GoodsName.starts_with(yielded->GoodsName)) seedsNamedOtherwise.insert(book.BookID);
  }
  EXPECT_EQ(booksNamedOtherwise, std::set{32});
  EXPECT_EQ(seedsNamedOtherwise, std::set{38});
}

TEST(PetGoods, NamesAreDistinctAndMoonPetsTellTheirSkill) {
  std::set<std::string_view> names;
  for (const GoodsInfoRow& pet : GoodsInfo) {
    if (pet.GoodsType != GOODS_TYPE_PET) continue;
    // The insert reports false for a name that is already in the set.
    EXPECT_TRUE(names.insert(pet.GoodsName).second) << pet.GoodsName;
    const bool tellsSkill = pet.GoodsDescription.find("模式中，") != std::string_view::npos;
    // Holds in both directions: a moon pet must have the phrase, and any other pet must not.
    EXPECT_EQ(tellsSkill, isMoonPet(pet.GoodsSubType)) << pet.GoodsName;
  }
}

TEST(PetGoods, SecondEntriesRepeatTheFirstButForFive) {
  std::set<int> differing;
  for (const GoodsInfoRow& pet : GoodsInfo) {
    if (pet.GoodsType != GOODS_TYPE_PET) continue;
    const int petId = pet.GoodsSubType;
    const GoodsInfoRow* second = entry(GOODS_TYPE_PET_ALT, petId);
    // Moon pets have a second entry, and so do pets from 233 on, except 354.
    EXPECT_EQ(second != nullptr, isMoonPet(petId) || (petId >= 233 && petId != 354)) << petId;
    if (second && (second->GoodsName != pet.GoodsName || second->GoodsDescription != pet.GoodsDescription)) {
      differing.insert(petId);
    }
  }
  EXPECT_EQ(differing, (std::set{278, 303, 306, 348, 373}));
}

}  // namespace
}  // namespace app::lookup
