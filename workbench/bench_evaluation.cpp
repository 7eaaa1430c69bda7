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

namespace {

// A field read: the parsed text, or its error, or neither for an empty
// field that stands for the identity.
struct TField {
    std::optional<TParsedExpression> Parsed;
    std::optional<TBenchError> Error;
};

TField ReadField(std::string_view text, TBenchField field, bool emptyIsIdentity = false)
{
    if (emptyIsIdentity && text.find_first_not_of(" \t\r\n") == std::string_view::npos)
        return {};
    auto parsed = ParseNotation(text);
    if (auto* error = std::get_if<TNotationError>(&parsed))
        return {std::nullopt, TBenchError{std::move(error->Message), field, error->Position}};
    return {std::move(std::get<TParsedExpression>(parsed)), std::nullopt};
}

// The bench's points as they are met, entry by entry, up to
// MaxBenchPoints: an entry that would go past it adds none of its points.
class TPointCollector {
public:
    explicit TPointCollector(std::int32_t degree)
    {
        for (std::int32_t n = 1; n <= degree; ++n)
            Insert(std::to_string(n));
    }

    // Adds the points of the entry made of fields; when they are too many,
    // the first field's error, at the first point past the limit.
    void Add(std::initializer_list<TField*> fields)
    {
        const std::size_t before = names_.size();
        for (TField* field : fields) {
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
                for (TField* refused : fields)
                    if (refused->Parsed) {
                        refused->Parsed.reset();
                        refused->Error = TBenchError{"Troppi elementi nel banco: al massimo 256",
                                                     TBenchField{}, refused == field ? *pastLimit : 0};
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

class TBenchEvaluator {
public:
    explicit TBenchEvaluator(const TBench& bench) : bench_(bench) {}
    TBenchResults Run();

private:
    enum class TState { Pending, Visiting, Done };

    void EvaluateRow(std::size_t row);
    std::variant<const Permutation*, std::string> RowValue(std::string_view name);
    std::string CycleThrough(std::size_t row);
    std::optional<TBenchValue> Evaluate(TField& field, TBenchField which, std::optional<TBenchError>& error);
    TConjugacyResult EvaluatePair(TField& x, TField& y);
    TEquationResult EvaluateEquation(const TBenchEquation& equation, TField& p, TField& r, TField& q);

    const TBench& bench_;
    TBenchResults results_;
    std::vector<TField> rows_;
    std::unordered_map<std::string_view, std::size_t> byName_;
    std::vector<TState> states_;
    std::vector<std::size_t> visiting_;  // the rows being evaluated, outermost first
};

TBenchResults TBenchEvaluator::Run()
{
    const std::size_t rowCount = bench_.Rows.size();
    results_.Rows.resize(rowCount);
    rows_.resize(rowCount);
    states_.assign(rowCount, TState::Done);
    for (std::size_t row = 0; row < rowCount; ++row) {
        const TBenchRow& entry = bench_.Rows[row];
        std::optional<TBenchError>& error = results_.Rows[row].Error;
        if (row >= MaxBenchRows) {
            error = TBenchError{"Il banco ha al massimo 64 permutazioni", TBenchField::Name, 0};
        } else if (auto fault = CheckRowName(entry.Name)) {
            error = TBenchError{std::move(fault->Message), TBenchField::Name, fault->Position};
        } else if (const auto [at, added] = byName_.emplace(entry.Name, row); !added) {
            error = TBenchError{"Il nome " + entry.Name + " è già della permutazione " +
                                    std::to_string(at->second + 1),
                                TBenchField::Name, 0};
        } else {
            rows_[row] = ReadField(entry.Definition, TBenchField::Definition);
            error = rows_[row].Error;
            if (!error)
                states_[row] = TState::Pending;
        }
    }

    std::vector<TField> expressions, xs, ys, ps, rs, qs;
    for (const std::string& text : bench_.Expressions)
        expressions.push_back(ReadField(text, TBenchField::Expression));
    for (const TConjugacyPair& pair : bench_.Conjugacy) {
        xs.push_back(ReadField(pair.X, TBenchField::X));
        ys.push_back(ReadField(pair.Y, TBenchField::Y));
    }
    for (const TBenchEquation& equation : bench_.Equations) {
        const bool product = equation.Kind == TBenchEquation::Kind::Product;
        ps.push_back(product ? ReadField(equation.P, TBenchField::P, true) : TField{});
        rs.push_back(product ? ReadField(equation.R, TBenchField::R, true) : TField{});
        qs.push_back(ReadField(equation.Q, TBenchField::Q));
    }

    TPointCollector collector(std::clamp(bench_.Degree, 0, MaxDegree));
    for (std::size_t row = 0; row < rowCount; ++row) {
        collector.Add({&rows_[row]});
        if (rows_[row].Error && !results_.Rows[row].Error) {
            rows_[row].Error->Field = TBenchField::Definition;
            results_.Rows[row].Error = rows_[row].Error;
            states_[row] = TState::Done;
        }
    }
    for (TField& field : expressions)
        collector.Add({&field});
    for (std::size_t i = 0; i < xs.size(); ++i)
        collector.Add({&xs[i], &ys[i]});
    for (std::size_t i = 0; i < qs.size(); ++i)
        collector.Add({&ps[i], &rs[i], &qs[i]});
    results_.Points = collector.Points();

    for (std::size_t row = 0; row < rowCount; ++row)
        if (states_[row] == TState::Pending)
            EvaluateRow(row);
    for (TField& field : expressions) {
        TExpressionResult& result = results_.Expressions.emplace_back();
        result.Value = Evaluate(field, TBenchField::Expression, result.Error);
    }
    for (std::size_t i = 0; i < xs.size(); ++i)
        results_.Conjugacy.push_back(EvaluatePair(xs[i], ys[i]));
    for (std::size_t i = 0; i < qs.size(); ++i)
        results_.Equations.push_back(EvaluateEquation(bench_.Equations[i], ps[i], rs[i], qs[i]));
    return std::move(results_);
}

// The value of a field whose parse succeeded, or its error.
std::optional<TBenchValue> TBenchEvaluator::Evaluate(TField& field, TBenchField which,
                                                     std::optional<TBenchError>& error)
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
    if (auto* fault = std::get_if<TNotationError>(&value)) {
        error = TBenchError{std::move(fault->Message), which, fault->Position};
        return std::nullopt;
    }
    return DescribeValue(std::move(std::get<Permutation>(value)));
}

void TBenchEvaluator::EvaluateRow(std::size_t row)
{
    states_[row] = TState::Visiting;
    visiting_.push_back(row);
    std::optional<TBenchError> error;
    std::optional<TBenchValue> value = Evaluate(rows_[row], TBenchField::Definition, error);
    visiting_.pop_back();
    states_[row] = TState::Done;
    TRowResult& result = results_.Rows[row];
    if (result.Error)  // a cycle through this row, already said
        return;
    result.Error = std::move(error);
    result.Value = std::move(value);
}

std::variant<const Permutation*, std::string> TBenchEvaluator::RowValue(std::string_view name)
{
    const auto found = byName_.find(name);
    if (found == byName_.end())
        return "Nessuna permutazione si chiama " + std::string(name);
    const std::size_t row = found->second;
    if (states_[row] == TState::Visiting)
        return CycleThrough(row);
    if (states_[row] == TState::Pending)
        EvaluateRow(row);
    const TRowResult& result = results_.Rows[row];
    if (result.Error)
        return "La permutazione " + std::string(name) + " ha un errore";
    return &result.Value->Value;
}

// The rows from row to the innermost one being evaluated, which names row,
// depend on themselves: each is refused, at its name of the next, with the
// circle read from it. Returns the innermost row's message.
std::string TBenchEvaluator::CycleThrough(std::size_t row)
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
        const TParsedExpression& parsed = *rows_[circle[i]].Parsed;
        for (const TNotationStep& step : parsed.Steps)
            if (step.Kind == TNotationStep::Kind::Name && parsed.Span(step.First, step.Count) == next) {
                position = step.Position;
                break;
            }
        results_.Rows[circle[i]].Error = TBenchError{message, TBenchField::Definition, position};
    }
    return message;
}

TConjugacyResult TBenchEvaluator::EvaluatePair(TField& x, TField& y)
{
    TConjugacyResult result;
    result.X = Evaluate(x, TBenchField::X, result.Error);
    if (!result.Error)
        result.Y = Evaluate(y, TBenchField::Y, result.Error);
    if (result.Error) {
        result.X.reset();
        return result;
    }
    result.ClassSize = ConjugacyClassSize(result.X->Value).get_str();
    result.CentraliserOrder = CentraliserOrder(result.X->Value).get_str();
    if (auto conjugation = FindConjugator(result.X->Value, result.Y->Value, bench_.Reading)) {
        result.Conjugate = true;
        result.Conjugator = DescribeValue(std::move(conjugation->Conjugator));
        TTwoLineRows rows = TwoLineRows(conjugation->Top, conjugation->Bottom);
        result.AlignmentTop = std::move(rows.Top);
        result.AlignmentBottom = std::move(rows.Bottom);
    }
    return result;
}

TEquationResult TBenchEvaluator::EvaluateEquation(const TBenchEquation& equation, TField& p, TField& r,
                                                  TField& q)
{
    TEquationResult result;
    if (equation.Kind == TBenchEquation::Kind::Root) {
        const auto value = Evaluate(q, TBenchField::Q, result.Error);
        if (!value)
            return result;
        TRoot root = FindRoot(value->Value, equation.K);
        if (root.Root)
            result.Solution = DescribeValue(std::move(*root.Root));
        result.Reason = std::move(root.Reason);
        return result;
    }
    const auto pValue = Evaluate(p, TBenchField::P, result.Error);
    const auto rValue = result.Error ? std::nullopt : Evaluate(r, TBenchField::R, result.Error);
    const auto qValue = result.Error ? std::nullopt : Evaluate(q, TBenchField::Q, result.Error);
    if (!result.Error)
        result.Solution =
            DescribeValue(SolveProduct(pValue->Value, rValue->Value, qValue->Value, bench_.Reading));
    return result;
}

}  // namespace

bool TBenchResults::AnyError() const
{
    const auto refused = [](const auto& result) { return result.Error.has_value(); };
    return std::any_of(Rows.begin(), Rows.end(), refused) ||
           std::any_of(Expressions.begin(), Expressions.end(), refused) ||
           std::any_of(Conjugacy.begin(), Conjugacy.end(), refused) ||
           std::any_of(Equations.begin(), Equations.end(), refused);
}

TBenchValue DescribeValue(Permutation value)
{
    std::vector<std::uint32_t> lengths = value.CycleLengths();
    std::sort(lengths.begin(), lengths.end(), std::greater<>());
    const std::vector<std::int32_t> type(lengths.begin(), lengths.end());
    return TBenchValue{CanonicalText(value), value.Order(), value.IsEven() ? "Pari" : "Dispari",
                       CycleTypeText(type), std::move(value)};
}

TBenchResults EvaluateBench(const TBench& bench)
{
    return TBenchEvaluator(bench).Run();
}
