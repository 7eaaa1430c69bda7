#include "workbench/bench.h"

#include <algorithm>
#include <deque>
#include <string_view>
#include <unordered_map>
#include <unordered_set>

#include "algebra/natural_order.h"
#include "algebra/permutation_details.h"
#include "algebra/permutation_text.h"
#include "workbench/conjugacy.h"
#include "workbench/equations.h"
#include "workbench/notation_value.h"

using namespace algebra;

namespace workbench {

namespace {

// A field read: the parsed text, or its error, or neither for an empty
// field that stands for the identity.
struct FieldReading {
    std::optional<ParsedExpression> Parsed;
    std::optional<BenchError> Error;
};

FieldReading ReadField(std::string_view text, BenchField field, bool emptyIsIdentity = false)
{
    if (emptyIsIdentity && text.find_first_not_of(" \t\r\n") == std::string_view::npos)
        return {};
    auto parsed = ParseNotation(text);
    if (auto* error = std::get_if<NotationError>(&parsed))
        return {std::nullopt, BenchError{std::move(error->Message), field, error->Position}};
    return {std::move(std::get<ParsedExpression>(parsed)), std::nullopt};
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

    // Adds the points of the entry made of fields; when they are too many,
    // the first field's error, at the first point past the limit.
    void Add(std::initializer_list<FieldReading*> fields)
    {
        const std::size_t before = names_.size();
        for (FieldReading* field : fields) {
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
                for (FieldReading* refused : fields)
                    if (refused->Parsed) {
                        refused->Parsed.reset();
                        refused->Error = BenchError{"Troppi elementi nel banco: al massimo 256", BenchField{},
                                                    refused == field ? *pastLimit : 0};
                    }
                return;
            }
        }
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
    std::variant<const Permutation*, std::string> RowValue(std::string_view name);
    std::string CycleThrough(std::size_t row);
    std::optional<BenchValue> Evaluate(FieldReading& field, BenchField which,
                                       std::optional<BenchError>& error);
    ConjugacyResult EvaluatePair(FieldReading& x, FieldReading& y);
    EquationResult EvaluateEquation(const BenchEquation& equation, FieldReading& p, FieldReading& r,
                                    FieldReading& q);

    const Bench& bench_;
    BenchResults results_;
    std::vector<FieldReading> rows_;
    std::unordered_map<std::string_view, std::size_t> byName_;
    std::vector<VisitState> states_;
    std::vector<std::size_t> visiting_;  // the rows being evaluated, outermost first
};

BenchResults BenchEvaluator::Run()
{
    const std::size_t rowCount = bench_.Rows.size();
    results_.Rows.resize(rowCount);
    rows_.resize(rowCount);
    states_.assign(rowCount, VisitState::Done);
    for (std::size_t row = 0; row < rowCount; ++row) {
        const BenchRow& entry = bench_.Rows[row];
        std::optional<BenchError>& error = results_.Rows[row].Error;
        if (row >= MaxBenchRows) {
            error = BenchError{"Il banco ha al massimo 64 permutazioni", BenchField::Name, 0};
        } else if (auto fault = CheckRowName(entry.Name)) {
            error = BenchError{std::move(fault->Message), BenchField::Name, fault->Position};
        } else if (const auto [at, added] = byName_.emplace(entry.Name, row); !added) {
            error = BenchError{"Il nome " + entry.Name + " è già della permutazione " +
                                   std::to_string(at->second + 1),
                               BenchField::Name, 0};
        } else {
            rows_[row] = ReadField(entry.Definition, BenchField::Definition);
            error = rows_[row].Error;
            if (!error)
                states_[row] = VisitState::Pending;
        }
    }

    std::vector<FieldReading> expressions, xs, ys, ps, rs, qs;
    for (const std::string& text : bench_.Expressions)
        expressions.push_back(ReadField(text, BenchField::Expression));
    for (const ConjugacyPair& pair : bench_.Conjugacy) {
        xs.push_back(ReadField(pair.X, BenchField::X));
        ys.push_back(ReadField(pair.Y, BenchField::Y));
    }
    for (const BenchEquation& equation : bench_.Equations) {
        const bool product = equation.Kind == BenchEquation::Kind::Product;
        ps.push_back(product ? ReadField(equation.P, BenchField::P, true) : FieldReading{});
        rs.push_back(product ? ReadField(equation.R, BenchField::R, true) : FieldReading{});
        qs.push_back(ReadField(equation.Q, BenchField::Q));
    }

    PointCollector collector(std::clamp(bench_.Degree, 0, MaxDegree));
    for (std::size_t row = 0; row < rowCount; ++row) {
        collector.Add({&rows_[row]});
        if (rows_[row].Error && !results_.Rows[row].Error) {
            rows_[row].Error->Field = BenchField::Definition;
            results_.Rows[row].Error = rows_[row].Error;
            states_[row] = VisitState::Done;
        }
    }
    for (FieldReading& field : expressions)
        collector.Add({&field});
    for (std::size_t i = 0; i < xs.size(); ++i)
        collector.Add({&xs[i], &ys[i]});
    for (std::size_t i = 0; i < qs.size(); ++i)
        collector.Add({&ps[i], &rs[i], &qs[i]});
    results_.Points = collector.Points();

    for (std::size_t row = 0; row < rowCount; ++row)
        if (states_[row] == VisitState::Pending)
            EvaluateRow(row);
    for (FieldReading& field : expressions) {
        ExpressionResult& result = results_.Expressions.emplace_back();
        result.Value = Evaluate(field, BenchField::Expression, result.Error);
    }
    for (std::size_t i = 0; i < xs.size(); ++i)
        results_.Conjugacy.push_back(EvaluatePair(xs[i], ys[i]));
    for (std::size_t i = 0; i < qs.size(); ++i)
        results_.Equations.push_back(EvaluateEquation(bench_.Equations[i], ps[i], rs[i], qs[i]));
    return std::move(results_);
}

// The value of a field whose parse succeeded, or its error.
std::optional<BenchValue> BenchEvaluator::Evaluate(FieldReading& field, BenchField which,
                                                   std::optional<BenchError>& error)
{
    if (field.Error) {
        error = field.Error;
        error->Field = which;
        return std::nullopt;
    }
    if (!field.Parsed)
        return DescribeValue(Permutation::Identity(results_.Points));
    auto value = EvaluateNotation(*field.Parsed, results_.Points, bench_.Reading,
                                  [this](std::string_view name) { return RowValue(name); });
    if (auto* fault = std::get_if<NotationError>(&value)) {
        error = BenchError{std::move(fault->Message), which, fault->Position};
        return std::nullopt;
    }
    return DescribeValue(std::move(std::get<Permutation>(value)));
}

void BenchEvaluator::EvaluateRow(std::size_t row)
{
    states_[row] = VisitState::Visiting;
    visiting_.push_back(row);
    std::optional<BenchError> error;
    std::optional<BenchValue> value = Evaluate(rows_[row], BenchField::Definition, error);
    visiting_.pop_back();
    states_[row] = VisitState::Done;
    RowResult& result = results_.Rows[row];
    if (result.Error)  // a cycle through this row, already said
        return;
    result.Error = std::move(error);
    result.Value = std::move(value);
}

std::variant<const Permutation*, std::string> BenchEvaluator::RowValue(std::string_view name)
{
    const auto found = byName_.find(name);
    if (found == byName_.end())
        return "Nessuna permutazione si chiama " + std::string(name);
    const std::size_t row = found->second;
    if (states_[row] == VisitState::Visiting)
        return CycleThrough(row);
    if (states_[row] == VisitState::Pending)
        EvaluateRow(row);
    const RowResult& result = results_.Rows[row];
    if (result.Error)
        return "La permutazione " + std::string(name) + " ha un errore";
    return &result.Value->Value;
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
        results_.Rows[circle[i]].Error = BenchError{message, BenchField::Definition, position};
    }
    return message;
}

ConjugacyResult BenchEvaluator::EvaluatePair(FieldReading& x, FieldReading& y)
{
    ConjugacyResult result;
    result.X = Evaluate(x, BenchField::X, result.Error);
    if (!result.Error)
        result.Y = Evaluate(y, BenchField::Y, result.Error);
    if (result.Error) {
        result.X.reset();
        return result;
    }
    result.ClassSize = ConjugacyClassSize(result.X->Value).get_str();
    result.CentraliserOrder = CentraliserOrder(result.X->Value).get_str();
    if (auto conjugation = FindConjugator(result.X->Value, result.Y->Value, bench_.Reading)) {
        result.Conjugate = true;
        result.Conjugator = DescribeValue(std::move(conjugation->Conjugator));
        AlignedRows rows = TwoLineRows(conjugation->Top, conjugation->Bottom);
        result.AlignmentTop = std::move(rows.Top);
        result.AlignmentBottom = std::move(rows.Bottom);
    }
    return result;
}

EquationResult BenchEvaluator::EvaluateEquation(const BenchEquation& equation, FieldReading& p,
                                                FieldReading& r, FieldReading& q)
{
    EquationResult result;
    if (equation.Kind == BenchEquation::Kind::Root) {
        const auto value = Evaluate(q, BenchField::Q, result.Error);
        if (!value)
            return result;
        RootResult root = FindRoot(value->Value, equation.K);
        if (root.Root)
            result.Solution = DescribeValue(std::move(*root.Root));
        result.Reason = std::move(root.Reason);
        return result;
    }
    const auto pValue = Evaluate(p, BenchField::P, result.Error);
    const auto rValue = result.Error ? std::nullopt : Evaluate(r, BenchField::R, result.Error);
    const auto qValue = result.Error ? std::nullopt : Evaluate(q, BenchField::Q, result.Error);
    if (!result.Error)
        result.Solution =
            DescribeValue(SolveProduct(pValue->Value, rValue->Value, qValue->Value, bench_.Reading));
    return result;
}

}  // namespace

bool BenchResults::AnyError() const
{
    const auto refused = [](const auto& result) { return result.Error.has_value(); };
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
    return BenchValue{CanonicalText(value), value.Order(), value.IsEven() ? "Pari" : "Dispari",
                      CycleTypeText(type), std::move(value)};
}

BenchResults EvaluateBench(const Bench& bench)
{
    return BenchEvaluator(bench).Run();
}

}  // namespace workbench
