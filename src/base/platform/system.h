#pragma once
// What the rest of the program asks of the operating system, in one place with a POSIX and a
// Windows side. Texts are UTF-8 and paths are std::filesystem paths: on Windows file names and
// the environment are wide-character, so a name with accents reaches the system whole.

#include <cstdio>
#include <ctime>
#include <filesystem>
#include <string>
#include <string_view>

namespace lurpa::platform {

// Opens a file as std::fopen does (`modo` "rb", "wb", ...), by its path.
std::FILE* abreArquivo(const std::filesystem::path& arquivo, const char* modo);

// Whether the standard output is a terminal (a console on Windows).
bool saidaPadraoEhTerminal();

// This process's number, for names of temporary files that two processes must not share.
long idDoProcesso();

// The value of an environment variable; empty when it is not set.
std::string variavelDeAmbiente(std::string_view nome);
// Sets it for this process and the programs it starts.
void defineVariavelDeAmbiente(std::string_view nome, std::string_view valor);

// The running program's file; empty when the system does not say.
std::filesystem::path caminhoDoPrograma();

// Whether a debugger follows the process.
bool sobDepurador();

// The local date and time of `instante`.
std::tm horaLocal(std::time_t instante);

// Makes the C library take the file names it hands to the system as UTF-8 (the user's
// locale when it is UTF-8, else C.UTF-8). Nothing to do on Windows, whose calls take
// wide-character names.
void nomesDeArquivoEmUtf8();

#ifndef _WIN32
// For the embedded engine's private root in a shared temporary folder, a POSIX arrangement
// (db/embedded_engine.cpp).

// The number of the user running the program.
unsigned idDoUsuario();

// Whether `pasta` is a real folder (not a link) of the user running the program that no other
// user may enter.
bool pastaSoDoUsuario(const std::filesystem::path& pasta);
#endif

}  // namespace lurpa::platform
