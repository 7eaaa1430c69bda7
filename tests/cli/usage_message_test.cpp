// Every kind of error CLI11 can meet while reading the arguments gets an
// Italian line, never CLI11's English one.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "cli/usage_message.h"

using namespace cli;

namespace {

// Throws each error directly instead of parsing arguments, which also reaches kinds that the
// program's own options may not provoke. For a missing value the option's name picks the hint in
// brackets; TESTO, which is none of the three options, gets the general line.
TEST(UsageMessageTest, EveryKindOfErrorIsSaidInItalian)
{
    const struct {
        const char* kind;
        // A function rather than a stored error, so that each row throws its own concrete type.
        std::function<void()> raise;
        std::string message;
    } cases[] = {
        {"value missing", [] { throw CLI::ArgumentMismatch::TypedAtLeast("--potenza", 1, "K"); },
         "manca il valore di --potenza (un intero)"},
        {"degree missing", [] { throw CLI::ArgumentMismatch::TypedAtLeast("--grado", 1, "N"); },
         "manca il valore di --grado (un intero da 0 a 256)"},
        {"cycle types' n missing",
         [] { throw CLI::ArgumentMismatch::TypedAtLeast("--tipi-ciclici", 1, "N"); },
         "manca il valore di --tipi-ciclici (un intero da 1 a 30)"},
        {"value of no option missing", [] { throw CLI::ArgumentMismatch::AtLeast("TESTO", 1, 0); },
         "manca il valore di un'opzione"},
        {"flag given a value",
         [] { throw CLI::ConversionError("--json", std::vector<std::string>{"maybe"}); },
         "--json non vuole un valore (o solo true o false), non \"maybe\""},
        {"conversion said otherwise", [] { throw CLI::ConversionError::TrueFalse("--json"); },
         "un'opzione ha un valore che non si può leggere"},
        {"extras",
         [] {
             // Two left-over words, yet the expected message is fixed and repeats neither.
             throw CLI::ExtrasError({"x", "y"});
         },
         "argomenti che il programma non conosce"},
        {"required", [] { throw CLI::RequiredError("--x"); }, "manca un argomento obbligatorio"},
        {"validation", [] { throw CLI::ValidationError("--x", "bad"); },
         "un argomento non ha un valore ammesso"},
        {"requires", [] { throw CLI::RequiresError("--a", "--b"); },
         "queste opzioni non si possono usare insieme così"},
        {"excludes", [] { throw CLI::ExcludesError("--a", "--b"); },
         "queste opzioni non si possono usare insieme così"},
        {"file", [] { throw CLI::FileError::Missing("f"); },
         "impossibile leggere un file indicato negli argomenti"},
        {"configuration", [] { throw CLI::ConfigError::Extras("x"); },
         "impossibile leggere il file di configurazione"},
        {"invalid", [] { throw CLI::InvalidError("x"); }, "argomenti non validi"},
        {"horrible", [] { throw CLI::HorribleError("x"); }, "argomenti non validi"},
        {"runtime", [] { throw CLI::RuntimeError(); }, "argomenti non validi"},
    };
    for (const auto& c : cases) {
        // Adds the row's kind to any failure inside the loop, as all rows share the same checks.
        SCOPED_TRACE(c.kind);
        try {
            c.raise();
            // Reached only if raise returns normally. FAIL leaves the whole test, so later rows
            // are not tried.
            FAIL() << "nothing thrown";
        } catch (const CLI::ParseError& error) {
            // Caught by reference to the base class, which keeps the concrete type and lets
            // UsageMessage tell the kinds apart. An exception of another family would escape and
            // fail the test.
            EXPECT_EQ(UsageMessage(error), c.message);
        }
    }
}

}  // namespace
