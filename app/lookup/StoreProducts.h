/// What the device's app store sells, by our product number or by the store's identifier.
#pragma once

#include <span>
#include <string_view>

#include "app/exported_data/IapProductData.h"

namespace app::lookup {

/// Product numbers count from 0.
const exported_data::IapProductDataRow* productByNumber(int number);

/// An identifier can be listed under two numbers; its rows then agree in everything else.
std::span<const exported_data::IapProductDataRow* const> productsByStoreIdentifier(
    std::string_view identifier);

}  // namespace app::lookup
