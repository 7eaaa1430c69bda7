// Two analyses at once: each thread runs the analysis on its own view, over
// and over on different texts, and every run must give exactly what the
// same text gives on its own. Built under ThreadSanitizer by the test
// command too, where any data race fails the test.

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "tests/analysis/recording_view.h"

using namespace analysis;

namespace {

struct TOutcome {
    std::vector<std::string> calls;
    std::vector<std::vector<std::string>> disjoint;  // empty when refused
    bool accepted = false;
    bool operator==(const TOutcome&) const = default;
};

TOutcome Analyse(const std::string& text)
{
    TRecordingView view;
    view.Input = text;
    const std::optional<Product> product = RunAnalysis(view);
    TOutcome outcome{view.Calls, {}, product.has_value()};
    if (product)
        outcome.disjoint = GroupsOf(product->Disjoint);
    return outcome;
}

std::vector<std::string> Texts()
{
    std::string thirtyGroups, fullGroup = "(";
    for (int i = 1; i <= 30; ++i) {
        thirtyGroups += "(" + std::to_string(i) + " " + std::to_string(i % 30 + 1) + ")";
        fullGroup += std::to_string(31 - i) + (i < 30 ? " " : ")");
    }
    return {
        "(1 2)(2 3)",
        "(a b)(b c)(c d)",
        "(1 2)(3 4)(5 6)",
        "(1 2 1)",
        "(1 2",
        "",
        thirtyGroups,
        fullGroup + fullGroup,
        "(" + std::string(31, 'x') + ")",
        "(x y z)(z y)(\xe9 x)",
    };
}

TEST(ConcurrencyTest, TwoAnalysesAtOnceGiveWhatEachGivesAlone)
{
    const std::vector<std::string> texts = Texts();
    std::vector<TOutcome> alone;
    for (const std::string& text : texts)
        alone.push_back(Analyse(text));

    constexpr int Rounds = 200;
    // Each thread keeps its own tally; the main thread reads them after join.
    const auto work = [&](std::size_t offset, int& mismatches) {
        for (int round = 0; round < Rounds; ++round) {
            const std::size_t i = (round + offset) % texts.size();
            if (!(Analyse(texts[i]) == alone[i]))
                ++mismatches;
        }
    };
    int mismatchesA = 0, mismatchesB = 0;
    std::thread a(work, 0, std::ref(mismatchesA));
    std::thread b(work, texts.size() / 2, std::ref(mismatchesB));
    a.join();
    b.join();
    EXPECT_EQ(mismatchesA, 0);
    EXPECT_EQ(mismatchesB, 0);
}

}  // namespace
