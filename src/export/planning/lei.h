#pragma once
// What the law files share: LPP (the plan's law and its amendments) and LDO (the budget
// guidelines law) read a law of PPA_CADASTRO alike, check it alike and write it as a pair of
// records, the law and its publication.

#include <array>
#include <string>

#include "db/dataset.h"
#include "db/sql.h"
#include "export/planning/planning.h"

namespace lurpa::exporter {

// The law's number and date, then blanks up to the line number: records 10 and 20 of LPP,
// record 10 of LDO.
inline constexpr auto kCamposDaLei = std::to_array<Campo>({
    {"Número e Ano da Lei", Tipo::N, 6},
    {"Data da Lei", Tipo::DSBarra, 8},
    brancos(296),
});
// The law's publication: records 11 and 21 of LPP, record 11 of LDO.
inline constexpr auto kCamposDaPublicacao = std::to_array<Campo>({
    {"Tipo de Publicação", Tipo::N, 2},
    {"Veículo de Publicação", Tipo::S, 300},
    {"Data de Publicação", Tipo::DSBarra, 8},
});
inline constexpr int kLarguraDaLei = 318;

// The laws of PPA_CADASTRO that satisfy `condicao` ("where ..."): lei, anolei (the last two
// digits of the law's year), dtlei, tipopub, veicpubl, dtpubl.
db::Sql consultaDeLeis(const db::Sql& condicao, bool distintas = false);

// A law as read; all empty when there is none.
struct Lei {
    std::string lei, anolei, dtlei, tipopub, veicpubl, dtpubl;
    Lei() = default;
    explicit Lei(const db::Row& r);
};

// The checks of a law, in the order they are made: number without digits (empty, blanks or
// letters: no law), date, publication kind, vehicle and date empty (the empty text, not
// blanks), number longer than four characters.
struct ValidacoesDaLei {
    Validacao numero, data, tipo, veiculo, publicacao, tamanho;
};
void validaLei(Geracao& g, const Lei& lei, const ValidacoesDaLei& v);

// The law's record (`registroLei`) and its publication's (`registroPublicacao`). The number is
// the law number as an integer of at least four digits followed by the year's two digits;
// zeros for a number without digits.
void gravaLei(Geracao& g, const Lei& lei, const Registro& registroLei, const Registro& registroPublicacao);

// The file's own law, written once: the first of `leis`, checked and written; without one,
// only `semLei` is logged and both records are written with empty values.
void gravaLeiDoArquivo(Geracao& g, const db::DataSet& leis, const Validacao& semLei, const ValidacoesDaLei& v,
                       const Registro& registroLei, const Registro& registroPublicacao);

}  // namespace lurpa::exporter
