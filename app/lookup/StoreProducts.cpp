/*
 * Finds store products through two indexes over one table: a number leads to a single row, an
 * identifier to all rows that carry it.
 */
#include "app/lookup/StoreProducts.h"

#include "app/lookup/Index.h"

namespace app::lookup {

using namespace exported_data;

const IapProductDataRow* productByNumber(int number) {
  static const Index byNumber(IapProductData, &IapProductDataRow::Id);
  return byNumber.find(number);
}

std::span<const IapProductDataRow* const> productsByStoreIdentifier(std::string_view identifier) {
  static const Index byIdentifier(IapProductData, &IapProductDataRow::ProductName);
  return byIdentifier.all(identifier);
}

}  // namespace app::lookup
