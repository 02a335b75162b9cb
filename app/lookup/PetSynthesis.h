/// Pet synthesis: which book yields which pet, and the combine values that a synthesis needs and that
/// material pets provide.
#pragma once

#include "app/exported_data/ExtractionBookCfg.h"
#include "app/exported_data/ProvidedCombineValueCfg.h"
#include "app/exported_data/RequireCombineValueCfg.h"
#include "app/lookup/GoodsAddress.h"

namespace app::lookup {

/// The book that a held seed stands for. Null for an address that names no seed.
const exported_data::ExtractionBookCfgRow* seedBookOfSeed(const GoodsAddress& seed);

/// The book that names the pet, or null: only moon pets and a few four-star pets have one.
const exported_data::ExtractionBookCfgRow* seedBookOfPet(int petId);

/// Every moon pet has a book, so this answers for any pet.
bool isMoonPet(int petId);

/// What a material pet provides and costs, or null if such a pet cannot be used as material.
const exported_data::ProvidedCombineValueCfgRow* providedCombineValue(int starLevel, int petLevel);

/// What making a pet of that star level needs, or null if none can be made.
const exported_data::RequireCombineValueCfgRow* requiredCombineValue(int starLevel);

}  // namespace app::lookup
