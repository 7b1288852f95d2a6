#pragma once
// The operating system's error texts in Portuguese, whatever the machine's locale, for the
// errors a clerk meets when writing files: a missing file or folder, no permission, a full
// disk, a folder where a file was expected, a read-only disk. Other errors keep the
// system's own text.

#include <string>
#include <system_error>

namespace lurpa {

// The text of an errno value.
std::string textoDoErroDoSistema(int erro);

// The category of std::system_error for errno values, with those texts as messages; it
// compares equal to the generic category's conditions (std::errc).
const std::error_category& categoriaDoSistema();

}  // namespace lurpa
