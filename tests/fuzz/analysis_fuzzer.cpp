// Feeds arbitrary bytes to RunAnalysis and checks every run against what
// must hold for any text: the shape of the calls, the refusal messages, and
// for an accepted text the results computed again here from the disjoint
// cycles. Any violation aborts, which the fuzzer reports as a finding.
//
// libFuzzer drives it in the clang build; replay_main.cpp feeds it the
// committed seeds in the other builds. Where AddressSanitizer is in, it also
// counts the heap blocks a run leaves behind.

#if defined(__SANITIZE_ADDRESS__)
#define CICLOMASTRO_COUNT_HEAP 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define CICLOMASTRO_COUNT_HEAP 1
#endif
#endif

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <numeric>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "analysis/analysis.h"
#include "analysis/messages.h"

#ifdef CICLOMASTRO_COUNT_HEAP
// The sanitizer runtimes of clang and g++ both have it; only clang ships
// the header that declares it.
extern "C" int __sanitizer_install_malloc_and_free_hooks(void (*onMalloc)(const volatile void*, std::size_t),
                                                         void (*onFree)(const volatile void*));
#endif

namespace {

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
thread_local long LiveBlocks = 0;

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

void Require(bool condition, const char* what, const std::string& detail = "")
{
    if (!condition)
        Fail(what, detail);
}

bool IsElementCharacter(char c)
{
    return c != ' ' && c != '\t' && c != '(' && c != ')';
}

// The distinct runs of element characters: the elements of an accepted text.
std::set<std::string> ElementsOf(std::string_view text)
{
    std::set<std::string> elements;
    std::string current;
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

// "(a b) (c) " -> {{a, b}, {c}}; elements hold no blank and no parenthesis.
std::vector<std::vector<std::string>> CyclesOf(const std::string& text)
{
    std::vector<std::vector<std::string>> cycles;
    std::string current;
    for (char c : text) {
        if (c == '(') {
            cycles.emplace_back();
        } else if (c == ' ' || c == ')') {
            if (!current.empty())
                cycles.back().push_back(current);
            current.clear();
        } else {
            Require(!cycles.empty(), "element outside a cycle", text);
            current.push_back(c);
        }
    }
    Require(current.empty(), "unterminated disjoint text", text);
    return cycles;
}

void CheckRefused(const std::vector<TCall>& calls)
{
    Require(calls.size() == 3, "a refused run makes three calls");
    Require(calls[2].operation == "SetStatus", "a refused run ends with the status");
    Require(std::find(Messages::Refusals.begin(), Messages::Refusals.end(), calls[2].text) !=
                Messages::Refusals.end(),
            "unknown message", calls[2].text);
}

void CheckAccepted(const std::string& input, const std::vector<TCall>& calls, const TProduct& product)
{
    const std::size_t n = calls.size();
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

    const auto cycles = CyclesOf(calls[n - 3].text);
    const std::set<std::string> elements = ElementsOf(input);
    std::multiset<std::string> listed;
    std::size_t line = 0;
    long order = 1;
    int evenCycles = 0;
    for (const auto& cycle : cycles) {
        Require(!cycle.empty(), "empty disjoint cycle");
        for (std::size_t i = 0; i < cycle.size(); ++i) {
            listed.insert(cycle[i]);
            const std::string ending = cycle[i] + " " + cycle[(i + 1) % cycle.size()];
            Require(line < steps.size(), "fewer steps lines than elements");
            Require(steps[line].size() >= ending.size() &&
                        steps[line].compare(steps[line].size() - ending.size(), ending.size(), ending) == 0,
                    "steps line does not end in the element and its image", steps[line]);
            ++line;
        }
        order = std::lcm(order, static_cast<long>(cycle.size()));
        evenCycles += cycle.size() % 2 == 0;
    }
    Require(line == steps.size(), "more steps lines than elements");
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

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
#ifdef CICLOMASTRO_COUNT_HEAP
    __sanitizer_install_malloc_and_free_hooks(OnMalloc, OnFree);
#endif
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string input(reinterpret_cast<const char*>(data), size);

    TCheckingView view(input, true);
    const std::optional<TProduct> product = RunAnalysis(view);
    const std::vector<TCall>& calls = view.Calls;
    Require(calls.size() >= 3, "a run makes at least three calls");
    Require(calls[0].operation == "SetStatus" && calls[0].text == Messages::NoError,
            "a run starts with the status");
    Require(calls[1].operation == "GetSourceText", "then reads the text");
    const bool refused = calls[2].operation == "SetStatus";
    Require(refused != product.has_value(), "a product is given exactly for an accepted text");
    if (refused)
        CheckRefused(calls);
    else
        CheckAccepted(input, calls, *product);

#ifdef CICLOMASTRO_COUNT_HEAP
    // The same run again, recording nothing: whatever it allocates it frees.
    TCheckingView silent(input, false);
    LiveBlocks = 0;
    Counting = true;
    RunAnalysis(silent);
    Counting = false;
    Require(LiveBlocks == 0, "heap memory of the run is still allocated");
#endif
    return 0;
}
