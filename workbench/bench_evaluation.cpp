#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <deque>
#include <iterator>
#include <string_view>
#include <unordered_map>

#include "algebra/natural_order.h"
#include "algebra/permutation_details.h"
#include "algebra/permutation_text.h"
#include "workbench/bench.h"
#include "workbench/conjugacy.h"
#include "workbench/equations.h"
#include "workbench/notation_characters.h"
#include "workbench/notation_value.h"

using namespace algebra;

namespace workbench {

namespace {

// A field read: the parsed text, or its fault, or neither for an empty
// field that stands for the identity.
struct FieldReading {
    std::optional<ParsedExpression> Parsed;
    std::optional<base::Fault> Error;
};

FieldReading ReadField(std::string_view text, std::string_view key, bool emptyIsIdentity = false)
{
    if (emptyIsIdentity && text.find_first_not_of(" \t\r\n") == std::string_view::npos)
        return {};
    auto parsed = ParseNotation(text);
    if (!parsed) {
        base::Fault fault = std::move(parsed).Error();
        fault.Field = key;
        return {std::nullopt, std::move(fault)};
    }
    return {std::move(parsed).Value(), std::nullopt};
}

// A set of the bench's points, by index.
class PointBits {
public:
    void Set(std::size_t point) { words_[point / 64] |= std::uint64_t{1} << (point % 64); }
    PointBits& operator|=(const PointBits& other)
    {
        for (std::size_t w = 0; w < Words; ++w)
            words_[w] |= other.words_[w];
        return *this;
    }
    friend PointBits operator|(PointBits a, const PointBits& b) { return a |= b; }
    bool operator==(const PointBits&) const = default;

    // Calls visit(point) for each point, in increasing order.
    template <class Visit> void ForEach(Visit visit) const
    {
        for (std::size_t w = 0; w < Words; ++w)
            for (std::uint64_t word = words_[w]; word != 0; word &= word - 1)
                visit(w * 64 + static_cast<std::size_t>(std::countr_zero(word)));
    }

private:
    static constexpr std::size_t Words = (MaxBenchPoints + 63) / 64;
    std::array<std::uint64_t, Words> words_{};
};

// The bench's points as they are met, entry by entry, up to
// MaxBenchPoints: an entry that would go past it adds none of its points.
// Each entry's own points are kept too, numbered as they were met until
// InNaturalOrder renumbers them.
class PointCollector {
public:
    explicit PointCollector(std::int32_t degree)
    {
        for (std::int32_t n = 1; n <= degree; ++n)
            Insert(std::to_string(n));
    }

    // Adds the points of the entry whose fields are given with their keys,
    // and puts them in named. When they are too many, adds none and gives
    // the fault, at the first point past the limit in the field that holds
    // it.
    std::optional<base::Fault> Add(std::initializer_list<std::pair<FieldReading*, std::string_view>> fields,
                                   PointBits& named)
    {
        const std::size_t before = names_.size();
        for (const auto& [field, key] : fields) {
            if (!field->Parsed)
                continue;
            std::optional<std::size_t> pastLimit;
            ForEachPoint(*field->Parsed, [&](std::string_view point, std::size_t position) {
                if (pastLimit)
                    return;
                if (const auto found = seen_.find(point); found != seen_.end()) {
                    named.Set(found->second);
                } else if (names_.size() == MaxBenchPoints) {
                    pastLimit = position;
                } else {
                    named.Set(names_.size());
                    Insert(std::string(point));
                }
            });
            if (pastLimit) {
                while (names_.size() > before) {
                    seen_.erase(stored_.back());
                    stored_.pop_back();
                    names_.pop_back();
                }
                named = {};
                return base::Fault{"Troppi elementi nel banco: al massimo " + std::to_string(MaxBenchPoints),
                                   std::string(key), *pastLimit};
            }
        }
        return std::nullopt;
    }

    // The points met, in natural order; from then on InNaturalOrder
    // renumbers a set of them in that order.
    SharedPoints Points()
    {
        std::vector<std::uint32_t> order(names_.size());
        for (std::uint32_t i = 0; i < order.size(); ++i)
            order[i] = i;
        std::sort(order.begin(), order.end(),
                  [this](std::uint32_t a, std::uint32_t b) { return NaturallyBefore(names_[a], names_[b]); });
        std::vector<std::string> sorted;
        sorted.reserve(order.size());
        natural_.resize(order.size());
        for (std::uint32_t place = 0; place < order.size(); ++place) {
            sorted.push_back(names_[order[place]]);
            natural_[order[place]] = place;
        }
        return std::make_shared<const PointSet>(sorted);
    }

    PointBits InNaturalOrder(const PointBits& met) const
    {
        PointBits natural;
        met.ForEach([&](std::size_t point) { natural.Set(natural_[point]); });
        return natural;
    }

private:
    void Insert(std::string name)
    {
        const auto index = static_cast<std::uint32_t>(names_.size());
        names_.push_back(name);
        seen_.emplace(stored_.emplace_back(std::move(name)), index);
    }

    std::vector<std::string> names_;
    std::deque<std::string> stored_;  // what seen_ views, at stable addresses
    std::unordered_map<std::string_view, std::uint32_t> seen_;
    std::vector<std::uint32_t> natural_;  // each point's place in natural order, by when it was met
};

// The points of an answer, a subset of the bench's, and how its indices
// map to theirs.
struct AnswerPoints {
    PointBits Bits;
    SharedPoints Points;
    std::vector<Permutation::Index> Local;  // for each of the bench's points in Bits, its index in Points
    std::vector<Permutation::Index> Bench;  // for each of Points, its index among the bench's
};

// A value on the bench's points, and the points it names with the rows it
// uses (not yet 1..Degree).
struct FieldValue {
    Permutation Value;
    PointBits Uses;
};

class BenchEvaluator {
public:
    explicit BenchEvaluator(const Bench& bench) : bench_(bench) {}
    BenchResults Run();

private:
    enum class VisitState { Pending, Visiting, Done };

    void EvaluateRow(std::size_t row);
    base::Outcome<const Permutation*> RowValue(std::string_view name);
    std::string UndefinedName(std::string_view name) const;
    std::string CycleThrough(std::size_t row);
    base::Outcome<FieldValue> Evaluate(const FieldReading& field, std::string_view key);
    const AnswerPoints& PointsOf(const PointBits& bits);
    Permutation OnAnswerPoints(const Permutation& value, const AnswerPoints& on) const;
    BenchValue Describe(const Permutation& value, const AnswerPoints& on) const;
    ConjugacyResult EvaluatePair(const FieldReading& x, const FieldReading& y, const PointBits& named);
    EquationResult EvaluateEquation(const BenchEquation& equation, const FieldReading& p,
                                    const FieldReading& r, const FieldReading& q, const PointBits& named);

    const Bench& bench_;
    SharedPoints points_;
    PointBits all_;     // every point of the bench
    PointBits degree_;  // 1..Degree
    // Each row's definition, the points it names, and its value (on the
    // bench's points) with the points it uses, or its fault, once known.
    std::vector<FieldReading> rows_;
    std::vector<PointBits> rowNamed_;
    std::vector<std::optional<Permutation>> rowValues_;
    std::vector<PointBits> rowPoints_;
    std::vector<std::optional<base::Fault>> rowFaults_;
    std::unordered_map<std::string_view, std::size_t> byName_;
    std::vector<VisitState> states_;
    std::vector<std::size_t> visiting_;  // the rows being evaluated, outermost first
    // The answers' point sets, each made once: most answers share one.
    std::deque<AnswerPoints> answerPoints_;
};

BenchResults BenchEvaluator::Run()
{
    const std::size_t rowCount = bench_.Rows.size();
    rows_.resize(rowCount);
    rowNamed_.resize(rowCount);
    rowValues_.resize(rowCount);
    rowPoints_.resize(rowCount);
    rowFaults_.resize(rowCount);
    states_.assign(rowCount, VisitState::Done);
    for (std::size_t row = 0; row < rowCount; ++row) {
        const BenchRow& entry = bench_.Rows[row];
        std::optional<base::Fault>& fault = rowFaults_[row];
        if (row >= MaxBenchRows) {
            fault = base::Fault{"Il banco ha al massimo " + std::to_string(MaxBenchRows) + " permutazioni",
                                std::string(field::Name), 0};
        } else if (base::Outcome<void> name = CheckRowName(entry.Name); !name) {
            fault = std::move(name).Error();
            fault->Field = field::Name;
        } else if (const auto [at, added] = byName_.emplace(entry.Name, row); !added) {
            fault = base::Fault{"Il nome " + entry.Name + " è già della permutazione " +
                                    std::to_string(at->second + 1),
                                std::string(field::Name), 0};
        } else {
            rows_[row] = ReadField(entry.Definition, field::Definition);
            fault = rows_[row].Error;
            if (!fault)
                states_[row] = VisitState::Pending;
        }
    }

    std::vector<FieldReading> expressions, xs, ys, ps, rs, qs;
    for (const std::string& text : bench_.Expressions)
        expressions.push_back(ReadField(text, field::Expression));
    for (const ConjugacyPair& pair : bench_.Conjugacy) {
        xs.push_back(ReadField(pair.X, field::X));
        ys.push_back(ReadField(pair.Y, field::Y));
    }
    for (const BenchEquation& equation : bench_.Equations) {
        const bool product = equation.Kind == BenchEquation::Kind::Product;
        ps.push_back(product ? ReadField(equation.P, field::P, true) : FieldReading{});
        rs.push_back(product ? ReadField(equation.R, field::R, true) : FieldReading{});
        qs.push_back(ReadField(equation.Q, field::Q));
    }

    // Entry by entry, the points each adds; one that would take the bench
    // past its limit is refused where the point past it stands.
    const std::int32_t degree = std::clamp(bench_.Degree, 0, MaxDegree);
    PointCollector collector(degree);
    for (std::size_t row = 0; row < rowCount; ++row)
        if (std::optional<base::Fault> tooMany =
                collector.Add({{&rows_[row], field::Definition}}, rowNamed_[row])) {
            if (!rowFaults_[row])
                rowFaults_[row] = std::move(tooMany);
            states_[row] = VisitState::Done;
        }
    std::vector<std::optional<base::Fault>> expressionFaults, pairFaults, equationFaults;
    std::vector<PointBits> expressionNamed(expressions.size()), pairNamed(xs.size()),
        equationNamed(qs.size());
    for (std::size_t i = 0; i < expressions.size(); ++i)
        expressionFaults.push_back(collector.Add({{&expressions[i], field::Expression}}, expressionNamed[i]));
    for (std::size_t i = 0; i < xs.size(); ++i)
        pairFaults.push_back(collector.Add({{&xs[i], field::X}, {&ys[i], field::Y}}, pairNamed[i]));
    for (std::size_t i = 0; i < qs.size(); ++i)
        equationFaults.push_back(
            collector.Add({{&ps[i], field::P}, {&rs[i], field::R}, {&qs[i], field::Q}}, equationNamed[i]));
    points_ = collector.Points();
    for (std::size_t point = 0; point < points_->Size(); ++point)
        all_.Set(point);
    // 1..Degree were met first.
    for (std::int32_t n = 0; n < degree; ++n)
        degree_.Set(static_cast<std::size_t>(n));
    degree_ = collector.InNaturalOrder(degree_);
    for (PointBits& named : rowNamed_)
        named = collector.InNaturalOrder(named);
    for (auto* list : {&expressionNamed, &pairNamed, &equationNamed})
        for (PointBits& named : *list)
            named = collector.InNaturalOrder(named);

    BenchResults results;
    results.Points = points_;
    for (std::size_t row = 0; row < rowCount; ++row)
        if (states_[row] == VisitState::Pending)
            EvaluateRow(row);
    for (std::size_t i = 0; i < expressions.size(); ++i) {
        if (expressionFaults[i]) {
            results.Expressions.emplace_back(std::move(*expressionFaults[i]));
            continue;
        }
        base::Outcome<FieldValue> value = Evaluate(expressions[i], field::Expression);
        if (!value)
            results.Expressions.emplace_back(std::move(value).Error());
        else
            results.Expressions.emplace_back(
                Describe(value->Value, PointsOf(degree_ | expressionNamed[i] | value->Uses)));
    }
    for (std::size_t i = 0; i < xs.size(); ++i)
        results.Conjugacy.push_back(pairFaults[i] ? ConjugacyResult(std::move(*pairFaults[i]))
                                                  : EvaluatePair(xs[i], ys[i], pairNamed[i]));
    for (std::size_t i = 0; i < qs.size(); ++i)
        results.Equations.push_back(
            equationFaults[i] ? EquationResult(std::move(*equationFaults[i]))
                              : EvaluateEquation(bench_.Equations[i], ps[i], rs[i], qs[i], equationNamed[i]));
    // Last, once nothing can name them any more, the rows' own results.
    for (std::size_t row = 0; row < rowCount; ++row) {
        if (rowFaults_[row])
            results.Rows.emplace_back(std::move(*rowFaults_[row]));
        else
            results.Rows.emplace_back(Describe(*rowValues_[row], PointsOf(rowPoints_[row])));
    }
    return results;
}

// The value of a field on the bench's points and the points of the rows
// it names, or its fault. An empty field is the identity.
base::Outcome<FieldValue> BenchEvaluator::Evaluate(const FieldReading& field, std::string_view key)
{
    if (field.Error)
        return *field.Error;
    if (!field.Parsed)
        return FieldValue{Permutation::Identity(points_), {}};
    auto value = EvaluateNotation(*field.Parsed, points_, bench_.Reading,
                                  [this](std::string_view name) { return RowValue(name); });
    if (!value) {
        base::Fault fault = std::move(value).Error();
        fault.Field = key;
        return fault;
    }
    // Every row it names has a value now, and its points.
    PointBits uses;
    const ParsedExpression& parsed = *field.Parsed;
    for (const NotationStep& step : parsed.Steps)
        if (step.Kind == NotationStep::Kind::Name)
            uses |= rowPoints_[byName_.at(parsed.Span(step.First, step.Count))];
    return FieldValue{std::move(value).Value(), uses};
}

void BenchEvaluator::EvaluateRow(std::size_t row)
{
    states_[row] = VisitState::Visiting;
    visiting_.push_back(row);
    base::Outcome<FieldValue> value = Evaluate(rows_[row], field::Definition);
    visiting_.pop_back();
    states_[row] = VisitState::Done;
    if (rowFaults_[row])  // a cycle through this row, already said
        return;
    if (!value) {
        rowFaults_[row] = std::move(value).Error();
        return;
    }
    rowPoints_[row] = degree_ | rowNamed_[row] | value->Uses;
    rowValues_[row] = std::move(value->Value);
}

base::Outcome<const Permutation*> BenchEvaluator::RowValue(std::string_view name)
{
    const auto found = byName_.find(name);
    if (found == byName_.end())
        return base::Fault{UndefinedName(name)};
    const std::size_t row = found->second;
    if (states_[row] == VisitState::Visiting)
        return base::Fault{CycleThrough(row)};
    if (states_[row] == VisitState::Pending)
        EvaluateRow(row);
    if (rowFaults_[row])
        return base::Fault{"La permutazione " + std::string(name) + " ha un errore"};
    return &*rowValues_[row];
}

// "Nessuna permutazione si chiama βα", and when each of its letters names
// a row, how to write their product: "βα" is one name, not β times α.
std::string BenchEvaluator::UndefinedName(std::string_view name) const
{
    std::string message = "Nessuna permutazione si chiama " + std::string(name);
    std::vector<std::string_view> letters;
    for (std::size_t at = 0; at < name.size();) {
        const std::optional<DecodedCharacter> character = DecodeCharacter(name, at);
        if (!character || !IsNameLetter(character->CodePoint) ||
            !byName_.contains(name.substr(at, character->Length)))
            return message;
        letters.push_back(name.substr(at, character->Length));
        at += character->Length;
    }
    if (letters.size() < 2)
        return message;
    message += ": per il prodotto di ";
    std::string product;
    for (std::size_t i = 0; i < letters.size(); ++i) {
        message += std::string(i == 0                    ? ""
                               : i + 1 == letters.size() ? " e "
                                                         : ", ") +
                   std::string(letters[i]);
        product += std::string(i == 0 ? "" : " ") + std::string(letters[i]);
    }
    return message + " scrivi " + product;
}

// The rows from row to the innermost one being evaluated, which names row,
// depend on themselves: each is refused, at its name of the next, with the
// circle read from it. Returns the innermost row's message.
std::string BenchEvaluator::CycleThrough(std::size_t row)
{
    const auto start = std::find(visiting_.begin(), visiting_.end(), row);
    const std::vector<std::size_t> circle(start, visiting_.end());
    std::string message;
    for (std::size_t i = 0; i < circle.size(); ++i) {
        message = "La definizione dipende da se stessa: ";
        for (std::size_t j = 0; j <= circle.size(); ++j) {
            if (j > 0)
                message += " → ";
            message += bench_.Rows[circle[(i + j) % circle.size()]].Name;
        }
        const std::string& next = bench_.Rows[circle[(i + 1) % circle.size()]].Name;
        std::size_t position = 0;
        const ParsedExpression& parsed = *rows_[circle[i]].Parsed;
        for (const NotationStep& step : parsed.Steps)
            if (step.Kind == NotationStep::Kind::Name && parsed.Span(step.First, step.Count) == next) {
                position = step.Position;
                break;
            }
        rowFaults_[circle[i]] = base::Fault{message, std::string(field::Definition), position};
    }
    return message;
}

// The answer's points for bits, made on first use.
const AnswerPoints& BenchEvaluator::PointsOf(const PointBits& bits)
{
    for (const AnswerPoints& known : answerPoints_)
        if (known.Bits == bits)
            return known;
    AnswerPoints& made = answerPoints_.emplace_back();
    made.Bits = bits;
    if (bits == all_) {
        made.Points = points_;
        return made;
    }
    std::vector<std::string_view> names;
    made.Local.assign(points_->Size(), 0);
    bits.ForEach([&](std::size_t point) {
        made.Local[point] = static_cast<Permutation::Index>(made.Bench.size());
        made.Bench.push_back(static_cast<Permutation::Index>(point));
        names.push_back(points_->Name(static_cast<Permutation::Index>(point)));
    });
    made.Points = std::make_shared<const PointSet>(names);
    return made;
}

// value, a permutation of the bench's points that moves only points of
// on, as a permutation of on's points.
Permutation BenchEvaluator::OnAnswerPoints(const Permutation& value, const AnswerPoints& on) const
{
    if (on.Points == points_)
        return value;
    std::vector<Permutation::Index> images(on.Bench.size());
    for (std::size_t point = 0; point < images.size(); ++point)
        images[point] = on.Local[value.Image(on.Bench[point])];
    return *Permutation::FromImages(on.Points, std::move(images));
}

BenchValue BenchEvaluator::Describe(const Permutation& value, const AnswerPoints& on) const
{
    return DescribeValue(OnAnswerPoints(value, on));
}

ConjugacyResult BenchEvaluator::EvaluatePair(const FieldReading& x, const FieldReading& y,
                                             const PointBits& named)
{
    base::Outcome<FieldValue> xValue = Evaluate(x, field::X);
    if (!xValue)
        return std::move(xValue).Error();
    base::Outcome<FieldValue> yValue = Evaluate(y, field::Y);
    if (!yValue)
        return std::move(yValue).Error();
    const AnswerPoints& on = PointsOf(degree_ | named | xValue->Uses | yValue->Uses);
    ConjugacyAnswer answer;
    answer.Points = on.Points;
    answer.X = Describe(xValue->Value, on);
    answer.Y = Describe(yValue->Value, on);
    answer.ClassSize = base::DecimalText(ConjugacyClassSize(answer.X.Value));
    answer.CentraliserOrder = base::DecimalText(CentraliserOrder(answer.X.Value));
    if (auto conjugation = FindConjugator(answer.X.Value, answer.Y.Value, bench_.Reading)) {
        answer.Conjugate = true;
        answer.Conjugator = DescribeValue(std::move(conjugation->Conjugator));
        AlignedRows rows = TwoLineRows(conjugation->Top, conjugation->Bottom);
        answer.AlignmentTop = std::move(rows.Top);
        answer.AlignmentBottom = std::move(rows.Bottom);
    }
    return answer;
}

EquationResult BenchEvaluator::EvaluateEquation(const BenchEquation& equation, const FieldReading& p,
                                                const FieldReading& r, const FieldReading& q,
                                                const PointBits& named)
{
    EquationAnswer answer;
    if (equation.Kind == BenchEquation::Kind::Root) {
        base::Outcome<FieldValue> value = Evaluate(q, field::Q);
        if (!value)
            return std::move(value).Error();
        const AnswerPoints& on = PointsOf(degree_ | named | value->Uses);
        answer.Points = on.Points;
        RootsResult roots = FindRoots(OnAnswerPoints(value->Value, on), equation.K, MaxListedRoots);
        answer.Count = std::move(roots.Count);
        for (Permutation& root : roots.Roots)
            answer.Solutions.push_back(DescribeValue(std::move(root)));
        answer.Reason = std::move(roots.Reason);
    } else {
        base::Outcome<FieldValue> pValue = Evaluate(p, field::P);
        if (!pValue)
            return std::move(pValue).Error();
        base::Outcome<FieldValue> rValue = Evaluate(r, field::R);
        if (!rValue)
            return std::move(rValue).Error();
        base::Outcome<FieldValue> qValue = Evaluate(q, field::Q);
        if (!qValue)
            return std::move(qValue).Error();
        const AnswerPoints& on = PointsOf(degree_ | named | pValue->Uses | rValue->Uses | qValue->Uses);
        answer.Points = on.Points;
        answer.Count = 1;
        answer.Solutions.push_back(
            Describe(SolveProduct(pValue->Value, rValue->Value, qValue->Value, bench_.Reading), on));
    }
    if (!answer.Solutions.empty())
        answer.Solution = answer.Solutions.front();
    return answer;
}

}  // namespace

bool BenchResults::AnyError() const
{
    const auto refused = [](const auto& result) { return !result.Ok(); };
    return std::any_of(Rows.begin(), Rows.end(), refused) ||
           std::any_of(Expressions.begin(), Expressions.end(), refused) ||
           std::any_of(Conjugacy.begin(), Conjugacy.end(), refused) ||
           std::any_of(Equations.begin(), Equations.end(), refused);
}

BenchValue DescribeValue(Permutation value)
{
    std::vector<std::uint32_t> lengths = value.CycleLengths();
    std::sort(lengths.begin(), lengths.end(), std::greater<>());
    const std::vector<std::int32_t> type(lengths.begin(), lengths.end());
    return BenchValue{CanonicalText(value), value.Order(), std::string(ParityText(value.IsEven())),
                      CycleTypeText(type), std::move(value)};
}

BenchResults EvaluateBench(const Bench& bench)
{
    return BenchEvaluator(bench).Run();
}

std::optional<std::size_t> SymmetricDegree(const PointSet& points)
{
    char digits[16];
    for (std::size_t point = 0; point < points.Size(); ++point) {
        const auto [end, fault] = std::to_chars(std::begin(digits), std::end(digits), point + 1);
        if (points.Name(static_cast<PointSet::Index>(point)) != std::string_view(digits, end - digits))
            return std::nullopt;
    }
    return points.Size();
}

SharedPoints DegreePoints(std::int32_t degree)
{
    std::vector<std::string> names;
    for (std::int32_t n = 1; n <= std::clamp(degree, 0, MaxDegree); ++n)
        names.push_back(std::to_string(n));
    return std::make_shared<const PointSet>(names);
}

}  // namespace workbench
