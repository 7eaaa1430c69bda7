#include <algorithm>
#include <deque>
#include <string_view>
#include <unordered_map>
#include <unordered_set>

#include "algebra/natural_order.h"
#include "algebra/permutation_details.h"
#include "algebra/permutation_text.h"
#include "workbench/bench.h"
#include "workbench/conjugacy.h"
#include "workbench/equations.h"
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

// The bench's points as they are met, entry by entry, up to
// MaxBenchPoints: an entry that would go past it adds none of its points.
class PointCollector {
public:
    explicit PointCollector(std::int32_t degree)
    {
        for (std::int32_t n = 1; n <= degree; ++n)
            Insert(std::to_string(n));
    }

    // Adds the points of the entry whose fields are given with their keys.
    // When they are too many, adds none and gives the fault, at the first
    // point past the limit in the field that holds it.
    std::optional<base::Fault> Add(std::initializer_list<std::pair<FieldReading*, std::string_view>> fields)
    {
        const std::size_t before = names_.size();
        for (const auto& [field, key] : fields) {
            if (!field->Parsed)
                continue;
            std::optional<std::size_t> pastLimit;
            ForEachPoint(*field->Parsed, [&](std::string_view point, std::size_t position) {
                if (pastLimit || seen_.contains(point))
                    return;
                if (names_.size() == MaxBenchPoints)
                    pastLimit = position;
                else
                    Insert(std::string(point));
            });
            if (pastLimit) {
                while (names_.size() > before) {
                    seen_.erase(stored_.back());
                    stored_.pop_back();
                    names_.pop_back();
                }
                return base::Fault{"Troppi elementi nel banco: al massimo " + std::to_string(MaxBenchPoints),
                                   std::string(key), *pastLimit};
            }
        }
        return std::nullopt;
    }

    // The points met, in natural order.
    SharedPoints Points() const
    {
        std::vector<std::string> sorted = names_;
        std::sort(sorted.begin(), sorted.end(),
                  [](const std::string& a, const std::string& b) { return NaturallyBefore(a, b); });
        return std::make_shared<const PointSet>(sorted);
    }

private:
    void Insert(std::string name)
    {
        names_.push_back(name);
        seen_.insert(stored_.emplace_back(std::move(name)));
    }

    std::vector<std::string> names_;
    std::deque<std::string> stored_;  // what seen_ views, at stable addresses
    std::unordered_set<std::string_view> seen_;
};

class BenchEvaluator {
public:
    explicit BenchEvaluator(const Bench& bench) : bench_(bench) {}
    BenchResults Run();

private:
    enum class VisitState { Pending, Visiting, Done };

    void EvaluateRow(std::size_t row);
    base::Outcome<const Permutation*> RowValue(std::string_view name);
    std::string CycleThrough(std::size_t row);
    base::Outcome<BenchValue> Evaluate(const FieldReading& field, std::string_view key);
    ConjugacyResult EvaluatePair(const FieldReading& x, const FieldReading& y);
    EquationResult EvaluateEquation(const BenchEquation& equation, const FieldReading& p,
                                    const FieldReading& r, const FieldReading& q);

    const Bench& bench_;
    SharedPoints points_;
    // Each row's definition, and its value or fault once known.
    std::vector<FieldReading> rows_;
    std::vector<std::optional<BenchValue>> rowValues_;
    std::vector<std::optional<base::Fault>> rowFaults_;
    std::unordered_map<std::string_view, std::size_t> byName_;
    std::vector<VisitState> states_;
    std::vector<std::size_t> visiting_;  // the rows being evaluated, outermost first
};

BenchResults BenchEvaluator::Run()
{
    const std::size_t rowCount = bench_.Rows.size();
    rows_.resize(rowCount);
    rowValues_.resize(rowCount);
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
    PointCollector collector(std::clamp(bench_.Degree, 0, MaxDegree));
    for (std::size_t row = 0; row < rowCount; ++row)
        if (std::optional<base::Fault> tooMany = collector.Add({{&rows_[row], field::Definition}})) {
            if (!rowFaults_[row])
                rowFaults_[row] = std::move(tooMany);
            states_[row] = VisitState::Done;
        }
    std::vector<std::optional<base::Fault>> expressionFaults, pairFaults, equationFaults;
    for (FieldReading& expression : expressions)
        expressionFaults.push_back(collector.Add({{&expression, field::Expression}}));
    for (std::size_t i = 0; i < xs.size(); ++i)
        pairFaults.push_back(collector.Add({{&xs[i], field::X}, {&ys[i], field::Y}}));
    for (std::size_t i = 0; i < qs.size(); ++i)
        equationFaults.push_back(collector.Add({{&ps[i], field::P}, {&rs[i], field::R}, {&qs[i], field::Q}}));
    points_ = collector.Points();

    BenchResults results;
    results.Points = points_;
    for (std::size_t row = 0; row < rowCount; ++row)
        if (states_[row] == VisitState::Pending)
            EvaluateRow(row);
    for (std::size_t i = 0; i < expressions.size(); ++i)
        results.Expressions.push_back(expressionFaults[i] ? ExpressionResult(std::move(*expressionFaults[i]))
                                                          : Evaluate(expressions[i], field::Expression));
    for (std::size_t i = 0; i < xs.size(); ++i)
        results.Conjugacy.push_back(pairFaults[i] ? ConjugacyResult(std::move(*pairFaults[i]))
                                                  : EvaluatePair(xs[i], ys[i]));
    for (std::size_t i = 0; i < qs.size(); ++i)
        results.Equations.push_back(equationFaults[i]
                                        ? EquationResult(std::move(*equationFaults[i]))
                                        : EvaluateEquation(bench_.Equations[i], ps[i], rs[i], qs[i]));
    // Last, once nothing can name them any more, the rows' own results.
    for (std::size_t row = 0; row < rowCount; ++row) {
        if (rowFaults_[row])
            results.Rows.emplace_back(std::move(*rowFaults_[row]));
        else
            results.Rows.emplace_back(std::move(*rowValues_[row]));
    }
    return results;
}

// The value of a field, or its fault.
base::Outcome<BenchValue> BenchEvaluator::Evaluate(const FieldReading& field, std::string_view key)
{
    if (field.Error)
        return *field.Error;
    if (!field.Parsed)
        return DescribeValue(Permutation::Identity(points_));
    auto value = EvaluateNotation(*field.Parsed, points_, bench_.Reading,
                                  [this](std::string_view name) { return RowValue(name); });
    if (!value) {
        base::Fault fault = std::move(value).Error();
        fault.Field = key;
        return fault;
    }
    return DescribeValue(std::move(value).Value());
}

void BenchEvaluator::EvaluateRow(std::size_t row)
{
    states_[row] = VisitState::Visiting;
    visiting_.push_back(row);
    base::Outcome<BenchValue> value = Evaluate(rows_[row], field::Definition);
    visiting_.pop_back();
    states_[row] = VisitState::Done;
    if (rowFaults_[row])  // a cycle through this row, already said
        return;
    if (value)
        rowValues_[row] = std::move(value).Value();
    else
        rowFaults_[row] = std::move(value).Error();
}

base::Outcome<const Permutation*> BenchEvaluator::RowValue(std::string_view name)
{
    const auto found = byName_.find(name);
    if (found == byName_.end())
        return base::Fault{"Nessuna permutazione si chiama " + std::string(name)};
    const std::size_t row = found->second;
    if (states_[row] == VisitState::Visiting)
        return base::Fault{CycleThrough(row)};
    if (states_[row] == VisitState::Pending)
        EvaluateRow(row);
    if (rowFaults_[row])
        return base::Fault{"La permutazione " + std::string(name) + " ha un errore"};
    return &rowValues_[row]->Value;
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

ConjugacyResult BenchEvaluator::EvaluatePair(const FieldReading& x, const FieldReading& y)
{
    base::Outcome<BenchValue> xValue = Evaluate(x, field::X);
    if (!xValue)
        return std::move(xValue).Error();
    base::Outcome<BenchValue> yValue = Evaluate(y, field::Y);
    if (!yValue)
        return std::move(yValue).Error();
    ConjugacyAnswer answer{std::move(xValue).Value(), std::move(yValue).Value()};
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
                                                const FieldReading& r, const FieldReading& q)
{
    EquationAnswer answer;
    if (equation.Kind == BenchEquation::Kind::Root) {
        base::Outcome<BenchValue> value = Evaluate(q, field::Q);
        if (!value)
            return std::move(value).Error();
        RootResult root = FindRoot(value->Value, equation.K);
        if (root.Root)
            answer.Solution = DescribeValue(std::move(*root.Root));
        answer.Reason = std::move(root.Reason);
        return answer;
    }
    base::Outcome<BenchValue> pValue = Evaluate(p, field::P);
    if (!pValue)
        return std::move(pValue).Error();
    base::Outcome<BenchValue> rValue = Evaluate(r, field::R);
    if (!rValue)
        return std::move(rValue).Error();
    base::Outcome<BenchValue> qValue = Evaluate(q, field::Q);
    if (!qValue)
        return std::move(qValue).Error();
    answer.Solution =
        DescribeValue(SolveProduct(pValue->Value, rValue->Value, qValue->Value, bench_.Reading));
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

}  // namespace workbench
