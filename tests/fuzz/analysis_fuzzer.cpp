// Feeds arbitrary bytes to RunAnalysis and checks every run against what
// must hold for any text: the shape of the calls, the refusal messages, and
// for an accepted text the results computed again here from the disjoint
// cycles, and the details of the product (algebra/) against the same
// permutation worked out here as a map. Any violation aborts, which the
// fuzzer reports as a finding.
//
// libFuzzer drives it in the clang build; replay_main.cpp feeds it the
// committed seeds in the other builds. Where AddressSanitizer is in, it also
// counts the heap blocks a run leaves behind.

#if defined(__SANITIZE_ADDRESS__)
#define CICLOMASTRO_COUNT_HEAP 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
// Asked in a nested #if because a compiler without __has_feature could not parse the call, even
// behind a defined() in the same condition.
#define CICLOMASTRO_COUNT_HEAP 1
#endif
#endif

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <map>
#include <numeric>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "algebra/permutation_details.h"
#include "algebra/product_reading.h"
#include "algebra/result_capture.h"
#include "analysis/analysis.h"
#include "analysis/messages.h"
#include "tests/support/permutation_maps.h"

using namespace analysis;
using namespace algebra;

#ifdef CICLOMASTRO_COUNT_HEAP
// The sanitizer runtimes of clang and g++ both have it; only clang ships
// the header that declares it.
extern "C" int __sanitizer_install_malloc_and_free_hooks(void (*onMalloc)(const volatile void*, std::size_t),
                                                         void (*onFree)(const volatile void*));
#endif

namespace {

// One call on the view. The text stays empty for the calls that carry none, GetSourceText and
// ClearSteps.
struct TCall {
    std::string operation;
    std::string text;
};

// Hands out one input and records every call, or none.
class TCheckingView : public ResultView {
public:
    TCheckingView(std::string input, bool recording) : input_(std::move(input)), recording_(recording) {}

    std::vector<TCall> Calls;

    std::string GetSourceText() override
    {
        Record("GetSourceText");
        return input_;
    }
    void SetStatus(const std::string& text) override { Record("SetStatus", text); }
    void SetDisjointText(const std::string& text) override { Record("SetDisjointText", text); }
    void SetParityText(const std::string& text) override { Record("SetParityText", text); }
    void SetOrderText(const std::string& text) override { Record("SetOrderText", text); }
    void ClearSteps() override { Record("ClearSteps"); }
    void AddStepLine(const std::string& line) override { Record("AddStepLine", line); }

private:
    // When not recording, nothing may be kept: the entries in Calls would still be allocated when
    // the heap count is read, and would pass for blocks left by the run.
    void Record(const char* operation, const std::string& text = "")
    {
        if (recording_)
            Calls.push_back({operation, text});
    }

    std::string input_;
    bool recording_;
};

#ifdef CICLOMASTRO_COUNT_HEAP
// Allocations and frees made on this thread while a run is counted.
thread_local bool Counting = false;
// Signed, because freeing a block allocated before counting began takes it below zero. That too
// differs from the zero expected at the end.
thread_local long LiveBlocks = 0;

// Runs inside the allocator, so it touches only the two thread-local variables and allocates
// nothing itself.
void OnMalloc(const volatile void*, std::size_t)
{
    if (Counting)
        ++LiveBlocks;
}

void OnFree(const volatile void*)
{
    if (Counting)
        --LiveBlocks;
}
#endif

[[noreturn]] void Fail(const char* what, const std::string& detail = "")
{
    std::fprintf(stderr, "analysis_fuzzer: %s %s\n", what, detail.c_str());
    std::abort();
}

// The detail is evaluated even when the condition holds, so an expression passed there must be
// valid in both cases.
void Require(bool condition, const char* what, const std::string& detail = "")
{
    if (!condition)
        Fail(what, detail);
}

// Only space, tab and the parentheses separate elements; any other byte, a line break or a zero
// byte included, is part of one.
bool IsElementCharacter(char c)
{
    return c != ' ' && c != '\t' && c != '(' && c != ')';
}

// The distinct runs of element characters: the elements of an accepted text.
std::set<std::string> ElementsOf(std::string_view text)
{
    std::set<std::string> elements;
    std::string current;
    // The added space closes an element that runs to the end of the text. "(1 2)(2 3)" gives 1, 2
    // and 3, the repeated 2 falling together in the set.
    for (char c : std::string(text) + ' ') {
        if (IsElementCharacter(c)) {
            current.push_back(c);
        } else if (!current.empty()) {
            elements.insert(current);
            current.clear();
        }
    }
    return elements;
}

// The cycles of a text the analysis or the algebra wrote, which must read
// back.
std::vector<TGroup> CyclesIn(const std::string& text)
{
    std::optional<std::vector<TGroup>> cycles = CyclesOf(text);
    Require(cycles.has_value(), "a cycle text that does not read back", text);
    return std::move(*cycles);
}

void CheckRefused(const std::vector<TCall>& calls)
{
    // The first two calls are checked by the caller for every run, so only the third, the message,
    // is left to look at here.
    Require(calls.size() == 3, "a refused run makes three calls");
    Require(calls[2].operation == "SetStatus", "a refused run ends with the status");
    Require(std::find(Messages::Refusals.begin(), Messages::Refusals.end(), calls[2].text) !=
                Messages::Refusals.end(),
            "unknown message", calls[2].text);
}

void CheckAccepted(const std::string& input, const std::vector<TCall>& calls, const Product& product)
{
    const std::size_t n = calls.size();
    // Also keeps n - 3 at 3 or more, so the unsigned subtractions below cannot wrap. With exactly
    // six calls there are no steps, as for a text without elements.
    Require(n >= 6, "an accepted run makes at least six calls");
    Require(calls[2].operation == "ClearSteps", "steps are cleared first");
    Require(calls[n - 3].operation == "SetDisjointText", "disjoint text third from last");
    Require(calls[n - 2].operation == "SetParityText", "parity second from last");
    Require(calls[n - 1].operation == "SetOrderText", "order last");
    std::vector<std::string> steps;
    for (std::size_t i = 3; i < n - 3; ++i) {
        Require(calls[i].operation == "AddStepLine", "only steps lines between", calls[i].operation);
        Require(calls[i].text.size() <= 316, "steps line too long", calls[i].text);
        steps.push_back(calls[i].text);
    }

    const auto cycles = CyclesIn(calls[n - 3].text);
    const std::set<std::string> elements = ElementsOf(input);
    // A multiset, so that an element written twice in the disjoint text shows up as a larger size
    // instead of vanishing.
    std::multiset<std::string> listed;
    std::size_t line = 0;
    long order = 1;
    int evenCycles = 0;
    // Walks cycles and steps lines side by side: the lines must follow the order of the disjoint
    // text, one for each element. For (1 2 3) they end in "1 2", "2 3" and "3 1".
    for (const auto& cycle : cycles) {
        Require(!cycle.empty(), "empty disjoint cycle");
        for (std::size_t i = 0; i < cycle.size(); ++i) {
            listed.insert(cycle[i]);
            // The remainder takes the last element back to the first; in a cycle of one, the
            // element is its own image.
            const std::string ending = cycle[i] + " " + cycle[(i + 1) % cycle.size()];
            Require(line < steps.size(), "fewer steps lines than elements");
            // The length is compared first, since the position where the ending starts would wrap
            // on a shorter line.
            Require(steps[line].size() >= ending.size() &&
                        steps[line].compare(steps[line].size() - ending.size(), ending.size(), ending) == 0,
                    "steps line does not end in the element and its image", steps[line]);
            ++line;
        }
        // The order is the least common multiple of the cycle lengths: 6 for (1 2)(3 4 5).
        order = std::lcm(order, static_cast<long>(cycle.size()));
        // A cycle of even length is an odd permutation, so the whole is even exactly when the
        // number of such cycles is even. (1 2)(3 4) has two and is even; (1 2)(3 4 5) has one and
        // is odd.
        evenCycles += cycle.size() % 2 == 0;
    }
    Require(line == steps.size(), "more steps lines than elements");
    // Equal sets mean that no element is missing or foreign; equal sizes mean that none is
    // repeated. Neither check is enough alone.
    Require(listed.size() == elements.size() &&
                std::set<std::string>(listed.begin(), listed.end()) == elements,
            "the disjoint text does not name every element exactly once", calls[n - 3].text);
    Require(calls[n - 2].text == (evenCycles % 2 == 0 ? "Pari" : "Dispari"), "wrong parity");
    Require(calls[n - 1].text == std::to_string(order), "wrong order", calls[n - 1].text);
    Require(product.EvenParity == (evenCycles % 2 == 0), "the product's parity differs from the shown one");
    Require(product.Order == order, "the product's order differs from the shown one");
    Require(product.Disjoint.Count == static_cast<std::int32_t>(cycles.size()),
            "the product's cycles differ from the shown ones");
}

using ::MapOf;  // of cycles

TElementMap MapOf(const std::string& text)
{
    return MapOf(CyclesIn(text));
}

// first after second: second acts first. Both act on the same elements.
TElementMap Composed(const TElementMap& first, const TElementMap& second)
{
    std::optional<TElementMap> composed = After(first, second);
    Require(composed.has_value(), "composing permutations of different elements");
    return std::move(*composed);
}

bool IsIdentity(const TElementMap& map)
{
    return std::all_of(map.begin(), map.end(), [](const auto& entry) { return entry.first == entry.second; });
}

// Drops the fixed elements, so that p can be compared with texts that leave them out, such as the
// canonical form and the transpositions.
TElementMap Moved(const TElementMap& map)
{
    TElementMap moved;
    for (const auto& [x, image] : map)
        if (x != image)
            moved[x] = image;
    return moved;
}

// The groups of source composed by hand, the leftmost acting first.
TElementMap ComposeLeftToRight(const TCycleList& source, const TElementMap& on)
{
    TElementMap product;
    for (const auto& entry : on) {
        std::string y = entry.first;
        // Follows one element through the groups in the order they are written, starting each
        // group from the image the previous one gave. Cycles and items count from 1.
        for (std::int32_t k = 1; k <= source.Count; ++k) {
            const TCycle& group = source.Cycle(k);
            for (std::int32_t position = 1; position <= group.Count; ++position) {
                if (group.Item(position).Text() == y) {
                    // The item after the last is the first: in a group of three, position 3 gives
                    // 3 % 3 + 1 = 1.
                    y = std::string(group.Item(position % group.Count + 1).Text());
                    // A group moves an element once. Without the break, 1 in (1 2 3) would become
                    // 2 and then be matched again at the next position.
                    break;
                }
            }
        }
        product[entry.first] = y;
    }
    return product;
}

// Two exponents taken from the input's bytes, each within half the 64-bit
// range so that their sum is one too.
std::pair<std::int64_t, std::int64_t> ExponentsOf(const std::string& input)
{
    // Computed from the input alone, so a finding replays with the same exponents. The arithmetic
    // is unsigned because it is meant to overflow, and there it wraps.
    std::uint64_t a = 1469598103934665603u, b = 0;
    for (unsigned char c : input) {
        a = (a ^ c) * 1099511628211u;
        b = b * 31 + c;
    }
    // Halved, each lies from -2^62 to 2^62 - 1, so a + b stays from -2^63 to 2^63 - 2.
    return {static_cast<std::int64_t>(a) / 2, static_cast<std::int64_t>(b) / 2};
}

// The permutation a text in the textbooks' form stands for, on the
// elements of on: those it does not name are fixed.
TElementMap MapOn(const std::string& text, const TElementMap& on)
{
    TElementMap map;
    // Every element starts as fixed and the text then overwrites those it names. A name that is
    // not in on adds an entry, so the comparison with a map on the same elements fails.
    for (const auto& entry : on)
        map[entry.first] = entry.first;
    for (const auto& [x, image] : MapOf(text))
        map[x] = image;
    return map;
}

// Needs the product of an accepted run and the disjoint text that run showed. That text names the
// fixed elements too, so p covers every element of the input, and the other texts are compared
// with it either filled up by MapOn or against its moved part.
void CheckDetails(const std::string& input, const std::string& shownDisjoint, const Product& product)
{
    const PermutationDetails details = ComputeDetails(product);
    Require(details.DisjointText == shownDisjoint, "the details' disjoint text differs from the shown one");
    const TElementMap p = MapOf(shownDisjoint);
    const TElementMap moved = Moved(p);
    Require(MapOn(details.CanonicalText, p) == p, "the canonical form differs from p");

    Require(IsIdentity(Composed(p, MapOn(details.InverseText, p))),
            "p times its inverse is not the identity");
    const auto power = [&](std::int64_t exponent) { return PowerText(details.Value, exponent); };
    Require(power(-1) == details.InverseText, "p^-1 differs from the inverse");
    Require(power(1) == details.CanonicalText, "p^1 differs from p");
    Require(power(product.Order) == "()", "p to its order is not the identity");
    const auto [a, b] = ExponentsOf(input);
    // Powers of one permutation commute, so the check does not depend on which factor acts first.
    Require(Composed(MapOn(power(a), p), MapOn(power(b), p)) == MapOn(power(a + b), p),
            "p^a p^b differs from p^(a+b)");
    // The least 64-bit exponent has no positive counterpart, so a power computed by negating the
    // exponent would overflow exactly here.
    constexpr std::int64_t Min = std::numeric_limits<std::int64_t>::min();
    Require(Composed(MapOn(power(Min), p), p) == MapOn(power(Min + 1), p), "p^min p differs from p^(min+1)");

    // The transpositions go back through the whole analysis as a text of their own, and must
    // multiply to p. They name no fixed element, hence the comparison with moved.
    ResultCapture transpositions(details.TranspositionsText);
    Require(RunAnalysis(transpositions).has_value(), "the transpositions are refused",
            details.TranspositionsText);
    Require(MapOf(transpositions.DisjointText) == moved,
            "the transpositions do not give p on the moved elements", details.TranspositionsText);
    // The identity needs no transposition but is still written "()", so it is counted as zero
    // without reading the text.
    Require((details.TranspositionsText == "()" ? 0 : CyclesIn(details.TranspositionsText).size()) ==
                static_cast<std::size_t>(details.TranspositionCount),
            "wrong number of transpositions");

    // The number of inversions and the number of even-length cycles give the same parity by
    // different ways, so each checks the other.
    Require((details.Inversions % 2 == 0) == product.EvenParity,
            "the inversions' parity differs from the parity");
    Require(MapOn(details.LeftToRightText, p) == ComposeLeftToRight(product.Source, p),
            "the left-to-right reading differs from the groups composed left to right",
            details.LeftToRightText);

    // Cycles of length one count in the type: (1 4)(2 5) on five elements has 2, 2 and 1, which
    // add up to 5.
    Require(std::accumulate(details.CycleType.begin(), details.CycleType.end(), std::size_t{0}) == p.size(),
            "the cycle type does not sum to the number of elements");
    Require(static_cast<std::size_t>(details.MovedCount) == moved.size() &&
                details.FixedPoints.size() == p.size() - moved.size(),
            "wrong count of moved or fixed elements");

    // Both rows are measured before the loop below indexes them with the same i.
    Require(details.TwoLineTop.size() == p.size() && details.TwoLineBottom.size() == p.size(),
            "the two-line notation lacks columns");
    std::map<std::string, std::size_t> column;
    for (std::size_t i = 0; i < details.TwoLineTop.size(); ++i) {
        const auto at = p.find(details.TwoLineTop[i]);
        Require(at != p.end() && at->second == details.TwoLineBottom[i], "a column's image is wrong",
                details.TwoLineTop[i]);
        // Remembers where each element stands in the top row; this is the order the canonical form
        // is held to below. A repeated element would overwrite its entry and leave the map smaller
        // than p, which the next check catches.
        column[details.TwoLineTop[i]] = i;
    }
    Require(column.size() == p.size(), "an element stands in two columns");

    const auto canonical = CyclesIn(details.CanonicalText);
    Require(MapOf(canonical) == moved, "the canonical form is not p on the moved elements",
            details.CanonicalText);
    Require(!canonical.empty() || details.CanonicalText == "()", "the identity's canonical form is not ()");
    // Each cycle must start with its element of the leftmost column, and the cycles must follow
    // one another by their first elements. With the columns 1 2 3 4 5, (1 4)(2 5) passes, while (4
    // 1)(2 5) and (2 5)(1 4) do not.
    for (std::size_t c = 0; c < canonical.size(); ++c) {
        for (const std::string& element : canonical[c])
            Require(column.at(canonical[c][0]) <= column.at(element), "a canonical cycle not at its least");
        // The test for c == 0 comes first, so c - 1 is never taken for the first cycle.
        Require(c == 0 || column.at(canonical[c - 1][0]) < column.at(canonical[c][0]),
                "canonical cycles out of order");
    }
}
}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
#ifdef CICLOMASTRO_COUNT_HEAP
    // Installed once, before any input. The hooks then see every allocation of the process, but
    // count only while Counting is set on the thread.
    __sanitizer_install_malloc_and_free_hooks(OnMalloc, OnFree);
#endif
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // Built from pointer and length, so zero bytes in the input are kept and an empty input gives
    // an empty text.
    const std::string input(reinterpret_cast<const char*>(data), size);

    TCheckingView view(input, true);
    const std::optional<Product> product = RunAnalysis(view);
    const std::vector<TCall>& calls = view.Calls;
    // Comes before the calls are indexed here and in the two checks below.
    Require(calls.size() >= 3, "a run makes at least three calls");
    Require(calls[0].operation == "SetStatus" && calls[0].text == Messages::NoError,
            "a run starts with the status");
    Require(calls[1].operation == "GetSourceText", "then reads the text");
    // The third call tells the two kinds of run apart: the status again for a refusal, ClearSteps
    // for an accepted text.
    const bool refused = calls[2].operation == "SetStatus";
    Require(refused != product.has_value(), "a product is given exactly for an accepted text");
    if (refused)
        CheckRefused(calls);
    else
        CheckAccepted(input, calls, *product);
    // Runs after CheckAccepted, which has established that the third call from the end holds the
    // disjoint text.
    if (product)
        CheckDetails(input, calls[calls.size() - 3].text, *product);

#ifdef CICLOMASTRO_COUNT_HEAP
    // The same run again, recording nothing, with the details: whatever
    // they allocate they free.
    TCheckingView silent(input, false);
    // Set to zero after silent has copied the input, so that copy, which outlives the count, is
    // not in it.
    LiveBlocks = 0;
    Counting = true;
    // The product lives until the end of the if statement, and the details and the power until the
    // end of its block, so all three are destroyed while frees are still counted. Declared further
    // out, they would look like blocks left behind.
    if (const std::optional<Product> again = RunAnalysis(silent)) {
        const PermutationDetails details = ComputeDetails(*again);
        const std::string power = PowerText(details.Value, 2);
    }
    Counting = false;
    Require(LiveBlocks == 0, "heap memory of the run is still allocated");
#endif
    return 0;
}
