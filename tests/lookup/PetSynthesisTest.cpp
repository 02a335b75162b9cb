/*
 * Checks the way from a seed to its extraction book, the way from a pet back to that book, and the
 * two combine values: what a pet provides as material and what a book requires. Books found by pet
 * are compared by address with the table's rows, so landing on a different row fails even if its
 * cells look alike.
 */
#include <gtest/gtest.h>

#include "app/exported_data/PetOtherCfg.h"
#include "app/lookup/PetSynthesis.h"

namespace app::lookup {
namespace {

TEST(PetSynthesis, OnlyASeedLeadsToABook) {
  // A seed's subtype is the id of its book, not of the pet the book gives: 85 leads to pet 424.
  const auto* book = seedBookOfSeed({GOODS_TYPE_PET_SEED, 85, 0});
  ASSERT_NE(book, nullptr);
  EXPECT_EQ(book->PetType, 424);
  EXPECT_EQ(seedBookOfSeed({GOODS_TYPE_PET, 85, 0}), nullptr);  // pet 85, not book 85
  EXPECT_EQ(seedBookOfSeed({GOODS_TYPE_PET_SEED, 86, 0}), nullptr);
  EXPECT_EQ(seedBookOfSeed({GOODS_TYPE_PET_SEED, 5, 7}), nullptr);  // a seed's goods id is 0
  EXPECT_NE(seedBookOfSeed({GOODS_TYPE_PET_SEED, 5, 0}), nullptr);
}

TEST(PetSynthesis, FindsEachNamedBookByItsPet) {
  for (const auto& book : exported_data::ExtractionBookCfg) {
    // Book 1 must not be found through its PetType. For the others, the address check also shows
    // that no two of them share a pet.
    const bool random = book.BookID == 1;
    EXPECT_EQ(seedBookOfPet(book.PetType), random ? nullptr : &book) << book.BookID;
  }
  for (int petId : {-1, 1, 238, 428}) EXPECT_EQ(seedBookOfPet(petId), nullptr) << petId;
}

TEST(PetSynthesis, AMoonPetIsOneWithAFiveStarBook) {
  const std::pair<int, bool> cases[] = {{85, true},  {270, true},  {424, true},
                                        {61, false}, {310, false}, {0, false}};
  for (auto [petId, moon] : cases) EXPECT_EQ(isMoonPet(petId), moon) << petId;
}

TEST(PetSynthesis, OnlyMoonPetsHaveASoundButForOneThatBorrowsIt) {
  using exported_data::PetOtherCfg;
  for (const auto& pet : PetOtherCfg) EXPECT_EQ(isMoonPet(pet.id), pet.id != 238) << pet.id;
  ASSERT_TRUE(PetOtherCfg.find(237) && PetOtherCfg.find(238));
  EXPECT_EQ(PetOtherCfg.find(238)->Sound, PetOtherCfg.find(237)->Sound);
}

TEST(PetSynthesis, MaterialIsValuedByStarAndLevel) {
  // The gold is a column of its own: here it is 100 per point of value for two and three stars (25
  // gives 2500), but 120 for four (2000 gives 240000).
  const struct {
    int star, level, value, gold;
  } cases[] = {{2, 20, 25, 2500}, {3, 1, 200, 20000}, {3, 25, 360, 36000}, {4, 30, 2000, 240000}};
  for (auto [star, level, value, gold] : cases) {
    const auto* row = providedCombineValue(star, level);
    ASSERT_NE(row, nullptr) << star << '/' << level;
    EXPECT_EQ(std::pair(row->CombineValue, row->CostGold), std::pair(value, gold));
  }
  // The highest usable level is 20, 25 and 30 for two, three and four stars; one and five stars
  // have no row even at level 1.
  const std::pair<int, int> unusable[] = {{1, 1}, {2, 0}, {2, 21}, {3, 26}, {4, 31}, {5, 1}};
  for (auto [star, level] : unusable) {
    EXPECT_EQ(providedCombineValue(star, level), nullptr) << star << '/' << level;
  }
}

TEST(PetSynthesis, EveryBookHasARequiredValue) {
  for (const auto& book : exported_data::ExtractionBookCfg) {
    const auto* required = requiredCombineValue(book.StarLevel);
    ASSERT_NE(required, nullptr) << book.BookID;
    EXPECT_EQ(required->StarLevel, book.StarLevel);
  }
  for (int star : {1, 2, 6}) EXPECT_EQ(requiredCombineValue(star), nullptr) << star;
}

}  // namespace
}  // namespace app::lookup
