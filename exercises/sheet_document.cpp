/*
 * Builds the document in one pass over the sheet's exercises, filling both sections side by side:
 * the text goes to the first, and the text with answer and working to the second. The wording of
 * an answer depends on the exercise's kind and on which alternative its Answer holds.
 */
#include "exercises/sheet_document.h"

#include <string>

#include "exercises/generation.h"

namespace exercises {

namespace {

std::string Heading(const Exercise& exercise)
{
    return "Esercizio " + std::to_string(exercise.Number);
}

RichText AnswerLine(const Exercise& exercise)
{
    RichText line("Risposta: ");
    // These kinds have answers in cycle notation or as a cycle type, set through Cycles. The
    // Answer may hold a list of strings, written one after another with commas, where an empty
    // list means that there is no solution; with any other alternative get_if gives null and
    // AnswerText supplies the text.
    if (AnswerIsPermutation(exercise.Kind) || exercise.Kind == Kind::CycleType) {
        const auto* list = std::get_if<std::vector<std::string>>(&exercise.Answer);
        if (list && list->empty())
            return line << "nessuna soluzione.";
        if (list) {
            for (std::size_t i = 0; i < list->size(); ++i)
                line << (i > 0 ? ", " : "") << Cycles((*list)[i]);
            return line << ".";
        }
        return line << Cycles(AnswerText(exercise)) << ".";
    }
    // A Membership exercise must hold a bool in Answer, since std::get throws on any other
    // alternative.
    if (exercise.Kind == Kind::Membership)
        return line << (std::get<bool>(exercise.Answer) ? "Sì, h appartiene a G."
                                                        : "No, h non appartiene a G.");
    return line << Number(AnswerText(exercise)) << ".";
}

}  // namespace

Document SheetDocument(const Sheet& sheet)
{
    const std::string n = std::to_string(sheet.Options.Degree);
    Document document{"Esercizi sulle permutazioni", {}};
    Section exercises{"Esercizi", false, {}};
    // The introductory part has an empty heading, which WriteText leaves out, so the paragraph
    // comes directly under the section's title.
    exercises.Parts.push_back(
        {"",
         {Paragraph(RichText("Le permutazioni sono di ")
                    << Formula("S" + n, "S_{" + n + "}") << ", sui punti da 1 a " << Number(n) << ". "
                    << ConventionSentence(sheet.Options.Convention)
                    << " Le risposte vanno scritte nella forma "
                    << "canonica: cicli disgiunti di almeno due elementi, ciascuno dal suo elemento minore, "
                    << "ordinati per il primo elemento; " << Cycles("()") << " è l'identità.")}});
    Section key{"Soluzioni", true, {}};
    for (const Exercise& exercise : sheet.Exercises) {
        exercises.Parts.push_back({Heading(exercise), {Paragraph(exercise.Text)}});
        Part solution{Heading(exercise), {Paragraph(exercise.Text), Paragraph(AnswerLine(exercise))}};
        solution.Blocks.push_back(Paragraph(RichText("Svolgimento.")));
        solution.Blocks.insert(solution.Blocks.end(), exercise.Working.begin(), exercise.Working.end());
        key.Parts.push_back(std::move(solution));
    }
    // The sections are moved in only after the loop, since it appends to both; their order here is
    // their order in the document.
    document.Sections.push_back(std::move(exercises));
    document.Sections.push_back(std::move(key));
    return document;
}

}  // namespace exercises
