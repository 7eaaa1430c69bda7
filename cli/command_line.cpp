/*
 * Turns the arguments into filled options, a help or version text to print, or a fault. CLI11
 * splits the arguments and lays out the help, while numbers arrive as raw strings and are
 * converted here, so that a message can quote exactly what was typed. After parsing come the
 * unknown options and the exponent; then an exercise sheet leaves through its own function, and
 * the other modes go on through degree, cycle types, verification and bench. The first rule broken
 * ends the parsing, so the order of the checks decides which message the user sees.
 */
#include "cli/command_line.h"

#include <CLI/CLI.hpp>

#include <charconv>
#include <optional>
#include <sstream>
#include <type_traits>

#include "algebra/permutation_details.h"
#include "cli/usage_message.h"
#include "exercises/kinds.h"
#include "groups/cycle_types.h"
#include "version.h"

using namespace algebra;
using namespace groups;

namespace cli {

namespace {

constexpr const char* Description =
    "Analizza prodotti di permutazioni in notazione ciclica, letti dagli argomenti o, senza "
    "argomenti, dallo standard input, un testo per riga. Esce con 0 quando ogni testo è "
    "accettato, con 1 quando almeno uno è rifiutato, con 2 per un errore d'uso.";

// The whole text as a 64-bit signed integer in decimal, an optional sign
// first; nothing for anything else.
std::optional<std::int64_t> ParseInteger(const std::string& text)
{
    const char* first = text.data();
    const char* last = first + text.size();
    if (first != last && *first == '+')
        ++first;  // from_chars takes "-" only
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(first, last, value);
    // from_chars stops at the first character it cannot use, so "12x" is caught by end != last. An
    // empty text or a lone "+" leaves first == last, and a value past 64 bits sets error.
    if (first == last || error != std::errc() || end != last)
        return std::nullopt;
    return value;
}

// --esercizi and the options that go with it.
CommandLine SheetOptions(const CLI::App& app, const CliOptions& given, const std::string& count,
                         const std::string& kinds, const std::string& degree, const std::string& level,
                         const std::string& seed, const std::string& format)
{
    if (!given.Texts.empty())
        return base::Fault{"--esercizi non analizza testi: togli \"" + given.Texts.front() + "\"",
                           "--esercizi"};
    // count() tells whether an option was typed, which its value cannot: "--potenza 2" leaves the
    // same exponent as no option at all. --grado and --sinistra-destra are missing from the list
    // because a sheet uses them.
    for (const char* other : {"--json", "--dettagli", "--potenza", "--tipi-ciclici", "--alterno", "--banco",
                              "--verifica", "--passaggi"})
        if (app.count(other) > 0)
            return base::Fault{std::string("--esercizi non si combina con ") + other, "--esercizi"};
    // Work goes on in a copy, since given is const; emplace() makes the sheet with its default
    // values, and an option not typed leaves its default in place.
    CliOptions options = given;
    exercises::Options& sheet = options.Sheet.emplace();
    sheet.Convention =
        given.LeftToRight ? Permutation::Reading::LeftToRight : Permutation::Reading::RightToLeft;
    // Each number as typed; its limits are the sheet's own check's.
    const auto number = [](const std::string& text, const char* option, auto& into) -> base::Outcome<void> {
        const std::optional<std::int64_t> value = ParseInteger(text);
        if (!value || *value < 0)
            return base::Fault{std::string(option) + " vuole un intero positivo, non \"" + text + "\"",
                               option};
        into = static_cast<std::remove_reference_t<decltype(into)>>(*value);
        return {};
    };
    // The count needs no count() test, as this function is called only when --esercizi was typed.
    // An empty value fails in ParseInteger and is refused like any other text that is no number.
    if (base::Outcome<void> read = number(count, "--esercizi", sheet.Count); !read)
        return std::move(read).Error();
    if (app.count("--grado") > 0)
        if (base::Outcome<void> read = number(degree, "--grado", sheet.Degree); !read)
            return std::move(read).Error();
    if (app.count("--livello") > 0)
        if (base::Outcome<void> read = number(level, "--livello", sheet.Level); !read)
            return std::move(read).Error();
    // The seed is parsed apart because it may use all 64 unsigned bits: 18446744073709551615 is
    // accepted here, but would overflow ParseInteger. For an unsigned type from_chars takes no
    // sign, so "-1" and "+1" are both refused.
    if (app.count("--seme") > 0) {
        std::uint64_t value = 0;
        const auto [end, error] = std::from_chars(seed.data(), seed.data() + seed.size(), value);
        if (seed.empty() || error != std::errc() || end != seed.data() + seed.size())
            return base::Fault{"--seme vuole un intero da 0 a " + std::to_string(UINT64_MAX) + ", non \"" +
                                   seed + "\"",
                               "--seme"};
        sheet.Seed = value;
    }
    if (app.count("--tipi") > 0) {
        base::Outcome<std::vector<exercises::Kind>> chosen = exercises::ReadKinds(kinds);
        if (!chosen)
            return std::move(chosen).Error();
        sheet.Kinds = std::move(chosen).Value();
    }
    // Runs after the count, degree, level, seed and kinds are all in place, so that it judges the
    // complete sheet. The format is read later because it lies outside the sheet's own options.
    if (base::Outcome<void> limits = exercises::CheckOptions(sheet); !limits)
        return std::move(limits).Error();
    if (app.count("--formato") > 0) {
        base::Outcome<exercises::Format> read = exercises::ReadFormat(format);
        if (!read)
            return std::move(read).Error();
        options.SheetFormat = *read;
    }
    return {options};
}

// CLI11's help, but for an option of two values, which it would write
// "COMPITO x 2": the two are named instead.
class HelpFormatter : public CLI::Formatter {
public:
    // Among the options defined below, only --verifica expects two values. Its type name already
    // reads "COMPITO RISPOSTA", so that is printed as it stands, and every other option goes to
    // the base class.
    std::string make_option_opts(const CLI::Option* option) const override
    {
        if (option->get_expected_min() == 2)
            return " " + option->get_type_name();
        return CLI::Formatter::make_option_opts(option);
    }
};

}  // namespace

// Declares the options, lets CLI11 parse, then applies the rules that involve more than one
// option. Nothing is printed here: help, version and faults all go back to the caller as values.
CommandLine ParseCommandLine(int argc, const char* const argv[])
{
    CliOptions options;
    // Bound as strings so that CLI11 converts nothing; each one is converted and range-checked
    // after the parse.
    std::string exponent, degree, cycleTypes, benchFile, sheetCount, kinds, level, seed, format;
    std::vector<std::string> check;

    CLI::App app(Description, "ciclomastro-cli");
    app.set_help_flag("-h,--help", "mostra questo aiuto ed esce")->group("OPZIONI");
    app.set_version_flag("--version", "ciclomastro-cli " CICLOMASTRO_VERSION, "mostra la versione ed esce")
        ->group("OPZIONI");
    app.add_flag("--json", options.Json, "un oggetto JSON per riga (JSON Lines) invece del testo")
        ->group("OPZIONI");
    app.add_flag("--dettagli", options.Details, "anche i campi della finestra dei dettagli")
        ->group("OPZIONI");
    // TakeLast lets an option be repeated, with the last value winning: "--potenza 3 --potenza 5"
    // gives 5. Without it CLI11 would report the second one as an error.
    app.add_option("--potenza", exponent, "l'esponente della potenza (intero a 64 bit, predefinito 2)")
        ->type_name("K")
        ->group("OPZIONI")
        ->multi_option_policy(CLI::MultiOptionPolicy::TakeLast);
    app.add_option("--grado", degree,
                   "il grado n: i dettagli di una permutazione di 1..n (da 1 a 256; 0, predefinito, solo gli "
                   "elementi del testo)")
        ->type_name("N")
        ->group("OPZIONI")
        ->multi_option_policy(CLI::MultiOptionPolicy::TakeLast);
    app.add_option(
           "--tipi-ciclici", cycleTypes,
           "scrive invece la tabella dei tipi ciclici di S_n, n da 1 a 30 (numero di elementi, ordine, "
           "parità di ogni tipo)")
        ->type_name("N")
        ->group("OPZIONI")
        ->multi_option_policy(CLI::MultiOptionPolicy::TakeLast);
    app.add_flag("--alterno", options.OnlyAlternating, "con --tipi-ciclici: solo i tipi di A_n")
        ->group("OPZIONI");
    app.add_option("--banco", benchFile,
                   "scrive invece i risultati del banco di permutazioni nel file (JSON; - per lo standard "
                   "input)")
        ->type_name("FILE")
        ->group("OPZIONI")
        ->multi_option_policy(CLI::MultiOptionPolicy::TakeLast);
    // expected(2) makes CLI11 refuse any other number of values, so after a successful parse check
    // holds either nothing or a task and its answer.
    app.add_option("--verifica", check,
                   "verifica invece la RISPOSTA data al COMPITO (un'espressione del banco): esce con 0 se è "
                   "giusta, 1 se è sbagliata")
        ->type_name("COMPITO RISPOSTA")
        ->expected(2)
        ->group("VERIFICA");
    app.add_option("--passaggi", options.Trace,
                   "con --verifica: i passaggi di un elemento, il suo valore dopo ogni fattore (ripetibile; "
                   "anche più righe in un solo argomento)")
        ->type_name("RIGHE")
        ->group("VERIFICA");
    app.add_flag("--sinistra-destra", options.LeftToRight,
                 "con --verifica o --esercizi: i prodotti si leggono da sinistra a destra, come in GAP")
        ->group("VERIFICA");
    app.add_option("--esercizi", sheetCount, "scrive invece un foglio di N esercizi con le soluzioni svolte")
        ->type_name("N")
        ->group("ESERCIZI")
        ->multi_option_policy(CLI::MultiOptionPolicy::TakeLast);
    app.add_option("--tipi", kinds,
                   "con --esercizi: i tipi di esercizio, separati da virgole (tutti, se manca)")
        ->type_name("LISTA")
        ->group("ESERCIZI")
        ->multi_option_policy(CLI::MultiOptionPolicy::TakeLast);
    app.add_option("--livello", level, "con --esercizi: la difficoltà, da 1 a 3")
        ->type_name("L")
        ->group("ESERCIZI")
        ->multi_option_policy(CLI::MultiOptionPolicy::TakeLast);
    app.add_option("--seme", seed, "con --esercizi: il seme; lo stesso seme dà lo stesso foglio")
        ->type_name("S")
        ->group("ESERCIZI")
        ->multi_option_policy(CLI::MultiOptionPolicy::TakeLast);
    app.add_option("--formato", format, "con --esercizi: testo, json, markdown, latex o moodle")
        ->type_name("F")
        ->group("ESERCIZI")
        ->multi_option_policy(CLI::MultiOptionPolicy::TakeLast);
    app.add_option("TESTO", options.Texts, "i testi da analizzare; senza, lo standard input")->type_name("");
    app.footer("Guida completa: man ciclomastro-cli");
    app.allow_extras();  // an unknown option is reported below, in Italian

    // The formatter must be replaced before the labels are set, because they are stored in the
    // formatter itself and would be lost with the old one.
    app.formatter(std::make_shared<HelpFormatter>());
    auto& formatter = *app.get_formatter();
    formatter.label("Usage", "Uso");
    formatter.label("OPTIONS", "OPZIONI");
    formatter.label("Positionals", "ARGOMENTI");

    // CLI11 reports help and version by throwing. Both exceptions derive from ParseError, so their
    // handlers must come before the general one, or asking for help would end as a usage error.
    try {
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp&) {
        return {PrintAndExit{app.help()}};
    } catch (const CLI::CallForVersion& version) {
        // For a version request what() carries the version text given to set_version_flag, without
        // a newline.
        return {PrintAndExit{std::string(version.what()) + "\n"}};
    } catch (const CLI::ParseError& error) {
        return base::Fault{UsageMessage(error)};
    }
    // CLI11 keeps a "--" among the extras too: it is no unknown option.
    for (const std::string& extra : app.remaining())
        if (extra != "--")
            return base::Fault{"opzione sconosciuta: " + extra, extra};
    // When the option is absent the exponent keeps its default of 2. The count() test also catches
    // an empty value, which is then refused instead of being taken for no option.
    if (!exponent.empty() || app.count("--potenza") > 0) {
        const std::optional<std::int64_t> value = ParseInteger(exponent);
        if (!value)
            return base::Fault{"--potenza vuole un intero a 64 bit con segno, non \"" + exponent + "\"",
                               "--potenza"};
        options.Exponent = *value;
    }
    const bool sheet = app.count("--esercizi") > 0;
    // Leaves before the --grado check below, since for a sheet that number is the sheet's n and
    // its limits are those of CheckOptions.
    if (sheet)
        return SheetOptions(app, options, sheetCount, kinds, degree, level, seed, format);
    // Reached only without --esercizi, so any of these options has nothing to act on.
    for (const char* sheetOnly : {"--tipi", "--livello", "--seme", "--formato"})
        if (app.count(sheetOnly) > 0)
            return base::Fault{std::string(sheetOnly) + " vale solo con --esercizi", sheetOnly};
    if (!degree.empty() || app.count("--grado") > 0) {
        const std::optional<std::int64_t> value = ParseInteger(degree);
        if (!value || *value < 0 || *value > MaxDegree)
            return base::Fault{"--grado vuole un intero da 0 a " + std::to_string(MaxDegree) + ", non \"" +
                                   degree + "\"",
                               "--grado"};
        // The range test above comes before the narrowing to 32 bits, so the value always fits.
        // Zero is accepted and means that only the elements in the text count.
        options.Degree = static_cast<std::int32_t>(*value);
    }
    if (!cycleTypes.empty() || app.count("--tipi-ciclici") > 0) {
        const std::optional<std::int64_t> value = ParseInteger(cycleTypes);
        if (!value || *value < MinCycleTypeDegree || *value > MaxCycleTypeDegree)
            return base::Fault{"--tipi-ciclici vuole un intero da " + std::to_string(MinCycleTypeDegree) +
                                   " a " + std::to_string(MaxCycleTypeDegree) + ", non \"" + cycleTypes +
                                   "\"",
                               "--tipi-ciclici"};
        if (!options.Texts.empty())
            return base::Fault{"--tipi-ciclici non analizza testi: togli \"" + options.Texts.front() + "\"",
                               "--tipi-ciclici"};
        // Set only after both the range and the absence of texts are checked, so a table request
        // never carries texts with it.
        options.CycleTypes = static_cast<std::uint32_t>(*value);
    } else if (options.OnlyAlternating) {
        // This branch is taken only when --tipi-ciclici was not typed, which is the one option
        // --alterno modifies.
        return base::Fault{"--alterno vale solo con --tipi-ciclici", "--alterno"};
    }
    if (!check.empty()) {
        if (!options.Texts.empty())
            return base::Fault{"--verifica non analizza testi: togli \"" + options.Texts.front() + "\"",
                               "--verifica"};
        // --json and --grado are left out of this list because RunCheck uses both. Naming --banco
        // here also settles that pair: --verifica with --banco is refused before the bench checks
        // are reached.
        for (const char* other : {"--dettagli", "--potenza", "--tipi-ciclici", "--alterno", "--banco"})
            if (app.count(other) > 0)
                return base::Fault{std::string("--verifica non si combina con ") + other, "--verifica"};
        options.Check = {check[0], check[1]};
    } else {
        // An exercise sheet has already returned by now, so without --verifica neither option
        // would have any effect; they are refused instead of being silently ignored.
        for (const char* checkOnly : {"--passaggi", "--sinistra-destra"})
            if (app.count(checkOnly) > 0)
                return base::Fault{std::string(checkOnly) + " vale solo con --verifica o --esercizi",
                                   checkOnly};
    }
    if (app.count("--banco") > 0) {
        if (!options.Texts.empty())
            return base::Fault{"--banco non analizza testi: togli \"" + options.Texts.front() + "\"",
                               "--banco"};
        // --verifica and --esercizi need no place here, as both were dealt with above. --json
        // stays allowed and selects the bench's output form.
        for (const char* other : {"--dettagli", "--potenza", "--grado", "--tipi-ciclici", "--alterno"})
            if (app.count(other) > 0)
                return base::Fault{std::string("--banco non si combina con ") + other, "--banco"};
        // Tested through count(), an empty name is refused here; a test on the string alone would
        // take it for a missing option and go on to analyse standard input.
        if (benchFile.empty())
            return base::Fault{"--banco vuole il nome di un file, o - per lo standard input", "--banco"};
        options.BenchFile = benchFile;
    }
    return {options};
}

}  // namespace cli
