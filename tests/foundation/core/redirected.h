#pragma once

#include "support/runner/import_table.h"

#include <stdexcept>

namespace ryx::test {

/// Answers the program's calls of a system function, for as long as it lives: for what a test cannot let happen, or
/// cannot make fail.
class TRedirected {
public:
    template <class Function>
    TRedirected(std::string_view name, Function* replacement)
        : name_(name), previous_(RedirectImport(name, reinterpret_cast<void*>(replacement))) {
        if (!previous_) throw std::logic_error("The program does not import that function");
    }
    ~TRedirected() { RedirectImport(name_, previous_); }

    TRedirected(const TRedirected&) = delete;
    TRedirected& operator=(const TRedirected&) = delete;

private:
    std::string_view name_;
    void* previous_;
};

}  // namespace ryx::test
