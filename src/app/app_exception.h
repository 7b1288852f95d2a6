#pragma once
// The program's handling of errors, in force for the whole process: Tratar_Erro for the
// changes the database refuses, AppException for the errors no one caught. Both translate
// (app/error_translation.h), show the boxes through the messenger and carry out their actions.

#include <exception>
#include <string>

#include "app/error_translation.h"

namespace lurpa {

// Puts the handling in place: lookup reads the lock and the discount parameters on a
// connection of its own (null: those checks fail quietly); actions reconnect the accounting
// database and end the program. The lookup must outlive its use.
void verificaAppException(ErrorLookup* lookup, ErrorActions actions);

// Shows the translation of the database's message msg; always answers true.
bool Tratar_Erro(const std::string& msg);

// Shows the translation of an uncaught error (a silent abort of a cancelled run shows nothing).
// Never throws.
void AppException(std::exception_ptr error);

}  // namespace lurpa
