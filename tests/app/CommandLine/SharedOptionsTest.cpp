/*
 * Checks the shared named options for aircraft, runway and approach. Names are matched in any case
 * and given back in the program's own spelling, and an unknown name gets a message listing the
 * choices.
 */
#include "app/CommandLine/SharedOptions.h"

#include <gtest/gtest.h>

#include <string>

namespace ornavel {
namespace {

// The program looks names up as it writes them, so any case comes back in its own.
TEST(SharedOptionsTest, NamesInAnyCaseComeBackAsTheProgramWritesThem) {
  struct AircraftCase {
    const char* text;
    simulator::AircraftType type;
  };
  // Both F-16 and f-16 give F16; without the hyphen, f16 is refused.
  for (const AircraftCase& c :
       {AircraftCase{"sr22", simulator::AircraftType::SR22}, AircraftCase{"F-16", simulator::AircraftType::F16},
        AircraftCase{"f-16", simulator::AircraftType::F16}, AircraftCase{"OTHER", simulator::AircraftType::Other}}) {
    simulator::AircraftType type{};
    EXPECT_EQ(options::kAircraft.Parse(c.text, type), "") << c.text;
    EXPECT_EQ(type, c.type) << c.text;
  }
  std::string runway;
  EXPECT_EQ(options::kRunway.Parse("egll 27", runway), "");
  // The runway comes back in capitals whatever case it was written in.
  EXPECT_EQ(runway, "EGLL 27");
  EXPECT_EQ(options::kRunway.Parse("Ksfo 28", runway), "");
  EXPECT_EQ(runway, "KSFO 28");
  simulator::AircraftType type{};
  EXPECT_EQ(options::kAircraft.Parse("f16", type), "unknown aircraft \"f16\"; choose SR22, F-16 or Other");
  // Only the start of the message is checked, since the list of runways goes on after EGLL 27.
  EXPECT_EQ(options::kRunway.Parse("EGLL27", runway).rfind("unknown runway \"EGLL27\"; choose EGLL 27, ", 0), 0u);
}

// --approach: aided unless asked otherwise; designed flies the landing as first written.
TEST(SharedOptionsTest, TheApproachIsAidedUnlessDesignedIsAskedFor) {
  // The default is true, which is the aided approach.
  ASSERT_TRUE(options::kApproach.defaultValue.has_value());
  EXPECT_TRUE(*options::kApproach.defaultValue);
  EXPECT_EQ(options::kApproach.DefaultText(true), "aided");
  bool aided = true;
  // DESIGNED matches in any case and sets the flag to false.
  EXPECT_EQ(options::kApproach.Parse("DESIGNED", aided), "");
  EXPECT_FALSE(aided);
  EXPECT_EQ(options::kApproach.Parse("aided", aided), "");
  EXPECT_TRUE(aided);
  EXPECT_EQ(options::kApproach.Parse("visual", aided), "unknown approach \"visual\"; choose aided or designed");
}

}  // namespace
}  // namespace ornavel
