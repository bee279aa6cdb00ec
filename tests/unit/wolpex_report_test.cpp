// The report of wolpex, byte for byte.
#include <gtest/gtest.h>

#include <string>

#include "report_samples.h"
#include "test_files.h"
#include "wolpex/core/chain.h"
#include "wolpex/core/report.h"
#include "wolpex_example_chain.h"

namespace {

// The example chain's report, also read back by the reader's tests.
const std::string& EXAMPLE_REPORT = report_samples::WOLPEX_EXAMPLE;

TEST(Report, ExampleChainByteForByte) {
    double inertia[17], stiffness[17], freq[17] = {};
    wolpex_example::fill(inertia, stiffness);
    const auto made = wolpex::core::WorkSet::make(15);
    wolpex::core::WorkSet& work = *made;
    ASSERT_EQ(wolpex::core::analyse(work, inertia, stiffness).outcome,
              wolpex::core::Outcome::completed);
    for (int i = 1; i <= 15; ++i) {
        freq[i] = work.freq_work[i];
    }
    const std::string report = test_files::capture(
        [&](std::FILE* f) { wolpex::core::write_report(f, inertia, stiffness, 15, freq); });
    EXPECT_EQ(report, EXAMPLE_REPORT);
}

// Whatever the count, all sixteen of each block are listed; the count line holds the
// stored count, also a rejected one.
TEST(Report, AlwaysSixtyTwoLines) {
    double inertia[17] = {}, stiffness[17] = {}, freq[17] = {};
    const std::string report = test_files::capture(
        [&](std::FILE* f) { wolpex::core::write_report(f, inertia, stiffness, 17, freq); });
    EXPECT_EQ(std::count(report.begin(), report.end(), '\n'), 62);
    EXPECT_NE(report.find("\nAnzahl der Massen / 1:  17\n"), std::string::npos);
    EXPECT_NE(report.find("\nF16 / (Hz):  0.00000000\n"), std::string::npos);
}

} // namespace
