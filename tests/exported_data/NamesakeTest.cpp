// A file of its own, since its sheet cannot be included together with the other sheets that have a Prize.
#include <gtest/gtest.h>

#include "app/exported_data/SampleNamesake.h"

namespace app::exported_data {
namespace {

TEST(Cast, KeepsApartTwoRecordsOfOneName) {
  const ExportedRow prize = std::get<ExportedRows>(cast(*SampleNamesake.find(1))["Prize"])[0];
  EXPECT_EQ(std::get<int>(prize["Id"]), 7);
  EXPECT_EQ(std::get<int>(prize["Share"]), 50);
}

}  // namespace
}  // namespace app::exported_data
