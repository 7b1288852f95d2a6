/*
 * Checks that the system-error category gives Portuguese text for common errno values whatever the
 * process locale. It also checks that a std::system_error built with that category puts the text
 * after the given prefix and ": ", and that an uncommon code falls back to the generic category's
 * message.
 */
#include "base/os_error.h"

#include <gtest/gtest.h>

#include <cerrno>

namespace lurpa {
namespace {

TEST(OsErrorTest, TheCommonErrorsReadInPortugueseWhateverTheLocale) {
    const std::pair<int, const char*> casos[] = {
        {ENOENT, "Arquivo ou pasta não encontrado"},
        {EACCES, "Permissão negada"},
        {EPERM, "Permissão negada"},
        {ENOSPC, "Não há espaço livre no disco"},
        {EISDIR, "O caminho é uma pasta, não um arquivo"},
        {EROFS, "O disco ou a pasta é somente leitura"},
    };
    for (const auto& [erro, texto] : casos) {
        EXPECT_EQ(textoDoErroDoSistema(erro), texto) << erro;
        // what() is the prefix, ": " and the category's message, so the translated text reaches
        // every message built this way.
        const std::system_error e(erro, categoriaDoSistema(), "Erro ao gravar o arquivo \"EMP0318.txt\"");
        EXPECT_EQ(std::string(e.what()), std::string("Erro ao gravar o arquivo \"EMP0318.txt\": ") + texto);
    }
    // The codes still compare as the system's.
    EXPECT_EQ(std::error_code(ENOSPC, categoriaDoSistema()), std::errc::no_space_on_device);
    // An uncommon error keeps the system's own text.
    EXPECT_EQ(textoDoErroDoSistema(EPIPE), std::generic_category().message(EPIPE));
}

}  // namespace
}  // namespace lurpa
