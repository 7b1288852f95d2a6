#pragma once
// The user's cancel request reaching the code that runs: a generation run, a report. It is no
// error: whoever started the work stops silently.

#include <exception>

namespace lurpa {

class RunCancelled : public std::exception {
public:
    const char* what() const noexcept override { return "Operação Cancelada pelo Usuário!!!"; }
};

}  // namespace lurpa
