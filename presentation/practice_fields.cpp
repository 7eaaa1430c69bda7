/*
 * Words the practice results: a checked answer becomes fields through the verification makers, and
 * an exercise, its working and the score become plain text.
 */
#include "presentation/practice_fields.h"

#include "exercises/rich_text.h"
#include "presentation/verification_fields.h"

namespace presentation::practice {

FieldList CheckFields(const exercises::PracticeCheck& check)
{
    // Without Permutation the verdict is read from Other, so one of them must be set, and Task as
    // well when it is Permutation.
    if (check.Permutation)
        return verification_texts::PermutationVerdictFields(*check.Task, *check.Permutation);
    return verification_texts::AnswerVerdictFields(*check.Other,
                                                   {{verification_texts::Answer.Key, check.Answer}});
}

std::string ExerciseText(const exercises::Exercise& exercise)
{
    return exercises::PlainText(exercise.Text);
}

std::string WorkingText(const exercises::Exercise& exercise)
{
    std::string text = "Risposta: " + exercises::AnswerText(exercise);
    // Each paragraph or line brings its own newline in front, so the text does not end in one.
    for (const exercises::Block& block : exercise.Working) {
        if (block.Kind == exercises::Block::Kind::Lines)
            for (const std::string& line : block.Lines)
                text += "\n    " + line;
        else
            text += "\n" + exercises::PlainText(block.Text);
    }
    return text;
}

std::string ScoreText(std::size_t right, std::size_t asked)
{
    return std::to_string(right) + " su " + std::to_string(asked);
}

}  // namespace presentation::practice
