#pragma once

// A value or the fault that kept it from being made, which the caller
// cannot ignore: the one result type of every operation that may refuse
// its input. Outcome<void> is a check that passes or gives a fault.

#include <optional>
#include <type_traits>
#include <utility>
#include <variant>

#include "base/contract.h"
#include "base/fault.h"

namespace base {

template <class T> class [[nodiscard]] Outcome {
public:
    Outcome(T value) : state_(std::in_place_index<0>, std::move(value)) {}
    Outcome(Fault fault) : state_(std::in_place_index<1>, std::move(fault)) {}

    bool Ok() const { return state_.index() == 0; }
    explicit operator bool() const { return Ok(); }

    // The value; only when Ok().
    const T& Value() const&
    {
        CICLOMASTRO_EXPECT(Ok(), "the value of a refused outcome");
        return *std::get_if<0>(&state_);
    }
    T& Value() &
    {
        CICLOMASTRO_EXPECT(Ok(), "the value of a refused outcome");
        return *std::get_if<0>(&state_);
    }
    T&& Value() &&
    {
        CICLOMASTRO_EXPECT(Ok(), "the value of a refused outcome");
        return std::move(*std::get_if<0>(&state_));
    }
    const T& operator*() const& { return Value(); }
    T& operator*() & { return Value(); }
    const T* operator->() const { return &Value(); }
    T* operator->() { return &Value(); }

    // The fault; only when not Ok().
    const Fault& Error() const&
    {
        CICLOMASTRO_EXPECT(!Ok(), "the fault of an outcome that holds a value");
        return *std::get_if<1>(&state_);
    }
    Fault&& Error() &&
    {
        CICLOMASTRO_EXPECT(!Ok(), "the fault of an outcome that holds a value");
        return std::move(*std::get_if<1>(&state_));
    }

private:
    std::variant<T, Fault> state_;
};

template <> class [[nodiscard]] Outcome<void> {
public:
    Outcome() = default;
    Outcome(Fault fault) : fault_(std::move(fault)) {}

    bool Ok() const { return !fault_; }
    explicit operator bool() const { return Ok(); }

    const Fault& Error() const&
    {
        CICLOMASTRO_EXPECT(!Ok(), "the fault of a check that passed");
        return *fault_;
    }
    Fault&& Error() &&
    {
        CICLOMASTRO_EXPECT(!Ok(), "the fault of a check that passed");
        return std::move(*fault_);
    }

private:
    std::optional<Fault> fault_;
};

}  // namespace base
