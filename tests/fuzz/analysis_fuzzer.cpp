// Feeds arbitrary bytes to RunAnalysis and checks every run against what
// must hold for any text: the shape of the calls, the refusal messages, and
// for an accepted text the results computed again here from the disjoint
// cycles. Any violation aborts, which the fuzzer reports as a finding.

#include <sanitizer/allocator_interface.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <numeric>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "analysis/analysis.h"

namespace {

struct TCall {
    std::string operation;
    std::string text;
};

std::string Input;
bool Recording = true;
std::vector<TCall> Calls;

void Record(const char* operation, const std::string& text = "")
{
    if (Recording)
        Calls.push_back({operation, text});
}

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

void CheckRefused()
{
    static const std::set<std::string> messages = {
        "Manca una parentesi aperta",
        "Troppe permutazioni",
        "Una o piu' permutazioni contiene troppi elementi",
        "Gli elementi sono troppo lunghi",
        "Manca una parentesi chiusa",
        "Esiste una parentesi nidificata",
        "Una delle permutazioni e' scorretta",
        "Troppi elementi distinti",
    };
    Require(Calls.size() == 3, "a refused run makes three calls");
    Require(Calls[2].operation == "SetStatus", "a refused run ends with the status");
    Require(messages.count(Calls[2].text) == 1, "unknown message", Calls[2].text);
}

void CheckAccepted()
{
    const std::size_t n = Calls.size();
    Require(n >= 6, "an accepted run makes at least six calls");
    Require(Calls[2].operation == "ClearSteps", "steps are cleared first");
    Require(Calls[n - 3].operation == "SetDisjointText", "disjoint text third from last");
    Require(Calls[n - 2].operation == "SetParityText", "parity second from last");
    Require(Calls[n - 1].operation == "SetOrderText", "order last");
    std::vector<std::string> steps;
    for (std::size_t i = 3; i < n - 3; ++i) {
        Require(Calls[i].operation == "AddStepLine", "only steps lines between", Calls[i].operation);
        Require(Calls[i].text.size() <= 316, "steps line too long", Calls[i].text);
        steps.push_back(Calls[i].text);
    }

    const auto cycles = CyclesOf(Calls[n - 3].text);
    const std::set<std::string> elements = ElementsOf(Input);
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
            "the disjoint text does not name every element exactly once", Calls[n - 3].text);
    Require(Calls[n - 2].text == (evenCycles % 2 == 0 ? "Pari" : "Dispari"), "wrong parity");
    Require(Calls[n - 1].text == std::to_string(order), "wrong order", Calls[n - 1].text);
}

}  // namespace

std::string GetSourceText()
{
    Record("GetSourceText");
    return Input;
}
void SetStatus(const std::string& text)
{
    Record("SetStatus", text);
}
void SetDisjointText(const std::string& text)
{
    Record("SetDisjointText", text);
}
void SetParityText(const std::string& text)
{
    Record("SetParityText", text);
}
void SetOrderText(const std::string& text)
{
    Record("SetOrderText", text);
}
void ClearSteps()
{
    Record("ClearSteps");
}
void AddStepLine(const std::string& line)
{
    Record("AddStepLine", line);
}

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    __sanitizer_install_malloc_and_free_hooks(OnMalloc, OnFree);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    Input.assign(reinterpret_cast<const char*>(data), size);

    Recording = true;
    Calls.clear();
    RunAnalysis();
    Require(Calls.size() >= 3, "a run makes at least three calls");
    Require(Calls[0].operation == "SetStatus" && Calls[0].text == "Nessun errore",
            "a run starts with the status");
    Require(Calls[1].operation == "GetSourceText", "then reads the text");
    if (Calls[2].operation == "SetStatus")
        CheckRefused();
    else
        CheckAccepted();

    // The same run again, recording nothing: whatever it allocates it frees.
    Recording = false;
    LiveBlocks = 0;
    Counting = true;
    RunAnalysis();
    Counting = false;
    Require(LiveBlocks == 0, "heap memory of the run is still allocated");
    return 0;
}
