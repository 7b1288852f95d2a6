/*
 * Gives errno values Portuguese texts and wraps them in an error category. A std::system_error
 * built with that category reports those texts and still compares against std::errc.
 */
#include "base/os_error.h"

#include <cerrno>

namespace lurpa {
namespace {

class CategoriaDoSistema final : public std::error_category {
public:
    const char* name() const noexcept override { return "sistema"; }
    std::string message(int erro) const override { return textoDoErroDoSistema(erro); }
    // Delegating to the generic category is what makes error_code(ENOENT, categoriaDoSistema())
    // compare equal to std::errc::no_such_file_or_directory.
    std::error_condition default_error_condition(int erro) const noexcept override {
        return std::generic_category().default_error_condition(erro);
    }
};

}  // namespace

std::string textoDoErroDoSistema(int erro) {
    switch (erro) {
        case ENOENT: return "Arquivo ou pasta não encontrado";
        case EACCES:
        case EPERM: return "Permissão negada";
        case ENOSPC: return "Não há espaço livre no disco";
#ifdef EDQUOT
        case EDQUOT: return "A cota de disco do usuário foi excedida";
#endif
        case EISDIR: return "O caminho é uma pasta, não um arquivo";
        case ENOTDIR: return "Uma parte do caminho não é uma pasta";
        case EROFS: return "O disco ou a pasta é somente leitura";
        case EEXIST: return "O arquivo já existe";
        case EBUSY: return "O arquivo está em uso";
    }
    // Any other value keeps the generic category's own text.
    return std::generic_category().message(erro);
}

const std::error_category& categoriaDoSistema() {
    // A function-local static gives one category object per process. That matters because error
    // categories compare by address.
    static const CategoriaDoSistema categoria;
    return categoria;
}

}  // namespace lurpa
