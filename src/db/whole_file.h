#pragma once
// Whole files read and written with every failure reported in the program's words: a folder
// where a file was expected, a missing file, no permission, a full disk. A file is written
// under a temporary name beside it and takes its name only when every byte is written and
// the file is closed, so a failed write leaves neither a cut file nor the temporary one.

#include <filesystem>
#include <string>
#include <string_view>

namespace lurpa::db {

// The bytes of the file. Throws std::system_error ("Erro ao ler o arquivo \"...\": ...").
std::string leArquivoInteiro(const std::filesystem::path& arquivo);

// Writes the bytes as the whole file, replacing it. Throws std::system_error ("Erro ao
// gravar o arquivo \"...\": ...").
void gravaArquivoInteiro(const std::filesystem::path& arquivo, std::string_view bytes);

// Gives the file `de` the name `para`, replacing a file of that name. Throws std::system_error
// ("Erro ao renomear o arquivo \"...\": ...").
void renomeia(const std::filesystem::path& de, const std::filesystem::path& para);

}  // namespace lurpa::db
