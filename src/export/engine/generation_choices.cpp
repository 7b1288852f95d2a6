#include "export/engine/generation_choices.h"

#include <filesystem>

#include "base/funcoes.h"
#include "base/utf8.h"
#include "db/paths.h"
#include "db/tdm.h"

namespace lurpa::exporter {
namespace {

bool precisaDoMes(const std::string& tipoArq) { return tipoArq == "MENSAL" || tipoArq == "FOLHA"; }

bool pastaExiste(const std::string& caminho) {
    std::error_code erro;
    return std::filesystem::is_directory(db::pathFromUtf8(caminho), erro);
}

// Upper case of the Latin letters the entities' names use (ASCII and Latin-1 accented).
std::string maiusculas(std::string_view texto) {
    std::string out;
    out.reserve(texto.size());
    for (std::size_t pos = 0; pos < texto.size();) {
        char32_t cp = decodeUtf8(texto, pos);
        const bool minusculaAscii = cp >= U'a' && cp <= U'z';
        const bool minusculaLatin1 = cp >= U'\u00E0' && cp <= U'\u00FE' && cp != U'\u00F7';
        if (minusculaAscii || minusculaLatin1) cp -= 0x20;
        appendUtf8(out, cp);
    }
    return out;
}

}  // namespace

std::optional<RecusaDeEscolha> validaEscolhas(const EscolhasDeGeracao& e) {
    if (e.tipoArq.empty()) return RecusaDeEscolha{"Informe o \"Tipo de Geração\"!!!", CampoDeGeracao::Tipo};
    if (precisaDoMes(e.tipoArq) && Empty(e.mes))
        return RecusaDeEscolha{"Informe o \"Mês de Referência\"!!!", CampoDeGeracao::Mes};
    if (Empty(e.entidade)) return RecusaDeEscolha{"Informe a Entidade!!!", CampoDeGeracao::Entidade};
    if (Empty(e.caminho))
        return RecusaDeEscolha{"Informe o caminho de Geração dos Arquivos!!!", CampoDeGeracao::Caminho};
    if (!pastaExiste(e.caminho))
        return RecusaDeEscolha{"Caminho selecionado não é válido!!!", CampoDeGeracao::Caminho};
    return std::nullopt;
}

std::vector<EntidadeDeGeracao> entidadesDeGeracao(db::TDM& dm) {
    const db::DataSet rows = dm.CdsAux(
        "SELECT EMPRESA, NOME FROM TABEMPRESA WHERE COALESCE(INCORPORADO, 'N') <> 'S' ORDER BY NOME ");
    std::vector<EntidadeDeGeracao> entidades;
    entidades.reserve(rows.size());
    for (const db::Row row : rows) {
        std::string numero = row["EMPRESA"].asString();
        std::string item = numero.size() < 4 ? std::string(4 - numero.size(), '0') + numero : numero;
        item += "-" + maiusculas(row["NOME"].asString());
        entidades.push_back({std::move(numero), std::move(item)});
    }
    return entidades;
}

std::string numeroDaEntidade(std::string_view item) {
    const std::string_view digitos = utf8Substr(item, 0, 4);
    if (digitos.empty() || Peganumero(digitos) != digitos) return {};
    const auto primeiro = digitos.find_first_not_of('0');
    return primeiro == std::string_view::npos ? "0" : std::string(digitos.substr(primeiro));
}

}  // namespace lurpa::exporter
