/*
 * Makes exercises from options and a number. MakeSheet and MakeExercise both check the options
 * first and then go through Make, which starts a new random stream from the seed and the number,
 * so an exercise never depends on the ones made before it. That is what lets a single exercise
 * equal the one in the full sheet.
 */
#include "exercises/sheet.h"

#include "exercises/generation.h"
#include "workbench/bench.h"

namespace exercises {

namespace {

using Generator = Exercise (*)(Context&);

// Make indexes this table with the numeric value of the Kind, so the entries must stand in the
// order of its enumerators.
constexpr Generator Generators[AllKinds.size()] = {
    MakeProduct,    MakeInverse,  MakePower, MakeOrder,      MakeParity,     MakeCycleType,  MakeConjugate,
    MakeConjugator, MakeEquation, MakeRoot,  MakeCommutator, MakeGroupOrder, MakeMembership, MakeCountOfOrder,
};

Exercise Make(const Options& options, const algebra::SharedPoints& points, std::size_t number)
{
    const Kind kind = KindOf(options, number);
    Random random(StreamSeed(options.Seed, number));
    Context context{random, options.Degree, options.Level, options.Convention, points};
    Exercise exercise = Generators[static_cast<std::size_t>(kind)](context);
    exercise.Number = number;
    exercise.Kind = kind;
    if (exercise.Accepted.empty())
        exercise.Accepted = {AnswerText(exercise)};
    return exercise;
}

}  // namespace

Kind KindOf(const Options& options, std::size_t number)
{
    const std::vector<Kind> kinds = ChosenKinds(options);
    const std::size_t count = std::max<std::size_t>(options.Count, 1);
    // With Count 10 and three kinds, numbers 1 to 4 take the first kind, 5 to 7 the second and 8
    // to 10 the third; number 11 has place 0 again. Count is raised to at least 1 above to keep
    // this remainder defined.
    const std::size_t place = (number - 1) % count;
    return kinds[place * kinds.size() / count];
}

base::Outcome<Exercise> MakeExercise(const Options& options, std::size_t number)
{
    if (base::Outcome<void> check = CheckOptions(options); !check)
        return std::move(check).Error();
    // KindOf subtracts 1 from the unsigned number, so 0 would wrap round.
    if (number == 0)
        return base::Fault{"Gli esercizi si contano da 1", std::string(OptionField::Count)};
    return Make(options, workbench::DegreePoints(options.Degree), number);
}

base::Outcome<Sheet> MakeSheet(const Options& options)
{
    if (base::Outcome<void> check = CheckOptions(options); !check)
        return std::move(check).Error();
    const algebra::SharedPoints points = workbench::DegreePoints(options.Degree);
    Sheet sheet{options, {}};
    sheet.Exercises.reserve(options.Count);
    for (std::size_t number = 1; number <= options.Count; ++number)
        sheet.Exercises.push_back(Make(options, points, number));
    return sheet;
}

}  // namespace exercises
