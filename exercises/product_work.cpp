/*
 * Builds the written working of a product of cycles and renders it in a chosen format. ProductWork
 * first checks the degree, then has the analysis fill a ResultCapture, and computes the further
 * details from the product it returns. Four parts follow, the reading, the steps, the result and
 * the details, and they become one section of the document. WriteProductWork passes that document
 * to a writer, or hands its fault back unchanged.
 */
#include "exercises/product_work.h"

#include "algebra/permutation_details.h"
#include "algebra/product_reading.h"
#include "algebra/result_capture.h"
#include "analysis/analysis.h"

namespace exercises {

namespace {

// Drops blanks at the end only; those at the start and between cycles stay.
std::string Trimmed(std::string text)
{
    while (!text.empty() && text.back() == ' ')
        text.pop_back();
    return text;
}

// Cycles as a span; the empty product's none as the identity.
Span CyclesOrIdentity(std::string text)
{
    return Cycles(text.empty() ? "()" : std::move(text));
}

// Gives one line of the form "caption: value.", so a value must not bring its own full stop:
// "Elementi mossi" with 3 reads "Elementi mossi: 3."
Block Detail(std::string_view caption, RichText value)
{
    return Paragraph(RichText(caption) << ": " << value << ".");
}

}  // namespace

base::Outcome<Document> ProductWork(std::string_view text, std::int32_t degree)
{
    // Tested before the analysis runs, so a degree out of range is the fault reported even when
    // the text is wrong too.
    if (degree < 0 || degree > algebra::MaxDegree)
        return base::Fault{"Il grado va da 0 a " + std::to_string(algebra::MaxDegree),
                           std::string(DegreeField)};
    // RunAnalysis writes into capture as well as returning the product. On refusal capture.Status
    // is the message for the fault; on success its steps, disjoint cycles, parity and order are
    // used below, so nothing may read them before the call.
    algebra::ResultCapture capture{std::string(text)};
    const std::optional<analysis::Product> product = analysis::RunAnalysis(capture);
    if (!product)
        return base::Fault{capture.Status};
    const algebra::PermutationDetails details = algebra::ComputeDetails(*product, degree);
    const std::string typed = Trimmed(std::string(text));

    // The first part has an empty title; the other three are titled.
    Part reading{"", {}};
    reading.Blocks.push_back(Paragraph(
        RichText("Il prodotto ") << CyclesOrIdentity(typed)
                                 << ", letto da destra a sinistra: agisce per primo il ciclo più a destra."));
    for (const std::string& warning : details.Warnings)
        reading.Blocks.push_back(Paragraph(RichText("Avviso: ") << warning));

    Part steps{"Passaggi", {}};
    // Without steps a sentence takes the place of the explanation and of the block of lines, so
    // the part is never left empty.
    if (capture.Steps.empty()) {
        steps.Blocks.push_back(Paragraph(RichText("Il prodotto è vuoto: non ci sono passaggi.")));
    } else {
        steps.Blocks.push_back(
            Paragraph(RichText("Per ogni elemento, l'elemento come entra in ciascun ciclo e come "
                               "ne esce, dal ciclo più a destra; dopo > l'elemento e la sua "
                               "immagine.")));
        steps.Blocks.push_back(Lines(capture.Steps));
    }

    Part result{"Risultato", {}};
    // Trimming comes before the test for emptiness: a text of blanks alone must become empty to be
    // shown as "()".
    result.Blocks.push_back(
        Detail("Cicli disgiunti", RichText() << CyclesOrIdentity(Trimmed(capture.DisjointText))));
    result.Blocks.push_back(Detail("Parità", RichText(capture.ParityText)));
    result.Blocks.push_back(Detail("Ordine", RichText() << Number(capture.OrderText)));

    Part more{"Dettagli", {}};
    more.Blocks.push_back(Detail("Forma canonica", RichText() << Cycles(details.CanonicalText)));
    more.Blocks.push_back(Detail("Inversa", RichText() << Cycles(details.InverseText)));
    more.Blocks.push_back(
        Detail("Tipo ciclico", RichText() << Cycles(algebra::CycleTypeText(details.CycleType))));
    // The count of moved elements is always shown, while the list of fixed ones is added only when
    // there are some, so that no caption stands without a value.
    RichText fixed = RichText() << Number(std::to_string(details.MovedCount));
    if (!details.FixedPoints.empty())
        fixed << "; elementi fissi: " << Cycles(algebra::JoinedText(details.FixedPoints));
    more.Blocks.push_back(Detail("Elementi mossi", fixed));
    more.Blocks.push_back(Detail("Trasposizioni", RichText()
                                                      << Cycles(details.TranspositionsText) << ", "
                                                      << Number(std::to_string(details.TranspositionCount))));
    const algebra::AlignedRows rows = algebra::TwoLineRows(details.TwoLineTop, details.TwoLineBottom);
    // An empty top row means there is no table to show, and both the heading and the rows are left
    // out.
    if (!details.TwoLineTop.empty()) {
        more.Blocks.push_back(
            Paragraph(RichText("Notazione a due righe, gli elementi sopra le loro immagini:")));
        // The two rows go in one block of lines, whose monospace font keeps each element above its
        // image.
        more.Blocks.push_back(Lines({rows.Top, rows.Bottom}));
    }
    more.Blocks.push_back(Detail("Inversioni", RichText() << Number(std::to_string(details.Inversions))));
    more.Blocks.push_back(Detail("Da sinistra a destra (agisce per primo il ciclo più a sinistra)",
                                 RichText() << Cycles(details.LeftToRightText) << ", di ordine "
                                            << Number(std::to_string(details.LeftToRightOrder))));

    Document document{"Prodotto di cicli", {}};
    document.Sections.push_back({"Il mio svolgimento", false, {reading, steps, result, more}});
    return document;
}

base::Outcome<std::string> WriteProductWork(std::string_view text, WorkFormat format, std::int32_t degree)
{
    base::Outcome<Document> document = ProductWork(text, degree);
    if (!document)
        return std::move(document).Error();
    // Text leaves the switch for the return below it, so every path out of the function returns a
    // value.
    switch (format) {
    case WorkFormat::Markdown:
        return WriteMarkdown(*document);
    case WorkFormat::Latex:
        return WriteLatex(*document);
    case WorkFormat::Text:
        break;
    }
    return WriteText(*document);
}

}  // namespace exercises
