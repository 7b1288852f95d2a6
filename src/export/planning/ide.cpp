// IDE of the planning delivery: the municipality, the budget year and the years of the
// multi-year plan. One record, no trailer.

#include "base/date.h"
#include "base/funcoes.h"
#include "export/planning/planning.h"

namespace lurpa::exporter {

namespace {

// The five fields total 24 characters, eight short of the 32 asserted below; every record of these
// files shows the same gap of eight between its fields and its width.
constexpr auto kCampos40 = std::to_array<Campo>({
    {"Código do Município", Tipo::N, 4},
    {"Ano da LOA", Tipo::N, 4},
    {"Ano Inicial do PPA", Tipo::N, 4},
    {"Ano Final do PPA", Tipo::N, 4},
    {"Data de Geração", Tipo::S, 8},
});
constexpr Registro kRegistro40{"40", kCampos40};
static_assert(kRegistro40.largura() == 32);
constexpr Registro kRegistros[] = {kRegistro40};

// cadcli is read without a condition and only its first row is used. Both PPA years come from the
// first ppa_cadastro row with module PPA and kind NV, so without such a law they read empty.
constexpr const char* kConsulta =
    "select   z.cod_munic as codmunicipio,   z.mexer as anoreferencialoa,   (select first 1 y.anoini from "
    "ppa_cadastro y where y.modulo = 'PPA' and y.tipo_lanc = 'NV') as anoinicialPPA,    (select first 1 y.anofim "
    "from ppa_cadastro y where y.modulo = 'PPA' and y.tipo_lanc = 'NV') as anofinalPPA from   cadcli z ";

// Logged when the initial PPA year reads empty, and record 40 is still written with the empty
// year.
constexpr Validacao kSemPPA{"L.0001", "Ano Inicial do PPA não informado", "E", "Lei do PPA não Cadastrada",
                            "Entre no Módulo PPA > Menu PPA > 02 - Lei do PPA e informe"};

// Today as DDMMYYYY.
std::string dataDeGeracao() {
    // formatDate gives dd/mm/yyyy: characters 0-1 are the day, 3-4 the month and 6 onward the
    // year, so the two slashes are dropped and eight characters remain for the eight-character
    // field.
    const Date d = hoje();
    const std::string texto = formatDate(d);  // dd/mm/yyyy
    return texto.substr(0, 2) + texto.substr(3, 2) + texto.substr(6);
}

}  // namespace

constexpr LayoutArquivo kLayoutIDE_LOA{"IDE", Entrega::Planejamento, 32, kRegistros, false};
static_assert(kLayoutIDE_LOA.consistente());

void IDE_LOA(Geracao& g) {
    g.arq.Criar_Arquivo(kLayoutIDE_LOA, nomeDoArquivo(g.ctx, "IDE"));
    const db::DataSet cliente = g.db.SQL(kConsulta);
    // With no cadcli row, the file is created and closed with no record and no warning.
    if (!cliente.empty()) {
        const db::Row r = cliente[0];
        if (Empty(r["anoinicialPPA"].asString())) loga(g, kSemPPA);
        // The municipality code is taken from the generation context, not from the query.
        g.arq.grava(kRegistro40, {g.ctx.codMunicipio, r["anoreferencialoa"], r["anoinicialPPA"], r["anofinalPPA"],
                                  dataDeGeracao()});
    }
    g.arq.Fechar_Arquivo();
}

}  // namespace lurpa::exporter
