#pragma once

// The texts of one check read together: each parsed, and one set of points
// for all of them, on which every value of the check lives. Plain C++.

#include <cstddef>
#include <initializer_list>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "algebra/permutation.h"
#include "base/outcome.h"
#include "verification/setting.h"
#include "workbench/notation.h"
#include "workbench/notation_value.h"

namespace verification {

// How a field is read.
enum class FieldKind {
    Expression,          // the bench's notation
    OptionalExpression,  // the same, a blank text standing for the identity
    Cycles,              // a permutation answered: cycles only, disjoint or not, or id
};

struct FieldInput {
    std::string_view Key;  // the fault's Field
    std::string_view Text;
    FieldKind Kind = FieldKind::Expression;
};

class CheckFields {
public:
    // fields read in order, with the setting's points first and then every
    // point each field writes, in their natural order. A fault at its field
    // for the first text that does not parse (workbench::ParseNotation), a
    // blank answer, an answer holding more than cycles (at the first such
    // factor), and the first point past workbench::MaxBenchPoints. Linear
    // in the texts' length, plus a sort of the points.
    static base::Outcome<CheckFields> Read(const Setting& setting, std::initializer_list<FieldInput> fields);

    // Every value's points, in natural order: a lower index is a lesser
    // point.
    const algebra::SharedPoints& Points() const { return points_; }

    // Field i parsed; nothing for a blank optional field.
    const workbench::ParsedExpression* Parsed(std::size_t field) const
    {
        return parsed_[field] ? &*parsed_[field] : nullptr;
    }

    // The index of point, which must be one of Points().
    algebra::PointSet::Index IndexOf(std::string_view point) const;

    // Field i's value read in reading, the identity for a blank optional
    // field; a fault at the field for a name that is no row of the setting
    // (or one the bench refused).
    base::Outcome<algebra::Permutation> Value(std::size_t field, algebra::Permutation::Reading reading) const;

    // What the setting's rows are on Points(), for EvaluateNotation; for
    // as long as this object lives where it is.
    workbench::NameLookup Lookup() const;

    // A Cycles field's cycles as written, as indices into Points(): 1-cycles
    // included, and "()" or "id" as a cycle with no point.
    algebra::CycleList WrittenCycles(std::size_t field) const;

    const Setting& ReadSetting() const { return *setting_; }

private:
    CheckFields() = default;

    const Setting* setting_ = nullptr;
    std::vector<std::string_view> keys_;
    std::vector<std::optional<workbench::ParsedExpression>> parsed_;
    algebra::SharedPoints points_;
    // The rows named so far, moved onto Points().
    mutable std::map<std::string, algebra::Permutation, std::less<>> rows_;
};

}  // namespace verification
