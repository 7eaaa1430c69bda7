/*
 * Writes a sheet as a Moodle question bank, one question per exercise. For each exercise
 * QuestionType picks the question's form, Instructions adds what a typed answer must look like,
 * and Answers lists the graded answers. QuestionType and Answers both switch on the kind and have
 * to agree, since the answers must suit the type. Texts shown to the student are built as HTML
 * first and then escaped again as XML by TextElement.
 */
#include "exercises/moodle_writer.h"

#include "exercises/generation.h"

namespace exercises {

namespace {

// Serves both layers of escaping. A '<' in a point becomes "&lt;" in the HTML and "&amp;lt;" in
// the XML, and reading the XML gives back the HTML's "&lt;".
std::string Escaped(std::string_view text)
{
    std::string escaped;
    escaped.reserve(text.size());
    for (const char c : text) {
        switch (c) {
        case '&':
            escaped += "&amp;";
            break;
        case '<':
            escaped += "&lt;";
            break;
        case '>':
            escaped += "&gt;";
            break;
        case '"':
            escaped += "&quot;";
            break;
        default:
            escaped.push_back(c);
        }
    }
    return escaped;
}

// Cycles are set as code, and formulas use their plain Unicode form rather than their LaTeX.
std::string Html(const RichText& text)
{
    std::string html;
    for (const Span& span : text.Spans()) {
        if (span.Kind == Span::Kind::Cycles)
            html += "<code>" + Escaped(span.Plain) + "</code>";
        else
            html += Escaped(span.Plain);
    }
    return html;
}

std::string Html(const std::vector<Block>& blocks)
{
    std::string html;
    for (const Block& block : blocks) {
        if (block.Kind == Block::Kind::Paragraph) {
            html += "<p>" + Html(block.Text) + "</p>";
            continue;
        }
        html += "<pre>";
        // Inside pre the newline is kept, so rows that belong under each other stay aligned.
        for (const std::string& line : block.Lines)
            html += Escaped(line) + "\n";
        html += "</pre>";
    }
    return html;
}

// An HTML text as the content of an XML element.
std::string TextElement(const std::string& html)
{
    return "<text>" + Escaped(html) + "</text>";
}

// The text is escaped once, for XML only, because it is an answer to compare or show and not HTML
// built here. The fraction is the percentage of the mark; extra is XML put before the closing tag
// as it stands.
std::string Answer(std::string_view text, int fraction, std::string_view extra = {})
{
    return "    <answer fraction=\"" + std::to_string(fraction) +
           "\" format=\"moodle_auto_format\">\n      " + TextElement(std::string(text)) +
           "\n      <feedback format=\"html\"><text></text></feedback>\n" + std::string(extra) +
           "    </answer>\n";
}

// The default takes the kinds answered by typing: those whose answer is a permutation, the
// solutions of radice and the cycle type. A new kind lands there unless it gets its own case.
std::string QuestionType(Kind kind)
{
    switch (kind) {
    case Kind::Order:
    case Kind::GroupOrder:
    case Kind::CountOfOrder:
        return "numerical";
    case Kind::Parity:
        return "multichoice";
    case Kind::Membership:
        return "truefalse";
    default:
        return "shortanswer";
    }
}

// What the question asks beyond the sheet's text: the convention, the
// form of the answer.
std::string Instructions(const Sheet& sheet, const Exercise& exercise)
{
    std::string html;
    // The convention is stated only for kinds whose answer depends on it, as UsesConvention
    // decides.
    if (UsesConvention(exercise.Kind))
        html += "<p>" + Html(ConventionSentence(sheet.Options.Convention)) + "</p>";
    // Tested before AnswerIsPermutation, so radice gets its own wording, which also allows the
    // answer "nessuna". These literals are HTML already and must not pass through Escaped.
    if (exercise.Kind == Kind::Root)
        html +=
            "<p>Scrivi una delle soluzioni nella forma canonica (cicli disgiunti di almeno due elementi, "
            "ciascuno dal suo elemento minore, ordinati per il primo elemento, senza spazi tra i cicli; () "
            "per l'identità), oppure nessuna se non ce ne sono.</p>";
    else if (AnswerIsPermutation(exercise.Kind))
        html +=
            "<p>Scrivi la risposta nella forma canonica: cicli disgiunti di almeno due elementi, ciascuno "
            "dal suo elemento minore, ordinati per il primo elemento, senza spazi tra i cicli, come "
            "<code>(1 3)(2 4 5)</code>; <code>()</code> per l'identità.</p>";
    else if (exercise.Kind == Kind::CycleType)
        html += "<p>Scrivi il tipo ciclico tra parentesi quadre, come <code>[3, 2, 1]</code>.</p>";
    return html;
}

std::string Answers(const Exercise& exercise)
{
    std::string xml;
    switch (exercise.Kind) {
    case Kind::Order:
    case Kind::GroupOrder:
    case Kind::CountOfOrder:
        // The tolerance of 0 accepts only the exact number.
        return Answer(AnswerText(exercise), 100, "      <tolerance>0</tolerance>\n");
    case Kind::Parity:
        // The two choices must be spelled as MakeParity stores them; otherwise neither would match
        // and both would get 0.
        for (const std::string choice : {"Pari", "Dispari"})
            xml += Answer(choice, choice == AnswerText(exercise) ? 100 : 0);
        return xml;
    case Kind::Membership: {
        // std::get throws when the answer holds another type, so a Membership exercise has to
        // carry a bool.
        const bool inside = std::get<bool>(exercise.Answer);
        return Answer("true", inside ? 100 : 0) + Answer("false", inside ? 0 : 100);
    }
    case Kind::CycleType: {
        const std::string text = AnswerText(exercise);
        // Moodle compares typed text, blanks included, so "[3, 2, 1]" is also offered as
        // "[3,2,1]".
        std::string tight;
        for (const char c : text)
            if (c != ' ')
                tight.push_back(c);
        return Answer(text, 100) + Answer(tight, 100);
    }
    case Kind::Root:
        // With no solutions there is nothing in canonical form to accept, so two wordings of
        // "none" earn the full mark. Otherwise the break leads to the loop below, as for the other
        // permutation kinds.
        if (exercise.Accepted.empty() || std::get<std::vector<std::string>>(exercise.Answer).empty())
            return Answer("nessuna", 100) + Answer("nessuna soluzione", 100);
        break;
    default:
        break;
    }
    // Each accepted form earns the full mark on its own, so one solution of several is enough.
    for (const std::string& accepted : exercise.Accepted)
        xml += Answer(accepted, 100);
    return xml;
}

}  // namespace

std::string WriteMoodle(const Sheet& sheet)
{
    std::string xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<quiz>\n";
    for (const Exercise& exercise : sheet.Exercises) {
        const std::string type = QuestionType(exercise.Kind);
        const std::string name = "Esercizio " + std::to_string(exercise.Number) + " (" +
                                 std::string(KindName(exercise.Kind)) + ")";
        xml += "  <question type=\"" + type + "\">\n";
        xml += "    <name>" + TextElement(name) + "</name>\n";
        // The statement and the instructions form one HTML text, and TextElement escapes the whole
        // once more for XML.
        xml += "    <questiontext format=\"html\">" +
               TextElement("<p>" + Html(exercise.Text) + "</p>" + Instructions(sheet, exercise)) +
               "</questiontext>\n";
        // AnswerText is plain, so it is escaped for HTML here; Html has already done that for the
        // working.
        xml +=
            "    <generalfeedback format=\"html\">" +
            TextElement("<p>Risposta: " + Escaped(AnswerText(exercise)) + "</p>" + Html(exercise.Working)) +
            "</generalfeedback>\n";
        xml +=
            "    <defaultgrade>1</defaultgrade>\n    <penalty>0.3333333</penalty>\n    <hidden>0</hidden>\n";
        // usecase 0 makes Moodle ignore the case of a typed answer, so "Nessuna" counts as
        // "nessuna".
        if (type == "shortanswer")
            xml += "    <usecase>0</usecase>\n";
        // One choice only, in the order Answers writes them: Pari, then Dispari.
        if (type == "multichoice")
            xml += "    <single>true</single>\n    <shuffleanswers>0</shuffleanswers>\n"
                   "    <answernumbering>none</answernumbering>\n";
        xml += Answers(exercise);
        xml += "  </question>\n";
    }
    return xml + "</quiz>\n";
}

}  // namespace exercises
