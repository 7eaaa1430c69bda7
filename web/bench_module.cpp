// The bench's WebAssembly module, through embind: the bench, the group its
// rows generate, the cycle types of Sₙ, Verifica and Esercitati. A module
// of its own, fetched only when the page first needs it, so that the main
// view loads as fast as before. Every answer is the presentation's field
// lists as JSON: the page lays them out, as the desktop's windows do.
//
// The page hands over its bench as it stands (web/banco.js):
//   {"sinistraDestra", "grado", "righe": [{"generatore", "nome", "definizione"}],
//    "espressioni": [texts], "coppie": [{"x", "y"}], "prodotti": [{"p", "r", "q"}],
//    "radici": [{"k": text, "q"}], "gruppo": whether its section is open}
// with entries left empty where the user has not written them yet; those
// are read as the desktop's sections read theirs.

#include <emscripten/bind.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <climits>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "algebra/permutation_details.h"
#include "exercises/kinds.h"
#include "exercises/options.h"
#include "exercises/practice_check.h"
#include "exercises/sheet.h"
#include "groups/cycle_types.h"
#include "presentation/bench_fields.h"
#include "presentation/bench_report.h"
#include "presentation/cycle_types_report.h"
#include "presentation/fault_text.h"
#include "presentation/group_fields.h"
#include "presentation/practice_fields.h"
#include "presentation/verification_fields.h"
#include "verification/bench_checks.h"
#include "verification/setting.h"
#include "verification/trace_check.h"
#include "verification/verdict_json.h"
#include "workbench/bench_file.h"
#include "workbench/bench_group.h"

using namespace presentation;
using Json = nlohmann::ordered_json;
namespace bench = presentation::bench;
namespace texts = presentation::verification_texts;

namespace {

std::string Dumped(const Json& object)
{
    return object.dump(-1, ' ', false, Json::error_handler_t::replace);
}

Json FieldsJson(const FieldList& fields)
{
    Json list = Json::array();
    for (const Field& field : fields)
        list.push_back(Json{{"chiave", field.Key},
                            {"etichetta", field.Caption},
                            {"suggerimento", field.Hint},
                            {"testo", field.Text}});
    return list;
}

// The module is built without exceptions: nothing here may throw, so
// values are read only when they have the type asked for.
bool BoolAt(const Json& object, const char* key, bool otherwise)
{
    const auto found = object.find(key);
    return found != object.end() && found->is_boolean() ? found->get<bool>() : otherwise;
}

std::int64_t IntegerAt(const Json& object, const char* key, std::int64_t otherwise)
{
    const auto found = object.find(key);
    return found != object.end() && found->is_number_integer() ? found->get<std::int64_t>() : otherwise;
}

std::string StringAt(const Json& object, const char* key)
{
    const auto found = object.find(key);
    return found != object.end() && found->is_string() ? found->get<std::string>() : std::string();
}

// The page's bench as the desktop's window describes its own: where each
// shown entry went in the bench (-1 for one left out, being empty).
struct PageBench {
    workbench::Bench Bench;
    std::vector<int> Expressions, Pairs, Products, Roots;
    std::vector<bool> RootHasQ;
    bool GroupOpen = false;
};

const Json& ArrayAt(const Json& object, const char* key)
{
    static const Json empty = Json::array();
    const auto found = object.find(key);
    return found != object.end() && found->is_array() ? *found : empty;
}

PageBench ReadPageBench(const Json& state)
{
    PageBench page;
    workbench::Bench& bench = page.Bench;
    bench.Reading = BoolAt(state, "sinistraDestra", false) ? algebra::Permutation::Reading::LeftToRight
                                                           : algebra::Permutation::Reading::RightToLeft;
    bench.Degree = static_cast<std::int32_t>(
        std::clamp<std::int64_t>(IntegerAt(state, "grado", 0), 0, algebra::MaxDegree));
    bool all = true;
    for (const Json& row : ArrayAt(state, "righe")) {
        if (!row.is_object())
            continue;
        bench.Rows.push_back({StringAt(row, "nome"), StringAt(row, "definizione")});
        if (BoolAt(row, "generatore", true))
            bench.Generators.push_back(bench.Rows.back().Name);
        else
            all = false;
    }
    if (all)
        bench.Generators.clear();
    for (const Json& entry : ArrayAt(state, "espressioni")) {
        const std::string text = entry.is_string() ? entry.get<std::string>() : std::string();
        page.Expressions.push_back(text.empty() ? -1 : static_cast<int>(bench.Expressions.size()));
        if (!text.empty())
            bench.Expressions.push_back(text);
    }
    for (const Json& entry : ArrayAt(state, "coppie")) {
        workbench::ConjugacyPair pair{StringAt(entry, "x"), StringAt(entry, "y")};
        const bool empty = pair.X.empty() && pair.Y.empty();
        page.Pairs.push_back(empty ? -1 : static_cast<int>(bench.Conjugacy.size()));
        if (!empty)
            bench.Conjugacy.push_back(std::move(pair));
    }
    for (const Json& entry : ArrayAt(state, "prodotti")) {
        workbench::BenchEquation equation{.Kind = workbench::BenchEquation::Kind::Product,
                                          .P = StringAt(entry, "p"),
                                          .R = StringAt(entry, "r"),
                                          .Q = StringAt(entry, "q")};
        const bool empty = equation.P.empty() && equation.R.empty() && equation.Q.empty();
        page.Products.push_back(empty ? -1 : static_cast<int>(bench.Equations.size()));
        if (!empty)
            bench.Equations.push_back(std::move(equation));
    }
    for (const Json& entry : ArrayAt(state, "radici")) {
        const std::optional<std::int64_t> k = bench::ReadExponent(StringAt(entry, "k"));
        const std::string q = StringAt(entry, "q");
        const bool held = k && !q.empty();
        page.Roots.push_back(held ? static_cast<int>(bench.Equations.size()) : -1);
        page.RootHasQ.push_back(!q.empty());
        if (held)
            bench.Equations.push_back(
                {.Kind = workbench::BenchEquation::Kind::Root, .P = {}, .R = {}, .Q = q, .K = *k});
    }
    page.GroupOpen = BoolAt(state, "gruppo", false);
    return page;
}

PageBench ReadPageBench(const std::string& stateText)
{
    const Json state = Json::parse(stateText, nullptr, false);
    return ReadPageBench(state.is_object() ? state : Json::object());
}

// The page's bench and its answers for the state last asked about: the
// bench's view and Verifica ask about the same state at each keystroke,
// and it is read and evaluated once.
struct EvaluatedBench {
    std::string StateText;
    PageBench Page;
    workbench::BenchResults Results;
};

const EvaluatedBench& Evaluated(const std::string& stateText)
{
    static EvaluatedBench last;
    static bool known = false;
    if (!known || last.StateText != stateText) {
        last.StateText = stateText;
        last.Page = ReadPageBench(stateText);
        last.Results = workbench::EvaluateBench(last.Page.Bench);
        known = true;
    }
    return last;
}

// A JSON text without its final line break, as the page takes it.
std::string WithoutLineBreak(std::string text)
{
    if (!text.empty() && text.back() == '\n')
        text.pop_back();
    return text;
}

// The bench as the page shows it, from a bench file's: every entry in its
// section, each k as text.
Json PageStateOf(const workbench::Bench& bench)
{
    Json state{{"sinistraDestra", bench.Reading == algebra::Permutation::Reading::LeftToRight},
               {"grado", bench.Degree}};
    Json rows = Json::array();
    for (const workbench::BenchRow& row : bench.Rows) {
        const bool generator =
            bench.Generators.empty() ||
            std::find(bench.Generators.begin(), bench.Generators.end(), row.Name) != bench.Generators.end();
        rows.push_back(Json{{"generatore", generator}, {"nome", row.Name}, {"definizione", row.Definition}});
    }
    state["righe"] = rows;
    state["espressioni"] = bench.Expressions;
    Json pairs = Json::array();
    for (const workbench::ConjugacyPair& pair : bench.Conjugacy)
        pairs.push_back(Json{{"x", pair.X}, {"y", pair.Y}});
    state["coppie"] = pairs;
    Json products = Json::array();
    Json roots = Json::array();
    for (const workbench::BenchEquation& equation : bench.Equations) {
        if (equation.Kind == workbench::BenchEquation::Kind::Product)
            products.push_back(Json{{"p", equation.P}, {"r", equation.R}, {"q", equation.Q}});
        else
            roots.push_back(Json{{"k", std::to_string(equation.K)}, {"q", equation.Q}});
    }
    state["prodotti"] = products;
    state["radici"] = roots;
    return state;
}

// `ciclomastro-cli --banco - --json` for text: its standard output, or for a
// file it refuses its standard-error line as {"errore"}.
std::string Banco(const std::string& text)
{
    const std::string where = "ciclomastro-cli: banco dallo standard input";
    if (text.size() > workbench::MaxBenchFileBytes)
        return Dumped(Json{{"errore", where + ": " + workbench::TooLargeText()}});
    const base::Outcome<workbench::Bench> read = workbench::ReadBenchFile(text);
    if (!read)
        return Dumped(Json{{"errore", where + ", " + FileFaultText(read.Error())}});
    const workbench::BenchResults results = workbench::EvaluateBench(*read);
    return WithoutLineBreak(BenchJson(*read, results, verification::CheckBench(*read, results)));
}

// `ciclomastro-cli --tipi-ciclici n [--alterno] --json`; the page checks n.
std::string TipiCiclici(int n, bool onlyAlternating)
{
    if (n < static_cast<int>(groups::MinCycleTypeDegree) || n > static_cast<int>(groups::MaxCycleTypeDegree))
        return Dumped(Json{{"errore", "n fuori dai limiti"}});
    return WithoutLineBreak(cycle_types::CycleTypesJson(
        groups::CycleTypesOfSymmetric(static_cast<std::uint32_t>(n), onlyAlternating)));
}

// The section Tipi ciclici di Sₙ: its two tables' rows.
std::string Tabella(int n, bool onlyAlternating)
{
    if (n < static_cast<int>(groups::MinCycleTypeDegree) || n > static_cast<int>(groups::MaxCycleTypeDegree))
        return Dumped(Json{{"righe", Json::array()}, {"per_ordine", Json::array()}});
    const groups::CycleTypeTable table =
        groups::CycleTypesOfSymmetric(static_cast<std::uint32_t>(n), onlyAlternating);
    Json perOrder = Json::array();
    for (const auto& [order, count] : table.PerOrder)
        perOrder.push_back(Json::array({std::to_string(order), base::DecimalText(count)}));
    perOrder.push_back(Json::array({cycle_types::InAll, base::DecimalText(table.Total)}));
    return Dumped(Json{{"righe", cycle_types::RowTexts(table)}, {"per_ordine", perOrder}});
}

// The last Cayley table sent: the page rebuilds its table only when the
// table changes, and so is sent it only then.
std::string& LastCayleyCsv()
{
    static std::string csv;
    return csv;
}

Json GroupJson(const workbench::Bench& bench, const workbench::BenchResults& results)
{
    const workbench::BenchGroup answer =
        workbench::EvaluateBenchGroup(bench, results, workbench::GeneratorNames(bench));
    const FieldList fields = group::GroupFields(answer, bench.Expressions);
    Json object{{"campi", FieldsJson(PanelFields(group::AnswerPanel(), fields))}};
    const std::optional<group::CayleyView> view = group::CayleyOf(answer, bench.Reading);
    if (!view) {
        LastCayleyCsv().clear();
        object["tavola"] = nullptr;
        return object;
    }
    std::string csv = group::CayleyCsv(*view);
    if (csv == LastCayleyCsv()) {
        object["tavola"] = "uguale";
        return object;
    }
    object["tavola"] = Json{{"nomi", view->Names},
                            {"forme", view->Forms},
                            {"regola", view->Rule},
                            {"voci", view->Entries},
                            {"csv", csv}};
    LastCayleyCsv() = std::move(csv);
    return object;
}

// Every answer of the page's bench, as the desktop's bench window shows
// them: {"lettura", "righe", "espressioni", "coppie", "prodotti",
// "radici": one field list per entry shown, "gruppo": null unless open}.
std::string Vista(const std::string& stateText)
{
    const EvaluatedBench& evaluated = Evaluated(stateText);
    const PageBench& page = evaluated.Page;
    const workbench::Bench& bench = page.Bench;
    const workbench::BenchResults& results = evaluated.Results;
    Json view{{"lettura", bench::ReadingText(bench.Reading)}};
    Json rows = Json::array();
    for (std::size_t i = 0; i < results.Rows.size(); ++i)
        rows.push_back(FieldsJson(bench::RowFields(bench.Rows[i], results.Rows[i])));
    view["righe"] = rows;
    Json expressions = Json::array();
    for (const int at : page.Expressions) {
        FieldList answer;
        if (at >= 0) {
            const auto index = static_cast<std::size_t>(at);
            answer = bench::ExpressionFields(bench.Expressions[index], results.Expressions[index]);
            answer.emplace_back(bench::Status, bench::StatusText(answer));
        }
        expressions.push_back(FieldsJson(PanelFields(bench::ExpressionPanel(), answer)));
    }
    view["espressioni"] = expressions;
    Json pairs = Json::array();
    for (const int at : page.Pairs) {
        const FieldList answer =
            at < 0 ? FieldList()
                   : bench::ConjugacyFields(bench.Conjugacy[static_cast<std::size_t>(at)],
                                            results.Conjugacy[static_cast<std::size_t>(at)]);
        pairs.push_back(FieldsJson(PanelFields(bench::ConjugacyPanel(), answer)));
    }
    view["coppie"] = pairs;
    const auto equations = [&](const std::vector<int>& placed, bool roots) {
        Json list = Json::array();
        for (std::size_t i = 0; i < placed.size(); ++i) {
            FieldList answer;
            if (placed[i] >= 0) {
                const auto index = static_cast<std::size_t>(placed[i]);
                answer = bench::EquationFields(bench.Equations[index], results.Equations[index]);
            } else if (roots && page.RootHasQ[i]) {
                answer.emplace_back(bench::Fault, bench::ExponentFault());
            }
            list.push_back(FieldsJson(PanelFields(bench::EquationPanel(), answer)));
        }
        return list;
    };
    view["prodotti"] = equations(page.Products, false);
    view["radici"] = equations(page.Roots, true);
    view["gruppo"] = page.GroupOpen ? GroupJson(bench, results) : Json(nullptr);
    if (!page.GroupOpen)
        LastCayleyCsv().clear();
    return Dumped(view);
}

// The bench's labels by key, for the controls the page makes as rows and
// entries are added: {"nome": {"etichetta", "suggerimento"}, ...}.
std::string Etichette()
{
    Json labels = Json::object();
    for (const Label* label : bench::Labels())
        labels[std::string(label->Key)] = Json{{"etichetta", label->Caption}, {"suggerimento", label->Hint}};
    // The page's own, where the window's name the main window.
    for (const Label* label : bench::PageLabels())
        labels[std::string(label->Key)] = Json{{"etichetta", label->Caption}, {"suggerimento", label->Hint}};
    return Dumped(labels);
}

// "Espandi nella finestra principale": {"cicli"} or {"errore"}.
std::string Espandi(const std::string& stateText, const std::string& expression)
{
    const base::Outcome<std::string> cycles =
        bench::ExpansionText(ReadPageBench(stateText).Bench, expression);
    return Dumped(cycles ? Json{{"cicli", *cycles}} : Json{{"errore", cycles.Error().Message}});
}

// "Salva banco...": the bench file of the page's bench.
std::string FileText(const std::string& stateText)
{
    return workbench::BenchFileText(ReadPageBench(stateText).Bench);
}

// "Apri banco..." and the link: {"stato"} for the page, or {"errore"}, the
// line and field at fault.
std::string Apri(const std::string& text)
{
    if (text.size() > workbench::MaxBenchFileBytes)
        return Dumped(Json{{"errore", workbench::TooLargeText()}});
    const base::Outcome<workbench::Bench> read = workbench::ReadBenchFile(text);
    if (!read)
        return Dumped(Json{{"errore", FileFaultText(read.Error())}});
    return Dumped(Json{{"stato", PageStateOf(*read)}});
}

// `ciclomastro-cli --verifica compito risposta [--passaggi ...]
// [--sinistra-destra] --json`, the steps' lines in one text.
std::string Verifica(const std::string& task, const std::string& answer, const std::string& trace,
                     bool leftToRight)
{
    const verification::PermutationTask check{task, answer, verification::TraceLines(trace)};
    const verification::Setting setting(leftToRight ? algebra::Permutation::Reading::LeftToRight
                                                    : algebra::Permutation::Reading::RightToLeft,
                                        0);
    return Dumped(
        verification::PermutationVerdictJson(check, verification::CheckPermutation(check, setting)));
}

// The page's Verifica, as the desktop's window: what is checked (0 the
// permutation, 1 its order, 2 its parity, 3 its cycle type), against the
// page's bench, its names and convention. {"lettura", "campi"}.
std::string VerificaVista(const std::string& stateText, int kind, const std::string& task,
                          const std::string& answer, const std::string& trace)
{
    const EvaluatedBench& evaluated = Evaluated(stateText);
    const workbench::Bench& bench = evaluated.Page.Bench;
    Json view{{"lettura", bench::ReadingText(bench.Reading)}};
    FieldList fields;
    if (!task.empty() && !answer.empty()) {
        // The page's choices, in order: the permutation, its order, parity, cycle type.
        constexpr std::array kinds{workbench::CheckKind::Permutation, workbench::CheckKind::Order,
                                   workbench::CheckKind::Parity, workbench::CheckKind::CycleType};
        workbench::BenchCheck check;
        check.Kind = kind >= 1 && kind <= 3 ? kinds[static_cast<std::size_t>(kind)] : kinds[0];
        check.Task = task;
        check.Answer = answer;
        if (check.Kind == workbench::CheckKind::Permutation)
            check.Trace = verification::TraceLines(trace);
        const verification::Setting setting(bench, evaluated.Results);
        fields = texts::CheckVerdictFields(check, verification::CheckBenchEntry(check, setting));
    }
    view["campi"] = FieldsJson(PanelFields(texts::VerdictPanel(), fields));
    return Dumped(view);
}

// Esercitati: the session's exercise, kept here between the page's calls.
struct Practice {
    exercises::Options Options;
    std::optional<exercises::Exercise> Exercise;
};

Practice& Session()
{
    static Practice practice;
    return practice;
}

// The kinds' names, for the page's ticks.
std::string Tipi()
{
    Json names = Json::array();
    for (const exercises::Kind kind : exercises::AllKinds)
        names.push_back(exercises::KindName(kind));
    return Dumped(names);
}

// Exercise number of the session's sheet, from the options
// {"tipi": [names], "livello", "grado", "sinistraDestra", "seme"}:
// {"testo"} or {"errore"}.
std::string Esercizio(const std::string& optionsText, int number)
{
    const Json given = Json::parse(optionsText, nullptr, false);
    if (!given.is_object())
        return Dumped(Json{{"errore", "opzioni non valide"}});
    exercises::Options options;
    for (const Json& name : ArrayAt(given, "tipi"))
        if (name.is_string())
            if (const std::optional<exercises::Kind> kind = exercises::KindNamed(name.get<std::string>()))
                options.Kinds.push_back(*kind);
    // Out of int32's range is out of the options' too, which CheckOptions
    // then refuses.
    const auto option = [&given](const char* key, std::int32_t otherwise) {
        return static_cast<std::int32_t>(
            std::clamp<std::int64_t>(IntegerAt(given, key, otherwise), INT32_MIN, INT32_MAX));
    };
    options.Level = option("livello", exercises::DefaultLevel);
    options.Degree = option("grado", exercises::DefaultDegree);
    options.Convention = BoolAt(given, "sinistraDestra", false) ? algebra::Permutation::Reading::LeftToRight
                                                                : algebra::Permutation::Reading::RightToLeft;
    options.Seed = static_cast<std::uint64_t>(IntegerAt(given, "seme", 1));
    options.Count = exercises::MaxExercises;
    if (const base::Outcome<void> checked = exercises::CheckOptions(options); !checked)
        return Dumped(Json{{"errore", checked.Error().Message}});
    base::Outcome<exercises::Exercise> made = exercises::MakeExercise(
        options, static_cast<std::size_t>(std::clamp<int>(number, 1, exercises::MaxExercises)));
    if (!made)
        return Dumped(Json{{"errore", made.Error().Message}});
    Session() = Practice{options, std::move(made).Value()};
    return Dumped(Json{{"testo", practice::ExerciseText(*Session().Exercise)}});
}

// The answer to the session's exercise checked: {"giusta", "campi"}.
std::string Controlla(const std::string& answer)
{
    const Practice& session = Session();
    if (!session.Exercise)
        return Dumped(Json{{"giusta", false}, {"campi", Json::array()}});
    const exercises::PracticeCheck check =
        exercises::CheckPracticeAnswer(*session.Exercise, session.Options, answer);
    const FieldList fields = practice::CheckFields(check);
    return Dumped(Json{{"giusta", check.Right()},
                       {"campi", FieldsJson(PanelFields(texts::PracticeVerdictPanel(), fields))}});
}

std::string Svolgimento()
{
    return Session().Exercise ? practice::WorkingText(*Session().Exercise) : std::string();
}

std::string Punteggio(int right, int asked)
{
    return practice::ScoreText(static_cast<std::size_t>(right), static_cast<std::size_t>(asked));
}

}  // namespace

EMSCRIPTEN_BINDINGS(ciclomastro_banco)
{
    emscripten::function("banco", &Banco);
    emscripten::function("tipiCiclici", &TipiCiclici);
    emscripten::function("tabella", &Tabella);
    emscripten::function("vista", &Vista);
    emscripten::function("etichette", &Etichette);
    emscripten::function("espandi", &Espandi);
    emscripten::function("file", &FileText);
    emscripten::function("apri", &Apri);
    emscripten::function("verifica", &Verifica);
    emscripten::function("verificaVista", &VerificaVista);
    emscripten::function("tipi", &Tipi);
    emscripten::function("esercizio", &Esercizio);
    emscripten::function("controlla", &Controlla);
    emscripten::function("svolgimento", &Svolgimento);
    emscripten::function("punteggio", &Punteggio);
}
