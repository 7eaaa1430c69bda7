/*
 * Parses the texts of a check and puts all their values on one shared set of points, so that
 * permutations from different fields can be compared and composed. Read is the way in: it parses
 * every field, gathers the points of the setting, of the texts and of the rows they name, and
 * sorts them once. Value and WrittenCycles then work from the parsed texts without parsing again.
 * Lookup moves a named row onto the shared points the first time it is asked for and keeps it in
 * rows_.
 */
#include "verification/check_fields.h"

#include <algorithm>
#include <unordered_set>

#include "algebra/natural_order.h"
#include "base/contract.h"
#include "verification/catalogue.h"

using namespace algebra;
using workbench::NotationStep;
using workbench::ParsedExpression;

namespace verification {

namespace {

bool IsBlankText(std::string_view text)
{
    // An empty text counts as blank too.
    return text.find_first_not_of(" \t\r\n") == std::string_view::npos;
}

// Nothing when an answer holds cycles only (id and brackets that merely
// group allowed); otherwise the fault, at the first other factor.
std::optional<base::Fault> CyclesOnly(const ParsedExpression& answer)
{
    for (const NotationStep& step : answer.Steps)
        if (step.Kind != NotationStep::Kind::Cycle && step.Kind != NotationStep::Kind::Product &&
            step.Kind != NotationStep::Kind::Identity)
            return base::Fault{Say(Text::AnswerNotCycles), {}, step.Position};
    return std::nullopt;
}

}  // namespace

base::Outcome<CheckFields> CheckFields::Read(const Setting& setting, std::initializer_list<FieldInput> fields)
{
    CheckFields read;
    // Only a pointer is kept, and keys_ below holds views, so the setting and the key texts must
    // outlive the object.
    read.setting_ = &setting;
    for (const FieldInput& field : fields) {
        read.keys_.push_back(field.Key);
        if (field.Kind == FieldKind::OptionalExpression && IsBlankText(field.Text)) {
            // An empty entry keeps parsed_ in step with keys_, so that field numbers match the
            // order of the input.
            read.parsed_.emplace_back();
            continue;
        }
        // Tested before parsing, so that a blank answer gets its own message and not the parser's.
        if (field.Kind == FieldKind::Cycles && IsBlankText(field.Text))
            return base::Fault{Say(Text::AnswerEmpty), std::string(field.Key), 0};
        base::Outcome<ParsedExpression> parsed = workbench::ParseNotation(field.Text);
        std::optional<base::Fault> fault;
        if (!parsed)
            fault = std::move(parsed).Error();
        else if (field.Kind == FieldKind::Cycles)
            fault = CyclesOnly(*parsed);
        if (fault) {
            // Neither source of the fault knows which field it was reading, so the key is set here
            // for both.
            fault->Field = field.Key;
            return std::move(*fault);
        }
        read.parsed_.emplace_back(std::move(parsed).Value());
    }

    std::vector<std::string> names = setting.Points();
    // Keeps a point from being added twice: with 1, 2, 3 in the setting, (3 4) adds only 4.
    std::unordered_set<std::string> seen(names.begin(), names.end());
    for (std::size_t field = 0; field < read.parsed_.size(); ++field) {
        if (!read.parsed_[field])
            continue;
        std::optional<std::size_t> pastLimit;
        const auto add = [&](std::string_view point, std::size_t position) {
            // Once the limit is passed nothing more is recorded, so the fault keeps the position
            // of the first point too many. Points already known do not count against the limit.
            if (pastLimit || seen.contains(std::string(point)))
                return;
            if (names.size() == workbench::MaxBenchPoints)
                pastLimit = position;
            else
                seen.insert(names.emplace_back(point));
        };
        workbench::ForEachPoint(*read.parsed_[field], add);
        // The points of the rows it names, which hold those of the rows
        // they name in turn.
        const ParsedExpression& parsed = *read.parsed_[field];
        for (const NotationStep& step : parsed.Steps) {
            if (step.Kind != NotationStep::Kind::Name)
                continue;
            // A name without a usable row is passed over here; Value reports it when the field is
            // evaluated. The points of a good row are needed for OnPoints in Lookup, and take the
            // position of the name.
            if (const base::Outcome<const Permutation*> row =
                    setting.Row(parsed.Span(step.First, step.Count)))
                for (const std::string& point : (*row)->Points()->Names())
                    add(point, step.Position);
        }
        if (pastLimit)
            return base::Fault{Say(Text::TooManyPoints, {std::to_string(workbench::MaxBenchPoints)}),
                               std::string(read.keys_[field]), *pastLimit};
    }
    // Sorting waits until all points are in, because indices are handed out from this order and
    // must not shift afterwards.
    std::sort(names.begin(), names.end(),
              [](const std::string& a, const std::string& b) { return NaturallyBefore(a, b); });
    read.points_ = std::make_shared<const PointSet>(names);
    return read;
}

}  // namespace verification

namespace verification {

PointSet::Index CheckFields::IndexOf(std::string_view point) const
{
    const std::optional<PointSet::Index> index = points_->Find(point);
    CICLOMASTRO_EXPECT(index.has_value(), "a point of the check");
    return *index;
}

workbench::NameLookup CheckFields::Lookup() const
{
    // Writes to rows_ although the method is const, so one object must not be used from several
    // threads at once without a lock.
    return [this](std::string_view name) -> base::Outcome<const Permutation*> {
        if (const auto moved = rows_.find(name); moved != rows_.end())
            return &moved->second;
        base::Outcome<const Permutation*> row = setting_->Row(name);
        if (!row)
            return row;
        // The check's points hold the setting's, so the row moves over whole.
        std::optional<Permutation> onPoints = (*row)->OnPoints(points_);
        CICLOMASTRO_EXPECT(onPoints.has_value(), "a row's points among the check's");
        // Map nodes stay where they are when others are added, so the pointers given out earlier
        // remain valid.
        return &rows_.emplace(std::string(name), std::move(*onPoints)).first->second;
    };
}

// The reading matters only to the evaluation, so one field can be evaluated in both readings from
// the same parse and the same moved rows.
base::Outcome<Permutation> CheckFields::Value(std::size_t field, Permutation::Reading reading) const
{
    if (!parsed_[field])
        return Permutation::Identity(points_);
    base::Outcome<Permutation> value =
        workbench::EvaluateNotation(*parsed_[field], points_, reading, Lookup());
    if (!value) {
        base::Fault fault = std::move(value).Error();
        fault.Field = keys_[field];
        return fault;
    }
    return value;
}

CycleList CheckFields::WrittenCycles(std::size_t field) const
{
    // The field must have been parsed. A Cycles field always has, since Read refuses a blank one.
    const ParsedExpression& answer = *parsed_[field];
    CycleList cycles;
    cycles.Reserve(answer.Elements.size());
    for (const NotationStep& step : answer.Steps) {
        // Opens a cycle and pushes nothing into it; the test below then skips the step.
        if (step.Kind == NotationStep::Kind::Identity)
            cycles.Open();
        if (step.Kind != NotationStep::Kind::Cycle)
            continue;
        cycles.Open();
        // In a Cycle step First and Count select a run of Elements, each of them a piece of the
        // text; in a Name step they mark the piece of text itself.
        for (std::uint32_t i = 0; i < step.Count; ++i)
            cycles.Push(IndexOf(answer.Span(answer.Elements[step.First + i])));
    }
    return cycles;
}

}  // namespace verification
