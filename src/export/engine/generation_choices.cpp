/*
 * Checks the generation choices in the window's field order, builds the entity combo's items from
 * the database, reads entity numbers back from those items, and saves the choices as combo
 * indexes. lembraEscolhas and cabecalhoDoRelatorio query the entity list again to find the chosen
 * entity's position or item.
 */
#include "export/engine/generation_choices.h"

#include <algorithm>
#include <filesystem>

#include "base/funcoes.h"
#include "base/utf8.h"
#include "db/paths.h"
#include "db/tdm.h"

namespace lurpa::exporter {
namespace {

// Only these kinds carry a month, so the planning kind passes the checks without one.
bool precisaDoMes(const std::string& tipoArq) { return tipoArq == "MENSAL" || tipoArq == "FOLHA"; }

bool pastaExiste(const std::string& caminho) {
    std::error_code erro;
    // A missing path, a file, or a path that cannot be read counts as no folder; the error code
    // keeps is_directory from throwing.
    return std::filesystem::is_directory(db::pathFromUtf8(caminho), erro);
}

// Upper case of the Latin letters the entities' names use (ASCII and Latin-1 accented).
std::string maiusculas(std::string_view texto) {
    std::string out;
    out.reserve(texto.size());
    for (std::size_t pos = 0; pos < texto.size();) {
        char32_t cp = decodeUtf8(texto, pos);
        const bool minusculaAscii = cp >= U'a' && cp <= U'z';
        // The Latin-1 lower-case letters from à to þ, except the division sign, sit 0x20 above
        // their capitals, so "ção" gives "ÇÃO".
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
        // Numbers under four digits get leading zeros and longer ones stay whole: "1" with
        // "Prefeitura Municipal" gives "0001-PREFEITURA MUNICIPAL".
        std::string item = numero.size() < 4 ? std::string(4 - numero.size(), '0') + numero : numero;
        item += "-" + maiusculas(row["NOME"].asString());
        entidades.push_back({std::move(numero), std::move(item)});
    }
    return entidades;
}

std::string numeroDaEntidade(std::string_view item) {
    const std::string_view digitos = utf8Substr(item, 0, 4);
    // All four characters must be digits: "0001-PREFEITURA" gives "1", "0000" gives "0", and
    // "AB12" gives empty.
    if (digitos.empty() || Peganumero(digitos) != digitos) return {};
    const auto primeiro = digitos.find_first_not_of('0');
    return primeiro == std::string_view::npos ? "0" : std::string(digitos.substr(primeiro));
}

namespace {

int indiceDoTipo(const std::string& tipoArq) {
    const auto& tipos = kTiposDeGeracao;
    // The kind's position in kTiposDeGeracao, which is the combo's order: "MENSAL" gives 1.
    return static_cast<int>(std::find_if(tipos.begin(), tipos.end(), [&](const auto& t) { return t.tipoArq == tipoArq; }) -
                            tipos.begin());
}

// The entity's position in the window's entity list; nothing when it is not listed.
std::optional<std::size_t> indiceDaEntidade(const std::vector<EntidadeDeGeracao>& entidades, const std::string& numero) {
    const auto it = std::find_if(entidades.begin(), entidades.end(), [&](const auto& x) { return x.numero == numero; });
    if (it == entidades.end()) return std::nullopt;
    return static_cast<std::size_t>(it - entidades.begin());
}

}  // namespace

RunContext contextoDasEscolhas(const EscolhasDeGeracao& e, bool zipar) {
    return contextoDaEscolha(e.tipoArq, e.mes, e.entidade, db::pathFromUtf8(e.caminho), zipar);
}

void lembraEscolhas(db::TDM& dm, const EscolhasDeGeracao& e) {
    const auto arquivo = arquivoUltimaGeracao(dm.iniFile());
    // The last remembered choices are the base, or the defaults when none are read, so any field
    // not updated below keeps its previous value.
    UltimaGeracao ultima = leUltimaGeracao(arquivo).value_or(UltimaGeracao{});
    ultima.tipo = indiceDoTipo(e.tipoArq);
    // A month whose first two characters are digits is stored zero-based, so "03 - MARÇO" gives 2;
    // any other month leaves the previous index.
    if (e.mes.size() >= 2 && Peganumero(e.mes.substr(0, 2)) == e.mes.substr(0, 2))
        ultima.mes = std::stoi(e.mes.substr(0, 2)) - 1;
    // An entity missing from the list leaves the previous index.
    if (const auto indice = indiceDaEntidade(entidadesDeGeracao(dm), e.entidade))
        ultima.entidade = static_cast<int>(*indice);
    ultima.caminho = e.caminho;
    gravaUltimaGeracao(arquivo, ultima);
}

CabecalhoDoRelatorio cabecalhoDoRelatorio(db::TDM& dm, const EscolhasDeGeracao& e) {
    const auto entidades = entidadesDeGeracao(dm);
    const auto indice = indiceDaEntidade(entidades, e.entidade);
    // An entity that is not listed shows its number as it was chosen.
    CabecalhoDoRelatorio cabecalho{indice ? entidades[*indice].item : e.entidade, {}};
    // The planning delivery has no month; for other kinds only "01" to "12" name an item, so "03"
    // gives "03 - MARÇO" and "13" leaves the month empty.
    if (e.tipoArq != "LOA" && e.mes.size() >= 2 && Peganumero(e.mes.substr(0, 2)) == e.mes.substr(0, 2)) {
        const int mes = std::stoi(e.mes.substr(0, 2));
        if (mes >= 1 && mes <= 12) cabecalho.mes = std::string(kMesesDeReferencia[static_cast<std::size_t>(mes - 1)]);
    }
    return cabecalho;
}

}  // namespace lurpa::exporter
