#include "cli/command_line.h"

#include <CLI/CLI.hpp>

#include <charconv>
#include <optional>
#include <sstream>

#include "algebra/permutation_details.h"
#include "cli/usage_message.h"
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
    if (first == last || error != std::errc() || end != last)
        return std::nullopt;
    return value;
}

}  // namespace

CommandLine ParseCommandLine(int argc, const char* const argv[])
{
    CliOptions options;
    std::string exponent, degree, cycleTypes, benchFile;

    CLI::App app(Description, "ciclomastro-cli");
    app.set_help_flag("-h,--help", "mostra questo aiuto ed esce")->group("OPZIONI");
    app.set_version_flag("--version", "ciclomastro-cli " CICLOMASTRO_VERSION, "mostra la versione ed esce")
        ->group("OPZIONI");
    app.add_flag("--json", options.Json, "un oggetto JSON per riga (JSON Lines) invece del testo")
        ->group("OPZIONI");
    app.add_flag("--dettagli", options.Details, "anche i campi della finestra dei dettagli")
        ->group("OPZIONI");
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
    app.add_option("TESTO", options.Texts, "i testi da analizzare; senza, lo standard input")->type_name("");
    app.footer("Guida completa: man ciclomastro-cli");
    app.allow_extras();  // an unknown option is reported below, in Italian

    auto& formatter = *app.get_formatter();
    formatter.label("Usage", "Uso");
    formatter.label("OPTIONS", "OPZIONI");
    formatter.label("Positionals", "ARGOMENTI");

    try {
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp&) {
        return {PrintAndExit{app.help()}};
    } catch (const CLI::CallForVersion& version) {
        return {PrintAndExit{std::string(version.what()) + "\n"}};
    } catch (const CLI::ParseError& error) {
        return base::Fault{UsageMessage(error)};
    }
    // CLI11 keeps a "--" among the extras too: it is no unknown option.
    for (const std::string& extra : app.remaining())
        if (extra != "--")
            return base::Fault{"opzione sconosciuta: " + extra, extra};
    if (!exponent.empty() || app.count("--potenza") > 0) {
        const std::optional<std::int64_t> value = ParseInteger(exponent);
        if (!value)
            return base::Fault{"--potenza vuole un intero a 64 bit con segno, non \"" + exponent + "\"",
                               "--potenza"};
        options.Exponent = *value;
    }
    if (!degree.empty() || app.count("--grado") > 0) {
        const std::optional<std::int64_t> value = ParseInteger(degree);
        if (!value || *value < 0 || *value > MaxDegree)
            return base::Fault{"--grado vuole un intero da 0 a " + std::to_string(MaxDegree) + ", non \"" +
                                   degree + "\"",
                               "--grado"};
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
        options.CycleTypes = static_cast<std::uint32_t>(*value);
    } else if (options.OnlyAlternating) {
        return base::Fault{"--alterno vale solo con --tipi-ciclici", "--alterno"};
    }
    if (app.count("--banco") > 0) {
        if (!options.Texts.empty())
            return base::Fault{"--banco non analizza testi: togli \"" + options.Texts.front() + "\"",
                               "--banco"};
        for (const char* other : {"--dettagli", "--potenza", "--grado", "--tipi-ciclici", "--alterno"})
            if (app.count(other) > 0)
                return base::Fault{std::string("--banco non si combina con ") + other, "--banco"};
        if (benchFile.empty())
            return base::Fault{"--banco vuole il nome di un file, o - per lo standard input", "--banco"};
        options.BenchFile = benchFile;
    }
    return {options};
}

}  // namespace cli
